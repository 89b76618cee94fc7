/*
 * Runs the generator from the command line. It sets up a DOS whose drive C is the output folder,
 * lets AssembleIssue do the work there, and turns a failure into a message and an exit code.
 */
#include <cstdlib>
#include <iostream>

#include "sample/assembly.h"

namespace {

// The generator needs a DOS, but nothing of the world around it.
class AbsentHost : public pc::Host {
  // The clock stands still and no key ever comes, so nothing from outside can vary the result.
  pc::Time Now() override { return {}; }
  pc::TimeOfDay LocalTime() override { return {}; }
  void SleepUntil(pc::Time) override {}
  void AwaitKey(pc::Time) override {}
  std::optional<pc::Key> TakeKey() override { return std::nullopt; }
  void Show(const pc::Frame&) override {}
  void OpenSound(int) override {}
  int SamplesWanted() override { return 0; }
  void Play(std::span<const pc::StereoSample>) override {}
  void Print(std::string_view) override {}
  void PrintError(std::string_view) override {}
};

}  // namespace

int main(int argc, char* argv[]) {
  // The program's own name counts as the first of the three.
  if (argc != 3) {
    std::cerr << "usage: assemble_sample <folder of chapters/ and scores/> <output folder>\n";
    return EXIT_FAILURE;
  }
  pc::Config config;
  config.drives['C'] = argv[2];
  AbsentHost host;
  pc::Video video(config.vesa);
  pc::Dos dos(config, host, video);

  const sample::Failure failure = sample::AssembleIssue(argv[1], dos);
  if (failure) std::cerr << "error: " << *failure << '\n';
  return failure ? EXIT_FAILURE : EXIT_SUCCESS;
}
