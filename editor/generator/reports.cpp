/*
 * Lays out a chapter's line of the map and builds its part of the text dump. A MapLine starts as
 * blanks with a line end behind them, and its setters overwrite fixed columns in place, so the
 * line keeps its length. DumpOfChapter copies the line as it stands, so the columns have to be set
 * before that call.
 */
#include "editor/generator/reports.h"

#include "formats/digits.h"
#include "formats/plain_text.h"
#include "formats/plane_packing.h"
#include "pc/code_page.h"

namespace editor {
namespace {

using namespace pc::literals;
using formats::HexDigits;

constexpr int NumberColumn = 0;
constexpr int NameColumn = 10;
constexpr int PagesColumn = 25;
constexpr int PicturesColumn = 33;
constexpr int OffsetColumn = 39;
constexpr int LengthColumn = 58;
constexpr int StatusColumn = 67;
// The status ends the line: column 67 plus its six characters makes 73. A longer text would run
// into the line end.
constexpr int MapColumns = 73;

constexpr std::string_view DumpRule =
    "──────────────────────────────────────────────────────────────────────────────\r\n"_cp;

}  // namespace

MapLine::MapLine(int number, std::string_view file_name) : text_(MapColumns, ' ') {
  text_ += formats::LineEnd;
  Put(NumberColumn, HexDigits(number, 2));
  Put(NameColumn, file_name);
}

void MapLine::SetHeader(const formats::ChapterFileHeader& header, std::size_t offset) {
  Put(PagesColumn, HexDigits(header.last_text_page, 2));
  Put(PicturesColumn, HexDigits(header.picture_total, 2));
  Put(OffsetColumn, HexDigits(offset, 8));
}

void MapLine::SetLength(std::size_t length) { Put(LengthColumn, HexDigits(length, 8)); }

void MapLine::SetStatus(std::string_view status) { Put(StatusColumn, status); }

formats::Bytes DumpOfChapter(const MapLine& line, const formats::ChapterFile& chapter) {
  formats::TextPlane text = formats::FilledPlane(formats::Blank);
  formats::UnpackPlane(chapter.packed_text, text);

  formats::ByteWriter out;
  out.Append(DumpRule);
  out.Append(line.bytes());
  out.Append(DumpRule);
  // last_text_page counts from 0, so a value of 2 gives three pages.
  formats::AppendTextLines(out, text, (chapter.header.last_text_page + 1) * formats::PageLines);
  out.Append(formats::LineEnd);
  return out.Finish();
}

}  // namespace editor
