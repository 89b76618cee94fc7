/*
 * Checks the assembled sample issue through the reader's and the formats' own loading code. The
 * first test publishes the chapters onto a simulated PC's disk, loads them back one by one and
 * compares the picture table with the marks in the text. The second sends a painted scene through
 * the picture file and measures how far the colours have moved.
 */
#include "sample/assembly.h"

#include <gmock/gmock.h>

#include <set>

#include "editor/model/settings.h"
#include "reader/chapter_store.h"
#include "reader/issue.h"
#include "sample/pictures/gallery.h"
#include "support/test_pc.h"

namespace sample {
namespace {

// Painting the real ones would take too long.
void WriteStandInPictures(const support::TemporaryDirectory& disk) {
  const Canvas flat{PictureWidth, formats::Bytes(PictureWidth * PictureHeight, 1), {}};
  const formats::Bytes file = PictureFileOf(flat);
  for (const Painting& painting : Gallery()) disk.Write(std::string(painting.file_name), file);
}

TEST(Assembly, TheReaderFindsEveryChapterAndPictureInItsPlace) {
  support::TestPc pc;
  WriteStandInPictures(pc.disk);
  ASSERT_EQ(PublishChapters(SAMPLE_SOURCES "/chapters", pc.machine.dos), std::nullopt);

  std::set<int> shown;
  for (int number = 0; number < reader::ChapterCount; ++number) {
    SCOPED_TRACE(number);
    const std::optional<reader::Chapter> chapter = reader::LoadChapter(pc.machine.dos, number);
    ASSERT_TRUE(chapter);
    EXPECT_EQ(formats::TextOf(chapter->header.chapter_magic), formats::ChapterMagic);
    for (int page = 0; page <= chapter->header.last_page_index; ++page) {
      const auto [picture, column, line] = chapter->header.page_pictures[page];
      if (picture == formats::NoPicture) continue;
      shown.insert(picture);
      // The span runs on to the end of the text, so a page without a mark yields a position beyond
      // that page, or the end, and the comparison fails.
      const auto cells = std::span(chapter->text).subspan(page * formats::PageCells);
      EXPECT_EQ(std::ranges::find(cells, formats::PictureMark) - cells.begin(),
                line * formats::LineCells + column);
    }
  }
  // Picture numbers are gathered over all chapters, and the set drops repeats; a painting that no
  // page shows makes the count too small.
  EXPECT_EQ(shown.size(), Gallery().size());

  const std::string first =
      editor::ReadSettings(pc.disk.Read("editor.ini")).current_file_name.text();
  EXPECT_TRUE(first.starts_with("00") && pc.disk.Has(first)) << first;
}

TEST(Assembly, APictureComesBackFromItsFileCloseToTheScene) {
  const Scene stripe_and_slope = [](Spot p) {
    return p.y < 2 ? White : Colour{p.x / PictureWidth, p.y / PictureHeight, 0.5};
  };
  const Canvas canvas = PaintPicture(stripe_and_slope);
  const formats::Bytes file = PictureFileOf(canvas);
  const auto record = formats::ReadPictureRecord(formats::RecordOfPictureFile(file).value());
  ASSERT_TRUE(record);
  formats::PictureBuffer pixels;
  ASSERT_EQ(formats::UnpackPicture(record->packed_pixels, pixels), 64'000);

  double error = 0;
  for (int i = 0; i < PictureWidth * PictureHeight; ++i) {
    ASSERT_NE(pixels[i], 0) << "the page's colour would show at pixel " << i;
    const auto dac = std::span(record->picture_palette).subspan(3 * pixels[i]);
    // Scenes are sampled at pixel centres: pixel PictureWidth + 1 lies in the second row and is
    // compared with the scene at (1.5, 1.5).
    const Colour wanted = stripe_and_slope({i % PictureWidth + 0.5, i / PictureWidth + 0.5});
    error += Length(Colour{dac[0] / 63.0, dac[1] / 63.0, dac[2] / 63.0} - wanted);
  }
  // The bound is on the mean distance, so single pixels may stray further; DAC components were
  // scaled from 0..63 to 0..1 for it.
  EXPECT_LT(error / (PictureWidth * PictureHeight), 0.05);
}

}  // namespace
}  // namespace sample
