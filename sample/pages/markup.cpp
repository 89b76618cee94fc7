/*
 * Turns marked-up text into cells of a character and a colour, and joins such cells into lines.
 * MarkupReader::Read goes through a line byte by byte. A span stays open from one call to the
 * next, while a colour chosen with ^ ends with its line.
 */
#include "sample/pages/markup.h"

#include "pc/code_page.h"

namespace sample {
namespace {

using namespace pc::literals;
using formats::ColourCode;

constexpr std::size_t None = std::string_view::npos;
constexpr std::string_view HeadingSign = "# ";
// The position of a key is its colour, so a stands for 10 and i for 18.
constexpr std::string_view ColourKeys = "0123456789abcdefghi";
constexpr std::string_view FrameCharacters = "─│┌┬┐├┼┤└┴┘"_cp;

Ink PlainInkOf(char character) {
  return FrameCharacters.find(character) == None ? BodyInk : FrameInk;
}

}  // namespace

Cells Inked(std::string_view text, ColourCode ink) {
  Cells cells;
  for (const std::uint8_t character : formats::BytesOf(text)) cells.push_back({character, ink});
  return cells;
}

Cells operator+(Cells left, const Cells& right) {
  left.insert(left.end(), right.begin(), right.end());
  return left;
}

Cells Spread(const Cells& left, const Cells& filler, const Cells& right, int width) {
  // Ends that are too wide get no filler and are not cut, so the result exceeds the width and
  // Typesetter::Put can report it.
  const auto gap = std::max<std::ptrdiff_t>(width - std::ssize(left) - std::ssize(right), 0);
  return left + Cells(gap, filler.front()) + right;
}

std::optional<Cells> MarkupReader::Read(std::string_view line) {
  // Signs within a heading are not interpreted, and an open span stays open.
  if (line.starts_with(HeadingSign)) return Inked(line.substr(HeadingSign.size()), HeadingInk);
  Cells cells;
  std::size_t chosen = None;
  for (formats::ByteReader in(formats::BytesOf(line)); !in.rest().empty();) {
    const char sign = static_cast<char>(in.Byte());
    if (sign == '*' || sign == '`') {
      span_ink_ = span_ink_ ? std::nullopt : std::optional(sign == '*' ? StrongInk : KeyInk);
    } else if (sign == '^') {
      const char key = static_cast<char>(in.Byte());
      chosen = ColourKeys.find(key);
      // The full stop is not among the keys either, which leaves no colour chosen and so ends the
      // choice.
      if (chosen == None && key != '.') return std::nullopt;
    } else {
      // A chosen colour goes before that of a span, and a span before the plain ink. An escaped
      // character takes its plain ink from the backslash, so it is BodyInk even for a frame
      // character.
      const ColourCode ink = span_ink_.value_or(PlainInkOf(sign));
      cells.push_back({sign == '\\' ? in.Byte() : static_cast<std::uint8_t>(sign),
                       chosen == None ? ink : static_cast<ColourCode>(chosen)});
    }
  }
  return cells;
}

}  // namespace sample
