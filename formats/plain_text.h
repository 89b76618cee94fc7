#pragma once

#include <string_view>

#include "formats/bytes.h"
#include "formats/planes.h"

namespace formats {

constexpr std::string_view LineEnd = "\r\n";

// Appends the first lines of a plane, each up to its last non-blank cell and followed by LineEnd.
void AppendTextLines(ByteWriter& out, const TextPlane& text, int line_count);

// The PlainTextDump: the lines up to the last one that holds text, then a NUL.
Bytes BuildPlainTextDump(const TextPlane& text);

enum class Tabs { Keep, Expand };

// Lays a text file out in lines of 80 cells. A CR ends a line and swallows the byte behind it, long
// lines wrap, and a NUL ends the text.
TextPlane ConvertPlainText(ByteView file, Tabs tabs);

}  // namespace formats
