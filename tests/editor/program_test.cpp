/*
 * Checks the editor as a whole: the questions at start-up, windows, help, starting a new text and
 * quitting. The quit tests run a fresh editor for each row of a table and judge it by what is left
 * behind, namely whether it ended, which files exist and whether default palette loading is on
 * again. Unsaved text is the thread through them, since it decides whether a question comes up
 * before the program ends.
 */
#include "test_editor.h"

namespace editor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr std::string_view SaveQuestion = "File has changed! Save <y/n>?";

struct ProgramTest : testing::Test, TestEditor {};

TEST(StartUp, WithoutVesaAsksWhetherToGoOn) {
  TestEditor leaving({.vesa = std::nullopt});
  // Only 1 and 2 answer the question, so x and Esc change nothing. Leaving here writes no
  // editor.ini.
  leaving.Press("x", Esc);
  EXPECT_EQ(leaving.Row(7), "Your choise:");
  leaving.Press("1");
  EXPECT_TRUE(leaving.HasEnded());
  EXPECT_THAT(leaving.host.output, HasSubstr("Your choise:\n\nKelvano Editor V3.2ß"));
  EXPECT_THAT(leaving.disk.Names(), ElementsAre());

  TestEditor staying({.vesa = std::nullopt});
  // F4 has no effect without VESA, and the a goes into the text.
  staying.Press("2", F4, "a");
  EXPECT_EQ(staying.Row(0), "a");
}

TEST(StartUp, AnOddGranularityWaitsForEscAndOpensTheMenu) {
  TestEditor test({.vesa = pc::ModeInfo{.granularity_kb = 3}});
  test.Press("x");
  EXPECT_EQ(test.Row(1), "disabled. Press ESC to continue.");
  test.Press(Esc);
  EXPECT_TRUE(test.Shows("Main-Menu"));
  test.Press("w", F4, "a");
  EXPECT_EQ(test.Row(0), "a");
}

TEST_F(ProgramTest, WindowsAreFramedAndPutTheScreenBack) {
  // Fills the row behind the window's text, so that a cell not put back would show.
  Put(7, 0, std::string(80, 'x'));
  Press("a");
  const std::string before = Screen();
  // The menu ignores the capitals W and Q.
  Press(Esc, "WQq");
  EXPECT_EQ(Text({5, 22}, 38), "╔════════════════════════════════════╗");
  EXPECT_EQ(Text({7, 22}, 38), "║   File has changed! Save <y/n>?    ║");
  EXPECT_EQ(Text({9, 22}, 38), "╚════════════════════════════════════╝");
  EXPECT_EQ(CellAt({7, 23}).attribute, 15);
  EXPECT_EQ(Cursor(), Position{});
  Press("y", Esc, "w");
  EXPECT_EQ(Screen(), before);
}

TEST_F(ProgramTest, HelpPagesGoRoundAndAreRemembered) {
  // Going back from the first page leads to the sixth. The two n below then go over page 1 to page
  // 2, which h shows again later.
  Press(F1, "p");
  EXPECT_EQ(Text({2, 18}, 44), "║ HELP SCREEN 6/6               GREETINGS  ║");
  EXPECT_EQ(Text({21, 20}, 41), "<Exit>  <Next page>  <Previous Page>");
  EXPECT_EQ(CellAt({2, 20}).attribute, 12);
  Press("nne", Esc, "h");
  EXPECT_EQ(Text({19, 20}, 41), "<DEL>    =  Delete");
  Press(Esc);
  EXPECT_TRUE(Shows("Main-Menu"));
}

TEST_F(ProgramTest, NewTextClearsTheChapterOnlyAfterYes) {
  disk.Write("old.ov", TestChapter{.text = support::PackedPlane("old"),
                                   .pictures = {{0, 9, 9, 8, 8, "a.ovp"}}}
                           .File());
  Press(F2, "h", Enter, PageDown, "x", Esc, "lold", Enter, "n");
  EXPECT_EQ(CellAt({11, 18}), (pc::Cell{'W', 0x04}));
  Press("Yn");
  EXPECT_EQ(Line(0), "old");
  Press("ny");
  EXPECT_EQ(OpenWindows(), 0);
  EXPECT_EQ(Text({24, 0}, 22), "newtext.ov    PA:00.00");
  EXPECT_EQ(DacEntry(0), (Bytes{1, 2, 3}));
  Press(Esc, "s", Enter);
  // The saved file equals a default chapter apart from colour 17, so neither the old text nor its
  // picture survives.
  EXPECT_EQ(disk.Read("newtext.ov"), TestChapter{.colours = support::PackedPlane("", 17)}.File());
}

TEST(Quit, LosesTextOnlyOnTheUsersWord) {
  const struct {
    const char* name;
    std::vector<Key> keys;
    bool disk_full;
    bool ends;
    bool saves;
  } cases[] = {
      {"no", {AltF4, Key{'n'}}, false, true, false},
      {"Esc", {AltF4, Esc}, false, true, false},
      {"other keys", {AltF4, Key{'N'}, Enter}, false, false, false},
      {"saved", {AltF4, Key{'y'}, Enter}, false, true, true},
      {"Esc in the dialog", {AltF4, Key{'y'}, Esc}, false, false, false},
      {"Esc at overwriting", {Close, Key{'y'}, Key{'2'}, Enter, Esc}, false, false, false},
      {"called off, saved", {AltF4, Key{'y'}, Esc, Key{'s'}, Enter}, false, false, true},
      {"failed save", {AltF4, Key{'y'}, Enter, Esc}, true, false, false},
      {"failed save, q", {AltF4, Key{'y'}, Enter, Esc, Key{'q'}}, true, false, false},
      {"failed save, given up later", {AltF4, Key{'y'}, Enter, Space, Esc}, true, false, false},
      {"q, saved", {Esc, Key{'q'}, Key{'y'}, Enter}, false, false, true},
      {"q, saved, q", {Esc, Key{'q'}, Key{'y'}, Enter, Key{'q'}}, false, true, true},
      {"closed thrice", {Close, Close, Close}, false, false, false},
      {"closed in the dialog", {Close, Key{'y'}, Close}, false, false, false},
      {"closed, saved", {Close, Close, Key{'y'}, Enter}, false, true, true},
  };
  for (const auto& [name, keys, disk_full, ends, saves] : cases) {
    TestEditor test;
    test.disk.Write("newtext2.ov", "taken");
    if (disk_full) test.machine.dos.faults().Add({pc::DosCall::Create, "newtext.ov"});
    test.Press("x", keys);
    EXPECT_EQ(test.HasEnded(), ends) << name;
    EXPECT_EQ(test.disk.Has("editor.ini"), ends) << name;
    EXPECT_EQ(test.disk.Has("newtext.ov"), saves) << name;
    EXPECT_EQ(test.machine.video.default_palette_loading(), ends) << name;
  }
}

TEST(Quit, ClosingTheWindowWorksFromEveryScreen) {
  using support::KeysOf;
  const std::vector<Key> screens[] = {
      {F1},
      {F2},
      {F4},
      {F5},
      {F7, Right},
      {AltS},
      {AltM},
      {AltM, Key{'1'}},
      {AltO, Up, Enter},
      {PageDown, F6, Key{'x'}, Enter},
      KeysOf("\x1Bn"),
      KeysOf("\x1B"
             "f"),
      KeysOf("\x1Bq"),
      KeysOf("\x1Bi1"),
      KeysOf("\x1Blx\r"),
      KeysOf("\x1B*"),
      KeysOf("\x1B*y"),
      {Esc, Key{'*'}, Key{'y'}, Key{'x'}, F1},
  };
  for (const std::vector<Key>& keys : screens) {
    SCOPED_TRACE(testing::PrintToString(keys));
    TestEditor test;
    test.disk.Write("p.ovp", support::PictureFile(16, 16));
    // The placed picture makes the text changed, so the question must come. With F7 and Right it
    // is in mid-move when Close arrives, and has to be back in column 0 afterwards.
    test.Press(F6, "p", Enter, Enter, keys, Close);
    EXPECT_TRUE(test.Shows(SaveQuestion));
    EXPECT_EQ(test.OpenWindows(), 2);
    EXPECT_EQ(test.Line(0), "##");
    test.Press("n");
    EXPECT_TRUE(test.HasEnded());
  }
}

}  // namespace
}  // namespace editor
