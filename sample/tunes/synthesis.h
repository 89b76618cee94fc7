#pragma once

#include <vector>

#include "sample/tunes/instruments.h"

namespace sample {

// Lengths and positions are even, since a module counts them in words.
struct Waveform {
  std::vector<double> levels;  // from -1 to 1
  int loop_start = 0;
  int loop_length = 0;  // 0 for none
};

// Played at `rate` levels a second, the tone sounds at `hertz`.
Waveform Synthesise(const Tone& tone, double hertz, double rate);
Waveform Synthesise(const Drum& drum, double rate);

}  // namespace sample
