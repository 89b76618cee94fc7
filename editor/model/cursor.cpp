/*
 * Moves the cursor over the chapter and searches it for words and text. The cursor's line is
 * top_line plus view_row, so a step up or down changes just one of the two, and scrolling is a
 * change of top_line. The word and text searches walk a copy of the position with the same steps,
 * so the view follows along.
 */
#include "editor/model/cursor.h"

#include <algorithm>

namespace editor {

void MoveCursorUp(CursorPosition& cursor) {
  if (cursor.line() > 0) --(cursor.view_row > 0 ? cursor.view_row : cursor.top_line);
}

void MoveCursorDown(CursorPosition& cursor) {
  if (cursor.line() < LastLine)
    ++(cursor.view_row < LastViewRow ? cursor.view_row : cursor.top_line);
}

void MoveCursorLeft(CursorPosition& cursor) {
  if (cursor.column > 0) {
    --cursor.column;
  } else {
    // From the chapter's first cell this goes to the end of the same line, so a loop walking left
    // must test for cell 0 itself.
    cursor.column = LastColumn;
    MoveCursorUp(cursor);
  }
}

void MoveCursorRight(CursorPosition& cursor, int return_column) {
  if (cursor.column < LastColumn) {
    ++cursor.column;
  } else {
    GoToNextLine(cursor, return_column);
  }
}

void GoToNextLine(CursorPosition& cursor, int return_column) {
  cursor.column = return_column;
  MoveCursorDown(cursor);
}

void GoToNextPage(CursorPosition& cursor) {
  if (cursor.page() < LastPage) cursor = TopOfPage(cursor.page() + 1);
}

void GoToPreviousPage(CursorPosition& cursor) {
  if (cursor.page() > 0) cursor = TopOfPage(cursor.page() - 1);
}

// A character in column 0 alone does not count.
void JumpToLineEnd(CursorPosition& cursor, const Chapter& chapter) {
  const auto text = formats::WithoutTrailingBlanks(formats::LineOf(chapter.text, cursor.line()));
  cursor.column = text.size() <= 1 ? 0 : std::min(static_cast<int>(text.size()), LastColumn);
}

void JumpToTabStop(CursorPosition& cursor, int tab_width) {
  // With a width of 8, column 10 goes to (1 + 1) * 8 = 16, and column 16 to 24.
  cursor.column = std::min((cursor.column / tab_width + 1) * tab_width, LastColumn);
}

bool StepForward(CursorPosition& position) {
  // Without this test MoveCursorRight would return to column 0 of the last line, and a loop could
  // go round forever.
  if (position.cell() == ChapterCells - 1) return false;
  MoveCursorRight(position, 0);
  return true;
}

void StepOffPicture(CursorPosition& cursor, const Chapter& chapter) {
  CursorPosition behind = cursor;
  while (chapter.IsMark(behind.cell())) {
    if (!StepForward(behind)) return MoveCursorLeft(cursor);
  }
  cursor = behind;
}

CursorPosition FindTextEnd(const Chapter& chapter) {
  const int cell = formats::LastTextCell(chapter.text);
  const int line = cell / LineCells;
  const int top_line = std::min(line, ChapterLines - ViewRows);
  return {.column = cell % LineCells, .view_row = line - top_line, .top_line = top_line};
}

std::optional<CursorPosition> FindNextWord(const Chapter& chapter, CursorPosition from) {
  // Passes the rest of the word under `from`, then the blanks behind it. Line ends do not part
  // words here.
  for (const bool blanks : {false, true}) {
    while (chapter.IsBlank(from.cell()) == blanks) {
      if (!StepForward(from)) return std::nullopt;
    }
  }
  return from;
}

// From inside a word this is the word before it, not the word's own start.
std::optional<CursorPosition> FindPreviousWord(const Chapter& chapter, CursorPosition from) {
  // Fails on reaching the chapter's first cell.
  const auto pass = [&](bool blanks) {
    while (from.cell() > 0 && chapter.IsBlank(from.cell()) == blanks) MoveCursorLeft(from);
    return from.cell() > 0;
  };
  if (!pass(false)) return std::nullopt;
  // In "x ab cd" with `from` on the d, the three passes stop at cells 4, 3 and 1, and the step
  // lands on the a.
  if (pass(true) && pass(false)) StepForward(from);
  if (chapter.IsBlank(from.cell())) return std::nullopt;
  return from;
}

std::optional<CursorPosition> FindNext(const Chapter& chapter, CursorPosition from,
                                       std::string_view wanted) {
  // Searching from the next cell on lets a repeated search leave its last match.
  const std::size_t match = formats::TextOf(chapter.text).find(wanted, from.cell() + 1);
  if (wanted.empty() || match == std::string_view::npos) return std::nullopt;
  while (from.cell() < static_cast<int>(match)) StepForward(from);
  return from;
}

}  // namespace editor
