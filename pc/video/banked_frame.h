#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "pc/video/video.h"

namespace pc {

// The window positions in one 64 KB bank; fails unless the granularity is 1, 2, 4 ... 64 KB.
std::optional<int> BankStep(int granularity_kb);

struct Point {
  int x = 0;
  int y = 0;
};

// The 640 x 480 pixels of mode 101h as a program reaches them: through window A, bank by bank.
class BankedFrame {
 public:
  BankedFrame(Video& video, int bank_step) : video_(video), bank_step_(bank_step) {}

  // Sets the mode, which clears the frame. Comes before any drawing.
  void SetMode();

  // Copies rows of `width` pixels, opaque. What falls outside the frame is left out.
  void Draw(Point at, int width, std::span<const std::uint8_t> pixels);

  // Draws 8 pixels for each byte of the glyph: `colour` for a set bit and 0 for a clear one.
  void DrawGlyph(Point at, std::span<const std::uint8_t> glyph, std::uint8_t colour);

 private:
  // Moves the window if the linear frame offset lies in another bank.
  void SelectBank(int offset);
  void DrawRow(Point at, std::span<const std::uint8_t> pixels);

  Video& video_;
  int bank_step_;
  int current_bank_ = 0;
};

}  // namespace pc
