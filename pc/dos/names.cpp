/*
 * Converts names between the host's spelling and the 8.3 form, whose letters are code page bytes.
 * DosName does the checking and upper-casing; DosNameOfHostName decodes a host name and hands it
 * on there, and HostName goes the other way. None of the functions keeps state between calls.
 */
#include "pc/dos/names.h"

#include <algorithm>

#include "pc/code_page.h"

namespace pc {
namespace {

using namespace literals;

constexpr std::size_t ExtensionLength = 3;
constexpr std::string_view Forbidden = " \"*+,./:;<=>?[\\]|\x7F";
// The two strings run in parallel: DosName swaps a letter for the one at the same index, so both
// need the same length and order.
constexpr std::string_view LowerCase = "abcdefghijklmnopqrstuvwxyzäöüåæçéñ"_cp;
constexpr std::string_view UpperCase = "ABCDEFGHIJKLMNOPQRSTUVWXYZÄÖÜÅÆÇÉÑ"_cp;

bool IsNameCharacter(char character) {
  // Without the cast, bytes from 0x80 up would be negative where char is signed, and fail the
  // test.
  return static_cast<std::uint8_t>(character) >= ' ' &&
         Forbidden.find(character) == std::string_view::npos;
}

bool IsUtf8(std::string_view text) {
  while (!text.empty()) {
    if (!TakeCodePoint(text)) return false;
  }
  return true;
}

std::string_view WithoutPadding(std::string_view part) {
  // For blanks only, the search gives npos, and npos + 1 wraps to 0, so the result is empty.
  return part.substr(0, part.find_last_not_of(' ') + 1);
}

}  // namespace

bool IsBaseName(std::string_view name) {
  return !name.empty() && name.size() <= BaseNameLength &&
         std::ranges::all_of(name, IsNameCharacter);
}

std::optional<std::string> DosName(std::string_view name) {
  // Only the first dot divides the name, so "a.b.c" gets the extension "b.c" and fails on its dot.
  const std::size_t dot = name.find('.');
  const std::string_view base = WithoutPadding(name.substr(0, dot));
  const std::string_view extension =
      dot == std::string_view::npos ? "" : WithoutPadding(name.substr(dot + 1));
  if (!IsBaseName(base) || extension.size() > ExtensionLength ||
      !std::ranges::all_of(extension, IsNameCharacter)) {
    return std::nullopt;
  }

  std::string dos_name(base);
  if (!extension.empty()) dos_name.append(".").append(extension);
  for (char& character : dos_name) {
    const std::size_t letter = LowerCase.find(character);
    if (letter != std::string_view::npos) character = UpperCase[letter];
  }
  return dos_name;
}

std::optional<std::string> DosNameOfHostName(std::string_view host_name) {
  // A name that is not UTF-8 holds its code page bytes raw.
  const auto name = IsUtf8(host_name) ? FromUtf8(host_name) : std::string(host_name);
  if (!name) return std::nullopt;
  std::optional<std::string> dos_name = DosName(*name);
  if (dos_name && dos_name->size() != name->size()) return std::nullopt;  // "a .txt", "a."
  return dos_name;
}

std::string HostName(std::string_view name) {
  std::string host_name;
  for (const char character : name) {
    if (character == ' ') continue;
    const bool is_capital = character >= 'A' && character <= 'Z';
    host_name += is_capital ? static_cast<char>(character - 'A' + 'a') : character;
  }
  if (host_name.ends_with('.')) host_name.pop_back();
  return ToUtf8(host_name);
}

}  // namespace pc
