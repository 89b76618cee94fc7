/*
 * Finds where the text of a line or plane ends by dropping the blanks behind it.
 */
#include "formats/planes.h"

namespace formats {

ByteView WithoutTrailingBlanks(ByteView cells) {
  while (!cells.empty() && cells.back() == Blank) cells = cells.first(cells.size() - 1);
  return cells;
}

int LastTextCell(const TextPlane& text) {
  return std::max(static_cast<int>(WithoutTrailingBlanks(text).size()) - 1, 0);
}

}  // namespace formats
