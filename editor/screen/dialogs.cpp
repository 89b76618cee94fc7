/*
 * Asks the user for an answer key or a line of text in a window. Ask closes its window when it
 * returns, while a FileNameWindow stays open as long as the object lives. ReadField runs the key
 * loop and places the cursor, and leaves changes to the text and its cells to InputField::Edit.
 */
#include "editor/screen/dialogs.h"

#include <algorithm>

#include "pc/dos/names.h"

namespace editor {
namespace {

constexpr InputField FileNameField = {
    {10, 26}, pc::BaseNameLength, "0123456789abcdefghijklmnopqrstuvwxyz-"};
constexpr int ColouredFieldCells = 12;

}  // namespace

Key Ask(Console& console, const WindowRecord& record, std::initializer_list<Key> answers) {
  const Window window(console, record);
  for (;;) {
    const Key key = console.ReadKey();
    if (key == Key::Close || std::ranges::count(answers, key) > 0) return key;
  }
}

bool AskToRetry(Console& console, const WindowRecord& error) {
  // Ask also returns on a request to close, which counts as Esc here.
  return Ask(console, error, {Key::Space, Key::Esc}) == Key::Space;
}

void InputField::Edit(pc::TextScreen& screen, std::string& text, Key key) const {
  if (key == Key::Backspace && !text.empty()) {
    // The text is shortened first, so that End gives the cell of the removed character: "abc" from
    // column 26 gives column 28, where the c stood. Typing goes the other way round and writes the
    // cell before the text grows.
    text.pop_back();
    screen[End(text)].character = Blank;
  } else if (IsOneOf(key, characters) && std::ssize(text) < capacity) {
    screen[End(text)].character = pc::CharacterOf(key);
    text += static_cast<char>(pc::CharacterOf(key));
  }
}

std::optional<std::string> ReadField(Console& console, const InputField& field, std::string text) {
  for (;;) {
    console.SetCursor(field.End(text));
    const Key key = console.ReadKey();
    if (Cancels(key)) return std::nullopt;
    // Enter on an empty field falls through to Edit, which ignores it.
    if (key == Key::Enter && !text.empty()) return text;
    field.Edit(console.screen(), text, key);
  }
}

FileNameWindow::FileNameWindow(Console& console, const FileDialog& dialog,
                               std::string_view proposal)
    : console_(console),
      window_(console, {{3, 24}, 8, 33, dialog.text}),
      extension_(dialog.extension),
      proposal_(proposal.substr(0, FileNameField.capacity)) {
  const Attribute colour = dialog.field_colour.value_or(console.menu_colour());
  console.screen().Fill(FileNameField.start, ColouredFieldCells, {Blank, colour});
  console.screen().Write(FileNameField.start, proposal_, colour);
}

bool FileNameWindow::ReadFileName(FileName& entered) const {
  const std::optional<std::string> base = ReadField(console_, FileNameField, proposal_);
  if (!base) return false;
  // The field's blanks stay behind a short name, and count when the generator compares pictures.
  std::fill_n(entered.bytes.begin(), FileNameField.capacity, Blank);
  // Overwrites the blanks only as far as the new NUL: "ab" with the extension ".ov" takes bytes 0
  // to 5, and bytes 6 and 7 stay blank.
  entered.Store(*base + std::string(extension_));
  return true;
}

}  // namespace editor
