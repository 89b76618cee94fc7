/*
 * Writes text planes as lines of text and lays out text files as planes. Cells that
 * ConvertPlainText skips, behind a CR or a tab, keep the blanks that the plane was filled with.
 */
#include "formats/plain_text.h"

namespace formats {
namespace {

constexpr int TabWidth = 8;

// The first multiple of `step` above `value`.
constexpr int NextMultiple(int value, int step) { return (value / step + 1) * step; }

}  // namespace

void AppendTextLines(ByteWriter& out, const TextPlane& text, int line_count) {
  for (int line = 0; line < line_count; ++line) {
    out.Append(WithoutTrailingBlanks(LineOf(text, line)));
    out.Append(LineEnd);
  }
}

Bytes BuildPlainTextDump(const TextPlane& text) {
  ByteWriter out;
  AppendTextLines(out, text, LastTextCell(text) / LineCells + 1);
  out.Byte(0);
  return out.Finish();
}

TextPlane ConvertPlainText(ByteView file, Tabs tabs) {
  TextPlane text = FilledPlane(Blank);
  ByteReader in(file);
  int line_start = 0;
  int cell = 0;
  while (cell < ChapterCells) {
    const std::uint8_t byte = in.Byte();  // NUL at the end of the file, too
    if (byte == 0) break;
    if (byte == '\r') {
      in.Byte();
      // Counting from cell - 1 keeps a line of exactly 80 characters from leaving an empty line
      // behind it: 79 leads to 80. The line start as lower bound still lets an empty line advance,
      // from 80 to 160.
      cell = line_start = NextMultiple(std::max(cell - 1, line_start), LineCells);
    } else if (byte == '\t' && tabs == Tabs::Expand) {
      cell = NextMultiple(cell, TabWidth);
    } else {
      text[cell++] = byte;
    }
  }
  return text;
}

}  // namespace formats
