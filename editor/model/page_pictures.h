#pragma once

#include "editor/model/chapter.h"

namespace editor {

// The cells of a page that a picture covers.
struct PictureArea {
  int column = 0;
  int line = 0;
  int cells_wide = 1;
  int cells_high = 1;
};

// Lies within the page, whatever the entry holds.
PictureArea AreaOf(const formats::PagePicture& picture);

// The area moved by so many cells, but no further than the page's edges.
PictureArea Moved(PictureArea area, int columns, int lines);

// Gives a page without a picture this one, at `area`. Its marks overwrite the text there.
void PlacePicture(Chapter& chapter, int page, formats::PagePicture picture, const PictureArea& area,
                  ColourCode mark_colour);

// Takes the page's picture off. Every mark of the page becomes a blank and keeps its colour.
void RemovePicture(Chapter& chapter, int page);

}  // namespace editor
