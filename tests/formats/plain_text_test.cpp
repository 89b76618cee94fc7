/*
 * Checks both ways between plain text and the 80-column plane. Most expectations go through Dump,
 * so the imported plane is compared as exported text, with trailing blanks gone and a line break
 * and NUL at the end.
 */
#include "formats/plain_text.h"

#include <gmock/gmock.h>

#include <string>

namespace formats {
namespace {

using namespace std::string_literals;

std::string Dump(const TextPlane& text) { return std::string(TextOf(BuildPlainTextDump(text))); }

TEST(PlainTextDump, EndsWithTheLastLineThatHoldsText) {
  TextPlane text = FilledPlane(Blank);
  EXPECT_EQ(Dump(text), "\r\n\0"s);
  text[80 + 1] = 'a';
  text[3 * 80 + 2] = PictureMark;
  EXPECT_EQ(Dump(text), "\r\n a\r\n\r\n  \xFD\r\n\0"s);
  // 800 lines of 80 cells and a two-byte break, plus the NUL: 800 * 82 + 1.
  EXPECT_EQ(Dump(FilledPlane('x')).size(), 65'601u);
}

TEST(PlainText, IsLaidOutInLinesOf80Cells) {
  const std::string full(80, 'x');
  // A line of exactly 80 cells absorbs the break behind it, so no empty line follows. A CR takes
  // the next byte with it whatever it is, which loses the 'c' of "ab\rcd". Tabs stop at multiples
  // of 8, so one at column 75 fills the line to 80.
  const struct {
    std::string file;
    Tabs tabs;
    std::string lines;
  } cases[] = {
      {"a\r\n\r\nb", Tabs::Keep, "a\r\n\r\nb"},
      {full + "\r\nb", Tabs::Keep, full + "\r\nb"},
      {full + "\r\n\r\nb", Tabs::Keep, full + "\r\n\r\nb"},
      {full + "y\r\nb", Tabs::Keep, full + "\r\ny\r\nb"},
      {"a\nb\xFF", Tabs::Keep, "a\nb\xFF"},
      {"ab\rcd\r", Tabs::Keep, "ab\r\nd"},
      {"a\0b"s, Tabs::Keep, "a"},
      {"\ta", Tabs::Keep, "\ta"},
      {"\ta\tb", Tabs::Expand, "        a       b"},
      {full.substr(5) + "\ta", Tabs::Expand, full.substr(5) + "\r\na"},
      {full.substr(5) + "\t\r\na", Tabs::Expand, full.substr(5) + "\r\na"},
  };
  for (const auto& [file, tabs, lines] : cases) {
    EXPECT_EQ(Dump(ConvertPlainText(BytesOf(file), tabs)), lines + "\r\n\0"s);
  }
}

TEST(PlainText, StopsAtTheEndOfThePlane) {
  std::string file;
  for (int line = 0; line < 900; ++line) file += std::to_string(line) + "\r\n";
  EXPECT_TRUE(Dump(ConvertPlainText(BytesOf(file), Tabs::Keep)).ends_with("\r\n799\r\n\0"s));
}

}  // namespace
}  // namespace formats
