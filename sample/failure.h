#pragma once

#include <istream>
#include <optional>
#include <string>

namespace sample {

// What went wrong, for the build's log. None if all went well.
using Failure = std::optional<std::string>;

// Hands each line of a text to `read`, then calls `finish`. The first failure ends it, and comes
// back behind the number of the line that was reached.
Failure ReadLines(std::istream& source, auto read, auto finish) {
  Failure failure;
  int number = 0;
  for (std::string line; !failure && std::getline(source, line); ++number) failure = read(line);
  if (!failure) failure = finish();
  return failure ? Failure(std::to_string(number) + ": " + *failure) : std::nullopt;
}

}  // namespace sample
