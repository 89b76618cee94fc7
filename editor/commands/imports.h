#pragma once

#include "editor/editor.h"

namespace editor {

// An export counts as a save, and both give the chapter the text file's name.
void ExportTextFile(Editor& editor);
void ImportTextFile(Editor& editor);

// Inserts a text file at the cursor's line, or a chapter file behind the cursor's page.
Next RunMergeMenu(Editor& editor);

}  // namespace editor
