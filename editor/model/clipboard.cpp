/*
 * Copies a fixed run of cells and pastes it back; the chapter must hold that many from
 * `first_cell` on.
 */
#include "editor/model/clipboard.h"

namespace editor {

Next Clipboard::Copy(const Chapter& chapter, int first_cell) {
  int cell = first_cell;
  for (ChapterCell& copy : cells_) {
    copy = chapter.Get(cell++);
    if (copy.character == PictureMark) copy.character = Blank;
  }
  return Next::ReadKey;
}

Next Clipboard::Paste(Chapter& chapter, int first_cell) const {
  chapter.text_changed = true;
  for (int cell = first_cell; const ChapterCell& copy : cells_) {
    // A skipped mark still uses up its copied cell, so the rest stays aligned.
    if (!chapter.IsMark(cell)) chapter.Set(cell, copy);
    ++cell;
  }
  return Next::ReadKey;
}

}  // namespace editor
