/*
 * Draws the status line in the row below the text view. DrawStatusTemplate lays down the whole row
 * first. After that DrawStatusFields renews the part in front of the clock and a few single cells
 * behind it, and DrawClock writes only the digits of the time, so neither disturbs the other.
 */
#include "editor/screen/status_line.h"

#include "editor/screen/text_view.h"
#include "formats/digits.h"
#include "pc/code_page.h"

namespace editor {
namespace {

using namespace pc::literals;

// The column constants and the numbers table count into this text: "PA:" takes columns 14 to 16,
// so the page number goes to 17. Moving a label means changing its column too.
constexpr std::string_view StatusTemplate =
    "              PA:  .    X:    Y:    T:    Z:    CO:    CH:       :  :    █     "_cp;

constexpr int StatusRow = ViewRows;
constexpr int FileNameLength = 12;
constexpr int FieldsLength = 62;
constexpr int CharacterColumn = 58;
constexpr int ClockColumn = 63;
constexpr int SampleColumn = 73;
constexpr int PictureColumn = 75;
constexpr int InsertColumn = 77;

}  // namespace

void DrawStatusTemplate(pc::TextScreen& screen, pc::Attribute colour) {
  screen.Write({StatusRow, 0}, StatusTemplate, colour);
}

void DrawStatusFields(pc::TextScreen& screen, const EditorSettings& settings,
                      const Status& status) {
  const auto write = [&](int column, std::string_view text) {
    screen.Write({StatusRow, column}, text, settings.status_colour);
  };
  // Writing the labels again wipes the old name and numbers, so a short name leaves nothing of a
  // longer one behind. It ends at column 61, before the clock.
  write(0, StatusTemplate.substr(0, FieldsLength));
  write(0, settings.current_file_name.text().substr(0, FileNameLength));

  const struct {
    int column;
    int value;
  } numbers[] = {
      {17, status.cursor.page()},      {20, status.cursor.page_line()},
      {26, status.cursor.column},      {32, status.cursor.view_row},
      {38, settings.tab_width},        {44, settings.return_column},
      {51, status.cursor_cell.colour},
  };
  for (const auto& [column, value] : numbers) {
    PrintTwoDigits(screen, {StatusRow, column}, value, settings.status_colour);
  }
  write(CharacterColumn, formats::Digits(status.cursor_cell.character, 3));

  // Only the attribute changes; the block itself comes from the template.
  screen[{StatusRow, SampleColumn}].attribute = AttributeOf(status.current_colour);
  write(PictureColumn, status.page_has_picture ? "P" : " ");
  write(InsertColumn, settings.insert_mode ? "I" : " ");
}

void DrawClock(pc::TextScreen& screen, pc::TimeOfDay time, pc::Attribute colour) {
  for (int column = ClockColumn; const int value : {time.hour, time.minute, time.second}) {
    PrintTwoDigits(screen, {StatusRow, column}, value, colour);
    // Two digits and a colon: the values go to columns 63, 66 and 69, and the template's colons at
    // 65 and 68 stay.
    column += 3;
  }
}

void PrintTwoDigits(pc::TextScreen& screen, pc::Position at, int value, pc::Attribute colour) {
  screen.Write(at, formats::Digits(value, 2), colour);
}

}  // namespace editor
