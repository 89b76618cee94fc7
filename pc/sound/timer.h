#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "pc/sound/ports.h"

namespace pc {

// Timer channel 0 and its line to the interrupt controller. It is driven by the samples of the
// sound output, so that its interrupts fall on the right sample.
class Timer {
 public:
  static constexpr Port InterruptControllerPort = 0x20;
  static constexpr Port Channel0Port = 0x40;
  static constexpr Port ControlPort = 0x43;
  static constexpr std::uint8_t EndOfInterrupt = 0x20;

  // No further interrupt is raised until the handler has sent EndOfInterrupt.
  using Handler = std::function<void()>;

  Timer();
  Timer(const Timer&) = delete;

  // Puts a handler into the interrupt's vector and returns the one that was there.
  Handler SetVector(Handler handler);

  void Out(Port port, std::uint8_t value);

  // At least 1.
  int SamplesUntilInterrupt(int sample_rate) const;
  void Advance(int samples, int sample_rate);

  int divisor() const { return divisor_; }

 private:
  static constexpr int LargestDivisor = 0x10000;

  Handler vector_;
  bool in_service_ = false;
  int divisor_ = LargestDivisor;
  std::optional<std::uint8_t> low_byte_;  // of a divisor that is being written
  std::int64_t elapsed_ = 0;              // since the last interrupt, in counts x sample rate
};

}  // namespace pc
