#pragma once

#include <cstdint>
#include <span>

#include "pc/host.h"

namespace host {

// SDL's audio device, fed through its queue.
class Loudspeaker {
 public:
  Loudspeaker() = default;
  Loudspeaker(const Loudspeaker&) = delete;
  ~Loudspeaker();

  // Fails if there is no audio device.
  bool Open(int sample_rate);

  // What the queue lacks; nothing while the device is not open.
  int SamplesWanted() const;
  void Play(std::span<const pc::StereoSample> samples) const;

 private:
  std::uint32_t device_ = 0;
  int queue_length_ = 0;  // in samples
};

}  // namespace host
