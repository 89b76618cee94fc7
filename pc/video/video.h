#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "pc/config.h"
#include "pc/host.h"
#include "pc/video/text_mode.h"
#include "pc/video/text_screen.h"

namespace pc {

// Red, green and blue of the 256 DAC entries, 0 to 63.
using Palette = std::array<std::uint8_t, 3 * 256>;

// Text colour n shows DAC entry n.
constexpr AttributePalette StraightAttributePalette = {0, 1, 2,  3,  4,  5,  6,  7,
                                                       8, 9, 10, 11, 12, 13, 14, 15};

// The VGA with its BIOS and, if the machine has one, the VESA BIOS. It starts in text mode.
class Video {
 public:
  static constexpr int WindowSize = 0x10000;

  explicit Video(const std::optional<ModeInfo>& vesa);

  // Mode 3, 80x25. Like every mode set it clears the screen, reloads the ROM font, homes the cursor
  // and window A, and reloads both palettes if default palette loading is on.
  void SetTextMode();

  // Makes the text mode 80x50.
  void Load8x8Font();

  // Replaces the 8x16 glyphs from code 0 on.
  void LoadFont(std::span<const std::uint8_t> glyphs);

  TextScreen& text() { return text_.screen; }
  void Teletype(std::string_view text) { text_.Teletype(text); }
  void SetCursor(Position cursor) { text_.cursor = cursor; }
  void SetCursorShape(CursorShape shape) { text_.cursor_shape = shape; }

  void SetDefaultPaletteLoading(bool on) { default_palette_loading_ = on; }
  void SetAttributePalette(const AttributePalette& palette) { text_.palette = palette; }

  // Writes colour components from DAC entry 0 on; the DAC keeps 6 bits of each.
  void WriteDac(std::span<const std::uint8_t> components);

  // Without a VESA BIOS there is no mode information, and the mode set does nothing.
  const std::optional<ModeInfo>& QueryMode101() const { return vesa_; }
  void SetMode101();

  // Moves window A to position x granularity. A position outside the video memory is refused.
  void SetWindow(int position);
  std::span<std::uint8_t, WindowSize> window() {
    return std::span(memory_).subspan(window_start_).first<WindowSize>();
  }

  Time RetracePeriod() const;

  // Brings the frame up to date for the retrace of that number; returns whether it changed.
  bool Refresh(std::int64_t retrace);
  const Frame& frame() const { return frame_; }

  bool in_mode_101() const { return in_mode_101_; }
  bool default_palette_loading() const { return default_palette_loading_; }
  const TextMode& text_mode() const { return text_; }
  const Palette& dac() const { return dac_; }

 private:
  void ResetMode();
  void RefreshColours();
  void RefreshText(std::int64_t retrace);
  void RefreshGraphics();

  std::optional<ModeInfo> vesa_;
  bool in_mode_101_ = false;
  bool default_palette_loading_ = true;
  Palette dac_{};
  TextMode text_;
  std::vector<std::uint8_t> memory_;
  std::size_t window_start_ = 0;

  Frame frame_;
  std::optional<TextMode> text_in_frame_;
};

}  // namespace pc
