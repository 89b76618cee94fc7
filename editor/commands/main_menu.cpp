/*
 * Runs the main menu and the ways of leaving the editor. RunMainMenu and RequestQuit both end up
 * in one key loop, which carries out commands until one of them leaves the menu; the returned Next
 * then tells the edit loop whether to settle the cursor or to stop. RequestQuit first asks about
 * unsaved changes and falls back to the menu if that does not lead to quitting. The answer to that
 * question has three values, because a request to close must not pass for a refusal to save.
 */
#include "editor/commands/main_menu.h"

#include "editor/commands/chapter_files.h"
#include "editor/commands/file_manager.h"
#include "editor/commands/generator_windows.h"
#include "editor/commands/help.h"
#include "editor/commands/imports.h"
#include "editor/commands/options.h"
#include "editor/screen/dialogs.h"
#include "pc/code_page.h"

namespace editor {
namespace {

using namespace pc::literals;

constexpr WindowRecord MainMenuRecord = {{2, 4}, 18, 71, R"(
  Kelvano Texteditor V3.3ß          by the makers of Kelvano, 2026

                            Main-Menu
                           ───────────


  'W'rite text
  'L'oad text [Kelvano format]
  'S'ave text [Kelvano format]
  'N'ew text [clear text and colour memory]
  'I'mport text  -  check HELP
  'E'xport text  -  check HELP
  'F'ile Manager
  'H'elp
  'O'ptions
  'Q'uit)"_cp};

constexpr WindowRecord UnsavedPromptRecord = {{5, 22}, 3, 37, "\n  File has changed! Save <y/n>?"};

constexpr Attribute WarningColour = 0x04;
constexpr WindowRecord NewTextWarningRecord = {{9, 16}, 4, 48, R"(
WARNING! All changes will be lost!
Continue <y/n>?)"};

enum class SaveAnswer { Save, Discard, Unanswered };

// A request to close takes the question away without answering it.
SaveAnswer AskToSave(Console& console, const Chapter& chapter) {
  // An unchanged chapter has nothing to lose, so it counts as discarded and the callers go on
  // without a question.
  if (!chapter.text_changed) return SaveAnswer::Discard;
  const Key key = Ask(console, UnsavedPromptRecord, {Key{'y'}, Key{'n'}, Key::Esc});
  if (key == Key::Close) return SaveAnswer::Unanswered;
  // Esc counts as 'n': the caller may then quit without saving.
  return key == Key{'y'} ? SaveAnswer::Save : SaveAnswer::Discard;
}

// Returns whether to quit now; after a save the menu stays open.
bool QuitEditor(Editor& editor) {
  const SaveAnswer answer = AskToSave(editor.console, editor.chapter);
  if (answer == SaveAnswer::Save) SaveChapterFile(editor);
  return answer == SaveAnswer::Discard;
}

// Returns whether the user went through with it.
bool StartNewText(Editor& editor) {
  const Key answer =
      Ask(editor.console, NewTextWarningRecord.In(WarningColour), {Key{'y'}, Key{'n'}, Key::Esc});
  if (answer != Key{'y'}) return false;
  editor.chapter = Chapter(editor.current_colour);
  editor.cursor = {};
  // The old name must go along with the old text, or it would stay attached to the new one.
  editor.settings.current_file_name = FileName(NewTextName);
  return true;
}

// Commands started from the menu may have changed what the status line shows, so it is drawn again
// before the next key is read.
void ReturnToMainMenu(Editor& editor) {
  editor.console.SetCursor({0, 0});
  DrawStatusLine(editor);
}

Next RunMenuKeys(Editor& editor) {
  for (;;) {
    const Key key = editor.console.ReadKey();
    // Esc and a request to close act like 'w', which leaves the menu for the text.
    switch (Cancels(key) ? 'w' : pc::CharacterOf(key)) {
      case 'w': return Next::SettleCursor;
      case 'n':
        // The cursor is now at the start of a new chapter and has to be settled there. A refusal
        // leaves the menu open.
        if (StartNewText(editor)) return Next::SettleCursor;
        break;
      case 'q':
        if (QuitEditor(editor)) return Next::Quit;
        break;
      case 'l': LoadChapterFile(editor); break;
      case 's': SaveChapterFile(editor); break;
      case 'i': ImportTextFile(editor); break;
      case 'e': ExportTextFile(editor); break;
      case 'f': RunFileManager(editor); break;
      case 'o': RunOptionsMenu(editor); break;
      // This key works although the menu text does not list it.
      case '*': RunGenerator(editor); break;
      // The continue skips ReturnToMainMenu, which the cases ending in break go through.
      case 'h': ShowHelpPages(editor); continue;
      default: continue;
    }
    ReturnToMainMenu(editor);
  }
}

}  // namespace

Next RunMainMenu(Editor& editor) {
  // The window object has to live until the key loop has returned, since the commands run on top
  // of it.
  const Window menu(editor.console, MainMenuRecord);
  return RunMenuKeys(editor);
}

Next RequestQuit(Editor& editor) {
  const Window menu(editor.console, MainMenuRecord);
  const SaveAnswer answer = AskToSave(editor.console, editor.chapter);
  if (answer == SaveAnswer::Discard) return Next::Quit;
  // A save that does not succeed must not end in quitting, as the changes would be lost. It leads
  // to the menu, just like an unanswered question.
  if (answer == SaveAnswer::Save && SaveChapterFile(editor)) return Next::Quit;
  ReturnToMainMenu(editor);
  return RunMenuKeys(editor);
}

}  // namespace editor
