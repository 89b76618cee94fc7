#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "formats/bytes.h"
#include "formats/chapter_file.h"

// The generator's two reports, which are for the makers to read.
namespace editor {

constexpr std::string_view MapFile = "kelvano.map";
constexpr std::string_view TextDumpFile = "kelvano.txt";

constexpr std::string_view MapHeader =
    "Kelvano .MAP file\r\n"
    "\r\n"
    "Chapter   Filename\t Pages\t OVP   Offset Filestart   Length   Status\r\n"
    "=========================================================================\r\n";

// One chapter's line of the map. Columns stay blank until they are set.
class MapLine {
 public:
  static constexpr std::string_view Written = " -OK- ";
  static constexpr std::string_view ReadFailed = "ERROR!";
  static constexpr std::string_view NoChapter = "Not OV";

  MapLine(int number, std::string_view file_name);

  void SetHeader(const formats::ChapterFileHeader& header, std::size_t offset);
  void SetLength(std::size_t length);
  void SetStatus(std::string_view status);

  formats::ByteView bytes() const { return formats::BytesOf(text_); }

 private:
  void Put(int column, std::string_view text) { text_.replace(column, text.size(), text); }

  std::string text_;
};

// A chapter's part of the text dump: its map line between two rules, then all its pages.
formats::Bytes DumpOfChapter(const MapLine& line, const formats::ChapterFile& chapter);

}  // namespace editor
