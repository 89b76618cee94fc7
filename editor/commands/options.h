#pragma once

#include "editor/editor.h"

namespace editor {

// The options window and the colour table behind its last item. Every change holds at once.
Next RunOptionsMenu(Editor& editor);

}  // namespace editor
