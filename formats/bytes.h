#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace formats {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

inline ByteView BytesOf(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

inline std::string_view TextOf(ByteView bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// The text in a fixed field: up to its NUL, or the whole field if it has none.
inline std::string TextBeforeNul(ByteView field) {
  return {field.begin(), std::ranges::find(field, 0)};
}

// Reads little-endian fields one after another. Past the end it gives zeros and is no longer ok.
class ByteReader {
 public:
  explicit ByteReader(ByteView bytes) : rest_(bytes) {}

  ByteView Take(std::size_t count) {
    ok_ = ok_ && count <= rest_.size();
    const ByteView taken = rest_.first(std::min(count, rest_.size()));
    rest_ = rest_.subspan(taken.size());
    return taken;
  }

  // What the input lacks stays as it is in the field.
  void Fill(std::span<std::uint8_t> field) { std::ranges::copy(Take(field.size()), field.begin()); }

  std::uint8_t Byte() {
    const ByteView taken = Take(1);
    return taken.empty() ? 0 : taken[0];
  }

  std::uint16_t Word() {
    const std::uint8_t low = Byte();
    return static_cast<std::uint16_t>(Byte() << 8 | low);
  }

  std::uint32_t Dword() {
    const std::uint16_t low = Word();
    return std::uint32_t{Word()} << 16 | low;
  }

  ByteView rest() const { return rest_; }
  bool ok() const { return ok_; }

 private:
  ByteView rest_;
  bool ok_ = true;
};

// Appends little-endian fields. A number gives as many of its low bytes as the field has.
class ByteWriter {
 public:
  void Byte(std::size_t value) { bytes_.push_back(static_cast<std::uint8_t>(value)); }

  void Word(std::size_t value) {
    Byte(value);
    Byte(value >> 8);
  }

  void Dword(std::size_t value) {
    Word(value);
    Word(value >> 16);
  }

  void Append(ByteView bytes) { bytes_.insert(bytes_.end(), bytes.begin(), bytes.end()); }
  void Append(std::string_view text) { Append(BytesOf(text)); }
  void Zeros(std::size_t count) { bytes_.insert(bytes_.end(), count, 0); }

  Bytes Finish() { return std::move(bytes_); }

 private:
  Bytes bytes_;
};

}  // namespace formats
