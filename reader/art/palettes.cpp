#include "reader/art/palettes.h"

#include <algorithm>
#include <initializer_list>

namespace reader {
namespace {

constexpr void Put(pc::Palette& palette, int first_entry,
                   std::initializer_list<std::uint8_t> colours) {
  std::ranges::copy(colours, palette.begin() + 3 * first_entry);
}

}  // namespace

// clang-format off
constexpr formats::ChapterPalette TextPalette = {
     0,  0,  0,    0,  0, 42,    0, 42,  0,    0, 42, 42,
    42,  0,  0,   42,  0, 42,   42, 21,  0,   42, 42, 42,
    21, 21, 21,   21, 21, 63,   21, 63, 21,   21, 63, 63,
    63, 21, 21,   63, 21, 63,   63, 63, 21,   63, 63, 63,
};

constexpr pc::Palette StartMenuPalette = [] {
  pc::Palette palette{};
  Put(palette, 0, {2, 3, 8,   56, 55, 50});  // ground and text
  Put(palette, FirstArrowEntry, {34, 15, 2,   52, 29, 4,   62, 44, 12,   63, 59, 38});
  return palette;
}();

constexpr pc::Palette StartPagePalette = [] {
  pc::Palette palette{};
  Put(palette, 144, {63, 50, 16,   24, 58, 60,   63, 28, 32});  // the three effects
  Put(palette, FirstButtonEntry, {
       1,  2,  5,    5,  7, 14,    9, 12, 22,   12, 16, 28,   // slate, from dark to light
      16, 21, 34,   23, 29, 42,   34, 40, 52,   54, 57, 62,
      16,  7,  1,   34, 15,  2,   48, 25,  3,   56, 34,  6,   // amber, from dark to light
      61, 42, 10,   63, 51, 22,   63, 60, 44});
  Put(palette, 255, {63, 55, 28});  // the page counter
  return palette;
}();
// clang-format on

}  // namespace reader
