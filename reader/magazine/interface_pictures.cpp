/*
 * Loads the control bar and the menu background from one file into the HighStore and draws them
 * from there. LoadInterfacePictures reads the two pictures one after the other; each is searched
 * for its colour and pixel chunks, whose data go through TakePalette and DecodeByteRun1. If a file
 * or chunk is missing, the pixels or palette concerned keep their initial values, so the two Show
 * functions have something to draw in either case.
 */
#include "reader/magazine/interface_pictures.h"

#include <optional>

#include "formats/planes.h"

namespace reader {
namespace {

using formats::Bytes;
using formats::ByteView;

// Four characters of tag and four bytes of length, as IFF lays out a chunk. The length is skipped
// unread.
constexpr std::size_t ChunkHeadSize = 8;
constexpr std::size_t BackgroundTagPositions = 200'798;

// A chunk is found by its tag alone, and its data runs to the end of the picture.
std::optional<ByteView> FindChunk(ByteView picture, std::string_view tag, std::size_t positions) {
  // A tag that is not found gives npos, which the check against positions catches as well.
  const std::size_t at = formats::TextOf(picture).find(tag);
  if (at >= positions || at + ChunkHeadSize > picture.size()) return std::nullopt;
  return picture.subspan(at + ChunkHeadSize);
}

// Ends when `size` bytes are there, which the last run may exceed, or the input is used up.
Bytes DecodeByteRun1(ByteView packed, std::size_t size) {
  constexpr int NoOperation = 0x80;
  Bytes pixels;
  for (formats::ByteReader in(packed); pixels.size() < size && !in.rest().empty();) {
    // Below 128, control + 1 bytes follow to be copied; above it, the next byte is repeated 257 -
    // control times. So 2 copies three bytes, and 254 repeats one byte three times.
    const int control = in.Byte();
    if (control < NoOperation) {
      const ByteView literals = in.Take(control + 1);
      pixels.insert(pixels.end(), literals.begin(), literals.end());
    } else if (control > NoOperation) {
      pixels.insert(pixels.end(), 257 - control, in.Byte());
    }
  }
  return pixels;
}

void TakePalette(ByteView colours, pc::Palette& palette) {
  // With fewer bytes than a whole palette, the old one stays untouched.
  if (colours.size() < palette.size()) return;
  // Brings 8-bit components down to the 6 bits of the DAC: 255 becomes 63.
  for (std::size_t i = 0; i < palette.size(); ++i) palette[i] = colours[i] >> 2;
}

// A bar without pixels still gives its palette, since the buttons are drawn in it.
void DecodeControlBar(ByteView picture, InterfacePictures& pictures) {
  const std::optional<ByteView> colours = FindChunk(picture, "CMAP", BackgroundOffset);
  if (!colours) return;
  TakePalette(*colours, pictures.bar_palette);
  if (const std::optional<ByteView> body = FindChunk(picture, "BODY", BackgroundOffset)) {
    constexpr HighStore::Area Bar = HighStore::ControlBar;
    pictures.store.WriteHighStore(Bar, DecodeByteRun1(*body, Bar.size));
  }
}

void DecodeMenuBackground(std::size_t packed_size, InterfacePictures& pictures) {
  const ByteView picture =
      pictures.store.ReadHighStore(HighStore::PackedBackground).first(packed_size);
  const std::optional<ByteView> colours = FindChunk(picture, "CMAP", BackgroundTagPositions);
  const std::optional<ByteView> body = FindChunk(picture, "BODY", BackgroundTagPositions);
  // Without both chunks, pixels and palette stay as they are.
  if (!colours || !body) return;
  constexpr HighStore::Area Background = HighStore::MenuBackground;
  // The packed area ends at 0x0C800 + 202'752 = 0x3E000, just where this one starts, so the write
  // leaves the bytes behind the colours view intact.
  pictures.store.WriteHighStore(Background, DecodeByteRun1(*body, Background.size));
  TakePalette(*colours, pictures.menu_palette);
}

}  // namespace

InterfacePictures LoadInterfacePictures(pc::Dos& dos) {
  InterfacePictures pictures;
  std::optional<pc::File> file = dos.Open(InterfacePictureFile);
  if (!file) return pictures;
  if (const std::optional<Bytes> bar = file->Read(BackgroundOffset))
    DecodeControlBar(*bar, pictures);
  // Goes on at BackgroundOffset, where the first read stopped, so the bar has to be read before
  // it.
  if (const std::optional<Bytes> background = file->Read(HighStore::PackedBackground.size)) {
    pictures.store.WriteHighStore(HighStore::PackedBackground, *background);
    DecodeMenuBackground(background->size(), pictures);
  }
  return pictures;
}

void ShowControlBar(pc::BankedFrame& frame, const HighStore& store) {
  frame.Draw({0, formats::PageHeight}, pc::Frame::Width,
             store.ReadHighStore(HighStore::ControlBar));
}

void ShowMenuBackground(pc::BankedFrame& frame, const HighStore& store) {
  frame.Draw({0, 0}, pc::Frame::Width, store.ReadHighStore(HighStore::MenuBackground));
}

}  // namespace reader
