/*
 * Typesets small marked-up texts and checks the cells, colours and error messages, then checks
 * that a chapter record can be stretched to a given length. Typeset fills an Article or returns a
 * message that begins with the number of the faulty source line. BringToLength changes the article
 * it is given, and the length is measured on the packed form.
 */
#include "sample/pages/typesetter.h"

#include <gmock/gmock.h>

#include <sstream>

#include "formats/issue_files.h"
#include "pc/code_page.h"
#include "sample/pages/record_length.h"

namespace sample {
namespace {

using testing::HasSubstr;
using testing::Optional;
using testing::StartsWith;

Failure Set(const std::string& text, Article& article) {
  std::istringstream source(text);
  return Typeset(source, "Section", article);
}

TEST(Typesetter, SetsColoursAndFramesWhereTheMarkupSays) {
  Article article;
  ASSERT_EQ(Set("@page A\n@page B\n@column 10 12 7\n@box\na*b\nc*`\\*`^gd^.ä\n@end\n", article),
            std::nullopt);

  constexpr int Line = formats::PageLines + 9;
  const auto text = formats::LineOf(article.chapter.text, Line).subspan(10, 12);
  const auto colours = formats::LineOf(article.chapter.colours, Line).subspan(12, 4);
  EXPECT_EQ(pc::ToUtf8(formats::TextOf(text)), "│ c*dä     │");
  // The strong ink opened in the line above still holds for the c, until the next * closes it. The
  // backquotes set a literal * in key ink, ^g picks ink 16, and ^. returns to the body's.
  EXPECT_THAT(formats::Bytes(colours.begin(), colours.end()),
              testing::ElementsAre(StrongInk, KeyInk, 16, BodyInk));
}

TEST(Typesetter, NamesTheLineAtFault) {
  // Most limits are missed by one. A box takes 4 cells of its column, so a width of 8 leaves 4 for
  // the five characters of "five!"; column 60 with width 21 would end at 81 on a line of 80.
  const std::pair<std::string, std::string> cases[] = {
      {"words", "1: a @page must come first"},
      {"@page A\n" + std::string(75, 'x'), "2: the line is too long for its column, by 1"},
      {"@page A\n@column 3 8\n@box\nfive!", "4: the line is too long for its column, by 1"},
      {"@page A\n@column 3 39\n@picture a.ovp", "3: the line is too long"},
      {"@page A\n@column 3 9 22\nlast\nmore", "4: the page is full"},
      {"@page A\n@picture a.ovp\n@column 42 9 16\nx", "4: text lies under the picture"},
      {"@page A\nx\n@column 0 40\n@picture a.ovp", "4: text lies under the picture"},
      {"@page A\n@column 0 40\n@picture a.ovp\n@column 40 40\n@picture b.ovp", "5: a second"},
      {"@page A\nxx\n@column 4 9\ny", "4: two columns overlap"},
      {"@page A\n@column 60 21", "2: the column is not on the page"},
      {"@page A\n*open\n@page B", "3: a box, a * or a ` is still open"},
      {"@page A\n^z", "2: a ^ needs a colour"},
      {"@page A\n5 €", "2: a character is not in the font"},
      {"@page A\nx²", "2: a character is not in the font"},
      {"@page a", "1: a character is not in the headline font"},
      {"@palette plaid", "1: there is no palette plaid"},
      {"@pgae A", "1: there is no command @pgae"},
  };
  for (const auto& [text, message] : cases) {
    Article article;
    EXPECT_THAT(Set(text, article), Optional(StartsWith(message))) << text;
  }
}

TEST(RecordLength, IsMetExactlyOrRefused) {
  const auto length_of = [](const Article& article) {
    const formats::ChapterFile file = article.Pack();
    return formats::ChapterHeaderSize + file.packed_text.size() + file.packed_colours.size();
  };
  Article plain;
  ASSERT_EQ(Set("@page A\nwords", plain), std::nullopt);

  for (const std::size_t extra : {0, 1, 2, 5, 61'000}) {
    // A new copy for each length, since padding alters the article.
    Article padded = plain;
    ASSERT_EQ(BringToLength(padded, length_of(plain) + extra), std::nullopt);
    EXPECT_EQ(length_of(padded), length_of(plain) + extra);
    // Padding must not touch the colours of the only page that is shown.
    EXPECT_TRUE(std::ranges::equal(std::span(padded.chapter.colours).first(formats::PageCells),
                                   std::span(plain.chapter.colours).first(formats::PageCells)));
  }
  EXPECT_THAT(BringToLength(plain, length_of(plain) - 2), Optional(HasSubstr("2 bytes too long")));
  // 63,000 is the whole length, whereas the 61,000 above comes on top of the plain record.
  EXPECT_THAT(BringToLength(plain, 63'000), Optional(HasSubstr("cannot be made long enough")));
}

}  // namespace
}  // namespace sample
