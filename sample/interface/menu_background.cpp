/*
 * Paints the menu's backdrop as a function from spots to colours. Valley gives the landscape, and
 * Background mirrors it in the water and lays the foot, the panel rims and the logo over it.
 * PaintMenuBackground samples that scene and reduces it to palette entries, then clears the panels
 * and the foot, and writes the captions last so that they stand on plain ground.
 */
#include "pc/code_page.h"
#include "reader/art/menu_font.h"
#include "reader/art/palettes.h"
#include "sample/interface/interface_file.h"
#include "sample/paint/noise.h"
#include "sample/paint/reduction.h"
#include "sample/paint/shapes.h"
#include "sample/pictures/logo.h"
#include "sample/pictures/scenery.h"

namespace sample {
namespace {

using namespace pc::literals;

// The reader writes entry 1 on entry 0, and draws its arrow in the topmost entries.
constexpr std::uint8_t Ground = 0, Text = 1, Amber = reader::FirstArrowEntry + 2;
constexpr EntryRange PaintedEntries = {2, reader::FirstArrowEntry - 1};

constexpr Box Panels[] = {{52, 152, 216, 328}, {372, 152, 588, 328}};
constexpr double PanelRadius = 7, RimWidth = 3;
constexpr Box Foot = {0, 456, pc::Frame::Width, pc::Frame::MaxHeight};

constexpr double Shore = 376;
constexpr Spot SunAt = {294, 344};
constexpr Spot LogoAt = {(pc::Frame::Width - LogoSize.x) / 2, 28};

// The last two lie on the same line in two colours. Each has blanks where the other has words, and
// Write leaves the pixels of a blank alone.
constexpr struct {
  pc::Point at;
  std::string_view text;
  std::uint8_t entry;
} Captions[] = {
    {{52, 120}, "T H E   D I S K   M A G A Z I N E", Text},
    {{484, 120}, "I S S U E   1", Amber},
    {{52, 461}, "↑↓←→           Enter                       1-5            Esc"_cp, Amber},
    {{52, 461}, "     move            show titles, read         tunes          leave", Text},
};

Colour Valley(Spot p) {
  constexpr int RidgeCount = 3;
  // Heights grow downwards: the bank is at 420 under the sun, 44 below the shore, and rises to 370
  // from 250 pixels away.
  const auto bank = [](double x) { return Shore + 44 - 50 * Ease(40, 250, std::abs(x - SunAt.x)); };
  if (InForest(p, bank, 40)) return Rgb(0x0A0A1C);

  const double flank = Ease(-10, 250, std::abs(p.x - SunAt.x));
  // Goes from the nearest and darkest ridge to the farthest, and the first one that covers the
  // spot hides those behind it.
  for (int ridge = RidgeCount - 1; ridge >= 0; --ridge) {
    const double rise = (128 - 42 * ridge) * Crags(p.x / 120 + 2, 7.7 * ridge + 1);
    const double crest = Shore - 3 * (RidgeCount - ridge) + 5 - rise * (0.04 + 1.2 * flank);
    if (p.y < crest) continue;
    const Colour rock = Gradient(ridge / (RidgeCount - 1.0), {0x68386C, 0x40285C, 0x201840});
    return Mix(rock, Rgb(0xE07868), 0.5 * Ease(Shore - 90, Shore + 10, p.y) - 0.1 * ridge);
  }
  const Colour sky =
      Gradient(p.y / Shore, {0x060820, 0x0C1238, 0x1C1C58, 0x582C74, 0xC8506C, 0xFFA050});
  const double cloud = Ease(0.5, 0.72, Clouds(p.x / 150 + 3, p.y / 13)) * Ease(150, 250, p.y);
  const Colour sun = Sun(p, SunAt, 30, Rgb(0x786020)) * Ease(140, 280, p.y);
  // The stars are at full strength down to a height of 60 and have faded out at 240.
  return Mix(sky + sun, Rgb(0xF88878), 0.5 * cloud) + Stars(p * 0.8) * Ease(240, 60, p.y);
}

Colour Background(Spot p) {
  if (Foot.Distance(p) < 1) return Rgb(0xB06820);
  Colour colour = AboveWater(Valley, p, Shore, Rgb(0x101038));
  for (const Box& panel : Panels) {
    const double distance = panel.Distance(p, PanelRadius);
    // This also gilds the inside of the panel, which PaintMenuBackground clears later. What stays
    // is a rim 2 pixels wide, with a darker line around it.
    if (distance < RimWidth - 1) {
      return Gradient((p.y - panel.top) / (panel.bottom - panel.top),
                      {0xFFE090, 0xE08828, 0x904018});
    }
    if (distance < RimWidth) colour = colour * 0.4;
  }
  return GoldenLogo(p - LogoAt, colour);
}

bool IsPlain(Spot p) {
  const auto holds = [&](const Box& panel) { return panel.Distance(p, PanelRadius) < 0; };
  return Foot.Holds(p) || std::ranges::any_of(Panels, holds);
}

}  // namespace

Canvas PaintMenuBackground() {
  constexpr int Samples = 2;
  Canvas canvas = Reduce(Expose(Background, pc::Frame::Width, pc::Frame::MaxHeight, Samples),
                         reader::StartMenuPalette, PaintedEntries, Dither::Lines);
  for (int y = 0; y < canvas.height(); ++y) {
    for (int x = 0; x < canvas.width; ++x) {
      // Must follow the reduction, which hands out painted entries from 2 on and so cannot yield
      // the ground itself.
      if (IsPlain({x + 0.5, y + 0.5})) canvas[{x, y}] = Ground;
    }
  }
  for (const auto& [at, text, entry] : Captions) canvas.Write(at, reader::MenuFont, text, entry);
  return canvas;
}

}  // namespace sample
