#pragma once

#include "sample/paint/colour.h"

namespace sample {

inline double Fraction(double value) { return value - std::floor(value); }

// Swings from -1 to 1 and back once in every unit, much as a sine does.
inline double Wave(double t) { return 1 - 2 * Ease(0, 0.5, std::abs(Fraction(t + 0.25) - 0.5)); }

// These give values from 0 to 1, and always the same one for the same place.

// One value for each unit square.
double Chance(double x, double y);

// Glides from one such value to the next.
double Noise(double x, double y);

// Noise upon ever finer noise.
double Clouds(double x, double y);

// The same with sharp crests.
double Crags(double x, double y);

}  // namespace sample
