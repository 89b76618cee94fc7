/*
 * Shows the detected hardware on a text screen and turns a key into a verdict. Each finding
 * becomes a text with a colour, and a table writes these over the ready-made screen. The colours
 * are only for the eye: Space passes or fails by IsSuitable, while Esc and Close leave without
 * asking it.
 */
#include "reader/self_test.h"

#include <algorithm>
#include <string>

#include "formats/digits.h"
#include "reader/art/palettes.h"
#include "reader/art/screens.h"
#include "reader/issue.h"

namespace reader {
namespace {

constexpr pc::Attribute Good = 2;
constexpr pc::Attribute Neutral = 3;
constexpr pc::Attribute Bad = 4;
constexpr pc::Attribute TitleColour = 0x0B;
constexpr pc::CursorShape HiddenCursor = {0x20, 0x20};

struct Value {
  std::string text;
  pc::Attribute colour;
};

Value Presence(bool found, bool wanted = true) {
  // The colour tells whether the result is the wanted one, not whether something was found: with
  // wanted false, NOT FOUND is Good.
  return {found ? "FOUND" : "NOT FOUND", found == wanted ? Good : Bad};
}

// Larger numbers are cut to what four digits can show, so 16384 appears as 9999.
Value Decimal4(int number) { return {formats::Digits(std::min(number, 9999), 4), Neutral}; }

Value CpuType(pc::Processor processor) {
  // A Later processor is reported as NOT FOUND in the Bad colour; of the rest, all but the 80386
  // show as 80486.
  if (processor == pc::Processor::Later) return Presence(false);
  return {processor == pc::Processor::I80386 ? "80386" : "80486", Neutral};
}

void FillSelfTestScreen(pc::TextScreen& screen, const Detection& found, bool mouse_control) {
  // Positions are row, then column. The title is centred on column 20: one of 11 characters starts
  // at 20 - 12 / 2 = 14. Without a card the port's field shows 200.
  const std::pair<pc::Position, Value> fields[] = {
      {{2, 20 - static_cast<int>(IssueTitle.size() + 1) / 2},
       {std::string(IssueTitle), TitleColour}},
      {{8, 21}, Presence(found.ems_found, /*wanted=*/false)},
      {{13, 21}, Presence(found.vesa_found)},
      {{14, 21}, found.scanline_ok ? Value{"OK", Good} : Value{"NOT OK", Bad}},
      {{15, 21}, Decimal4(found.mode_x_size)},
      {{16, 21}, Decimal4(found.mode_y_size)},
      {{17, 21}, Decimal4(found.mode_pixel_bits)},
      {{18, 21}, Decimal4(found.bank_step)},
      {{23, 21}, Presence(found.gus_port.has_value())},
      {{24, 21}, {formats::HexDigits(found.gus_port.value_or(0x200), 3), Neutral}},
      {{29, 21}, Presence(found.mouse_buttons.has_value())},
      {{30, 21}, Decimal4(found.mouse_buttons.value_or(0))},
      {{13, 49}, Decimal4(found.ems_kb)},
      {{14, 49}, Decimal4(found.conventional_kb)},
      {{20, 49}, CpuType(found.cpu_class)},
      {{26, 45}, {mouse_control ? " mouse" : "keyboard", Good}},
  };
  for (const auto& [at, value] : fields) screen.Write(at, value.text, value.colour);
}

}  // namespace

Verdict RunSelfTest(pc::Machine& machine, Fader& fader, const Detection& found,
                    bool mouse_control) {
  pc::Video& video = machine.video;
  video.SetTextMode();
  video.SetDefaultPaletteLoading(false);
  video.SetAttributePalette(pc::StraightAttributePalette);
  // Zero levels are black, so the text written below stays unseen until the fade-in.
  video.WriteDac(std::array<std::uint8_t, 64>{});
  video.Load8x8Font();
  video.SetCursorShape(HiddenCursor);
  video.text() = SelfTestScreen;
  FillSelfTestScreen(video.text(), found, mouse_control);
  fader.FadeIn(TextPalette, FadeTextColours);

  for (;;) {
    const pc::Key key = machine.keyboard.Wait();
    if (key == pc::Key::Space) return found.IsSuitable() ? Verdict::Passed : Verdict::Failed;
    if (key == pc::Key::Esc || key == pc::Key::Close) return Verdict::Left;
  }
}

}  // namespace reader
