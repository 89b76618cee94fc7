#include "sample/pages/record_length.h"

#include "formats/issue_files.h"

namespace sample {
namespace {

// While this many cells of the last run are left, its code keeps its size.
constexpr std::size_t LongRun = 256;

}  // namespace

Failure BringToLength(Article& article, std::size_t length) {
  const formats::ChapterFile file = article.Pack();
  const std::size_t packed =
      formats::ChapterHeaderSize + file.packed_text.size() + file.packed_colours.size();
  const std::string place = " for its place of " + std::to_string(length) + " bytes";
  if (packed > length) {
    return "the chapter is " + std::to_string(packed - length) + " bytes too long" + place;
  }

  const std::size_t missing = length - packed;
  const std::span unseen = std::span(article.chapter.colours)
                               .subspan((file.header.last_text_page + 1) * formats::PageCells);
  if (missing + LongRun > unseen.size()) return "the chapter cannot be made long enough" + place;

  // A cell that differs from both of its neighbours packs to one byte.
  bool odd = false;
  for (formats::ColourCode& colour : unseen.last(missing)) {
    colour = (odd = !odd) ? QuietInk : StrongInk;
  }
  return std::nullopt;
}

}  // namespace sample
