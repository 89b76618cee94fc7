#pragma once

#include <optional>
#include <string_view>

#include "formats/bytes.h"
#include "formats/planes.h"

// The editor's file of one chapter: header, packed text, packed colours, picture table.
namespace formats {

constexpr std::string_view ChapterExtension = ".ov";
constexpr std::string_view ChapterMagic = "OV/VRN";
constexpr std::size_t ChapterFileHeaderSize = 128;
constexpr std::size_t PictureTableSize = 672;
constexpr std::size_t MaxChapterFileSize = ChapterFileHeaderSize + 2 * 0xFFFF + PictureTableSize;

// Commands differ in how much of the magic they insist on.
enum class MagicTest { Short = 2, Medium = 4, Whole = 6 };
bool HasChapterMagic(ByteView file, MagicTest test);

using FileMagic = std::array<std::uint8_t, ChapterMagic.size()>;

struct ChapterFileHeader {
  FileMagic file_magic{};
  std::uint8_t last_text_page = 0;
  std::uint8_t picture_total = 0;
  std::uint16_t packed_text_size = 0;
  std::uint16_t packed_colour_size = 0;
  ChapterPalette file_palette{};
};

// Comes from the file as it stands: neither the place nor the name can be trusted.
struct PagePicture {
  bool page_picture_used = false;
  std::uint8_t page_picture_column = 0;
  std::uint8_t page_picture_line = 0;
  std::uint16_t page_picture_width = 0;  // in pixels
  std::uint16_t page_picture_height = 0;
  std::array<std::uint8_t, 13> page_picture_name{};

  bool operator==(const PagePicture&) const = default;
};

using PictureTable = std::array<PagePicture, ChapterPages>;

struct ChapterFile {
  ChapterFileHeader header;
  Bytes packed_text;
  Bytes packed_colours;
  PictureTable picture_table;
};

// Fails if a plane cannot be packed.
std::optional<ChapterFile> PackChapter(const TextPlane& text, const ColourPlane& colours,
                                       const ChapterPalette& palette,
                                       const PictureTable& picture_table, int picture_count);

// For a file from PackChapter or ReadChapterFile, whose streams are sound.
void UnpackChapter(const ChapterFile& file, TextPlane& text, ColourPlane& colours);

Bytes WriteChapterFile(const ChapterFile& file);

// Fails if the file is too short. The magic is for the caller to test.
std::optional<ChapterFileHeader> ReadChapterFileHeader(ByteView bytes);

// Fails also without the short magic, if the last page is impossible or if a stream is not sound.
std::optional<ChapterFile> ReadChapterFile(ByteView bytes);

}  // namespace formats
