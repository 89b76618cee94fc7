#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pc/dos/dos.h"

// Builds the reader's data files and the two reports from the chapter and picture files of the
// current directory.
namespace editor {

// The base name of each chapter's file, by chapter number; empty where there is no chapter.
using ChapterList = std::array<std::string, 128>;
std::string ChapterFileName(const std::string& base);

// The first 8 bytes of a page_picture_name. A picture's number is the index of its key.
using PictureKey = std::array<std::uint8_t, 8>;
using PictureNameList = std::vector<PictureKey>;

struct GeneratorStop {
  std::string file_name;
  std::string_view reason;  // a sentence about that file
};

// None if all went well.
using Stopped = std::optional<GeneratorStop>;

// Empties the four output files and runs the three passes. A stop leaves them as far as they got.
[[nodiscard]] Stopped GenerateDataFiles(pc::Dos& dos, const ChapterList& chapters);

// The first pass finds the distinct pictures.
[[nodiscard]] Stopped CollectPictureNames(pc::Dos& dos, const ChapterList& chapters,
                                          PictureNameList& pictures);

// The second pass copies them.
[[nodiscard]] Stopped WritePictureDataFile(pc::Dos& dos, const PictureNameList& pictures,
                                           pc::File& picture_data);

struct ChapterOutputs {
  pc::File& chapter_data;
  pc::File& map;
  pc::File& text_dump;
};

// The third pass copies the chapters. One that it cannot read is left out, as the map shows.
[[nodiscard]] Stopped WriteChapterRecords(pc::Dos& dos, const ChapterList& chapters,
                                          const PictureNameList& pictures, ChapterOutputs outputs);

}  // namespace editor
