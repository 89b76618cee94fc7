/*
 * Writes the channels' state to the card, each channel on the voice of the same number, in two
 * passes. The first places each voice and sets its volume and frequency, but leaves a triggered
 * voice stopped. The second starts those voices close together and clears the action and offset,
 * so that a request is carried out once. Between updates, voice_sample tells whose bounds a voice
 * holds.
 */
#include "player/voices.h"

#include <algorithm>

namespace player {
namespace {

using gf1::Register;

bool HasSound(const ChannelState& channel) {
  return channel.sample != 0 && channel.sample_end != 0;
}

void StopVoice(Card& card) { card.WriteGf1Byte(Register::VoiceControl, gf1::Stop); }

void StartVoice(Card& card, const ChannelState& channel) {
  card.WriteGf1Byte(Register::VoiceControl, channel.voice_mode);
  card.SettleDelay();
}

void MoveToOffset(Card& card, const ChannelState& channel) {
  card.WriteLocation(Register::LocationHigh, channel.dram_start + channel.sample_offset);
  card.SettleDelay();
}

void WriteBounds(Card& card, ChannelState& channel) {
  card.WriteLocation(Register::EndHigh, channel.dram_start + channel.sample_end);
  card.WriteLocation(Register::StartHigh, channel.dram_start + channel.loop_start);
  channel.voice_sample = channel.sample;
}

// Leaves the voice stopped, so that all notes of a tick start together.
void PrepareNote(Card& card, ChannelState& channel) {
  StopVoice(card);
  if (!HasSound(channel)) return;
  card.SettleDelay();
  MoveToOffset(card, channel);
  if (channel.voice_sample != channel.sample) {
    WriteBounds(card, channel);
    StopVoice(card);
  }
}

void SwapSample(Card& card, const Module& module, ChannelState& channel) {
  // The same number again just plays on, and a voice that holds no sample has no place to carry
  // over.
  if (channel.sample == channel.prev_sample || channel.voice_sample == 0) return;
  if (!HasSound(channel)) return StopVoice(card);

  // The place is measured from the sample the voice really holds, which need not be prev_sample.
  // With a location of 5300, a start of 5000 and a new end of 200, 300 is reached and 199 is used.
  // An offset that is already set wins.
  const int old_start = module.sample(channel.voice_sample).dram_start;
  const int reached = static_cast<std::uint16_t>(card.ReadLocation() - old_start);
  if (channel.sample_offset == 0) channel.sample_offset = std::min(reached, channel.sample_end - 1);
  MoveToOffset(card, channel);
  WriteBounds(card, channel);
  StartVoice(card, channel);
}

void PlaceVoice(Card& card, const Module& module, ChannelState& channel) {
  if (channel.action == VoiceAction::Trigger) return PrepareNote(card, channel);
  if (channel.action == VoiceAction::Swap) return SwapSample(card, module, channel);
  const bool plays_its_sample = HasSound(channel) && channel.voice_sample == channel.sample;
  if (channel.sample_offset != 0 && plays_its_sample) MoveToOffset(card, channel);
}

// A ramp spares the click of a sudden change, but its bounds have only the volume's high byte.
void MoveVolume(Card& card, const ChannelState& channel) {
  const int from = VolumeTable[channel.prev_volume] >> 8;
  const int to = VolumeTable[channel.volume] >> 8;
  card.WriteGf1Byte(Register::RampControl, gf1::Stop);
  // Equal high bytes leave nothing to ramp, so the full word is written. Otherwise the lower bound
  // goes in as the start whichever way the ramp runs, and the control byte gives the direction.
  if (from == to) return card.WriteGf1Word(Register::CurrentVolume, VolumeTable[channel.volume]);
  card.WriteGf1Byte(Register::RampStart, std::min(from, to));
  card.WriteGf1Byte(Register::RampEnd, std::max(from, to));
  card.WriteGf1Byte(Register::RampControl, from < to ? gf1::RampUp : gf1::RampDown);
}

}  // namespace

void UpdateVoices(Card& card, const Module& module, Channels& channels) {
  for (int voice = 0; voice < ChannelCount; ++voice) {
    card.SelectVoice(voice);
    PlaceVoice(card, module, channels[voice]);
    MoveVolume(card, channels[voice]);
    card.WriteGf1Word(Register::FrequencyControl, channels[voice].frequency);
  }
  for (int voice = 0; voice < ChannelCount; ++voice) {
    ChannelState& channel = channels[voice];
    card.SelectVoice(voice);
    if (channel.action == VoiceAction::Trigger && HasSound(channel)) StartVoice(card, channel);
    channel.action = VoiceAction::None;
    channel.sample_offset = 0;
  }
}

}  // namespace player
