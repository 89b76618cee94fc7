/*
 * Sets colours through shortcuts, chooser windows and the options, and checks both the cells on
 * screen and the colours kept in the chapter. Colours run from 0 to 18; on screen, 9 and 12 are
 * their own attribute, while 16 becomes 0x88. Choices show while a window is still open, so checks
 * come between key presses.
 */
#include "test_editor.h"

namespace editor {
namespace {

struct ColoursTest : testing::Test, TestEditor {
  int Sample() const { return CellAt({24, 73}).attribute; }
};

TEST_F(ColoursTest, KeysAndChooserSetTheColourOfTyping) {
  Press(Alt1, "a", Alt0);
  EXPECT_EQ(Sample(), 9);
  Press("b", F2, "cA");
  EXPECT_EQ(Sample(), 12);
  EXPECT_EQ(Text({14, 30}, 24), "║ ♪███████████████████ ║");
  EXPECT_EQ(CellAt({14, 50}).attribute, 0x84);
  EXPECT_EQ(CellAt({14, 51}).attribute, 15);
  Press(Esc, "c", F2, "g", Enter, "d");
  EXPECT_THAT(formats::ByteView(chapter.colours).first(4), testing::ElementsAre(0, 9, 9, 16));
  EXPECT_EQ(Sample(), 0x88);
}

TEST_F(ColoursTest, WordsStepRoundTheColoursCellByCell) {
  Put(0, 78, "ab", 15);
  Put(1, 0, "c", 18);
  Put(1, 1, "# e", 0);
  const auto colours = [&] { return Join(formats::ByteView(chapter.colours).subspan(77, 7)); };
  Press(F8);
  EXPECT_FALSE(chapter.text_changed);

  // A word ends with its line but takes in a picture's mark. From b, a and b step from 15 to 16;
  // from c, it steps from 18 round to 0, and the mark beside it from 0 to 1.
  GoTo(0, 79);
  Press(F9);
  GoTo(1, 0);
  Press(F9);
  EXPECT_EQ(colours(), (Bytes{7, 16, 16, 0, 1, 0, 0}));
  Press(F10, F10);
  EXPECT_EQ(colours(), (Bytes{7, 16, 16, 17, 18, 0, 0}));
  Press(Alt0, F8);
  EXPECT_EQ(colours(), (Bytes{7, 16, 16, 9, 9, 0, 0}));
}

TEST_F(ColoursTest, TheCharacterChooserStaysOpenWhileItTypes) {
  // Rows 13 to 16 hold the codes 128 to 255, 32 to a row, so Left and Up wrap from 128 to 255.
  Press(F5, Left, Up);
  EXPECT_EQ(Cursor(), (Position{16, 55}));
  EXPECT_EQ(Text({14, 24}, 10), "áíóúñÑªº¿⌐");
  EXPECT_EQ(Text({16, 51}, 5), "√ⁿ");
  // Codes 253 to 255 are left blank and type nothing, so the first character comes from 252.
  Press(Enter, Left, Left, Enter, Left, Enter, "{xx", Backspace, CtrlEnter, Down, Home, Enter,
        Delete);
  EXPECT_EQ(Row(0) + "|" + Row(1), "ⁿx|Ç");
  EXPECT_EQ(OpenWindows(), 1);
  Press(Esc);
  EXPECT_FALSE(Shows("Choose char"));
  EXPECT_EQ(Cursor(), (Position{1, 1}));
}

TEST_F(ColoursTest, OptionsWrapAndHoldAtOnce) {
  Press(AltO, Left);
  EXPECT_EQ(Text({7, 23}, 36), "║ » Tabulator stops: 10            ║");
  EXPECT_EQ(Text({24, 36}, 4), "T:10");
  Press(Right, Right, Down, Left, Times(5, Down), Right);
  EXPECT_EQ(CellAt({7, 44}), (pc::Cell{'0', 0})) << "values take the new menu colour";
  EXPECT_EQ(CellAt({7, 27}), (pc::Cell{'T', 15}));
  Press(Enter, Tab);
  EXPECT_EQ(Where(), std::pair(0, 5));
  Press(Enter);
  // The return column was stepped left from 0 and wrapped to 79.
  EXPECT_EQ(Where(), std::pair(1, 79));
}

TEST_F(ColoursTest, TheColourTableChangesThePaletteLive) {
  Press(AltO, Right, Up, Left, Enter, Up, Left);
  EXPECT_FALSE(chapter.text_changed);
  Press(CtrlRight);
  EXPECT_TRUE(std::exchange(chapter.text_changed, false));
  Press(Right, CtrlLeft);
  EXPECT_TRUE(chapter.text_changed);
  EXPECT_EQ(Text({22, 23}, 20), "#15:►3Fh, 00h, 21h █");
  EXPECT_EQ(CellAt({22, 42}).attribute, 15);
  EXPECT_EQ(DacEntry(15), (Bytes{63, 0, 33}));
  // The 6-bit values widen to 8 bits: 63 becomes 255, and 33 becomes 132 | 2 = 134, or 0x86.
  EXPECT_EQ(Colour(42 * 8, 22 * 16), 0xFF0086u);
  Press(CtrlRight, Esc);
  EXPECT_EQ(DacEntry(15), (Bytes{0, 0, 33}));
  EXPECT_EQ(Text({18, 25}, 16), "» Change RGB Col");
  EXPECT_EQ(OpenWindows(), 1);
}

}  // namespace
}  // namespace editor
