#pragma once

#include <array>
#include <cstdint>

#include "pc/sound/gf1.h"
#include "player/module.h"
#include "player/periods.h"

// What the sequencer and the effects decide, and the voice update carries to the card.
namespace player {

constexpr int MaxVolume = 63;
constexpr int InterruptsPerSecond = 1000;

enum class VoiceAction {
  None,     // play on
  Swap,     // a new sample takes over where the old one has got to
  Trigger,  // start the note
};

struct ChannelState {
  const PeriodRow& periods() const { return PeriodTable[finetune_row]; }

  void SetPeriod(int new_period) {
    period = new_period;
    frequency = FrequencyTable[period];
  }

  // Starts the channel's last note.
  void Trigger() {
    action = VoiceAction::Trigger;
    vibrato_pos = 0;
    SetPeriod(porta_target);
  }

  // The sample. Number 0 is none.
  int sample = 0;
  int prev_sample = 0;
  int dram_start = 0;
  int loop_start = 0;
  int sample_end = 0;  // of the loop, if there is one; 0 for an empty sample
  int finetune_row = 0;
  std::uint8_t voice_mode = pc::gf1::PlayOnce;

  // For the next voice update.
  VoiceAction action = VoiceAction::None;
  int sample_offset = 0;
  int frequency = 0;
  int volume = 0;
  int prev_volume = 0;   // at the start of this tick
  int voice_sample = 0;  // the sample whose bounds the voice holds

  // The row.
  int period = 0;  // 0 after a note cut
  int effect = 0;
  int param = 0;
  int row_tick = 0;

  // What the effects remember.
  int porta_target = 0;
  int porta_speed = 0;
  int vibrato_pos = 0;
  int vibrato_speed = 0;
  int vibrato_depth = 0;
  std::array<int, 3> arp_period{};
};

using Channels = std::array<ChannelState, ChannelCount>;

// As it is made, the position stands just before the song's first row.
struct SongPosition {
  int song_speed = 6;      // ticks in a row
  int tick_countdown = 1;  // until the next row starts
  int row = PatternRows;   // the next one; beyond the pattern when a new one is due
  int order_pos = 0;       // of the next pattern
  int break_row = 0;       // at which the next pattern starts
  int playing_order = 0;
};

// Derives the ticks from the timer's interrupts: one for every carry out of the phase.
class TickClock {
 public:
  void SetTickRate(int hertz) {
    tick_step_ = static_cast<std::uint32_t>((std::int64_t{hertz} << 32) / InterruptsPerSecond);
  }

  // Returns whether a tick is due.
  bool StepTickClock() {
    tick_phase_ += tick_step_;
    return tick_phase_ < tick_step_;
  }

 private:
  std::uint32_t tick_phase_ = 0;
  std::uint32_t tick_step_ = 0;
};

struct SongState {
  Channels channels;
  SongPosition position;
  TickClock clock;
};

}  // namespace player
