#pragma once

#include "editor/editor.h"

namespace editor {

// Opens on the page shown last.
Next ShowHelpPages(Editor& editor);

}  // namespace editor
