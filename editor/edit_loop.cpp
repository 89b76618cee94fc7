/*
 * Reads keys and turns each into a change of the editor. A key is tried first as a character to
 * type, then as a cursor movement, then as a colour choice, and last as a command. What it leads
 * to returns a Next, which the loop hands to FinishCommand before it reads another key, so the
 * screen is up to date whenever the editor waits. A Next::Quit ends the loop.
 */
#include "editor/edit_loop.h"

#include "editor/commands/choosers.h"
#include "editor/commands/find_box.h"
#include "editor/commands/help.h"
#include "editor/commands/imports.h"
#include "editor/commands/main_menu.h"
#include "editor/commands/options.h"
#include "editor/commands/picture_placing.h"
#include "editor/commands/preview.h"

namespace editor {
namespace {

// Returns whether the key is one that moves the cursor.
bool MoveCursor(CursorPosition& cursor, Key key, const Chapter& chapter,
                const EditorSettings& settings) {
  // clang-format off
  switch (key) {
    case Key::Up:       MoveCursorUp(cursor); break;
    case Key::Down:     MoveCursorDown(cursor); break;
    case Key::Left:     MoveCursorLeft(cursor); break;
    // Right and Enter can lead to a new line, which is why they are given the column where lines
    // begin.
    case Key::Right:    MoveCursorRight(cursor, settings.return_column); break;
    case Key::Enter:    GoToNextLine(cursor, settings.return_column); break;
    case Key::Tab:      JumpToTabStop(cursor, settings.tab_width); break;
    case Key::Home:     cursor.column = 0; break;
    case Key::End:      JumpToLineEnd(cursor, chapter); break;
    case Key::PageUp:   GoToPreviousPage(cursor); break;
    case Key::PageDown: GoToNextPage(cursor); break;
    case Key::CtrlHome: cursor = TopOfPage(0); break;
    // Unlike the movements above, these two replace the whole position, so they can land on
    // another page.
    case Key::CtrlEnd:  cursor = FindTextEnd(chapter); break;
    default:            return false;
  }
  // clang-format on
  return true;
}

Next RunCommand(Editor& editor, Key key) {
  Chapter& chapter = editor.chapter;
  CursorPosition& cursor = editor.cursor;
  const ColourCode colour = editor.current_colour;
  // clang-format off
  switch (key) {
    // The search may find no word, in which case PlaceCursor leaves the cursor alone.
    case Key::CtrlLeft:  return PlaceCursor(editor, FindPreviousWord(chapter, cursor));
    case Key::CtrlRight: return PlaceCursor(editor, FindNextWord(chapter, cursor));
    case Key::AltS:      return AskFindString(editor);
    case Key::F3:        return RepeatFind(editor);

    case Key::Backspace: return DeleteCharLeft(chapter, cursor, colour);
    case Key::Delete:    return DeleteChar(chapter, cursor, colour);
    case Key::AltC:      return CenterLine(chapter, cursor, colour);
    case Key::AltL:      return AlignLineLeft(chapter, cursor, colour);
    case Key::AltR:      return AlignLineRight(chapter, cursor, colour);
    case Key::AltI:      return InsertLine(chapter, cursor, colour);
    case Key::AltD:      return DeleteLine(chapter, cursor, colour);
    case Key::F8:        return SetWordColour(chapter, cursor, colour);
    case Key::F9:        return IncWordColour(chapter, cursor);
    case Key::F10:       return DecWordColour(chapter, cursor);

    // Line copies start at the beginning of the cursor's line and screen copies at the top of the
    // view, whatever the cursor's column. The clipboards hold one line and one view of cells, so
    // copying and pasting cover the same extent.
    case Key::CtrlF1:    return editor.line_clipboard.Copy(chapter, cursor.line_start());
    case Key::ShiftF1:   return editor.line_clipboard.Paste(chapter, cursor.line_start());
    case Key::CtrlF2:    return editor.screen_clipboard.Copy(chapter, cursor.view_top());
    case Key::ShiftF2:   return editor.screen_clipboard.Paste(chapter, cursor.view_top());

    case Key::F1:        return ShowHelpPages(editor);
    case Key::F2:        return ChooseColour(editor);
    case Key::F4:        return RunPreview(editor);
    case Key::F5:        return ChooseChar(editor);
    case Key::F6:        return InsertPicture(editor);
    case Key::F7:        return MovePicture(editor);
    case Key::AltM:      return RunMergeMenu(editor);
    case Key::AltO:      return RunOptionsMenu(editor);
    // The main menu and RequestQuit can answer Next::Quit, which EditLoop takes as its end.
    case Key::Esc:       return RunMainMenu(editor);
    case Key::AltF4:     return RequestQuit(editor);
    // A key without a meaning changes nothing and does not settle the cursor.
    default:             return Next::ReadKey;
  }
  // clang-format on
}

}  // namespace

Next DispatchKey(Editor& editor, Key key) {
  if (IsTypedKey(key)) return TypeChar(editor, pc::CharacterOf(key));
  // Every movement settles the cursor, since it may have come to rest on a picture.
  if (MoveCursor(editor.cursor, key, editor.chapter, editor.settings)) return Next::SettleCursor;
  // The scan codes run from Alt+1 to Alt+9 with Alt+0 after them, so the difference is a colour
  // index from 0 to 9: Alt+3 gives 2 and Alt+0 gives 9.
  if (key >= Key::Alt1 && key <= Key::Alt0) {
    return SelectColour(editor, pc::ScanCodeOf(key) - pc::ScanCodeOf(Key::Alt1));
  }
  return RunCommand(editor, key);
}

void EditLoop(Editor& editor) {
  // Starting with SettleCursor draws the text and the status line before the first key.
  for (Next next = Next::SettleCursor; next != Next::Quit;) {
    FinishCommand(editor, next);
    Key key = editor.console.ReadKey();
    if (key == Key::Close) {  // it has cancelled every window on its way here
      // Without this the request would still be pending and would cancel the question about saving
      // that is about to be asked.
      editor.machine.keyboard.DismissClose();
      // From here on, closing takes the same path as the key for quitting and can still end in the
      // main menu.
      key = Key::AltF4;
    }
    next = DispatchKey(editor, key);
  }
}

}  // namespace editor
