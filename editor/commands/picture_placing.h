#pragma once

#include "editor/editor.h"

namespace editor {

// Asks for a picture file and lets the user place it, on a page that has no picture yet.
Next InsertPicture(Editor& editor);

// Lifts the page's picture, to be put down elsewhere, put back or removed.
Next MovePicture(Editor& editor);

}  // namespace editor
