/*
 * Paints a lighthouse, a city with a railway, and a paper boat, all beside or on water. Tower,
 * Houses, Railway and Boat return no colour where they leave the spot free, so a scene asks them
 * from front to back, takes the first answer and falls back on the sky. AboveWater adds the
 * reflections, but for the boat, which PaperBoat mirrors itself.
 */
#include <optional>

#include "sample/paint/noise.h"
#include "sample/paint/shapes.h"
#include "sample/pictures/scenery.h"
#include "sample/pictures/scenes.h"

namespace sample {
namespace {

constexpr Colour Lamplight = Rgb(0xFFD880);

constexpr double IslandShore = 150;
constexpr Spot Lamp = {232, 44};

// With the lamp at the origin.
std::optional<Colour> Tower(Spot p) {
  constexpr Colour Iron = Rgb(0x141628);
  constexpr Box Lantern = {-5, -6, 5, 6}, Balcony = {-10, 6, 10, 9};
  constexpr Triangle Roof = {{-8, -6}, {0, -15}, {8, -6}};
  if (Roof.Holds(p) || Balcony.Holds(p)) return Iron;
  if (Lantern.Holds(p)) return Mix(White, Lamplight, std::abs(p.x) / 4);

  // Runs from -1 to 1 across the tower, whose half width grows from 6 at the lamp to about 14 at
  // the shore. It means nothing above the lamp, where the next line leaves first.
  const double across = p.x / (6 + p.y / 13);
  if (p.y < 0 || p.y > IslandShore - Lamp.y || std::abs(across) > 1) return std::nullopt;
  // The square lifts the bands by 1.5 pixels at the sides, which makes the tower look round. One
  // light and one red band together take 32 pixels, and the window slits sit at 0.75, in the
  // middle of the red.
  const double storey = (p.y - 9 + 1.5 * Square(across)) / 32;
  if (std::abs(p.x) < 1.3 && std::abs(Fraction(storey) - 0.75) < 0.08) return Lamplight;
  const Colour paint = Fraction(storey) < 0.5 ? Rgb(0xE8D8D8) : Rgb(0xC03840);
  return Mix(paint, Iron, 0.42 + 0.42 * across);
}

Colour Island(Spot p) {
  const double rock =
      34 * Ease(105, 12, std::abs(p.x - Lamp.x - 6)) * (0.55 + 0.6 * Crags(p.x / 24, 2));
  // Tested before the tower, so the rock hides its foot.
  if (p.y > IslandShore - rock) {
    const double relief = Crags(p.x / 13, p.y / 9) - (p.y - IslandShore + rock) / 50;
    return Gradient(relief, {0x06070F, 0x0E1020, 0x1C1E34, 0x585070});
  }
  if (const std::optional<Colour> tower = Tower(p - Lamp)) return *tower;

  const double cloud = Ease(0.45, 0.75, Clouds(p.x / 70 + 4, p.y / 15));
  const Colour clear = Gradient(p.y / IslandShore, {0x070B26, 0x14204E, 0x3C3C74, 0xC87878}) +
                       Stars(p) * Ease(130, 40, p.y);
  const Colour sky = Mix(clear, Gradient(p.y / IslandShore, {0x1C2448, 0x343460, 0x503C60}), cloud);
  const Spot beam = Turned(p - Lamp, {1, -0.04});
  const double reach = std::abs(beam.x);
  // The beam widens with the distance from the lamp: 130 pixels out it is full up to 5.4 from its
  // axis and gone at 24. As reach is absolute, it shines to both sides.
  const double in_beam = Ease(4 + reach / 6.5, reach / 24, std::abs(beam.y)) * Glow(reach, 130);
  return sky + Lamplight * (in_beam * (0.5 + 0.2 * cloud) + 0.7 * Glow(Length(beam), 11));
}

constexpr double Quay = 146;

// Row 0 is the farthest.
std::optional<Colour> Houses(Spot p, int row) {
  const double width = 15 + 6 * row;
  const double place = p.x / width + 0.4 * row;
  // Houses are tallest around x = 180, where the factor is at its largest, and shrink towards half
  // of their drawn height away from it.
  const double downtown = 0.5 + 0.6 * Glow(std::floor(place) * width - 180, 80);
  const double roof = Quay - (30 + (84 - 22 * row) * Chance(place, row + 7)) * downtown;
  // The last tenth of a lot stays empty, a gap through which the rows behind show.
  if (p.y < roof || Fraction(place) > 0.9) return std::nullopt;

  const Colour wall = Mix(Gradient(row / 2.0, {0x343068, 0x1C1C44, 0x0C0E24}), Rgb(0x7C3C68),
                          (0.5 - 0.17 * row) * Ease(70, Quay, p.y));
  // Counts panes of 3 by 4 pixels, downwards from the roof.
  const Spot pane = {place * width / 3, (p.y - std::floor(roof)) / 4};
  // Leaves out the strip under the roof and the margins: a house fills 0 to 0.9 of its lot, and
  // windows keep to 0.09 to 0.81 around its middle.
  const bool is_window = Fraction(pane.x) > 0.4 && Fraction(pane.y) > 0.5 && pane.y > 1 &&
                         std::abs(Fraction(place) - 0.45) < 0.36;
  // The noise varies over several panes, so lit windows gather in groups.
  const double awake = Chance(pane.x, pane.y + 50 * row) + 0.3 * Noise(pane.x / 6, pane.y) - 0.85;
  if (!is_window || awake < 0) return wall;
  return Mix(wall, Gradient(3 * awake, {0xFF9840, 0xFFD880, 0xD8F0FF}), 0.35 + 0.3 * row);
}

std::optional<Colour> Railway(Spot p) {
  constexpr Box Train = {24, 122, 168, 131};
  constexpr double Carriage = 36, Arch = 32;
  const double along = (p.x - Train.left) / Carriage;
  // The train is four carriages of 36 pixels, with a gap of about one pixel at the start of each.
  if (Train.Distance(p, 3) < 0 && Fraction(along) > 0.03) {
    const bool is_window = std::abs(p.y - 125.5) < 1.5 && Fraction(7 * along) > 0.3;
    return is_window ? Rgb(0xFFF0C0)
                     : Gradient((p.y - Train.top) / 9, {0x8890B8, 0xB02C48, 0x401428});
  }
  // Measures from the middle of an arch's foot. The factor 1.2 flattens the opening of radius 13
  // to a height of about 11, which leaves some 4 pixels of bridge between its top and the train.
  const Spot in_arch = {(Fraction(p.x / Arch) - 0.5) * Arch, 1.2 * (p.y - Quay)};
  if (p.y > Train.bottom && Length(in_arch) > 13) return Rgb(0x060714);
  return std::nullopt;
}

Colour Skyline(Spot p) {
  if (const std::optional<Colour> railway = Railway(p)) return *railway;
  // Nearest row first, as the first house found hides those behind it.
  for (int row = 2; row >= 0; --row) {
    if (const std::optional<Colour> house = Houses(p, row)) return *house;
  }
  return Gradient(p.y / Quay, {0x080A28, 0x1C1850, 0x5C2C74, 0xE06870}) +
         Stars(p) * Ease(100, 20, p.y) + Sun(p, {58, 38}, 12, Rgb(0x585858));
}

constexpr double SeaHorizon = 104;

Colour Sunset(Spot p) {
  const Colour sky = Gradient(p.y / SeaHorizon, {0x2C2860, 0x80407C, 0xE8686C, 0xFFB060}) +
                     Sun(p, {218, 88}, 17, Rgb(0x886420));
  const double cloud = Ease(0.5, 0.7, Clouds(p.x / 85 + 9, p.y / 8));
  return Mix(sky, Gradient(p.y / SeaHorizon, {0x483068, 0xC85878, 0xFFA878}), 0.8 * cloud);
}

// With the middle of its water line at the origin.
std::optional<Colour> Boat(Spot p) {
  constexpr Spot Bow = {54, -30}, Stern = {-54, -30}, Waist = {0, -14}, Top = {0, -56};
  constexpr Spot ForeFoot = {30, 0}, AftFoot = {-30, 0};
  constexpr struct {
    Triangle paper;
    int colour;
  } Folds[] = {
      {{Stern, Waist, AftFoot}, 0xC8A8C4},    {{Waist, Bow, ForeFoot}, 0xFFE0C8},
      {{Waist, ForeFoot, AftFoot}, 0xE4C0C4}, {{Top, Waist, {-25, -21}}, 0xB898BC},
      {{Top, {25, -21}, Waist}, 0xFFF0D8},    {{Stern, {0, -27}, Waist}, 0x80608C},
      {{{0, -27}, Bow, Waist}, 0xC88888},
  };
  // The first triangle that holds the spot wins, so the inner side of the paper comes last and
  // shows only where nothing lies before it.
  for (const auto& [paper, colour] : Folds) {
    if (paper.Holds(p)) return Rgb(colour) * (0.88 - p.y / 330);
  }
  return std::nullopt;
}

}  // namespace

Colour Lighthouse(Spot p) { return AboveWater(Island, p, IslandShore, Rgb(0x060C24)); }

Colour City(Spot p) { return AboveWater(Skyline, p, Quay, Rgb(0x0A0A28)); }

Colour PaperBoat(Spot p) {
  constexpr Spot Keel = {106, 150};
  // The boat floats 46 pixels below the horizon, so mirroring it about the horizon would put its
  // image in the wrong place.
  const Colour sea = AboveWater(Sunset, p, SeaHorizon, Rgb(0x182050));
  const Spot at = p - Keel;
  if (at.y < 0) return Boat(at).value_or(sea);
  // Flips the boat about its own water line and shortens the image, from 56 pixels to about 43.
  // The ripples shift it more the deeper it goes.
  const Spot image = {at.x + at.y / 3 * (Noise(p.x / 20, p.y / 1.5) - 0.5), -1.3 * at.y};
  // Where the image misses the boat, 1.25 * 0.8 = 1 gives back the plain sea, so only the boat's
  // reflection is darkened. Its share falls from 0.6 to nothing at 48 pixels, just past the
  // image's end.
  return Mix(sea, Boat(image).value_or(sea * 1.25) * 0.8, 0.6 - at.y / 80);
}

}  // namespace sample
