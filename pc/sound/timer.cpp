/*
 * Measures time in rendered samples and calls the installed handler when a divisor's worth of
 * counts has passed. Counts are kept multiplied by the sample rate, so the sums stay whole numbers
 * and no rounding error builds up.
 */
#include "pc/sound/timer.h"

#include <algorithm>
#include <utility>

namespace pc {
namespace {

constexpr std::int64_t CountsPerSecond = 1'193'182;

}  // namespace

// The time of day comes from the host, so the BIOS's own handler has only to acknowledge.
Timer::Timer() : vector_([this] { Out(InterruptControllerPort, EndOfInterrupt); }) {}

Timer::Handler Timer::SetVector(Handler handler) {
  return std::exchange(vector_, std::move(handler));
}

void Timer::Out(Port port, std::uint8_t value) {
  if (port == InterruptControllerPort && value == EndOfInterrupt) {
    in_service_ = false;
  } else if (port == ControlPort) {
    low_byte_.reset();
  } else if (port == Channel0Port && !low_byte_) {
    low_byte_ = value;
  } else if (port == Channel0Port) {
    const int divisor = value << 8 | *low_byte_;
    divisor_ = divisor == 0 ? LargestDivisor : divisor;
    low_byte_.reset();
    elapsed_ = 0;
  }
}

int Timer::SamplesUntilInterrupt(int sample_rate) const {
  const std::int64_t left = std::int64_t{divisor_} * sample_rate - elapsed_;
  // Rounds up: divisor 65536 at 44100 Hz makes 2422.2 samples, so 2423.
  return std::max(static_cast<int>((left + CountsPerSecond - 1) / CountsPerSecond), 1);
}

void Timer::Advance(int samples, int sample_rate) {
  elapsed_ += samples * CountsPerSecond;
  while (elapsed_ >= std::int64_t{divisor_} * sample_rate) {
    elapsed_ -= std::int64_t{divisor_} * sample_rate;
    // The flag is set before the call because the handler clears it through Out. An interrupt that
    // falls due while it is set is dropped, not kept for later.
    if (!std::exchange(in_service_, true)) vector_();
  }
}

}  // namespace pc
