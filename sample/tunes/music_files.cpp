/*
 * Takes a score through parsing, arranging and encoding, then lays the finished modules into the
 * music files. Each step hands back its failure at once.
 */
#include "sample/tunes/music_files.h"

#include <algorithm>
#include <map>

#include "sample/tunes/module_file.h"

namespace sample {

Failure CompileScore(std::istream& source, formats::Bytes& module) {
  Score score;
  if (Failure failure = ParseScore(source, score)) return failure;
  Arrangement arrangement;
  if (Failure failure = Arrange(score, arrangement)) return failure;
  module = EncodeModule(arrangement);
  return std::nullopt;
}

Failure WriteMusicFiles(const Modules& modules, pc::Dos& dos) {
  std::map<std::string_view, formats::Bytes> files;
  for (int tune = 0; tune < reader::TuneCount; ++tune) {
    const auto& [name, offset] = reader::TuneTable[tune];
    const std::size_t end = offset + modules[tune].size();
    for (const reader::Tune& other : reader::TuneTable) {
      // A module may run up to the next tune in its file but not into it: from offset 0 with 1000
      // bytes, it overruns a tune at 900 by 100.
      if (other.file_name == name && other.offset > offset && other.offset < end) {
        return "tune " + std::to_string(tune + 1) + " is too long for its place by " +
               std::to_string(end - other.offset) + " bytes";
      }
    }
    formats::Bytes& file = files[name];
    // Tunes may come in any order of offset, so the file grows but never shrinks.
    file.resize(std::max(file.size(), end));
    std::ranges::copy(modules[tune], file.begin() + offset);
  }
  for (const auto& [name, bytes] : files) {
    if (!pc::WriteFile(dos, name, bytes)) return "the music files cannot be written";
  }
  return std::nullopt;
}

}  // namespace sample
