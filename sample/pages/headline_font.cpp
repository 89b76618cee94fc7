/*
 * Builds a headline as three strings that grow side by side. HeadlineOf goes through the text, and
 * AppendGlyph cuts the same columns out of all three rows of a band.
 */
#include "sample/pages/headline_font.h"

#include "pc/code_page.h"

namespace sample {
namespace {

using namespace pc::literals;

// A glyph reaches from its name to the next name, and so includes the gap behind it.
struct Band {
  // Each name stands above the first column of its glyph. The rows hold one byte per cell once
  // converted, so a position here is also a position there.
  std::string_view names;
  std::array<std::string_view, std::tuple_size_v<Headline>> rows;
};

constexpr Band Bands[] = {
    {"A   B   C   D   E   F   G    H   I J   K   L   M     N     ",
     {"▄▀▄ █▀▄ ▄▀▀ █▀▄ █▀▀ █▀▀ ▄▀▀▀ █ █ █   █ █ █ █   █▄ ▄█ █▄  █ "_cp,
      "█▀█ █▀▄ █   █ █ █▀  █▀  █ ▀█ █▀█ █ ▄ █ █▀▄ █   █ ▀ █ █ ▀▄█ "_cp,
      "▀ ▀ ▀▀   ▀▀ ▀▀  ▀▀▀ ▀    ▀▀▀ ▀ ▀ ▀  ▀  ▀ ▀ ▀▀▀ ▀   ▀ ▀   ▀ "_cp}},
    {"O    P   Q    R   S   T   U   V     W     X   Y   Z   -  _ ",
     {"▄▀▀▄ █▀▄ ▄▀▀▄ █▀▄ ▄▀▀ ▀█▀ █ █ █   █ █   █ █ █ █ █ ▀▀█      "_cp,
      "█  █ █▀  █ ▄█ █▀▄  ▀▄  █  █ █ ▀▄ ▄▀ █ █ █ ▄▀▄  █  ▄▀  ▀▀   "_cp,
      " ▀▀  ▀    ▀▀▀ ▀ ▀ ▀▀   ▀  ▀▀▀   ▀    ▀ ▀  ▀ ▀  ▀  ▀▀▀      "_cp}},
};

bool AppendGlyph(Headline& headline, char name) {
  for (const auto& [names, rows] : Bands) {
    const std::size_t first = names.find(name);
    if (first == std::string_view::npos) continue;
    // A is at 0 and B at 4, which makes A 4 cells wide with its gap. Behind the last name nothing
    // is found, and the huge width that results makes substr stop at the end of the row.
    const std::size_t width = names.find_first_not_of(' ', first + 1) - first;
    for (std::size_t i = 0; i < rows.size(); ++i) headline[i] += rows[i].substr(first, width);
    return true;
  }
  return false;
}

}  // namespace

std::optional<Headline> HeadlineOf(std::string_view text) {
  Headline headline;
  for (const char character : text) {
    // Blanks in the names are mere padding, so the blank glyph goes by another name.
    if (!AppendGlyph(headline, character == ' ' ? '_' : character)) return std::nullopt;
  }
  return headline;
}

}  // namespace sample
