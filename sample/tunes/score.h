#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "player/module.h"
#include "tunes/instruments.h"
#include "tunes/result.h"

// The notation is explained in README.md.
namespace sample {

// What a channel does in one row.
struct Step {
  enum class Kind { Hold, Rest, Strike };

  Kind kind = Kind::Hold;
  const Instrument* instrument = nullptr;
  int pitch = 0;  // in semitones above C0
  int volume = 0;
};

using Track = std::vector<Step>;
using Tracks = std::array<Track, player::ChannelCount>;

// A tune, written out from its first row to its last.
struct Score {
  int rows() const { return static_cast<int>(tracks[0].size()); }

  std::string title;
  int tempo = 125;  // beats of four rows in a minute
  bool swing = false;
  Tracks tracks;  // all of one length
};

Result<Score> ParseScore(std::string_view text);

}  // namespace sample
