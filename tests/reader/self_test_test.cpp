/*
 * Runs the reader on a simulated PC and checks its start and its end: the self test screen with
 * its verdict on the machine, and the farewell screen. Start leaves the self test on the display;
 * Space then goes on or refuses the machine, while Esc leads to the farewell. The tests read the
 * result from text cells, DAC entries, the host's clock and output, and the exit code.
 */
#include "test_reader.h"

namespace reader {
namespace {

using namespace std::chrono_literals;
using pc::ModeInfo;

constexpr std::string_view Failure = "SELFTEST FAILED!! SYSTEM CONFIGURATION NOT OK!!!!";

TEST(SelfTest, FadesInOnItsFrames) {
  std::vector<Bytes> bright_greens;
  TestReader test({.environment = {"ULTRASND=240,1,1"}});
  test.host.on_show = [&](const pc::Frame&) {
    // Text colours reach the DAC through a table, so palette[10] is looked up anew at every shown
    // frame to find the entry that holds bright green.
    bright_greens.push_back(test.DacEntry(test.machine.video.text_mode().palette[10]));
  };
  test.Start(" /mouse");
  EXPECT_EQ(test.host.Now(), 64 * (pc::Time(1s) / 70));
  EXPECT_EQ(test.Text({8, 5}, 58), "║ EMM-Driver  : NOT FOUND    ╠═══════════════════════════╗");
  EXPECT_EQ(test.Text({14, 5}, 59), "║ Mode-Support: OK           ║ Con. Memory: 0640 Kbyte   ║║");
  EXPECT_EQ(test.Text({18, 5}, 58), "║ Granularity : 0001(Dec.)   ║ ───────────────────────── ║");
  EXPECT_EQ(test.Text({24, 7}, 26), "GUS-Port    : 240 (Hex.)");
  EXPECT_EQ(test.Text({26, 45}, 8), " mouse");
  EXPECT_EQ(test.CellAt({4, 12}), (pc::Cell{'S', 0x8A}));
  EXPECT_EQ(test.CellAt({8, 19}), (pc::Cell{':', 0x05}));
  EXPECT_EQ(test.DacEntry(6), (Bytes{42, 21, 0}));
  // Superset, because the fade also shows steps in between: only a nearly black early one and the
  // full bright green have to occur.
  EXPECT_THAT(bright_greens, testing::IsSupersetOf({Bytes{1, 1, 1}, Bytes{21, 63, 21}}));
  EXPECT_EQ(test.machine.video.text_mode().rows(), 50);
}

TEST(SelfTest, ShowsTheMachineAndRefusesAnUnsuitableOne) {
  // A bad value need not refuse the machine: without a sound card the text is red (4), yet the
  // reader goes on. Expanded memory is the reverse, where finding a driver fails the test. 128
  // pages of 16 Kbyte give the 2048.
  const struct {
    pc::Config config;
    pc::Position at;
    std::string value;
    int colour;
    bool passes;
  } cases[] = {
      {{}, {26, 45}, "keyboard", 2, true},
      {{.vesa = std::nullopt}, {13, 21}, "NOT FOUND", 4, false},
      {{.vesa = std::nullopt}, {15, 21}, "0000", 3, false},
      {{.vesa = ModeInfo{.granularity_kb = 3}}, {18, 21}, "0110", 3, false},
      {{.vesa = ModeInfo{.granularity_kb = 4}}, {18, 21}, "0016", 3, true},
      {{.vesa = ModeInfo{.bytes_per_scan_line = 1024}}, {14, 21}, "NOT OK", 4, false},
      {{.equipment = {.ems = pc::EmsDriver{}}}, {8, 21}, "FOUND", 4, false},
      {{.equipment = {.ems = pc::EmsDriver{0, 128}}}, {13, 49}, "2048", 3, false},
      {{.equipment = {.ems = pc::EmsDriver{0x80, 1}}}, {13, 49}, "9999", 3, false},
      {{.equipment = {.mouse_buttons = 3}}, {30, 21}, "0003", 3, true},
      {{.equipment = {.processor = pc::Processor::I80386}}, {20, 49}, "80386", 3, true},
      {{.equipment = {.processor = pc::Processor::Later}}, {20, 49}, "NOT FOUND", 4, true},
      {{.environment = {"A=ULTRASND=26"}}, {24, 21}, "260", 3, true},
      {{.environment = {"ULTRASND=280"}}, {24, 21}, "200", 3, true},
      {{.environment = {"ULTRASND=2,1"}}, {23, 21}, "NOT FOUND", 4, true},
      {{.environment = {"ULTRASND="}}, {23, 21}, "NOT FOUND", 4, true},
  };
  for (const auto& [config, at, value, colour, passes] : cases) {
    SCOPED_TRACE(value);
    TestReader test(config);
    test.Start();
    // Neither key may leave the report, or the text expected next would be gone; Space is what
    // brings the verdict.
    test.Press(Enter, "x");
    EXPECT_EQ(test.Text(at, static_cast<int>(value.size())), value);
    EXPECT_EQ(test.CellAt(at).attribute, colour);
    test.Press(Space);
    EXPECT_EQ(test.machine.video.in_mode_101(), passes);
    EXPECT_EQ(test.host.output, passes ? "" : Failure);
    EXPECT_EQ(test.Row(0).starts_with(Failure), !passes);
  }
}

TEST(ExitScreen, StaysForThreeSecondsOrUntilAKey) {
  TestReader waiting({.vesa = std::nullopt});
  waiting.Start();
  waiting.Press(Esc);
  waiting.visit->Wait(2900ms);
  EXPECT_TRUE(waiting.Shows("Thank you for reading!"));
  EXPECT_TRUE(waiting.machine.video.default_palette_loading());
  EXPECT_EQ(waiting.ExitCode(), std::nullopt);
  // 2900 ms and 200 ms make 3100, just past the three seconds.
  waiting.visit->Wait(200ms);
  EXPECT_EQ(waiting.ExitCode(), 0);
  EXPECT_EQ(waiting.host.output, "");

  TestReader hasty({.vesa = std::nullopt});
  hasty.Start();
  // Two Spaces typed ahead do not end the visit; the x pressed afterwards does.
  hasty.visit->TypeAhead(Space, Space);
  EXPECT_EQ(hasty.ExitCode(), std::nullopt);
  hasty.Press("x");
  EXPECT_EQ(hasty.ExitCode(), 0);
}

TEST(ExitScreen, IsLitAfterTheMenuHasFadedOut) {
  TestReader test;
  test.Start();
  test.Press(Space, Esc);
  EXPECT_TRUE(test.Shows("Thank you for reading!"));
  // Parentheses matter: this is three bytes of 63, full white, whereas braces would give the two
  // bytes 3 and 63.
  EXPECT_EQ(test.DacEntry(test.machine.video.text_mode().palette[15]), Bytes(3, 63));
}

}  // namespace
}  // namespace reader
