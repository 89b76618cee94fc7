#pragma once

#include "sample/paint/canvas.h"

// What several landscapes have in common.
namespace sample {

// Light to add to a sky.
Colour Stars(Spot p);
Colour Sun(Spot p, Spot centre, double radius, Colour halo);

// Whether the spot is in a row of firs, up to `height` tall, or in the ground they stand on.
bool InForest(Spot p, double (*ground)(double x), double height);

// The scene down to the shore line, and below it the scene's image in rippling water.
Colour AboveWater(Scene scene, Spot p, double shore, Colour water);

}  // namespace sample
