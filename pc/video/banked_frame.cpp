/*
 * Draws into the linear 640 x 480 frame through a window that shows one bank at a time. Drawing
 * ends in DrawRow, which clips a row and copies it in pieces, one for each bank it touches.
 */
#include "pc/video/banked_frame.h"

#include <algorithm>

namespace pc {

std::optional<int> BankStep(int granularity_kb) {
  constexpr int BankKb = Video::WindowSize / 1024;
  if (granularity_kb < 1 || BankKb % granularity_kb != 0) return std::nullopt;
  return BankKb / granularity_kb;
}

void BankedFrame::SetMode() {
  video_.SetMode101();
  current_bank_ = 0;
}

void BankedFrame::Draw(Point at, int width, std::span<const std::uint8_t> pixels) {
  // An incomplete last row is not drawn.
  for (; std::ssize(pixels) >= width && width > 0; ++at.y) {
    DrawRow(at, pixels.first(width));
    pixels = pixels.subspan(width);
  }
}

void BankedFrame::DrawGlyph(Point at, std::span<const std::uint8_t> glyph, std::uint8_t colour) {
  for (const std::uint8_t bits : glyph) {
    std::array<std::uint8_t, 8> pixels;
    for (int x = 0; x < 8; ++x) pixels[x] = bits & 0x80 >> x ? colour : 0;
    DrawRow(at, pixels);
    ++at.y;
  }
}

void BankedFrame::SelectBank(int offset) {
  const int bank = offset / Video::WindowSize;
  // Relies on the remembered bank, so moving the window by another way would send pixels to the
  // wrong place.
  if (bank == current_bank_) return;
  current_bank_ = bank;
  video_.SetWindow(bank * bank_step_);
}

void BankedFrame::DrawRow(Point at, std::span<const std::uint8_t> pixels) {
  if (at.y < 0 || at.y >= Frame::MaxHeight) return;
  const int end = std::min(at.x + static_cast<int>(pixels.size()), Frame::Width);
  for (int x = std::max(at.x, 0); x < end;) {
    const int offset = at.y * Frame::Width + x;
    const int in_window = offset % Video::WindowSize;
    // Row 102 starts at offset 65280, so its first 256 pixels end one bank and the other 384 begin
    // the next.
    const int count = std::min(end - x, Video::WindowSize - in_window);
    SelectBank(offset);
    std::ranges::copy(pixels.subspan(x - at.x, count), video_.window().begin() + in_window);
    x += count;
  }
}

}  // namespace pc
