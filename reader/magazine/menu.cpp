/*
 * Shows the menu and turns key presses into a chapter number. RunMenu draws both columns, fades in
 * and leaves the choice to ChooseChapter, where the arrow keys go through MoveCursor and Enter
 * either shows a section's titles or picks one of them. Once the menu is up, shown_section_
 * changes only with Enter, not while the arrow moves along the left column.
 */
#include "reader/magazine/menu.h"

#include <algorithm>
#include <string>

#include "reader/art/menu_font.h"
#include "reader/art/sprites.h"
#include "reader/issue.h"

namespace reader {
namespace {

using pc::Key;
using pc::Point;

constexpr Point SectionsAt = {80, 160};
constexpr Point EntriesAt = {400, 160};
// The arrow is 12 pixels wide, so starting 14 to the left leaves a gap of two before the text.
constexpr Point ArrowFromText = {-14, 2};
constexpr std::uint8_t MenuTextEntry = 1;

constexpr Point RowOf(Point column, int row) {
  return {column.x, column.y + row * formats::CellHeight};
}

}  // namespace

std::optional<int> Menu::RunMenu() {
  // The fade before the first visit covers only 16 entries, so all of them are set to black here.
  magazine_.machine.video.WriteDac(pc::Palette{});
  magazine_.frame.SetMode();
  ShowMenuBackground(magazine_.frame, magazine_.pictures.store);
  DrawSectionColumn();
  DrawEntryColumn(0);
  magazine_.fader.FadeIn(magazine_.pictures.menu_palette, FadeAll);
  MoveCursor(Column::Sections, 0);

  const std::optional<int> chapter = ChooseChapter();
  magazine_.fader.FadeOut(FadeAll);
  return chapter;
}

std::optional<int> Menu::ChooseChapter() {
  for (;;) {
    switch (const Key key = magazine_.ReadKey()) {
      case Key::Up: MoveCursor(cursor_.column, cursor_.row - 1); break;
      case Key::Down: MoveCursor(cursor_.column, cursor_.row + 1); break;
      case Key::Left: MoveCursor(Column::Sections, cursor_.row); break;
      case Key::Right: MoveCursor(Column::Entries, cursor_.row); break;
      case Key::Enter:
        // The row is valid as an index, since MoveCursor limited it to the titles of
        // shown_section_, and that section cannot change while the arrow is in the right column.
        if (cursor_.column == Column::Entries)
          return EntryLists[shown_section_][cursor_.row].chapter;
        DrawEntryColumn(cursor_.row);
        break;
      case Key::Esc:
      case Key::Close: return std::nullopt;
      default: magazine_.tunes.SwitchTune(key);
    }
  }
}

// Goes to the nearest row that the column has.
void Menu::MoveCursor(Column column, int row) {
  const auto draw_at_cursor = [&](const MenuArrow& sprite) {
    const Point text =
        RowOf(cursor_.column == Column::Sections ? SectionsAt : EntriesAt, cursor_.row);
    DrawSprite(magazine_.frame, {text.x + ArrowFromText.x, text.y + ArrowFromText.y}, sprite);
  };
  // The right column has as many rows as the section shown has titles. With two titles there,
  // Key::Right from row 7 lands on row 1.
  const int rows = column == Column::Sections ? SectionCount : EntryCounts[shown_section_];
  // An empty sprite wipes the old arrow. This has to come before cursor_ changes, because the
  // lambda takes the position from it.
  draw_at_cursor(MenuArrow{});
  cursor_ = {column, std::clamp(row, 0, rows - 1)};
  draw_at_cursor(MenuArrowSprite);
}

void Menu::DrawSectionColumn() {
  for (int row = 0; row < SectionCount; ++row) {
    DrawMenuText(magazine_.frame, RowOf(SectionsAt, row), SectionNames[row], MenuTextEntry);
  }
}

// The blanks wipe the titles of the section shown before.
void Menu::DrawEntryColumn(int section) {
  shown_section_ = section;
  for (int row = 0; row < SectionSlots; ++row) {
    std::string title(EntryLists[section][row].title);
    // Also cuts a title that is longer than the column.
    title.resize(TitleLength, ' ');
    DrawMenuText(magazine_.frame, RowOf(EntriesAt, row), title, MenuTextEntry);
  }
}

}  // namespace reader
