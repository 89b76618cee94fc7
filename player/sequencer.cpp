/*
 * Steps the song in ticks: a row starts when the countdown runs out, and the ticks between rows
 * only run effects. In a new row each channel takes its cell and runs its row effect before the
 * next channel does. The results stay in SongState as an action, offset, frequency and volume, for
 * the voice update to carry out.
 */
#include "player/sequencer.h"

#include <algorithm>
#include <utility>

#include "player/effects.h"

namespace player {
namespace {

// Many modules keep a tag such as 127 where the restart position belongs.
constexpr int FirstTagValue = 120;
constexpr int LongestIgnoredLoop = 2;

void TakeNextPattern(const Module& module, SongPosition& position) {
  if (position.order_pos >= module.song_length) {
    position.order_pos = module.restart_pos < FirstTagValue ? module.restart_pos : 0;
  }
  position.playing_order = position.order_pos++;
  position.row = std::exchange(position.break_row, 0);
}

void ChangeSample(ChannelState& channel, int number, const SampleInfo& sample) {
  const bool looped = sample.loop_length > LongestIgnoredLoop;
  channel.prev_sample = std::exchange(channel.sample, number);
  channel.volume = std::min(sample.default_volume, MaxVolume);
  channel.action = VoiceAction::Swap;
  channel.dram_start = sample.dram_start;
  channel.finetune_row = sample.finetune;
  channel.loop_start = sample.loop_start;
  channel.sample_end = looped ? sample.loop_start + sample.loop_length : sample.sample_length;
  channel.voice_mode = looped ? pc::gf1::PlayLooped : pc::gf1::PlayOnce;
}

void TakeNote(ChannelState& channel, const PatternCell& cell) {
  channel.porta_target = channel.periods()[PeriodToNote(cell.period)];
  // A delayed note also drops the swap that ChangeSample may just have asked for, while its period
  // waits in porta_target. A slide keeps the swap.
  if (DelaysNote(cell)) {
    channel.action = VoiceAction::None;
  } else if (!SlidesToNote(cell)) {
    channel.Trigger();
  }
}

void StartCell(const Module& module, const PatternCell& cell, ChannelState& channel) {
  // Must be saved before ChangeSample sets the new volume, so that the ramp starts from the old
  // one.
  channel.prev_volume = channel.volume;
  if (cell.sample != 0) ChangeSample(channel, cell.sample, module.sample(cell.sample));
  if (cell.period != 0) TakeNote(channel, cell);
  if (RefreshesFrequency(cell)) channel.SetPeriod(channel.period);
  channel.effect = cell.effect;
  channel.param = cell.param;
  channel.row_tick = 0;
}

void StartRow(const Module& module, SongState& song) {
  SongPosition& position = song.position;
  position.tick_countdown = position.song_speed;
  if (position.row >= PatternRows) TakeNextPattern(module, position);

  const auto& cells = module.patterns[module.orders[position.playing_order]][position.row];
  for (int i = 0; i < ChannelCount; ++i) {
    StartCell(module, cells[i], song.channels[i]);
    RunRowEffect(song.channels[i], song);
  }
  // Counted after the effects: a row that one of them puts at or beyond PatternRows still meets
  // the test above next time, and a new pattern is taken.
  ++position.row;
}

}  // namespace

void RunTick(const Module& module, SongState& song) {
  if (--song.position.tick_countdown == 0) return StartRow(module, song);
  for (ChannelState& channel : song.channels) {
    channel.prev_volume = channel.volume;
    ++channel.row_tick;
    RunTickEffect(channel, song);
  }
}

}  // namespace player
