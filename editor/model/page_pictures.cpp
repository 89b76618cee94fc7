/*
 * Works out which cells of a page a picture covers, and keeps the chapter's picture table, picture
 * count and the marks in its text in step. AreaOf turns a stored entry into an area, Moved shifts
 * one, and PlacePicture writes an area back into the entry and the text.
 */
#include "editor/model/page_pictures.h"

#include <algorithm>

#include "formats/picture_file.h"

namespace editor {
namespace {

// Rounds up, so a partly covered cell counts as a whole one: 17 pixels in cells of 16 give (17 +
// 15) / 16 = 2. A size of 0 still gives one cell.
int CellsFor(int pixels, int most_pixels, int cell_size) {
  return (std::clamp(pixels, 1, most_pixels) + cell_size - 1) / cell_size;
}

}  // namespace

PictureArea AreaOf(const formats::PagePicture& picture) {
  const PictureArea in_corner = {
      .cells_wide =
          CellsFor(picture.page_picture_width, formats::MaxPictureWidth, formats::CellWidth),
      .cells_high =
          CellsFor(picture.page_picture_height, formats::MaxPictureHeight, formats::CellHeight),
  };
  return Moved(in_corner, picture.page_picture_column, picture.page_picture_line);
}

PictureArea Moved(PictureArea area, int columns, int lines) {
  // The upper bound leaves room for the whole width, so the area must not be wider than a line.
  area.column = std::clamp(area.column + columns, 0, LineCells - area.cells_wide);
  area.line = std::clamp(area.line + lines, 0, PageLines - area.cells_high);
  return area;
}

void PlacePicture(Chapter& chapter, int page, formats::PagePicture picture, const PictureArea& area,
                  ColourCode mark_colour) {
  picture.page_picture_used = true;
  picture.page_picture_column = static_cast<std::uint8_t>(area.column);
  picture.page_picture_line = static_cast<std::uint8_t>(area.line);
  chapter.picture_table[page] = picture;
  ++chapter.picture_count;
  chapter.text_changed = true;

  for (int line = area.line; line < area.line + area.cells_high; ++line) {
    for (int column = area.column; column < area.column + area.cells_wide; ++column) {
      chapter.Set(page * PageCells + line * LineCells + column, {PictureMark, mark_colour});
    }
  }
}

void RemovePicture(Chapter& chapter, int page) {
  chapter.picture_table[page] = {};
  chapter.picture_count = std::max(chapter.picture_count - 1, 0);
  chapter.text_changed = true;
  // Searches the whole page, because the entry that told where the picture lay has already been
  // cleared.
  std::ranges::replace(std::span(chapter.text).subspan(page * PageCells, PageCells), PictureMark,
                       Blank);
}

}  // namespace editor
