#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace sample {

// Rows of block characters, from the top.
using Headline = std::array<std::string, 3>;

// Fails for a character that the font lacks. It has the capitals, the blank and the hyphen.
std::optional<Headline> HeadlineOf(std::string_view text);

}  // namespace sample
