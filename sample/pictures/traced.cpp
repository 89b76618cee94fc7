/*
 * Paints two scenes by following a ray from the eye through each spot. Through builds the ray, and
 * DistanceTo and DistanceToPlane tell how far along it a surface lies, so comparing distances
 * decides what is seen. Balls goes through Trace, which calls itself for reflections. Planet finds
 * the globe and its rings directly, and sends second rays to the sun for the shadows they cast on
 * each other.
 */
#include <limits>

#include "sample/paint/noise.h"
#include "sample/pictures/gallery.h"
#include "sample/pictures/scenery.h"
#include "sample/pictures/scenes.h"

// Scenes in space: x to the right, y upwards, z away from the eye.
namespace sample {
namespace {

// Larger than any real distance, so a miss loses every comparison with a hit.
constexpr double Never = std::numeric_limits<double>::infinity();
constexpr double Nearest = 1e-6;  // keeps a ray from hitting the surface that it leaves

struct Ray {
  Vector At(double distance) const { return origin + direction * distance; }

  Vector origin;
  Vector direction;  // of length 1
};

struct Ball {
  Vector centre;
  double radius;
  Colour paint = White;
  double gloss = 0;
};

// Finds where the ray enters the ball; the formula relies on a direction of length 1. Straight at
// a unit ball 12 away, along is 12, chord is 1 - 144 + 144 = 1, and the distance 11. Seen from
// inside, the entry lies behind the origin and counts as a miss.
double DistanceTo(const Ball& ball, const Ray& ray) {
  const Vector to_centre = ball.centre - ray.origin;
  const double along = Dot(to_centre, ray.direction);
  const double chord = Square(ball.radius) - Dot(to_centre, to_centre) + Square(along);
  if (chord < 0) return Never;
  const double distance = along - std::sqrt(chord);
  return distance > Nearest ? distance : Never;
}

// The plane goes through the origin.
double DistanceToPlane(Vector normal, const Ray& ray) {
  const double approach = Dot(ray.direction, normal);
  // A ray along the plane would divide by zero. A plane behind the ray gives a negative distance,
  // which the next line turns into a miss.
  const double distance = approach == 0 ? Never : -Dot(ray.origin, normal) / approach;
  return distance > Nearest ? distance : Never;
}

Ray Through(Spot p, Vector eye, double horizon, double focal_length) {
  // Rows count downwards but y points up, hence the subtraction; a spot on the horizon row looks
  // level. A longer focal length narrows the view.
  return {eye, Unit(Vector{p.x - PictureWidth / 2.0, horizon - p.y, focal_length})};
}

constexpr Vector Up = {0, 1, 0};
// Each centre is as high as its radius, so the balls rest on the floor.
constexpr Ball Still[] = {
    {{0, 1, 0.4}, 1, Rgb(0xC8D0E0), 0.85},
    {{-1.75, 0.6, -0.5}, 0.6, Rgb(0xE82838), 0.15},
    {{1.6, 0.5, -0.9}, 0.5, Rgb(0xFFB020), 0.25},
    {{-0.45, 0.26, -1.75}, 0.26, Rgb(0x18B8B0), 0.15},
};

Colour Evening(Vector direction) {
  return Gradient(std::sqrt(std::abs(direction.y)),
                  {0xFFD0A0, 0xE08C8C, 0x6060A8, 0x283070, 0x141840});
}

Colour Trace(const Ray& ray, int bounces) {
  // If the ray misses all the balls this is simply the first one, at distance Never, and the floor
  // or the sky wins below.
  const Ball& ball =
      *std::ranges::min_element(Still, {}, [&](auto& b) { return DistanceTo(b, ray); });
  const double distance = std::min(DistanceTo(ball, ray), DistanceToPlane(Up, ray));
  if (distance == Never) return Evening(ray.direction);

  const Vector hit = ray.At(distance);
  const bool on_floor = distance < DistanceTo(ball, ray);
  const Vector normal = on_floor ? Up : Unit(hit - ball.centre);
  const Spot tile = Turned({hit.x, hit.z}, {2, 1});
  // Equal halves in both directions make a dark tile, which gives a chequerboard of tiles with
  // side 1.
  const bool is_dark = (Fraction(tile.x / 2) < 0.5) == (Fraction(tile.y / 2) < 0.5);
  const Colour paint = on_floor ? Rgb(is_dark ? 0x242850 : 0xF0E0D0) : ball.paint;

  // Starts on the surface itself; Nearest stops a ball from shading its own lit side.
  const Ray to_sun = {hit, Unit(Vector{-0.7, 0.8, -0.55})};
  const bool is_lit =
      std::ranges::all_of(Still, [&](auto& b) { return DistanceTo(b, to_sun) == Never; });
  const double sunlight = is_lit ? Saturate(Dot(normal, to_sun.direction)) : 0;
  Colour colour = paint * (Rgb(0x484468) + Rgb(0xE0CCA8) * sunlight);

  const double facing = -Dot(ray.direction, normal);
  const Ray mirrored = {hit, ray.direction + normal * (2 * facing)};
  // Surfaces mirror more at a glancing angle: head on, facing is 1 and nothing is added, while
  // near 0 it adds up to 0.4.
  const double gloss = (on_floor ? 0.15 : ball.gloss) + 0.4 * Square(Square(1 - facing));
  // The count bounds the recursion; starting at 3, a spot costs at most four calls.
  if (bounces > 0) colour = Mix(colour, Trace(mirrored, bounces - 1), gloss);
  if (is_lit) colour += White * Square(Glow(Length(mirrored.direction - to_sun.direction), 0.2));
  // Distant points sink into the colour at the horizon, so the floor has no hard end.
  return Mix(Evening({}), colour, Glow(distance, 26));
}

// With radius 1 at the origin, a point on the globe is also its own normal, which Planet uses for
// the sunlight.
constexpr Ball Globe = {{}, 1};

// How much of the light the rings stop at that point of their plane.
double RingDensity(Vector at) {
  const double radius = Length(at);
  const double gap = Ease(0.025, 0.05, std::abs(radius - 1.87));
  return Ease(1.3, 1.45, radius) * Ease(2.25, 2.2, radius) * gap * (0.4 + Clouds(7 * radius, 3));
}

}  // namespace

Colour Balls(Spot p) { return Trace(Through(p, {0, 1.45, -6}, 62, 330), 3); }

Colour Planet(Spot p) {
  const Vector axis = Unit(Vector{-0.32, 1, -0.3});
  const Vector to_sun = Unit(Vector{-1, 0.3, -0.6});
  const Ray ray = Through(p, {0, 0, -12}, PictureHeight / 2.0, 740);
  const double nebula = Ease(0.35, 0.95, Clouds(p.x / 90, p.y / 70 + 5));
  Colour colour = Gradient(nebula, {0x03040E, 0x141444, 0x482468}) + Stars(p);

  const double to_globe = DistanceTo(Globe, ray);
  if (to_globe != Never) {
    const Vector hit = ray.At(to_globe);
    // The product with the axis is the height between the poles, so the clouds form belts; the
    // inner clouds make them waver.
    const double belt = Clouds(5 * Dot(hit, axis) + 0.3 * Clouds(4 * hit.x, 9 * hit.y), 8);
    // Where the way to the sun crosses the plane of the rings, they dim the globe according to
    // their density there. The Never case has to be kept out, as it would give an infinite point.
    const double to_shade = DistanceToPlane(axis, {hit, to_sun});
    const double shade = to_shade == Never ? 0 : RingDensity(hit + to_sun * to_shade);
    colour = Gradient(2 * belt - 0.45, {0x984830, 0xE09858, 0xFFE8B8}) *
             (Rgb(0x10101E) + White * (Ease(-0.2, 0.9, Dot(hit, to_sun)) * (1 - 0.7 * shade)));
  }
  // Draws the rings only where they are nearer than the globe, so their far half passes behind it.
  // If the ray misses both, Never < Never is false and the sky stays.
  if (const double to_rings = DistanceToPlane(axis, ray); to_rings < to_globe) {
    const Vector hit = ray.At(to_rings);
    const double light = DistanceTo(Globe, {hit, to_sun}) == Never ? 1 : 0.1;
    colour = Mix(colour, Gradient(Length(hit) - 1.3, {0xB08870, 0xF0D8B0, 0xA8A8C8}) * light,
                 RingDensity(hit));
  }
  return colour;
}

}  // namespace sample
