#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace formats {

constexpr std::string_view HexDigitTable = "0123456789ABCDEF";

// The lowest `count` digits of a number, with leading zeros.
inline std::string Digits(std::size_t value, int count, unsigned base = 10) {
  std::string digits(count, '0');
  for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit, value /= base) {
    *digit = HexDigitTable[value % base];
  }
  return digits;
}

inline std::string HexDigits(std::size_t value, int count) { return Digits(value, count, 16); }

}  // namespace formats
