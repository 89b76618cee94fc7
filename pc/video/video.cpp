/*
 * Keeps the state of the video hardware and turns it into a frame on demand. The setters change
 * only the text mode, the DAC, the video memory or the window; Refresh then compares these with
 * what the frame holds and marks the pixel rows that differ. Pixels are DAC entry numbers and the
 * colours are kept beside them, so the two are updated separately. text_in_frame_ remembers the
 * text drawn last, and is empty while the frame holds graphics.
 */
#include "pc/video/video.h"

#include <algorithm>
#include <utility>

#include "pc/video/rom_fonts.h"

namespace pc {
namespace {

constexpr std::size_t MemorySize = 512 * 1024;
constexpr int TextRetraceRate = 70;
constexpr int GraphicsRetraceRate = 60;
constexpr int TextBlinkRetraces = 16;
constexpr int CursorBlinkRetraces = 8;
constexpr CursorShape Underline8x16 = {13, 14};
constexpr CursorShape Underline8x8 = {6, 7};

// Colour 6 takes entry 14h, and the bright colours 8 to 15 take 38h to 3Fh, where the last third
// of all three components is on.
constexpr AttributePalette DefaultAttributePalette = {
    0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x14, 0x07, 0x38, 0x39, 0x3A, 0x3B, 0x3C, 0x3D, 0x3E, 0x3F};

// In the first 64 entries, bits 2-0 of the index give two thirds of red, green and blue, and bits
// 5-3 the last third.
constexpr Palette DefaultDac = [] {
  Palette dac{};
  for (int entry = 0; entry < 64; ++entry) {
    for (int component = 0; component < 3; ++component) {
      const int bits = entry >> (2 - component);
      // Entry 14h has bits 4 and 2 set, which gives red 42, green 21 and blue 0. Entries from 64
      // on stay black.
      dac[3 * entry + component] =
          static_cast<std::uint8_t>(42 * (bits & 1) + 21 * (bits >> 3 & 1));
    }
  }
  return dac;
}();

// Repeating the top bits at the bottom stretches the range fully: 63 becomes 255, where a plain
// shift would end at 252.
constexpr std::uint32_t To8Bits(std::uint32_t component) { return component << 2 | component >> 4; }

}  // namespace

Video::Video(const std::optional<ModeInfo>& vesa) : vesa_(vesa), memory_(MemorySize) {
  ResetMode();
}

void Video::SetTextMode() {
  in_mode_101_ = false;
  ResetMode();
}

void Video::SetMode101() {
  // Mode 101h is entered nowhere else, so RefreshGraphics can count on vesa_ having a value.
  if (!vesa_) return;
  in_mode_101_ = true;
  std::ranges::fill(memory_, 0);
  ResetMode();
}

void Video::ResetMode() {
  text_.screen = {};
  text_.font = RomFont8x16;
  text_.glyph_height = 16;
  text_.cursor = {};
  text_.cursor_shape = Underline8x16;
  window_start_ = 0;
  if (default_palette_loading_) {
    text_.palette = DefaultAttributePalette;
    dac_ = DefaultDac;
  }
}

void Video::Load8x8Font() {
  LoadFont(RomFont8x8);
  text_.glyph_height = 8;
  text_.cursor_shape = Underline8x8;
}

void Video::LoadFont(std::span<const std::uint8_t> glyphs) {
  std::copy_n(glyphs.begin(), std::min(glyphs.size(), text_.font.size()), text_.font.begin());
}

void Video::WriteDac(std::span<const std::uint8_t> components) {
  // Components past the 768th wrap round to entry 0.
  for (std::size_t i = 0; i < components.size(); ++i) dac_[i % dac_.size()] = components[i] & 0x3F;
}

void Video::SetWindow(int position) {
  if (!vesa_ || position < 0) return;
  const std::size_t start = std::size_t{1024} * position * vesa_->granularity_kb;
  // The whole 64 KB must fit, since window() takes a span of that size. With a granularity of 64
  // KB, position 7 is the last one accepted.
  if (start + WindowSize <= memory_.size()) window_start_ = start;
}

Time Video::RetracePeriod() const {
  return Time(std::chrono::seconds(1)) / (in_mode_101_ ? GraphicsRetraceRate : TextRetraceRate);
}

bool Video::Refresh(std::int64_t retrace) {
  // This has to come first: the steps below only add marks.
  frame_.changed_rows.reset();
  const int height = in_mode_101_ ? Frame::MaxHeight : TextMode::PixelRows;
  if (std::exchange(frame_.height, height) != height) frame_.changed_rows.set();
  RefreshColours();
  in_mode_101_ ? RefreshGraphics() : RefreshText(retrace);
  return frame_.changed_rows.any();
}

void Video::RefreshColours() {
  for (std::size_t entry = 0; entry < frame_.colours.size(); ++entry) {
    const auto rgb = std::span(dac_).subspan(3 * entry, 3);
    const std::uint32_t colour = To8Bits(rgb[0]) << 16 | To8Bits(rgb[1]) << 8 | To8Bits(rgb[2]);
    // A new colour can show anywhere on the screen without any pixel value changing, so every row
    // is marked.
    if (std::exchange(frame_.colours[entry], colour) != colour) frame_.changed_rows.set();
  }
}

void Video::RefreshText(std::int64_t retrace) {
  // Retrace 20 falls in the second group of 16, so blinking text is dark, but in the third group
  // of 8, so the cursor is lit. Both flags are part of text_, and a phase change therefore fails
  // the comparison below.
  text_.blinking_text_lit = retrace / TextBlinkRetraces % 2 == 0;
  text_.cursor_lit = retrace / CursorBlinkRetraces % 2 == 0;
  if (text_in_frame_ == text_) return;
  text_.Render(frame_, text_in_frame_);
  text_in_frame_ = text_;
}

void Video::RefreshGraphics() {
  // The pixels are about to be overwritten, so the next text refresh must draw every cell.
  text_in_frame_.reset();
  for (int y = 0; y < Frame::MaxHeight; ++y) {
    // Scan lines that would run past the video memory show its last bytes instead.
    const std::size_t start =
        std::min<std::size_t>(y * vesa_->bytes_per_scan_line, memory_.size() - Frame::Width);
    const auto scan_line = std::span(memory_).subspan(start, Frame::Width);
    const auto shown = frame_.pixels.begin() + y * Frame::Width;
    if (std::equal(scan_line.begin(), scan_line.end(), shown)) continue;
    std::ranges::copy(scan_line, shown);
    frame_.changed_rows[y] = true;
  }
}

}  // namespace pc
