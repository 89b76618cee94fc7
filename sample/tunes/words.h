#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The small pieces of a score.
namespace sample {

struct Range {
  int least = 0;
  int most = 0;
};

// A word that begins with '#' opens a comment.
std::vector<std::string> WordsOf(std::string_view line);

std::optional<int> NumberOf(std::string_view word, Range range);

// The semitones above C0 of a note such as C4 (the middle C), F#2 or Bb5.
std::optional<int> PitchOf(std::string_view note);

}  // namespace sample
