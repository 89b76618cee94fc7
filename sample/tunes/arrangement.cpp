#include "sample/tunes/arrangement.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <utility>

#include "player/periods.h"

namespace sample {
namespace {

using Kind = Step::Kind;

enum class Effect : std::uint8_t { VolumeSlide = 0xA, SetVolume = 0xC, Break = 0xD, Speed = 0xF };

constexpr int TicksPerRow = 6;  // as the player starts
constexpr int FastestSlide = 15;

// The card plays only whole steps of 60 Hz, which puts low keys up to 19 cents out. So a tone gets
// a sample for every eight semitones, and plays it on the eight high keys that come out truest.
constexpr int ZoneSize = 8;
constexpr int FirstKey = 24;
constexpr int Finetune = 2;
constexpr double FirstKeyRate = 16'882;  // the best fit over all eight
constexpr int DrumKeyAboveFirst = 5;

constexpr int ConcertPitch = 57;  // A4
constexpr double ConcertHertz = 440;

double Ratio(int semitones) { return std::exp2(semitones / 12.0); }

int ZoneOf(const Step& note) { return note.pitch / ZoneSize; }

int KeyOf(const Step& note) {
  return FirstKey + (note.instrument->tone() ? note.pitch % ZoneSize : DrumKeyAboveFirst);
}

Waveform WaveOf(const Step& note) {
  if (const Tone* tone = note.instrument->tone()) {
    const double hertz = ConcertHertz * Ratio(ZoneOf(note) * ZoneSize - ConcertPitch);
    return Synthesise(*tone, hertz, FirstKeyRate);
  }
  return Synthesise(std::get<Drum>(note.instrument->sound),
                    FirstKeyRate * Ratio(DrumKeyAboveFirst));
}

// Makes each sample when a note first asks for it.
struct SampleBank {
  int NumberFor(const Step& note) {
    const auto [entry, is_new] = numbers.try_emplace({note.instrument, ZoneOf(note)});
    if (is_new) {
      samples.push_back({note.instrument->name, Finetune, note.volume, WaveOf(note)});
      entry->second = static_cast<int>(samples.size());
    }
    return entry->second;
  }

  std::vector<Sample> samples;
  std::map<std::pair<const Instrument*, int>, int> numbers;
};

void SetEffect(player::PatternCell& cell, Effect effect, int param) {
  cell.effect = static_cast<std::uint8_t>(effect);
  cell.param = static_cast<std::uint8_t>(param);
}

player::PatternCell CellOf(const Step& note, SampleBank& bank) {
  const int number = bank.NumberFor(note);
  player::PatternCell cell{
      .sample = static_cast<std::uint8_t>(number),
      .period = static_cast<std::uint16_t>(player::PeriodTable[0][KeyOf(note)])};
  if (note.volume != bank.samples[number - 1].volume)
    SetEffect(cell, Effect::SetVolume, note.volume);
  return cell;
}

// Fades out the tone that is struck in row `start`: in the rest that follows, or else in its own
// last row, lest the next note cut it off with a click. The tune's first row follows its last.
void EndTone(const Track& track, int channel, int start, std::vector<Row>& rows) {
  const auto kind_at = [&](int row) { return track[row % track.size()].kind; };
  const auto slide_at = [&](int row, int step) {
    SetEffect(rows[row % rows.size()][channel], Effect::VolumeSlide, step);
  };
  const Step& note = track[start];
  int row = start + 1;
  while (kind_at(row) == Kind::Hold) ++row;

  if (kind_at(row) == Kind::Strike) {
    if (row - 1 > start) slide_at(row - 1, note.volume / TicksPerRow);
    return;
  }
  constexpr int FewestSlidingTicks = TicksPerRow - 2;  // those of a short swing row but its first
  const int step = std::min(note.volume / note.instrument->tone()->release + 1, FastestSlide);
  for (int left = note.volume; left > 0 && kind_at(row) != Kind::Strike; ++row) {
    slide_at(row, step);
    left -= FewestSlidingTicks * step;
  }
}

// An effect on the whole song goes into any channel that has none of its own.
bool AddSongEffect(Row& row, Effect effect, int param) {
  const auto cell = std::ranges::find(row, 0, &player::PatternCell::effect);
  if (cell == row.end()) return false;
  SetEffect(*cell, effect, param);
  return true;
}

// Gives the row that has no room for its effect, if there is one.
std::optional<int> AddTiming(const Score& score, std::vector<Row>& rows) {
  if (!AddSongEffect(rows.front(), Effect::Speed, score.tempo)) return 0;
  for (int row = 0; score.swing && row < score.rows(); ++row) {
    const int ticks = row % 2 == 0 ? TicksPerRow + 1 : TicksPerRow - 1;
    if (!AddSongEffect(rows[row], Effect::Speed, ticks)) return row;
  }
  const bool ends_early = score.rows() % player::PatternRows != 0;
  if (ends_early && !AddSongEffect(rows.back(), Effect::Break, 0)) return score.rows() - 1;
  return std::nullopt;
}

}  // namespace

Failure Arrange(const Score& score, Arrangement& arrangement) {
  if (score.rows() > player::MaxOrders * player::PatternRows) return "too many bars";
  SampleBank bank;
  std::vector<Row> rows(score.rows());
  for (int channel = 0; channel < player::ChannelCount; ++channel) {
    const Track& track = score.tracks[channel];
    for (int row = 0; row < score.rows(); ++row) {
      if (track[row].kind != Kind::Strike) continue;
      rows[row][channel] = CellOf(track[row], bank);
      if (track[row].instrument->tone()) EndTone(track, channel, row, rows);
    }
  }
  if (bank.samples.size() > player::SampleCount) {
    return "too many samples: use fewer instruments, or narrower ranges";
  }
  if (const std::optional<int> row = AddTiming(score, rows)) {
    return "row " + std::to_string(*row + 1) +
           " has no room for the timing: every channel fades or is soft";
  }
  arrangement = {score.title, std::move(bank.samples), std::move(rows)};
  return std::nullopt;
}

}  // namespace sample
