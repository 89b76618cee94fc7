#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "pc/sound/gf1.h"

namespace pc {

using SampleMemory = std::span<const std::int8_t, gf1::MemorySize>;

// Left and right, on the scale of 16-bit samples but not yet limited to it.
using StereoLevel = std::array<float, 2>;

// One voice of the sound card.
struct Voice {
  // An 8-bit register takes the high byte of the data.
  void Write(gf1::Register number, std::uint16_t data);

  // Plays for as many frames as the mix has, adding to them.
  void AddTo(std::span<StereoLevel> mix, SampleMemory memory);

  std::uint8_t control = gf1::Stop;
  std::uint16_t frequency = 0;
  std::uint32_t start = 0;  // the three locations have 20 address bits and 9 fraction bits
  std::uint32_t end = 0;
  std::uint32_t location = 0;
  int pan = 7;     // 0 to 15
  int volume = 0;  // 12 bits, like the ramp's bounds

  std::uint8_t ramp_control = gf1::Stop;
  std::uint8_t ramp_rate = 0;
  int ramp_start = 0;
  int ramp_end = 0;
  int frames_since_ramp_step = 0;
};

}  // namespace pc
