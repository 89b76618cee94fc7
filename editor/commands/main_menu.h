#pragma once

#include "editor/editor.h"

namespace editor {

Next RunMainMenu(Editor& editor);

// Quits from the editing mode, after offering to save a changed chapter.
Next RequestQuit(Editor& editor);

}  // namespace editor
