/*
 * Lists the current directory and lets the user walk through drives and directories until a
 * chapter file is picked, which is then loaded. The entries are read and sorted once per
 * directory; moving the selection just changes which of them is on top. Each pass of the main loop
 * draws the whole window, waits for a key and then changes the drive, the directory or the
 * selection, or ends with a name or none.
 */
#include "editor/commands/file_manager.h"

#include <algorithm>
#include <tuple>
#include <vector>

#include "editor/commands/chapter_files.h"
#include "formats/digits.h"
#include "pc/code_page.h"

namespace editor {
namespace {

using namespace pc::literals;
using DirEntry = pc::FoundEntry;

constexpr WindowRecord FileManagerRecord = {{0, 1}, 22, 78, R"(
File Manager:                  Drive:                   Mask:
Path:

Name           Length     Attrib  Date & Time)"};
constexpr Position DriveAt = {2, 41};
constexpr Position MaskAt = {2, 65};
constexpr Position PathAt = {3, 9};
constexpr Position MarkerAt = {6, 2};
constexpr int ListRows = 16;
constexpr int ListWidth = 72;
constexpr int NameColumn = 3;
constexpr int SizeColumn = 15;
constexpr int FlagsColumn = 29;
constexpr int DateColumn = 37;

// Text for the window alone: the search itself is called without a mask.
constexpr std::string_view DirectoryMask = "????????.???";
constexpr std::size_t DirEntryLimit = 512;
constexpr std::size_t SizeDigits = 9;

// The selected entry is always the one on the first row.
struct Listing {
  std::string directory;
  std::vector<DirEntry> entries;
  int top_entry = 0;
};

bool IsDirectory(const DirEntry& entry) { return entry.attributes & DirEntry::Directory; }

void SortDirEntries(std::vector<DirEntry>& entries) {
  // False sorts before true, so directories come first, then files without the archive bit, then
  // files with it, each group by name. The bit is ignored for directories.
  std::ranges::sort(entries, {}, [](const DirEntry& entry) {
    const bool is_file = !IsDirectory(entry);
    return std::tuple(is_file, is_file && (entry.attributes & DirEntry::Archive), entry.name);
  });
}

Listing ListDirectory(pc::Dos& dos) {
  // From a directory that has gone there would be no way out, and nowhere to save.
  if (!dos.CurrentDirectory()) dos.ChangeDirectory("\\");
  Listing listing = {dos.CurrentDirectory().value_or(""), dos.Search()};
  // Cut before sorting, so the order in which DOS finds the entries decides which ones stay.
  listing.entries.resize(std::min(listing.entries.size(), DirEntryLimit));
  SortDirEntries(listing.entries);
  return listing;
}

// Blank for no bytes, and in megabytes where the digits do not fit.
std::string SizeText(const DirEntry& entry) {
  std::string text = entry.size == 0 ? "" : std::to_string(entry.size);
  // Ten digits are too many: 1234567890 bytes become "1177M". This also keeps the padding count
  // below from wrapping round under zero.
  if (text.size() > SizeDigits) text = std::to_string(entry.size >> 20) + "M";
  return std::string(SizeDigits - text.size(), ' ') + text + ' ';
}

std::string FlagsText(const DirEntry& entry) {
  if (IsDirectory(entry)) return "<DIR>";
  return {entry.attributes & DirEntry::ReadOnly ? 'R' : ' ',
          entry.attributes & DirEntry::Hidden ? 'H' : ' ',
          entry.attributes & DirEntry::System ? 'S' : ' '};
}

std::string DateTimeText(const DirEntry& entry) {
  const auto two = [](int value) { return formats::Digits(value, 2); };
  return two(entry.date.day) + '.' + two(entry.date.month) + '.' + two(entry.date.year) + ", " +
         two(entry.time.hour) + ':' + two(entry.time.minute) + ':' + two(entry.time.second);
}

void DrawDirEntries(pc::TextScreen& screen, const Listing& listing, Attribute colour) {
  for (int i = 0; i < ListRows; ++i) {
    const int row = MarkerAt.row + i;
    // Done before the test for the end of the list, so that rows without an entry come out blank
    // in the same colour.
    screen.Fill({row, NameColumn}, ListWidth, {Blank, colour});
    if (listing.top_entry + i >= std::ssize(listing.entries)) continue;
    const DirEntry& entry = listing.entries[listing.top_entry + i];
    screen.Write({row, NameColumn}, entry.name, colour);
    screen.Write({row, SizeColumn}, SizeText(entry), colour);
    screen.Write({row, FlagsColumn}, FlagsText(entry), colour);
    screen.Write({row, DateColumn}, DateTimeText(entry), colour);
  }
}

void DrawFileManager(Console& console, char drive, const Listing& listing, Attribute colour) {
  DrawWindowRecord(console, FileManagerRecord);
  // A single char has no terminator, so the view is given its length of 1.
  console.screen().Write(DriveAt, {&drive, 1}, colour);
  console.screen().Write(MaskAt, DirectoryMask, colour);
  console.screen().Write(PathAt, listing.directory, colour);
  console.screen().Write(MarkerAt, "►"_cp, colour);
  DrawDirEntries(console.screen(), listing, colour);
}

// Goes round to the next entry that begins with the letter, if there is another.
void JumpToLetter(Listing& listing, int capital) {
  const int count = static_cast<int>(listing.entries.size());
  // Starts behind the selected entry and stops before coming back to it: with 5 entries and entry
  // 3 on top it tries 4, 0, 1 and 2. An empty list skips the loop, and with it the division by
  // zero.
  for (int step = 1; step < count; ++step) {
    const int index = (listing.top_entry + step) % count;
    if (listing.entries[index].name.front() != capital) continue;
    listing.top_entry = index;
    return;
  }
}

void MoveSelection(Listing& listing, Key key) {
  if (key == Key::Down && listing.top_entry + 1 < std::ssize(listing.entries)) ++listing.top_entry;
  if (key == Key::Up && listing.top_entry > 0) --listing.top_entry;
  if (key == Key::Home) listing.top_entry = 0;
  // The names are compared with capitals, so 'c' looks for 'C'.
  if (key >= Key{'a'} && key <= Key{'z'}) JumpToLetter(listing, pc::CharacterOf(key) - 'a' + 'A');
}

// Ctrl+A is A:, and so on for as many drives as DOS has.
std::optional<char> DriveOfKey(Key key, const pc::Dos& dos) {
  if (key < Key::CtrlA || key > Key::CtrlG) return std::nullopt;
  // Ctrl+C gives 2, which is drive C: and needs at least three drives.
  const int number = pc::CharacterOf(key) - pc::CharacterOf(Key::CtrlA);
  if (number >= dos.LogicalDriveCount()) return std::nullopt;
  return static_cast<char>('A' + number);
}

std::optional<std::string> PickChapterFile(Console& console, pc::Dos& dos, Attribute colour) {
  const SavedScreen beneath(console);
  Listing listing = ListDirectory(dos);
  for (;;) {
    DrawFileManager(console, dos.current_drive(), listing, colour);
    const Key key = console.ReadKey();
    if (Cancels(key)) return std::nullopt;

    if (const std::optional<char> drive = DriveOfKey(key, dos)) {
      dos.SelectDrive(*drive);
      // A drive that has no current directory to offer ends the file manager without a choice.
      if (!dos.CurrentDirectory()) return std::nullopt;
      listing = ListDirectory(dos);
    } else if (key != Key::Enter || listing.entries.empty()) {
      // Enter in an empty list also ends up here, so the branches below can rely on a selected
      // entry.
      MoveSelection(listing, key);
    } else if (const DirEntry& entry = listing.entries[listing.top_entry]; IsDirectory(entry)) {
      dos.ChangeDirectory(entry.name);
      // The entry refers into the old listing, so it must not be used after this assignment.
      listing = ListDirectory(dos);
    } else if (IsChapterFile(dos, entry.name, formats::MagicTest::Medium)) {
      // For a file that is no chapter nothing happens, and the loop waits for another key.
      return entry.name;
    }
  }
}

}  // namespace

void RunFileManager(Editor& editor) {
  const auto name =
      PickChapterFile(editor.console, editor.machine.dos, editor.settings.status_colour);
  // The name has no path, which is enough because the walk has made its directory the current one.
  if (name) LoadChosenChapter(editor, *name);
}

}  // namespace editor
