/*
 * Turns the lines of a score into one long track of steps for each channel. A line with a bar line
 * adds bars to the current part; other lines go to the function for their first word, and all of
 * them work on one shared draft. Lines take effect as they are read, so voices, chords and parts
 * must be defined before they are named. Bars stay in their part until a play line layers the
 * parts and appends the result to the tune.
 */
#include "sample/tunes/score.h"

#include <algorithm>
#include <map>
#include <span>

#include "player/song_state.h"
#include "sample/tunes/words.h"

namespace sample {
namespace {

using Kind = Step::Kind;
using Words = std::span<const std::string>;

constexpr int RowsPerBeat = 4;
constexpr int EchoDelay = 3;  // in rows

constexpr Range Tempos = {32, 255};
constexpr Range Volumes = {1, player::MaxVolume};
constexpr Range Channels = {1, player::ChannelCount};

struct Voice {
  const Instrument* instrument = nullptr;  // null for the drums
  int volume = 0;
  int delay = 0;
  std::vector<int> channels;  // counted from 0
};

// The score so far, and the names that it has brought in.
struct Draft {
  Score score;
  // Four beats of four rows, unless a time line changes it.
  int bar_rows = 4 * RowsPerBeat;
  std::map<std::string, Voice> voices;
  std::map<std::string, std::vector<int>> chords;
  std::map<std::string, Tracks> parts;
  // Points into `parts`. A map leaves its entries in place as it grows, so the pointer outlasts
  // the adding of other parts.
  Tracks* part = nullptr;  // the one that is being written
};

std::string Quoted(const std::string& word) { return '"' + word + '"'; }

std::string NotIn(Range range, const std::string& word) {
  return Quoted(word) + " is no number from " + std::to_string(range.least) + " to " +
         std::to_string(range.most);
}

// Bars

// Gives a step for each of the voice's channels, or none for a word that the voice cannot play.
std::vector<Step> StepsOf(const Draft& draft, const Voice& voice, std::string word) {
  const std::size_t width = voice.channels.size();
  if (word == "-") return std::vector(width, Step{Kind::Hold});
  if (word == ".") return std::vector(width, Step{Kind::Rest});

  // A closing apostrophe halves the volume, rounded down: 33 becomes 16.
  const bool soft = word.ends_with('\'');
  if (soft) word.pop_back();
  std::vector<Step> steps;
  const auto strike = [&](const Instrument* instrument, int pitch) {
    steps.push_back({Kind::Strike, instrument, pitch, soft ? voice.volume / 2 : voice.volume});
  };
  if (!voice.instrument) {
    if (const Instrument* drum = FindDrum(word)) strike(drum, 0);
  } else if (draft.chords.contains(word)) {
    // Chords are looked up before notes, so a chord that is named like a note hides it.
    for (const int pitch : draft.chords.at(word)) strike(voice.instrument, pitch);
  } else if (const std::optional<int> pitch = PitchOf(word)) {
    strike(voice.instrument, *pitch);
  }
  // A chord of three notes needs a voice of exactly three channels, and a single note or drum a
  // voice of one. An empty result can only mean failure, since every voice has at least one
  // channel.
  if (steps.size() != width) steps.clear();
  return steps;
}

Failure AddBar(Draft& draft, const Voice& voice, Words bar) {
  // Each word gets an equal number of whole rows: 16 rows take 1, 2, 4, 8 or 16 words, and the 12
  // of a waltz also 3 or 6. The test for an empty bar comes first, as it guards the division.
  if (bar.empty() || draft.bar_rows % bar.size() != 0) {
    return std::to_string(bar.size()) + " words cannot share a bar of " +
           std::to_string(draft.bar_rows) + " rows";
  }
  for (const std::string& word : bar) {
    const std::vector<Step> steps = StepsOf(draft, voice, word);
    if (steps.empty()) return "this voice cannot play " + Quoted(word);
    for (std::size_t i = 0; i < steps.size(); ++i) {
      Track& track = (*draft.part)[voice.channels[i]];
      // An echo is put off only once, when it is the first to write to the channel in this part.
      // Later bars follow on and so stay late by the same amount.
      if (track.empty()) track.assign(voice.delay, {Kind::Rest});
      track.push_back(steps[i]);
      // The new steps are holds, the default kind. With four words in 16 rows, each word is one
      // step and three holds.
      track.resize(track.size() + draft.bar_rows / bar.size() - 1);
    }
  }
  return {};
}

Failure AddBars(Draft& draft, Words words) {
  if (!draft.part) return "bars belong in a part";
  // The loop below counts on this: it skips one bar line after every bar, and would run past the
  // end if the last were missing.
  if (words.back() != "|") return "the last bar is not closed";
  const auto first_bar_line = std::ranges::find(words, "|");
  // Every voice named before the first bar line gets the same bars, each on its own channels.
  for (const std::string& name : Words(words.begin(), first_bar_line)) {
    if (!draft.voices.contains(name)) return "there is no voice " + Quoted(name);
    Words bar;
    for (Words rest(first_bar_line + 1, words.end()); !rest.empty();) {
      const Words written(rest.begin(), std::ranges::find(rest, "|"));
      // A lone % repeats the bar before it on this line. At the start of the line there is none,
      // so `bar` is still empty and AddBar turns it down.
      if (written.size() != 1 || written[0] != "%") bar = written;
      if (Failure failure = AddBar(draft, draft.voices.at(name), bar)) return failure;
      rest = rest.subspan(written.size() + 1);
    }
  }
  return {};
}

// Statements

Failure SetTitle(Draft& draft, Words words) {
  draft.score.title = words[0];
  for (const std::string& word : words.subspan(1)) draft.score.title += ' ' + word;
  return {};
}

Failure SetTime(Draft& draft, Words words) {
  const std::optional<int> tempo = NumberOf(words[0], Tempos);
  if (!tempo) return NotIn(Tempos, words[0]);
  const std::string& feel = words[1];
  if (feel != "straight" && feel != "swing" && feel != "waltz") return "no feel is " + Quoted(feel);
  // Bars already written were divided by the old bar length, and Play cuts and counts tracks by
  // the current one.
  if (draft.part) return "the time must be set before the first part";
  draft.score.tempo = *tempo;
  draft.score.swing = feel == "swing";
  draft.bar_rows = (feel == "waltz" ? 3 : 4) * RowsPerBeat;
  return {};
}

template <int Delay>
Failure AddVoice(Draft& draft, Words words) {
  // FindTone gives null for "drums" too, and that null is what marks the voice as drums.
  const Instrument* tone = FindTone(words[1]);
  if (!tone && words[1] != "drums") return "there is no instrument " + Quoted(words[1]);
  const std::optional<int> volume = NumberOf(words[2], Volumes);
  if (!volume) return NotIn(Volumes, words[2]);
  Voice voice{tone, *volume, Delay, {}};
  for (const std::string& word : words.subspan(3)) {
    const std::optional<int> channel = NumberOf(word, Channels);
    if (!channel) return NotIn(Channels, word);
    voice.channels.push_back(*channel - 1);
  }
  // A second voice of the same name replaces the first for later bars; those already written keep
  // their steps.
  draft.voices[words[0]] = voice;
  return {};
}

Failure AddChord(Draft& draft, Words words) {
  std::vector<int> pitches;
  for (const std::string& note : words.subspan(1)) {
    const std::optional<int> pitch = PitchOf(note);
    if (!pitch) return Quoted(note) + " is no note";
    pitches.push_back(*pitch);
  }
  // The order of the notes matters: the first goes to the voice's first channel, and so on.
  draft.chords[words[0]] = pitches;
  return {};
}

Failure StartPart(Draft& draft, Words words) {
  if (draft.parts.contains(words[0])) return "there already is a part " + Quoted(words[0]);
  draft.part = &draft.parts[words[0]];
  return {};
}

Failure Play(Draft& draft, Words names) {
  Tracks layers;
  // Each channel starts with a bar of rests, so silent channels have something to repeat and no
  // track is empty when its size divides below.
  layers.fill(Track(draft.bar_rows, {Kind::Rest}));
  for (const std::string& name : names) {
    if (!draft.parts.contains(name)) return "there is no part " + Quoted(name);
    for (int channel = 0; channel < player::ChannelCount; ++channel) {
      Track track = draft.parts.at(name)[channel];
      // Two bars of 16 rows with an echo's delay make 35 rows; 35 % 16 = 3 are cut off, which
      // leaves 32.
      track.resize(track.size() - track.size() % draft.bar_rows);  // an echo ends with its part
      // Where two parts use the same channel, the one named later wins.
      if (!track.empty()) layers[channel] = track;
    }
  }
  const std::size_t rows = std::ranges::max(layers, {}, &Track::size).size();
  for (int channel = 0; channel < player::ChannelCount; ++channel) {
    const Track& track = layers[channel];
    // Shorter layers repeat until they fill the longest, so they must fit a whole number of times:
    // two bars fit into four, three do not.
    if (rows % track.size() != 0) {
      return "the " + std::to_string(track.size() / draft.bar_rows) + " bars of channel " +
             std::to_string(channel + 1) + " cannot fill " + std::to_string(rows / draft.bar_rows);
    }
    for (std::size_t row = 0; row < rows; ++row) {
      // Every channel grows by the same number of rows, which keeps the tracks equal in length.
      // Score::rows() looks only at the first.
      draft.score.tracks[channel].push_back(track[row % track.size()]);
    }
  }
  return {};
}

struct Statement {
  std::string_view keyword;
  std::size_t fewest_words;  // after the keyword
  Failure (*read)(Draft& draft, Words words);
};

constexpr std::array Statements = std::to_array<Statement>({
    {"title", 1, SetTitle},
    {"time", 2, SetTime},
    {"voice", 4, AddVoice<0>},
    {"echo", 4, AddVoice<EchoDelay>},
    {"chord", 2, AddChord},
    {"part", 1, StartPart},
    {"play", 1, Play},
});

Failure ReadLine(Draft& draft, Words words) {
  if (words.empty()) return {};
  // This comes before the keywords, so a title with a | standing alone is read as bars.
  if (std::ranges::count(words, "|") > 0) return AddBars(draft, words);
  const auto statement = std::ranges::find(Statements, words[0], &Statement::keyword);
  if (statement == Statements.end()) return "no line begins with " + Quoted(words[0]);
  // The count includes the keyword, so "time", which needs two words, must have three here. The
  // functions read their first words without a check of their own.
  if (words.size() <= statement->fewest_words) return Quoted(words[0]) + " needs more words";
  return statement->read(draft, words.subspan(1));
}

}  // namespace

Failure ParseScore(std::istream& source, Score& score) {
  Draft draft;
  const auto read = [&](std::string_view line) { return ReadLine(draft, WordsOf(line)); };
  const auto finish = [&] {
    return draft.score.rows() == 0 ? Failure("nothing is played") : std::nullopt;
  };
  Failure failure = ReadLines(source, read, finish);
  // The score is overwritten even on failure, so the caller must look at the failure first.
  score = std::move(draft.score);
  return failure;
}

}  // namespace sample
