#pragma once

#include <span>
#include <string_view>

#include "formats/picture_file.h"
#include "sample/paint/canvas.h"

// The pictures that stand on the pages.
namespace sample {

constexpr int PictureWidth = formats::MaxPictureWidth;
constexpr int PictureHeight = 12 * formats::CellHeight;

struct Painting {
  std::string_view file_name;  // begins with the number of the chapter that it was made for
  Scene scene;
};

std::span<const Painting> Gallery();

// Leaves entry 0 unused, since the reader gives that the colour of the page.
Canvas PaintPicture(Scene scene);

formats::Bytes PictureFileOf(const Canvas& canvas);

}  // namespace sample
