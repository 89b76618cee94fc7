#pragma once

#include "sample/paint/canvas.h"

namespace sample {

// The pattern in which two colours stand in for one that lies between them.
enum class Dither {
  Checks,
  Lines,  // leaves runs, so it packs well
};

struct EntryRange {
  int first;
  int last;
};

// Fills that range of the palette with the colours that suit the picture best, and draws the
// picture in them. The other entries stay as they are.
Canvas Reduce(const Exposure& exposure, const pc::Palette& palette, EntryRange range,
              Dither dither);

}  // namespace sample
