/*
 * Builds an issue's files on a DOS disk from folders of texts and scores and from painted
 * pictures. The first failure ends the work and travels up as a message, leaving the files written
 * before it. Chapters and tunes get their numbers from the sorted order of their file names. The
 * pictures come first because PublishChapters needs them on the disk, and within it the generator
 * runs only after the last chapter is written.
 */
#include "sample/assembly.h"

#include <fstream>
#include <set>

#include "editor/generator/generator.h"
#include "editor/model/settings.h"
#include "formats/digits.h"
#include "reader/issue.h"
#include "reader/magazine/interface_pictures.h"
#include "sample/interface/interface_file.h"
#include "sample/pages/record_length.h"
#include "sample/pages/typesetter.h"
#include "sample/pictures/gallery.h"
#include "sample/tunes/music_files.h"

namespace sample {
namespace {

namespace fs = std::filesystem;

Failure Write(pc::Dos& dos, std::string_view name, const std::optional<formats::Bytes>& bytes) {
  // An empty optional means that packing failed, so callers can pass a packer's result straight
  // in.
  if (!bytes) return std::string(name) + " does not pack small enough";
  if (!pc::WriteFile(dos, name, *bytes)) return std::string(name) + " cannot be written";
  return std::nullopt;
}

std::set<fs::path> TextsIn(const fs::path& folder) {
  // The set sorts the paths, as a directory is listed in no particular order. A folder that cannot
  // be opened gives an empty set instead of an exception, and the callers' count check then
  // reports it.
  std::set<fs::path> texts;
  std::error_code no_folder;
  for (const fs::path& entry : fs::directory_iterator(folder, no_folder)) {
    if (entry.extension() == ".txt") texts.insert(entry);
  }
  return texts;
}

// The first section that lists the chapter.
std::string_view SectionOf(int number) {
  for (int section = 0; section < reader::SectionCount; ++section) {
    // Only the first EntryCounts entries of a section's list are in use. A chapter that no section
    // lists gets an empty name.
    const auto entries = std::span(reader::EntryLists[section]).first(reader::EntryCounts[section]);
    if (std::ranges::count(entries, number, &reader::MenuEntry::chapter) > 0) {
      return reader::SectionNames[section];
    }
  }
  return {};
}

Failure WriteChapter(const fs::path& text, int number, const std::string& base, pc::Dos& dos) {
  std::ifstream source(text);
  Article article;
  if (const Failure failure = Typeset(source, SectionOf(number), article)) {
    return text.string() + ":" + *failure;
  }
  if (number + 1 < reader::ChapterCount) {
    // A chapter must fill the distance to the next one's offset: with offsets 1000 and 1350 it is
    // brought to 350. The last chapter has no next offset and keeps its own length.
    const std::size_t length = reader::ChapterOffsets[number + 1] - reader::ChapterOffsets[number];
    if (const Failure failure = BringToLength(article, length)) {
      return text.string() + ": " + *failure;
    }
  }
  return Write(dos, editor::ChapterFileName(base), formats::WriteChapterFile(article.Pack()));
}

}  // namespace

Failure PublishChapters(const fs::path& texts, pc::Dos& dos) {
  const std::set<fs::path> sources = TextsIn(texts);
  if (sources.size() != reader::ChapterCount) {
    return texts.string() + " must hold " + std::to_string(reader::ChapterCount) + " texts";
  }
  editor::ChapterList list;
  for (int number = 0; const fs::path& text : sources) {
    const std::string digits = formats::Digits(number, 2);
    // A reference into the list, so erasing the dash also changes what the generator gets:
    // "03-name" is listed as "03name".
    std::string& base = list[number] = text.stem().string();
    std::erase(base, '-');
    // Catches gaps and repeated numbers that the count alone lets through: of 00, 01 and 03, the
    // third is refused for not starting with 02.
    if (!base.starts_with(digits)) return text.string() + " stands in place of chapter " + digits;
    if (Failure failure = WriteChapter(text, number++, base, dos)) return failure;
  }
  if (const editor::Stopped stop = editor::GenerateDataFiles(dos, list)) {
    return stop->file_name + ": " + std::string(stop->reason);
  }

  editor::EditorSettings settings;
  settings.current_file_name.Store(editor::ChapterFileName(list.front()));
  return Write(dos, editor::SettingsFile, editor::WriteSettings(settings));
}

Failure PublishTunes(const fs::path& scores, pc::Dos& dos) {
  const std::set<fs::path> sources = TextsIn(scores);
  if (sources.size() != reader::TuneCount) {
    return scores.string() + " must hold " + std::to_string(reader::TuneCount) + " scores";
  }
  Modules modules;
  for (int tune = 0; const fs::path& score : sources) {
    std::ifstream source(score);
    // Position in the sorted set decides which module a score fills.
    if (const Failure failure = CompileScore(source, modules[tune++]))
      return score.string() + ":" + *failure;
  }
  return WriteMusicFiles(modules, dos);
}

Failure AssembleIssue(const fs::path& sources, pc::Dos& dos) {
  for (const auto& [name, scene] : Gallery()) {
    if (Failure failure = Write(dos, name, PictureFileOf(PaintPicture(scene)))) return failure;
  }
  if (Failure failure = PublishChapters(sources / "chapters", dos)) return failure;
  if (Failure failure = PublishTunes(sources / "scores", dos)) return failure;
  return Write(dos, reader::InterfacePictureFile,
               InterfaceFileOf(PaintControlBar(), PaintMenuBackground()));
}

}  // namespace sample
