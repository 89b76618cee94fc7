/*
 * Shifts characters and colours by the same distance, so that they stay paired.
 */
#include "editor/model/chapter.h"

#include <algorithm>

namespace editor {

void Chapter::ShiftRight(int first, int last, int distance) {
  for (formats::Plane* plane : {&text, &colours}) {
    std::shift_right(plane->begin() + first, plane->begin() + last, distance);
  }
}

}  // namespace editor
