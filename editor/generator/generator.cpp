/*
 * Builds an issue's data files from a list of chapters: the chapters, the pictures they use, a map
 * and a text dump. The pictures are collected first, each once, because a chapter's record refers
 * to a picture by its place in that list and the picture file is written in the same order. The
 * chapters follow in a later pass. Every step returns a Stopped, which is empty on success and
 * otherwise names the file and the reason, and the first one that is set ends the run.
 */
#include "editor/generator/generator.h"

#include <algorithm>

#include "editor/generator/reports.h"
#include "formats/issue_files.h"
#include "formats/picture_file.h"
#include "pc/dos/names.h"

namespace editor {
namespace {

using formats::Bytes;
using formats::ByteView;
using formats::ChapterFile;
using formats::MagicTest;

constexpr std::string_view CannotCreate = "It cannot be created.";
constexpr std::string_view CannotWrite = "It cannot be written. Is the disk full?";
constexpr std::string_view CannotRead = "File not found or access refused!";
constexpr std::string_view NotAChapter = "Not a valid Kelvano format.";
constexpr std::string_view NotAPicture = "Not a valid .ovp file!";
constexpr std::string_view BadPictureName = "One of its pictures has an invalid name.";
constexpr std::string_view TooManyPictures = "An issue holds at most 254 pictures.";

Stopped Write(pc::File& file, ByteView bytes) {
  if (!file.WriteAll(bytes)) return GeneratorStop{file.name(), CannotWrite};
  return std::nullopt;
}

PictureKey KeyOf(const formats::PagePicture& picture) {
  PictureKey key;
  // Only the first bytes of the name field count, so two pictures whose names agree there are
  // taken as the same one.
  std::copy_n(picture.page_picture_name.begin(), key.size(), key.begin());
  return key;
}

// Takes what stands before the first dot: a key that begins with "LOGO." gives "LOGO". Without a
// dot the whole key is returned.
std::string BaseNameOf(const PictureKey& key) { return {key.begin(), std::ranges::find(key, '.')}; }

// Hands each picture's record to `use`, with only one of them in memory at a time.
Stopped ForEachRecord(pc::Dos& dos, const PictureNameList& pictures, auto use) {
  for (const PictureKey& key : pictures) {
    const std::string name = BaseNameOf(key) + std::string(formats::PictureExtension);
    const std::optional<Bytes> file = pc::ReadFile(dos, name, formats::MaxPictureFileSize);
    if (!file) return GeneratorStop{name, CannotRead};
    const std::optional<ByteView> record = formats::RecordOfPictureFile(*file);
    formats::PictureBuffer pixels;
    // The picture is unpacked only to check that it is complete. The pixels are then dropped, as
    // the record is passed on in its packed form.
    if (!record || !formats::ReadWholePicture(*record, pixels)) {
      return GeneratorStop{name, NotAPicture};
    }
    // The record is a view into this round's file, so `use` must not keep it.
    if (Stopped stop = use(*record)) return stop;
  }
  return std::nullopt;
}

// Repacks nothing: the packed text and colours are taken over from the chapter file, and only the
// header is made anew.
Bytes RecordOfChapter(const ChapterFile& chapter, const PictureNameList& pictures) {
  formats::ChapterHeader header{
      .chapter_magic = chapter.header.file_magic,
      .last_page_index = chapter.header.last_text_page,
      .text_length = chapter.header.packed_text_size,
      .colour_length = chapter.header.packed_colour_size,
      .chapter_palette = chapter.header.file_palette,
  };
  for (int page = 0; page < formats::ChapterPages; ++page) {
    const formats::PagePicture& picture = chapter.picture_table[page];
    if (!picture.page_picture_used) continue;
    const auto slot = std::ranges::find(pictures, KeyOf(picture));
    // The page then keeps the entry that a fresh header has.
    if (slot == pictures.end()) continue;
    // The place in the list is the picture's number, so the third picture gets 2. It fits a byte
    // because CollectPictureNames limits the length of the list.
    header.page_pictures[page] = {static_cast<std::uint8_t>(slot - pictures.begin()),
                                  picture.page_picture_column, picture.page_picture_line};
  }

  formats::ByteWriter out;
  // The header's lengths describe the two blocks that follow, so the text has to come before the
  // colours.
  out.Append(formats::WriteChapterHeader(header));
  out.Append(chapter.packed_text);
  out.Append(chapter.packed_colours);
  return out.Finish();
}

Stopped WriteChapterRecord(pc::Dos& dos, int number, const std::string& name,
                           const PictureNameList& pictures, ChapterOutputs outputs,
                           std::size_t& data_offset) {
  const auto head = pc::ReadFile(dos, name, formats::ChapterFileHeaderSize);
  const auto header = head ? formats::ReadChapterFileHeader(*head) : std::nullopt;
  // Without a readable header there is nothing to put in the map, so the chapter is passed over
  // and the run goes on.
  if (!header) return std::nullopt;

  MapLine line(number, name);
  // Ends a chapter with one map line, holding whatever has been filled in so far. Its result is
  // that of the write, so a chapter that is skipped with a status does not stop the run.
  const auto report = [&](std::string_view status) {
    line.SetStatus(status);
    return Write(outputs.map, line.bytes());
  };
  if (!formats::HasChapterMagic(*head, MagicTest::Medium)) return report(MapLine::NoChapter);

  // At this point data_offset is still the start of this chapter's record; it moves on only when
  // the record has been built. If the first record has 5000 bytes, the second chapter is entered
  // with 5000.
  line.SetHeader(*header, data_offset);
  const auto file = pc::ReadFile(dos, name, formats::MaxChapterFileSize);
  const auto chapter = file ? formats::ReadChapterFile(*file) : std::nullopt;
  if (!chapter) return report(MapLine::ReadFailed);

  const Bytes record = RecordOfChapter(*chapter, pictures);
  data_offset += record.size();
  line.SetLength(record.size());
  if (Stopped stop = Write(outputs.chapter_data, record)) return stop;
  if (Stopped stop = Write(outputs.text_dump, DumpOfChapter(line, *chapter))) return stop;
  // Comes last, so that the map calls a chapter written only after both its record and its dump
  // went out.
  return report(MapLine::Written);
}

Stopped RunPasses(pc::Dos& dos, const ChapterList& chapters, ChapterOutputs outputs,
                  pc::File& picture_data) {
  PictureNameList pictures;
  // The map's lines are appended as the chapters are written, so the heading has to go out before
  // them.
  if (Stopped stop = Write(outputs.map, formats::BytesOf(MapHeader))) return stop;
  if (Stopped stop = CollectPictureNames(dos, chapters, pictures)) return stop;
  if (Stopped stop = WritePictureDataFile(dos, pictures, picture_data)) return stop;
  return WriteChapterRecords(dos, chapters, pictures, outputs);
}

}  // namespace

std::string ChapterFileName(const std::string& base) {
  return base + std::string(formats::ChapterExtension);
}

Stopped GenerateDataFiles(pc::Dos& dos, const ChapterList& chapters) {
  std::vector<pc::File> files;
  // The order matters: the files are used by index below. All four are created before any chapter
  // is read, so a run that stops later leaves them behind unfinished.
  for (const auto name :
       {formats::ChapterDataFile, MapFile, TextDumpFile, formats::PictureDataFile}) {
    std::optional<pc::File> file = dos.Create(name);
    if (!file) return GeneratorStop{std::string(name), CannotCreate};
    files.push_back(std::move(*file));
  }
  if (Stopped stop = RunPasses(dos, chapters, {files[0], files[1], files[2]}, files[3]))
    return stop;
  for (pc::File& file : files) {
    // Closing can still fail, for example when the last data reaches the disk, so success is
    // reported only after all files are closed.
    if (!file.Close()) return GeneratorStop{file.name(), CannotWrite};
  }
  return std::nullopt;
}

Stopped CollectPictureNames(pc::Dos& dos, const ChapterList& chapters, PictureNameList& pictures) {
  for (const std::string& base : chapters) {
    // The list may have empty places, which stand for no chapter.
    if (base.empty()) continue;
    const std::string name = ChapterFileName(base);
    const std::optional<Bytes> file = pc::ReadFile(dos, name, formats::MaxChapterFileSize);
    if (!file) return GeneratorStop{name, CannotRead};
    const std::optional<ChapterFile> chapter = formats::ReadChapterFile(*file);
    if (!chapter) return GeneratorStop{name, NotAChapter};

    for (const formats::PagePicture& picture : chapter->picture_table) {
      const PictureKey key = KeyOf(picture);
      // A picture used on several pages or in several chapters is listed once. Repeats are sorted
      // out before the limit is checked, so they are still accepted when the list is full.
      if (!picture.page_picture_used || std::ranges::count(pictures, key) > 0) continue;
      // The name comes from a file and is about to be used as a file name. The message names the
      // chapter, as that is where it has to be corrected.
      if (!pc::IsBaseName(BaseNameOf(key))) return GeneratorStop{name, BadPictureName};
      if (pictures.size() == formats::MaxPictures) return GeneratorStop{name, TooManyPictures};
      pictures.push_back(key);
    }
  }
  return std::nullopt;
}

// Goes through the pictures twice, because the table of offsets stands before the data and the
// sizes are known only after reading. The first pass measures, the second writes; both follow the
// list, so the offsets match. Each file is read again rather than kept, which holds the memory
// needed to one picture.
Stopped WritePictureDataFile(pc::Dos& dos, const PictureNameList& pictures,
                             pc::File& picture_data) {
  // Places without a picture stay 0. The table must have at least as many places as the list has
  // pictures.
  formats::PictureOffsets offsets{};
  auto offset = offsets.begin();
  // Offsets count from the start of the file, so the first record begins right after the table.
  // With a table of 1000 bytes and records of 300 and 500, the offsets are 1000 and 1300.
  std::size_t data_offset = formats::PictureOffsetsSize;
  const auto measure = [&](ByteView record) {
    *offset++ = static_cast<std::uint32_t>(data_offset);
    data_offset += record.size();
    return Stopped{};
  };
  if (Stopped stop = ForEachRecord(dos, pictures, measure)) return stop;
  if (Stopped stop = Write(picture_data, formats::WritePictureOffsets(offsets))) return stop;
  return ForEachRecord(dos, pictures, [&](ByteView record) { return Write(picture_data, record); });
}

Stopped WriteChapterRecords(pc::Dos& dos, const ChapterList& chapters,
                            const PictureNameList& pictures, ChapterOutputs outputs) {
  // The chapter data has no table in front, so the first record starts at 0. The variable is
  // passed by reference and grows with each record written.
  std::size_t data_offset = 0;
  // The number is the place in the list, with empty places counted: in the list "A", "", "B" the
  // last chapter has number 2.
  for (int number = 0; number < std::ssize(chapters); ++number) {
    if (chapters[number].empty()) continue;
    const std::string name = ChapterFileName(chapters[number]);
    if (Stopped stop = WriteChapterRecord(dos, number, name, pictures, outputs, data_offset)) {
      return stop;
    }
  }
  return std::nullopt;
}

}  // namespace editor
