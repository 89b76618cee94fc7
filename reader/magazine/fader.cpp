/*
 * Moves the stored palette towards a target or towards black, one unit per retrace. Both fades
 * change current_palette_ in place, so each starts where the last one stopped, even if that one
 * was cut short.
 */
#include "reader/magazine/fader.h"

namespace reader {
namespace {

// DAC values run from 0 to 63, so this is enough for the longest way.
constexpr int FadeSteps = 64;

void Fade(pc::Machine& machine, std::span<std::uint8_t> palette, auto step_of) {
  for (int step = 0; step < FadeSteps && !machine.keyboard.CloseRequested(); ++step) {
    for (std::size_t i = 0; i < palette.size(); ++i) {
      palette[i] = static_cast<std::uint8_t>(palette[i] + step_of(i));
    }
    machine.video.WriteDac(palette);
    machine.clock.WaitRetrace();
  }
}

}  // namespace

// The target must hold at least count bytes.
void Fader::FadeIn(std::span<const std::uint8_t> target, FadeByteCount count) {
  Fade(machine_, std::span(current_palette_).first(count),
       [&](std::size_t i) { return current_palette_[i] < target[i] ? 1 : 0; });
}

void Fader::FadeOut(FadeByteCount count) {
  Fade(machine_, std::span(current_palette_).first(count),
       [&](std::size_t i) { return current_palette_[i] > 0 ? -1 : 0; });
}

}  // namespace reader
