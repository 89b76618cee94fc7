#pragma once

#include <cmath>
#include <span>

#include "pc/host.h"

// Measurements on one side of a stretch of sound.
namespace support {

using Sound = std::span<const pc::StereoSample>;
using Side = std::int16_t pc::StereoSample::*;
constexpr Side LeftSide = &pc::StereoSample::left;
constexpr Side RightSide = &pc::StereoSample::right;

// The root mean square.
inline double Level(Sound sound, Side side = LeftSide) {
  double sum = 0;
  for (const pc::StereoSample& sample : sound) sum += std::pow(sample.*side, 2);
  return std::sqrt(sum / static_cast<double>(sound.size()));
}

// Of a plain wave, from its rising zero crossings.
inline double Pitch(Sound sound, int sample_rate) {
  int first = 0;
  int last = 0;
  int periods = -1;
  for (int i = 1; i < std::ssize(sound); ++i) {
    if (sound[i - 1].left >= 0 || sound[i].left < 0) continue;
    if (++periods == 0) first = i;
    last = i;
  }
  return periods > 0 ? 1.0 * periods * sample_rate / (last - first) : 0;
}

}  // namespace support
