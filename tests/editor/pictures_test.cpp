/*
 * Checks placing, moving and removing a picture, the refusal of unusable files and the graphics
 * preview. F6 and F7 change marks in the text and the page's entry in the picture table, which
 * become final on Enter; Esc restores what was there. The preview tests read single pixels and
 * palette entries, relying on test pictures whose pixel i has the value i % 128. The last test
 * compares the text font glyph by glyph and shows that the preview does not depend on the font
 * option.
 */
#include "formats/magazine_font.h"
#include "pc/video/rom_fonts.h"
#include "test_editor.h"

namespace editor {
namespace {

using support::PictureFile;
using testing::FieldsAre;

struct PicturesTest : testing::Test, TestEditor {};

Bytes GlyphIn(const formats::Font& font, std::uint8_t code) {
  return Join(formats::GlyphOf(font, code));
}

TEST_F(PicturesTest, APictureIsPlacedWithinThePage) {
  disk.Write("b.ovp", PictureFile(320, 200));
  editor.settings.mark_colour = 3;
  Press(PageDown, Down, Tab, F6, "b", Enter, Up, Left, Times(50, Right), Times(20, Down), Delete);
  EXPECT_EQ(CellAt({12, 40}), (pc::Cell{0xFD, 3}));
  EXPECT_EQ(CellAt({11, 40}).character, ' ');
  EXPECT_EQ(Text({24, 14}, 40), "PA:01.00  X:00  Y:00  T:04  Z:00  CO:07");
  EXPECT_FALSE(chapter.text_changed);

  Press(Enter);
  const formats::PagePicture& picture = chapter.picture_table[1];
  EXPECT_THAT(picture, FieldsAre(true, 40, 12, 320, 200, testing::_));
  EXPECT_EQ(Join(picture.page_picture_name), Join("b.ovp", Bytes{0, ' ', ' ', 0, 0, 0, 0, 0}));
  EXPECT_EQ(Line(49), Blanks(40) + std::string(40, '#'));
  EXPECT_EQ(ColourAt(49, 79), 3);
  // Placing has not moved the text cursor.
  EXPECT_EQ(Where(), std::pair(26, 4));
  EXPECT_EQ(Text({24, 75}, 1), "P");
  EXPECT_TRUE(chapter.text_changed);
  // The page already has its picture, so no dialog opens.
  Press(F6);
  EXPECT_EQ(OpenWindows(), 0);
}

TEST_F(PicturesTest, APictureIsMovedPutBackOrRemoved) {
  disk.Write("small.ovp", PictureFile(9, 17));
  // The mark at column 5 belongs to no picture. Esc has to bring it back, whereas a completed move
  // clears the page's old marks and this one with them.
  Put(0, 0, "abcd #");
  Press(F7, F6, "small", Enter, Esc);
  EXPECT_FALSE(chapter.text_changed);
  Press(F6, "small", Enter, Enter, Esc, "s", Enter, "w");

  Press(F7, Down, Right, Esc);
  EXPECT_EQ(Line(0) + "|" + Line(1) + "|" + Line(2), "##cd #|##|");
  EXPECT_EQ(chapter.picture_count, 1);
  EXPECT_FALSE(chapter.text_changed);

  Press(F7, Down, Right, Enter);
  EXPECT_EQ(Line(0) + "|" + Line(1) + "|" + Line(2), "  cd| ##| ##");
  // 9 by 17 pixels round up to two cells by two lines.
  EXPECT_THAT(chapter.picture_table[0], FieldsAre(true, 1, 1, 9, 17, testing::_));
  // Resets the flag, so that the removal below has to set it again.
  EXPECT_TRUE(std::exchange(chapter.text_changed, false));

  Press(F7, Delete);
  EXPECT_EQ(Line(1) + Line(2), "");
  EXPECT_EQ(chapter.picture_table, formats::PictureTable{});
  EXPECT_EQ(chapter.picture_count, 0);
  EXPECT_TRUE(chapter.text_changed);
}

TEST_F(PicturesTest, AnUnusableFileIsRefused) {
  // One pixel wider than the limit of 320.
  disk.Write("wide.ovp", PictureFile(321, 1));
  disk.Write("magic.ovp", Join("OVP!....", Bytes(8, 1)));
  Press(F6, "none", Enter);
  EXPECT_EQ(CellAt({14, 18}), (pc::Cell{'F', 0x02}));
  EXPECT_EQ(OpenWindows(), 2);
  for (const char* name : {"wide", "magic"}) {
    Press(Space, name, Enter);
    EXPECT_EQ(Text({14, 18}, 40), "Not a valid .ovp file!");
    EXPECT_EQ(OpenWindows(), 1);
  }
  Press(Esc);
  EXPECT_EQ(OpenWindows(), 0);
}

TEST_F(PicturesTest, AHostileTableStaysOnItsPageAndInItsDirectory) {
  disk.Write("sub/a.ovp", PictureFile(8, 8));
  disk.Write("bad.ov", TestChapter{.pictures = {{0, 0, 0, 8, 8, "sub\\a.ovp"},
                                                {31, 255, 255, 65'535, 65'535, "a"}}}
                           .File());
  Press(Esc, "lbad", Enter, "w", F4);
  // Picture pixel 1 would appear here with the value 1. It stays 0 because a name with a path is
  // not followed, although sub/a.ovp exists.
  EXPECT_EQ(Pixel(1, 4), 0);
  Press(Space, Times(31, PageDown), F7, Enter);
  EXPECT_EQ(std::ranges::count(chapter.text, PictureMark), 40 * 13);
  EXPECT_EQ(Line(787), Blanks(40) + std::string(40, '#'));
}

TEST(Preview, DrawsThePageInTheReadersModeAtEveryGranularity) {
  // The 640 by 400 picture needs 256,000 bytes, more than one 64 KB window, so drawing must switch
  // windows in steps of the given granularity.
  for (const int granularity : {1, 16, 64}) {
    TestEditor test({.vesa = pc::ModeInfo{.granularity_kb = granularity}});
    test.disk.Write("big.ovp", PictureFile(320, 200));
    test.Put(24, 78, "\xDB", 5);
    test.Put(24, 79, "\xDB", 18);
    test.Press(F6, "big", Enter, Times(10, Right), Times(3, Down), Enter);
    const std::string before = test.Screen();

    test.Press(F4);
    for (int i = 0; i < 320 * 200; ++i) ASSERT_EQ(test.Pixel(80 + i % 320, 52 + i / 320), i % 128);
    for (const int y : {48, 49, 50, 51, 252, 253, 254, 255}) {
      for (int x = 80; x < 400; ++x) ASSERT_EQ(test.Pixel(x, y), 0) << "marks are not drawn";
    }
    // The last pixel of column 78. Text colours start at 128, above the picture's own: 128 + 5 =
    // 133.
    EXPECT_EQ(test.Pixel(631, 399), 133);
    EXPECT_EQ(test.Pixel(639, 399), 146);
    EXPECT_EQ(test.DacEntry(0), (Bytes{0, 0, 0}));
    EXPECT_EQ(test.DacEntry(1), (Bytes{13, 14, 15}));
    EXPECT_EQ(test.DacEntry(133), (Bytes{48, 0, 0}));
    EXPECT_EQ(test.DacEntry(146), (Bytes{40, 0, 0}));

    test.Press("x");
    EXPECT_EQ(test.Screen(), before);
    EXPECT_EQ(test.DacEntry(1), (Bytes{16, 0, 0}));
    EXPECT_EQ(test.machine.video.text_mode().cursor_shape, (pc::CursorShape{0, 15}));
    test.Press(Times(3, Down), F4);
    EXPECT_EQ(test.Pixel(81, 52), 0) << "the cursor's line touches the picture";
  }
}

TEST_F(PicturesTest, TheEditorFontIsAnOptionExceptInThePreview) {
  const formats::Font& shown = machine.video.text_mode().font;
  Press("A");
  for (int code = 0; code < 0xFD; ++code) {
    const auto byte = static_cast<std::uint8_t>(code);
    const bool patched = std::isalpha(code) || (code >= 0x21 && code <= 0x24) ||
                         (code >= 0x27 && code <= 0x3B) || code == 0x3F;
    EXPECT_EQ(GlyphIn(shown, byte),
              GlyphIn(patched ? formats::MagazineFont : pc::RomFont8x16, byte))
        << code;
  }
  EXPECT_EQ(GlyphIn(shown, 0xFD),
            (Bytes{0x0E, 9, 0x0E, 8, 0, 0x0C, 0x10, 0x10, 0x0C, 0, 0x90, 0x60, 0x60, 0x90, 0, 0}));

  Press(AltO, Down, Down, Left, Esc, F4);
  for (int y = 0; const std::uint8_t bits : formats::GlyphOf(formats::MagazineFont, 'A')) {
    // The shift binds before the &, so x = 0 tests bit 7, the leftmost pixel.
    for (int x = 0; x < 8; ++x) EXPECT_EQ(Pixel(x, y), bits & 0x80 >> x ? 135 : 0);
    ++y;
  }
  Press(Space);
  EXPECT_EQ(shown, pc::RomFont8x16);
}

}  // namespace
}  // namespace editor
