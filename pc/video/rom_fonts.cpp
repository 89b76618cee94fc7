/*
 * Defines the two ROM fonts, whose bytes are compiled in from include files.
 */
#include "pc/video/rom_fonts.h"

namespace pc {

const std::array<std::uint8_t, 256 * 16> RomFont8x16 = {
#include "video/rom_font_8x16.inc"
};

const std::array<std::uint8_t, 256 * 8> RomFont8x8 = {
#include "video/rom_font_8x8.inc"
};

}  // namespace pc
