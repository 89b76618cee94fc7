#pragma once

#include "editor/model/chapter.h"
#include "editor/model/cursor.h"
#include "editor/model/settings.h"
#include "pc/host.h"
#include "pc/video/text_screen.h"

namespace editor {

struct Status {
  CursorPosition cursor;
  ChapterCell cursor_cell;
  ColourCode current_colour;
  bool page_has_picture;
};

// Once, at the start: nothing else draws the clock's colons and the blanks around it.
void DrawStatusTemplate(pc::TextScreen& screen, pc::Attribute colour);

void DrawStatusFields(pc::TextScreen& screen, const EditorSettings& settings, const Status& status);
void DrawClock(pc::TextScreen& screen, pc::TimeOfDay time, pc::Attribute colour);

void PrintTwoDigits(pc::TextScreen& screen, pc::Position at, int value, pc::Attribute colour);

}  // namespace editor
