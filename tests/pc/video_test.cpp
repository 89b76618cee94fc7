/*
 * Checks what the emulated display shows, from character cells and palettes to banked graphics
 * memory. Tests write through Video or BankedFrame, then refresh the frame and read back pixels or
 * colours. Refresh(0) keeps the blink phase fixed, whereas Watch lets the clock run from retrace
 * to retrace.
 */
#include <gmock/gmock.h>

#include "pc/code_page.h"
#include "pc/video/banked_frame.h"
#include "pc/video/rom_fonts.h"
#include "support/test_pc.h"

namespace pc {
namespace {

using namespace std::chrono_literals;
using namespace literals;
using support::Bytes;

struct VideoTest : testing::Test, support::TestPc {
  // How a pixel looks at each of so many retraces: '#' for anything but black.
  std::string Watch(int x, int y, int retraces) {
    std::string looks;
    for (int i = 0; i < retraces; ++i) {
      machine.clock.WaitRetrace();
      looks += Colour(x, y) != 0 ? '#' : '.';
    }
    return looks;
  }

  Video& video = machine.video;
};

TEST_F(VideoTest, TextShowsTheStandardColoursThroughBothPalettes) {
  video.text().Write({1, 0}, "▌"_cp, 0x6E);
  video.Refresh(0);
  EXPECT_EQ(video.frame().height, 400);
  // Attribute 0x6E is colour 14 on colour 6. The first palette turns 14 into 0x3E, and the DAC
  // entry of that number holds the yellow.
  EXPECT_EQ(Pixel(0, 16), 0x3E);
  EXPECT_EQ(Colour(3, 31), 0xFFFF55u);
  EXPECT_EQ(Colour(4, 16), 0xAA5500u);

  video.Load8x8Font();
  video.text().Write({49, 79}, "▄"_cp, 0x01);
  video.Refresh(0);
  EXPECT_EQ(Colour(639, 395), 0u);
  EXPECT_EQ(Colour(639, 396), 0x0000AAu);
}

TEST_F(VideoTest, TextAndCursorBlink) {
  const std::string on(8, '#');
  const std::string off(8, '.');
  video.text().Write({1, 0}, "█"_cp, 0x87);
  // Blinking text changes every 16 retraces, the cursor on row 13 every 8. Over these 64 retraces
  // the picture therefore changes 8 times.
  EXPECT_EQ(Watch(0, 16, 32), on + on + off + off);
  EXPECT_EQ(Watch(0, 13, 32), on + off + on + off);
  EXPECT_EQ(host.frames_shown, 8) << "an unchanged frame is not shown again";
  // Bit 0x20 in the start line hides the cursor; by its blink phase it would be visible now.
  video.SetCursorShape({0x20, 15});
  EXPECT_EQ(Watch(0, 13, 8), off);
}

TEST_F(VideoTest, TheFrameTellsWhichRowsChanged) {
  const auto changed_rows = [&] {
    video.Refresh(0);
    return video.frame().changed_rows.count();
  };
  EXPECT_EQ(changed_rows(), 480u);
  video.text().Write({3, 5}, "a", 7);
  EXPECT_EQ(changed_rows(), 16u);
  video.SetCursor({9, 9});
  // The row of cells the cursor left and the one it entered, 16 pixel rows each.
  EXPECT_EQ(changed_rows(), 32u);
  video.LoadFont(Bytes(16, 0xFF));
  EXPECT_EQ(changed_rows(), 400u);
  video.SetMode101();
  EXPECT_EQ(changed_rows(), 480u);
  // The offset is the first pixel of row 1 at 640 bytes a row.
  video.window()[640] = 1;
  EXPECT_EQ(changed_rows(), 1u);
  video.WriteDac(Bytes{1});
  EXPECT_EQ(changed_rows(), 480u);
}

TEST_F(VideoTest, AModeSetReloadsThePalettesOnlyIfAllowed) {
  video.SetDefaultPaletteLoading(false);
  // The DAC keeps six bits, so 0x43 is stored as 3.
  video.WriteDac(Bytes{1, 2, 0x43});
  video.LoadFont(Bytes(16, 0xFF));
  video.Teletype("x");
  video.SetTextMode();
  EXPECT_EQ(DacEntry(0), (Bytes{1, 2, 3}));
  EXPECT_EQ(video.text_mode().font, RomFont8x16);
  EXPECT_EQ(Row(0), "");
  EXPECT_EQ(Cursor(), Position{});

  video.SetDefaultPaletteLoading(true);
  video.SetMode101();
  EXPECT_EQ(DacEntry(0), (Bytes{0, 0, 0}));
  // Nothing waited before this, so 60 retraces in one second mean that this mode runs at 60 Hz.
  Watch(0, 0, 60);
  EXPECT_EQ(std::chrono::round<std::chrono::milliseconds>(host.Now()), 1s);
}

TEST(Video, WindowAMovesByTheGranularity) {
  support::TestPc pc({.vesa = ModeInfo{.granularity_kb = 4}});
  Video& video = pc.machine.video;
  video.SetMode101();
  // 5 steps of 4 KB are 20,480 bytes, exactly 32 rows of 640.
  video.SetWindow(5);
  video.window()[7] = 9;
  video.Refresh(0);
  EXPECT_EQ(pc.Pixel(7, 32), 9);
}

TEST(BankedFrame, DrawsAcrossBanksAndClipsAtEveryGranularity) {
  for (const int granularity : {1, 2, 4, 8, 16, 32, 64}) {
    support::TestPc pc({.vesa = ModeInfo{.granularity_kb = granularity}});
    Bytes pixels(700 * 500);
    // 251 doesn't divide the bank sizes, so pixels drawn into a wrong bank show wrong values.
    for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<std::uint8_t>(i % 251);
    BankedFrame frame(pc.machine.video, BankStep(granularity).value());
    frame.SetMode();
    // The picture extends past all four edges: screen pixel (0, 0) must show column 5 of its row
    // 3.
    frame.Draw({-5, -3}, 700, pixels);
    pc.machine.video.Refresh(0);
    for (int i = 0; i < 640 * 480; ++i) {
      ASSERT_EQ(pc.Pixel(i % 640, i / 640), ((i / 640 + 3) * 700 + i % 640 + 5) % 251)
          << granularity;
    }
  }
  EXPECT_FALSE(BankStep(0) || BankStep(3) || BankStep(128));
}

TEST(RomFonts, DrawEveryCharacterAndJoinTheirLines) {
  for (const formats::ByteView font :
       {formats::ByteView(RomFont8x16), formats::ByteView(RomFont8x8)}) {
    const std::size_t height = font.size() / 256;
    const auto glyph = [&](std::uint8_t code) { return font.subspan(code * height, height); };
    // Stopping before 0xFF keeps the 8-bit counter from wrapping; codes 0 and 0xFF go unchecked.
    for (std::uint8_t code = 1; code < 0xFF; ++code) {
      EXPECT_EQ(std::ranges::max(glyph(code)) == 0, code == ' ') << int{code};
    }
    for (const std::string_view reaching_down : {"│┌┐├┤┬┼"_cp, "║╔╗╠╣╦╬"_cp}) {
      for (const std::uint8_t code : formats::BytesOf(reaching_down)) {
        // The last row of each must equal the top row of the plain vertical line, or a line
        // continued in the cell below would break.
        EXPECT_EQ(glyph(code).back(), glyph(reaching_down[0]).front()) << int{code};
      }
    }
  }
}

}  // namespace
}  // namespace pc
