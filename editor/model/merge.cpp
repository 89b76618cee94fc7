/*
 * Inserts a text or the pages of a chapter file into the chapter and carries the pictures along.
 * Both calls build a source Chapter and hand it to InsertLines, which moves the cells first. It
 * then works out from the two old picture tables where the rows of each picture have gone, and
 * RebuildPictureTable enters the picture anew or blanks its marks.
 */
#include "editor/model/merge.h"

#include <algorithm>
#include <vector>

#include "editor/model/cursor.h"
#include "editor/model/page_pictures.h"

namespace editor {
namespace {

// A picture and the lines, counted through the chapter, at which its rows of marks have arrived.
struct MovedPicture {
  formats::PagePicture entry;
  std::vector<int> lines;
};

void FollowPictures(std::vector<MovedPicture>& moved, const formats::PictureTable& table,
                    auto new_line_of) {
  for (int page = 0; page < ChapterPages; ++page) {
    if (!table[page].page_picture_used) continue;
    const PictureArea area = AreaOf(table[page]);
    MovedPicture picture = {table[page], {}};
    for (int row = 0; row < area.cells_high; ++row) {
      const int line = new_line_of(page * PageLines + area.line + row);
      // Lines from ChapterLines on stand for rows that are gone. A picture without any rows left
      // is not recorded, so front() and back() are valid for the others.
      if (line < ChapterLines) picture.lines.push_back(line);
    }
    if (!picture.lines.empty()) moved.push_back(std::move(picture));
  }
}

bool IsWholeOnOnePage(const MovedPicture& picture) {
  const int height = AreaOf(picture.entry).cells_high;
  const int top = picture.lines.front();
  const int bottom = picture.lines.back();
  return std::ssize(picture.lines) == height && bottom - top == height - 1 &&
         top / PageLines == bottom / PageLines;
}

void BlankMarks(Chapter& chapter, const MovedPicture& picture) {
  const PictureArea area = AreaOf(picture.entry);
  for (const int line : picture.lines) {
    const auto cells = formats::LineOf(chapter.text, line).subspan(area.column, area.cells_wide);
    std::ranges::replace(cells, PictureMark, Blank);
  }
}

void RebuildPictureTable(Chapter& chapter, std::vector<MovedPicture> pictures) {
  chapter.picture_table = {};
  chapter.picture_count = 0;
  // A page has one entry, and this order gives it to the upper of two whole pictures.
  std::ranges::sort(pictures, {},
                    [](const MovedPicture& picture) { return picture.lines.front(); });
  for (const MovedPicture& picture : pictures) {
    formats::PagePicture& entry = chapter.picture_table[picture.lines.front() / PageLines];
    if (entry.page_picture_used || !IsWholeOnOnePage(picture)) {
      BlankMarks(chapter, picture);
    } else {
      entry = picture.entry;
      entry.page_picture_line = static_cast<std::uint8_t>(picture.lines.front() % PageLines);
      ++chapter.picture_count;
    }
  }
}

// Overwriting is inserting as many lines as are left.
void InsertLines(Chapter& chapter, int at, const Chapter& source, int count, int overwrite_from) {
  if (at + count >= overwrite_from) count = ChapterLines - at;

  // When overwriting, the distance is as long as the range, so std::shift_right moves nothing, and
  // the copy below fills every cell.
  chapter.ShiftRight(at * LineCells, ChapterCells, count * LineCells);
  for (int cell = 0; cell < count * LineCells; ++cell) {
    chapter.Set(at * LineCells + cell, source.Get(cell));
  }

  std::vector<MovedPicture> pictures;
  // Must read the old table before RebuildPictureTable clears it. When overwriting, at + count is
  // ChapterLines, so all rows from `at` on count as gone.
  FollowPictures(pictures, chapter.picture_table,
                 [=](int line) { return line < at ? line : line + count; });
  FollowPictures(pictures, source.picture_table,
                 [=](int line) { return line < count ? at + line : ChapterLines; });
  RebuildPictureTable(chapter, std::move(pictures));
  chapter.text_changed = true;
}

}  // namespace

void MergeText(Chapter& chapter, int line, const formats::TextPlane& text, ColourCode colour) {
  // For a blank text LastTextCell gives the first cell, which would insert one line.
  if (formats::WithoutTrailingBlanks(text).empty()) return;
  Chapter source(colour);
  source.text = text;
  InsertLines(chapter, line, source, formats::LastTextCell(text) / LineCells + 1, LastLine);
}

void MergeChapter(Chapter& chapter, int page, const formats::ChapterFile& file) {
  Chapter source;
  formats::UnpackChapter(file, source.text, source.colours);
  source.picture_table = file.picture_table;
  InsertLines(chapter, page * PageLines, source, (file.header.last_text_page + 1) * PageLines,
              LastPage * PageLines);
}

}  // namespace editor
