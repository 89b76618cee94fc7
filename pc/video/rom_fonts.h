#pragma once

#include <array>
#include <cstdint>

namespace pc {

// 256 glyphs of one byte for each pixel row, top first; bit 7 is the leftmost pixel.
extern const std::array<std::uint8_t, 256 * 16> RomFont8x16;
extern const std::array<std::uint8_t, 256 * 8> RomFont8x8;

}  // namespace pc
