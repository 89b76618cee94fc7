#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "pc/code_page.h"

namespace pc {

// Bits 0-3 foreground, 4-6 background, 7 blink.
using Attribute = std::uint8_t;

struct Cell {
  std::uint8_t character = ' ';
  Attribute attribute = 0x07;

  bool operator==(const Cell&) const = default;
};

struct Position {
  int row = 0;
  int column = 0;

  bool operator==(const Position&) const = default;
};

// Text-mode video memory, or an image of it. The 80x25 mode shows the upper half.
struct TextScreen {
  static constexpr int Columns = 80;
  static constexpr int MaxRows = 50;

  constexpr Cell& operator[](Position at) { return cells[at.row * Columns + at.column]; }
  constexpr Cell operator[](Position at) const { return cells[at.row * Columns + at.column]; }

  // Every byte of the text is a character, control codes included.
  constexpr void Write(Position at, std::string_view text, Attribute attribute) {
    for (const char character : text) {
      (*this)[at] = {static_cast<std::uint8_t>(character), attribute};
      ++at.column;
    }
  }

  constexpr void Fill(Position at, int count, Cell cell) {
    for (int i = 0; i < count; ++i) (*this)[{at.row, at.column + i}] = cell;
  }

  // A double line from corner to corner, around blanks in the attribute `inside`.
  constexpr void DrawFrame(Position first, Position last, Attribute line, Attribute inside) {
    using namespace literals;
    for (int row = first.row; row <= last.row; ++row) {
      const auto parts = row == first.row ? "╔═╗"_cp : row == last.row ? "╚═╝"_cp : "║ ║"_cp;
      const Cell middle = {static_cast<std::uint8_t>(parts[1]), parts[1] == ' ' ? inside : line};
      Write({row, first.column}, parts.substr(0, 1), line);
      Fill({row, first.column + 1}, last.column - first.column - 1, middle);
      Write({row, last.column}, parts.substr(2), line);
    }
  }

  bool operator==(const TextScreen&) const = default;

  std::array<Cell, MaxRows * Columns> cells{};
};

}  // namespace pc
