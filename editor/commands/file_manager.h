#pragma once

#include "editor/editor.h"

namespace editor {

// Walks through drives and directories, and loads the chapter file that the user picks. The drive
// and directory reached stay the current ones.
void RunFileManager(Editor& editor);

}  // namespace editor
