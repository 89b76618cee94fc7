#pragma once

#include "formats/planes.h"
#include "pc/video/video.h"

namespace reader {

// The 16 standard text colours.
extern const formats::ChapterPalette TextPalette;

// The palettes in force without the interface pictures. They have a colour for each entry that the
// reader itself draws in, so they are also where the makers of such pictures start from.
extern const pc::Palette StartMenuPalette;
extern const pc::Palette StartPagePalette;

constexpr int FirstButtonEntry = 192;
constexpr int FirstArrowEntry = 0xFB;

}  // namespace reader
