/*
 * Picks one job from the command line and runs it. The magazine job detects the hardware, shows
 * the self-test, opens the magazine only if that passed, and closes with the exit screen whatever
 * the verdict. One fader serves all of these stages.
 */
#include "reader/program.h"

#include <cstdlib>

#include "reader/art/palettes.h"
#include "reader/art/screens.h"
#include "reader/chapter_export.h"
#include "reader/command_line.h"
#include "reader/magazine/magazine.h"
#include "reader/self_test.h"
#include "reader/voter.h"

namespace reader {
namespace {

constexpr std::string_view FailureMessage = "SELFTEST FAILED!! SYSTEM CONFIGURATION NOT OK!!!!";

// The window goes when the program ends, and the exit screen with it.
constexpr std::chrono::seconds ExitScreenStay(3);

void ExitReader(pc::Machine& machine, Fader& fader, Verdict verdict) {
  machine.video.SetTextMode();
  machine.video.text() = ExitScreen;
  fader.FadeIn(TextPalette, FadeTextColours);
  // The self-test left this off.
  machine.video.SetDefaultPaletteLoading(true);
  // Leaving the self-test skips the magazine as failing does, but brings no message.
  if (verdict == Verdict::Failed) machine.dos.Print(FailureMessage);

  machine.keyboard.Flush();  // a key from before would end it unseen
  const pc::Time end = machine.clock.Now() + ExitScreenStay;
  while (machine.clock.Now() < end) {
    // A key only shortens the stay; without one the loop ends after ExitScreenStay.
    if (machine.keyboard.Poll()) return;
  }
}

void TestAndShow(pc::Machine& machine, bool mouse_control) {
  const Detection found = DetectHardware(machine);
  Fader fader(machine);
  const Verdict verdict = RunSelfTest(machine, fader, found, mouse_control);
  if (verdict == Verdict::Passed) RunMagazine(machine, fader, found);
  ExitReader(machine, fader, verdict);
}

}  // namespace

int RunReader(pc::Machine& machine, std::string_view command_tail) {
  const CommandLine command = ParseCommandLine(command_tail);
  switch (command.job) {
    case Job::Magazine: TestAndShow(machine, command.mouse_control); break;
    case Job::Help: machine.dos.Print(OptionHelpText); break;
    case Job::Voter: RunVoter(machine); break;
    case Job::Depack:
      return RunDepack(machine.dos, command.depack_chapter) ? EXIT_SUCCESS : EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}

}  // namespace reader
