#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Texts inside the PC are code page 437; on the host, and in our sources, they are UTF-8.
namespace pc {

// What each code looks like on the screen.
constexpr std::u16string_view CodePage437 =
    u" ☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼"
    u" !\"#$%&'()*+,-./0123456789:;<=>?"
    u"@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_"
    u"`abcdefghijklmnopqrstuvwxyz{|}~⌂"
    u"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒ"
    u"áíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
    u"└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
    u"αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0";
static_assert(CodePage437.size() == 256);

// Takes the first character off a UTF-8 text that is not empty. Fails on a malformed one.
constexpr std::optional<char32_t> TakeCodePoint(std::string_view& utf8) {
  const auto take = [&] {
    const auto byte = static_cast<std::uint8_t>(utf8.front());
    utf8.remove_prefix(1);
    return byte;
  };
  const std::uint8_t lead = take();
  if (lead < 0x80) return lead;
  if (lead < 0xC2 || lead > 0xF4) return std::nullopt;

  const int followers = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
  char32_t point = lead & 0x3F >> followers;
  for (int i = 0; i < followers; ++i) {
    if (utf8.empty() || (utf8.front() & 0xC0) != 0x80) return std::nullopt;
    point = point << 6 | (take() & 0x3F);
  }
  if (point < 0x80) return std::nullopt;  // ASCII in disguise
  return point;
}

// The code of a character. ASCII's control characters stand for themselves.
constexpr std::optional<char> CodeOf(char32_t point) {
  if (point < 0x80) return static_cast<char>(point);
  const auto found = std::ranges::find(CodePage437, point);
  if (found == CodePage437.end()) return std::nullopt;
  return static_cast<char>(found - CodePage437.begin());
}

// Fails if the text is malformed or has a character that the code page lacks.
std::optional<std::string> FromUtf8(std::string_view utf8);

// ASCII's control characters stay what they are.
std::string ToUtf8(std::string_view text);

// What the screen shows for a code, be it a control character or not.
std::string GlyphToUtf8(char code);

template <std::size_t Size>
struct CodePageLiteral {
  consteval CodePageLiteral(const char (&literal)[Size]) {
    for (std::string_view utf8(literal, Size - 1); !utf8.empty();) {
      codes[length++] = CodeOf(TakeCodePoint(utf8).value()).value();
    }
  }

  std::array<char, Size> codes{};
  std::size_t length = 0;
};

namespace literals {

// "┌─ä─┐"_cp is that text in code page 437. A character outside the code page does not compile.
template <CodePageLiteral Literal>
constexpr std::string_view operator""_cp() {
  return {Literal.codes.data(), Literal.length};
}

}  // namespace literals
}  // namespace pc
