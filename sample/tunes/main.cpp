// Compiles the scores of the five tunes into the music files of an issue.
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>

#include "tunes/music_files.h"

namespace {

// Adds the line number only if there is one, as in "song:12: error: ...".
int Fail(std::string where, const sample::Mistake& mistake) {
  if (mistake.line != 0) where += ':' + std::to_string(mistake.line);
  std::cerr << where << ": error: " << mistake.what << '\n';
  return EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
  // The count includes the program's own name and the directory, hence the 2.
  if (argc != 2 + reader::TuneCount) return Fail(argv[0], {"give a directory and five scores"});
  const std::filesystem::path directory = argv[1];

  std::array<formats::Bytes, reader::TuneCount> modules;
  for (int tune = 0; tune < reader::TuneCount; ++tune) {
    const char* const path = argv[2 + tune];
    std::ifstream score(path);
    if (!score) return Fail(path, {"cannot be read"});
    const auto module = sample::CompileScore(std::string(std::istreambuf_iterator(score), {}));
    // The first mistake ends the run. Files are written only after every score has compiled, so a
    // bad score leaves the old ones as they were.
    if (const auto* mistake = std::get_if<sample::Mistake>(&module)) return Fail(path, *mistake);
    modules[tune] = std::get<formats::Bytes>(module);
  }

  const auto files = sample::PlaceModules(modules);
  if (const auto* mistake = std::get_if<sample::Mistake>(&files)) return Fail(directory, *mistake);
  for (const auto& [name, bytes] : std::get<sample::MusicFiles>(files)) {
    std::ofstream file(directory / name, std::ios::binary);
    // The flush pushes the bytes out before the stream is tested. Otherwise a full disk might show
    // only when the file closes, where the error would go unnoticed.
    file << formats::TextOf(bytes) << std::flush;
    if (!file) return Fail(directory / name, {"cannot be written"});
  }
  return EXIT_SUCCESS;
}
