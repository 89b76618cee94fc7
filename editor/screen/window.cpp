#include "editor/screen/window.h"

#include "pc/code_page.h"

namespace editor {

using namespace pc::literals;

void DrawWindowRecord(Console& console, const WindowRecord& record) {
  pc::TextScreen& screen = console.screen();
  const Attribute colour = record.colour.value_or(console.menu_colour());
  const auto [top, left] = record.corner;
  const int bottom = top + record.inner_rows + 1;

  for (int row = top; row <= bottom; ++row) {
    const std::string_view frame = row == top ? "╔═╗"_cp : row == bottom ? "╚═╝"_cp : "║ ║"_cp;
    screen.Write({row, left}, frame[0] + std::string(record.width - 1, frame[1]) + frame[2],
                 colour);
  }

  Position at = {top + 1, left + 2};
  for (const std::uint8_t character : formats::BytesOf(record.text)) {
    if (character == '\n') {
      at = {at.row + 1, left + 2};
    } else {
      screen[at] = {character, colour};
      ++at.column;
    }
  }
  console.SetCursor({0, 0});
}

}  // namespace editor
