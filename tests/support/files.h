#pragma once

#include <filesystem>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "formats/bytes.h"

namespace support {

using formats::Bytes;
using formats::ByteView;

// A fresh host directory that goes with all it holds. Names are host names.
class TemporaryDirectory {
 public:
  TemporaryDirectory();
  TemporaryDirectory(const TemporaryDirectory&) = delete;
  ~TemporaryDirectory();

  const std::filesystem::path& path() const { return path_; }
  bool Has(const std::string& name) const { return std::filesystem::exists(path_ / name); }
  std::vector<std::string> Names() const;  // sorted

  // Writing makes the directories on the way; reading a missing file throws.
  void Write(const std::string& name, ByteView bytes) const;
  void Write(const std::string& name, std::string_view text) const;
  Bytes Read(const std::string& name) const;
  std::string ReadText(const std::string& name) const;

  void MakeReadOnly(const std::string& name) const;

 private:
  std::filesystem::path path_;
};

// Concatenates byte sequences and texts, to write a layout out: Join("OV", Bytes{1, 0}, Bytes(8)).
Bytes Join(const auto&... parts) {
  formats::ByteWriter out;
  (out.Append(parts), ...);
  return out.Finish();
}

// The bytes cut short, or with a few of them changed, or both.
Bytes Damaged(Bytes bytes, std::mt19937& random);

}  // namespace support
