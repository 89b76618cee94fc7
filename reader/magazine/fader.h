#pragma once

#include <cstdint>
#include <span>

#include "pc/machine.h"

namespace reader {

// How many palette bytes, from DAC entry 0 on, a fade covers.
enum FadeByteCount {
  FadeTextColours = 3 * 16,
  FadePage = 3 * 147,  // the control bar stays lit
  FadeAll = 3 * 256,
};

// A fade takes 64 retraces, even if nothing changes. Only a request to close cuts it short.
class Fader {
 public:
  explicit Fader(pc::Machine& machine) : machine_(machine) {}

  // From at or below the target.
  void FadeIn(std::span<const std::uint8_t> target, FadeByteCount count);
  void FadeOut(FadeByteCount count);

 private:
  pc::Machine& machine_;
  pc::Palette current_palette_{};
};

}  // namespace reader
