/*
 * Keeps the colours of the chapter palettes as triples of red, green and blue. A theme brings its
 * own colours for the inks up to QuietInk, and the inks behind that are the same in every theme.
 * PaletteOf joins the two parts.
 */
#include "sample/pages/inks.h"

namespace sample {
namespace {

struct Theme {
  std::string_view name;
  // 27 components for inks 0 to 8. With the 21 shared ones for inks 9 to 15 they make 48, or 16
  // colours.
  std::array<std::uint8_t, 3 * (QuietInk + 1)> colours;
};

// clang-format off
constexpr Theme Themes[] = {
    //          ground   rule      frame     deep      heading   light     key       body      quiet
    {"dusk",   {3,4,10,  12,15,27, 20,25,41, 58,27,14, 63,42,14, 63,56,30, 30,54,60, 47,49,54, 30,34,44}},
    {"ocean",  {1,6,10,  6,18,26,  11,29,39, 12,35,54, 22,49,60, 44,60,62, 63,50,24, 45,51,54, 26,37,43}},
    {"forest", {2,7,6,   9,20,16,  15,31,24, 17,42,25, 35,54,26, 55,61,36, 63,46,26, 47,52,47, 28,38,33}},
    {"plum",   {7,3,10,  20,11,26, 32,19,40, 46,20,48, 60,31,45, 63,48,48, 63,54,28, 51,48,54, 37,31,43}},
    {"ember",  {7,4,4,   22,13,10, 35,21,15, 52,18,12, 61,33,15, 63,50,28, 34,55,48, 53,49,45, 39,33,29}},
    {"night",  {1,2,6,   10,12,23, 18,21,37, 26,26,56, 36,41,62, 51,55,63, 63,53,28, 45,47,54, 29,31,42}},
};

constexpr std::array<std::uint8_t, 3 * (StrongInk - QuietInk)> SharedColours = {
    24,36,62,  26,54,28,  26,55,58,  62,24,24,  53,32,60,  63,56,22,  62,62,61};
// clang-format on

formats::ChapterPalette PaletteOf(const Theme& theme) {
  formats::ChapterPalette palette;
  // The inner copy runs first and returns the place behind the theme's colours, where the shared
  // ones go on.
  std::ranges::copy(SharedColours, std::ranges::copy(theme.colours, palette.begin()).out);
  return palette;
}

}  // namespace

// The order of the table matters here: its first theme is the default.
formats::ChapterPalette DefaultPalette() { return PaletteOf(Themes[0]); }

std::optional<formats::ChapterPalette> PaletteNamed(std::string_view name) {
  const auto theme = std::ranges::find(Themes, name, &Theme::name);
  if (theme == std::end(Themes)) return std::nullopt;
  return PaletteOf(*theme);
}

}  // namespace sample
