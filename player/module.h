#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace player {

constexpr int ChannelCount = 8;
constexpr int SampleCount = 31;
constexpr int PatternRows = 64;
constexpr int MaxOrders = 128;

// Lengths and positions are in bytes.
struct SampleInfo {
  int dram_start = 0;
  int sample_length = 0;  // 0 for an empty sample
  int default_volume = 0;
  int finetune = 0;  // 0 to 15, the row of the PeriodTable
  int loop_start = 0;
  int loop_length = 0;  // the loop ends within the sample
};

struct PatternCell {
  std::uint8_t sample = 0;   // 1 to 31; 0 for none
  std::uint16_t period = 0;  // 0 for no note
  std::uint8_t effect = 0;
  std::uint8_t param = 0;
};

using Pattern = std::array<std::array<PatternCell, ChannelCount>, PatternRows>;
using OrderList = std::array<std::uint8_t, MaxOrders>;

// A module whose samples are in the card's memory.
struct Module {
  const SampleInfo& sample(int number) const { return samples[number - 1]; }

  int song_length = 0;
  int restart_pos = 0;
  OrderList orders{};
  std::vector<Pattern> patterns;  // every one that an order names
  std::array<SampleInfo, SampleCount> samples{};
};

}  // namespace player
