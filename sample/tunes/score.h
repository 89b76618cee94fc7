#pragma once

#include <array>
#include <istream>
#include <string>
#include <vector>

#include "player/module.h"
#include "sample/failure.h"
#include "sample/tunes/instruments.h"

// The notation is explained in sample/scores/README.md.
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

// A failure begins with the number of the line at fault.
[[nodiscard]] Failure ParseScore(std::istream& source, Score& score);

}  // namespace sample
