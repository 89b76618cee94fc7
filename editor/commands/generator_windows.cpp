/*
 * Leads the user through generating the data files: a warning, an editor for the chapter names, a
 * progress window, and a report if the work stops early. The names are edited in place in the
 * editor's own list, 16 to a screen, so changes stay even if the user then leaves without
 * generating. The generator runs as one call while the progress window is open, and returns a stop
 * with file name and reason, or nothing on success.
 */
#include "editor/commands/generator_windows.h"

#include <algorithm>

#include "editor/screen/dialogs.h"
#include "formats/digits.h"
#include "pc/code_page.h"
#include "pc/dos/names.h"

namespace editor {
namespace {

using namespace pc::literals;

constexpr WindowRecord GeneratorWarningRecord = {{8, 15}, 6, 49, R"(
WARNING! This function will create the data
files for Kelvano together with a map.
The old files will de deleted.
Continue (y/n)?)"};

constexpr WindowRecord GeneratorProgressRecord = {{8, 15}, 7, 49, R"(
Creating the following files, please wait
KELVANO.{E} -> includes the text and colours
KELVANO.{S} -> includes the gfx-datas
KELVANO.MAP -> includes the map
KELVANO.TXT -> includes all texts)"};

constexpr WindowRecord ChapterListRecord = {{0, 22}, 22, 35, R"(ESC to quit, F1 to generate
files
┌─────┬──────────┬────────┐
│ No. │ Filename │ Status │
├─────┼──────────┼────────┤
│   h │          │        │
│   h │          │        │
│   h │          │        │
│   h │          │        │
│   h │          │        │
│   h │          │        │
│   h │          │        │
│   h │          │        │
│   h │          │        │
│   h │          │        │
│   h │          │        │
│   h │          │        │
│   h │          │        │
│   h │          │        │
│   h │          │        │
│   h │          │        │
└─────┴──────────┴────────┘)"_cp};
// These positions must match the table drawn in the record. Its text starts one row below and two
// columns right of the window's corner, so its sixth line, the first for a name, is on row 6.
constexpr int FirstListRow = 6;
constexpr int ListRows = 16;
constexpr int NumberColumn = 26;
constexpr int NameColumn = 32;
constexpr int StatusColumn = 43;
constexpr Attribute StatusColour = 0x0C;
// There is no dot among them, so the list holds base names without an extension.
constexpr std::string_view NameCharacters = "0123456789abcdefghijklmnopqrstuvwxyz";

void DrawListBlock(Console& console, const ChapterList& list, int list_first) {
  DrawWindowRecord(console, ChapterListRecord);
  pc::TextScreen& screen = console.screen();
  for (int i = 0; i < ListRows; ++i) {
    const int row = FirstListRow + i;
    const std::string& name = list[list_first + i];
    // The record supplies the h behind the two digits, so chapter 16 shows as 10h.
    screen.Write({row, NumberColumn}, formats::HexDigits(list_first + i, 2), console.menu_colour());
    screen.Write({row, NameColumn}, name, console.menu_colour());
    // "OK" means that a name is entered; no file is looked for here.
    screen.Write({row, StatusColumn}, name.empty() ? "------" : "  OK  ", StatusColour);
  }
}

// Lets the user edit the 16 names on the screen, and returns the key that leaves them.
Key EditListBlock(Console& console, ChapterList& list, int list_first) {
  DrawListBlock(console, list, list_first);
  for (int list_row = 0;;) {
    const InputField field = {
        {FirstListRow + list_row, NameColumn}, pc::BaseNameLength, NameCharacters};
    std::string& name = list[list_first + list_row];
    console.SetCursor(field.End(name));
    const Key key = console.ReadKey();
    // These keys leave before the field sees them, so they cannot change the name.
    if (Cancels(key) || key == Key::F1 || key == Key::PageUp || key == Key::PageDown) return key;
    if (key == Key::Enter || key == Key::Down) list_row = std::min(list_row + 1, ListRows - 1);
    if (key == Key::Up) list_row = std::max(list_row - 1, 0);
    // The name and field are still those of the row where the key was pressed, even if list_row
    // has just moved on.
    field.Edit(console.screen(), name, key);
  }
}

// Returns whether to generate.
bool EditChapterList(Console& console, ChapterList& list) {
  const SavedScreen beneath(console);
  for (int list_first = 0;;) {
    const Key key = EditListBlock(console, list, list_first);
    if (Cancels(key) || key == Key::F1) return key == Key::F1;
    const int step = key == Key::PageDown ? ListRows : -ListRows;
    // Page Up on the first block gives -16, which has to come back as the start of the last block:
    // 112 for 128 names.
    list_first = Wrapped(list_first + step, static_cast<int>(list.size()));
  }
}

void ShowStop(Console& console, const GeneratorStop& stop) {
  const std::string text = "\nGenerating stopped at " + stop.file_name + ":\n" +
                           std::string(stop.reason) +
                           "\n\nPress Space or ESC to go back to the menu.";
  WindowRecord error = GeneratorProgressRecord;  // which it covers
  // The record merely refers to the text, so the string must outlive the call of Ask.
  error.text = text;
  Ask(console, error, {Key::Space, Key::Esc});
}

}  // namespace

void RunGenerator(Editor& editor) {
  Console& console = editor.console;
  if (Ask(console, GeneratorWarningRecord, {Key{'y'}, Key{'n'}}) != Key{'y'}) return;
  if (!EditChapterList(console, editor.chapter_list)) return;

  const Window progress(console, GeneratorProgressRecord);
  editor.machine.clock.WaitRetrace();  // lets the window be seen
  // An empty result means that the files were made, and the progress window then closes without a
  // message.
  if (const Stopped stop = GenerateDataFiles(editor.machine.dos, editor.chapter_list)) {
    ShowStop(console, *stop);
  }
}

}  // namespace editor
