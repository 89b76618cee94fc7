/*
 * Paints a chip with its pins, on a board with copper tracks. Chip turns the spot into the chip's
 * own frame, middle at the origin, and hands it to Lid inside the rounded package and to Board
 * outside. Board folds the plane onto one half side, so that pins and tracks are described once,
 * and asks TrackDistance for the nearest copper.
 */
#include "sample/paint/noise.h"
#include "sample/paint/shapes.h"
#include "sample/pictures/logo.h"
#include "sample/pictures/scenes.h"

namespace sample {
namespace {

// With the middle of the chip at the origin.
constexpr double HalfSide = 46, PinLength = 9, Pitch = 8;
constexpr int PinsToACorner = 5;
constexpr Box Package = {-HalfSide, -HalfSide, HalfSide, HalfSide};

// To the copper that leaves a pin on the right side, fans out, and ends in a ring.
double TrackDistance(Spot p, int pin, double chance) {
  constexpr double RingRadius = 2.6;
  const Spot start = {HalfSide, (pin + 0.5) * Pitch};
  const Spot bend = start + Spot{36.0 - 5 * pin, 0};
  // Outer pins bend sooner and run further down the diagonal. Pin 0 goes from y = 4 to 6 and pin 1
  // from 12 to 22, so the tracks end up 16 apart instead of 8.
  const Spot bend_back = bend + Spot{1, 1} * (2 + 8 * pin);
  const Spot ring = bend_back + Spot{8 + 90 * chance, 0};
  // The last straight piece stops at the ring's edge, and the ring counts only its circle as
  // copper, so its middle stays open.
  return std::min({Segment{start, bend}.Distance(p), Segment{bend, bend_back}.Distance(p),
                   Segment{bend_back, ring - Spot{RingRadius, 0}}.Distance(p),
                   std::abs(Length(p - ring) - RingRadius)});
}

Colour Board(Spot p) {
  // The eight half sides are mirror images, but for the lengths of their tracks.
  const Spot folded = {std::max(std::abs(p.x), std::abs(p.y)),
                       std::min(std::abs(p.x), std::abs(p.y))};
  // Numbers the half sides 0 to 7, so that mirrored pins get their own chance: (60, -20) gives 1 +
  // 0 + 4 = 5.
  const int half_side = (p.x > 0) + 2 * (p.y > 0) + 4 * (std::abs(p.x) > std::abs(p.y));
  const double along_pin = (folded.x - HalfSide) / PinLength;
  if (along_pin < 1 && folded.y < PinsToACorner * Pitch && Wave(folded.y / Pitch - 0.25) > 0) {
    return Gradient(along_pin, {0x606878, 0xFFFFFF, 0x8890A0, 0xD0D8E0});
  }

  double distance = HalfSide;
  for (int pin = 0; pin < PinsToACorner; ++pin) {
    distance = std::min(distance, TrackDistance(folded, pin, Chance(pin, half_side)));
  }
  const double away = Length(p) / 190;
  const Colour resin = Gradient(away, {0x20A060, 0x14784C, 0x0A4434, 0x04201C});
  const Colour copper = Gradient(away, {0xFFFFD0, 0xFFE888, 0xD8A040, 0x706028});
  // Takes the spot unfolded, since the shadow must fall to the lower right only.
  const double shadow = Ease(-4, 10, Package.Distance(p - Spot{3, 5}));
  return Mix(resin, copper, Ease(1.3, 0.7, distance) + 0.12 * Glow(distance, 3)) *
         (0.3 + 0.7 * shadow);
}

Colour Lid(Spot p) {
  constexpr double LogoWidth = 74;
  constexpr Segment Tick[] = {{{-13, 14}, {-4, 23}}, {{-4, 23}, {14, 2}}};
  if (LogoDistance((p - Spot{-LogoWidth / 2, -26}) * (LogoSize.x / LogoWidth)) < 0)
    return Rgb(0xE8E0D0);

  // Within 2.5 of the edge the slant of the light counts more, so the rim is brighter than the lid
  // at the upper left and darker at the lower right.
  const double rim = Package.Distance(p, 3) > -2.5 ? -(p.x + p.y) / 200 : 0;
  const Colour plastic = Gradient(0.35 - (p.x + p.y) / 400 + rim, {0x08080C, 0x30323C, 0x787C90});
  const double to_tick = std::min(Tick[0].Distance(p), Tick[1].Distance(p));
  return to_tick < 2.8 ? Rgb(0xA0FF90) : plastic + Rgb(0x208030) * Glow(to_tick, 5);
}

}  // namespace

Colour Chip(Spot p) {
  constexpr Spot Middle = {160, 96}, Tilt = {1, -0.22};
  const Spot on_board = Turned(p - Middle, Tilt);
  return Package.Distance(on_board, 3) < 0 ? Lid(on_board) : Board(on_board);
}

}  // namespace sample
