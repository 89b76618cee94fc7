#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "pc/host.h"
#include "pc/sound/gf1.h"
#include "pc/sound/ports.h"
#include "pc/sound/voice.h"

namespace pc {

// The sound card: a GF1 that plays its voices from its memory. It has no DMA, timers or interrupts.
class Ultrasound : public Ports {
 public:
  explicit Ultrasound(Port base) : base_(base) {}

  std::uint8_t In(Port port) override;
  std::uint16_t InWord(Port port) override;
  void Out(Port port, std::uint8_t value) override;
  void OutWord(Port port, std::uint16_t value) override;

  bool output_on() const { return !(mix_control_ & gf1::OutputOff); }
  int SampleRate() const;
  void Render(std::span<StereoSample> samples);

  const Voice& voice(int number) const { return voices_[number]; }
  SampleMemory memory() const { return std::span(memory_).first<gf1::MemorySize>(); }

 private:
  static constexpr int FewestActiveVoices = 14;

  void WriteRegister(std::uint16_t data);
  std::uint16_t ReadRegister() const;

  Port base_;
  std::vector<std::int8_t> memory_ = std::vector<std::int8_t>(gf1::MemorySize);
  std::array<Voice, gf1::VoiceCount> voices_;
  int active_voices_ = FewestActiveVoices;
  int selected_voice_ = 0;
  gf1::Register selected_register_{};
  std::uint32_t dram_address_ = 0;
  std::uint8_t mix_control_ = gf1::LineInOff | gf1::OutputOff;
  std::uint8_t reset_ = 0;

  std::vector<StereoLevel> mix_;
  std::array<double, 2> capacitors_{};  // what the AC coupling holds back, left and right
};

}  // namespace pc
