#pragma once

#include "editor/editor.h"

namespace editor {

// The whole run, from the start-up to the closing message.
void RunEditor(Editor& editor);

}  // namespace editor
