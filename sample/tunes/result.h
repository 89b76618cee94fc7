#pragma once

#include <string>
#include <variant>

namespace sample {

struct Mistake {
  std::string what;
  int line = 0;  // of the score; 0 if no single line is to blame
};

template <class T>
using Result = std::variant<T, Mistake>;

}  // namespace sample
