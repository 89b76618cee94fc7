#pragma once

#include <array>
#include <cstdint>

#include "pc/video/banked_frame.h"
#include "reader/issue.h"

namespace reader {

template <int Width, int Height>
struct Sprite {
  static constexpr int width = Width;
  static constexpr int height = Height;

  std::array<std::uint8_t, Width * Height> pixels{};  // DAC entries, row by row
};

using MenuArrow = Sprite<12, 11>;
extern const MenuArrow MenuArrowSprite;

// The four buttons as they stand, then pressed.
enum PageButton { NextPage, PreviousPage, CountUp, CountDown, PageButtonCount };
extern const std::array<Sprite<32, 17>, 2 * PageButtonCount> PageButtonSprites;

// The five buttons as they stand, then highlighted.
extern const std::array<Sprite<20, 17>, 2 * TuneCount> TuneButtonSprites;

// Opaque.
void DrawSprite(pc::BankedFrame& frame, pc::Point at, const auto& sprite) {
  frame.Draw(at, sprite.width, sprite.pixels);
}

}  // namespace reader
