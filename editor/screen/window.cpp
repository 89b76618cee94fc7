/*
 * Draws a window's frame and text straight onto the screen, without saving what lies there.
 */
#include "editor/screen/window.h"

namespace editor {

void DrawWindowRecord(Console& console, const WindowRecord& record) {
  pc::TextScreen& screen = console.screen();
  const Attribute colour = record.colour.value_or(console.menu_colour());
  const auto [top, left] = record.corner;
  // The frame lies outside the inner rows: with a corner in row 3 and 8 inner rows, the bottom
  // edge is in row 12.
  screen.DrawFrame(record.corner, {top + record.inner_rows + 1, left + record.width}, colour,
                   colour);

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
