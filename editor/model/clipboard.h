#pragma once

#include <vector>

#include "editor/model/chapter.h"
#include "editor/model/editing.h"

namespace editor {

// A fixed number of cells. Pictures are neither copied nor pasted over.
class Clipboard {
 public:
  explicit Clipboard(int cell_count) : cells_(cell_count, {.character = Blank, .colour = 1}) {}

  Next Copy(const Chapter& chapter, int first_cell);
  Next Paste(Chapter& chapter, int first_cell) const;

 private:
  std::vector<ChapterCell> cells_;
};

}  // namespace editor
