/*
 * Turns one packed chapter into a plain text file and reports how that went. RunDepack hands the
 * chapter number to WriteChapterText, which checks it, loads the chapter and writes the dump,
 * stopping at the first step that fails. The reason comes back as a sentence without its full
 * stop, which RunDepack adds when it prints the line.
 */
#include "reader/chapter_export.h"

#include <string>

#include "formats/digits.h"
#include "formats/plain_text.h"
#include "reader/chapter_store.h"
#include "reader/issue.h"

namespace reader {
namespace {

// Returns what went wrong, if anything.
std::optional<std::string> WriteChapterText(pc::Dos& dos, std::optional<int> number) {
  if (!number || *number >= ChapterCount) {
    return "/dep needs a chapter number of two digits, from 00 to " +
           formats::Digits(ChapterCount - 1, 2);
  }
  const std::optional<Chapter> chapter = LoadChapter(dos, *number);
  if (!chapter) {
    return "chapter " + formats::Digits(*number, 2) + " could not be read from " +
           std::string(formats::ChapterDataFile);
  }
  // Padded to three digits, so chapter 7 goes to chap_007.ov3.
  const std::string name = "chap_" + formats::Digits(*number, 3) + ".ov3";
  if (!pc::WriteFile(dos, name, formats::BuildPlainTextDump(chapter->text))) {
    return name + " could not be written";
  }
  return std::nullopt;
}

}  // namespace

bool RunDepack(pc::Dos& dos, std::optional<int> depack_chapter) {
  const std::optional<std::string> failure = WriteChapterText(dos, depack_chapter);
  if (failure) dos.PrintError("Kelvano: " + *failure + ".");
  return !failure;
}

}  // namespace reader
