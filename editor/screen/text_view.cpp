/*
 * Fills the screen's first ViewRows * LineCells cells from the chapter, beginning where the
 * cursor's view begins.
 */
#include "editor/screen/text_view.h"

namespace editor {

void DrawTextView(pc::TextScreen& screen, const Chapter& chapter, const CursorPosition& cursor) {
  for (int i = 0; i < ViewRows * LineCells; ++i) {
    const auto [character, colour] = chapter.Get(cursor.view_top() + i);
    screen.cells[i] = {character, AttributeOf(colour)};
  }
}

}  // namespace editor
