#pragma once

#include "sample/paint/colour.h"

// The word KELVANO, with its top left corner at the origin.
namespace sample {

constexpr Spot LogoSize = {536, 80};

// To the letters' edge; negative inside.
double LogoDistance(Spot p);

// The letters in bevelled gold, with their shadow, over the colour `behind`.
Colour GoldenLogo(Spot p, Colour behind);

}  // namespace sample
