#pragma once

#include "sample/paint/colour.h"

// The gallery's scenes. Each is painted from the back to the front, on 320 x 192 pixels.
namespace sample {

// landscapes.cpp
Colour Ridges(Spot p);
Colour Dunes(Spot p);
Colour Aurora(Spot p);

// waterside.cpp
Colour Lighthouse(Spot p);
Colour City(Spot p);
Colour PaperBoat(Spot p);

// traced.cpp
Colour Balls(Spot p);
Colour Planet(Spot p);

// curves.cpp
Colour JuliaSet(Spot p);
Colour FiveWaves(Spot p);

// chip.cpp
Colour Chip(Spot p);

// floppy.cpp
Colour Floppy(Spot p);

}  // namespace sample
