/*
 * Stresses the editor with random keys and with damaged files, then checks that its state is still
 * consistent. Both tests follow one cycle: type ahead, close what is open, compare cursor, status
 * line, screen and text with each other. Fixed seeds make the key choices repeatable, and the
 * loops stop at the first failure, so the state that failed is the last one reached.
 */
#include "test_editor.h"

namespace editor {
namespace {

using support::Damaged;
using support::KeysOf;

Bytes SampleChapter() {
  return TestChapter{
      .last_page = 2,
      .text = Join("some text", Bytes{0xFF, 9, 0xFD}, "more", Bytes{0xFE, 0, 9, 'x', 0xFF, 0}),
      .pictures = {{0, 9, 0, 72, 16, "a.ovp"}, {1, 70, 20, 72, 40, "a.ovp"}}}
      .File();
}

// Expects an editor with no window open and no picture being placed. Otherwise the screen cell
// under the cursor need not match the text.
void ExpectAtRest(TestEditor& test) {
  const CursorPosition& cursor = test.editor.cursor;
  EXPECT_EQ(test.OpenWindows(), 0);
  EXPECT_THAT(cursor.column, testing::AllOf(testing::Ge(0), testing::Le(79)));
  EXPECT_THAT(cursor.view_row, testing::AllOf(testing::Ge(0), testing::Le(23)));
  // view_top counts cells. With 24 lines shown, the last possible value is 64,000 - 24 * 80 =
  // 62,080.
  EXPECT_THAT(cursor.view_top(), testing::AllOf(testing::Ge(0), testing::Le(62'080)));
  const int shown_page = std::stoi(test.Text({24, 17}, 2));
  const int shown_line = std::stoi(test.Text({24, 20}, 2));
  EXPECT_EQ(cursor.view_top() + 80 * cursor.view_row, 2000 * shown_page + 80 * shown_line);
  EXPECT_EQ(test.Cursor(), (Position{cursor.view_row, cursor.column}));
  EXPECT_EQ(test.CellAt(test.Cursor()).character, test.chapter.text[cursor.cell()]);
}

// Esc also ends the placing of a picture. Only the generator's warning wants its n.
void CloseAllWindows(TestEditor& test) {
  // At least one key is pressed even when no window is open, because a picture may still be in the
  // middle of being placed. An Esc that opens the menu instead is made good by the next one. The
  // bound of 20 turns a window that never closes into a failure rather than an endless loop.
  for (int presses = 0; presses < 20; ++presses) {
    test.Press(test.Shows("Continue (y/n)?") ? Key{'n'} : Esc);
    if (test.OpenWindows() == 0) return;
  }
  ADD_FAILURE() << "a window does not close:\n" << test.Screen();
}

TEST(Robustness, RandomKeysLeaveTheEditorSound) {
  // Every key but those that quit, and phrases that reach the depths of the dialogs.
  std::vector<std::vector<Key>> phrases = {{F6, Key{'a'}, Enter},
                                           {AltM, Key{'1'}, Key{'a'}, Enter},
                                           {AltM, Key{'2'}, Key{'a'}, Enter},
                                           KeysOf("\x1Bla\r"),
                                           KeysOf("\x1Bs\ry"),
                                           KeysOf("\x1Bi1a\r"),
                                           KeysOf("\x1B*ya"),
                                           Times(30, PageDown),
                                           Times(30, Down),
                                           Times(50, Right),
                                           {Enter},
                                           {Enter},
                                           {Esc},
                                           {Esc}};
  // q is left out, as are AltF4 and Close below, since the one editor has to last through all
  // rounds.
  for (const Key key : KeysOf("aefhilnopswy12* ä\b\t\n\x01\x03")) phrases.push_back({key});
  for (const Key key :
       {F1,   F2,      F3,       F4,       F5,      F6,       F7,        F7,     F8,    F9,
        F10,  ShiftF1, ShiftF2,  CtrlF1,   CtrlF2,  Up,       Down,      Left,   Right, Home,
        End,  PageUp,  PageDown, CtrlHome, CtrlEnd, CtrlLeft, CtrlRight, Delete, AltS,  AltC,
        AltD, AltI,    AltL,     AltR,     AltM,    AltO,     Alt0}) {
    phrases.push_back({key});
  }

  std::mt19937 random(3);
  TestEditor test;
  test.disk.Write("a.ov", SampleChapter());
  test.disk.Write("a.ovp", support::PictureFile(100, 70));
  test.disk.Write("a.txt", "one\ttwo\r\n\xFD\xFE\xFF\r\nthree");
  test.Press();
  for (int round = 0; round < 1500 && !testing::Test::HasFailure(); ++round) {
    std::vector<Key> keys;
    // Plain remainders keep the sequence the same with any standard library, which a distribution
    // would not promise.
    for (int i = 0; i < 12; ++i)
      std::ranges::copy(phrases[random() % phrases.size()], std::back_inserter(keys));
    test.visit->TypeAhead(keys);
    CloseAllWindows(test);
    ExpectAtRest(test);
  }
  EXPECT_FALSE(test.HasEnded());
}

TEST(Robustness, DamagedFilesAreRefusedOrReadWithinBounds) {
  std::mt19937 random(4);
  EditorSettings settings;
  settings.current_file_name.Store("a.ov");
  int refused = 0;
  for (int round = 0; round < 200 && !testing::Test::HasFailure(); ++round) {
    TestEditor test;
    test.disk.Write("editor.ini", Damaged(WriteSettings(settings), random));
    test.disk.Write("a.ov", Damaged(SampleChapter(), random));
    test.disk.Write("a.ovp", Damaged(support::PictureFile(100, 70), random));
    test.disk.Write("a.txt", Damaged(Join("a\tb\r\n", Bytes(300, 'x')), random));

    // Gives the chapter unsaved text, so that a refused load can be seen to keep both the text and
    // its changed flag.
    test.Press("!");
    const Chapter before = test.chapter;
    test.Press(Esc, "la", Enter);
    if (test.Shows("Not a valid Kelvano format.")) {
      ++refused;
      EXPECT_TRUE(test.chapter.text == before.text &&
                  test.chapter.picture_table == before.picture_table);
      EXPECT_TRUE(test.chapter.text_changed);
    }
    // These reach the preview, moving, merging, saving and the generator, whether the damaged
    // chapter was loaded or refused.
    for (const std::vector<Key>& keys : {std::vector{Down, F4},
                                         {F7, Right, Enter},
                                         {Tab, F3, AltS},
                                         {AltO, Left},
                                         {AltM, Key{'2'}, Key{'a'}, Enter},
                                         {AltM, Key{'1'}, Key{'a'}, Enter},
                                         {PageDown, F7, Delete, F6, Key{'a'}, Enter, Enter},
                                         KeysOf("\x1Bs\r"),
                                         {Esc, Key{'*'}, Key{'y'}, Key{'a'}, F1}}) {
      // Closes what the load or the previous keys left open, so that the next sequence starts from
      // the text.
      CloseAllWindows(test);
      test.visit->TypeAhead(keys);
    }
    CloseAllWindows(test);
    ExpectAtRest(test);
  }
  // Of 200 rounds, enough must be refused and enough accepted, or one of the two paths would
  // hardly be tested.
  EXPECT_GT(refused, 20);
  EXPECT_LT(refused, 180);
}

}  // namespace
}  // namespace editor
