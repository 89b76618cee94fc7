/*
 * Packs planes into a run-length code and unpacks them. Checking and unpacking share Decode, which
 * compares each stretch with the plane's size before reporting it, so both accept the same
 * streams. If a stream turns out to be bad, UnpackPlane has already overwritten the cells decoded
 * until then.
 */
#include "formats/plane_packing.h"

namespace formats {
namespace {

constexpr std::uint8_t LongRun = 0xFE;
constexpr std::uint8_t ShortRun = 0xFF;
constexpr std::uint8_t EndCount = 0;
constexpr int ShortestRun = 4;
constexpr int ShortestLongRun = 256;

constexpr bool IsRunCode(std::uint8_t byte) { return byte >= LongRun; }

// Walks a stream as stretches of literal cells and runs, each reported with its first cell.
bool Decode(ByteView packed, auto on_literals, auto on_run) {
  ByteReader in(packed);
  for (std::size_t cell = 0;;) {
    const ByteView literals =
        in.Take(std::ranges::find_if(in.rest(), IsRunCode) - in.rest().begin());
    if (cell + literals.size() > ChapterCells) return false;
    on_literals(cell, literals);
    cell += literals.size();

    const bool is_long = in.Byte() == LongRun;
    const std::size_t count = is_long ? in.Word() : in.Byte();
    // A stream without an end code gets here too, since reading past the end gives 0, but then
    // ok() is false. A long run of 0 cells does not end the stream.
    if (!is_long && count == EndCount) return in.ok();
    const std::uint8_t value = in.Byte();
    if (!in.ok() || cell + count > ChapterCells) return false;
    on_run(cell, count, value);
    cell += count;
  }
}

}  // namespace

std::optional<Bytes> PackPlane(const Plane& plane) {
  ByteWriter out;
  for (auto cell = plane.begin(); cell != plane.end();) {
    const std::uint8_t value = *cell;
    auto count = std::find_if(cell, plane.end(), [=](auto next) { return next != value; }) - cell;
    // 300 blanks become FE 2C 01 20. Even a plane of one single value, 64000 cells, fits the word.
    if (count >= ShortestLongRun) {
      out.Byte(LongRun);
      out.Word(count);
    } else if (count >= ShortestRun || IsRunCode(value)) {
      // A lone FEh or FFh is written as a run too, as it would otherwise be read as a run code.
      out.Byte(ShortRun);
      out.Byte(count);
    } else {
      // Coding two or three ordinary cells as a run saves nothing, so they go out one by one.
      count = 1;
    }
    out.Byte(value);
    cell += count;
  }
  out.Byte(ShortRun);
  out.Byte(EndCount);

  Bytes packed = out.Finish();
  if (packed.size() > MaxPackedPlaneSize) return std::nullopt;
  return packed;
}

bool IsSoundStream(ByteView packed) {
  const auto ignore = [](auto...) {};
  return Decode(packed, ignore, ignore);
}

bool UnpackPlane(ByteView packed, Plane& plane) {
  return Decode(
      packed, [&](auto cell, ByteView cells) { std::ranges::copy(cells, plane.begin() + cell); },
      [&](auto cell, auto count, auto value) { std::fill_n(plane.begin() + cell, count, value); });
}

}  // namespace formats
