/*
 * Runs the sequencer mostly tick by tick, without the timer, and compares its state with tables of
 * expected values. Trace plays a few rows and records one field of channel 0 on the ticks of the
 * last row; the earlier rows set up the period, volume or effect memory it starts from. Route
 * forces a new row on each tick to follow the order of play. SpeedAndTempo goes through the timer
 * instead and counts rows.
 */
#include "player/sequencer.h"

#include "test_player.h"

namespace player {
namespace {

using Cell = TestModule::Cell;
using Values = std::vector<int>;

struct SequencerTest : testing::Test, TestPlayer {
  // Plays rows on channel 0 at speed 4, and gives what `watch` sees on each tick from the last row
  // on. Sample 1 is plain at volume 32, 2 has finetune +7 and volume 64, 3 has finetune -8.
  Values Trace(const std::vector<Cell>& rows, auto watch, int ticks = 4) {
    TestModule module = {
        .samples = {{Bytes(1000), 32}, {Bytes(1000), 64, 7}, {Bytes(1000), 32, 8}}};
    // Channel 7 sets speed 4 on the first row, which keeps channel 0 free for the effect under
    // test.
    module.At(0, 7).effect = 0xF04;
    for (int row = 0; const Cell& cell : rows) module.At(row++) = cell;
    player.song = {};
    Load(module.File());

    Values seen;
    ChannelState& channel = player.song.channels[0];
    // Ticks of the earlier rows count as negative: with two rows it starts at -4, and the first
    // row takes -4 to -1. They run but are not recorded.
    for (int tick = 4 - 4 * static_cast<int>(rows.size()); tick < ticks; ++tick) {
      channel.action = VoiceAction::None;
      RunTick(*player.module, player.song);
      if (tick >= 0) seen.push_back(static_cast<int>(std::invoke(watch, channel)));
    }
    return seen;
  }

  // The first rows that are played, as 100 x order + row.
  Values Route(const TestModule& module, int rows) {
    Load(module.File());
    Values route;
    while (std::ssize(route) < rows) {
      const SongPosition& position = player.song.position;
      // A countdown of 1 makes the coming tick begin a new row, whatever the speed. `position` is
      // a reference, so playing_order is read below as the tick left it.
      player.song.position.tick_countdown = 1;
      RunTick(*player.module, player.song);
      const int row = player.song.channels[7].param;
      route.push_back(100 * position.playing_order + row);
    }
    return route;
  }
};

struct Case {
  const char* name;
  std::vector<Cell> rows;
  Values ticks;
};

TEST(Periods, BecomeTheCardsFrequencies) {
  // Period times frequency is close to 118,100, as in 428 x 276 = 118,128. Period 107 lies just
  // beyond the highest note, 108, and gives 0.
  for (const auto& [period, frequency] :
       {std::pair{107, 0}, {108, 1094}, {113, 1045}, {428, 276}, {856, 138}, {907, 130}}) {
    EXPECT_EQ(FrequencyTable[period], frequency);
  }
}

TEST_F(SequencerTest, PitchEffects) {
  // The values are periods. Plain slides leave tick 0 alone: from 404, 305h gives 409, 414 and 419
  // on its row, and 300h goes on from there at the remembered 5. They stop at their limits: sample
  // 3 turns 808 into 856, and 32 a tick leads to 888 and then 907, not 920.
  const Case cases[] = {
      {"between notes", {{850, 1}}, {856, 856, 856, 856}},
      {"too low", {{4000, 1}}, {856, 856, 856, 856}},
      {"too high, finetune +7", {{100, 2}}, {108, 108, 108, 108}},
      {"sample 32 is none", {{428, 2}, {428, 32}}, {407, 407, 407, 407}},
      {"a sample keeps the period", {{428, 1}, {0, 2, 0xC10}}, {428, 428, 428, 428}},
      {"arpeggio", {{428, 1, 0x047}}, {428, 339, 285, 428}},
      {"arpeggio at the top", {{127, 1, 0x037}}, {127, 113, 113, 127}},
      {"arpeggio, finetune -8", {{428, 3, 0x047}}, {453, 360, 302, 453}},
      {"arpeggio, lowest note", {{856, 3, 0x010}}, {907, 856, 907, 907}},
      {"up", {{127, 1, 0x106}}, {127, 121, 115, 113}},
      {"down, own limit", {{808, 3, 0x220}}, {856, 888, 907, 907}},
      {"fine up", {{120, 1, 0xE1F}}, {113, 113, 113, 113}},
      {"fine down", {{428, 1, 0xE23}}, {431, 431, 431, 431}},
      {"to a note", {{428, 1}, {404, 0, 0x30A}}, {428, 418, 408, 404}},
      {"at the last speed", {{404, 1}, {453, 0, 0x305}, {0, 0, 0x300}}, {419, 424, 429, 434}},
      {"5xy keeps the speed", {{428, 1, 0x302}, {428, 1}, {404, 0, 0x511}}, {428, 426, 424, 422}},
      {"vibrato", {{214, 1, 0x4C8}}, {214, 200, 203, 220}},
      {"vibrato remembered",
       {{214, 1, 0x4C8}, {214, 0, 0x480}, {214, 0, 0x601}},
       {214, 203, 199, 203}},
      {"detuning stays", {{214, 1, 0x4C8}, {}}, {220, 220, 220, 220}},
      {"until a refresh", {{214, 1, 0x4C8}, {0, 0, 0x800}}, {214, 214, 214, 214}},
      {"cut", {{428, 1, 0xEC2}}, {428, 428, 0, 0}},
      {"EC0", {{428, 1, 0xEC0}}, {428, 428, 428, 428}},
      {"vibrato after a cut", {{428, 1, 0xEC1}, {0, 0, 0x488}}, {0, 0, 0, 0}},
      {"up after a cut", {{428, 1, 0xEC1}, {0, 0, 0x101}}, {0, 113, 113, 113}},
      {"delay", {{428, 1}, {214, 1, 0xED2}}, {428, 428, 214, 214}},
  };
  for (auto [name, rows, periods] : cases) {
    for (int& period : periods) period = FrequencyTable[period];
    EXPECT_EQ(Trace(rows, &ChannelState::frequency), periods) << name;
  }
}

TEST_F(SequencerTest, VolumeEffects) {
  // Volumes stay within 0 to 63: AF1h adds 15 a tick, giving 32, 47, 62 and then 63 instead of 77,
  // and its low digit is ignored.
  const Case cases[] = {
      {"64 is 63", {{428, 2}}, {63, 63, 63, 63}},
      {"set", {{428, 1, 0xCFF}}, {63, 63, 63, 63}},
      {"a sample resets it", {{428, 1, 0xC05}, {0, 1}}, {32, 32, 32, 32}},
      {"up wins", {{428, 1, 0xAF1}}, {32, 47, 62, 63}},
      {"down", {{428, 1, 0xA0F}}, {32, 17, 2, 0}},
      {"5xy", {{428, 1, 0x531}}, {32, 34, 36, 38}},
      {"6xy", {{428, 1, 0x613}}, {32, 30, 28, 26}},
      {"fine up", {{428, 1, 0xC3C}, {0, 0, 0xEA8}}, {63, 63, 63, 63}},
      {"fine down", {{428, 1, 0xEB8}}, {24, 24, 24, 24}},
      {"idle effects", {{428, 1, 0x7FF}, {0, 0, 0xE6F}}, {32, 32, 32, 32}},
  };
  for (const auto& [name, rows, volumes] : cases) {
    EXPECT_EQ(Trace(rows, &ChannelState::volume), volumes) << name;
  }
}

TEST_F(SequencerTest, WhenNotesStart) {
  constexpr int S = static_cast<int>(VoiceAction::Swap);
  constexpr int T = static_cast<int>(VoiceAction::Trigger);
  // A note triggers the voice; a sample number alone, or a note under portamento, asks for a swap.
  // At speed 4 the ticks are 0 to 3, so ED4h does not fire.
  const Case cases[] = {
      {"sample alone", {{0, 1}}, {S, 0, 0, 0}},
      {"portamento", {{428, 1, 0x301}}, {S, 0, 0, 0}},
      {"retrigger", {{428, 1, 0xE91}}, {T, T, T, T}},
      {"retrigger late", {{0, 0, 0xE93}}, {0, 0, 0, T}},
      {"E90", {{0, 0, 0xE90}}, {0, 0, 0, 0}},
      {"delay", {{428, 1, 0xED2}}, {0, 0, T, 0}},
      {"delay too long", {{428, 1, 0xED4}}, {0, 0, 0, 0}},
      {"ED0", {{428, 1, 0xED0}}, {T, 0, 0, 0}},
  };
  for (const auto& [name, rows, actions] : cases) {
    EXPECT_EQ(Trace(rows, &ChannelState::action), actions) << name;
  }
  // The offset counts in 256 bytes: 2 gives 512, while 4 would give 1024 and is held to 999, the
  // last byte of the sample.
  EXPECT_EQ(Trace({{428, 1, 0x902}}, &ChannelState::sample_offset, 1), Values{512});
  EXPECT_EQ(Trace({{428, 1, 0x904}}, &ChannelState::sample_offset, 1), Values{999});
}

TEST_F(SequencerTest, JumpsBreaksAndRestarts) {
  // A break's parameter is read as decimal digits: 10h is row 10, 1Ah is 10 + 10 = 20, and 5Fh is
  // 65, held to 63. The end of the song, or a jump beyond it, leads to the restart position, but a
  // restart of 127 leads to order 0.
  const struct {
    int song_length;
    int restart_pos;
    Values effects;  // on the first row of the pattern that every order names
    Values route;
  } cases[] = {
      {3, 0, {0xD00}, {0, 100, 200, 0}}, {3, 1, {0xD00}, {0, 100, 200, 100}},
      {2, 127, {0xD00}, {0, 100, 0}},    {0, 2, {0xD00}, {200, 200}},
      {3, 0, {0xD10}, {0, 110, 111}},    {3, 0, {0xD1A}, {0, 120}},
      {3, 0, {0xD5F}, {0, 163, 200}},    {3, 0, {0xDFF}, {0, 163}},
      {3, 0, {0xB02}, {0, 200, 200}},    {3, 1, {0xBF0}, {0, 100}},
      {3, 0, {0xD05, 0xB02}, {0, 205}},
  };
  for (const auto& [song_length, restart_pos, effects, route] : cases) {
    TestModule module = {.song_length = song_length, .restart_pos = restart_pos};
    for (int row = 0; row < 64; ++row) module.At(row, 7).effect = 0x800 + row;
    for (int channel = 0; const int effect : effects) module.At(0, channel++).effect = effect;
    EXPECT_EQ(Route(module, static_cast<int>(route.size())), route) << std::hex << effects[0];
  }
}

TEST_F(SequencerTest, SpeedAndTempo) {
  // The rows begun in the 2 seconds after the first, less an interrupt.
  for (const auto& [effect, rows] : {std::pair{0xF00, 17},
                                     {0xF02, 50},
                                     {0xF1F, 4},
                                     {0xF20, 4},
                                     {0xF7F, 17},
                                     {0xF96, 20},
                                     {0xFFF, 34}}) {
    TestModule module;
    module.At(0).effect = effect;
    Load(module.File());
    // The first tick comes at interrupt 21. F02h then begins a row every 40 interrupts: 49 more
    // fit into 1990, 50 with the first. F20h still counts as a speed, with 32 x 20 = 640
    // interrupts a row, which gives 4.
    Interrupt(21 + 1990);
    EXPECT_EQ(player.song.position.row, rows) << std::hex << effect;
  }
}

}  // namespace
}  // namespace player
