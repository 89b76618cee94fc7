#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "formats/bytes.h"
#include "formats/chapter_file.h"
#include "formats/planes.h"

// The two files in which the editor's generator hands an issue to the reader.
namespace formats {

// One record for each chapter, back to back: ChapterHeader, packed text, packed colours.
constexpr std::string_view ChapterDataFile = "kelvano.{e}";

// PictureOffsets, then one PictureRecord for each picture.
constexpr std::string_view PictureDataFile = "kelvano.{s}";

constexpr std::size_t ChapterHeaderSize = 155;
constexpr std::size_t PictureOffsetsSize = 1024;
constexpr std::size_t MaxPictures = 254;
constexpr std::uint8_t NoPicture = 0xFF;

// Which picture a page shows, and the cell of its top left corner.
struct PicturePlace {
  std::uint8_t picture = NoPicture;
  std::uint8_t column = NoPicture;
  std::uint8_t line = NoPicture;
};

struct ChapterHeader {
  FileMagic chapter_magic{};
  std::uint8_t last_page_index = 0;
  std::uint16_t text_length = 0;
  std::uint16_t colour_length = 0;
  ChapterPalette chapter_palette{};
  std::array<PicturePlace, ChapterPages> page_pictures{};
};

Bytes WriteChapterHeader(const ChapterHeader& header);

// Fails if the bytes end too early or the last page is impossible.
std::optional<ChapterHeader> ReadChapterHeader(ByteView bytes);

// Where each picture's record begins in the file; 0 for a number without a picture.
using PictureOffsets = std::array<std::uint32_t, 256>;

Bytes WritePictureOffsets(const PictureOffsets& offsets);
std::optional<PictureOffsets> ReadPictureOffsets(ByteView bytes);

}  // namespace formats
