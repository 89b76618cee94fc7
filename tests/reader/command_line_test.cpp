/*
 * Tests how the command line chooses a job, and the two jobs that end without showing a frame:
 * help and the export of a chapter's text. The parser is called directly for the choice. The other
 * tests run the program on a test disk and look at its exit code, its output and the files it
 * leaves.
 */
#include "reader/command_line.h"

#include "test_reader.h"

namespace reader {
namespace {

using namespace std::string_literals;
using support::PackedPlane;
using testing::ElementsAre;

TEST(CommandLine, LooksAtHowTheFirstOptionBegins) {
  // The start of the first option decides: letters after a known beginning are ignored, case
  // matters, and an empty first argument leads to help even if a good option follows.
  const std::pair<std::vector<const char*>, Job> cases[] = {
      {{}, Job::Magazine},
      {{"/keyboard"}, Job::Magazine},
      {{"/virus", "/?"}, Job::Magazine},
      {{"/mouse2"}, Job::Magazine},
      {{"/voters"}, Job::Voter},
      {{"/dep"}, Job::Depack},
      {{"/?"}, Job::Help},
      {{"/MOUSE"}, Job::Help},
      {{"/vira"}, Job::Help},
      {{""}, Job::Help},
      {{"", "/key"}, Job::Help},
  };
  for (const auto& [arguments, job] : cases) {
    EXPECT_EQ(ParseCommandLine(CommandTail(arguments)).job, job) << CommandTail(arguments);
  }
}

TEST(CommandLine, HelpNeedsNoWindow) {
  TestReader test;
  test.Start(" /?");
  EXPECT_EQ(test.ExitCode(), 0);
  EXPECT_THAT(test.host.output,
              testing::StartsWith(
                  "\n\nKelvano Commandline-Info:\n────────────────────────────────\n/?    "));
  EXPECT_EQ(test.host.frames_shown, 0);
}

TEST(ChapterExport, WritesTheTextInSilence) {
  TestReader test;
  // Chapter 7 begins at byte 84,567. Its first 160 characters are two lines of 80: the export
  // drops their trailing spaces, keeps the empty second line and ends the text with a zero byte.
  test.disk.Write(
      "kelvano.{e}",
      Join(Bytes(84'567), ChapterRecord(0, PackedPlane("  ab" + std::string(156, ' ') + "\xFD"),
                                        PackedPlane(""))));
  test.disk.MakeReadOnly("kelvano.{e}");
  // Longer than the new text, so a file that is not cut to length would show.
  test.disk.Write("chap_007.ov3", "an older and longer export");
  test.Start(" /dep07x");
  EXPECT_EQ(test.ExitCode(), 0);
  EXPECT_EQ(test.disk.ReadText("chap_007.ov3"), "  ab\r\n\r\n\xFD\r\n\0"s);
  EXPECT_EQ(test.host.output + test.host.errors, "");
  EXPECT_EQ(test.host.frames_shown, 0);
}

TEST(ChapterExport, AFailureSaysSoAndLeavesNoFile) {
  const std::pair<const char*, std::optional<pc::Fault>> cases[] = {
      {" /dep0", {}},
      {" /depx0", {}},
      {" /dep27", {}},
      {" /dep01", {}},
      {" /dep00", {{pc::DosCall::Open}}},
      {" /dep00", {{pc::DosCall::Create}}},
      {" /dep00", {{.call = pc::DosCall::Write, .limit = 1}}},
      {" /dep00", {{pc::DosCall::Close}}},
  };
  for (const auto& [tail, fault] : cases) {
    TestReader test;
    test.disk.Write("kelvano.{e}", ChapterRecord(0, PackedPlane("text"), PackedPlane("")));
    if (fault) test.machine.dos.faults().Add(*fault);
    test.Start(tail);
    EXPECT_EQ(test.ExitCode(), 1) << tail;
    EXPECT_THAT(test.host.errors, testing::MatchesRegex("Kelvano: [^\n]+\n"));
    // A half-written export has to be gone too, after a failed write or close.
    EXPECT_THAT(test.disk.Names(), ElementsAre("kelvano.{e}"));
  }
}

}  // namespace
}  // namespace reader
