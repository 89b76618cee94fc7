#include "pc/code_page.h"

namespace pc {
namespace {

void AppendGlyph(std::string& utf8, char code) {
  const char16_t point = CodePage437[static_cast<std::uint8_t>(code)];
  const auto append = [&](int byte) { utf8 += static_cast<char>(byte); };
  if (point < 0x80) return append(point);
  if (point < 0x800) {
    append(0xC0 | point >> 6);
  } else {
    append(0xE0 | point >> 12);
    append(0x80 | (point >> 6 & 0x3F));
  }
  append(0x80 | (point & 0x3F));
}

}  // namespace

std::optional<std::string> FromUtf8(std::string_view utf8) {
  std::string text;
  while (!utf8.empty()) {
    const std::optional<char32_t> point = TakeCodePoint(utf8);
    const std::optional<char> code = point ? CodeOf(*point) : std::nullopt;
    if (!code) return std::nullopt;
    text += *code;
  }
  return text;
}

std::string ToUtf8(std::string_view text) {
  std::string utf8;
  for (const char code : text) {
    if (static_cast<std::uint8_t>(code) < 0x80) {
      utf8 += code;
    } else {
      AppendGlyph(utf8, code);
    }
  }
  return utf8;
}

std::string GlyphsToUtf8(std::string_view text) {
  std::string utf8;
  for (const char code : text) AppendGlyph(utf8, code);
  return utf8;
}

}  // namespace pc
