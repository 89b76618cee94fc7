/*
 * Drives the reader's voting form by keys alone and checks cursor, colours and the saved file. The
 * form fills the screen; Esc leaves it for the questions about file name, handle and group, after
 * which the vote is written to disk. Fixture tests begin on the open form, while the last test
 * starts a new reader for every way of leaving.
 */
#include "formats/digits.h"
#include "test_reader.h"

namespace reader {
namespace {

using pc::Position;
using testing::ElementsAre;

struct VoterTest : testing::Test, TestReader {
  VoterTest() { Start(" /voter"); }
};

TEST_F(VoterTest, TheCursorStaysInItsBox) {
  EXPECT_EQ(machine.video.text_mode().rows(), 50);
  EXPECT_EQ(Row(3),
            "Top 10 Coder       │ Top 10 Composer   │ Top 10 Graphicans │ Top 10 Magazines");
  // One visit runs through all rows, so each begins where the one before left the cursor. The
  // first box spans rows 5 to 14 and columns 0 to 18. PageUp goes to the next box and PageDown to
  // the previous one; at either end they do nothing.
  const std::pair<std::vector<pc::Key>, Position> moves[] = {
      {{Up, Left, PageDown, Backspace}, {5, 0}},
      {{End, Right, pc::Key{'x'}}, {5, 18}},
      {{Enter, F1}, {6, 1}},
      {Times(20, Down), {14, 1}},
      {{Enter}, {14, 1}},
      {{PageUp}, {5, 20}},
      {Times(10, PageUp), {31, 60}},
      {{Down, Right, PageUp, Home}, {32, 60}},
      {{PageDown}, {31, 40}},
  };
  for (const auto& [keys, position] : moves) {
    Press(keys);
    EXPECT_EQ(Cursor(), position);
  }
}

TEST_F(VoterTest, OnlyTheInstructionsWordsAreColoured) {
  const auto colours = [&](int row) {
    std::string digits;
    for (int column = 14; column <= 28; ++column) {
      digits += formats::HexDigits(CellAt({row, column}).attribute, 1);
    }
    return digits;
  };
  EXPECT_EQ(Text({42, 14}, 17), " 'ESC'       = to");
  EXPECT_EQ(colours(42), "F55555FFFFFFF55");
  EXPECT_EQ(colours(43), "F555555555FFF55");
  EXPECT_EQ(colours(44), "F55555555555555");
}

TEST_F(VoterTest, TheFileHoldsHandleGroupAndTheScreen) {
  Press("Über", Left, Backspace);
  // Copied before Esc, because the questions then take over the screen.
  Bytes form;
  for (const pc::Cell cell : machine.video.text().cells)
    form.insert(form.end(), {cell.character, cell.attribute});
  // Row 5 starts at byte 5 * 160 = 800. The literal is split since a hex escape takes in every hex
  // digit that follows: \x0Fb would be one character.
  EXPECT_EQ(Join(formats::ByteView(form).subspan(800, 8)), Join("\x9A\x0F"
                                                                "b\x0F"
                                                                "e\x0F \x0F"));

  // Backspace blanks the cell under the cursor, not the one before it, so the v and the g survive.
  // A ninth character replaces the eighth, which turns 123456789 into 12345679.
  Press(Esc, "My v", Backspace, Enter, "123456789", Enter, "g", Backspace);
  EXPECT_EQ(CellAt({2, 10}), (pc::Cell{'g', 2}));
  Press(Enter);
  EXPECT_EQ(ExitCode(), 0);
  EXPECT_EQ(disk.Read("myv.vts"),
            Join("12345679", Bytes(8), "g", Bytes{0}, "      ", Bytes(8), form));
}

TEST_F(VoterTest, AnUnusableNameIsAskedForAgain) {
  // Makes the directory exist, so that sub/a is refused for its name and not for a missing path.
  disk.Write("sub/x", "");
  machine.dos.faults().Add({pc::DosCall::Write, "full.vts", 0, 100});
  Press("vote", Esc, Enter, "me", Enter, "us", Enter);
  // Each turn checks the complaint about the name entered before it: the first is about the empty
  // name, and the one about "full" is checked after the loop.
  for (const char* name : {"sub\\a", "sub/a", "c:a", "a.ov", "a*", "full"}) {
    EXPECT_THAT(Row(4), testing::HasSubstr("no valid filename")) << name;
    EXPECT_EQ(Row(0), "Filename:");
    Press(name, Enter);
  }
  EXPECT_THAT(Row(4), testing::StartsWith("full.vts could not be written."));
  // Typing overwrites: the o replaces the x, Right steps over the k, and the 2 makes it ok2.
  Press("xk", Left, Left, "o", Right, "2", Enter);
  EXPECT_THAT(disk.Names(), ElementsAre("ok2.vts", "sub"));
  const std::string file = disk.ReadText("ok2.vts");
  EXPECT_EQ(file.substr(0, 2) + file.substr(16, 2) + file[832], "meusv");
}

TEST(Voter, LeavingWritesNothing) {
  for (const std::vector<pc::Key>& keys : {std::vector{Close},
                                           {Esc, pc::Key{'a'}, Enter, Esc},
                                           {Esc, pc::Key{'a'}, Enter, Enter, Close}}) {
    TestReader test;
    test.Start(" /voter");
    test.Press(keys);
    EXPECT_EQ(test.ExitCode(), 0);
    EXPECT_THAT(test.disk.Names(), ElementsAre());
  }
}

}  // namespace
}  // namespace reader
