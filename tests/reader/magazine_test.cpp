/*
 * Runs the whole reader against a simulated machine: keys go in, and the tests look at pixels,
 * palette entries, sound and elapsed time. TestMagazine writes small data files whose records lie
 * at the offsets where the program looks for them, with pixel values and wave lengths that tell
 * the parts apart. Checks after Press see the screen once the keys are dealt with; what shows only
 * during a fade is caught by the host's on_show hook. Other tests take files away, cut them or
 * damage them.
 */
#include "formats/magazine_font.h"
#include "reader/art/menu_font.h"
#include "reader/art/palettes.h"
#include "reader/art/sprites.h"
#include "reader/issue.h"
#include "support/sound.h"
#include "test_reader.h"

namespace reader {
namespace {

using namespace std::chrono_literals;
using pc::Point;
using support::PackedPlane;

constexpr pc::Time Retrace = pc::Time(1s) / 60;

// A palette whose components are all `level`, and pixels of `value` but for the first four.
Bytes IffPicture(std::uint8_t level, std::uint8_t value, int rows) {
  // In these byte runs 80h does nothing, 01h copies two bytes, FFh repeats the next one twice and
  // 81h repeats it 128 times, so 5 x 128 = 640 fills a row. The four pixels at the start push the
  // last four out beyond the end.
  Bytes body = {0x80, 0x01, 201, 202, 0xFF, 203};
  for (int i = 0; i < rows * 5; ++i) body.insert(body.end(), {0x81, value});
  return Join("FORM....PBM CMAP....", Bytes(768, static_cast<std::uint8_t>(level << 2 | 3)),
              "BODY....", body);
}

// Loops a wave of that many bytes at period 428.
Bytes Drone(int wave_length, std::size_t file_size = 4000) {
  support::TestModule module = {.samples = {support::SquareWave(wave_length)}};
  module.At(0) = {428, 1};
  Bytes file = module.File();
  // Two tunes can share a file, and the padding puts the second where it is looked for, as at byte
  // 133,578 of kelvano.{c}.
  file.resize(file_size);
  return file;
}

// Chapter 0 has three pages, and a picture on the second. Chapter 25 has one page.
struct TestMagazine : TestReader {
  explicit TestMagazine(int granularity = 64)
      : TestReader({.vesa = pc::ModeInfo{.granularity_kb = granularity},
                    .ultrasound_port = 0x230,
                    .environment = {"ULTRASND=230"}}) {
    // A page is 80 x 25 = 2000 characters, so A and B are the first and last of page one, C opens
    // page two and D page three. Colours lie 128 above the attribute: 5 gives 133 for A, and the
    // fill of 17 gives 145 for the rest.
    Bytes chapters = ChapterRecord(
        2, PackedPlane("A" + std::string(1998, ' ') + "BC" + std::string(1999, ' ') + "D"),
        PackedPlane("\x05", 17));
    chapters.resize(243'785);
    disk.Write("kelvano.{e}",
               Join(chapters, ChapterRecord(0, PackedPlane("Z"), PackedPlane("", 1))));
    const Bytes picture = support::PictureFile(320, 200);
    disk.Write("kelvano.{s}",
               Join(support::Dword(1024), Bytes(1020), formats::ByteView(picture).subspan(8)));
    Bytes bar = IffPicture(20, 150, 80);
    bar.resize(34'178);
    disk.Write("kelvano.{9}", Join(bar, IffPicture(30, 9, 480)));
    disk.Write("kelvano.{c}", Join(Drone(16, 133'578), Drone(40)));
    disk.Write("kelvano.{a}", Join(Drone(20, 109'386), Drone(26)));
    disk.Write("kelvano.{Σ}", Drone(32));
  }

  void OpenMenu() {
    Start();
    Press(Space);
  }

  void OpenFirstChapter() {
    OpenMenu();
    Press(Right, Enter);
  }

  bool HasText(Point at, std::string_view text, int entry,
               const formats::Font& font = MenuFont) const {
    // Goes down a column of 16 pixels before the next, at 8 x 16 = 128 pixels a character. Unset
    // pixels must be 0, so anything left behind the text makes it fail.
    for (int i = 0; i < std::ssize(text) * 128; ++i) {
      const int x = i / 16;
      const bool set = formats::GlyphOf(font, text[x / 8])[i % 16] & 0x80 >> x % 8;
      if (Pixel(at.x + x, at.y + i % 16) != (set ? entry : 0)) return false;
    }
    return true;
  }

  bool HasSprite(Point at, const auto& sprite) const {
    for (int i = 0; i < std::ssize(sprite.pixels); ++i) {
      if (Pixel(at.x + i % sprite.width, at.y + i / sprite.width) != sprite.pixels[i]) return false;
    }
    return true;
  }

  bool ShowsPage(std::string_view first_character, int entry) const {
    return HasText({0, 0}, first_character, entry, formats::MagazineFont);
  }
  bool Counts(std::string_view page, std::string_view pages) const {
    return HasText({80, 458}, page, 255) && HasText({120, 458}, pages, 255);
  }

  // How long the program is busy with the keys.
  int RetracesFor(const auto&... inputs) {
    const pc::Time start = host.Now();
    Press(inputs...);
    return static_cast<int>((host.Now() - start) / Retrace);
  }

  double PitchOfTheNextSecond() {
    visit->Wait(1s);
    return support::Pitch(support::Sound(host.sound).last(20'000), host.sample_rate);
  }
};

struct MagazineTest : testing::Test, TestMagazine {};

TEST(Magazine, MenuAndPagesAreDrawnAtEveryGranularity) {
  for (const int granularity : {1, 4, 64}) {
    TestMagazine test(granularity);
    for (const std::string& name : test.disk.Names()) test.disk.MakeReadOnly(name);
    test.OpenMenu();
    EXPECT_THAT((std::array{test.Pixel(0, 0), test.Pixel(1, 0), test.Pixel(3, 0), test.Pixel(4, 0),
                            test.Pixel(639, 479)}),
                testing::ElementsAre(201, 202, 203, 9, 9));
    EXPECT_EQ(Join(test.machine.video.dac()), Bytes(768, 30));
    EXPECT_TRUE(test.HasText({80, 304}, SectionNames[9], 1));
    EXPECT_TRUE(test.HasText({400, 160}, EntryLists[0][0].title, 1));
    EXPECT_TRUE(test.HasText({400, 304}, std::string(20, ' '), 1));
    EXPECT_TRUE(test.HasSprite({66, 162}, MenuArrowSprite));

    test.Press(Right, Enter);
    EXPECT_TRUE(test.ShowsPage("A", 133));
    EXPECT_TRUE(test.HasText({632, 384}, "B", 145, formats::MagazineFont));
    EXPECT_EQ(test.Pixel(0, 400), 201);
    EXPECT_EQ(test.Pixel(639, 479), 150);
    EXPECT_TRUE(test.Counts("01", "03"));

    test.Press(Right);
    for (int i = 0; i < 320 * 200; ++i) ASSERT_EQ(test.Pixel(80 + i % 320, 48 + i / 320), i % 128);
    EXPECT_EQ(Join(test.machine.video.dac()),
              Join(Bytes{1, 2, 3}, support::Ramp(381, 13), support::Ramp(48, 1), Bytes(336, 20)));
  }
}

TEST_F(MagazineTest, TheArrowKeepsToTheRowsThatAreThere) {
  // Rows are 16 pixels apart. Enter on the left lists the section at the arrow, and moving right
  // keeps the row if the list reaches that far: from the tenth row, at 162 + 9 x 16 = 306, the
  // arrow lands on section 2's fourth and last entry, at 210.
  const std::pair<std::vector<pc::Key>, Point> moves[] = {
      {{Up, Left}, {66, 162}},
      {{Right, Down}, {386, 162}},
      {{Left, Down, Down, Enter}, {66, 194}},
      {Times(12, Down), {66, 306}},
      {{Right, Right}, {386, 210}},
      {{Up, Down, Down, Left}, {66, 210}},
  };
  OpenMenu();
  for (const auto& [keys, at] : moves) {
    Press(keys);
    EXPECT_TRUE(HasSprite(at, MenuArrowSprite)) << at.x << "," << at.y;
  }
  EXPECT_TRUE(HasSprite({386, 210}, MenuArrow{}));
  EXPECT_TRUE(HasText({400, 208}, EntryLists[2][3].title, 1));

  Press(Up, Up, Enter, Right, Enter);
  EXPECT_TRUE(ShowsPage("Z", 129));
  EXPECT_TRUE(Counts("01", "01"));
  Press(Esc);
  EXPECT_TRUE(HasSprite({66, 162}, MenuArrowSprite));
  EXPECT_TRUE(HasText({400, 160}, EntryLists[0][0].title, 1));
}

TEST_F(MagazineTest, PagesAreTurnedCountedAndJumpedTo) {
  OpenFirstChapter();
  EXPECT_EQ(RetracesFor(Left, Down, Enter), 0);
  // Up and Down change the count alone, at 5 retraces a step. Two of the three Ups take it from 1
  // to 3, and the third and Right find no further page, so 10 retraces pass and A still shows.
  EXPECT_EQ(RetracesFor(Up, Up, Up, Right), 10);
  EXPECT_TRUE(Counts("03", "03") && ShowsPage("A", 133));
  EXPECT_TRUE(HasSprite({87, 410}, PageButtonSprites[2]));
  EXPECT_EQ(RetracesFor(Left), 128);
  EXPECT_TRUE(Counts("02", "03") && ShowsPage("C", 145)) << "it turns from the counted page";
  EXPECT_EQ(RetracesFor(Up, Enter), 5 + 128);
  EXPECT_TRUE(ShowsPage("D", 145));
  // Column 81 is tested because the picture's own pixel at column 80 would be 0 as well.
  EXPECT_EQ(Pixel(81, 48), 0);
  EXPECT_EQ(RetracesFor(Down), 5);
  EXPECT_TRUE(Counts("02", "03") && ShowsPage("D", 145));
}

TEST_F(MagazineTest, EachPageKeyLightsItsOwnButton) {
  const struct {
    pc::Key key;
    Point at;
    int pressed_sprite;
  } buttons[] = {
      {Right, {48, 410}, 4}, {Left, {8, 410}, 5}, {Up, {87, 410}, 6}, {Down, {126, 410}, 7}};
  OpenFirstChapter();
  for (const auto& button : buttons) {
    bool lit = false;
    host.on_show = [&](const pc::Frame&) {
      lit = lit || HasSprite(button.at, PageButtonSprites[button.pressed_sprite]);
    };
    Press(button.key);
    // The hook refers to `lit`, which ends with this round of the loop, so it has to be removed
    // first.
    host.on_show = nullptr;
    EXPECT_TRUE(lit) << button.at.x;
  }
}

TEST_F(MagazineTest, APageTurnFadesStepByStepAndLeavesTheBarLit) {
  OpenFirstChapter();
  std::vector<int> levels;
  host.on_show = [&](const pc::Frame&) {
    levels.push_back(DacEntry(146)[0]);
    EXPECT_EQ(DacEntry(147)[0], 20);
    EXPECT_TRUE(HasSprite({48, 410}, PageButtonSprites[ShowsPage("A", 133) ? 4 : 0]));
  };
  Press(Right);
  // A level can last for several frames, so repeats are dropped. What is left goes from 19 down to
  // 0 and then up to |19 - 39| = 20.
  levels.erase(std::unique(levels.begin(), levels.end()), levels.end());
  ASSERT_EQ(levels.size(), 40u);
  for (int i = 0; i < 40; ++i) EXPECT_EQ(levels[i], std::abs(19 - i));
}

TEST_F(MagazineTest, OfTheKeysTypedDuringAFadeOnlyTheFirstCounts) {
  OpenFirstChapter();
  host.Send(Right);
  // A turn takes 128 retraces, about 2.1 s, so at 1 s these keys arrive within it. The first Right
  // leads on to page 3, and the two Lefts are dropped.
  for (const pc::Key key : {Right, Left, Left}) host.Send(key, 1s);
  visit->Resume();
  EXPECT_TRUE(Counts("03", "03"));
}

TEST_F(MagazineTest, TheTuneRunsOnThroughEveryScreen) {
  OpenFirstChapter();
  Press(Right, Up, Enter, Esc, Right, Enter);
  const support::Sound sound = support::Sound(host.sound).subspan(3000);
  EXPECT_GT(sound.size(), 10u * 30'870);
  // A piece of 240 samples is under 8 ms, so even a short gap while a screen loads would show.
  for (std::size_t at = 0; at + 240 < sound.size(); at += 240)
    ASSERT_GT(support::Level(sound.subspan(at, 240)), 3000);
  Press(Esc, Esc);
  EXPECT_FALSE(machine.sound.card->output_on());
}

TEST_F(MagazineTest, KeysChooseTheTuneAndLightItsButton) {
  const auto is_restarted = [&](const char* key) {
    Press(key);
    // A tune that has just been loaded still has its voice stopped, with control 3, until its
    // first tick has reached the card; one that plays on does not.
    return machine.sound.card->voice(0).control == 3;
  };
  OpenMenu();
  EXPECT_NEAR(PitchOfTheNextSecond(), 8320.4 / 32, 0.1);
  EXPECT_TRUE(is_restarted("5")) << "the tune that plays from the start was never chosen";
  for (const auto& [key, wave_length] :
       {std::pair{"6", 32}, {"1", 16}, {"2", 20}, {"4", 40}, {"3", 26}}) {
    Press(key);
    EXPECT_NEAR(PitchOfTheNextSecond(), 8320.4 / wave_length, 0.1) << key;
  }
  Press(Right, Enter);
  EXPECT_TRUE(HasSprite({367, 410}, TuneButtonSprites[3]) &&
              HasSprite({183, 451}, TuneButtonSprites[7]));
  EXPECT_EQ(Pixel(183, 410), 150);

  EXPECT_FALSE(is_restarted("3"));
  EXPECT_TRUE(is_restarted("5"));
  EXPECT_TRUE(HasSprite({183, 451}, TuneButtonSprites[2]) &&
              HasSprite({367, 430}, TuneButtonSprites[9]));
}

TEST(Magazine, WithoutCardOrFilesAllIsStillLegible) {
  TestReader test;
  test.Start();
  test.Press(Space);
  const auto brightness = [&](int entry) { return int{std::ranges::max(test.DacEntry(entry))}; };
  EXPECT_GT(brightness(1), brightness(0) + 32);
  EXPECT_GT(brightness(test.Pixel(70, 167)), brightness(0) + 32);
  test.Press(Right, Enter, "2");
  EXPECT_GT(brightness(255), brightness(0) + 32);
  EXPECT_GT(brightness(test.Pixel(186, 438)), brightness(0) + 32);
  EXPECT_EQ(test.host.sample_rate, 0);
}

TEST(Magazine, AnInterfacePictureThatLacksAChunkIsPassedOver) {
  for (const std::string_view tag : {"CMAP", "BODY"}) {
    SCOPED_TRACE(tag);
    TestMagazine test;
    std::string file = test.disk.ReadText("kelvano.{9}");
    // The right side runs first: the last tag is broken, then the first, so both pictures in the
    // file lose the chunk.
    file[file.find(tag)] = file[file.rfind(tag)] = '?';
    test.disk.Write("kelvano.{9}", file);
    test.OpenMenu();
    EXPECT_EQ(test.Pixel(639, 479), 0);
    EXPECT_EQ(test.machine.video.dac(), StartMenuPalette);
    test.Press(Right, Enter);
    EXPECT_EQ(test.Pixel(639, 479), 0);
    EXPECT_EQ(test.DacEntry(255)[2], tag == "CMAP" ? StartPagePalette.back() : 20);
  }
}

TEST_F(MagazineTest, AnUnreadableChapterSaysSo) {
  const Bytes text = PackedPlane("A");
  // The missing byte belongs to the unused tail behind the second plane's end, and the chapter is
  // refused all the same.
  Bytes cut = ChapterRecord(0, text, Join(text, "unused"));
  cut.pop_back();
  OpenFirstChapter();
  for (const Bytes& file :
       {Bytes{}, cut, ChapterRecord(32, text, text), ChapterRecord(0, Join("AB", text), text),
        ChapterRecord(0, text, Join("no end"))}) {
    disk.Write("kelvano.{e}", file);
    Press(Esc, Right, Enter);
    EXPECT_TRUE(HasText({128, 176}, "This chapter could not be read from kelvano.{e}.", 143,
                        formats::MagazineFont));
    EXPECT_EQ(Colour(0, 0), 0u);
    EXPECT_EQ(DacEntry(143), Bytes(3, 63));
    EXPECT_TRUE(Counts("01", "01"));
  }
}

TEST_F(MagazineTest, PicturesAreClippedToThePageOrLeftOut) {
  disk.Write("kelvano.{e}", ChapterRecord(1, PackedPlane(""), PackedPlane(""), {79, 24}));
  OpenFirstChapter();
  Press(Right);
  // Cell 79, 24 starts at pixel 632, 384, so 8 x 16 pixels of the picture remain. The corner shows
  // its column 7 in row 15: 4807 % 128 = 71.
  EXPECT_EQ(Pixel(639, 399), (15 * 320 + 7) % 128);
  // This would be 9 if the part beyond the right edge ran on into the next line.
  EXPECT_EQ(Pixel(1, 385), 0);
  EXPECT_EQ(Pixel(639, 400), 150);

  std::filesystem::resize_file(disk.path() / "kelvano.{s}", 50'000);
  Press(Left, Right);
  EXPECT_EQ(Pixel(639, 399), 0);
}

TEST(Magazine, ClosingTheWindowEndsItAtOnce) {
  for (const pc::Time when : {100ms, 1500ms, 2500ms, 3500ms, 4500ms, 8000ms}) {
    TestMagazine test;
    test.host.Send(Space);
    // Closing times after 3.2 s also get the keys that open a chapter, so the close comes in at a
    // later stage.
    if (when > 3200ms) {
      test.host.Send(Right, 3000ms);
      test.host.Send(Enter, 3100ms);
    }
    test.host.Send(Close, when);
    test.Start();
    EXPECT_EQ(test.ExitCode(), 0);
    EXPECT_LE(test.host.Now(), when + Retrace);
    EXPECT_EQ(test.machine.sound.timer.divisor(), 65'536);
  }
}

TEST(Magazine, DamagedDataFilesDoNoHarm) {
  std::mt19937 random(5);
  for (int round = 0; round < 40; ++round) {
    TestMagazine test;
    test.disk.Write("kelvano.{e}", ChapterRecord(2, PackedPlane("text"), PackedPlane("\x01")));
    for (const std::string& name : test.disk.Names())
      test.disk.Write(name, support::Damaged(test.disk.Read(name), random));
    test.OpenFirstChapter();
    // Damage can change the bar's own pixels, so the corner is remembered rather than compared
    // with 150; turning a page must leave it alone.
    const int bar_corner = test.Pixel(639, 400);
    test.Press(Right);
    EXPECT_EQ(test.Pixel(639, 400), bar_corner);
    test.Press(Close);
    EXPECT_EQ(test.ExitCode(), 0);
  }
}

TEST(Issue, HasTablesOfTheRightForm) {
  for (int section = 0; section < SectionCount; ++section) {
    EXPECT_THAT(SectionNames[section].size(), testing::AllOf(testing::Ge(9u), testing::Le(13u)));
    for (int slot = 0; const auto& [title, chapter] : EntryLists[section]) {
      // Titles fill a section's first EntryCounts slots without a gap, and the slots after them
      // are empty.
      EXPECT_EQ(!title.empty(), slot++ < EntryCounts[section]);
      EXPECT_LE(title.size(), 20u);
      EXPECT_LT(chapter, ChapterCount);
    }
  }
}

}  // namespace
}  // namespace reader
