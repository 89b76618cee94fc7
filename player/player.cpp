/*
 * Plays a module from the timer interrupt, which PlayerStart speeds up to about 1000 a second. An
 * interrupt may run a tick of the sequencer or, a little later, the voice update that carries the
 * tick's result to the card. A countdown still gives the earlier handler its turn. PlayerInit
 * comes before the first start, as it resets the card and rewinds the song.
 */
#include "player/player.h"

#include <utility>

#include "player/loader.h"
#include "player/sequencer.h"
#include "player/voices.h"

namespace player {
namespace {

using gf1::Register;

constexpr int ActiveVoices = 20;
constexpr int ActiveVoicesTag = 0xC0;
constexpr int FastestRamp = 0x3F;

constexpr std::uint8_t SquareWaveOnChannel0 = 0x36;
// The timer chip counts at 1193182 Hz, so 1193 gives about 1000 interrupts a second, the rate
// TickClock reckons with. The chip takes 0 as 65536, or about 18.2 a second, and 1000 / 18.2 is
// the 55 below.
constexpr int PlayerDivisor = 1193;
constexpr int BiosDivisor = 0;
constexpr int InterruptsPerBiosTick = 55;
constexpr int StartTickRate = 50;

// A tick and its voice update are the two heavy jobs, so they do not share an interrupt.
constexpr int VoiceUpdateDelay = 4;

void StopVoices(Card& card, int count) {
  for (int voice = count - 1; voice >= 0; --voice) {
    card.SelectVoice(voice);
    card.WriteGf1Byte(Register::VoiceControl, gf1::Stop);
    card.WriteGf1Byte(Register::RampControl, gf1::Stop);
  }
}

void ClearPendingInterrupts(Card& card) {
  card.ReadGf1Byte(Register::DmaControl);
  card.ReadGf1Byte(Register::SamplingControl);
  card.ReadGf1Byte(Register::IrqSource);
}

void ResetCard(Card& card) {
  card.WriteGf1Byte(Register::Reset, 0);
  card.SettleDelay();
  card.WriteGf1Byte(Register::Reset, gf1::Run);
  card.SettleDelay();
  card.WriteGf1Byte(Register::DmaControl, 0);
  card.WriteGf1Byte(Register::TimerControl, 0);
  card.WriteGf1Byte(Register::SamplingControl, 0);
  card.WriteGf1Byte(Register::ActiveVoices, ActiveVoicesTag | (ActiveVoices - 1));

  card.ReadIrqStatus();
  ClearPendingInterrupts(card);
  StopVoices(card, gf1::VoiceCount);
  ClearPendingInterrupts(card);

  card.WriteGf1Byte(Register::Reset, gf1::Run | gf1::DacOn | gf1::InterruptsOn);
  for (int voice = 0; voice < ActiveVoices; ++voice) {
    card.SelectVoice(voice);
    card.WriteGf1Byte(Register::RampRate, FastestRamp);
    card.WriteGf1Word(Register::CurrentVolume, VolumeTable[0]);
  }
}

// The mode byte makes the chip expect the low byte first: 1193 is 0x04A9, so 0xA9 goes out before
// 0x04.
void SetTimerDivisor(pc::Ports& ports, int divisor) {
  ports.Out(pc::Timer::ControlPort, SquareWaveOnChannel0);
  ports.Out(pc::Timer::Channel0Port, static_cast<std::uint8_t>(divisor));
  ports.Out(pc::Timer::Channel0Port, static_cast<std::uint8_t>(divisor >> 8));
}

void Play(Player& player, const Module& module) {
  if (player.song.clock.StepTickClock()) {
    // The count passes 4 once between ticks, which must lie at least five interrupts apart for
    // that. At 50 Hz they are 20 apart.
    player.isr_count = 0;
    RunTick(module, player.song);
  } else if (++player.isr_count == VoiceUpdateDelay) {
    UpdateVoices(player.card, module, player.song.channels);
  }
}

// The handler that was there before keeps its rate.
void ChainTimerInterrupt(Player& player) {
  if (--player.bios_countdown > 0) return;
  player.bios_countdown = InterruptsPerBiosTick;
  player.old_timer_vector();
}

void PlayerTimerIsr(Player& player) {
  player.ports.Out(pc::Timer::InterruptControllerPort, pc::Timer::EndOfInterrupt);
  if (player.module) Play(player, *player.module);
  ChainTimerInterrupt(player);
}

}  // namespace

void PlayerInit(Player& player, pc::Port gus_base) {
  player.card.SetBase(gus_base);
  ResetCard(player.card);
  player.song.position = {};
}

void PlayerLoad(Player& player, pc::Dos& dos, std::string_view file_name, std::uint32_t offset) {
  std::optional<pc::File> file = dos.Open(file_name);
  player.module = file && file->Seek(offset) ? ReadModule(*file, player.card) : std::nullopt;
}

void PlayerStart(Player& player) {
  if (player.old_timer_vector) return;
  // With voice_sample at 0, a channel's first note writes its bounds to the card. The order and
  // row are left alone, so a stopped song goes on where it was.
  for (ChannelState& channel : player.song.channels) {
    channel.frequency = channel.volume = channel.sample_offset = 0;
    channel.sample = channel.prev_sample = channel.voice_sample = 0;
    channel.action = VoiceAction::None;
  }
  player.song.position.break_row = 0;
  player.song.clock = {};
  player.song.clock.SetTickRate(StartTickRate);
  player.isr_count = VoiceUpdateDelay;  // no update before the first tick
  player.bios_countdown = InterruptsPerBiosTick;

  // The state above must be complete by now, as the handler may run at once.
  player.old_timer_vector = player.timer.SetVector([&player] { PlayerTimerIsr(player); });
  SetTimerDivisor(player.ports, PlayerDivisor);
  player.card.WriteMixControl(gf1::LineInOff);
}

void PlayerStop(Player& player) {
  if (!player.old_timer_vector) return;
  player.card.WriteMixControl(gf1::LineInOff | gf1::OutputOff);
  SetTimerDivisor(player.ports, BiosDivisor);
  // Emptying the handler also marks the player as stopped. The voices are stopped after this
  // because the interrupt selects voices too, and would change the card's selection between two
  // writes.
  player.timer.SetVector(std::exchange(player.old_timer_vector, nullptr));
  StopVoices(player.card, ActiveVoices);
}

void PlayerFree(Player& player) { player.module.reset(); }

}  // namespace player
