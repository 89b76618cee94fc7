/*
 * Carries out the effect column of a pattern. Four tables map an effect digit to a handler: plain
 * and extended effects, each for the tick that starts a row and for the ticks after it. Handlers
 * that need both moments are split, a Prepare function storing speeds or notes in the ChannelState
 * and a tick function using them. Some tick effects set only the frequency and leave the period
 * alone, so the pitch they bend can be found again. The last three functions answer questions
 * about a cell without changing anything.
 */
#include "player/effects.h"

#include <algorithm>

namespace player {
namespace {

constexpr int TonePortamentoEffect = 0x3;
constexpr int TonePortamentoAndSlideEffect = 0x5;
constexpr int FirstRefreshingEffect = 0x7;
constexpr int ExtendedEffect = 0xE;
constexpr int NoteCutDigit = 0xC;
constexpr int NoteDelayDigit = 0xD;
constexpr int FirstTempo = 0x20;
constexpr int LastRow = PatternRows - 1;

// Half a wave.
constexpr std::array<int, 32> VibratoSine = {0,   25,  50,  74,  98,  120, 142, 162, 180, 197, 212,
                                             225, 236, 244, 250, 254, 255, 254, 250, 244, 236, 225,
                                             212, 197, 180, 162, 142, 120, 98,  74,  50,  25};

constexpr int HighDigit(int param) { return param >> 4; }
constexpr int LowDigit(int param) { return param & 0x0F; }

bool IsExtended(const PatternCell& cell, int digit) {
  return cell.effect == ExtendedEffect && HighDigit(cell.param) == digit;
}

// The parameter of an extended effect is its low digit alone.
using Handler = void (*)(ChannelState& channel, int param, SongState& song);
using HandlerTable = std::array<Handler, 16>;

void Nothing(ChannelState&, int, SongState&) {}

// Pitch

void PrepareArpeggio(ChannelState& channel, int param, SongState&) {
  // A note with a negative finetune lies below the plain one, and would be taken for its neighbour.
  const bool is_flat = channel.finetune_row >= FirstNegativeFinetune;
  // At finetune -8, C-2 has period 453, which the plain row would take for note 11, as B-1 is 453
  // there. The channel's own row gives note 12. Positive finetunes lie just below the plain period
  // and are found correctly in the plain row.
  const int base = PeriodToNote(channel.period, is_flat ? channel.periods() : PeriodTable[0]);
  const auto above = [&](int steps) {
    return channel.periods()[std::min(base + steps, HighestNote)];
  };
  // With parameter 47h, a plain C-2 gives notes 12, 16 and 19, periods 428, 339 and 285. Notes
  // beyond B-3 are held at B-3.
  channel.arp_period = {above(0), above(HighDigit(param)), above(LowDigit(param))};
}

void Arpeggio(ChannelState& channel, int param, SongState&) {
  const std::size_t arp_step = channel.row_tick % channel.arp_period.size();
  // Effect 0 with parameter 0 is a cell without an effect, so it must leave the frequency alone.
  if (param != 0) channel.frequency = FrequencyTable[channel.arp_period[arp_step]];
}

void PortamentoUp(ChannelState& channel, int param, SongState&) {
  // A shorter period is a higher pitch, so sliding up subtracts and stops at the last note of the
  // channel's finetune row.
  channel.SetPeriod(std::max(channel.period - param, channel.periods().back()));
}

void PortamentoDown(ChannelState& channel, int param, SongState&) {
  channel.SetPeriod(std::min(channel.period + param, channel.periods().front()));
}

void PrepareTonePortamento(ChannelState& channel, int param, SongState&) {
  // A zero parameter continues with the speed set before.
  if (param != 0) channel.porta_speed = param;
}

void TonePortamento(ChannelState& channel, int, SongState&) {
  // Clamping the target to one step around the period moves towards it from either side without
  // overshooting. From 428 to 381 at speed 20, the period goes 408, 388, 381. The speed must not
  // be negative, or the bounds would be reversed.
  channel.SetPeriod(std::clamp(channel.porta_target, channel.period - channel.porta_speed,
                               channel.period + channel.porta_speed));
}

void PrepareVibrato(ChannelState& channel, int param, SongState&) {
  // Each digit that is 0 keeps its earlier value, so speed and depth can be changed separately.
  if (HighDigit(param) != 0) channel.vibrato_speed = HighDigit(param);
  if (LowDigit(param) != 0) channel.vibrato_depth = LowDigit(param);
}

void Vibrato(ChannelState& channel, int, SongState&) {
  channel.vibrato_pos = (channel.vibrato_pos + 4 * channel.vibrato_speed) % 256;
  // Without this return, the clamp below would lift period 0 to the shortest period and the voice
  // would sound again.
  if (channel.period == 0) {
    channel.frequency = 0;  // a note that was cut stays cut
    return;
  }
  // The position runs over 256 for a whole wave, and the table holds half of it, one value for
  // every 4 positions. At position 64 and depth 8 the swing is 255 * 8 / 128 = 15, so period 428
  // plays as 413; at position 192 it plays as 443.
  const int swing = VibratoSine[channel.vibrato_pos / 4 % 32] * channel.vibrato_depth / 128;
  const int period = channel.period + (channel.vibrato_pos < 128 ? -swing : swing);
  channel.frequency =
      FrequencyTable[std::clamp(period, channel.periods().back(), channel.periods().front())];
}

// Volume

void SetVolume(ChannelState& channel, int volume, SongState&) {
  channel.volume = std::clamp(volume, 0, MaxVolume);
}

void VolumeUp(ChannelState& channel, int step, SongState& song) {
  SetVolume(channel, channel.volume + step, song);
}

void VolumeDown(ChannelState& channel, int step, SongState& song) {
  VolumeUp(channel, -step, song);
}

void VolumeSlide(ChannelState& channel, int param, SongState& song) {
  // The high digit wins if both are set: 35h slides up by 3, and 05h down by 5.
  VolumeUp(channel, HighDigit(param) != 0 ? HighDigit(param) : -LowDigit(param), song);
}

// Unlike in a plain volume slide, both digits count.
template <Handler PitchEffect>
void SlideAnd(ChannelState& channel, int param, SongState& song) {
  // 35h lowers the volume by 2 here. The pitch effects ignore the parameter they are given and use
  // the speeds stored earlier.
  VolumeUp(channel, HighDigit(param) - LowDigit(param), song);
  PitchEffect(channel, param, song);
}

// Starting and stopping

void SampleOffset(ChannelState& channel, int param, SongState&) {
  // The offset stays inside the sample: parameter 10h means 4096, but becomes 2999 if sample_end
  // is 3000. The inner max keeps it at 0 for an empty sample.
  channel.sample_offset = std::min(param * 256, std::max(channel.sample_end - 1, 0));
}

void Retrigger(ChannelState& channel, int tick, SongState&) {
  if (channel.row_tick != tick) return;
  // Starting the count over makes the note repeat at the same interval for the rest of the row.
  channel.row_tick = 0;
  channel.action = VoiceAction::Trigger;
}

void NoteCut(ChannelState& channel, int tick, SongState&) {
  // Period 0 marks the note as cut, which Vibrato checks for.
  if (channel.row_tick == tick) channel.SetPeriod(0);
}

void NoteDelay(ChannelState& channel, int tick, SongState&) {
  if (channel.row_tick == tick) channel.Trigger();
}

// The song

void PositionJump(ChannelState&, int order, SongState& song) {
  song.position.row = LastRow;
  song.position.order_pos = order;
}

// The parameter reads as two decimal digits.
void PatternBreak(ChannelState&, int param, SongState& song) {
  song.position.row = LastRow;
  // 12h means row 12, not 18, and 75h is held at row 63.
  song.position.break_row = std::min(10 * HighDigit(param) + LowDigit(param), LastRow);
}

void SpeedOrTempo(ChannelState&, int param, SongState& song) {
  if (param >= FirstTempo) {
    // The usual tempo of 125 gives a rate of 50.
    song.clock.SetTickRate(2 * param / 5);
  } else if (param != 0) {
    // The countdown is set too, so that the new speed already governs the current row. A speed of
    // 0 is ignored.
    song.position.song_speed = song.position.tick_countdown = param;
  }
}

constexpr HandlerTable TableOf(std::initializer_list<std::pair<int, Handler>> handlers) {
  HandlerTable table{};
  // Every entry is callable, so Dispatch needs no null check for digits without a handler.
  table.fill(Nothing);
  for (const auto& [digit, handler] : handlers) table[digit] = handler;
  return table;
}

// Effects 5 and 6 are missing on purpose: their parameter is a volume slide, and preparing with it
// would overwrite the stored portamento or vibrato speed.
constexpr HandlerTable RowEffectTable = TableOf({
    {0x0, PrepareArpeggio},
    {0x3, PrepareTonePortamento},
    {0x4, PrepareVibrato},
    {0x9, SampleOffset},
    {0xB, PositionJump},
    {0xC, SetVolume},
    {0xD, PatternBreak},
    {0xF, SpeedOrTempo},
});

constexpr HandlerTable RowExtEffectTable = TableOf({
    {0x1, PortamentoUp},
    {0x2, PortamentoDown},
    {0xA, VolumeUp},
    {0xB, VolumeDown},
});

constexpr HandlerTable TickEffectTable = TableOf({
    {0x0, Arpeggio},
    {0x1, PortamentoUp},
    {0x2, PortamentoDown},
    {0x3, TonePortamento},
    {0x4, Vibrato},
    {0x5, SlideAnd<TonePortamento>},
    {0x6, SlideAnd<Vibrato>},
    {0xA, VolumeSlide},
});

// The low digit is a tick number here, compared with row_tick by each handler.
constexpr HandlerTable TickExtEffectTable = TableOf({
    {0x9, Retrigger},
    {0xC, NoteCut},
    {0xD, NoteDelay},
});

void Dispatch(const HandlerTable& plain, const HandlerTable& extended, ChannelState& channel,
              SongState& song) {
  if (channel.effect == ExtendedEffect) {
    // Effect Eh with parameter C3h calls entry Ch with 3, a note cut on tick 3.
    extended[HighDigit(channel.param)](channel, LowDigit(channel.param), song);
  } else {
    plain[channel.effect](channel, channel.param, song);
  }
}

}  // namespace

void RunRowEffect(ChannelState& channel, SongState& song) {
  Dispatch(RowEffectTable, RowExtEffectTable, channel, song);
}

void RunTickEffect(ChannelState& channel, SongState& song) {
  Dispatch(TickEffectTable, TickExtEffectTable, channel, song);
}

bool SlidesToNote(const PatternCell& cell) {
  return cell.effect == TonePortamentoEffect || cell.effect == TonePortamentoAndSlideEffect;
}

bool DelaysNote(const PatternCell& cell) {
  // A delay of 0 does not count, because NoteDelay runs only on the ticks after the first and
  // could not start the note.
  return IsExtended(cell, NoteDelayDigit) && LowDigit(cell.param) != 0;
}

bool RefreshesFrequency(const PatternCell& cell) {
  return cell.effect >= FirstRefreshingEffect && !IsExtended(cell, NoteCutDigit) &&
         !IsExtended(cell, NoteDelayDigit);
}

}  // namespace player
