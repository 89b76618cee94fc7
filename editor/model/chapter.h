#pragma once

#include <cstdint>

#include "formats/chapter_file.h"
#include "formats/planes.h"

namespace editor {

using formats::Blank;
using formats::ChapterCells;
using formats::ChapterLines;
using formats::ChapterPages;
using formats::ColourCode;
using formats::LineCells;
using formats::PageCells;
using formats::PageLines;
using formats::PictureMark;

constexpr ColourCode StartColour = 7;

// What the two planes hold at one offset.
struct ChapterCell {
  std::uint8_t character = Blank;
  ColourCode colour = StartColour;
};

// The chapter being edited. Its palette is part of the EditorSettings.
struct Chapter {
  explicit Chapter(ColourCode colour = StartColour) : colours(formats::FilledPlane(colour)) {}

  ChapterCell Get(int cell) const { return {text[cell], colours[cell]}; }

  void Set(int cell, ChapterCell value) {
    text[cell] = value.character;
    colours[cell] = value.colour;
  }

  bool IsBlank(int cell) const { return text[cell] == Blank; }
  bool IsMark(int cell) const { return text[cell] == PictureMark; }

  // Moves the cells from `first` up to `last` (not included) `distance` cells towards the end. The
  // cells pushed beyond `last` are lost; the ones in the gap keep what they held.
  void ShiftRight(int first, int last, int distance);

  formats::TextPlane text = formats::FilledPlane(Blank);
  formats::ColourPlane colours;
  formats::PictureTable picture_table{};
  int picture_count = 0;
  bool text_changed = false;
};

}  // namespace editor
