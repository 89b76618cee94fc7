/*
 * Holds the chapter format to exact bytes: one blank chapter written out in full, one with a
 * picture read and written back unchanged, and several damaged ones that must be refused.
 */
#include "formats/chapter_file.h"

#include <gmock/gmock.h>

#include "support/layouts.h"

namespace formats {
namespace {

using support::Join;
using support::TestChapter;

TEST(ChapterFile, OfABlankChapterIs812Bytes) {
  ChapterPalette palette;
  palette.fill(9);
  // The words after the signature give length 6 at offset 128 for the text and length 6 at 134 for
  // the colours. The sum is 6 + 10 + 48 + 64 + 6 + 6 + 672 = 812.
  const Bytes file =
      WriteChapterFile(PackChapter(FilledPlane(' '), FilledPlane(7), palette, {}, 0).value());
  EXPECT_EQ(file, Join("OV/VRN", Bytes{0, 0, 6, 0, 128, 0, 6, 0, 134, 0}, Bytes(48, 9), Bytes(64),
                       Bytes{0xFE, 0, 0xFA, 0x20, 0xFF, 0}, Bytes{0xFE, 0, 0xFA, 7, 0xFF, 0},
                       Bytes(672)));
}

TEST(ChapterFile, CarriesItsPicturesBothWays) {
  const Bytes bytes =
      TestChapter{.last_page = 31, .pictures = {{31, 40, 12, 320, 200, "sunrise1.ovp"}}}.File();
  const ChapterFile file = ReadChapterFile(bytes).value();
  const PagePicture& picture = file.picture_table[31];
  EXPECT_THAT(picture, testing::FieldsAre(true, 40, 12, 320, 200, testing::_));
  EXPECT_EQ(TextBeforeNul(picture.page_picture_name), "sunrise1.ovp");
  EXPECT_EQ(file.picture_table[30], PagePicture{});
  EXPECT_EQ(WriteChapterFile(file), bytes);
}

TEST(ChapterFile, IsRefusedWhenCutOrDamaged) {
  const Bytes whole = TestChapter{}.File();
  // Even a file that lacks just its last byte is refused.
  for (std::size_t size = 0; size < whole.size(); ++size) {
    EXPECT_FALSE(ReadChapterFile(ByteView(whole).first(size))) << size;
  }
  EXPECT_FALSE(ReadChapterFile(TestChapter{.last_page = 32}.File()));
  EXPECT_FALSE(ReadChapterFile(TestChapter{.text = Join("no end")}.File()));
  // The run claims 0xFFFF = 65,535 cells, more than the 64,000 of a plane.
  EXPECT_FALSE(ReadChapterFile(TestChapter{.colours = {0xFE, 0xFF, 0xFF, 7, 0xFF, 0}}.File()));
}

}  // namespace
}  // namespace formats
