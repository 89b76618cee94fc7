#pragma once

#include "editor/model/chapter.h"

// Both merges push the rest of the chapter down, and what passes its end is lost. If they would
// reach the last line (a text) or the last page (a chapter), they overwrite the rest instead.
//
// Pictures move with their cells. One that is overwritten, pushed off the end, torn apart, split
// over two pages or left second on a page is taken off, and its marks are blanked.
namespace editor {

// Inserts the lines up to the last one that holds text; a blank text changes nothing.
void MergeText(Chapter& chapter, int line, const formats::TextPlane& text, ColourCode colour);

// Inserts the file's pages up to its last_text_page, with their pictures.
void MergeChapter(Chapter& chapter, int page, const formats::ChapterFile& file);

}  // namespace editor
