#pragma once

#include "editor/editor.h"

namespace editor {

// Shows the cursor's page in the reader's screen mode until a key is pressed.
Next RunPreview(Editor& editor);

}  // namespace editor
