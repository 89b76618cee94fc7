#pragma once

#include "editor/editor.h"

namespace editor {

// Carries out one key of the editing mode.
Next DispatchKey(Editor& editor, Key key);

// The editing mode. Returns when the user quits.
void EditLoop(Editor& editor);

}  // namespace editor
