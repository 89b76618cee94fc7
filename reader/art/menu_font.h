#pragma once

#include <string_view>

#include "formats/magazine_font.h"
#include "pc/video/banked_frame.h"

namespace reader {

// The typeface of the menu and the page counter, drawn in menu_font.txt.
extern const formats::Font MenuFont;

// Opaque, on DAC entry 0.
void DrawMenuText(pc::BankedFrame& frame, pc::Point at, std::string_view text, std::uint8_t entry);

}  // namespace reader
