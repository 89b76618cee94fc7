/*
 * Lets the user pick a typing colour or a character from a window. The colour picker applies a
 * colour as soon as its key is pressed, and its caller puts the former one back on a cancel. The
 * character picker returns a key, which is then run as an editing command, and opens again until
 * it is cancelled. The chosen row and column live in the editor's selections, so the table reopens
 * where it was left.
 */
#include "editor/commands/choosers.h"

#include "editor/screen/text_view.h"
#include "editor/screen/window.h"
#include "pc/code_page.h"

namespace editor {
namespace {

using namespace pc::literals;

constexpr WindowRecord ColourChooserRecord = {{9, 30},
                                              5,
                                              23,
                                              "Choose Colour\n"
                                              "(Return to exit)\n"
                                              "\n"
                                              "0123456789abcdefghi\n"
                                              "♪███████████████████"_cp};
// The place of a key in this string is its colour number: 'a' is 10 and 'i' is 18.
constexpr std::string_view ColourKeys = "0123456789abcdefghi";
constexpr Position ColourSamples = {14, 32};

constexpr WindowRecord CharChooserRecord = {
    {5, 22}, 12, 36, "Choose char (crsr-keys to select\nReturn to choose, ESC to exit"};
constexpr Position Grid = {9, 24};
constexpr int GridRows = 8;
constexpr int GridColumns = 32;
constexpr int ChoosableCodes = PictureMark;  // the mark and the two run codes are not

// Returns false for Esc.
bool PickColour(Editor& editor) {
  const Window window(editor.console, ColourChooserRecord);
  // The record has already drawn the row of samples, so setting the attributes is enough to show
  // the colours.
  for (ColourCode colour = 0; colour < ColourKeys.size(); ++colour) {
    editor.console.screen()[{ColourSamples.row, ColourSamples.column + colour}].attribute =
        AttributeOf(colour);
  }
  for (;;) {
    const Key key = editor.console.ReadKey();
    if (key == Key::Enter || Cancels(key)) return key == Key::Enter;
    const std::size_t colour = ColourKeys.find(static_cast<char>(pc::CharacterOf(key)));
    if (colour != std::string_view::npos) SelectColour(editor, static_cast<int>(colour));
  }
}

std::uint8_t SelectedCode(const Selections& selected) {
  // Row 2, column 1 gives 2 * 32 + 1 = 65, an 'A'. The last cell gives 255, so the cast loses
  // nothing.
  return static_cast<std::uint8_t>(selected.chooser_row * GridColumns + selected.chooser_column);
}

// Moves the selection until a key asks for more than that. Enter stands for the selected code.
Key PickChar(Console& console, Selections& selected) {
  const Window window(console, CharChooserRecord);
  for (std::uint8_t code = 0; code < ChoosableCodes; ++code) {
    console.screen()[{Grid.row + code / GridColumns, Grid.column + code % GridColumns}].character =
        code;
  }

  int& row = selected.chooser_row;
  int& column = selected.chooser_column;
  for (;;) {
    console.SetCursor({Grid.row + row, Grid.column + column});
    const Key key = console.ReadKey();
    if (IsTypedKey(key)) {
      // A typed character selects its own cell and counts as Enter: 'a' is 97, so row 3, column 1.
      // The caller then needs no separate case for typing.
      row = pc::CharacterOf(key) / GridColumns;
      column = pc::CharacterOf(key) % GridColumns;
      return Key::Enter;
    }
    switch (key) {
      case Key::Up: row = Wrapped(row - 1, GridRows); break;
      case Key::Down: row = Wrapped(row + 1, GridRows); break;
      case Key::Left: column = Wrapped(column - 1, GridColumns); break;
      case Key::Right: column = Wrapped(column + 1, GridColumns); break;
      case Key::Home: column = 0; break;
      case Key::End: column = GridColumns - 1; break;
      case Key::Enter:
        // The grid has 256 cells, more than there are choosable codes, so Enter on one of the last
        // cells is ignored.
        if (SelectedCode(selected) < ChoosableCodes) return key;
        break;
      case Key::Backspace:
      case Key::Delete:
      case Key::CtrlEnter:
      case Key::Esc:
      case Key::Close: return key;
      default: break;
    }
  }
}

Next RunChooserCommand(Editor& editor, Key key) {
  switch (key) {
    case Key::Backspace:
      return DeleteCharLeft(editor.chapter, editor.cursor, editor.current_colour);
    case Key::Delete: return DeleteChar(editor.chapter, editor.cursor, editor.current_colour);
    // Enter chooses from the table here, so Ctrl+Enter has to stand in for it to start a new line.
    case Key::CtrlEnter:
      GoToNextLine(editor.cursor, editor.settings.return_column);
      return Next::SettleCursor;
    default: return TypeChar(editor, SelectedCode(editor.selections));
  }
}

}  // namespace

Next SelectColour(Editor& editor, int colour) {
  editor.current_colour = static_cast<ColourCode>(colour);
  DrawStatusLine(editor);
  return Next::ReadKey;
}

Next ChooseColour(Editor& editor) {
  // Kept because PickColour changes the current colour while the user is still trying them out.
  const ColourCode before = editor.current_colour;
  const bool accepted = PickColour(editor);
  return SelectColour(editor, accepted ? editor.current_colour : before);
}

Next ChooseChar(Editor& editor) {
  for (;;) {
    // The table's window lives inside PickChar, so it is closed while the command below changes
    // the text.
    const Key key = PickChar(editor.console, editor.selections);
    if (Cancels(key)) break;
    FinishCommand(editor, RunChooserCommand(editor, key));
  }
  DrawStatusLine(editor);
  return Next::ReadKey;
}

}  // namespace editor
