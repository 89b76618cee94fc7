/*
 * Holds the steps shared by the editing commands: typing a character, placing the cursor and
 * bringing the screen up to date afterwards. Commands change the chapter and the cursor and return
 * a Next; FinishCommand then draws the result. Settling is the part that moves the cursor off a
 * picture and refreshes the status line.
 */
#include "editor/editor.h"

#include "editor/screen/status_line.h"
#include "editor/screen/text_view.h"
#include "pc/code_page.h"

namespace editor {
namespace {

using namespace pc::literals;

void SettleCursor(Editor& editor) {
  // Has to come first, as the remembered cell and the status line must belong to the place where
  // the cursor ends up.
  StepOffPicture(editor.cursor, editor.chapter);
  editor.cursor_cell = editor.chapter.Get(editor.cursor.cell());
  DrawStatusLine(editor);
}

}  // namespace

void DrawStatusLine(Editor& editor) {
  const bool has_picture = editor.chapter.picture_table[editor.cursor.page()].page_picture_used;
  DrawStatusFields(editor.console.screen(), editor.settings,
                   {editor.cursor, editor.cursor_cell, editor.current_colour, has_picture});
}

void FinishCommand(Editor& editor, Next next) {
  if (next == Next::SettleCursor) SettleCursor(editor);
  // The text is drawn after every command, but the status line only when the cursor settles. A
  // command that returns Next::ReadKey draws it itself if needed.
  DrawTextView(editor.console.screen(), editor.chapter, editor.cursor);
  editor.console.SetCursor(ScreenPositionOf(editor.cursor));
}

bool IsTypedKey(Key key) {
  // The range ends at 'z', so the characters just after it, such as '{', are not typed. The
  // umlauts lie outside the range and are matched one by one in the screen's code page.
  return (key >= Key::Space && key <= Key{'z'}) || IsOneOf(key, "äöüÄÖÜß"_cp);
}

Next TypeChar(Editor& editor, std::uint8_t character) {
  // Must happen before the character is set, or the one under the cursor would be overwritten.
  if (editor.settings.insert_mode) MakeRoomForChar(editor.chapter, editor.cursor);
  editor.chapter.Set(editor.cursor.cell(), {character, editor.current_colour});
  editor.chapter.text_changed = true;
  MoveCursorRight(editor.cursor, editor.settings.return_column);
  return Next::SettleCursor;
}

Next PlaceCursor(Editor& editor, std::optional<CursorPosition> position) {
  if (!position) return Next::ReadKey;
  editor.cursor = *position;
  return Next::SettleCursor;
}

}  // namespace editor
