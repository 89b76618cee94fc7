#pragma once

#include <optional>

#include "formats/issue_files.h"
#include "formats/planes.h"
#include "pc/dos/dos.h"

namespace reader {

// A whole chapter, unpacked.
struct Chapter {
  formats::ChapterHeader header;
  formats::TextPlane text = formats::FilledPlane(formats::Blank);
  formats::ColourPlane colours = formats::FilledPlane(1);
};

// Fails if the issue has no such chapter, or its record is missing or damaged.
std::optional<Chapter> LoadChapter(pc::Dos& dos, int number);

// One page that says so.
Chapter UnreadableChapter();

}  // namespace reader
