#pragma once

#include "editor/model/chapter.h"
#include "formats/chapter_file.h"
#include "sample/pages/inks.h"

namespace sample {

struct Article {
  // Cannot fail, since the typesetter refuses the two characters that packing makes longer.
  formats::ChapterFile Pack() const {
    return formats::PackChapter(chapter.text, chapter.colours, palette, chapter.picture_table,
                                chapter.picture_count)
        .value();
  }

  editor::Chapter chapter{BodyInk};
  formats::ChapterPalette palette = DefaultPalette();
};

}  // namespace sample
