/*
 * Lets the user type into a form on the text screen and saves that screen with a few answers. The
 * screen itself holds what is typed: EditForm writes into its cells, and FieldText reads the
 * prompts' answers back from them. After Esc in the form, SaveVotes copies the form, clears the
 * screen for the prompts and has WriteVotes build the file from both. Close in the form, or Esc or
 * Close at a prompt, ends the job without further saving.
 */
#include "reader/voter.h"

#include <algorithm>
#include <optional>
#include <string>

#include "formats/bytes.h"
#include "pc/dos/names.h"
#include "reader/art/screens.h"

namespace reader {
namespace {

using pc::Key;
using pc::Position;

// The top left cell of each box's text.
// clang-format off
constexpr std::array<Position, 12> VoterBoxTable = {{
    { 5, 0}, { 5, 20}, { 5, 40}, { 5, 60},
    {18, 0}, {18, 20}, {18, 40}, {18, 60},
    {31, 0}, {31, 20}, {31, 40}, {31, 60},
}};
// clang-format on
constexpr int LastBox = VoterBoxTable.size() - 1;
// Offsets from a box's top left cell, which give ten rows of nineteen characters. The last box
// starts at 31, 60 and so ends at row 40, column 78.
constexpr int LastBoxRow = 9;
constexpr int LastBoxColumn = 18;

enum Prompt { NamePrompt, HandlePrompt, GroupPrompt };  // also its row
constexpr std::array<std::string_view, 3> VoterPrompts = {"Filename: ", "Handle  : ", "Group   : "};
constexpr int FieldColumn = 10;
constexpr int FieldLength = 8;
constexpr int ComplaintRow = 4;
// Attribute 0 is black on black, so whatever writes to a cleared cell must set its colour too.
constexpr pc::Cell ClearedCell = {' ', 0x00};
constexpr pc::Attribute PromptColour = 0x07;
constexpr pc::Attribute TypedColour = 0x02;
constexpr pc::Attribute ComplaintColour = 0x0C;

constexpr std::string_view VoteExtension = ".vts";
constexpr std::size_t ReservedSize = 8;

struct FormCursor {
  Position OnScreen() const {
    return {VoterBoxTable[box_index].row + box_row, VoterBoxTable[box_index].column + box_column};
  }

  int box_index = 0;
  int box_row = 0;
  int box_column = 0;
};

void EditForm(pc::TextScreen& screen, FormCursor& cursor, Key key) {
  auto& [box, row, column] = cursor;
  // Taken before the cursor moves, so that typing and Backspace change the cell the key was
  // pressed on. Only the character is replaced; the form's colour stays.
  std::uint8_t& character = screen[cursor.OnScreen()].character;
  switch (key) {
    case Key::Home: column = 0; break;
    case Key::End: column = LastBoxColumn; break;
    case Key::Up: --row; break;
    case Key::Down: ++row; break;
    case Key::Left: --column; break;
    case Key::Right: ++column; break;
    case Key::Enter:
      if (row < LastBoxRow) cursor = {box, row + 1, 0};
      break;
    case Key::PageUp:
      // PageUp goes on to the next box and PageDown back to the one before, both to the top left
      // cell.
      if (box < LastBox) cursor = {box + 1, 0, 0};
      break;
    case Key::PageDown:
      if (box > 0) cursor = {box - 1, 0, 0};
      break;
    case Key::Backspace:
      character = ' ';
      --column;
      break;
    default: character = pc::CharacterOf(key); ++column;
  }
  // A key can step one cell too far, and this takes it back. Typing at column 18 therefore stays
  // there and replaces the character next time; text does not wrap to the next row.
  row = std::clamp(row, 0, LastBoxRow);
  column = std::clamp(column, 0, LastBoxColumn);
}

// Until Esc; fails on a request to close.
bool FillInForm(pc::Video& video, pc::Keyboard& keyboard) {
  for (FormCursor cursor;;) {
    video.SetCursor(cursor.OnScreen());
    const Key key = keyboard.Wait();
    if (key == Key::Esc || key == Key::Close) return key == Key::Esc;
    EditForm(video.text(), cursor, key);
  }
}

// Asks on the prompt's row, with an empty field, until Enter. Fails on Esc.
bool ReadVoterField(pc::Video& video, pc::Keyboard& keyboard, Prompt prompt) {
  video.text().Write({prompt, 0}, VoterPrompts[prompt], PromptColour);
  // A filename that is asked for again starts from an empty field, not from the refused one.
  video.text().Fill({prompt, FieldColumn}, FieldLength, ClearedCell);
  // The clamp runs after each key, so a ninth character overwrites the eighth.
  for (int column = 0;; column = std::clamp(column, 0, FieldLength - 1)) {
    const Position at = {prompt, FieldColumn + column};
    video.SetCursor(at);
    switch (const Key key = keyboard.Wait()) {
      case Key::Esc:
      case Key::Close: return false;
      case Key::Enter: return true;
      case Key::Left: --column; break;
      case Key::Right: ++column; break;
      case Key::Backspace:
        // Untouched cells hold spaces but erased ones hold zeros, so FieldText can return both.
        video.text()[at].character = 0;
        --column;
        break;
      default: video.text()[at] = {pc::CharacterOf(key), TypedColour}; ++column;
    }
  }
}

// The result is eight characters long and not trimmed; an empty field gives eight spaces.
std::string FieldText(const pc::TextScreen& screen, Prompt prompt) {
  std::string text;
  for (int i = 0; i < FieldLength; ++i) {
    text += static_cast<char>(screen[{prompt, FieldColumn + i}].character);
  }
  return text;
}

formats::Bytes VoteFile(const pc::TextScreen& prompts, const pc::TextScreen& form) {
  // Handle and group take 8 bytes each with 8 zeros behind each, 32 in all. Then comes the form,
  // two bytes to a cell with the character first. The filename is not stored.
  formats::ByteWriter out;
  for (const Prompt prompt : {HandlePrompt, GroupPrompt}) {
    out.Append(FieldText(prompts, prompt));
    out.Zeros(ReservedSize);
  }
  for (const auto [character, attribute] : form.cells) {
    out.Byte(character);
    out.Byte(attribute);
  }
  return out.Finish();
}

// Returns what went wrong, if anything.
std::optional<std::string> WriteVotes(pc::Dos& dos, const pc::TextScreen& prompts,
                                      const pc::TextScreen& form) {
  std::string name = FieldText(prompts, NamePrompt);
  // Blanks go wherever they stand, so "MY VOTE" becomes "MYVOTE.vts".
  std::erase_if(name, [](char character) { return character == ' ' || character == '\0'; });
  if (!pc::IsBaseName(name)) return "That is no valid filename. Please use letters and digits.";
  name += VoteExtension;
  if (!pc::WriteFile(dos, name, VoteFile(prompts, form))) {
    return name + " could not be written. Please enter a filename again.";
  }
  return std::nullopt;
}

void SaveVotes(pc::Machine& machine) {
  pc::TextScreen& screen = machine.video.text();
  // This must be a copy, since the prompts are about to take over the screen it comes from.
  const pc::TextScreen form = screen;
  screen.cells.fill(ClearedCell);
  for (const Prompt prompt : {NamePrompt, HandlePrompt, GroupPrompt}) {
    if (!ReadVoterField(machine.video, machine.keyboard, prompt)) return;
  }
  // Only the filename is asked for again. Handle and group are still on the screen, and each
  // attempt reads them from there.
  while (const std::optional<std::string> complaint = WriteVotes(machine.dos, screen, form)) {
    // Complaints differ in length, so the old one is wiped first.
    screen.Fill({ComplaintRow, 0}, pc::TextScreen::Columns, ClearedCell);
    screen.Write({ComplaintRow, 0}, *complaint, ComplaintColour);
    if (!ReadVoterField(machine.video, machine.keyboard, NamePrompt)) return;
  }
}

}  // namespace

void RunVoter(pc::Machine& machine) {
  machine.video.SetTextMode();
  machine.video.Load8x8Font();
  machine.video.text() = VoterScreen;
  if (FillInForm(machine.video, machine.keyboard)) SaveVotes(machine);
}

}  // namespace reader
