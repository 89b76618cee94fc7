#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "pc/host.h"
#include "pc/video/text_screen.h"

namespace pc {

// The DAC entry that each of the 16 text colours shows.
using AttributePalette = std::array<std::uint8_t, 16>;

// The first and last pixel row of the cursor within its cell.
struct CursorShape {
  int start_line = 0;
  int end_line = 0;

  bool operator==(const CursorShape&) const = default;
};

// Everything that decides which pixels a text mode shows.
struct TextMode {
  static constexpr int PixelRows = 400;

  int rows() const { return PixelRows / glyph_height; }

  // Writes at the cursor as a terminal does: CR, LF, wrapping and scrolling. Attributes stay.
  void Teletype(std::string_view text);

  // `shown` is what the frame holds, if that is text: the cells that look the same are spared.
  void Render(Frame& frame, const std::optional<TextMode>& shown) const;

  bool operator==(const TextMode&) const = default;

  TextScreen screen;
  std::array<std::uint8_t, 256 * 16> font{};
  int glyph_height = 16;
  AttributePalette palette{};
  Position cursor;
  CursorShape cursor_shape;
  bool blinking_text_lit = true;
  bool cursor_lit = true;
};

}  // namespace pc
