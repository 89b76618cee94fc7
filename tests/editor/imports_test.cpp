/*
 * Checks text export, text import and the merging of a text or chapter into the current one.
 * Pictures live in two places, a table with one entry per page and marks in the text, and the
 * fixture sets up and reads back both so that a test notices when they part. A chapter has 800
 * lines of 80 cells, 25 lines to a page, and most expected positions follow from that.
 */
#include "test_editor.h"

namespace editor {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::Pair;

struct ImportsTest : testing::Test, TestEditor {
  // A picture two cells wide.
  void Place(int line, int cells_high) {
    // The entry is chosen by page, so a second picture on the same page would replace the first in
    // the table while the count still rises.
    chapter.picture_table[line / 25] = {true, 0, static_cast<std::uint8_t>(line % 25), 16,
                                        static_cast<std::uint16_t>(16 * cells_high)};
    ++chapter.picture_count;
    for (int i = 0; i < cells_high; ++i) Put(line + i, 0, "##");
  }

  // The top line of each picture in the table, and the lines that hold marks.
  std::pair<std::vector<int>, std::vector<int>> Pictures() const {
    std::vector<int> tops;
    std::vector<int> marked;
    for (int line = 0; line < 800; ++line) {
      const formats::PagePicture& picture = chapter.picture_table[line / 25];
      if (picture.page_picture_used && picture.page_picture_line == line % 25) tops.push_back(line);
      if (Line(line).find('#') != std::string::npos) marked.push_back(line);
    }
    EXPECT_EQ(chapter.picture_count, std::ssize(tops));
    return {tops, marked};
  }
};

TEST_F(ImportsTest, AnExportComesBackInTheNewFileColour) {
  editor.settings.new_file_colour = 4;
  editor.settings.current_file_name.Store("muchtoolong");
  Place(1, 1);
  Press("ä b", Esc, "e", Enter);
  // The s suffix keeps the closing NUL in the comparison. The long file name is cut to eight
  // letters.
  EXPECT_EQ(disk.ReadText("muchtool.txt"), "\x84 b\r\n\xFD\xFD\r\n\0"s);
  EXPECT_EQ(Text({24, 0}, 12), "muchtool.txt");
  EXPECT_FALSE(chapter.text_changed);

  Press("w", Down, Down, "more", Esc, "i2", "i1", "none", Enter);
  EXPECT_TRUE(Shows("Press Space to continue or ESC for the menu."));
  Press(Space, "muchtool", Enter);
  EXPECT_EQ(Line(0) + "|" + Line(1) + "|" + Line(2), "\x84 b|##|");
  EXPECT_EQ(ColourAt(799, 79), 4);
  EXPECT_EQ(chapter.picture_count, 1);
  EXPECT_FALSE(chapter.text_changed);
}

TEST_F(ImportsTest, AnImportReads63999BytesAtMost) {
  disk.Write("long.txt", std::string(70'000, 'x'));
  Press(Esc, "i1long", Enter);
  // 63,999 = 799 * 80 + 79, so the very last cell stays blank.
  EXPECT_EQ(Line(799), std::string(79, 'x'));
}

TEST_F(ImportsTest, ATextIsInsertedAtTheCursorsLineOrOverwritesTheRest) {
  disk.Write("two.txt", "a\tb\r\nc\r\n\r\n");
  disk.Write("blank.txt", " \r\n");
  Put(3, 0, "old");
  GoTo(3, 9);
  Press(F2, "i", Enter, AltM, "1blank", Enter);
  EXPECT_FALSE(chapter.text_changed);
  Press(AltM, "1two", Enter);
  // The tab fills up to column 8, and the empty line at the end of the file is not inserted: "old"
  // moves down by two lines only.
  EXPECT_EQ(Row(0) + "|" + Row(1) + "|" + Row(2), "a       b|c|old");
  EXPECT_EQ(ColourAt(4, 79), 18);
  EXPECT_EQ(ColourAt(5, 0), 7);
  EXPECT_TRUE(chapter.text_changed);

  Put(796, 0, "pushed");
  GoTo(796, 0);
  Press(AltM, "1two", Enter);
  EXPECT_EQ(Line(798), "pushed");
  Press(Down, AltM, "1two", Enter);
  EXPECT_EQ(Line(798) + "|" + Line(799), "c|");
}

TEST_F(ImportsTest, PicturesFollowAMergedTextOrAreTakenOff) {
  using Lines = std::vector<int>;
  disk.Write("two.txt", "a\r\nb");
  const struct {
    const char* name;
    Lines before;  // the top lines of pictures two lines high
    int at;
    Lines after;
  } cases[] = {
      {"above and below", {3, 30}, 5, {3, 32}},
      {"onto the next page", {23}, 23, {25}},
      {"torn apart", {3}, 4, {}},
      {"split over two pages", {22}, 0, {}},
      {"second on a page", {23, 30}, 0, {25}},
      {"half off the end", {797}, 0, {}},
      {"off the end", {798}, 0, {}},
      {"half overwritten", {30, 796}, 797, {30}},
  };
  for (const auto& [name, before, at, after] : cases) {
    chapter = Chapter();
    for (const int line : before) Place(line, 2);
    GoTo(at, 9);
    Press(AltM, "1two", Enter);
    Lines marked;
    for (const int line : after) marked.insert(marked.end(), {line, line + 1});
    EXPECT_THAT(Pictures(), Pair(after, marked)) << name;
  }
}

TEST_F(ImportsTest, AChapterIsInsertedBehindThePageWithItsPictures) {
  // 1 + 4 + 1995 cells fill page 0, so "hidden" starts on page 1, behind the chapter's last page.
  const std::string cells = "\xFD new" + Blanks(1995) + "hidden";
  disk.Write("one.ov", TestChapter{.text = support::PackedPlane(cells),
                                   .pictures = {{0, 0, 0, 8, 16, "a.ovp"}}}
                           .File());
  Place(730, 1);
  Place(780, 1);
  GoTo(700, 9);
  Press(AltM, "2one", Enter);
  // The cursor is on page 28, so the new page becomes 29. The picture at 730 moves to 755, and the
  // one at 780 falls off the end.
  EXPECT_EQ(Line(725) + "|" + Line(750), "# new|");
  EXPECT_THAT(Pictures(), Pair(ElementsAre(725, 755), ElementsAre(725, 755)));
  EXPECT_EQ(formats::TextBeforeNul(chapter.picture_table[29].page_picture_name), "a.ovp");

  Press(PageDown, AltM, "2one", Enter);
  EXPECT_EQ(Line(750) + "|" + Line(775), "# new|hidden") << "from page 29 it overwrites";
  EXPECT_THAT(Pictures(), Pair(ElementsAre(725, 750), ElementsAre(725, 750)));

  // Nothing lies behind page 31, the last, so the dialog does not open.
  Press(PageDown, PageDown, AltM, "2");
  EXPECT_EQ(OpenWindows(), 0);
}

}  // namespace
}  // namespace editor
