/*
 * Edits the search string in a small box and sends the cursor to the next match. The string and
 * its length stay in the settings, so a repeated search needs no box. Cancelling the box leaves
 * both as they were and starts no search.
 */
#include "editor/commands/find_box.h"

#include "editor/screen/dialogs.h"

namespace editor {
namespace {

constexpr WindowRecord FindBoxRecord = {{11, 30}, 1, 19, ""};
constexpr InputField FindField = {
    {12, 32}, 16, " -0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"};

// Changes the settings only if the user accepts.
bool EditFindString(Console& console, EditorSettings& settings) {
  const Window box(console, FindBoxRecord);
  console.screen().Write(FindField.start, formats::TextOf(settings.find_string), FieldColour);
  const auto text = ReadField(console, FindField, std::string(settings.search_text()));
  if (!text) return false;

  settings.find_length = static_cast<std::uint8_t>(text->size());
  // Takes the characters from the screen cells of the field, so what stands behind the text is
  // stored as well; find_length holds how many were entered.
  Position at = FindField.start;
  for (std::uint8_t& character : settings.find_string) {
    character = console.screen()[at].character;
    ++at.column;
  }
  return true;
}

}  // namespace

Next AskFindString(Editor& editor) {
  return EditFindString(editor.console, editor.settings) ? RepeatFind(editor) : Next::ReadKey;
}

Next RepeatFind(Editor& editor) {
  return PlaceCursor(editor,
                     FindNext(editor.chapter, editor.cursor, editor.settings.search_text()));
}

}  // namespace editor
