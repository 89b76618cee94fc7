#pragma once

#include <string_view>

#include "pc/dos/dos.h"
#include "pc/video/banked_frame.h"
#include "reader/art/palettes.h"
#include "reader/magazine/high_store.h"

namespace reader {

// Two IFF pictures with chunky pixels: the control bar, and from BackgroundOffset the menu's
// background.
constexpr std::string_view InterfacePictureFile = "kelvano.{9}";
constexpr std::size_t BackgroundOffset = 34'178;

// What the file does not give stays as it is here: pixels 0, and palettes that keep all legible.
struct InterfacePictures {
  HighStore store;
  pc::Palette bar_palette = StartPagePalette;
  pc::Palette menu_palette = StartMenuPalette;
};

InterfacePictures LoadInterfacePictures(pc::Dos& dos);

void ShowControlBar(pc::BankedFrame& frame, const HighStore& store);
void ShowMenuBackground(pc::BankedFrame& frame, const HighStore& store);

}  // namespace reader
