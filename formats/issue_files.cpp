/*
 * Converts the chapter header and the table of picture offsets between structs and the bytes of
 * the issue's two files. Each writer and its reader go through the fields in the same order, so a
 * change to one needs the same change in the other. The readers look for missing bytes once, after
 * the last field.
 */
#include "formats/issue_files.h"

namespace formats {

Bytes WriteChapterHeader(const ChapterHeader& header) {
  ByteWriter out;
  out.Append(header.chapter_magic);
  out.Byte(header.last_page_index);
  out.Word(header.text_length);
  out.Word(header.colour_length);
  out.Append(header.chapter_palette);
  for (const PicturePlace& page : header.page_pictures) out.Byte(page.picture);
  // The picture numbers of all pages come before the first position, hence two loops: 6 + 1 + 2 +
  // 2 + 48 + 32 + 64 = 155 bytes.
  for (const PicturePlace& page : header.page_pictures) {  // page_positions
    out.Byte(page.column);
    out.Byte(page.line);
  }
  return out.Finish();
}

std::optional<ChapterHeader> ReadChapterHeader(ByteView bytes) {
  ByteReader in(bytes);
  ChapterHeader header;
  in.Fill(header.chapter_magic);
  header.last_page_index = in.Byte();
  header.text_length = in.Word();
  header.colour_length = in.Word();
  in.Fill(header.chapter_palette);
  for (PicturePlace& page : header.page_pictures) page.picture = in.Byte();
  for (PicturePlace& page : header.page_pictures) {
    page.column = in.Byte();
    page.line = in.Byte();
  }
  if (!in.ok() || header.last_page_index >= ChapterPages) return std::nullopt;
  return header;
}

Bytes WritePictureOffsets(const PictureOffsets& offsets) {
  ByteWriter out;
  for (const std::uint32_t offset : offsets) out.Dword(offset);
  return out.Finish();
}

std::optional<PictureOffsets> ReadPictureOffsets(ByteView bytes) {
  ByteReader in(bytes);
  PictureOffsets offsets;
  for (std::uint32_t& offset : offsets) offset = in.Dword();
  if (!in.ok()) return std::nullopt;
  return offsets;
}

}  // namespace formats
