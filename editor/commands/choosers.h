#pragma once

#include "editor/editor.h"

namespace editor {

// Makes it the colour of typing.
Next SelectColour(Editor& editor, int colour);

Next ChooseColour(Editor& editor);

// Types from a table of all characters, which stays open until Esc.
Next ChooseChar(Editor& editor);

}  // namespace editor
