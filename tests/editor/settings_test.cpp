/*
 * Pins the 175-byte layout of editor.ini and how its values steer a starting editor.
 * BuiltInSettings spells out the defaults byte by byte, and With patches a copy at an offset, so a
 * test states only the bytes that differ. The offsets are sums over the parts joined there, so
 * changing the length of one part shifts those behind it.
 */
#include "test_editor.h"

namespace editor {
namespace {

using support::Padded;

Bytes BuiltInSettings() {
  return Join(Padded("Texteditor for Kelvano, Version 3.2\xE1- INI", 48, ' '),
              Bytes{3, 2, 10, 6, 0xCB, 7}, Bytes{4, 0, 1, 1, 0, 0, 15, 12, 7, 7, 7, 31, 79, 23},
              Bytes{0, 0, 0},
              Bytes{0x10, 0, 0, 0x18, 0, 0, 0x20, 0, 0, 0x28, 0, 0, 0x30, 0, 0, 0x38, 0, 0},
              Bytes{0, 0x10, 0, 0, 0x18, 0, 0, 0x20, 0, 0, 0x28, 0, 0, 0x30, 0, 0, 0x38, 0},
              Bytes{0, 0, 0x10, 0, 0, 0x18, 0, 0, 0x20}, Padded("newtext.ov", 14), Bytes(28),
              Bytes(16, ' '), Bytes{0});
}

// Overwrites in place and never grows the copy, so at + field.size() must stay within bytes.
Bytes With(Bytes bytes, std::size_t at, const Bytes& field) {
  std::ranges::copy(field, bytes.begin() + at);
  return bytes;
}

struct SettingsTest : testing::Test, TestEditor {};

TEST_F(SettingsTest, AreWrittenWhenTheEditorEnds) {
  Press(AltS, "word", Enter, AltO, Right, Esc, Esc, "s", Backspace, Enter, "q");
  Bytes expected = With(BuiltInSettings(), 54, {5});
  // The name fills the 14-byte field at 116 and again the one at 130. Padding the second to 28
  // bytes reaches 158, where "word" begins.
  expected = With(expected, 116, Join(Padded("newtex.ov", 14), Padded("newtex.ov", 28), "word"));
  EXPECT_EQ(disk.Read("editor.ini"), With(expected, 174, {4}));
}

TEST(Settings, AFieldThatIsMissingOrOutOfRangeIsTheBuiltInOne) {
  const struct {
    std::size_t at;
    Bytes stored;
    Bytes taken;
  } cases[] = {
      {48, {9, 9}, {9, 9}},
      {54, {3, 80}, {4, 0}},
      {54, {10, 79}, {10, 79}},
      {56, {200, 0, 2, 2}, {1, 0, 0, 0}},
      {60, {16, 3, 255}, {15, 3, 7}},
      {65, {0, 255, 24}, {31, 79, 23}},
      {68, {0xFF, 0x41}, {63, 1}},
      {116, Bytes(28, 'x'), Padded("newtext.ov", 28)},
      {174, {17}, {0}},
  };
  for (const auto& [at, stored, taken] : cases) {
    Bytes file = With(BuiltInSettings(), at, stored);
    // The file ends right behind the stored bytes, so each case also checks that the fields after
    // them fall back to their defaults.
    file.resize(at + stored.size());
    EXPECT_EQ(WriteSettings(ReadSettings(file)), With(BuiltInSettings(), at, taken)) << at;
  }
}

TEST(Autoload, TakesOnlyASoundChapterAndOnlyWhenSwitchedOn) {
  const TestChapter sound = {.text = support::PackedPlane("loaded")};
  const struct {
    // A 7 is out of range and becomes the default 0, so the chapter still loads.
    std::uint8_t autoload_off;
    Bytes file;
    bool loads;
  } cases[] = {
      {0, sound.File(), true},
      {7, sound.File(), true},
      {1, sound.File(), false},
      {0, With(sound.File(), 5, {'X'}), false},
      {0, With(sound.File(), 6, {32}), false},
      {0, {}, false},
  };
  for (const auto& [autoload_off, file, loads] : cases) {
    TestEditor test;
    test.disk.Write("editor.ini",
                    With(With(BuiltInSettings(), 58, {autoload_off}), 116, Padded("last.ov", 14)));
    test.disk.Write("last.ov", file);
    test.Press();
    EXPECT_EQ(test.Row(0), loads ? "loaded" : "");
    EXPECT_EQ(test.Text({24, 0}, 12), loads ? "last.ov" : "newtext.ov");
    // 16, 0, 0 is the second colour in BuiltInSettings, at offset 71, so a refused chapter leaves
    // the palette alone.
    EXPECT_EQ(test.DacEntry(1), loads ? (Bytes{4, 5, 6}) : (Bytes{16, 0, 0}));
    EXPECT_EQ(test.OpenWindows(), 0);
  }
}

}  // namespace
}  // namespace editor
