/*
 * Paints a tilted floppy disk with its shadow over a burst of rays. Floppy turns pixels into
 * millimetres from the disk's middle, and the sign of ShellDistance chooses between Disk and Rays.
 * Disk tries the shutter first, then the label, and shades what is left as moulded plastic; Paper
 * fills in the label.
 */
#include "sample/paint/noise.h"
#include "sample/paint/shapes.h"
#include "sample/pictures/logo.h"
#include "sample/pictures/scenery.h"
#include "sample/pictures/scenes.h"

namespace sample {
namespace {

// The disk is measured in millimetres from its middle.
constexpr Box Shell = {-45, -47, 45, 47};
// Begins above the shell's top edge, so no upper rim of it shows.
constexpr Box Recess = {-32, -48, 26, -14};
constexpr Box Shutter = {-22, -47, 25, -15};
constexpr Box Slot = {5, -43, 17, -19};
constexpr Box Label = {-36, -7, 36, 45};
constexpr Box Holes[] = {{-42.5, 37, -38.5, 41}, {38.5, 37, 42.5, 41}};
constexpr Box FigureOne = {23, 22, 26, 39};

double ShellDistance(Spot p) {
  // Cuts the upper right corner, where x - y reaches 92, back to 86, which takes 6 off either
  // edge. The root makes it a true distance, fit to be combined with the others.
  const double cut_corner = (p.x - p.y - 86) / std::sqrt(2.0);
  double distance = std::max(Shell.Distance(p, 3), cut_corner);
  // The larger of a distance and a negated one takes the second shape out of the first.
  for (const Box& hole : Holes) distance = std::max(distance, -hole.Distance(p));
  return distance;
}

Colour Paper(Spot p) {
  constexpr double LogoWidth = 64, BandEnd = 12, StripesEnd = 17;
  if (p.y < BandEnd) {
    const Spot in_logo = (p - Spot{-LogoWidth / 2, -2}) * (LogoSize.x / LogoWidth);
    return LogoDistance(in_logo) < 0 ? Gradient(in_logo.y / LogoSize.y, {0xFFF0B0, 0xFFA028})
                                     : Rgb(0x181838);
  }
  if (p.y < StripesEnd) return Gradient((p.x - Label.left) / 72, {0xD83858, 0xFF8030, 0xFFD048});
  if (FigureOne.Holds(p) || Segment{{19.5, 27}, {24, 23.2}}.Distance(p) < 1.2) return Rgb(0xD03040);
  // The rules are 7 apart and 0.7 thick, and end at 13 to keep clear of the figure on the right.
  const bool on_rule = p.x > -31 && p.x < 13 && Fraction((p.y - StripesEnd - 1) / 7) > 0.9;
  return on_rule ? Rgb(0x98A8C8) : Gradient((p.x + p.y) / 110 + 0.2, {0xFFFAEC, 0xE0D4C4});
}

Colour Disk(Spot p) {
  if (Shutter.Distance(p, 1.5) < 0) {
    if (Slot.Distance(p, 1) < 0) return Gradient((p.y + 43) / 24, {0x140C10, 0x503428, 0x140C10});
    // Noise that changes slowly along x and fast along y gives the metal its sideways grain.
    const double brushed = (p.x + 0.5 * p.y + 46) / 66 + 0.1 * Noise(p.x / 14, 2 * p.y);
    return Gradient(brushed, {0x8890A8, 0xF8FAFF, 0xA8B0C8, 0x707890, 0xC0C8D8});
  }
  if (Label.Distance(p, 2) < 0) return Paper(p);

  // Where the surface rises towards the light it is brighter.
  const auto height = [](Spot at) {
    return Ease(0, -1.6, ShellDistance(at)) + 0.5 * Ease(-0.5, 0.5, Recess.Distance(at, 2)) +
           0.5 * Ease(0.5, 1.5, Label.Distance(at, 2));
  };
  // Compares the height a little to the lower right with the height here. It is positive on upper
  // left edges of the shell, which move up the gradient, and negative on the opposite ones.
  const double slope = height(p + Spot{0.3, 0.3}) - height(p);
  return Gradient(0.42 - (p.x + p.y) / 520 + slope, {0x0C1440, 0x2048A8, 0x4888E0, 0xC0E0FF});
}

// Needs a spot away from the middle, as Unit divides by the length. Floppy calls it only outside
// the shell, which covers the middle.
Colour Rays(Spot from_middle) {
  const double distance = Length(from_middle);
  const Spot direction = Unit(from_middle) * 5;
  // Samples the noise on a circle, so it depends on the direction alone and closes without a seam.
  const double rays = Noise(direction.x + 20, direction.y + 20);
  return Gradient(distance / (165 + 70 * rays),
                  {0xFFF0B0, 0xFFC060, 0xE86848, 0x782868, 0x281850, 0x0C1030}) +
         Stars(from_middle) * Ease(90, 150, distance);
}

}  // namespace

Colour Floppy(Spot p) {
  constexpr Spot Middle = {160, 95}, Tilt = {1, 0.17}, ShadowShift = {2, 4};
  constexpr double PixelsPerMillimetre = 1.62;
  const Spot on_disk = Turned(p - Middle, Tilt) * (1 / PixelsPerMillimetre);
  if (ShellDistance(on_disk) < 0) return Disk(on_disk);
  return Rays(p - Middle) * (0.5 + 0.5 * Ease(-2, 4, ShellDistance(on_disk - ShadowShift)));
}

}  // namespace sample
