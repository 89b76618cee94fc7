#pragma once

#include "formats/issue_files.h"
#include "pc/dos/dos.h"
#include "pc/video/banked_frame.h"
#include "reader/chapter_store.h"

// The PagePalette: entry 0 is the chapter's colour 0, 1-127 are the colours of the last picture,
// 128-143 those of the chapter and 144-255 those of the control bar.
namespace reader {

// All zero, which is no picture at all, if the file is missing or too short.
formats::PictureOffsets LoadPictureOffsets(pc::Dos& dos);

// Replaces the frame's upper 400 rows.
void DrawTextPage(pc::BankedFrame& frame, const Chapter& chapter, int page);

// Draws the picture, if there is one and it can be read, and puts its colours into the palette.
void ShowPagePicture(pc::BankedFrame& frame, pc::Dos& dos, const formats::PictureOffsets& offsets,
                     const formats::PicturePlace& place, pc::Palette& page_palette);

void SetChapterColours(pc::Palette& page_palette, const formats::ChapterPalette& colours);

}  // namespace reader
