/*
 * Packs a canvas into an IFF picture with one byte to a pixel. Chunk puts a tag and a size before
 * its data, and IffPictureOf nests header, colours, an optional filler and the packed rows in one
 * outer chunk. Rows are packed as literal stretches and runs.
 */
#include "sample/interface/iff.h"

#include "sample/big_endian.h"
#include "sample/paint/runs.h"

namespace sample {
namespace {

using formats::Bytes;
using formats::ByteView;
using formats::ByteWriter;

constexpr std::size_t ChunkHeadSize = 8;
constexpr std::size_t ShortestRun = 3;
constexpr std::size_t LongestStretch = 128;

Bytes Chunk(std::string_view tag, ByteView data) {
  ByteWriter out;
  out.Append(tag);
  AppendBigEndian(out, data.size(), 4);
  out.Append(data);
  // Chunks keep an even length, but the size field leaves the extra byte out: 5 bytes of data are
  // stored with size 5 in 14 bytes.
  out.Zeros(data.size() % 2);
  return out.Finish();
}

Bytes BitmapHeader(const Canvas& canvas) {
  const struct {
    int value;
    int size;
  } fields[] = {
      {canvas.width, 2},     // of the picture
      {canvas.height(), 2},  //
      {0, 4},                // its left and top
      {8, 1},                // bits to a pixel
      {0, 1},                // no mask
      {1, 1},                // ByteRun1
      {0, 3},                // padding, and the transparent entry
      {0x0101, 2},           // a pixel's aspect, 1 to 1
      {canvas.width, 2},     // of the page
      {canvas.height(), 2},
  };
  ByteWriter out;
  for (const auto& [value, size] : fields) AppendBigEndian(out, value, size);
  return out.Finish();
}

Bytes ColourMap(const pc::Palette& palette) {
  ByteWriter out;
  // Widens 6-bit levels to 8 bits by repeating the top two bits at the bottom, so 63 becomes 255
  // and 32 becomes 130.
  for (const std::uint8_t level : palette) out.Byte(level << 2 | level >> 4);
  return out.Finish();
}

// Up to the next run that is worth its code.
std::size_t LiteralLength(ByteView row) {
  const std::size_t limit = std::min(row.size(), LongestStretch);
  // For 1 2 7 7 7 the length is 2. A mere pair stays among the literals.
  std::size_t length = 0;
  while (length < limit && RunLength(row.subspan(length), ShortestRun) < ShortestRun) ++length;
  return length;
}

void AppendPackedRow(ByteWriter& out, ByteView row) {
  for (formats::ByteReader in(row); !in.rest().empty();) {
    // No literals means that a run of at least three starts here, so each turn takes something
    // from the row.
    if (const ByteView literals = in.Take(LiteralLength(in.rest())); !literals.empty()) {
      out.Byte(literals.size() - 1);
      out.Append(literals);
    } else {
      const ByteView run = in.Take(RunLength(in.rest(), LongestStretch));
      // The count is stored as a negative byte: a run of 3 gives -2, or 254, and one of 128 gives
      // 129.
      out.Byte(1 - run.size());
      out.Byte(run.front());
    }
  }
}

Bytes Body(const Canvas& canvas) {
  ByteWriter out;
  for (formats::ByteReader in(canvas.pixels); !in.rest().empty();) {
    // Each row is packed by itself, so no run crosses into the next.
    AppendPackedRow(out, in.Take(canvas.width));
  }
  return out.Finish();
}

}  // namespace

Bytes IffPictureOf(const Canvas& canvas, std::size_t padded_size) {
  constexpr std::string_view FormType = "PBM ";
  const Bytes header = Chunk("BMHD", BitmapHeader(canvas));
  const Bytes colours = Chunk("CMAP", ColourMap(canvas.palette));
  const Bytes body = Chunk("BODY", Body(canvas));
  // The whole length with an empty annotation, the two heads being the outer chunk's and its own.
  // At 900 of a wanted 1000, the annotation gets 100 blanks.
  const std::size_t annotated_size =
      2 * ChunkHeadSize + FormType.size() + header.size() + colours.size() + body.size();

  ByteWriter form;
  form.Append(FormType);
  form.Append(header);
  form.Append(colours);
  if (annotated_size <= padded_size) {
    form.Append(Chunk("ANNO", Bytes(padded_size - annotated_size, ' ')));
  }
  form.Append(body);
  return Chunk("FORM", form.Finish());
}

}  // namespace sample
