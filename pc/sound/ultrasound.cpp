/*
 * Models the card's registers behind its ports and mixes its voices into stereo samples. A program
 * selects a voice and a register, then writes data; WriteRegister keeps the card-wide values and
 * passes the rest to the selected voice. Render adds up the active voices and filters the sum.
 */
#include "pc/sound/ultrasound.h"

#include <algorithm>
#include <cmath>

namespace pc {
namespace {

constexpr int VoiceFramesPerSecond = 617'400;

// A high-pass at about 10 Hz.
std::int16_t ThroughCapacitor(double level, double& capacitor) {
  constexpr double Leak = 0.002;
  constexpr double Inaudible = 1e-3;  // below it the charge would only decay into slow denormals
  const double passed = level - capacitor;
  // The charge closes 0.2 % of the gap with each sample: from zero, a steady 1000 passes as 1000,
  // then as 998.
  capacitor = std::abs(passed) < Inaudible ? level : capacitor + Leak * passed;
  return static_cast<std::int16_t>(std::clamp<double>(passed, INT16_MIN, INT16_MAX));
}

}  // namespace

std::uint8_t Ultrasound::In(Port port) {
  switch (port - base_) {
    case gf1::IrqStatus: return 0;
    case gf1::DataHigh: return static_cast<std::uint8_t>(ReadRegister() >> 8);
    default: return 0xFF;
  }
}

std::uint16_t Ultrasound::InWord(Port port) {
  return port - base_ == gf1::DataLow ? ReadRegister() : 0xFFFF;
}

void Ultrasound::Out(Port port, std::uint8_t value) {
  switch (port - base_) {
    case gf1::MixControl: mix_control_ = value; break;
    case gf1::VoiceSelect: selected_voice_ = value % gf1::VoiceCount; break;
    case gf1::RegisterSelect: selected_register_ = gf1::Register{value}; break;
    // An 8-bit value travels in the high byte, so both data ports can share WriteRegister.
    case gf1::DataHigh: WriteRegister(static_cast<std::uint16_t>(value << 8)); break;
    // The address does not advance by itself; the next byte needs a new one written first.
    case gf1::DramData: memory_[dram_address_ % gf1::MemorySize] = static_cast<std::int8_t>(value);
  }
}

void Ultrasound::OutWord(Port port, std::uint16_t value) {
  if (port - base_ == gf1::DataLow) WriteRegister(value);
}

// 14 voices give 44100 Hz, and 32 give 19293.
int Ultrasound::SampleRate() const { return VoiceFramesPerSecond / active_voices_; }

void Ultrasound::Render(std::span<StereoSample> samples) {
  mix_.assign(samples.size(), {});
  // While Run is clear the voices stand still and the mix stays zero.
  if (reset_ & gf1::Run) {
    for (Voice& voice : std::span(voices_).first(active_voices_)) voice.AddTo(mix_, memory());
  }
  // The filter below runs even when nothing is heard, so its charge keeps following the mix.
  const bool heard = output_on() && (reset_ & gf1::DacOn);
  std::ranges::transform(mix_, samples.begin(), [&](const StereoLevel& level) {
    const StereoSample sample = {ThroughCapacitor(level[0], capacitors_[0]),
                                 ThroughCapacitor(level[1], capacitors_[1])};
    return heard ? sample : StereoSample{};
  });
}

void Ultrasound::WriteRegister(std::uint16_t data) {
  const auto byte = static_cast<std::uint8_t>(data >> 8);
  switch (selected_register_) {
    using enum gf1::Register;
    case ActiveVoices:
      // The low five bits hold the count less one: 0xCD gives 14, while 0x05 gives 6, which is
      // raised to 14.
      active_voices_ = std::max(byte % gf1::VoiceCount + 1, FewestActiveVoices);
      break;
    case DramAddressLow: dram_address_ = (dram_address_ & 0xFF0000) | data; break;
    case DramAddressHigh: dram_address_ = byte << 16 | (dram_address_ & 0xFFFF); break;
    case Reset: reset_ = byte; break;
    default: voices_[selected_voice_].Write(selected_register_, data);
  }
}

std::uint16_t Ultrasound::ReadRegister() const {
  const std::uint32_t location = voices_[selected_voice_].location;
  switch (selected_register_) {
    case gf1::Register::ReadLocationHigh: return static_cast<std::uint16_t>(location >> 16);
    case gf1::Register::ReadLocationLow: return static_cast<std::uint16_t>(location);
    default: return 0;
  }
}

}  // namespace pc
