/*
 * Supplies stars, a sun, a row of firs and a mirroring water surface to the landscapes. Stars and
 * Sun return light for the caller to add, while InForest and AboveWater take a function for the
 * ground or the scene and call it at spots of their own choosing.
 */
#include "sample/pictures/scenery.h"

#include "sample/paint/noise.h"

namespace sample {

Colour Stars(Spot p) {
  constexpr double Spacing = 9;  // one star to a square, and most of them too faint to see
  const auto [x, y] = p * (1 / Spacing);
  // Keeps the star 0.15 of a square, or 1.35 pixels, from the border. Its light ends at 1.2
  // pixels, so it is not cut off there.
  const Spot star = {0.15 + 0.7 * Chance(x + 100, y), 0.15 + 0.7 * Chance(x, y + 100)};
  const double distance = Length(Spot{Fraction(x), Fraction(y)} - star) * Spacing;
  return Rgb(0xE8F0FF) * (Square(Ease(0.55, 1.1, Chance(x, y))) * Ease(1.2, 0.3, distance));
}

Colour Sun(Spot p, Spot centre, double radius, Colour halo) {
  const double distance = Length(p - centre);
  return halo * Glow(distance, 2.2 * radius) +
         White * (0.6 * Ease(radius + 1, radius - 1, distance));
}

bool InForest(Spot p, double (*ground)(double x), double height) {
  const double spacing = height / 5;
  // A trunk stands up to one spacing into its cell and the boughs reach 0.28 of the height, or 1.4
  // spacings, so trees two cells away can still cover the spot and those beyond cannot.
  for (int neighbour = -2; neighbour <= 2; ++neighbour) {
    const double tree = std::floor(p.x / spacing) + neighbour;
    const double trunk = (tree + Chance(tree, 1)) * spacing;
    const double below_tip = p.y - ground(trunk) + height * (0.4 + 0.6 * Chance(tree, 2));
    // The sawtooth widens the boughs and snaps them back, in eight tiers over the full height.
    const double boughs = 0.17 + 0.11 * Fraction(8 * below_tip / height);
    if (std::abs(p.x - trunk) < std::min(below_tip, height) * boughs) return true;
  }
  return p.y > ground(p.x);
}

Colour AboveWater(Scene scene, Spot p, double shore, Colour water) {
  const double depth = p.y - shore;
  if (depth < 0) return scene(p);
  const double nearness = 1 + depth / 30;
  const double ripple = Noise(p.x / 14 / nearness + 40, 7 * std::sqrt(depth + 4)) - 0.5;
  // Mirrors the spot about the shore. The ripples stretch the depth and push sideways, more so
  // towards the viewer.
  const Spot image = {p.x + 7 * ripple * nearness, shore - depth * (1 + 0.35 * ripple)};
  return Mix(scene(image), water, 0.25 + depth / 220 + 0.15 * ripple);
}

}  // namespace sample
