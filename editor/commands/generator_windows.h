#pragma once

#include "editor/editor.h"

namespace editor {

// Warns, lets the user list the chapters, and generates the reader's data files.
void RunGenerator(Editor& editor);

}  // namespace editor
