/*
 * Makes noise that depends on the place alone. Chance scrambles the coordinates of a unit square
 * into a number, Noise blends the numbers of four squares, and Clouds and Crags add up five layers
 * of it.
 */
#include "sample/paint/noise.h"

#include <cstdint>

namespace sample {
namespace {

constexpr int Octaves = 5;
constexpr double OctaveStep = 2.1;  // not quite 2, so that the grids do not line up
constexpr double OctaveShift = 17;

double SumOctaves(double x, double y, auto shape) {
  double sum = 0;
  // The weights run from 1/2 to 1/32 and add up to 31/32, so the sum stays below 1.
  double weight = 0.5;
  for (int octave = 0; octave < Octaves; ++octave, weight /= 2) {
    sum += weight * shape(Noise(x, y));
    x = x * OctaveStep + OctaveShift;
    y = y * OctaveStep;
  }
  return sum;
}

}  // namespace

double Chance(double x, double y) {
  constexpr std::uint32_t Stirrer = 0x6B43A9B5;  // any odd number with its bits well mixed
  const auto stir = [](std::uint32_t bits) { return (bits ^ bits >> 15) * Stirrer; };
  const auto whole = [](double value) {
    // By way of a signed integer, since converting a negative double straight to an unsigned one
    // is undefined.
    return static_cast<std::uint32_t>(static_cast<std::int64_t>(std::floor(value)));
  };
  return stir(stir(stir(whole(x) + Stirrer) + whole(y))) / 0x1p32;
}

double Noise(double x, double y) {
  const auto along = [&](double row) {
    return Mix(Chance(x, row), Chance(x + 1, row), Ease(0, 1, Fraction(x)));
  };
  return Mix(along(y), along(y + 1), Ease(0, 1, Fraction(y)));
}

double Clouds(double x, double y) {
  return SumOctaves(x, y, [](double noise) { return noise; });
}

double Crags(double x, double y) {
  // Noise of 0.5 gives 1, and both 0 and 1 give 0. The fold at 0.5 makes the crest.
  return SumOctaves(x, y, [](double noise) { return 1 - std::abs(2 * noise - 1); });
}

}  // namespace sample
