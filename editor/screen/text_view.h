#pragma once

#include <array>

#include "editor/model/chapter.h"
#include "editor/model/cursor.h"
#include "pc/video/text_screen.h"

namespace editor {

// The text screen shows the effects as blinking text in the colours 8, 9 and 4.
constexpr std::array<pc::Attribute, formats::EffectCount> EffectAttributes = {0x88, 0x89, 0x84};

constexpr pc::Attribute AttributeOf(ColourCode colour) {
  const int effect = colour - formats::PaletteColours;
  return effect >= 0 && effect < formats::EffectCount ? EffectAttributes[effect] : colour;
}

// Shows the lines of the cursor's view. The screen is only ever drawn from the chapter.
void DrawTextView(pc::TextScreen& screen, const Chapter& chapter, const CursorPosition& cursor);

constexpr pc::Position ScreenPositionOf(const CursorPosition& cursor) {
  return {cursor.view_row, cursor.column};
}

}  // namespace editor
