/*
 * Converts whole texts between UTF-8 and code page 437, one character at a time, using the table
 * and decoder of the header.
 */
#include "pc/code_page.h"

namespace pc {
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
    // A line feed stays a line feed here, while GlyphToUtf8 would make it ◙.
    utf8 += static_cast<std::uint8_t>(code) < 0x80 ? std::string(1, code) : GlyphToUtf8(code);
  }
  return utf8;
}

std::string GlyphToUtf8(char code) {
  const int point = CodePage437[static_cast<std::uint8_t>(code)];
  const auto follower = [=](int shift) {
    return static_cast<char>(0x80 | (point >> shift & 0x3F));
  };
  if (point < 0x80) return {static_cast<char>(point)};
  // For é, E9h, this gives C3h A9h. Three bytes are the most a table entry needs, as each is a
  // single 16-bit unit.
  if (point < 0x800) return {static_cast<char>(0xC0 | point >> 6), follower(0)};
  return {static_cast<char>(0xE0 | point >> 12), follower(6), follower(0)};
}

}  // namespace pc
