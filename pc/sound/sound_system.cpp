/*
 * Passes port accesses to the timer and the card, and renders sound in pieces that end where the
 * timer's next interrupt is due. FeedHost opens the host's sound once the card's output is on.
 */
#include "pc/sound/sound_system.h"

#include <algorithm>

namespace pc {

SoundSystem::SoundSystem(std::optional<Port> card_port, Host& host) : host_(host) {
  if (card_port) card.emplace(*card_port);
}

std::uint8_t SoundSystem::In(Port port) { return card ? card->In(port) : 0xFF; }

std::uint16_t SoundSystem::InWord(Port port) { return card ? card->InWord(port) : 0xFFFF; }

void SoundSystem::Out(Port port, std::uint8_t value) {
  timer.Out(port, value);
  if (card) card->Out(port, value);
}

void SoundSystem::OutWord(Port port, std::uint16_t value) {
  if (card) card->OutWord(port, value);
}

void SoundSystem::FeedHost() {
  if (sample_rate_ == 0) {
    if (!card || !card->output_on()) return;
    sample_rate_ = card->SampleRate();
    host_.OpenSound(sample_rate_);
  }

  samples_.resize(host_.SamplesWanted());
  for (std::span rest(samples_); !rest.empty();) {
    // A piece stops at the interrupt so that what the handler writes to the card takes effect from
    // the next sample on.
    const int count =
        std::min(static_cast<int>(rest.size()), timer.SamplesUntilInterrupt(sample_rate_));
    card->Render(rest.first(count));
    timer.Advance(count, sample_rate_);
    rest = rest.subspan(count);
  }
  if (!samples_.empty()) host_.Play(samples_);
}

}  // namespace pc
