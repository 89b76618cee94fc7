/*
 * Drives the editor by key presses through loading, saving and exporting, then checks the screen,
 * the chapter in memory and the files on a test disk. Faults added to the machine's DOS make
 * chosen calls fail until they are cleared. Where a test builds its own TestEditor in a loop,
 * neither files nor changes carry over between cases. The order of keys matters: Esc opens the
 * menu from the text, a letter picks a command, and saving proposes the chapter's name.
 */
#include "test_editor.h"

namespace editor {
namespace {

using pc::DosCall;
using support::PackedPlane;
using testing::ElementsAre;

constexpr std::string_view SaveError = "Saving aborted.";
constexpr std::string_view FileError = "File not found or access refused!";
constexpr std::string_view BadChapter = "Not a valid Kelvano format.";

struct ChapterFilesTest : testing::Test, TestEditor {};

TEST_F(ChapterFilesTest, ALoadedChapterIsSavedByteForByte) {
  const Bytes file = TestChapter{.last_page = 1,
                                 .text = Join("Hi", Bytes{0xFF, 1, 0xFE, 0xFE, 0xCD, 7, ' ', '!',
                                                          0xFE, 0x2F, 0xF2, ' ', 0xFF, 0}),
                                 .colours = PackedPlane("\x10\x01", 3),
                                 .pictures = {{5, 1, 2, 30, 40, "sun.ovp"}}}
                         .File();
  disk.Write("in-1.ov", file);
  // The x sets the change mark, which loading must clear again. Of the keys typed into it, the
  // field keeps only in-1.
  Press(PageDown, "x", Esc, "l", Enter, Backspace, "iN_n -1", Enter);
  EXPECT_EQ(Text({24, 0}, 22), "in-1.ov       PA:01.00") << "the cursor stays";
  EXPECT_FALSE(chapter.text_changed);
  EXPECT_EQ(DacEntry(15), (Bytes{46, 47, 48}));

  Press("s");
  // The field starts at column 26, so the 4 characters of in-1 put the cursor at 30. The name
  // holds 8, so 2345 still fits and the 6 is dropped.
  EXPECT_EQ(Cursor(), (Position{10, 30}));
  EXPECT_EQ(CellAt({10, 37}).attribute, 7);
  Press("23456", Enter);
  EXPECT_EQ(disk.Read("in-12345.ov"), file);
}

TEST_F(ChapterFilesTest, OverwritingAsksAndKeepsABackup) {
  disk.Write("newtext2.ov", "old");
  disk.Write("newtext2.bak", "older");
  disk.MakeReadOnly("newtext2.bak");
  // A capital Y is no answer, so the question stays until n.
  Press(Esc, "s2", Enter, "Y");
  EXPECT_TRUE(Shows("File exists, overwrite <y/n>?"));
  Press("n");
  EXPECT_EQ(Text({10, 26}, 12), "newtext");
  Press("2", Enter, Esc);
  // The window left is the menu, which is why the next s needs no Esc.
  EXPECT_EQ(OpenWindows(), 1);
  EXPECT_EQ(disk.ReadText("newtext2.ov"), "old");

  Press("s2", Enter, "y");
  EXPECT_EQ(disk.ReadText("newtext2.bak"), "old");
  EXPECT_EQ(disk.Read("newtext2.ov").size(), 812u);
}

TEST(ChapterFiles, AFailedSaveOrExportIsReportedAndTheOldFileSurvives) {
  const pc::Fault faults[] = {{DosCall::Rename},
                              {DosCall::Delete},
                              {DosCall::Create},
                              {DosCall::Write},
                              {.call = DosCall::Write, .limit = 2},
                              {DosCall::Close}};
  for (const pc::Fault& fault : faults) {
    for (const auto& [command, name] : {std::pair{"s", "newtext.ov"}, {"e", "newtext.txt"}}) {
      SCOPED_TRACE(testing::Message() << name << " " << static_cast<int>(fault.call));
      TestEditor test;
      test.disk.Write(name, "old");
      test.disk.Write("newtext.bak", "older");
      test.machine.dos.faults().Add(fault);
      test.Press("x", Esc, command, Enter, "y");
      EXPECT_TRUE(test.Shows(SaveError));
      EXPECT_TRUE(test.chapter.text_changed);
      EXPECT_EQ(test.disk.ReadText(name), "old");

      test.machine.dos.faults().Clear();
      // Space closes the message and leaves the name open to editing. The 2 makes it newtext2, a
      // new file, so no question comes. An export clears the change mark just as a save does.
      test.Press(Space, "2", Enter);
      EXPECT_FALSE(test.chapter.text_changed);
      EXPECT_EQ(test.OpenWindows(), 1);
    }
  }
}

TEST_F(ChapterFilesTest, TheOldChapterOutlivesRetriesAndAnExportOnAFullDisk) {
  disk.Write("newtext.ov", "old");
  disk.Write("newtext.txt", "text");
  machine.dos.faults().Add({.call = DosCall::Write, .limit = 100});
  Press(Esc, "s", Enter, "y", Space, Enter, "y");
  EXPECT_TRUE(Shows(SaveError));
  Press(Esc, "e", Enter, "y");
  // Exports and saves share one backup name, so this export replaces newtext.bak. The old chapter
  // must still have its own name by then, or its last copy would go.
  EXPECT_EQ(disk.ReadText("newtext.bak"), "text");
  EXPECT_EQ(disk.ReadText("newtext.ov"), "old");
}

TEST_F(ChapterFilesTest, AFailedSaveOfANewFileLeavesABackupWhereItIs) {
  disk.Write("newtext.bak", "older");
  machine.dos.faults().Add({DosCall::Write});
  Press(Esc, "s", Enter);
  EXPECT_TRUE(Shows(SaveError));
  EXPECT_THAT(disk.Names(), ElementsAre("newtext.bak"));
}

TEST(ChapterFiles, ASecondSpellingOfTheNameFailsTheSaveBeforeAnythingIsTouched) {
  const struct {
    std::string file;
    std::string twin;
    bool is_link;
    bool saves;
  } cases[] = {
      {"newtext.ov", "NEWTEXT.OV", false, false},
      {"Newtext.ov", "NEWTEXT.OV", false, false},
      {"NEWTEXT.OV", "newtext.ov", true, false},
      {"newtext.ov", "NEWTEXT.OV", true, true},
  };
  // Names that differ only in case are one file to DOS but two on the disk. The save goes through
  // only when the lower-case name is the real file and the twin a link to it.
  for (const auto& [file, twin, is_link, saves] : cases) {
    SCOPED_TRACE(testing::Message() << file << " " << is_link);
    TestEditor test;
    test.disk.Write(file, "old");
    test.disk.Write("newtext.bak", "older");
    if (is_link) std::filesystem::create_symlink(file, test.disk.path() / twin);
    if (!is_link) test.disk.Write(twin, "hidden");
    test.Press(Esc, "s", Enter, "y");
    EXPECT_EQ(test.Shows(SaveError), !saves);
    EXPECT_EQ(test.disk.ReadText("newtext.bak"), saves ? "old" : "older");
    EXPECT_EQ(test.disk.ReadText(file) == "old", !saves);
    EXPECT_EQ(test.disk.ReadText(twin) == "hidden", !is_link);
  }
}

TEST_F(ChapterFilesTest, AFileThatCannotBeReadStillExists) {
  disk.Write("newtext.ov", "old");
  // Opening fails, yet the question comes and the backup gets the old content, so neither may
  // depend on opening the file.
  machine.dos.faults().Add({DosCall::Open, "newtext.ov"});
  Press(Esc, "s", Enter);
  EXPECT_TRUE(Shows("File exists, overwrite <y/n>?"));
  Press("y");
  EXPECT_EQ(disk.ReadText("newtext.bak"), "old");
  EXPECT_EQ(disk.Read("newtext.ov").size(), 812u);
}

TEST_F(ChapterFilesTest, AChapterThatCannotBePackedTouchesNoFile) {
  disk.Write("newtext.ov", "old");
  // Puts a in the even cells and 0xFE in the odd ones, 32,000 of each over 800 lines of 80.
  // Packing refuses this, and must do so before the old file is renamed, as no backup may appear.
  for (int cell = 0; cell < 64'000; ++cell) chapter.text[cell] = cell % 2 ? 0xFE : 'a';
  Press(Esc, "s", Enter);
  EXPECT_TRUE(Shows(SaveError));
  EXPECT_THAT(disk.Names(), ElementsAre("newtext.ov"));
  EXPECT_EQ(disk.ReadText("newtext.ov"), "old");
}

TEST_F(ChapterFilesTest, AFileThatCannotBeLoadedLeavesTheChapterAlone) {
  const TestChapter other = {.text = PackedPlane("other"), .pictures = {{0, 0, 0, 8, 8, "a.ovp"}}};
  Bytes cut = other.File();
  cut.pop_back();
  disk.Write("cut.ov", cut);
  disk.Write("magic.ov", TestChapter{.magic = "OX/VRN"}.File());
  disk.Write("colours.ov", TestChapter{.text = other.text, .colours = {7}}.File());
  disk.Write("locked.ov", other.File());
  machine.dos.faults().Add({DosCall::Read, "locked.ov"});

  Press("mine");
  // Each name is tried along two ways of loading. The x after Enter must not close the message;
  // Space does, and leaves the field empty.
  for (const auto& [name, message] : {std::pair{"missing", FileError},
                                      {"locked", FileError},
                                      {"cut", BadChapter},
                                      {"magic", BadChapter},
                                      {"colours", BadChapter}}) {
    Press(Esc, "l", name, Enter, "x");
    EXPECT_TRUE(Shows(message)) << name;
    Press(Space);
    EXPECT_EQ(Cursor(), (Position{10, 26}));
    Press(Esc, "w", AltM, "2", name, Enter);
    EXPECT_TRUE(Shows(message)) << name;
    Press(Esc);
  }
  EXPECT_EQ(Line(0) + Line(25), "mine");
  EXPECT_EQ(chapter.picture_table, formats::PictureTable{});
  EXPECT_TRUE(chapter.text_changed);

  // The first two letters of the magic are enough here, while OX/VRN above is refused. The l of
  // learly is the menu's key.
  disk.Write("early.ov", TestChapter{.magic = "OVxxxx", .text = {'f', 0xFF, 0}}.File());
  Press(Esc, "learly", Enter);
  EXPECT_EQ(Line(0), "fine");
}

}  // namespace
}  // namespace editor
