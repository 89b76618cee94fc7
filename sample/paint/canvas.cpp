/*
 * Turns scenes into pixels and draws on canvases. Expose averages several spots for each pixel,
 * row by row. Fill and Write set entries without checking the edges, so callers must stay within
 * the canvas.
 */
#include "sample/paint/canvas.h"

namespace sample {
namespace {

Colour ExposePixel(Scene scene, int x, int y, int samples) {
  Colour sum;
  for (int row = 0; row < samples; ++row) {
    for (int column = 0; column < samples; ++column) {
      // The spots lie in the middle of equal parts: two samples fall at 0.25 and 0.75 of the
      // pixel.
      const Colour light = scene({x + (column + 0.5) / samples, y + (row + 0.5) / samples});
      // Limited before the sum, or one very bright spot would outweigh its neighbours and leave a
      // hard edge.
      sum += {Saturate(light.x), Saturate(light.y), Saturate(light.z)};
    }
  }
  return sum * (1 / Square(samples));
}

}  // namespace

Exposure Expose(Scene scene, int width, int height, int samples) {
  Exposure exposure{width, {}};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) exposure.pixels.push_back(ExposePixel(scene, x, y, samples));
  }
  return exposure;
}

void Canvas::Fill(pc::Point at, int columns, int rows, std::uint8_t entry) {
  for (int y = at.y; y < at.y + rows; ++y) std::fill_n(&(*this)[{at.x, y}], columns, entry);
}

void Canvas::Write(pc::Point at, const formats::Font& font, std::string_view text,
                   std::uint8_t entry) {
  for (const std::uint8_t character : formats::BytesOf(text)) {
    for (int y = at.y; const std::uint8_t bits : formats::GlyphOf(font, character)) {
      for (int x = 0; x < formats::CellWidth; ++x) {
        // The highest bit is the leftmost pixel. Clear bits leave the canvas as it is.
        if (bits & 0x80 >> x) (*this)[{at.x + x, y}] = entry;
      }
      ++y;
    }
    at.x += formats::CellWidth;
  }
}

}  // namespace sample
