/*
 * Packs a chapter's text and colours and converts the result to and from the bytes of a chapter
 * file: header, packed text, packed colours and picture table, in that order. Saving takes
 * PackChapter and then WriteChapterFile. Loading takes ReadChapterFile, which checks the input,
 * and then UnpackChapter.
 */
#include "formats/chapter_file.h"

#include "formats/plane_packing.h"

namespace formats {
namespace {

constexpr std::size_t HeaderReservedSize = 64;
constexpr std::size_t TableReservedSize = 32;

void WriteHeader(ByteWriter& out, const ChapterFileHeader& header) {
  out.Append(header.file_magic);
  out.Byte(header.last_text_page);
  out.Byte(header.picture_total);
  out.Word(header.packed_text_size);
  out.Word(ChapterFileHeaderSize);  // packed_text_offset
  out.Word(header.packed_colour_size);
  // The colours start where the packed text ends: 1000 bytes of text put them 1000 bytes behind
  // the header.
  out.Word(ChapterFileHeaderSize + header.packed_text_size);  // packed_colour_offset
  out.Append(header.file_palette);
  out.Zeros(HeaderReservedSize);
}

ChapterFileHeader ReadHeader(ByteReader& in) {
  ChapterFileHeader header;
  in.Fill(header.file_magic);
  header.last_text_page = in.Byte();
  header.picture_total = in.Byte();
  header.packed_text_size = in.Word();
  in.Word();  // the two offsets follow from the sizes
  header.packed_colour_size = in.Word();
  in.Word();
  in.Fill(header.file_palette);
  in.Take(HeaderReservedSize);
  return header;
}

// In the file the table is one array for each field.
void WritePictureTable(ByteWriter& out, const PictureTable& table) {
  // With N pages, the column of page p is byte N + p of the table and its line is byte 2N + p. The
  // loops therefore cannot be merged into one, here or in ReadPictureTable.
  for (const PagePicture& page : table) out.Byte(page.page_picture_used);
  for (const PagePicture& page : table) out.Byte(page.page_picture_column);
  for (const PagePicture& page : table) out.Byte(page.page_picture_line);
  for (const PagePicture& page : table) out.Word(page.page_picture_width);
  for (const PagePicture& page : table) out.Word(page.page_picture_height);
  for (const PagePicture& page : table) out.Append(page.page_picture_name);
  out.Zeros(TableReservedSize);
}

PictureTable ReadPictureTable(ByteReader& in) {
  PictureTable table;
  for (PagePicture& page : table) page.page_picture_used = in.Byte() != 0;
  for (PagePicture& page : table) page.page_picture_column = in.Byte();
  for (PagePicture& page : table) page.page_picture_line = in.Byte();
  for (PagePicture& page : table) page.page_picture_width = in.Word();
  for (PagePicture& page : table) page.page_picture_height = in.Word();
  for (PagePicture& page : table) in.Fill(page.page_picture_name);
  in.Take(TableReservedSize);
  return table;
}

}  // namespace

bool HasChapterMagic(ByteView file, MagicTest test) {
  // The value of the MagicTest is the number of characters compared. A file shorter than that
  // fails the test.
  return TextOf(file).starts_with(ChapterMagic.substr(0, static_cast<std::size_t>(test)));
}

std::optional<ChapterFile> PackChapter(const TextPlane& text, const ColourPlane& colours,
                                       const ChapterPalette& palette,
                                       const PictureTable& picture_table, int picture_count) {
  std::optional<Bytes> packed_text = PackPlane(text);
  std::optional<Bytes> packed_colours = PackPlane(colours);
  if (!packed_text || !packed_colours) return std::nullopt;

  // The page counts from 0: a last text cell of PageCells - 1 gives page 0, and one of PageCells
  // gives page 1.
  ChapterFileHeader header{
      .last_text_page = static_cast<std::uint8_t>(LastTextCell(text) / PageCells),
      .picture_total = static_cast<std::uint8_t>(picture_count),
      .packed_text_size = static_cast<std::uint16_t>(packed_text->size()),
      .packed_colour_size = static_cast<std::uint16_t>(packed_colours->size()),
      .file_palette = palette,
  };
  std::ranges::copy(ChapterMagic, header.file_magic.begin());
  return ChapterFile{header, std::move(*packed_text), std::move(*packed_colours), picture_table};
}

void UnpackChapter(const ChapterFile& file, TextPlane& text, ColourPlane& colours) {
  UnpackPlane(file.packed_text, text);
  UnpackPlane(file.packed_colours, colours);
}

// The sizes in the header must be those of the two streams, as PackChapter sets them, because the
// reader divides the file by them.
Bytes WriteChapterFile(const ChapterFile& file) {
  ByteWriter out;
  WriteHeader(out, file.header);
  out.Append(file.packed_text);
  out.Append(file.packed_colours);
  WritePictureTable(out, file.picture_table);
  return out.Finish();
}

std::optional<ChapterFileHeader> ReadChapterFileHeader(ByteView bytes) {
  ByteReader in(bytes);
  const ChapterFileHeader header = ReadHeader(in);
  // Only asks whether there were enough bytes for a header; the magic is left to HasChapterMagic.
  if (!in.ok()) return std::nullopt;
  return header;
}

std::optional<ChapterFile> ReadChapterFile(ByteView bytes) {
  ByteReader in(bytes);
  const ChapterFileHeader header = ReadHeader(in);
  // Everything is read before anything is checked. The reader remembers if it ran past the end, so
  // a single test of ok() below covers the header, both streams and the table.
  const ByteView text = in.Take(header.packed_text_size);
  const ByteView colours = in.Take(header.packed_colour_size);
  const PictureTable picture_table = ReadPictureTable(in);

  if (!HasChapterMagic(bytes, MagicTest::Short)) return std::nullopt;
  // Pages count from 0, so ChapterPages itself is already out of range.
  if (!in.ok() || header.last_text_page >= ChapterPages) return std::nullopt;
  // Unsound streams have to be turned away here, since UnpackChapter returns nothing and could not
  // report them.
  if (!IsSoundStream(text) || !IsSoundStream(colours)) return std::nullopt;
  // The two streams are still views into the input, so they are copied for the result to outlive
  // it.
  return ChapterFile{
      header, {text.begin(), text.end()}, {colours.begin(), colours.end()}, picture_table};
}

}  // namespace formats
