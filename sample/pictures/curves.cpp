/*
 * Paints two pictures from formulas alone: a Julia set, coloured by how long a point stays near
 * the origin, and five glowing curves above each other on a faint grid. Both work out a spot's
 * colour without regard to its neighbours, and share only the middle of the picture.
 */
#include "sample/paint/noise.h"
#include "sample/pictures/gallery.h"
#include "sample/pictures/scenes.h"

namespace sample {
namespace {

constexpr Spot Middle = {PictureWidth / 2.0, PictureHeight / 2.0};

struct Voice {
  double (*shape)(double t);
  double wavelength;
  int colour;
};

constexpr Voice Voices[] = {
    {[](double t) { return 0.7 * Wave(t) + 0.35 * Wave(2 * t); }, 52, 0xFF9038},
    {[](double t) { return std::clamp(3 * Wave(t), -0.8, 0.8); }, 36, 0x4880FF},
    {Wave, 84, 0x38E0C0},
    {[](double t) { return Wave(3 * t) * (1 - Fraction(t)); }, 70, 0xFF48A8},
    {[](double t) { return 0.6 * Wave(t) + 0.4 * Wave(3 * t); }, 64, 0xFFD040},
};

}  // namespace

Colour JuliaSet(Spot p) {
  constexpr Spot Constant = {-0.77, 0.135};
  constexpr int MostSteps = 400;
  // Compared with a squared length, so a point is given up once it is 100 from the origin.
  constexpr double Gone = 1e4;
  Spot z = (p - Middle) * (1 / 108.0);
  double stay = 0;  // a step counts for less the further out it lands, so no bands show
  for (int step = 0; step < MostSteps && Dot(z, z) < Gone; ++step) {
    z = Spot{Square(z.x) - Square(z.y), 2 * z.x * z.y} + Constant;
    stay += 1 / (1 + Dot(z, z) / 4);
  }
  // The root spreads out the low counts, where most of the gradient would otherwise be skipped: a
  // stay of 19 lands at 0.32 instead of 0.1.
  return Gradient(std::sqrt(stay / 190),
                  {0x040210, 0x1C0C44, 0x6C1C78, 0xE04858, 0xFFA840, 0xFFF4C8, 0x48B8D8, 0x142868});
}

Colour FiveWaves(Spot p) {
  constexpr double GridSize = 16, Spacing = 35, Swing = 14;
  const bool on_grid = std::min(Fraction(p.x / GridSize), Fraction(p.y / GridSize)) < 1 / GridSize;
  Colour colour = Rgb(on_grid ? 0x282450 : 0x14102C) * Glow(Length(p - Middle), 190);
  for (double level = Middle.y - 2 * Spacing; const Voice& voice : Voices) {
    const auto curve = [&](double x) {
      // Calms the curves towards the left and right edges; they swing fully only within 50 pixels
      // of the middle.
      const double swell = Ease(Middle.x, 50, std::abs(x - Middle.x));
      return level + Swing * swell * voice.shape(x / voice.wavelength);
    };
    const double gap = p.y - curve(p.x);
    // The gap is measured straight down, which is too far where the curve is steep. Dividing by
    // the length of one step along the curve corrects that, so the line keeps its width: at a
    // slope of 3, a gap of 3.16 counts as 1.
    const double distance = gap / Length(Spot{1, curve(p.x + 0.5) - curve(p.x - 0.5)});
    colour += Rgb(voice.colour) * (0.9 * Glow(distance, 1.1) + 0.22 * Glow(p.y - level, 11)) +
              White * (0.45 * Glow(distance, 0.5));
    level += Spacing;
  }
  return colour;
}

}  // namespace sample
