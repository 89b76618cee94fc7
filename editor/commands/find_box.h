#pragma once

#include "editor/editor.h"

namespace editor {

// Asks what to search for, and searches.
Next AskFindString(Editor& editor);

// Goes to the next match behind the cursor, if there is one.
Next RepeatFind(Editor& editor);

}  // namespace editor
