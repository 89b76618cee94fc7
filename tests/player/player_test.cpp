/*
 * Checks the player from end to end: a small module is written to the test disk, loaded and
 * driven, then judged by the timer, the card's voices, the song state or the sound that reaches
 * the host. Time moves in two ways. Interrupt advances the timer alone, for checks on exact
 * interrupts, while Listen lets the host's clock run and returns the sound made meanwhile.
 */
#include "support/sound.h"
#include "test_player.h"

namespace player {
namespace {

using namespace std::chrono_literals;
using support::Level;
using support::Sound;

constexpr int Rate = 30'870;

struct PlayerTest : testing::Test, TestPlayer {
  Sound Listen(const Bytes& file, pc::Time duration) {
    Load(file);
    // The host's sound keeps growing from call to call, so its length is noted here and earlier
    // tunes are cut off.
    const std::size_t start = host.sound.size();
    machine.sound.FeedHost();
    host.SleepUntil(host.Now() + duration);
    machine.sound.FeedHost();
    return Sound(host.sound).subspan(start);
  }

  // The second half of a second of one note.
  Sound Note(int channel, int effect) {
    TestModule module = {.samples = {SquareWave()}};
    module.At(0, channel) = {428, 1, effect};
    return Listen(module.File(), 1s).last(Rate / 2);
  }
};

TEST_F(PlayerTest, BorrowsTheTimerAndGivesItBack) {
  int bios_ticks = 0;
  machine.sound.timer.SetVector([&] { ++bios_ticks; });
  TestModule module = {.samples = {SquareWave()}};
  module.At(0) = {428, 1};
  Load(module.File());
  EXPECT_EQ(machine.sound.timer.divisor(), 1193);

  // The first tick comes at interrupt 21 and the voice starts at 25, so control is still 3
  // (stopped) at 24. The old vector is due when 65,536 timer counts are over: 55 x 1193 = 65,615,
  // hence once by interrupt 109 and twice by 110.
  Interrupt(20);
  EXPECT_EQ(player.song.channels[0].period, 0);
  Interrupt(1);
  EXPECT_EQ(player.song.channels[0].period, 428);
  Interrupt(3);
  EXPECT_EQ(card().voice(0).control, 3);
  Interrupt(1);
  EXPECT_EQ(card().voice(0).control, 8);
  Interrupt(109 - 25);
  EXPECT_EQ(bios_ticks, 1);
  Interrupt(1);
  EXPECT_EQ(bios_ticks, 2);

  PlayerStop(player);
  EXPECT_EQ(machine.sound.timer.divisor(), 65'536);
  EXPECT_FALSE(card().output_on());
  EXPECT_EQ(card().voice(0).control, 3);
  Interrupt(55);
  EXPECT_EQ(bios_ticks, 3);
}

TEST_F(PlayerTest, ANewTuneInheritsNoPendingBreakOrBounds) {
  TestModule first = {.samples = {SquareWave(32)}};
  first.At(0) = {428, 1, 0xD10};
  Load(first.File());
  // Interrupt 21 has run the first tick, so the break is pending but not yet carried out when the
  // next tune is loaded.
  Interrupt(30);

  TestModule second = {.samples = {SquareWave(64)}};
  second.At(0) = {428, 1};
  Load(second.File());
  Interrupt(30);
  EXPECT_EQ(player.song.position.row, 1);
  EXPECT_EQ(card().voice(0).end, 64u << 9);
}

TEST_F(PlayerTest, SoundsAtItsPitchLevelAndPlace) {
  // Period 428 has frequency 276, in 1024ths of a byte per sample: 276 x 30,870 / 1024 = 8320
  // bytes a second, or 260 waves of 32 bytes.
  EXPECT_NEAR(support::Pitch(Note(0, 0), Rate), 260.0, 0.05);
  EXPECT_EQ(host.sample_rate, Rate);

  // D1A0h against DF80h: the same exponent, and mantissas of 1Ah and F8h.
  const double full = Level(Note(0, 0xC40));
  EXPECT_NEAR(Level(Note(0, 0xC20)) / full, (256.0 + 0x1A) / (256 + 0xF8), 0.005);

  // Pan 6 is 36 degrees, and pan 9 is 54.
  const auto lean = [](Sound sound) { return Level(sound, support::RightSide) / Level(sound); };
  // Right over left is the tangent of the angle.
  EXPECT_NEAR(lean(Note(0, 0)), 0.7265, 0.005);
  EXPECT_NEAR(lean(Note(2, 0)), 1.3764, 0.005);
}

TEST_F(PlayerTest, SampleNumbersAloneDoNotReviveTheLastTunesNote) {
  Note(0, 0);
  TestModule module = {.samples = {SquareWave(32), SquareWave(64)}};
  module.At(0) = {0, 1};
  module.At(1) = {0, 2, 0xC40};
  EXPECT_EQ(Level(Listen(module.File(), 1s).last(Rate / 2)), 0);
}

TEST_F(PlayerTest, RowsAtSpeed6Come120MillisecondsApart) {
  TestModule module = {.samples = {{Bytes(100, 100)}}};
  for (int row = 0; row < 64; ++row) module.At(row) = {428, 1};
  const Sound sound = Listen(module.File(), 3s);

  std::vector<double> onsets;
  // The samples last 12 ms and fall silent well before the next row, so a row crosses 3000 upwards
  // once. Rows begin near 25 + 120n ms, and 25 of them fit into 3 s.
  for (std::size_t i = 1; i < sound.size(); ++i) {
    if (sound[i - 1].left < 3000 && sound[i].left >= 3000)
      onsets.push_back(1000.0 * static_cast<double>(i) / Rate);
  }
  ASSERT_EQ(onsets.size(), 25u);
  for (std::size_t i = 2; i < onsets.size(); ++i) EXPECT_NEAR(onsets[i] - onsets[i - 1], 120, 0.1);
}

TEST_F(PlayerTest, RandomAndDamagedModulesPlayOrStaySilent) {
  std::mt19937 random(6);
  const auto below = [&](int limit) { return static_cast<int>(random() % limit); };
  int heard = 0;
  for (int round = 0; round < 150; ++round) {
    TestModule module = {.orders = {0, 1, 0}, .song_length = below(5), .restart_pos = below(256)};
    for (int i = 0; i < 5; ++i) {
      module.samples.push_back({SquareWave(4 * below(200)).data,
                                static_cast<std::uint8_t>(random()),
                                static_cast<std::uint8_t>(random()), below(900), below(900)});
    }
    for (int i = 0; i < 2 * 64 * 8; ++i)
      module.cells[i] = {below(2) * below(1000), below(8), below(0xF04)};
    heard += Level(Listen(support::Damaged(module.File(), random), 2s)) > 0;
  }
  EXPECT_GT(heard, 50);
  EXPECT_LT(heard, 150);
}

}  // namespace
}  // namespace player
