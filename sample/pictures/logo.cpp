/*
 * Describes a word as one signed distance and paints it in gold. LogoDistance joins strokes, boxes
 * and a rounded ring by taking the least distance, then cuts the result to the bounds. GoldenLogo
 * reads that distance from outside to inside: background, shadow, outline, bevel and face.
 */
#include "sample/pictures/logo.h"

#include "sample/paint/shapes.h"

namespace sample {
namespace {

constexpr double HalfStroke = 9.5;
constexpr double Bevel = 3.5;
constexpr Box Bounds = {0, 0, LogoSize.x, LogoSize.y};

// Strokes that reach beyond the bounds are cut off flat.
constexpr Segment Strokes[] = {
    {{9, -9}, {9, 89}},     {{14, 46}, {64, -9}},   {{28, 34}, {66, 89}},    // K
    {{91, -9}, {91, 89}},                                                    // E
    {{157, -9}, {157, 89}},                                                  // L
    {{200, -9}, {236, 82}}, {{236, 82}, {272, -9}},                          // V
    {{275, 89}, {311, -2}}, {{311, -2}, {347, 89}}, {{292, 58}, {330, 58}},  // A
    {{373, -9}, {373, 89}}, {{375, 3}, {427, 77}},  {{429, -9}, {429, 89}},  // N
};

// The E's three and the L's one.
constexpr Box Arms[] = {{85, 0, 136, 17}, {85, 31, 128, 48}, {85, 63, 136, 80}, {151, 63, 202, 80}};

// The middle line of the O.
constexpr Box Ring = {450 + HalfStroke, HalfStroke, LogoSize.x - HalfStroke,
                      LogoSize.y - HalfStroke};
// Belongs to the middle line; the outer edge has a radius of 37.5 and the inner one 18.5.
constexpr double RingRadius = 28;

}  // namespace

double LogoDistance(Spot p) {
  // The absolute value turns the filled box into its outline, and taking off half a stroke gives
  // that outline its thickness.
  double distance = std::abs(Ring.Distance(p, RingRadius)) - HalfStroke;
  for (const Segment& stroke : Strokes)
    distance = std::min(distance, stroke.Distance(p) - HalfStroke);
  for (const Box& arm : Arms) distance = std::min(distance, arm.Distance(p));
  return std::max(distance, Bounds.Distance(p));
}

Colour GoldenLogo(Spot p, Colour behind) {
  constexpr double Outline = 2, ShadowReach = 16;
  constexpr Spot ShadowShift = {3, 6}, ToLight = {-0.3, -0.4};
  // Spares the distance work far from the word. The shadow is shifted by about 6.7 and fades out
  // over 8 more, so ShadowReach must stay above their sum.
  if (Bounds.Distance(p) > ShadowReach) return behind;
  const double distance = LogoDistance(p);
  if (distance > Outline)
    return behind * (0.35 + 0.65 * Ease(-2, 8, LogoDistance(p - ShadowShift)));
  if (distance > 0) return Rgb(0x180A14);

  if (distance > -Bevel) {
    // Steps half a pixel to the upper left. Where that leads out of the letter the distance grows
    // and the bevel turns bright; where it leads further in, the bevel turns dark. The step's
    // length keeps the change within 0.5 either way, so the gradient is used from end to end.
    const double facing = LogoDistance(p + ToLight) - distance;
    return Gradient(0.5 + facing, {0x70280C, 0xC86818, 0xFFC860, 0xFFFCE8});
  }
  const double down = p.y / LogoSize.y;
  // The jump from pale to dark gold at 0.52 looks like a horizon mirrored in metal.
  return down < 0.52 ? Gradient(down / 0.52, {0xFFF8D8, 0xFFE080, 0xF8B038})
                     : Gradient((down - 0.52) / 0.48, {0xB04810, 0xE88020, 0xFFC860});
}

}  // namespace sample
