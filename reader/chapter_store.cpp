/*
 * Reads a chapter record from the issue's data file and unpacks it, or builds a page to show in
 * its place. LoadChapter finds the record through ChapterOffsets, reads the header and has
 * ReadPlane fill the text and the colours from the lengths given there. UnreadableChapter reads no
 * file, so it can be used when LoadChapter has returned none.
 */
#include "reader/chapter_store.h"

#include <algorithm>
#include <string>

#include "formats/plane_packing.h"
#include "reader/art/palettes.h"
#include "reader/issue.h"

namespace reader {
namespace {

bool ReadPlane(pc::File& file, std::size_t length, formats::Plane& plane) {
  const std::optional<formats::Bytes> packed = file.ReadExactly(length);
  return packed && formats::UnpackPlane(*packed, plane);
}

// The text must fit into LineCells, or the copy would start before the line. If the number of
// spare cells is odd, the extra one ends up on the right.
void WriteCentred(Chapter& chapter, int line, std::string_view text, formats::ColourCode colour) {
  std::ranges::copy(text, formats::LineOf(chapter.text, line).begin() +
                              (formats::LineCells - std::ssize(text)) / 2);
  std::ranges::fill(formats::LineOf(chapter.colours, line), colour);
}

}  // namespace

std::optional<Chapter> LoadChapter(pc::Dos& dos, int number) {
  if (number < 0 || number >= ChapterCount) return std::nullopt;
  std::optional<pc::File> file = dos.Open(formats::ChapterDataFile);
  if (!file || !file->Seek(ChapterOffsets[number])) return std::nullopt;
  const std::optional<formats::Bytes> head = file->Read(formats::ChapterHeaderSize);
  const auto header = head ? formats::ReadChapterHeader(*head) : std::nullopt;
  if (!header) return std::nullopt;

  Chapter chapter{.header = *header};
  // Each read goes on where the last one ended, so the text plane has to be read before the
  // colours.
  if (!ReadPlane(*file, header->text_length, chapter.text) ||
      !ReadPlane(*file, header->colour_length, chapter.colours)) {
    return std::nullopt;
  }
  return chapter;
}

Chapter UnreadableChapter() {
  constexpr formats::ColourCode White = 15;
  constexpr formats::ColourCode Grey = 7;
  Chapter chapter;
  chapter.header.chapter_palette = TextPalette;
  WriteCentred(chapter, 11,
               "This chapter could not be read from " + std::string(formats::ChapterDataFile) + ".",
               White);
  WriteCentred(chapter, 13, "Press Esc to go back to the menu.", Grey);
  return chapter;
}

}  // namespace reader
