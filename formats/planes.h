#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "formats/bytes.h"

namespace formats {

constexpr int LineCells = 80;
constexpr int PageLines = 25;
constexpr int ChapterPages = 32;
constexpr int PageCells = PageLines * LineCells;
constexpr int ChapterLines = ChapterPages * PageLines;
constexpr int ChapterCells = ChapterPages * PageCells;

// The size of a cell in pixels.
constexpr int CellWidth = 8;
constexpr int CellHeight = 16;
constexpr int PageHeight = PageLines * CellHeight;

// One byte for every cell of a chapter: line after line, page after page.
using Plane = std::array<std::uint8_t, ChapterCells>;
using TextPlane = Plane;    // characters of code page 437
using ColourPlane = Plane;  // ColourCodes

constexpr std::uint8_t Blank = ' ';
constexpr std::uint8_t PictureMark = 0xFD;  // fills the cells that a page's picture covers

// 0 to 15 select a colour of the ChapterPalette; the codes above them are the effects.
using ColourCode = std::uint8_t;
constexpr int PaletteColours = 16;
constexpr int EffectCount = 3;
constexpr int ColourCodes = PaletteColours + EffectCount;

// Red, green and blue of each colour, 0 to 63.
using ChapterPalette = std::array<std::uint8_t, 3 * PaletteColours>;

constexpr Plane FilledPlane(std::uint8_t value) {
  Plane plane{};
  plane.fill(value);
  return plane;
}

// Lines are counted through the whole chapter.
inline std::span<std::uint8_t, LineCells> LineOf(Plane& plane, int line) {
  return std::span(plane).subspan(line * LineCells).first<LineCells>();
}
inline std::span<const std::uint8_t, LineCells> LineOf(const Plane& plane, int line) {
  return std::span(plane).subspan(line * LineCells).first<LineCells>();
}

ByteView WithoutTrailingBlanks(ByteView cells);

// The offset of the last cell that is not blank; 0 if there is none.
int LastTextCell(const TextPlane& text);

}  // namespace formats
