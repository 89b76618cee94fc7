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
    for (int x = 0; x < GlyphWidth; ++x) pixels[x] = bits & 0x80 >> x ? 0xFF : 0;
    masks[bits] = std::bit_cast<PixelRow>(pixels);
  }
  return masks;
}();

void RenderCell(const TextMode& mode, Position at, Frame& frame) {
  const auto [character, attribute] = mode.screen[at];
  const PixelRow foreground = Repeated(mode.palette[attribute & 0x0F]);
  const PixelRow background = Repeated(mode.palette[attribute >> 4 & 0x07]);
  const bool glyph_lit = mode.blinking_text_lit || !(attribute & BlinkBit);
  const auto [start_line, end_line] = mode.cursor_shape;
  const bool has_cursor = mode.cursor_lit && at == mode.cursor && !(start_line & CursorOffBit);

  for (int line = 0; line < mode.glyph_height; ++line) {
    std::uint8_t bits = glyph_lit ? mode.font[character * mode.glyph_height + line] : 0;
    if (has_cursor && line >= start_line && line <= end_line) bits = 0xFF;
    const PixelRow pixels = (foreground & PixelMasks[bits]) | (background & ~PixelMasks[bits]);
    const int y = at.row * mode.glyph_height + line;
    std::memcpy(&frame.pixels[y * Frame::Width + at.column * GlyphWidth], &pixels, GlyphWidth);
  }
}

void FeedLine(TextMode& mode) {
  if (mode.cursor.row < mode.rows() - 1) {
    ++mode.cursor.row;
    return;
  }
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
      if (++cursor.column == TextScreen::Columns) Teletype("\r\n");
    }
  }
}

void TextMode::Render(Frame& frame) const {
  frame.height = PixelRows;
  for (int row = 0; row < rows(); ++row) {
    for (int column = 0; column < TextScreen::Columns; ++column) {
      RenderCell(*this, {row, column}, frame);
    }
  }
}

}  // namespace pc
