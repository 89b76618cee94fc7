#pragma once

#include "formats/issue_files.h"
#include "pc/machine.h"
#include "pc/video/banked_frame.h"
#include "reader/detection.h"
#include "reader/magazine/fader.h"
#include "reader/magazine/interface_pictures.h"
#include "reader/magazine/tunes.h"

namespace reader {

// What the menu and the page view share.
struct Magazine {
  // Waits for a key and drops those typed ahead, so that of the keys pressed during a fade only the
  // first counts.
  pc::Key ReadKey();

  pc::Machine& machine;
  Fader& fader;
  pc::BankedFrame frame;
  formats::PictureOffsets picture_offsets;
  InterfacePictures pictures;
  pc::Palette page_palette = pictures.bar_palette;
  Tunes tunes;
};

// From the self-test screen through menu and chapters until the user leaves, on a dark screen.
void RunMagazine(pc::Machine& machine, Fader& fader, const Detection& found);

}  // namespace reader
