/*
 * Gives tests a directory of their own on the host and ways to fill and inspect it, and damages
 * byte sequences at random. The constructor creates the directory and the destructor removes it
 * with its contents. Byte and text versions share one path, which opens files as binary so that no
 * line ends are changed.
 */
#include "support/files.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace support {

namespace fs = std::filesystem;

TemporaryDirectory::TemporaryDirectory() {
  std::string name = fs::temp_directory_path() / "kelvano-XXXXXX";
  // mkdtemp writes the unique letters over the X's in this very string, so the path is taken from
  // it afterwards.
  if (!::mkdtemp(name.data())) throw std::runtime_error("cannot make " + name);
  path_ = name;
}

TemporaryDirectory::~TemporaryDirectory() {
  std::error_code ignored;
  // The overload with an error code keeps a failed removal from throwing out of the destructor.
  fs::remove_all(path_, ignored);
}

std::vector<std::string> TemporaryDirectory::Names() const {
  std::vector<std::string> names;
  // Top level only: a subdirectory is listed by its name, its files are not.
  for (const auto& entry : fs::directory_iterator(path_)) names.push_back(entry.path().filename());
  std::ranges::sort(names);
  return names;
}

void TemporaryDirectory::Write(const std::string& name, ByteView bytes) const {
  Write(name, formats::TextOf(bytes));
}

void TemporaryDirectory::Write(const std::string& name, std::string_view text) const {
  fs::create_directories((path_ / name).parent_path());
  if (!(std::ofstream(path_ / name, std::ios::binary) << text)) {
    throw std::runtime_error("cannot write " + name);
  }
}

Bytes TemporaryDirectory::Read(const std::string& name) const { return Join(ReadText(name)); }

std::string TemporaryDirectory::ReadText(const std::string& name) const {
  std::string text(fs::file_size(path_ / name), '\0');
  std::ifstream(path_ / name, std::ios::binary).read(text.data(), std::ssize(text));
  return text;
}

void TemporaryDirectory::MakeReadOnly(const std::string& name) const {
  fs::permissions(path_ / name, fs::perms::owner_read);
}

Bytes Damaged(Bytes bytes, std::mt19937& random) {
  constexpr std::size_t HeadSize = 256;  // half of the hits go here, where the sizes are
  constexpr std::uint8_t Extremes[] = {0x00, 0x80, 0xFE, 0xFF};

  // The + 1 lets the full length occur and avoids a modulo by zero for empty input.
  if (random() % 3 == 0) bytes.resize(random() % (bytes.size() + 1));
  // Up to 7 hits, possibly none, so the bytes can also come back unchanged.
  for (auto hits = random() % 8; hits > 0 && !bytes.empty(); --hits) {
    const std::size_t range = random() % 2 ? bytes.size() : std::min(bytes.size(), HeadSize);
    const std::size_t at = random() % range;
    bytes[at] = random() % 2 ? Extremes[random() % 4] : static_cast<std::uint8_t>(random());
  }
  return bytes;
}

}  // namespace support
