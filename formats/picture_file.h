#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "formats/bytes.h"

// A PictureFile is the magic, four spare bytes and a PictureRecord.
namespace formats {

constexpr std::string_view PictureExtension = ".ovp";
constexpr std::string_view PictureMagic = "OVP_";
constexpr std::size_t PictureRecordOffset = 8;
constexpr std::size_t PackedPixelsOffset = 396;
constexpr std::size_t MaxPictureFileSize = 65'000;

constexpr int MaxPictureWidth = 320;
constexpr int MaxPictureHeight = 200;
constexpr int PictureColours = 128;

// Where a page is shown, the DAC holds the picture's colours and then those of the ColourCodes.
constexpr int FirstTextEntry = PictureColours;

// Red, green and blue of each pixel value, 0 to 63.
using PicturePalette = std::array<std::uint8_t, 3 * PictureColours>;

// Rows of pixel_width pixels without gaps; what follows the last row is filler.
using PictureBuffer = std::array<std::uint8_t, MaxPictureWidth * MaxPictureHeight>;

struct PictureSize {
  int pixel_width = 0;
  int pixel_height = 0;
};

struct PictureRecord {
  PictureSize size;
  PicturePalette picture_palette{};
  ByteView packed_pixels;  // points into the bytes that the record was read from
};

// The bytes of the PictureRecord in a file; fails without the whole magic.
std::optional<ByteView> RecordOfPictureFile(ByteView file);

// Both fail if the record ends too early or its size is impossible.
std::optional<PictureSize> ReadPictureSize(ByteView record);
std::optional<PictureRecord> ReadPictureRecord(ByteView record);

// Decodes PicturePacking until the buffer is full or the input ends; returns the pixels written.
//
//   00 to 7F    one pixel
//   81 to FF v  1 to 127 copies of v
//   80 v        256 copies of v
int UnpackPicture(ByteView packed_pixels, PictureBuffer& pixels);

// Reads and unpacks a record. Fails also if it lacks a pixel; only the filler may be missing.
std::optional<PictureRecord> ReadWholePicture(ByteView record, PictureBuffer& pixels);

}  // namespace formats
