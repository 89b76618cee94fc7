/*
 * Checks where keys take the cursor and how the view scrolls with it. The chapter has 800 lines of
 * 80 columns and the view shows 24 of them above the status line, so 776 is the highest top line.
 * The cursor's line in the chapter is its view row plus the top line. Tables of moves place the
 * cursor directly, press one key, and compare both the editor's state and the cursor on the
 * screen.
 */
#include "test_editor.h"

namespace editor {
namespace {

struct CursorTest : testing::Test, TestEditor {};

struct Move {
  CursorPosition from;  // column, view row, top line
  Key key;
  CursorPosition to;
};

void ExpectMoves(TestEditor& test, std::initializer_list<Move> moves) {
  for (const auto& [from, key, to] : moves) {
    test.editor.cursor = from;
    test.Press(key);
    EXPECT_THAT(test.editor.cursor, testing::FieldsAre(to.column, to.view_row, to.top_line))
        << "key " << static_cast<int>(key) << " from cell " << from.cell();
    EXPECT_EQ(test.Cursor(), (Position{to.view_row, to.column}));
  }
}

TEST_F(CursorTest, MovesAndScrollsWithinTheChapter) {
  editor.settings.return_column = 5;
  editor.settings.tab_width = 10;
  ExpectMoves(*this, {
                         {{3, 0, 0}, Up, {3, 0, 0}},
                         {{3, 0, 25}, Up, {3, 0, 24}},
                         {{3, 22, 60}, Down, {3, 23, 60}},
                         {{3, 23, 60}, Down, {3, 23, 61}},
                         {{3, 23, 776}, Down, {3, 23, 776}},
                         {{0, 0, 0}, Left, {79, 0, 0}},
                         {{0, 2, 0}, Left, {79, 1, 0}},
                         {{79, 2, 0}, Right, {5, 3, 0}},
                         {{79, 23, 776}, Right, {5, 23, 776}},
                         {{9, 23, 776}, Enter, {5, 23, 776}},
                         {{9, 1, 0}, Home, {0, 1, 0}},
                         {{9, 0, 0}, Tab, {10, 0, 0}},
                         {{10, 0, 0}, Tab, {20, 0, 0}},
                         {{75, 0, 0}, Tab, {79, 0, 0}},
                         {{7, 12, 125}, PageUp, {0, 0, 100}},
                         {{7, 12, 0}, PageUp, {7, 12, 0}},
                         {{7, 12, 750}, PageDown, {0, 0, 775}},
                         {{7, 12, 775}, PageDown, {7, 12, 775}},
                         {{7, 12, 775}, CtrlHome, {0, 0, 0}},
                         {{7, 12, 775}, CtrlEnd, {0, 0, 0}},
                     });
}

TEST_F(CursorTest, FindsTheEndsOfLinesAndOfTheText) {
  Put(0, 0, "a");
  Put(1, 1, "a");
  Put(2, 79, "a");
  Put(53, 10, "a");
  // End goes one past the last character, but no further than column 79. CtrlEnd goes onto the
  // last character of the text and puts its line at the top.
  ExpectMoves(*this, {
                         {{9, 0, 0}, End, {0, 0, 0}},
                         {{9, 1, 0}, End, {2, 1, 0}},
                         {{9, 2, 0}, End, {79, 2, 0}},
                         {{}, CtrlEnd, {10, 0, 53}},
                     });
  Put(795, 5, "a");
  ExpectMoves(*this, {{{}, CtrlEnd, {5, 19, 776}}});
}

TEST_F(CursorTest, MovesByWords) {
  Put(0, 0, "one two");
  Put(30, 4, "three");
  Put(799, 76, "last");
  ExpectMoves(*this, {
                         {{1, 0, 0}, CtrlRight, {4, 0, 0}},
                         {{4, 0, 0}, CtrlRight, {4, 23, 7}},
                         {{77, 23, 776}, CtrlRight, {77, 23, 776}},
                         {{6, 0, 30}, CtrlLeft, {4, 0, 0}},
                         {{5, 0, 0}, CtrlLeft, {0, 0, 0}},
                         {{2, 0, 0}, CtrlLeft, {2, 0, 0}},
                     });
  Put(0, 0, " ");
  ExpectMoves(*this, {{{5, 0, 0}, CtrlLeft, {5, 0, 0}}});
}

TEST_F(CursorTest, StepsOffPictures) {
  Put(1, 2, "###");
  Put(3, 77, "####");
  Put(799, 77, "###");
  ExpectMoves(*this, {
                         {{2, 0, 0}, Down, {5, 1, 0}},
                         {{78, 2, 0}, Down, {1, 4, 0}},
                         {{76, 23, 776}, Right, {76, 23, 776}},
                     });
}

TEST_F(CursorTest, TheViewAndTheStatusLineFollow) {
  Put(26, 0, "page one");
  Put(49, 2, "\xC8", 17);
  Press(PageDown, Times(24, Down), Right, Right);
  EXPECT_EQ(Row(0), "page one");
  EXPECT_EQ(CellAt({23, 2}), (pc::Cell{200, 0x89}));
  EXPECT_EQ(Row(24),
            "newtext.ov    PA:01.24  X:02  Y:23  T:04  Z:00  CO:17  CH:200  12:34:56  █   I");

  Press(F1);
  visit->Wait(std::chrono::seconds(65));
  EXPECT_EQ(Text({24, 63}, 8), "12:36:01") << "the clock runs in windows too";
}

TEST_F(CursorTest, FindWalksFromMatchToMatch) {
  Put(0, 0, "ab-1 Ab-1 ab-1");
  Put(799, 76, "ab-1");
  Press(F3, AltS, Enter, "ab+.-1x", Backspace);
  EXPECT_EQ(Text({12, 30}, 20), "║ ab-1             ║");
  EXPECT_EQ(Cursor(), (Position{12, 36}));
  Press(Enter);
  // Letter case counts, so the match is the ab-1 in column 10, not the Ab-1 in column 5.
  EXPECT_EQ(Where(), std::pair(0, 10));
  Press(AltS, "seventeen letters");
  // The field holds 16 characters, so 12 of the 17 typed fit after ab-1. Esc drops them, and F3
  // goes on with ab-1.
  EXPECT_EQ(Text({12, 32}, 17), "ab-1seventeen le");
  Press(Esc, F3);
  EXPECT_THAT(editor.cursor, testing::FieldsAre(76, 23, 776));
  Press(F3);
  EXPECT_EQ(Where(), std::pair(799, 76));
  EXPECT_FALSE(chapter.text_changed);
}

}  // namespace
}  // namespace editor
