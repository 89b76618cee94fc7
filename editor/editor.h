#pragma once

#include <optional>

#include "editor/generator/generator.h"
#include "editor/model/chapter.h"
#include "editor/model/clipboard.h"
#include "editor/model/cursor.h"
#include "editor/model/editing.h"
#include "editor/model/settings.h"
#include "editor/screen/console.h"
#include "pc/machine.h"

namespace editor {

// Where the windows stood when they were last open.
struct Selections {
  int help_page = 0;
  int chooser_row = 0;
  int chooser_column = 0;
  int option_item = 0;
  int palette_entry = 0;
  int palette_component = 0;
};

// All that the editor holds during a run.
struct Editor {
  explicit Editor(pc::Machine& pc) : machine(pc) {}
  Editor(const Editor&) = delete;

  pc::Machine& machine;
  EditorSettings settings;
  Console console{machine, settings};
  std::optional<int> preview_bank_step;  // none if the preview is disabled

  Chapter chapter;
  CursorPosition cursor;
  ChapterCell cursor_cell;  // as it was when the cursor last settled
  ColourCode current_colour = StartColour;

  Clipboard line_clipboard{LineCells};
  Clipboard screen_clipboard{ViewRows * LineCells};
  Selections selections;
  ChapterList chapter_list;
};

void DrawStatusLine(Editor& editor);

// Ends a command as it asked, and shows the chapter and the cursor.
void FinishCommand(Editor& editor, Next next);

// Whether the editing mode types the key's character; the others come from the character chooser.
bool IsTypedKey(Key key);
Next TypeChar(Editor& editor, std::uint8_t character);

// Fails quietly: without a position the cursor stays.
Next PlaceCursor(Editor& editor, std::optional<CursorPosition> position);

}  // namespace editor
