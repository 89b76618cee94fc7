#pragma once

#include <optional>
#include <vector>

#include "pc/host.h"
#include "pc/sound/ports.h"
#include "pc/sound/timer.h"
#include "pc/sound/ultrasound.h"

namespace pc {

// The timer and the sound card behind their ports, and their way to the host's loudspeaker.
class SoundSystem : public Ports {
 public:
  SoundSystem(std::optional<Port> card_port, Host& host);

  std::uint8_t In(Port port) override;
  std::uint16_t InWord(Port port) override;
  void Out(Port port, std::uint8_t value) override;
  void OutWord(Port port, std::uint16_t value) override;

  // Makes as much sound as the host asks for, and raises the timer's interrupts on the way.
  void FeedHost();

  Timer timer;
  std::optional<Ultrasound> card;

 private:
  Host& host_;
  int sample_rate_ = 0;  // 0 until the card's output is first switched on
  std::vector<StereoSample> samples_;
};

}  // namespace pc
