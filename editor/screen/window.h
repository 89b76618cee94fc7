#pragma once

#include <optional>
#include <string_view>

#include "editor/screen/console.h"

namespace editor {

struct WindowRecord {
  constexpr WindowRecord In(Attribute other_colour) const {
    return {corner, inner_rows, width, text, other_colour};
  }

  Position corner;  // of the frame
  int inner_rows;
  int width;              // from the left frame to the right
  std::string_view text;  // lines from one row below and two columns right of the corner
  std::optional<Attribute> colour = {};  // the menu colour, if none
};

// Draws frame and text over whatever is there, and puts the cursor into the screen's corner.
void DrawWindowRecord(Console& console, const WindowRecord& record);

// Puts the screen back when it ends.
class SavedScreen {
 public:
  explicit SavedScreen(Console& console) : console_(console) {
    console.screen_stack.PushScreen(console.screen());
  }
  SavedScreen(const SavedScreen&) = delete;
  ~SavedScreen() { console_.screen_stack.PopScreen(console_.screen()); }

 private:
  Console& console_;
};

// A window is open for as long as this lives.
class Window {
 public:
  Window(Console& console, const WindowRecord& record) : beneath_(console) {
    DrawWindowRecord(console, record);
  }

 private:
  SavedScreen beneath_;
};

}  // namespace editor
