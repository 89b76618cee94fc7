/*
 * Plays a voice from the card's memory into the mix, scaled by volume and pan. Write fills in the
 * registers; AddTo then mixes frame by frame, stepping the location and the volume ramp, which
 * have separate stop bits, so a ramp can run on after the sample has ended. Locations stay within
 * LocationMask and volumes below 4096, and the lookups in memory and Gains rely on it.
 */
#include "pc/sound/voice.h"

#include <cmath>
#include <numbers>

namespace pc {
namespace {

constexpr int RightmostPan = 15;
constexpr std::uint32_t LocationMask = (gf1::MemorySize << gf1::FractionBits) - 1;
constexpr std::uint32_t OneByte = 1 << gf1::FractionBits;
constexpr float ByteToWordScale = 256;

// A volume is a 4-bit exponent and an 8-bit mantissa.
constexpr auto Gains = [] {
  std::array<float, 4096> gains{};
  for (int volume = 0; volume < 4096; ++volume) {
    // Volume 4095 gives 511 / 512, just under 1; volume 0 gives 1 / 65536, which is not quite
    // silence.
    gains[volume] = static_cast<float>((256 + (volume & 0xFF)) << (volume >> 8)) / (512 << 15);
  }
  return gains;
}();

// Constant power.
StereoLevel PanGains(int pan) {
  // Pan 0 is all left and 15 all right; the squares of the two gains add up to 1.
  const float angle = static_cast<float>(pan) / RightmostPan * std::numbers::pi_v<float> / 2;
  return {std::cos(angle), std::sin(angle)};
}

void SetHigh(std::uint32_t& location, std::uint32_t data) {
  location = (data << 16 | (location & 0xFFFF)) & LocationMask;
}

void SetLow(std::uint32_t& location, std::uint32_t data) {
  location = (location & ~0xFFFFu) | data;
}

float Interpolate(SampleMemory memory, std::uint32_t location) {
  const std::uint32_t address = location / OneByte;
  const float here = memory[address];
  // The last byte of memory is blended with the first.
  const float next = memory[(address + 1) % gf1::MemorySize];
  return here + (next - here) * static_cast<float>(location % OneByte) / OneByte;
}

void StepLocation(Voice& voice) {
  // The frequency has 10 fraction bits and the location 9, so 1024 moves on by one byte a frame.
  voice.location += voice.frequency >> 1;
  if (voice.location < voice.end) return;
  if (!(voice.control & gf1::PlayLooped)) {
    voice.location = voice.end;
    voice.control |= gf1::Stop;
  } else if (voice.start < voice.end) {
    // Carries the overshoot into the loop: start 100, end 200 and location 205 give 105. The
    // remainder also covers a step longer than the loop.
    voice.location = voice.start + (voice.location - voice.end) % (voice.end - voice.start);
  } else {
    voice.location = voice.start;
  }
}

void StepRamp(Voice& voice) {
  // The top two bits choose 1, 8, 64 or 512 frames between steps: 0x81 changes the volume by 1
  // every 64 frames.
  const int interval = 1 << 3 * (voice.ramp_rate >> 6);
  if (++voice.frames_since_ramp_step < interval) return;
  voice.frames_since_ramp_step = 0;

  const bool down = voice.ramp_control & gf1::RampDown;
  const int step = voice.ramp_rate & 0x3F;
  voice.volume += down ? -step : step;
  if (down ? voice.volume <= voice.ramp_start : voice.volume >= voice.ramp_end) {
    voice.volume = down ? voice.ramp_start : voice.ramp_end;
    voice.ramp_control |= gf1::Stop;
  }
}

}  // namespace

void Voice::Write(gf1::Register number, std::uint16_t data) {
  const auto byte = static_cast<std::uint8_t>(data >> 8);
  switch (number) {
    using enum gf1::Register;
    case VoiceControl: control = byte; break;
    case FrequencyControl: frequency = data; break;
    case StartHigh: SetHigh(start, data); break;
    case StartLow: SetLow(start, data); break;
    case EndHigh: SetHigh(end, data); break;
    case EndLow: SetLow(end, data); break;
    case LocationHigh: SetHigh(location, data); break;
    case LocationLow: SetLow(location, data); break;
    case RampRate: ramp_rate = byte; break;
    case RampStart: ramp_start = byte << 4; break;
    case RampEnd: ramp_end = byte << 4; break;
    case RampControl: ramp_control = byte; break;
    case CurrentVolume: volume = data >> 4; break;
    case PanPosition: pan = byte & RightmostPan; break;
    default: break;
  }
}

void Voice::AddTo(std::span<StereoLevel> mix, SampleMemory memory) {
  if ((control & gf1::Stop) && (ramp_control & gf1::Stop)) return;
  const auto [to_left, to_right] = PanGains(pan);
  for (auto& [left, right] : mix) {
    if (!(control & gf1::Stop)) {
      const float level = Interpolate(memory, location) * ByteToWordScale * Gains[volume];
      left += level * to_left;
      right += level * to_right;
      StepLocation(*this);
    }
    if (!(ramp_control & gf1::Stop)) StepRamp(*this);
  }
}

}  // namespace pc
