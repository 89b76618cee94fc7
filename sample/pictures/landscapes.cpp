/*
 * Paints mountain ridges at sundown, sand dunes, and an aurora over water. Layers are laid over
 * the sky from back to front, each replacing what it covers, while light such as stars and suns is
 * added. Forests are the nearest layer and are tested first, which spares the work behind them.
 * Aurora has PolarNight painted down to the shore and mirrored below it.
 */
#include "sample/paint/noise.h"
#include "sample/pictures/scenery.h"
#include "sample/pictures/scenes.h"

namespace sample {
namespace {

struct Dune {
  Spot peak;
  double size;
};

// The order matters: Dunes lets a later entry cover an earlier one.
constexpr Dune DunesFromBack[] = {{{30, 84}, 0.35}, {{150, 82}, 0.35}, {{285, 80}, 0.4},
                                  {{88, 90}, 0.6},  {{222, 84}, 0.85}, {{20, 122}, 1.0},
                                  {{128, 120}, 1.5}};

// The sun stands to the left, so a dune is in shadow to the right of its winding spine.
Colour Sand(Spot from_peak, double size) {
  // In units of the dune's size, one pattern serves small and large dunes alike.
  const auto [x, y] = from_peak * (1 / size);
  const double spine = 0.7 * y + 13 * Wave(y / 46) * Ease(-6, 22, y);
  const double ripples = Wave(y / 2.6 + x / 16 + 2.5 * Noise(x / 14, y / 9)) * Ease(0.7, 1.5, size);
  const Colour lit = Gradient(y / 70 + (spine - x) / 260 + 0.05 * ripples,
                              {0xFFCF82, 0xF29A4A, 0xCB6234, 0x8E3C30});
  const Colour shaded =
      Gradient((x - spine) / 110 + 0.02 * ripples, {0x4A2242, 0x6E3248, 0x9A4A48});
  // Small dunes count as far away and fade into haze: size 0.35 takes 0.47 of the haze colour,
  // size 0.85 only 0.07.
  return Mix(Mix(lit, shaded, Ease(-0.6, 0.6, x - spine)), Rgb(0xF0B094), 0.75 - 0.8 * size);
}

constexpr double AuroraShore = 142;

Colour Curtains(Spot p) {
  Colour light;
  for (int curtain = 0; curtain < 3; ++curtain) {
    const double x = p.x + 0.002 * (p.x - 160) * (100 - p.y);  // the rays fan out
    // The lower edge of the curtain. Each further curtain hangs 24 pixels higher and reads other
    // rows of the noise, so that their folds differ.
    const double hem = 96 - 24 * curtain - x / 12 + 13 * Wave(x / 190 + 0.37 * curtain) +
                       9 * Noise(x / 22, 5 * curtain);
    const double height = hem - p.y;
    const double rays = 0.35 + Clouds(x / 7, 9 * curtain);
    const double strength = Ease(0.1, 0.8, Noise(x / 95 + 2, 3 * curtain + 1)) + 0.2;
    // The light sets in sharply at the hem and dies away upwards, more slowly where the rays are
    // strong, so strong rays also reach higher.
    light += Gradient(height / 52, {0x7CFFB0, 0x20D8A0, 0x4878E0, 0xB048D0}) *
             (0.8 * strength * rays * Ease(-6, 3, height) * Glow(height, 19 * rays));
  }
  return light;
}

Colour PolarNight(Spot p) {
  // The trees' ground lies at 164 around x = 175, below the shore at 142, so only the tallest tips
  // show there. Towards the left edge it rises to 137 and the forest closes.
  const auto shore = [](double x) {
    return AuroraShore + 22 - 27 * Ease(40, 150, std::abs(x - 175));
  };
  if (InForest(p, shore, 36)) return Rgb(0x02060C);
  const double below_crest = p.y - (AuroraShore + 4 - 50 * Crags(p.x / 75 + 3, 7.3));
  if (below_crest > 0) {
    // Snow thins out with the depth below the crest, and the crags break up its lower edge.
    const double snow = Crags(p.x / 20 + p.y / 40, p.y / 22) - below_crest / 45;
    return Gradient(snow * 1.25, {0x0A1828, 0x122A40, 0x2C5C70, 0x8CD0C8});
  }
  return Gradient(p.y / AuroraShore, {0x040618, 0x081430, 0x10364A}) + Stars(p) + Curtains(p);
}

}  // namespace

Colour Ridges(Spot p) {
  constexpr int RidgeCount = 5;
  constexpr Spot SunAt = {212, 62};
  const auto hill = [](double x) { return 166 + x / 7 + 8 * Noise(x / 40, 3); };
  if (InForest(p, hill, 52)) return Rgb(0x0E1026);

  Colour colour = Gradient(p.y / 100, {0x45549A, 0xB07CA8, 0xF8A488, 0xFFD898});
  colour = Mix(colour, Rgb(0xFFD0B0), 0.55 * Ease(0.5, 0.75, Clouds(p.x / 80, p.y / 9)));
  colour += Sun(p, SunAt, 11, Rgb(0x806028));
  for (int ridge = 0; ridge < RidgeCount; ++ridge) {
    const double nearness = ridge / (RidgeCount - 1.0);
    // Nearer ridges start lower and are drawn wider. The second argument picks another row of
    // crags for each ridge, so no outline repeats.
    const double crest = 102 + 21 * ridge - 46 * Crags(p.x / (85 + 14 * ridge) + 5, 11.3 * ridge);
    if (p.y < crest) continue;
    const Colour rock = Gradient(nearness, {0xC888A0, 0x8A6498, 0x524880, 0x2A2C5C});
    const Colour mist = Gradient(nearness, {0xFFC8A0, 0xE8A0A0, 0xA880A8, 0x60588C});
    // Fog thickens downwards from the crest, so the next ridge stands out against a pale foot.
    const double fog = (p.y - crest) / 40 * (0.4 + 1.2 * Clouds(p.x / 50, p.y / 10));
    colour = Mix(rock, mist, fog) + Rgb(0x503010) * Glow(Length(p - SunAt), 45);
  }
  return colour;
}

Colour Dunes(Spot p) {
  constexpr double Horizon = 98;
  Colour colour = Gradient(p.y / Horizon, {0x1C4478, 0x4884A4, 0xB4B8B0, 0xFFCC98}) +
                  Sun(p, {46, 44}, 8, Rgb(0x806838));
  if (p.y > Horizon) colour = Gradient((p.y - Horizon) / 60, {0xE8A078, 0xB85C3C});
  for (const auto& [peak, size] : DunesFromBack) {
    // A hyperbola rounds off the peak: it is 0 at the middle, and 1 at 3 units to the side, since
    // the root of 9 + 16 is 5. The next line flattens the slopes further out.
    const double aside = std::sqrt(Square((p.x - peak.x) / size) + 16) - 4;
    const double drop = size * 0.5 * aside / (1 + aside / 190);
    if (p.y > peak.y + drop) colour = Sand(p - peak, size);
  }
  return colour;
}

Colour Aurora(Spot p) { return AboveWater(PolarNight, p, AuroraShore, Rgb(0x04101E)); }

}  // namespace sample
