/*
 * Takes picture files and records apart and decodes their run-length packed pixels.
 * ReadPictureRecord checks the size and leaves the pixels packed for UnpackPicture;
 * ReadWholePicture does both steps and insists on every pixel.
 */
#include "formats/picture_file.h"

namespace formats {
namespace {

constexpr std::uint8_t RunCode = 0x80;
constexpr int LongestRun = 256;

std::optional<PictureSize> ReadSize(ByteReader& in) {
  const int width = in.Word();
  const int height = in.Word();
  if (!in.ok() || width < 1 || width > MaxPictureWidth || height < 1 || height > MaxPictureHeight) {
    return std::nullopt;
  }
  return PictureSize{width, height};
}

}  // namespace

std::optional<ByteView> RecordOfPictureFile(ByteView file) {
  if (file.size() < PictureRecordOffset || !TextOf(file).starts_with(PictureMagic)) {
    return std::nullopt;
  }
  return file.subspan(PictureRecordOffset);
}

std::optional<PictureSize> ReadPictureSize(ByteView record) {
  ByteReader in(record);
  return ReadSize(in);
}

std::optional<PictureRecord> ReadPictureRecord(ByteView record) {
  ByteReader in(record);
  const std::optional<PictureSize> size = ReadSize(in);
  PicturePalette palette{};
  in.Fill(palette);
  if (!size || !in.ok()) return std::nullopt;
  return PictureRecord{*size, palette, in.rest()};
}

int UnpackPicture(ByteView packed_pixels, PictureBuffer& pixels) {
  ByteReader in(packed_pixels);
  auto pixel = pixels.begin();
  // A run code that is the last byte has no value to repeat and writes nothing.
  while (pixel != pixels.end() && !in.rest().empty()) {
    const std::uint8_t code = in.Byte();
    if (code < RunCode) {
      *pixel++ = code;
    } else if (!in.rest().empty()) {
      const std::ptrdiff_t count = code == RunCode ? LongestRun : code - RunCode;
      // The bytes 85 07 give five pixels of value 7. A run that would pass the end of the buffer
      // is cut there.
      pixel = std::fill_n(pixel, std::min(count, pixels.end() - pixel), in.Byte());
    }
  }
  return static_cast<int>(pixel - pixels.begin());
}

std::optional<PictureRecord> ReadWholePicture(ByteView record, PictureBuffer& pixels) {
  const std::optional<PictureRecord> picture = ReadPictureRecord(record);
  if (!picture) return std::nullopt;
  const auto [width, height] = picture->size;
  // A picture of 100 by 50 needs 5000 pixels, and surplus ones are accepted. On failure the buffer
  // may already be partly overwritten.
  if (UnpackPicture(picture->packed_pixels, pixels) < width * height) return std::nullopt;
  return picture;
}

}  // namespace formats
