#include "tunes/music_files.h"

#include <algorithm>

#include "pc/dos/names.h"
#include "tunes/module_file.h"

namespace sample {

Result<formats::Bytes> CompileScore(std::string_view text) {
  const Result<Score> score = ParseScore(text);
  if (const auto* mistake = std::get_if<Mistake>(&score)) return *mistake;
  const Result<Arrangement> arrangement = Arrange(std::get<Score>(score));
  if (const auto* mistake = std::get_if<Mistake>(&arrangement)) return *mistake;
  return EncodeModule(std::get<Arrangement>(arrangement));
}

Result<MusicFiles> PlaceModules(std::span<const formats::Bytes, reader::TuneCount> modules) {
  MusicFiles files;
  for (int tune = 0; tune < reader::TuneCount; ++tune) {
    const auto& [name, offset] = reader::TuneTable[tune];
    const std::size_t end = offset + modules[tune].size();
    for (const reader::Tune& other : reader::TuneTable) {
      if (other.file_name == name && other.offset > offset && other.offset < end) {
        return Mistake{"tune " + std::to_string(tune + 1) + " is too long for its place by " +
                       std::to_string(end - other.offset) + " bytes"};
      }
    }
    formats::Bytes& file = files[pc::HostName(name)];
    file.resize(std::max(file.size(), end));
    std::ranges::copy(modules[tune], file.begin() + offset);
  }
  return files;
}

}  // namespace sample
