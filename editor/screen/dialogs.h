#pragma once

#include <initializer_list>
#include <string_view>

#include "editor/model/settings.h"
#include "editor/screen/window.h"

// The ways in which a window asks for something.
namespace editor {

// Shows the window until one of the answers is pressed, and returns it. Key::Close is always one.
Key Ask(Console& console, const WindowRecord& record, std::initializer_list<Key> answers);

// For an error window: true for Space, false for Esc.
bool AskToRetry(Console& console, const WindowRecord& error);

// Cells of the screen that are typed into at their end.
struct InputField {
  Position start;
  int capacity;
  std::string_view characters;  // those that it takes

  // Types or, for Backspace, rubs out; ignores other keys. The cells keep their attribute.
  void Edit(pc::TextScreen& screen, std::string& text, Key key) const;

  Position End(const std::string& text) const {
    return {start.row, start.column + static_cast<int>(text.size())};
  }
};

// Lets the user edit `text`, which the field shows already, until Enter on a field that is not
// empty. Fails on Esc.
std::optional<std::string> ReadField(Console& console, const InputField& field, std::string text);

constexpr Attribute FieldColour = 0x07;

struct FileDialog {
  std::string_view text;
  std::string_view extension;
  std::optional<Attribute> field_colour = {};  // the window's, if none
};

// The window that asks for a file name.
class FileNameWindow {
 public:
  // At most 8 characters of the proposal are put into the field.
  FileNameWindow(Console& console, const FileDialog& dialog, std::string_view proposal = {});

  // Stores the name and the dialog's extension; on Esc it fails and stores nothing.
  bool ReadFileName(FileName& entered) const;

 private:
  Console& console_;
  Window window_;
  std::string_view extension_;
  std::string proposal_;
};

}  // namespace editor
