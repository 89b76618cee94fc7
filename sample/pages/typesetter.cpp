/*
 * Sets a chapter line by line into the cells of an article. Typeset hands each source line to
 * Take, which runs it as a command or sets it as text, and calls for Finish at the end. Text,
 * frames, headlines and picture marks all go through Put, which checks them against the column and
 * what is already there, and moves the column's line down. Any failure travels back as a message.
 */
#include "sample/pages/typesetter.h"

#include <sstream>

#include "editor/model/page_pictures.h"
#include "editor/model/settings.h"
#include "pc/code_page.h"
#include "sample/pages/headline_font.h"
#include "sample/pages/markup.h"
#include "sample/pictures/gallery.h"

namespace sample {
namespace {

using namespace pc::literals;
using formats::ColourCode;
using formats::LineCells;
using formats::PageCells;

constexpr int Margin = 3;
constexpr int FullWidth = LineCells - 2 * Margin;
constexpr int HeadlineTop = 1;
constexpr int FirstBodyLine = 5;
constexpr int LastBodyLine = 22;
constexpr int FootLine = 24;

// A blank takes the colour of what precedes it, which makes the longest runs.
void BlendBlanks(editor::Chapter& chapter, int pages) {
  // Going upwards lets a colour pass through a whole run of blanks, even across the ends of lines
  // and pages. Cell 0 has nothing before it and keeps its own.
  for (int cell = 1; cell < pages * PageCells; ++cell) {
    if (chapter.IsBlank(cell)) chapter.colours[cell] = chapter.colours[cell - 1];
  }
}

class Typesetter {
 public:
  Typesetter(std::string_view section, Article& article) : section_(section), article_(article) {}

  Failure Take(std::string_view utf8) {
    const std::optional<std::string> line = pc::FromUtf8(utf8);
    // PictureMark and the codes from there on are refused in text, so marks come from SetPicture
    // alone.
    const auto is_empty_glyph = [](std::uint8_t code) { return code >= formats::PictureMark; };
    if (!line || std::ranges::any_of(*line, is_empty_glyph))
      return "a character is not in the font";
    return line->starts_with('@') ? RunCommand(*line) : SetText(*line);
  }

  // Without any @page this fails in Put, so a chapter has at least one page. The blanks are
  // blended last, when all the text is in place.
  Failure Finish() {
    if (Failure failure = EndPage("Esc", " menu")) return failure;
    BlendBlanks(article_.chapter, page_ + 1);
    return std::nullopt;
  }

 private:
  Failure RunCommand(const std::string& line) {
    std::istringstream words(line);
    std::string command, rest;
    // The rest keeps its inner blanks, as titles need, and stays empty if nothing follows the
    // command.
    std::getline(words >> command >> std::ws, rest);
    if (command == "@palette") return ChoosePalette(rest);
    if (command == "@page") return StartPage(rest);
    if (command == "@column") return StartColumn(std::istringstream(rest));
    if (command == "@picture") return SetPicture(rest);
    if (command == "@box") return OpenBox(rest);
    if (command == "@end") return CloseBox();
    return "there is no command " + command;
  }

  Failure ChoosePalette(const std::string& name) {
    const std::optional<formats::ChapterPalette> palette = PaletteNamed(name);
    if (!palette) return "there is no palette " + name;
    article_.palette = *palette;
    return std::nullopt;
  }

  Failure StartPage(std::string_view title) {
    // Before the first page there is none to finish. Each later @page first puts the foot on the
    // page before.
    if (Failure failure = page_ < 0 ? Failure() : EndPage("→"_cp, " more")) return failure;
    if (++page_ == formats::ChapterPages) return "the chapter has too many pages";
    const std::optional<Headline> headline = HeadlineOf(title);
    if (!headline) return "a character is not in the headline font";

    column_ = {.line = HeadlineTop};
    // The rows take LightInk, HeadingInk and DeepInk in turn, from the top.
    for (ColourCode ink = LightInk; const std::string& row : *headline) {
      if (Failure failure = SetLine(Inked(row, ink--))) return failure;
    }
    // Back to the full width and the first body line for the text that follows.
    column_ = {};
    return std::nullopt;
  }

  Failure EndPage(std::string_view key, std::string_view effect) {
    if (in_box_ || markup_.in_span())
      return "a box, a * or a ` is still open at the end of the page";
    // The foot lies below the last body line, so it goes to Put directly, where SetLine would call
    // the page full.
    column_ = {.line = FootLine};
    return Put(
        Spread(Inked("Kelvano ", HeadingInk) + Inked(section_, QuietInk) + Inked(" ", RuleInk),
               Inked("─"_cp, RuleInk),
               Inked(" ", KeyInk) + Inked(key, KeyInk) + Inked(effect, QuietInk), FullWidth));
  }

  Failure StartColumn(std::istringstream numbers) {
    // The defaults give the line if only two numbers follow. After "40 30" the input is at its end
    // and the line stays 5, while "40 30 9" makes it 9. A line below the body is left for SetLine
    // to refuse.
    column_ = {};
    numbers >> column_.left >> column_.width;
    if (!numbers.eof()) numbers >> column_.line;
    if (!numbers || column_.left < 0 || column_.line < 0 ||
        column_.width > LineCells - column_.left) {
      return "the column is not on the page";
    }
    return std::nullopt;
  }

  // Setting the marks as text first finds whatever is in their way.
  Failure SetPicture(std::string_view file_name) {
    formats::PagePicture picture{.page_picture_width = PictureWidth,
                                 .page_picture_height = PictureHeight};
    // A longer name is cut, which keeps the last byte of the field out of its reach.
    std::ranges::copy(file_name.substr(0, picture.page_picture_name.size() - 1),
                      picture.page_picture_name.begin());
    // Must be worked out before the loop, as each SetLine moves the column's line down. That
    // movement also puts the text that follows below the picture.
    const editor::PictureArea area = Moved(editor::AreaOf(picture), column_.left, column_.line);
    for (int i = 0; i < area.cells_high; ++i) {
      if (Failure failure = SetLine(Cells(area.cells_wide, {formats::PictureMark}))) return failure;
    }
    // Setting the marks has already failed if no page is open, so page_ is a valid index by now.
    if (article_.chapter.picture_table[page_].page_picture_used)
      return "a second picture on a page";
    PlacePicture(article_.chapter, page_, picture, area, editor::EditorSettings().mark_colour);
    return std::nullopt;
  }

  Failure OpenBox(const std::string& title) {
    in_box_ = true;
    const Cells label = Inked(title.empty() ? "" : " " + title + " ", HeadingInk);
    return SetLine(Framed(Inked("┌─"_cp, FrameInk) + label, "─"_cp, "┐"_cp));
  }

  Failure CloseBox() {
    in_box_ = false;
    return SetLine(Framed(Inked("└"_cp, FrameInk), "─"_cp, "┘"_cp));
  }

  // Fills up to the column's width, so that the right edge of each line of a box falls in the same
  // place.
  Cells Framed(const Cells& left, std::string_view filler, std::string_view right) const {
    return Spread(left, Inked(filler, FrameInk), Inked(right, FrameInk), column_.width);
  }

  Failure SetText(std::string_view text) {
    const std::optional<Cells> cells = markup_.Read(text);
    if (!cells) return "a ^ needs a colour from 0 to i, or a full stop";
    // The sides of a box take 4 cells, so a column of 30 leaves 26 for the text.
    return SetLine(in_box_ ? Framed(Inked("│ "_cp, FrameInk) + *cells, " ", " │"_cp) : *cells);
  }

  Failure SetLine(const Cells& cells) {
    // Empty lines may run past the body, so blank lines at the end of a full page do no harm.
    if (column_.line > LastBodyLine && !cells.empty()) return "the page is full";
    return Put(cells);
  }

  Failure Put(const Cells& cells) {
    if (page_ < 0) return "a @page must come first";
    // StartColumn keeps the column within the page, so a line that fits its column cannot run on
    // into the next line.
    if (const auto excess = std::ssize(cells) - column_.width; excess > 0) {
      return "the line is too long for its column, by " + std::to_string(excess);
    }
    editor::Chapter& chapter = article_.chapter;
    // The line moves down even if there are no cells, which is how an empty source line leaves a
    // gap.
    int at = page_ * PageCells + column_.line++ * LineCells + column_.left;
    for (const editor::ChapterCell& cell : cells) {
      // The new cell's own character does not matter here: even a blank may not fall on a cell in
      // use.
      if (!chapter.IsBlank(at)) {
        const bool under_picture = chapter.IsMark(at) || cell.character == formats::PictureMark;
        return under_picture ? "text lies under the picture" : "two columns overlap";
      }
      chapter.Set(at++, cell);
    }
    return std::nullopt;
  }

  struct Column {
    int left = Margin;
    int width = FullWidth;
    int line = FirstBodyLine;  // the next one to be set
  };

  std::string_view section_;
  Article& article_;
  // An index from 0, and -1 until the first @page.
  int page_ = -1;
  Column column_;
  bool in_box_ = false;
  // Lives as long as the typesetter, so that a span can go on over several lines.
  MarkupReader markup_;
};

}  // namespace

Failure Typeset(std::istream& source, std::string_view section, Article& article) {
  Typesetter typesetter(section, article);
  return ReadLines(
      source, [&](std::string_view line) { return typesetter.Take(line); },
      [&] { return typesetter.Finish(); });
}

}  // namespace sample
