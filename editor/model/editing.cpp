/*
 * Carries out the editing commands on the chapter's two planes and tells the edit loop through
 * Next how to go on. Deleting and aligning first ask BeginLineChange, which refuses a line with a
 * picture mark and otherwise sets text_changed. InsertLine and DeleteLine work around the marks
 * cell by cell instead. MakeRoomForChar does not set text_changed, which is left to its caller.
 */
#include "editor/model/editing.h"

#include <algorithm>
#include <array>

namespace editor {
namespace {

using formats::ColourCodes;

constexpr int LastLineStart = LastLine * LineCells;

// Columns from `first` to `last`, both included.
struct Span {
  int first;
  int last;
};

std::optional<Span> TextOfLine(const Chapter& chapter, int line) {
  const std::string_view text = formats::TextOf(formats::LineOf(chapter.text, line));
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return std::nullopt;
  return Span{static_cast<int>(first), static_cast<int>(text.find_last_not_of(' '))};
}

// Stops at both ends of the line, so a word that runs on into the next line is cut there, unlike
// in FindNextWord.
std::optional<Span> FindWordBounds(const Chapter& chapter, const CursorPosition& cursor) {
  if (chapter.IsBlank(cursor.cell())) return std::nullopt;
  Span word = {cursor.column, cursor.column};
  while (word.first > 0 && !chapter.IsBlank(cursor.line_start() + word.first - 1)) --word.first;
  while (word.last < LastColumn && !chapter.IsBlank(cursor.line_start() + word.last + 1))
    ++word.last;
  return word;
}

// A command that is not refused counts as a change, even if it then finds nothing to move.
bool BeginLineChange(Chapter& chapter, const CursorPosition& cursor) {
  if (CursorLineHasPictureMark(chapter, cursor)) return false;
  chapter.text_changed = true;
  return true;
}

void RemoveCell(Chapter& chapter, int line_start, int column, ColourCode fill) {
  // Going up the line reads each cell before it is overwritten. For the last column nothing moves
  // and the cell is just blanked.
  for (int cell = line_start + column; cell < line_start + LastColumn; ++cell) {
    chapter.Set(cell, chapter.Get(cell + 1));
  }
  chapter.Set(line_start + LastColumn, {Blank, fill});
}

struct Alignment {
  Span kept;  // the rest of the line becomes blank
  int new_first;
};

// With 80 cells, text in columns 3 to 11 goes to (80 - 11 + 3) / 2 = 36. Of the 71 spare cells the
// odd one ends up on the left.
Alignment Centred(Span text) { return {text, (LineCells - text.last + text.first) / 2}; }
Alignment FlushLeft(Span text) { return {{text.first, LastColumn}, 0}; }
Alignment FlushRight(Span text) { return {{0, text.last}, LastColumn - text.last}; }

Next Align(Chapter& chapter, const CursorPosition& cursor, ColourCode fill,
           Alignment (*plan)(Span)) {
  const std::optional<Span> text = TextOfLine(chapter, cursor.line());
  if (!BeginLineChange(chapter, cursor) || !text) return Next::ReadKey;

  const auto [kept, new_first] = plan(*text);
  // Built apart from the chapter, since the old and new columns may overlap.
  std::array<ChapterCell, LineCells> line;
  line.fill({Blank, fill});
  for (int column = kept.first; column <= kept.last; ++column) {
    line[new_first + column - kept.first] = chapter.Get(cursor.line_start() + column);
  }
  for (int column = 0; column < LineCells; ++column) {
    chapter.Set(cursor.line_start() + column, line[column]);
  }
  return Next::ReadKey;
}

void ClearLineAroundPicture(Chapter& chapter, int line_start, ColourCode fill) {
  for (int cell = line_start; cell < line_start + LineCells; ++cell) {
    if (!chapter.IsMark(cell)) chapter.Set(cell, {Blank, fill});
  }
}

Next RecolourWord(Chapter& chapter, const CursorPosition& cursor, auto new_colour) {
  const std::optional<Span> word = FindWordBounds(chapter, cursor);
  if (!word) return Next::ReadKey;
  chapter.text_changed = true;
  for (int column = word->first; column <= word->last; ++column) {
    ColourCode& colour = chapter.colours[cursor.line_start() + column];
    colour = static_cast<ColourCode>(new_colour(colour));
  }
  return Next::SettleCursor;
}

}  // namespace

bool CursorLineHasPictureMark(const Chapter& chapter, const CursorPosition& cursor) {
  return std::ranges::count(formats::LineOf(chapter.text, cursor.line()), PictureMark) > 0;
}

void MakeRoomForChar(Chapter& chapter, const CursorPosition& cursor) {
  // A blank at the cursor can take the new character without any shifting.
  if (cursor.line() == LastLine || chapter.IsBlank(cursor.cell())) return;
  const auto is_stop = [&](int cell) {
    // The test for the last cell has to come first, as the others read cell + 1.
    return cell == ChapterCells - 1 || chapter.IsMark(cell + 1) ||
           (chapter.IsBlank(cell) && chapter.IsBlank(cell + 1));
  };
  // What stands at `stop` is lost. In "ab  c" with the cursor on the a, that is the first of the
  // two blanks, and the shift gives "aab c". In front of a picture or at the chapter's end it may
  // be a character.
  int stop = cursor.cell();
  while (!is_stop(stop)) ++stop;
  chapter.ShiftRight(cursor.cell(), stop + 1, 1);
}

Next DeleteCharLeft(Chapter& chapter, CursorPosition& cursor, ColourCode fill) {
  if (!BeginLineChange(chapter, cursor)) return Next::ReadKey;
  if (cursor.column > 0) RemoveCell(chapter, cursor.line_start(), cursor.column - 1, fill);
  MoveCursorLeft(cursor);
  return Next::SettleCursor;
}

Next DeleteChar(Chapter& chapter, const CursorPosition& cursor, ColourCode fill) {
  if (!BeginLineChange(chapter, cursor) || cursor.column == LastColumn) return Next::ReadKey;
  RemoveCell(chapter, cursor.line_start(), cursor.column, fill);
  return Next::SettleCursor;
}

Next CenterLine(Chapter& chapter, const CursorPosition& cursor, ColourCode fill) {
  return Align(chapter, cursor, fill, Centred);
}

Next AlignLineLeft(Chapter& chapter, const CursorPosition& cursor, ColourCode fill) {
  return Align(chapter, cursor, fill, FlushLeft);
}

Next AlignLineRight(Chapter& chapter, const CursorPosition& cursor, ColourCode fill) {
  return Align(chapter, cursor, fill, FlushRight);
}

Next InsertLine(Chapter& chapter, const CursorPosition& cursor, ColourCode fill) {
  chapter.text_changed = true;
  const int line_start = cursor.line_start();
  // Runs from the end so that each cell is read before it is overwritten. What would land on a
  // mark is dropped. On the last line the loop does nothing, and just the clearing below remains.
  for (int to = ChapterCells - 1; to >= line_start + LineCells; --to) {
    if (chapter.IsMark(to)) continue;
    const int from = to - LineCells;
    // A mark is not copied; a blank in the colour already there takes its place.
    chapter.Set(to,
                chapter.IsMark(from) ? ChapterCell{Blank, chapter.colours[to]} : chapter.Get(from));
  }
  ClearLineAroundPicture(chapter, line_start, fill);
  return Next::ReadKey;
}

Next DeleteLine(Chapter& chapter, const CursorPosition& cursor, ColourCode fill) {
  chapter.text_changed = true;
  // Runs forwards, again to read each cell before it is overwritten, and ends one line early so
  // that `from` stays inside the chapter.
  for (int to = cursor.line_start(); to < LastLineStart; ++to) {
    if (chapter.IsMark(to)) continue;
    const int from = to + LineCells;
    chapter.Set(to, {chapter.IsMark(from) ? Blank : chapter.text[from], chapter.colours[from]});
  }
  ClearLineAroundPicture(chapter, LastLineStart, fill);
  return Next::ReadKey;
}

Next SetWordColour(Chapter& chapter, const CursorPosition& cursor, ColourCode colour) {
  return RecolourWord(chapter, cursor, [=](int) { return colour; });
}

Next IncWordColour(Chapter& chapter, const CursorPosition& cursor) {
  // Each cell steps from its own colour, so a word in several colours keeps them apart. The last
  // code goes on to 0.
  return RecolourWord(chapter, cursor, [](int colour) { return (colour + 1) % ColourCodes; });
}

Next DecWordColour(Chapter& chapter, const CursorPosition& cursor) {
  // Adding ColourCodes - 1 instead of subtracting 1 avoids a negative remainder: 5 goes to 4, and
  // 0 to ColourCodes - 1.
  return RecolourWord(chapter, cursor,
                      [](int colour) { return (colour + ColourCodes - 1) % ColourCodes; });
}

}  // namespace editor
