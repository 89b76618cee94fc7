/*
 * Runs the DOS file, directory and print calls against a temporary host directory and looks at the
 * results from both sides. Names pass through DosTest's dos in code page 437, while disk shows
 * what the host really holds. One test builds its own PC with a drive below a larger directory, so
 * that it can watch what lies around the drive.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <cstdlib>

#include "pc/code_page.h"
#include "support/test_pc.h"

namespace pc {
namespace {

namespace fs = std::filesystem;
using namespace literals;
using support::Join;
using testing::ElementsAre;

struct DosTest : testing::Test, support::TestPc {
  // "(none)" keeps a file that can't be read apart from an empty one.
  std::string Contents(std::string_view path) {
    const auto bytes = ReadFile(dos, path, 100);
    return bytes ? std::string(formats::TextOf(*bytes)) : "(none)";
  }

  Dos& dos = machine.dos;
};

TEST_F(DosTest, FindsNamesWhateverTheirCaseAndEncoding) {
  disk.Write("MiXed.Ov", "mixed");
  disk.Write("kelvano.{Σ}", "utf-8");
  disk.Write("raw\xE4", "raw");
  disk.Write("ÄRGER", "umlaut");
  disk.Write("Sub/file", "below");
  EXPECT_EQ(Contents("mixed   .OV"), "mixed");
  // 0xE4 is the sigma of code page 437, so it matches the UTF-8 name; the next line finds a host
  // name that holds the raw byte itself.
  EXPECT_EQ(Contents("KELVANO.{\xE4}"), "utf-8");
  EXPECT_EQ(Contents("raw\xE4"), "raw");
  EXPECT_EQ(Contents("ärger"_cp), "umlaut");
  EXPECT_EQ(Contents("c:\\sub\\.\\..\\SUB/file"), "below");
  EXPECT_EQ(Contents("sub"), "(none)");
}

TEST_F(DosTest, CreatesLowerCaseNamesAndReusesExistingOnes) {
  disk.Write("OLD.OV", "a long old text");
  EXPECT_TRUE(WriteFile(dos, "old.ov", Join("new")));
  // Blanks that pad the name before the dot are dropped, and the sigma reaches the host as UTF-8.
  EXPECT_TRUE(WriteFile(dos, "AB      .{\xE4}", Join("")));
  for (const char* bad : {"", ".ov", "ninechars", "a.four", "a.b.c", "a b", "a*", "e:x", "no\\x"}) {
    EXPECT_FALSE(dos.Create(bad)) << bad;
  }
  EXPECT_THAT(disk.Names(), ElementsAre("OLD.OV", "ab.{Σ}"));
  // The old text was longer, so this also shows that Create empties an existing file.
  EXPECT_EQ(disk.ReadText("OLD.OV"), "new");
}

TEST(Dos, NoNameLeadsOutOfItsDrive) {
  const support::TemporaryDirectory outside;
  outside.Write("secret", "kept");
  outside.Write("drive/sub/file", "");
  fs::create_symlink("../secret", outside.path() / "drive/link");
  // The target doesn't exist yet: a Create that followed the link would make a file beside the
  // drive, which the check of the names below would show.
  fs::create_symlink("../made", outside.path() / "drive/dangling");
  fs::create_directory_symlink("..", outside.path() / "drive/up");
  support::TestPc pc({.drives = {{'D', outside.path() / "drive"}}});
  Dos& dos = pc.machine.dos;
  // Paths without a drive letter now start at the root of D, one level below the secret.
  dos.SelectDrive('D');

  const std::string paths[] = {"..\\secret",
                               "../secret",
                               "\\..\\secret",
                               "d:..\\secret",
                               "sub\\..\\..\\secret",
                               ".. \\secret",
                               "link",
                               "dangling",
                               "up\\secret",
                               outside.path() / "secret",
                               "\xC0\xAE\xC0\xAE/secret"};
  for (const std::string& path : paths) {
    // The first rename starts from a file that exists, so its refusal comes from the target. All
    // calls must fail, or the chain yields true.
    EXPECT_FALSE(dos.Open(path) || dos.Create(path) || dos.Delete(path) ||
                 dos.ClearAttributes(path) || dos.Rename("sub\\file", path) ||
                 dos.Rename(path, "loot"))
        << path;
  }
  EXPECT_FALSE(dos.ChangeDirectory("..") || dos.ChangeDirectory("up"));
  EXPECT_THAT(outside.Names(), ElementsAre("drive", "secret"));
  EXPECT_EQ(outside.ReadText("secret"), "kept");
}

TEST_F(DosTest, GuardsReadOnlyFilesAndTakenNames) {
  disk.Write("a", "a");
  disk.Write("B", "b");
  disk.MakeReadOnly("a");
  // The rename fails because "B" already has that name in another case; the next line shows that
  // being read-only doesn't prevent a rename.
  EXPECT_FALSE(dos.Create("a") || dos.Delete("a") || dos.Rename("a", "b"));
  // The order matters: Delete refuses the file until ClearAttributes has run.
  EXPECT_TRUE(dos.Rename("a", "c") && dos.ClearAttributes("c") && dos.Delete("c"));
  EXPECT_THAT(disk.Names(), ElementsAre("B"));
}

TEST_F(DosTest, AFileOpenedForReadingRefusesAWrite) {
  disk.Write("a", "kept");
  EXPECT_FALSE(dos.Open("a").value().Write(Join("lost")));
  EXPECT_EQ(disk.ReadText("a"), "kept");
}

TEST_F(DosTest, SearchShowsOnlyWhatDosCouldHold) {
  for (const char* name : {"b.ov", "B.OV", "long-name.ov", ".hidden", "a b", "日", "dir/x"}) {
    disk.Write(std::string("sub/") + name, "12345");
  }
  disk.MakeReadOnly("sub/b.ov");
  ::mkfifo((disk.path() / "sub/pipe").c_str(), 0600);
  EXPECT_EQ(dos.Search().size(), 1u) << "the root has no dot entries";

  ASSERT_TRUE(dos.ChangeDirectory("sub"));
  EXPECT_EQ(dos.CurrentDirectory(), "SUB");
  const auto entry = [](const char* name, int attributes, unsigned size) {
    return testing::FieldsAre(name, attributes, size, testing::_, testing::_);
  };
  // b.ov and B.OV are one name to DOS and give one entry. Its 0x21 is the archive bit 0x20 plus
  // read-only 1, so it stands for b.ov. The pipe and the names that don't fit 8.3 are left out.
  EXPECT_THAT(dos.Search(), ElementsAre(entry(".", 0x10, 0), entry("..", 0x10, 0),
                                        entry("B.OV", 0x21, 5), entry("DIR", 0x10, 0)));
}

TEST_F(DosTest, ReportsShortWritesAndFailedCloses) {
  // One write is spared, so "abc" passes whole, and the next stops after 2 of its 3 bytes.
  dos.faults().Add({.call = DosCall::Write, .name = "full", .spared = 1, .limit = 2});
  std::optional<File> file = dos.Create("full");
  EXPECT_EQ(file->Write(Join("abc")), 3u);
  EXPECT_EQ(file->Write(Join("def")), 2u);
  EXPECT_EQ(Contents("full"), "abcde");

  // The data is written by then, yet WriteFile must still report the failed close.
  dos.faults().Add({DosCall::Close});
  EXPECT_FALSE(WriteFile(dos, "other", Join("abc")));
}

TEST_F(DosTest, PrintsToTheScreenAndTheHost) {
  dos.Print("gone\r\nGrüße\r\n"_cp);
  // The cursor stands on row 2, so 23 line feeds lead to row 25, one past the screen. It scrolls
  // once, which moves the second line to row 0.
  dos.Print(std::string(23, '\n') + "last");
  EXPECT_EQ(host.output, "gone\nGrüße\n" + std::string(23, '\n') + "last");
  EXPECT_EQ(Row(0), "Grüße");
  EXPECT_EQ(Row(24), "last");
}

TEST(ShippedConfig, FollowsTheHostsEnvironment) {
  ::unsetenv("ULTRASND");
  EXPECT_THAT(ShippedConfig().environment, ElementsAre("ULTRASND=220,1,1,11,7"));
  ::setenv("ULTRASND", "240,1", 1);
  // The port is read as hexadecimal.
  EXPECT_EQ(ShippedConfig().ultrasound_port, 0x240);
  ::setenv("ULTRASND", "", 1);
  EXPECT_FALSE(ShippedConfig().ultrasound_port);

  ::setenv("KELVANO_DRIVE_C", "elsewhere", 1);
  ::setenv("KELVANO_DRIVE_G", "there", 1);
  // The variable for C is ignored, while the one for G adds a drive.
  EXPECT_EQ(ShippedConfig().drives['C'], ".");
  EXPECT_EQ(ShippedConfig().drives['G'], "there");
}

}  // namespace
}  // namespace pc
