/*
 * Draws a chapter's page and its picture into the frame and puts together the palette that goes
 * with them. ShowPagePicture and SetChapterColours only change the palette they are given; sending
 * it to the DAC is left to the caller. The text covers the whole page, so a picture has to be
 * drawn after it.
 */
#include "reader/magazine/page_display.h"

#include <algorithm>

#include "formats/magazine_font.h"
#include "formats/picture_file.h"

namespace reader {
namespace {

using formats::CellHeight;
using formats::CellWidth;
using formats::FirstTextEntry;
using formats::LineCells;
using formats::PageHeight;

constexpr std::size_t PictureBytesRead = 0xFFFF;  // a record's length is not stored

}  // namespace

formats::PictureOffsets LoadPictureOffsets(pc::Dos& dos) {
  const auto head = pc::ReadFile(dos, formats::PictureDataFile, formats::PictureOffsetsSize);
  const auto offsets = head ? formats::ReadPictureOffsets(*head) : std::nullopt;
  return offsets.value_or(formats::PictureOffsets{});
}

void DrawTextPage(pc::BankedFrame& frame, const Chapter& chapter, int page) {
  for (int i = 0; i < formats::PageCells; ++i) {
    // The pages lie one after another in both planes, so page 2 starts at cell 2 * PageCells.
    const int cell = page * formats::PageCells + i;
    frame.DrawGlyph({i % LineCells * CellWidth, i / LineCells * CellHeight},
                    formats::GlyphOf(formats::MagazineFont, chapter.text[cell]),
                    static_cast<std::uint8_t>(FirstTextEntry + chapter.colours[cell]));
  }
}

void ShowPagePicture(pc::BankedFrame& frame, pc::Dos& dos, const formats::PictureOffsets& offsets,
                     const formats::PicturePlace& place, pc::Palette& page_palette) {
  // NoPicture is tested before the number serves as an index. An offset of 0 means no picture,
  // which also covers the zeros that LoadPictureOffsets returns on failure.
  if (place.picture == formats::NoPicture || offsets[place.picture] == 0) return;
  const auto bytes =
      pc::ReadFile(dos, formats::PictureDataFile, PictureBytesRead, offsets[place.picture]);
  formats::PictureBuffer pixels;
  const auto record = bytes ? formats::ReadWholePicture(*bytes, pixels) : std::nullopt;
  if (!record) return;

  const auto [width, height] = record->size;
  const pc::Point corner = {place.column * CellWidth, place.line * CellHeight};
  // Cuts off the rows that would reach into the control bar: on a page of 400 rows, a picture 100
  // rows high that starts at row 368 keeps 32.
  const int rows_on_page = std::clamp(PageHeight - corner.y, 0, height);
  frame.Draw(corner, width, std::span(pixels).first(width * rows_on_page));
  // This overwrites entry 0 too, so SetChapterColours has to run afterwards for the chapter's
  // colour 0 to be there.
  std::ranges::copy(record->picture_palette, page_palette.begin());
}

void SetChapterColours(pc::Palette& page_palette, const formats::ChapterPalette& colours) {
  std::ranges::copy(colours, page_palette.begin() + 3 * FirstTextEntry);
  // Entry 0 lies outside the text entries, so colour 0 is stored a second time.
  std::copy_n(colours.begin(), 3, page_palette.begin());
}

}  // namespace reader
