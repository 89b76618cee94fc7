/*
 * Checks the two run-length codings, one for chapter planes and one for pictures, along with
 * picture sizes and the empty glyphs of the magazine font. Plane cases go through both directions,
 * while picture data is only decoded here.
 */
#include <gmock/gmock.h>

#include "formats/magazine_font.h"
#include "formats/picture_file.h"
#include "formats/plane_packing.h"
#include "support/layouts.h"

namespace formats {
namespace {

using support::Join;
using support::Word;

// Runs of up to 3 stay literal, 4 to 255 become 0xFF, count, value, and longer ones 0xFE, low
// byte, high byte, value: 300 is 44 + 1 * 256. The values 0xFE and 0xFF introduce runs, so even a
// single one is written as a run.
TEST(PlanePacking, WritesEachRunInItsForm) {
  const struct {
    Bytes cells;
    Bytes codes;
  } cases[] = {
      {{}, {}},
      {Bytes(3, 'a'), {'a', 'a', 'a'}},
      {Bytes(4, 'a'), {0xFF, 4, 'a'}},
      {Bytes(255, 'a'), {0xFF, 255, 'a'}},
      {Bytes(256, 'a'), {0xFE, 0, 1, 'a'}},
      {Join("Hello", Bytes(75, ' '), "aaa"), Join("Hello", Bytes{0xFF, 0x4B, ' '}, "aaa")},
      {{0xFD, 0xFE, 0xFF, 0xFF, 0}, {0xFD, 0xFF, 1, 0xFE, 0xFF, 2, 0xFF, 0}},
      {Bytes(300, 0xFF), {0xFE, 44, 1, 0xFF}},
  };
  for (const auto& [cells, codes] : cases) {
    Plane plane = FilledPlane(Blank);
    std::ranges::copy(cells, plane.begin());
    // The rest of the plane is one blank run, then 0xFF, 0 ends the stream. A case whose cells
    // ended in a blank would merge with that run and break this sum.
    const Bytes packed = Join(codes, Bytes{0xFE}, Word(64'000 - cells.size()), Bytes{' ', 0xFF, 0});
    EXPECT_EQ(PackPlane(plane), packed);

    Plane unpacked{};
    EXPECT_TRUE(UnpackPlane(packed, unpacked));
    EXPECT_TRUE(unpacked == plane);
  }
}

TEST(PlanePacking, RefusesAPlaneThatOutgrowsItsLimit) {
  Plane plane;
  for (int i = 0; i < ChapterCells; ++i) plane[i] = i % 2 ? 'a' : 'b';
  // 64,000 literals plus the two end bytes. The 0xFE below takes three bytes instead of one, which
  // makes 64,004.
  EXPECT_EQ(PackPlane(plane).value().size(), 64'002u);
  plane[500] = 0xFE;
  EXPECT_FALSE(PackPlane(plane));
}

TEST(PlanePacking, TellsSoundStreamsFromDamagedOnes) {
  const Bytes unsound[] = {
      {},
      {'a'},
      {0xFF},
      {0xFF, 3},
      {0xFE, 0, 1},
      {0xFE, 0x00, 0xFA, ' '},
      {0xFE, 0x01, 0xFA, ' ', 0xFF, 0},
      {0xFE, 0x00, 0xFA, ' ', 'a', 0xFF, 0},
  };
  Plane plane = FilledPlane('x');
  // The run of length 0 writes no 'b', and the 'c' behind the end mark is ignored.
  EXPECT_TRUE(UnpackPlane(Bytes{'a', 0xFE, 0, 0, 'b', 0xFF, 0, 'c'}, plane));
  EXPECT_EQ(TextOf(plane).substr(0, 3), "axx") << "an early end leaves the rest";
  for (const Bytes& stream : unsound) {
    EXPECT_FALSE(IsSoundStream(stream)) << testing::PrintToString(stream);
    EXPECT_FALSE(UnpackPlane(stream, plane));
  }
}

TEST(PicturePacking, DecodesPixelsAndRunsUpToTheEndOfEitherBuffer) {
  PictureBuffer pixels{};
  // A byte from 0x81 up repeats the next one by its low seven bits, and 0x80 means 256: 1 + 1 +
  // 127 + 256 = 385. The final 0x85 has no value left and adds nothing.
  EXPECT_EQ(UnpackPicture(Bytes{0x7F, 0x81, 0xF0, 0xFF, 2, 0x80, 3, 0x85}, pixels), 385);
  EXPECT_EQ(Join(ByteView(pixels).first(386)),
            Join(Bytes{0x7F, 0xF0}, Bytes(127, 2), Bytes(256, 3), Bytes{0}));

  // After 1 + 249 * 256 = 63,745 pixels, the next run of 256 is cut to the 255 that fit.
  EXPECT_EQ(UnpackPicture(Join(Bytes{1}, Bytes(600, 0x80)), pixels), 64'000);
  EXPECT_EQ(pixels.back(), 0x80);
}

TEST(PictureFile, HasAPossibleSize) {
  const auto is_possible = [](int width, int height) {
    return ReadPictureSize(Join(Word(width), Word(height))).has_value();
  };
  EXPECT_TRUE(is_possible(1, 1) && is_possible(320, 200));
  EXPECT_FALSE(is_possible(0, 1) || is_possible(1, 0) || is_possible(321, 1) ||
               is_possible(1, 201));
  EXPECT_FALSE(ReadPictureRecord(Join(Word(1), Word(1), Bytes(383))));
  EXPECT_FALSE(RecordOfPictureFile(BytesOf("OVP_...")));
}

TEST(MagazineFont, HasExactlyFourEmptyGlyphs) {
  std::vector<int> empty;
  for (int code = 0; code < 256; ++code) {
    if (std::ranges::max(GlyphOf(MagazineFont, static_cast<std::uint8_t>(code))) == 0)
      empty.push_back(code);
  }
  EXPECT_THAT(empty, testing::ElementsAre(0x20, 0xFD, 0xFE, 0xFF));
}

}  // namespace
}  // namespace formats
