/*
 * Draws text cells into the frame as glyphs eight pixels wide, and advances the cursor for
 * terminal-like output. Rendering reduces each cell to a CellLook, in which the blink and cursor
 * phases are already settled, and redraws the cell only if that look differs from the one in the
 * frame. What affects every cell at once, such as font or palette, is compared first, and a
 * difference there redraws the whole screen.
 */
#include "pc/video/text_mode.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace pc {
namespace {

constexpr int GlyphWidth = 8;
constexpr Attribute BlinkBit = 0x80;
constexpr int CursorOffBit = 0x20;

// The eight pixels of a glyph row are handled as one word.
using PixelRow = std::uint64_t;
constexpr PixelRow Repeated(std::uint8_t pixel) { return pixel * 0x0101'0101'0101'0101u; }

// For each glyph row, FFh in the pixels that are set.
constexpr auto PixelMasks = [] {
  std::array<PixelRow, 256> masks{};
  for (int bits = 0; bits < 256; ++bits) {
    std::array<std::uint8_t, GlyphWidth> pixels{};
    // Bit 7 is the leftmost pixel, so 41h sets pixels 1 and 7. Building bytes and casting them
    // keeps pixel 0 at the lowest address whatever the byte order, as the memcpy in RenderCell
    // needs.
    for (int x = 0; x < GlyphWidth; ++x) pixels[x] = bits & 0x80 >> x ? 0xFF : 0;
    masks[bits] = std::bit_cast<PixelRow>(pixels);
  }
  return masks;
}();

// A cell as it looks at this moment of the blinking.
struct CellLook {
  Cell cell;
  bool glyph_lit;
  bool has_cursor;

  bool operator==(const CellLook&) const = default;
};

CellLook LookOf(const TextMode& mode, Position at) {
  const bool cursor_lit = mode.cursor_lit && !(mode.cursor_shape.start_line & CursorOffBit);
  return {.cell = mode.screen[at],
          .glyph_lit = mode.blinking_text_lit || !(mode.screen[at].attribute & BlinkBit),
          .has_cursor = cursor_lit && at == mode.cursor};
}

// The screen, the cursor position and the lit flags are left out because LookOf covers them cell
// by cell. A new field that changes pixels must go into one of the two.
bool DrawCellsAlike(const TextMode& one, const TextMode& other) {
  return one.font == other.font && one.glyph_height == other.glyph_height &&
         one.palette == other.palette && one.cursor_shape == other.cursor_shape;
}

void RenderCell(const TextMode& mode, Position at, Frame& frame) {
  const auto [cell, glyph_lit, has_cursor] = LookOf(mode, at);
  const PixelRow foreground = Repeated(mode.palette[cell.attribute & 0x0F]);
  const PixelRow background = Repeated(mode.palette[cell.attribute >> 4 & 0x07]);
  const auto [start_line, end_line] = mode.cursor_shape;

  for (int line = 0; line < mode.glyph_height; ++line) {
    std::uint8_t bits = glyph_lit ? mode.font[cell.character * mode.glyph_height + line] : 0;
    if (has_cursor && line >= start_line && line <= end_line) bits = 0xFF;
    const PixelRow pixels = (foreground & PixelMasks[bits]) | (background & ~PixelMasks[bits]);
    const int y = at.row * mode.glyph_height + line;
    std::memcpy(&frame.pixels[y * Frame::Width + at.column * GlyphWidth], &pixels, GlyphWidth);
    frame.changed_rows[y] = true;
  }
}

void FeedLine(TextMode& mode) {
  if (mode.cursor.row < mode.rows() - 1) {
    ++mode.cursor.row;
    return;
  }
  // Only the visible rows scroll, 2000 cells at 25 rows. shift_left returns the end of what it
  // moved, which is where the last row starts.
  const auto cells = std::span(mode.screen.cells).first(mode.rows() * TextScreen::Columns);
  std::fill(std::shift_left(cells.begin(), cells.end(), TextScreen::Columns), cells.end(), Cell{});
}

}  // namespace

void TextMode::Teletype(std::string_view text) {
  for (const char character : text) {
    if (character == '\r') {
      cursor.column = 0;
    } else if (character == '\n') {
      FeedLine(*this);
    } else {
      screen[cursor].character = static_cast<std::uint8_t>(character);
      // Wrapping at once keeps the cursor from resting at column 80, outside its row.
      if (++cursor.column == TextScreen::Columns) Teletype("\r\n");
    }
  }
}

void TextMode::Render(Frame& frame, const std::optional<TextMode>& shown) const {
  const bool comparable = shown && DrawCellsAlike(*this, *shown);
  for (Position at; at.row < rows(); ++at.row) {
    for (at.column = 0; at.column < TextScreen::Columns; ++at.column) {
      if (!comparable || LookOf(*this, at) != LookOf(*shown, at)) RenderCell(*this, at, frame);
    }
  }
}

}  // namespace pc
