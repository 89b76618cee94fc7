#pragma once

#include "editor/model/settings.h"
#include "formats/magazine_font.h"
#include "pc/video/video.h"

// Makes the text screen look like the magazine.
namespace editor {

// Makes the chapter's colours the 16 text colours, also across mode sets.
void ApplyPalette(pc::Video& video, const formats::ChapterPalette& colour_table);

// The ROM font with the magazine's letters, digits and punctuation, and a visible PictureMark.
formats::Font BuildEditorFont();

// Palette, font and block cursor: what a text mode that was just set needs.
void DressTextMode(pc::Video& video, const EditorSettings& settings);

}  // namespace editor
