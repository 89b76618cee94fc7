/*
 * Splits a score line into words and turns words into numbers and pitches. A number must fill its
 * whole word and lie in its range. Reading a pitch leans on that, so C# without an octave gives
 * nothing.
 */
#include "sample/tunes/words.h"

#include <charconv>
#include <sstream>

namespace sample {

std::vector<std::string> WordsOf(std::string_view line) {
  std::vector<std::string> words;
  std::istringstream stream{std::string(line)};
  for (std::string word; stream >> word && !word.starts_with('#');) words.push_back(word);
  return words;
}

std::optional<int> NumberOf(std::string_view word, Range range) {
  int number = 0;
  const char* const end = word.data() + word.size();
  const auto [stop, error] = std::from_chars(word.data(), end, number);
  if (error != std::errc{} || stop != end) return std::nullopt;
  if (number < range.least || number > range.most) return std::nullopt;
  return number;
}

std::optional<int> PitchOf(std::string_view note) {
  constexpr std::string_view Scale = "C D EF G A B";
  constexpr Range Octaves = {1, 6};
  if (note.size() < 2 || Scale.find(note[0]) == Scale.npos) return std::nullopt;
  const int accidental = (note[1] == '#') - (note[1] == 'b');
  const std::optional<int> octave = NumberOf(note.substr(accidental == 0 ? 1 : 2), Octaves);
  if (!octave) return std::nullopt;
  // Scale has a blank for each black key, so an index counts semitones: Bb5 is 5 * 12 + 11 - 1 =
  // 70.
  return static_cast<int>(*octave * Scale.size() + Scale.find(note[0])) + accidental;
}

}  // namespace sample
