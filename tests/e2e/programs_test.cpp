// The programs as they ship, in a real window, with real key presses.
#include <gmock/gmock.h>
#include <signal.h>

#include "desktop.h"
#include "support/layouts.h"
#include "support/sound.h"

namespace e2e {
namespace {

using namespace std::string_literals;
using testing::MatchesRegex;

// Widens 6-bit components to 8 bits by repeating their top two bits below, so 0 stays 0, 63
// becomes 255 and 16 becomes 64 | 1 = 65.
constexpr std::uint32_t Rgb(std::uint32_t red, std::uint32_t green, std::uint32_t blue) {
  const auto widen = [](std::uint32_t component) { return component << 2 | component >> 4; };
  return widen(red) << 16 | widen(green) << 8 | widen(blue);
}

constexpr std::uint32_t ArrowColour = Rgb(62, 44, 12);
constexpr std::uint32_t TypingColour = Rgb(0, 16, 0);
// The sample is the text cell in row 24, column 73. Cells are 8 x 16 pixels and the text begins 40
// pixels down, which gives (584, 424).
constexpr int StatusSampleX = 73 * 8;
constexpr int StatusSampleY = 40 + 24 * 16;

struct ProgramsTest : testing::Test {
  // In the issue's directory. The sound goes to a file, like both text streams.
  Process Run(const std::string& command, const std::string& prefix = "") const {
    const std::string logs_path = "'" + logs.path().string() + "'";
    // The emptied environment keeps the caller's settings out. The prefix comes after the
    // variables, so it can replace one of them, as DISPLAY= does, or name a program such as nohup
    // that starts the command. The exec makes signals reach the program and not a shell around it.
    return Process("cd '" + issue.path().string() + "' && exec env -i DISPLAY=" + desktop.name() +
                   " SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=" + logs_path + "/sound " + prefix +
                   " '" SHIPPED_BUILD "'/bin/" + command + " >" + logs_path + "/out 2>" +
                   logs_path + "/err");
  }

  // The reader drops keys typed ahead, so each waits for what the one before has done.
  void OpenFirstChapter() const {
    // A failed assertion ends only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to
    // stop as well.
    desktop.TakeWindow();
    desktop.Press("space");
    ASSERT_TRUE(desktop.EventuallyShows(70, 167, ArrowColour));
    desktop.Press("Right");
    ASSERT_TRUE(desktop.EventuallyShows(390, 167, ArrowColour));
    desktop.Press("Return");
  }

  // The pixels of the counter's units digit that are fully lit.
  std::string CounterDigit() const {
    std::string pixels;
    // Walks an 8 x 16 cell row by row, so i = 17 is column 1 of row 2. While no digit is lit, the
    // result is 128 dots.
    for (int i = 0; i < 128; ++i)
      pixels += desktop.Colour(88 + i % 8, 458 + i / 8) == Rgb(63, 55, 28) ? '#' : '.';
    return pixels;
  }

  Desktop desktop;
  support::TemporaryDirectory issue;
  support::TemporaryDirectory logs;
};

TEST_F(ProgramsTest, AChapterTravelsFromTheEditorToTheReader) {
  issue.Write("sun.ovp", support::PictureFile(32, 32));
  Process editor = Run("editor");
  desktop.TakeWindow();
  desktop.Type("Hello, World!");
  desktop.Press("alt+c F6 s u n Return Down Down Right Return Escape s Return asterisk y");
  desktop.Type("newtext");
  desktop.Press("F1 q");
  ASSERT_EQ(editor.ExitCode(), 0);

  EXPECT_EQ(Run("reader /dep00").ExitCode(), 0);
  // Centring 13 characters in 80 columns gives 34 blanks, 33.5 rounded up. The 32 x 32 picture
  // takes two rows of four cells, and the s suffix keeps the closing NUL in the string.
  EXPECT_EQ(
      issue.ReadText("chap_000.ov3"),
      std::string(34, ' ') + "Hello, World!\r\n\r\n \xFD\xFD\xFD\xFD\r\n \xFD\xFD\xFD\xFD\r\n\0"s);

  Process reader = Run("reader");
  ASSERT_NO_FATAL_FAILURE(OpenFirstChapter());
  // Column 1 of row 2 starts at pixel (8, 32), so these are a point on the picture's top edge and
  // its bottom right corner.
  EXPECT_TRUE(desktop.EventuallyShows(8 + 17, 32, Rgb(61, 62, 63)));
  EXPECT_EQ(desktop.Colour(8 + 31, 32 + 31), Rgb(7, 8, 9));
  reader.Signal(SIGTERM);
  EXPECT_EQ(reader.ExitCode(), 0);
}

TEST_F(ProgramsTest, TheSampleIssueIsSeenAndHeard) {
  std::filesystem::copy(SHIPPED_BUILD "/sample", issue.path());
  Process reader = Run("reader");
  ASSERT_NO_FATAL_FAILURE(OpenFirstChapter());
  std::string first_page;
  // Keeps the digit that ended the wait, since the page change is seen by comparing with it.
  ASSERT_TRUE(
      Eventually([&] { return (first_page = CounterDigit()).find('#') != std::string::npos; }));
  desktop.Press("Right");
  EXPECT_TRUE(Eventually([&] { return CounterDigit() != first_page; }));
  desktop.Press("Escape");
  ASSERT_TRUE(desktop.EventuallyShows(70, 167, ArrowColour));
  desktop.Press("Escape");
  EXPECT_EQ(reader.ExitCode(), 0);

  const support::Bytes bytes = logs.Read("sound");
  std::vector<pc::StereoSample> sound(bytes.size() / sizeof(pc::StereoSample));
  std::ranges::copy(std::as_bytes(std::span(bytes)).first(sound.size() * sizeof(pc::StereoSample)),
                    std::as_writable_bytes(std::span(sound)).begin());
  EXPECT_GT(sound.size(), 5u * 30'870);
  EXPECT_GT(support::Level(sound), 1000);
}

TEST_F(ProgramsTest, TheWindowStaysSharpAndASignalLosesNoText) {
  Process editor = Run("editor");
  desktop.TakeWindow();
  EXPECT_TRUE(desktop.EventuallyShows(StatusSampleX, StatusSampleY, TypingColour));
  desktop.ResizeWindow(1300, 1000);
  // At 1300 x 1000 the 640 x 480 picture fits twice, as 1280 x 960, with borders of 10 and 20
  // pixels. The sample's cell then covers 16 x 32 pixels, and its far corner is awaited first.
  const int x = 10 + 2 * StatusSampleX;
  const int y = 20 + 2 * StatusSampleY;
  EXPECT_TRUE(desktop.EventuallyShows(x + 15, y + 31, TypingColour));
  EXPECT_EQ(desktop.Colour(x, y), TypingColour);
  // The OR is zero only if all three neighbours are black, so the scaled edge has no blended
  // pixels.
  EXPECT_EQ(desktop.Colour(x - 1, y) | desktop.Colour(x, y - 1) | desktop.Colour(x + 16, y), 0u);

  desktop.Press("x alt+2");
  ASSERT_TRUE(desktop.EventuallyShows(x, y, Rgb(16, 0, 0)));
  editor.Signal(SIGTERM);
  ASSERT_TRUE(Eventually([&] {  // the bottom of the question's frame
    for (int row = 0; row < 32; ++row) {
      if (desktop.Colour(10 + 2 * 23 * 8, 20 + 2 * (40 + 9 * 16) + row) == Rgb(0, 0, 32))
        return true;
    }
    return false;
  }));
  desktop.Press("y Return");
  EXPECT_EQ(editor.ExitCode(), 0);
  EXPECT_THAT(issue.Names(), testing::ElementsAre("editor.ini", "newtext.ov"));
}

TEST_F(ProgramsTest, AHangUpIsARequestToCloseUnlessItIsIgnored) {
  for (const char* command : {"reader", "editor"}) {
    // An ignored SIGHUP is inherited through exec, so the default is restored here in case the
    // tests themselves run under nohup.
    Process program = Run(command, "env --default-signal=HUP");
    desktop.TakeWindow();
    program.Signal(SIGHUP);
    EXPECT_EQ(program.ExitCode(), 0) << command;
  }
  EXPECT_TRUE(issue.Has("editor.ini"));

  Process editor = Run("editor", "nohup");
  desktop.TakeWindow();
  editor.Signal(SIGHUP);
  desktop.Press("alt+2");
  EXPECT_TRUE(desktop.EventuallyShows(StatusSampleX, StatusSampleY, Rgb(16, 0, 0)));
}

TEST_F(ProgramsTest, ALimitOnFileSizesIsAFailedWrite) {
  std::filesystem::copy(SHIPPED_BUILD "/sample/kelvano.{e}", issue.path());
  // Writing past the limit raises SIGXFSZ, which kills by default; exit code 1 shows that the
  // program took it as an error.
  EXPECT_EQ(Run("reader /dep00", "prlimit --fsize=100").ExitCode(), 1);
  EXPECT_THAT(issue.Names(), testing::ElementsAre("kelvano.{e}"));
}

TEST_F(ProgramsTest, MissingDevicesGetOneLine) {
  for (const char* command : {"editor", "reader", "reader /voter"}) {
    EXPECT_EQ(Run(command, "DISPLAY=").ExitCode(), 1) << command;
    // Both streams joined must be a single line, as the pattern allows a newline only at the end.
    EXPECT_THAT(logs.ReadText("out") + logs.ReadText("err"),
                MatchesRegex("[^\n]*no display[^\n]*\n"));
  }
  EXPECT_EQ(Run("reader '/?'", "DISPLAY=").ExitCode(), 0);
  EXPECT_THAT(issue.Names(), testing::IsEmpty());

  Process reader = Run("reader", "SDL_AUDIODRIVER=none");
  ASSERT_NO_FATAL_FAILURE(OpenFirstChapter());
  reader.Signal(SIGTERM);
  EXPECT_EQ(reader.ExitCode(), 0);
  EXPECT_THAT(logs.ReadText("err"), MatchesRegex("[^\n]*no audio device[^\n]*\n"));
}

}  // namespace
}  // namespace e2e
