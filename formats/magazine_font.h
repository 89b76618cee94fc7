#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "formats/planes.h"

namespace formats {

// One byte for each pixel row, top first; bit 7 is the leftmost pixel.
using Glyph = std::span<const std::uint8_t, CellHeight>;
using Font = std::array<std::uint8_t, 256 * CellHeight>;

inline Glyph GlyphOf(const Font& font, std::uint8_t code) {
  return std::span(font).subspan(code * CellHeight).first<CellHeight>();
}

// The magazine's typeface, drawn in magazine_font.txt.
extern const Font MagazineFont;

}  // namespace formats
