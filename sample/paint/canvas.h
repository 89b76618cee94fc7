#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "formats/magazine_font.h"
#include "pc/video/banked_frame.h"
#include "sample/paint/colour.h"

namespace sample {

// A picture is a function that gives the colour of any spot.
using Scene = Colour (*)(Spot);

// A scene as pixels of any colour, row by row.
struct Exposure {
  int width;
  std::vector<Colour> pixels;
};

// Smooths edges by taking `samples` x `samples` spots of each pixel.
Exposure Expose(Scene scene, int width, int height, int samples);

// Pixels that are entries of a palette, row by row.
struct Canvas {
  int height() const { return static_cast<int>(pixels.size()) / width; }
  std::uint8_t& operator[](pc::Point at) { return pixels[at.y * width + at.x]; }

  void Fill(pc::Point at, int columns, int rows, std::uint8_t entry);
  void Write(pc::Point at, const formats::Font& font, std::string_view text, std::uint8_t entry);

  void Stamp(pc::Point at, const auto& sprite) {
    for (int i = 0; const std::uint8_t entry : sprite.pixels) {
      (*this)[{at.x + i % sprite.width, at.y + i / sprite.width}] = entry;
      ++i;
    }
  }

  int width;
  formats::Bytes pixels;
  pc::Palette palette;
};

}  // namespace sample
