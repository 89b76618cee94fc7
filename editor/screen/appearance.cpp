/*
 * Gives the text screen the chapter's colours, a font made from the ROM font and the magazine's
 * glyphs, and a cursor that fills the cell. DressTextMode does all of it after a mode set, with
 * ApplyPalette for the colours and BuildEditorFont for the glyphs.
 */
#include "editor/screen/appearance.h"

#include <algorithm>

#include "pc/video/rom_fonts.h"

namespace editor {
namespace {

constexpr pc::CursorShape BlockCursor = {0, 15};
constexpr int LoadedGlyphs = 254;

// The characters whose glyphs come from the MagazineFont.
constexpr std::string_view GlyphPatchTable =
    "!\"#$'()*+,-./0123456789:;?ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

constexpr std::array<std::string_view, formats::CellHeight> PictureMarkGlyph = {
    "....###.",  //
    "....#..#",  //
    "....###.",  //
    "....#...",  //
    "........",  //
    "....##..",  //
    "...#....",  //
    "...#....",  //
    "....##..",  //
    "........",  //
    "#..#....",  //
    ".##.....",  //
    ".##.....",  //
    "#..#....",  //
    "........",  //
    "........",
};

// The leftmost pixel becomes the highest bit: "....###." gives binary 00001110, or 0x0E.
constexpr std::uint8_t BitsOf(std::string_view pixels) {
  int bits = 0;
  for (const char pixel : pixels) bits = bits << 1 | (pixel == '#');
  return static_cast<std::uint8_t>(bits);
}

void LoadEditorFont(pc::Video& video) {
  const formats::Font font = BuildEditorFont();
  video.LoadFont(std::span(font).first(LoadedGlyphs * formats::CellHeight));
}

}  // namespace

void ApplyPalette(pc::Video& video, const formats::ChapterPalette& colour_table) {
  video.SetDefaultPaletteLoading(false);
  // A text colour passes through the attribute palette before it reaches the DAC. In the usual VGA
  // setting colour 8 selects DAC register 56, so writing the DAC alone would not be enough.
  video.SetAttributePalette(pc::StraightAttributePalette);
  video.WriteDac(colour_table);
}

formats::Font BuildEditorFont() {
  formats::Font font = pc::RomFont8x16;
  // Glyphs lie one after another, a byte for each row: with 16 rows, code 65 starts at byte 1040.
  const auto glyph = [&](std::uint8_t code) { return font.begin() + code * formats::CellHeight; };
  for (const std::uint8_t code : formats::BytesOf(GlyphPatchTable)) {
    std::ranges::copy(formats::GlyphOf(formats::MagazineFont, code), glyph(code));
  }
  std::ranges::transform(PictureMarkGlyph, glyph(PictureMark), BitsOf);
  return font;
}

void DressTextMode(pc::Video& video, const EditorSettings& settings) {
  ApplyPalette(video, settings.colour_table);
  if (settings.use_rom_charset) LoadEditorFont(video);
  video.SetCursorShape(BlockCursor);
}

}  // namespace editor
