/*
 * Feeds short scores to the parser and checks the resulting tracks, or the message for a mistake.
 * Both tests put the same five opening lines in front, which declare the voices and a chord and
 * open part a. A good score is compared as one string of letters per channel, a bad one by its
 * line number and a piece of the message.
 */
#include "sample/tunes/score.h"

#include <gmock/gmock.h>

#include <sstream>

namespace sample {
namespace {

using testing::HasSubstr;

// Five lines.
const std::string Opening = R"(voice lead flute 40 1
  echo hall flute 10 2  # late
  voice pad strings 20 3 4
  chord Fifth C4 G4
  part a
)";

// One character for each row: the letter of a white key, '-' for a hold, '.' for a rest.
std::string Picture(const Track& track) {
  std::string picture;
  for (const Step& step : track) {
    const char silent = step.kind == Step::Kind::Hold ? '-' : '.';
    // The pitch modulo 12 picks the letter, so octaves look alike; a black key comes out as '#'.
    picture += step.kind == Step::Kind::Strike ? "C#D#EF#G#A#B"[step.pitch % 12] : silent;
  }
  return picture;
}

TEST(Score, LaysPartsOverEachOtherAndRepeatsShortLines) {
  std::istringstream source(Opening + R"(
    lead | B4 |
    pad  | Fifth' . |
    part b
    lead hall | A4 - Fb5 E#5 | % |
    play a b)");
  Score score;
  ASSERT_EQ(ParseScore(source, score), std::nullopt);

  // Four words share a bar of 16 rows, 4 rows each, and % repeats the bar. Part b's line replaces
  // the B4 of part a. Fb5 shows as E and E#5 as F.
  EXPECT_EQ(Picture(score.tracks[0]), "A-------E---F---A-------E---F---");
  // The echo is the same line three rows later; its last three rows fall off the end.
  EXPECT_EQ(Picture(score.tracks[1]), "...A-------E---F---A-------E---F");
  // Part a has one bar and is repeated to fill the two of part b. Channel 4 takes the chord's
  // upper note.
  EXPECT_EQ(Picture(score.tracks[3]), "G-------.-------G-------.-------");
  EXPECT_EQ(Picture(score.tracks[7]), std::string(32, '.'));
  EXPECT_EQ(score.tracks[3][0].volume, 10);
}

TEST(Score, NamesAMistakeAndItsLine) {
  const struct {
    std::string text;
    int line;
    std::string what;
  } cases[] = {
      {"lead | C4 D4 E4 |", 6, "3 words cannot share a bar of 16 rows"},
      {"lead | % |", 6, "0 words"},
      {"lead | C4 | D4", 6, "not closed"},
      {"lead | H4 |", 6, R"(cannot play "H4")"},
      {"lead | ' |", 6, R"(cannot play "'")"},
      {"lead | Fifth |", 6, R"(cannot play "Fifth")"},
      {"\nlaed | C4 |", 7, R"(no voice "laed")"},
      {"voice v kazoo 40 1", 6, R"(no instrument "kazoo")"},
      {"voice v flute 64 1", 6, R"("64" is no number from 1 to 63)"},
      {"voice v flute 40 9", 6, R"("9" is no number from 1 to 8)"},
      {"voice v flute 40", 6, "needs more words"},
      {"chord X C4 E", 6, R"("E" is no note)"},
      {"time 90 waltz", 6, "before the first part"},
      {"part a", 6, "already"},
      {"play b", 6, R"(no part "b")"},
      {"lead | C4 | % | % |\npad | . | . |\nplay a", 8, "2 bars of channel 3 cannot fill 3"},
      {"lead | C4 |", 6, "nothing is played"},
  };
  for (const auto& [text, line, what] : cases) {
    SCOPED_TRACE(text);
    std::istringstream source(Opening + text);
    Score score;
    EXPECT_THAT(ParseScore(source, score).value_or(""),
                testing::AllOf(testing::StartsWith(std::to_string(line) + ": "), HasSubstr(what)));
  }
}

}  // namespace
}  // namespace sample
