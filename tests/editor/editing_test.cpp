#include "test_editor.h"

namespace editor {
namespace {

struct EditingTest : testing::Test, TestEditor {};

TEST_F(EditingTest, TypesOnlyItsOwnCharacters) {
  Press("Az {|}~é äÖß", CtrlA, Insert);
  EXPECT_EQ(Row(0), "Az  äÖß");
  EXPECT_TRUE(chapter.text_changed);
}

TEST_F(EditingTest, CommandsChangeTheCursorsLine) {
  const std::string full(80, 'x');
  // An insertion shifts text only up to the next gap of two blanks, and a character typed on a
  // blank just takes its place. A command that alters nothing still counts as a change, unless a
  // picture blocks it.
  const struct {
    std::string before;
    int column;
    Key key;
    std::string after;
    bool counts_as_change = true;
  } cases[] = {
      {"ab  cd", 0, Key{'X'}, "Xab cd"},
      {"a b c", 0, Key{'X'}, "Xa b c"},
      {"a b", 1, Key{'X'}, "aXb"},
      {"abc#", 0, Key{'X'}, "Xab#"},
      {"abc", 2, Backspace, "ac"},
      {"abc", 0, Backspace, "abc"},
      {"abc", 1, Delete, "ac"},
      {full, 79, Delete, full},
      {"0123456789", 0, AltC, Blanks(35) + "0123456789"},
      {" 0123 56789a", 0, AltC, Blanks(35) + "0123 56789a"},
      {"x", 0, AltC, Blanks(40) + "x"},
      {full, 0, AltC, full},
      {"", 0, AltC, ""},
      {"   a b", 0, AltL, "a b"},
      {" a b", 0, AltR, Blanks(77) + "a b"},
      {" ab #", 2, Backspace, " ab #", false},
      {" ab" + Blanks(76) + "#", 2, Delete, " ab" + Blanks(76) + "#", false},
      {" ab #", 2, AltC, " ab #", false},
      {" ab #", 2, AltL, " ab #", false},
      {" ab #", 2, AltR, " ab #", false},
  };
  for (const auto& [before, column, key, after, counts_as_change] : cases) {
    chapter = Chapter();
    Put(1, 0, before);
    GoTo(1, column);
    Press(key);
    EXPECT_EQ(Line(1), after) << before;
    EXPECT_EQ(Line(0) + Line(2), "") << before;
    EXPECT_EQ(chapter.text_changed, counts_as_change) << before;
  }
}

TEST_F(EditingTest, InsertingRunsOverLineEndsButNotOnTheLastLine) {
  Put(24, 78, "abc", 3);
  GoTo(24, 78);
  Press("X");
  EXPECT_EQ(Line(25), "bc");
  EXPECT_EQ(ColourAt(25, 1), 3);

  Put(799, 0, "abc");
  GoTo(799, 0);
  Press("X");
  // On the last line nothing shifts, so X replaces the a even in insert mode.
  EXPECT_EQ(Line(799), "Xbc");

  editor.settings.insert_mode = 0;
  GoTo(25, 0);
  Press("X");
  EXPECT_EQ(Line(25), "Xc");
}

TEST_F(EditingTest, NewBlanksTakeTheCurrentColourAndMovedOnesKeepTheirs) {
  Put(0, 0, "  a b ", 3);
  Press(F2, "h", Enter, AltL);
  // AltL moves the whole line two cells left: the 3s of cells 2 to 5 arrive in 0 to 3, a 7
  // follows, and cells 78 and 79 get the new colour 17.
  EXPECT_THAT(formats::ByteView(chapter.colours).first(5), testing::ElementsAre(3, 3, 3, 3, 7));
  EXPECT_EQ(ColourAt(0, 78), 17);
  Press(AltC);
  EXPECT_THAT(formats::ByteView(chapter.colours).subspan(38, 5),
              testing::ElementsAre(17, 3, 3, 3, 17));
}

TEST_F(EditingTest, LinesMoveAroundPictures) {
  Put(23, 0, "first", 1);
  Put(24, 0, "a##d", 2);
  Put(25, 0, "third", 3);
  Put(799, 0, "lost");
  GoTo(23, 0);
  Press(AltI);
  EXPECT_EQ(Line(23) + "|" + Line(24) + "|" + Line(25) + "|" + Line(26), "|f##st|a  d|third");
  EXPECT_EQ(ColourAt(25, 1), 3) << "the blank keeps the colour of its place";
  EXPECT_EQ(Line(799), "");

  Put(799, 0, "up #");
  Press(AltD);
  EXPECT_EQ(Line(23) + "|" + Line(24) + "|" + Line(25), "f  st|a##d|third");
  EXPECT_EQ(ColourAt(23, 1), 2) << "the blank brings the mark's colour";
  EXPECT_EQ(Line(798) + "|" + Line(799), "up|   #");
}

TEST_F(EditingTest, ClipboardsLeavePicturesOut) {
  Put(0, 0, "a##d", 16);
  Put(23, 0, "bottom");
  Put(25, 0, "wxy#z");
  // Nothing has been copied to the first clipboard yet, so pasting it blanks the line around the
  // picture's mark.
  Press(CtrlF2, PageDown, ShiftF1);
  EXPECT_EQ(Line(25), "   #");
  EXPECT_EQ(ColourAt(25, 79), 1) << "as the clipboard starts out";
  EXPECT_TRUE(chapter.text_changed);

  Press(ShiftF2, CtrlF1, Down, ShiftF1);
  EXPECT_EQ(Line(25) + "|" + Line(26) + "|" + Line(48), "a  #|a|bottom");
  EXPECT_EQ(ColourAt(26, 1), 16);
}

}  // namespace
}  // namespace editor
