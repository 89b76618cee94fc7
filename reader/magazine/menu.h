#pragma once

#include <optional>

#include "reader/magazine/magazine.h"

namespace reader {

// The sections in the left column, and the titles of one of them in the right.
class Menu {
 public:
  explicit Menu(Magazine& magazine) : magazine_(magazine) {}

  // Fades in from a dark screen and out again. Returns the chapter chosen; none to leave.
  std::optional<int> RunMenu();

 private:
  enum class Column { Sections, Entries };

  struct Cursor {
    Column column = Column::Sections;
    int row = 0;
  };

  std::optional<int> ChooseChapter();
  void MoveCursor(Column column, int row);
  void DrawSectionColumn();
  void DrawEntryColumn(int section);

  Magazine& magazine_;
  Cursor cursor_;  // where the arrow was drawn last, also in an earlier visit
  int shown_section_ = 0;
};

}  // namespace reader
