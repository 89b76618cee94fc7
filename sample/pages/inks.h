#pragma once

#include <optional>
#include <string_view>

#include "formats/planes.h"

namespace sample {

// Every palette gives its colours the same jobs. 9 to 14 are always blue, green, cyan, red, violet
// and yellow.
enum Ink : formats::ColourCode {
  GroundInk,
  RuleInk,
  FrameInk,
  DeepInk,  // a headline runs from LightInk down to this
  HeadingInk,
  LightInk,
  KeyInk,
  BodyInk,
  QuietInk,
  StrongInk = 15,
};

formats::ChapterPalette DefaultPalette();
std::optional<formats::ChapterPalette> PaletteNamed(std::string_view name);

}  // namespace sample
