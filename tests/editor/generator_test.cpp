/*
 * Checks the generator that joins a list of chapters and their pictures into kelvano.{s},
 * kelvano.{e}, kelvano.map and kelvano.txt. Some tests type into the chapter list and press F1,
 * others call the generating functions directly. The fixture's two chapters share one picture, and
 * expected files are built byte by byte from the same chapter values that were written to disk.
 * Injected DOS faults make chosen calls fail, to tell a run that stops from one that merely leaves
 * a chapter out.
 */
#include "test_editor.h"

namespace editor {
namespace {

using pc::DosCall;
using support::Dword;
using support::PackedPlane;
using support::Word;

const std::string MapHead =
    "Kelvano .MAP file\r\n\r\nChapter   Filename\t Pages\t OVP   Offset Filestart   Length   "
    "Status\r\n" +
    std::string(73, '=') + "\r\n";

// The recursion ends only at zero, so count must not be negative.
std::string Repeated(int count, const std::string& text) {
  return count ? text + Repeated(count - 1, text) : "";
}

struct GeneratorTest : testing::Test, TestEditor {
  GeneratorTest() {
    disk.Write("one.ov", one.File());
    disk.Write("eightone.ov", two.File());
    disk.Write("sun.ovp", Join("OVP_skip", sun));
    disk.Write("moonrise.ovp", Join("OVP_skip", Word(320), Word(200), Bytes(70'000, 1)));
  }

  // A size of 3 by 2, a palette of 384 bytes and packed pixels: 1 stands for itself and 0x85
  // repeats the next byte five times, which makes the six pixels needed.
  const Bytes sun = Join(Word(3), Word(2), Bytes(384, 9), Bytes{1, 0x85, 2});  // without filler
  const TestChapter one = {
      .last_page = 1, .text = PackedPlane(" Hi"), .pictures = {{1, 3, 4, 8, 8, "sun.ovp"}}};
  const TestChapter two = {
      .pictures = {{0, 5, 6, 8, 8, "moonrise.ovp"}, {31, 7, 8, 8, 8, "sun.ovp"}}};
};

TEST_F(GeneratorTest, WritesAllFourFilesInSilence) {
  // Only the small y accepts the warning. The list refuses the hyphen and a ninth letter, leaving
  // "one" and "eightone". PageDown moves 16 entries and Enter one, so the second name lands on 16
  // + 10 = 26, the 1A in the map.
  Press(Esc, "*", Esc, "Yy", "on-e", PageDown, Times(10, Enter), "eightones", F1);
  EXPECT_EQ(OpenWindows(), 1);

  // The head takes 4 + 4 + 1016 = 1024 bytes and sun 391, so the second picture starts at 1415. A
  // picture file is read up to 65,000 bytes: 8 of magic and filler, 4 of size and 64,988 of the
  // rest.
  EXPECT_EQ(disk.Read("kelvano.{s}"), Join(Dword(1024), Dword(1415), Bytes(1016), sun, Word(320),
                                           Word(200), Bytes(64'988, 1)));
  const auto none = [](int count) { return Bytes(count, 0xFF); };
  // After the fixed fields and palette come 32 picture numbers, 32 coordinate pairs and the packed
  // planes, with 0xFF where a page has no picture. Both chapters refer to sun as number 0, since
  // it is stored once.
  EXPECT_EQ(disk.Read("kelvano.{e}"),
            Join("OV/VRN", Bytes{1}, Word(9), Word(6), one.palette, none(1), Bytes{0}, none(30),
                 none(2), Bytes{3, 4}, none(60), one.text, one.colours,  //
                 "OV/VRN", Bytes{0}, Word(6), Word(6), two.palette, Bytes{1}, none(30), Bytes{0},
                 Bytes{5, 6}, none(60), Bytes{7, 8}, two.text, two.colours));

  const std::string first = "00        one.ov         01      01    00000000           000000AA ";
  const std::string second = "1A        eightone.ov    00      02    000000AA           000000A7 ";
  EXPECT_EQ(disk.ReadText("kelvano.map"), MapHead + first + " -OK- \r\n" + second + " -OK- \r\n");
  const std::string rule = std::string(78, '\xC4') + "\r\n";
  // A chapter's text takes 25 line ends a page and one more: 51 for two pages, 26 for one.
  EXPECT_EQ(disk.ReadText("kelvano.txt"),
            rule + first + "      \r\n" + rule + " Hi" + Repeated(51, "\r\n") +  //
                rule + second + "      \r\n" + rule + Repeated(26, "\r\n"));
}

TEST_F(GeneratorTest, TheListKeepsItsNamesAndGoesRound) {
  // PageUp on the first page goes round to the last, but the 20 Downs stop at 7Fh, the last of 128
  // entries.
  Press(Esc, "*y", PageUp, Times(20, Down), "abc", Backspace);
  EXPECT_EQ(Text({21, 24}, 27), "│ 7Fh │ ab       │ ------ │");
  EXPECT_EQ(Cursor(), (Position{21, 34}));
  Press(Esc, "*y", PageUp);
  // OK marks an entry that has a name; there is no ab.ov on the disk.
  EXPECT_EQ(Text({21, 24}, 27), "│ 7Fh │ ab       │   OK   │");
  Press(PageDown, Up);
  EXPECT_EQ(Text({6, 26}, 3), "00h");
  EXPECT_EQ(Cursor(), (Position{6, 32}));
  EXPECT_FALSE(disk.Has("kelvano.map"));
}

TEST_F(GeneratorTest, AStopNamesTheFileAndTheReason) {
  disk.Write("cut.ov", "OV/VRN");
  disk.Write("path.ov", TestChapter{.pictures = {{0, 0, 0, 8, 8, "a\\sun.ovp"}}}.File());
  disk.Write("nopic.ov", TestChapter{.pictures = {{0, 0, 0, 8, 8, "none.ovp"}}}.File());
  disk.Write("badpic.ov", TestChapter{.pictures = {{0, 0, 0, 8, 8, "bad.ovp"}}}.File());
  disk.Write("bad.ovp", "OVP!........");
  const struct {
    std::string chapter;
    std::optional<pc::Fault> fault;
    std::string file;
    std::string reason;
  } cases[] = {
      {"none", {}, "none.ov", "not found"},
      {"cut", {}, "cut.ov", "Not a valid Kelvano format."},
      {"path", {}, "path.ov", "invalid name"},
      {"nopic", {}, "none.ovp", "not found"},
      {"badpic", {}, "bad.ovp", "Not a valid .ovp file!"},
      {"one", {{DosCall::Create, "kelvano.txt"}}, "kelvano.txt", "cannot be created"},
      {"one", {{DosCall::Write, "kelvano.{s}", 1, 3}}, "kelvano.{s}", "cannot be written"},
      {"one", {{DosCall::Write, "kelvano.{e}", 0, 160}}, "kelvano.{e}", "cannot be written"},
      {"one", {{DosCall::Write, "kelvano.txt"}}, "kelvano.txt", "cannot be written"},
      {"one", {{DosCall::Write, "kelvano.map", 1}}, "kelvano.map", "cannot be written"},
      {"one", {{DosCall::Close, "kelvano.{s}"}}, "kelvano.{s}", "cannot be written"},
  };
  Press(Esc);
  for (const auto& [name, fault, file, reason] : cases) {
    // Without this a fault from the case before could strike first.
    machine.dos.faults().Clear();
    if (fault) machine.dos.faults().Add(*fault);
    editor.chapter_list[0] = name;
    Press("*y", F1, "x");
    EXPECT_TRUE(Shows("stopped at " + file + ":") && Shows(reason)) << Screen();
    Press(fault ? Space : Esc);
    EXPECT_EQ(OpenWindows(), 1);
  }
}

TEST_F(GeneratorTest, APictureMustBeWhole) {
  const Bytes palette(384);
  // The limits are 320 by 200 pixels. In the last record 0x81 0x81 is a run of one, so 64,000
  // pixels need 128,000 bytes, more than is read of a file.
  const std::pair<const char*, Bytes> records[] = {
      {"no size", Word(3)},
      {"no width", Join(Word(0), Word(2), palette, Bytes{0x80, 1})},
      {"too high", Join(Word(1), Word(201), palette, Bytes{0x80, 1})},
      {"cut in the palette", Join(Word(3), Word(2), Bytes(383))},
      {"a pixel short", Join(Word(3), Word(2), palette, Bytes{0x85, 1})},
      {"cut in a run", Join(Word(3), Word(2), palette, Bytes{1, 0x85})},
      {"cut by the limit", Join(Word(320), Word(200), palette, Bytes(128'000, 0x81))},
  };
  for (const auto& [name, record] : records) {
    disk.Write("sun.ovp", Join("OVP_skip", record));
    EXPECT_THAT(GenerateDataFiles(machine.dos, {"one"}),
                testing::Optional(testing::FieldsAre("sun.ovp", "Not a valid .ovp file!")))
        << name;
  }
}

TEST_F(GeneratorTest, TheThirdPassLeavesOutWhatItCannotRead) {
  disk.Write("other.ov", TestChapter{.magic = "OV/XRN"}.File());
  // Both faults must spare the first pass, which collects picture names and would stop the run.
  // Later failures only drop the chapter, so eightone keeps its number 03 but starts at offset 0.
  machine.dos.faults().Add({DosCall::Read, "one.ov", 2});
  disk.Write("gone.ov", one.File());
  machine.dos.faults().Add({DosCall::Open, "gone.ov", 1});
  EXPECT_FALSE(GenerateDataFiles(machine.dos, {"other", "one", "gone", "eightone"}));
  EXPECT_EQ(disk.ReadText("kelvano.map"),
            MapHead +
                "00        other.ov                                                 Not OV\r\n"
                "01        one.ov         01      01    00000000                    ERROR!\r\n"
                "03        eightone.ov    00      02    00000000           000000A7  -OK- \r\n");
  EXPECT_EQ(disk.Read("kelvano.{e}").size(), 0xA7u);
}

TEST_F(GeneratorTest, AnIssueHolds254Pictures) {
  ChapterList list;
  for (int number = 0; number < 128; ++number) {
    list[number] = std::to_string(number);
    TestChapter file = {.pictures = {{0, 0, 0, 8, 8, list[number] + "a.ovp"},
                                     {1, 0, 0, 8, 8, list[number] + "b.ovp"}}};
    disk.Write(list[number] + ".ov", file.File());
  }
  PictureNameList pictures;
  // 127 chapters with two pictures fill the 254 places, so number 127 fails on its first and is
  // named itself. The picture files need not exist at this stage.
  EXPECT_EQ(CollectPictureNames(machine.dos, list, pictures).value().file_name, "127.ov");
  EXPECT_EQ(pictures.size(), 254u);
}

}  // namespace
}  // namespace editor
