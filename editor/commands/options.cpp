/*
 * Lets the user change the settings and the colour table in two windows that take turns on the
 * screen. Both edit the live settings directly, so there is nothing to confirm and no way to
 * cancel a change. Each loop redraws its values before it reads a key, which is how a change
 * becomes visible. The chosen item, colour and component are kept in the editor's selections and
 * are still in place when a window is opened again.
 */
#include "editor/commands/options.h"

#include "editor/screen/appearance.h"
#include "editor/screen/status_line.h"
#include "editor/screen/window.h"
#include "formats/digits.h"
#include "pc/code_page.h"

namespace editor {
namespace {

using namespace pc::literals;

constexpr WindowRecord OptionsRecord = {{3, 23}, 16, 35, R"(
Options (ESC to quit):

  Tabulator stops:
  X-Pos after RET:
  Use ROM-Charset:
  Insert Mode    :
  Autoload enabl.:
  Speed          :
  Menu-Colour    :
  Help Pages Col.:
  Status Line Col:
  New-File Col.  :
  Ovp-Mark Col.  :
  Change RGB Col)"};
// The colour table's window starts two rows higher than the options window but has two more lines
// above its list, so both lists begin on the same row. Moving a window or adding a line to its
// heading breaks this.
constexpr int FirstRow = 7;  // of the items, and of the colours
constexpr int MarkerColumn = 25;
constexpr int ValueColumn = 44;
// The last line of the window has no entry in Options, so its index is one past theirs. The labels
// above it must stand in the order of Options.
constexpr int ColourTableItem = Options.size();
constexpr int ItemCount = ColourTableItem + 1;

constexpr WindowRecord ColourTableRecord = {{1, 21}, 21, 39, R"(
Change colour table (ESC to quit)

CRSR-Keys to choose,CTRL+right/left
to change.
#00:   h,   h,   h █ 1st row: red
#01:   h,   h,   h █ 2nd row: green
#02:   h,   h,   h █ 3rd row: blue
#03:   h,   h,   h █
#04:   h,   h,   h █
#05:   h,   h,   h █
#06:   h,   h,   h █
#07:   h,   h,   h █
#08:   h,   h,   h █
#09:   h,   h,   h █
#10:   h,   h,   h █
#11:   h,   h,   h █
#12:   h,   h,   h █
#13:   h,   h,   h █
#14:   h,   h,   h █
#15:   h,   h,   h █)"_cp};
constexpr std::array ComponentColumns = {28, 33, 38};
constexpr int Components = ComponentColumns.size();
constexpr int SampleColumn = 42;
constexpr Attribute ComponentColour = 0x0C;

// Goes round from the maximum to the minimum and back.
void StepOption(EditorSettings& settings, int item, int step) {
  // The colour table has no value to step, and its index would reach past the end of Options.
  if (item == ColourTableItem) return;
  const auto& [field, minimum, maximum] = Options[item];
  // Counting from the minimum lets the range start anywhere. With a range of 1 to 8, stepping up
  // from 8 gives 8 - 1 + 1 = 8, which wraps to 0 and becomes 1; stepping down from 1 gives -1,
  // which wraps to 7 and becomes 8.
  const int value = minimum + Wrapped(settings.*field - minimum + step, maximum - minimum + 1);
  settings.*field = static_cast<std::uint8_t>(value);
}

void DrawOptionValues(Editor& editor) {
  // The status line is drawn from these settings too, so it has to follow each change.
  DrawStatusLine(editor);
  for (int row = FirstRow; const Option& option : Options) {
    PrintTwoDigits(editor.console.screen(), {row++, ValueColumn}, editor.settings.*option.field,
                   editor.settings.menu_colour);
  }
}

// Returns whether the user asked for the colour table.
bool EditOptions(Editor& editor) {
  Console& console = editor.console;
  // A reference, so that the choice outlasts the window.
  int& item = editor.selections.option_item;
  const auto draw_marker = [&](std::string_view marker) {
    console.screen().Write({FirstRow + item, MarkerColumn}, marker, console.menu_colour());
  };
  const auto select = [&](int step) {
    // The old marker must be wiped before item changes, because draw_marker takes its row from
    // item.
    draw_marker(" ");
    item = Wrapped(item + step, ItemCount);
    draw_marker("»"_cp);
  };

  const Window window(console, OptionsRecord);
  // A step of 0 moves nothing and draws the marker at the item chosen last time.
  select(0);
  for (;;) {
    DrawOptionValues(editor);
    switch (console.ReadKey()) {
      case Key::Up: select(-1); break;
      case Key::Down: select(+1); break;
      case Key::Left: StepOption(editor.settings, item, -1); break;
      case Key::Right: StepOption(editor.settings, item, +1); break;
      // On any other item Enter closes the options, just as Esc does.
      case Key::Enter: return item == ColourTableItem;
      case Key::Esc:
      case Key::Close: return false;
      default: break;
    }
  }
}

void DrawColourValues(pc::TextScreen& screen, const formats::ChapterPalette& colour_table) {
  for (Attribute entry = 0; entry < formats::PaletteColours; ++entry) {
    for (int component = 0; component < Components; ++component) {
      // The table is flat, with the three components of a colour next to each other: green of
      // colour 2 is at 2 * 3 + 1 = 7.
      screen.Write({FirstRow + entry, ComponentColumns[component]},
                   formats::HexDigits(colour_table[entry * Components + component], 2),
                   ComponentColour);
    }
    // Only the attribute is set; the block itself comes from the window's text. As an attribute,
    // the entry's number makes the block appear in that very colour.
    screen[{FirstRow + entry, SampleColumn}].attribute = entry;
  }
}

void EditColourTable(Editor& editor) {
  Console& console = editor.console;
  formats::ChapterPalette& colour_table = editor.settings.colour_table;
  int& entry = editor.selections.palette_entry;
  int& component = editor.selections.palette_component;
  const auto change = [&](int step) {
    std::uint8_t& value = colour_table[entry * Components + component];
    // The sum is an int, so going below 0 or above the maximum wraps to the other end before it is
    // narrowed to a byte.
    value = static_cast<std::uint8_t>(Wrapped(value + step, MaxColourComponent + 1));
    // AskToSave looks only at this flag, so without it a changed palette could be lost on quitting
    // without a question.
    editor.chapter.text_changed = true;
  };

  const Window window(console, ColourTableRecord);
  for (;;) {
    DrawColourValues(console.screen(), colour_table);
    // Applied on every round, so a component just changed shows at once in the samples and on the
    // rest of the screen.
    ApplyPalette(editor.machine.video, colour_table);
    // Kept for the time after the key. Once entry or component has changed, the place of the drawn
    // marker could no longer be worked out from them.
    const Position marker = {FirstRow + entry, ComponentColumns[component] - 1};
    console.screen().Write(marker, "►"_cp, ComponentColour);
    const Key key = console.ReadKey();
    console.screen()[marker].character = Blank;
    switch (key) {
      case Key::Up: entry = Wrapped(entry - 1, formats::PaletteColours); break;
      case Key::Down: entry = Wrapped(entry + 1, formats::PaletteColours); break;
      case Key::Left: component = Wrapped(component - 1, Components); break;
      case Key::Right: component = Wrapped(component + 1, Components); break;
      case Key::CtrlLeft: change(-1); break;
      case Key::CtrlRight: change(+1); break;
      case Key::Esc:
      case Key::Close: return;
      default: break;
    }
  }
}

}  // namespace

// The options window is closed before the colour table opens, and leaving the colour table opens
// the options again. Only an answer of false from EditOptions ends the command.
Next RunOptionsMenu(Editor& editor) {
  while (EditOptions(editor)) EditColourTable(editor);
  DrawStatusLine(editor);
  return Next::ReadKey;
}

}  // namespace editor
