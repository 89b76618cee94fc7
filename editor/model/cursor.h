#pragma once

#include <optional>
#include <string_view>

#include "editor/model/chapter.h"

namespace editor {

constexpr int ViewRows = 24;
constexpr int LastColumn = LineCells - 1;
constexpr int LastViewRow = ViewRows - 1;
constexpr int LastPage = ChapterPages - 1;
constexpr int LastLine = ChapterLines - 1;

// A cell of the chapter, together with the view that shows it.
struct CursorPosition {
  int line() const { return top_line + view_row; }  // counted through the whole chapter
  int page() const { return line() / PageLines; }
  int page_line() const { return line() % PageLines; }
  int view_top() const { return top_line * LineCells; }
  int line_start() const { return line() * LineCells; }
  int cell() const { return line_start() + column; }

  int column = 0;
  int view_row = 0;
  int top_line = 0;  // the line on the screen's first row
};

constexpr CursorPosition TopOfPage(int page) { return {.top_line = page * PageLines}; }

// At the edge of the view these scroll it; at the edge of the chapter the line stays.
void MoveCursorUp(CursorPosition& cursor);
void MoveCursorDown(CursorPosition& cursor);
void MoveCursorLeft(CursorPosition& cursor);
void MoveCursorRight(CursorPosition& cursor, int return_column);
void GoToNextLine(CursorPosition& cursor, int return_column);
void GoToNextPage(CursorPosition& cursor);
void GoToPreviousPage(CursorPosition& cursor);

void JumpToLineEnd(CursorPosition& cursor, const Chapter& chapter);
void JumpToTabStop(CursorPosition& cursor, int tab_width);

// One cell on. Fails on the chapter's last cell and leaves the position alone.
bool StepForward(CursorPosition& position);

// Moves a cursor that stands on a picture to the first cell behind it.
void StepOffPicture(CursorPosition& cursor, const Chapter& chapter);

// The last cell that is not blank; the first cell if there is none.
CursorPosition FindTextEnd(const Chapter& chapter);

// The searches start at `from`, and fail if there is no such place in their direction.
std::optional<CursorPosition> FindNextWord(const Chapter& chapter, CursorPosition from);
std::optional<CursorPosition> FindPreviousWord(const Chapter& chapter, CursorPosition from);
std::optional<CursorPosition> FindNext(const Chapter& chapter, CursorPosition from,
                                       std::string_view wanted);

}  // namespace editor
