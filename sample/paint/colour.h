#pragma once

#include <algorithm>
#include <initializer_list>

#include "sample/paint/vector.h"

namespace sample {

// Red, green and blue, from 0 to 1.
using Colour = Vector;

constexpr Colour Rgb(int rrggbb) {
  const auto part = [=](int shift) { return (rrggbb >> shift & 0xFF) / 255.0; };
  return {part(16), part(8), part(0)};
}

constexpr Colour White = Rgb(0xFFFFFF);

constexpr double Saturate(double value) { return std::clamp(value, 0.0, 1.0); }
constexpr auto Mix(auto from, auto to, double share) {
  return from + (to - from) * Saturate(share);
}

// Eases from 0 at `from` to 1 at `to`, which may be the smaller one.
constexpr double Ease(double from, double to, double value) {
  const double t = Saturate((value - from) / (to - from));
  return t * t * (3 - 2 * t);
}

// 1 at the source, a half at `reach`, and never quite 0.
constexpr double Glow(double distance, double reach) { return 1 / (1 + Square(distance / reach)); }

// Runs through evenly spaced colours as `t` goes from 0 to 1.
constexpr Colour Gradient(double t, std::initializer_list<int> stops) {
  const int last = static_cast<int>(stops.size()) - 1;
  const double place = Saturate(t) * last;
  const int stop = std::min(static_cast<int>(place), last - 1);
  return Mix(Rgb(stops.begin()[stop]), Rgb(stops.begin()[stop + 1]), place - stop);
}

}  // namespace sample
