/*
 * Paints the picture of the control bar below the page. The plate is computed as free colours and
 * reduced to a range of palette entries; released buttons, captions and the counter's wells then
 * go over it in fixed entries. Button and counter places come from the page view in screen
 * coordinates, and OnBar shifts them, so what the reader draws later lands exactly on the painted
 * places.
 */
#include "reader/art/menu_font.h"
#include "reader/art/palettes.h"
#include "reader/magazine/page_view.h"
#include "sample/interface/interface_file.h"
#include "sample/paint/reduction.h"
#include "sample/paint/shapes.h"
#include "sample/pictures/logo.h"

namespace sample {
namespace {

using formats::CellHeight;
using formats::CellWidth;
using pc::Point;

constexpr int BarTop = formats::PageHeight;
constexpr int BarHeight = pc::Frame::MaxHeight - BarTop;

// Between the buttons' colours and the counter's. No fade of a page touches these.
constexpr EntryRange BarEntries = {reader::FirstButtonEntry + 15, 254};

enum ButtonEntry : std::uint8_t {
  Shadow = reader::FirstButtonEntry,
  Edge = Shadow + 5,
  Quiet,
  Bright,
  Amber = Shadow + 13,
};

constexpr std::array<std::string_view, reader::TuneCount> TuneNames = {
    "Copper Morning", "Night Train", "Paper Boats", "Floppy Funk", "Kelvano Theme"};

constexpr struct {
  Point at;
  std::string_view text;
  ButtonEntry entry;
} Captions[] = {
    {{28, 431}, "turn", Quiet},     {{106, 431}, "pick", Quiet}, {{32, 458}, "Page", Bright},
    {{104, 458}, "/", Bright},      {{367, 452}, "Esc", Amber},  {{399, 452}, "menu", Quiet},
    {{546, 446}, "Issue 1", Quiet},
};

// The bar starts at the screen's left edge, so only y changes.
constexpr Point OnBar(Point on_screen) { return {on_screen.x, on_screen.y - BarTop}; }

// A slate plate under a golden edge, with grooves between pages, tunes and logo.
Colour Plate(Spot p) {
  constexpr double EdgeHeight = 3, LogoWidth = 112;
  constexpr Spot LogoAt = {518, 23};
  // Returning here keeps the gradient's position below 1; at y = 1.5 it is halfway through the
  // edge's colours.
  if (p.y < EdgeHeight) return Gradient(p.y / EdgeHeight, {0xFFE090, 0xD07820, 0x180C10});

  const Colour slate = Gradient(p.y / BarHeight, {0x283454, 0x182038, 0x0E1224});
  for (const double groove : {170, 506}) {
    const Box cut = {groove, 9, groove + 2, BarHeight - 6};
    // The groove at 170 is dark from 170 to 171 and light from 171 to 172, which makes it look cut
    // into the plate.
    if (cut.Holds(p)) return slate * (p.x < groove + 1 ? 0.3 : 1.8);
  }
  // The factor maps bar pixels to the logo's own measure: 112 pixels right of LogoAt is the full
  // LogoSize.x.
  return GoldenLogo((p - LogoAt) * (LogoSize.x / LogoWidth), slate);
}

void Caption(Canvas& bar, Point at, std::string_view text, ButtonEntry entry) {
  // The shadow goes first, one pixel right and down, so that the letters cover it.
  bar.Write(OnBar({at.x + 1, at.y + 1}), reader::MenuFont, text, Shadow);
  bar.Write(OnBar(at), reader::MenuFont, text, entry);
}

// The reader writes two digits on entry 0 here.
void SinkWell(Canvas& bar, Point digits_at) {
  constexpr int Width = 2 * CellWidth + 6;
  const auto [x, y] = OnBar({digits_at.x - 3, digits_at.y});
  // Each fill covers part of the last. The second is one pixel smaller, which leaves Edge at the
  // right and bottom and Shadow at the left and top once the well itself is filled.
  bar.Fill({x - 1, y - 1}, Width + 2, CellHeight + 2, Edge);
  bar.Fill({x - 1, y - 1}, Width + 1, CellHeight + 1, Shadow);
  bar.Fill({x, y}, Width, CellHeight, 0);
}

}  // namespace

Canvas PaintControlBar() {
  constexpr int Samples = 3, NameIndent = 27;
  // The plate is held to BarEntries, clear of the captions' entries, which reach only to
  // FirstButtonEntry + 13.
  Canvas bar = Reduce(Expose(Plate, pc::Frame::Width, BarHeight, Samples), reader::StartPagePalette,
                      BarEntries, Dither::Lines);
  for (int button = 0; button < reader::PageButtonCount; ++button) {
    bar.Stamp(OnBar(reader::PageButtonsAt[button]), reader::PageButtonSprites[button]);
  }
  for (int tune = 0; tune < reader::TuneCount; ++tune) {
    const Point at = reader::TuneButtonsAt[tune];
    bar.Stamp(OnBar(at), reader::TuneButtonSprites[tune]);
    Caption(bar, {at.x + NameIndent, at.y + 1}, TuneNames[tune], Bright);
  }
  for (const auto& [at, text, entry] : Captions) Caption(bar, at, text, entry);
  SinkWell(bar, reader::CurrentPageAt);
  SinkWell(bar, reader::PageCountAt);
  return bar;
}

}  // namespace sample
