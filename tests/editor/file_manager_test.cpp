/*
 * Drives the file manager by keystrokes and reads the outcome from the screen and a temporary
 * disk. Files are written first, Esc and f open the window, and further keys move the marker,
 * enter directories or change the drive. Where a later save lands shows which directory the editor
 * was left in.
 */
#include <utime.h>

#include "test_editor.h"

namespace editor {
namespace {

struct FileManagerTest : testing::Test, TestEditor {
  // The marker stays on row 6 while the list scrolls beneath it, so these cells hold the selected
  // name.
  std::string Selected() const { return Text({6, 3}, 12); }
};

TEST_F(FileManagerTest, ListsDirectoriesFirstWithSizesAndDates) {
  disk.Write("zoo/x", "");
  disk.Write("abcdefgh.txt", Bytes(1234));
  disk.Write("empty", "");
  disk.Write("huge", "");
  std::filesystem::resize_file(disk.path() / "huge", 1 << 30);
  disk.MakeReadOnly("empty");
  std::tm time = {};
  ::strptime("2001-03-09 14:07:37", "%F %T", &time);
  time.tm_isdst = -1;
  const utimbuf times = {std::mktime(&time), std::mktime(&time)};
  // Stamped last, because writing the files would renew their times. DOS keeps seconds in steps of
  // two, so 37 is listed as 36.
  for (const std::string& name : disk.Names()) ::utime((disk.path() / name).c_str(), &times);

  Press(Esc, "f");
  EXPECT_EQ(Text({2, 3}, 75),
            "File Manager:                  Drive: C                 Mask: ????????.???");
  EXPECT_EQ(Text({6, 2}, 70), "►ZOO                       <DIR>   09.03.01, 14:07:36");
  EXPECT_EQ(Text({7, 2}, 70), " ABCDEFGH.TXT     1234             09.03.01, 14:07:36");
  EXPECT_EQ(Text({8, 2}, 70), " EMPTY                     R       09.03.01, 14:07:36");
  EXPECT_EQ(Text({9, 2}, 22), " HUGE            1024M");
}

TEST_F(FileManagerTest, ScrollsAndJumpsUnderTheMarker) {
  for (const char* name : {"abc.ov", "data.ov", "doc.txt"}) disk.Write(name, "");
  Press(Esc, "f");
  // Up and Down stop at the ends, while a letter goes on to the next name it begins and wraps:
  // from DOC.TXT, d leads back to DATA.OV. A letter without a match, here also the capital A,
  // leaves the marker alone.
  for (const auto& [key, name] : {std::pair{Up, "ABC.OV"},
                                  {Key{'d'}, "DATA.OV"},
                                  {Key{'d'}, "DOC.TXT"},
                                  {Down, "DOC.TXT"},
                                  {Key{'d'}, "DATA.OV"},
                                  {Key{'x'}, "DATA.OV"},
                                  {Key{'A'}, "DATA.OV"},
                                  {Enter, "DATA.OV"},
                                  {Home, "ABC.OV"}}) {
    Press(key);
    EXPECT_EQ(Selected(), name);
  }
}

TEST_F(FileManagerTest, ListsNothingOrAtMost512Entries) {
  Press(Esc, "f", Down, Enter, "a", Home);
  EXPECT_EQ(Selected(), "");
  // Of these 520 names the list takes 512, so the last is 1000 + 511 = 1511.
  for (int i = 1000; i < 1520; ++i) disk.Write(std::to_string(i), "");
  Press(Key{3});
  visit->TypeAhead(Times(600, Down));
  EXPECT_EQ(Selected(), "1511");
}

TEST_F(FileManagerTest, OpensAChapterAndStaysInItsDirectory) {
  disk.Write("sub/deep/one.bak", TestChapter{.text = support::PackedPlane("found")}.File());
  disk.Write("sub/deep/cut", "OV/V");
  Press(Esc, "f", Enter, "d", Enter, Down, Enter);
  EXPECT_EQ(Text({3, 3}, 40), "Path: SUB");
  Press("d", Enter, "c", Enter);
  EXPECT_TRUE(Shows("Not a valid Kelvano format."));
  Press(Space);
  EXPECT_TRUE(Shows("Load text in Kelvano"));

  // The window reopens in sub/deep. The save lands there too, but editor.ini goes to the starting
  // directory.
  Press(Esc, "fo", Enter);
  EXPECT_EQ(Line(0), "found");
  EXPECT_EQ(Text({24, 0}, 12), "ONE.BAK");
  Press("s", Enter, "q");
  EXPECT_TRUE(disk.Has("sub/deep/one.ov") && disk.Has("editor.ini"));
}

TEST_F(FileManagerTest, LeavesADirectoryThatHasGone) {
  disk.Write("sub/x", "");
  Press(Esc, "f", Enter, Esc);
  std::filesystem::remove_all(disk.path() / "sub");
  Press("f", Esc, "s", Enter);
  EXPECT_TRUE(disk.Has("newtext.ov"));
}

TEST(FileManager, ChangesToTheDrivesThatAreThere) {
  const support::TemporaryDirectory floppy;
  floppy.Write("on-a", "");
  TestEditor test({.drives = {{'A', floppy.path()}, {'B', floppy.path() / "gone"}}});
  // Control codes name drives, 1 being A. E and G are not configured, so the list stays on A.
  test.Press(Esc, "f", CtrlA, Key{5}, CtrlG);
  EXPECT_EQ(test.Text({2, 41}, 1) + test.Text({6, 3}, 12), "AON-A");
  test.Press(Key{2});
  EXPECT_TRUE(test.Shows("Main-Menu"));
  EXPECT_EQ(test.machine.dos.current_drive(), 'B');
}

}  // namespace
}  // namespace editor
