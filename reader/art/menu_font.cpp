/*
 * Draws text one byte at a time, each glyph a fixed cell width further right, and does not wrap.
 */
#include "reader/art/menu_font.h"

namespace reader {

const formats::Font MenuFont = {
#include "art/menu_font.inc"
};

void DrawMenuText(pc::BankedFrame& frame, pc::Point at, std::string_view text, std::uint8_t entry) {
  for (const std::uint8_t character : formats::BytesOf(text)) {
    frame.DrawGlyph(at, formats::GlyphOf(MenuFont, character), entry);
    at.x += formats::CellWidth;
  }
}

}  // namespace reader
