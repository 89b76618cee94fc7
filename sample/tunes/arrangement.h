#pragma once

#include <array>
#include <string>
#include <vector>

#include "player/module.h"
#include "sample/failure.h"
#include "sample/tunes/score.h"
#include "sample/tunes/synthesis.h"

namespace sample {

struct Sample {
  std::string_view name;
  int finetune = 0;
  int volume = 0;
  Waveform wave;
};

using Row = std::array<player::PatternCell, player::ChannelCount>;

// A score in the player's terms. It fits a module.
struct Arrangement {
  std::string title;
  std::vector<Sample> samples;
  std::vector<Row> rows;
};

[[nodiscard]] Failure Arrange(const Score& score, Arrangement& arrangement);

}  // namespace sample
