#include "host/window.h"

#include <SDL.h>

#include <algorithm>
#include <string_view>
#include <vector>

#include "host/muted_errors.h"

namespace host {
namespace {

constexpr int Width = pc::Frame::Width;
constexpr int Height = pc::Frame::MaxHeight;

using PixelRow = std::array<std::uint32_t, Width>;

int LargestScale(int width, int height) {
  return std::max(std::min(width / Width, height / Height), 1);
}

bool StartVideo() {
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  const MutedErrors muted;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;

  const std::string_view driver = SDL_GetCurrentVideoDriver();
  // The plain surface costs a fraction of what OpenGL does.
  if (driver == "x11") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");

  // Without a display SDL falls back on a driver that shows nothing.
  const char* asked_for = SDL_getenv("SDL_VIDEODRIVER");
  return (asked_for && *asked_for) ||
         (driver != "offscreen" && driver != "dummy" && driver != "evdev");
}

// A frame that is lower than the picture lies in its middle.
PixelRow RowOfPicture(const pc::Frame& frame, int y) {
  PixelRow row{};
  y -= (Height - frame.height) / 2;
  if (y < 0 || y >= frame.height) return row;
  std::ranges::transform(std::span(frame.pixels).subspan(y * Width, Width), row.begin(),
                         [&](std::uint8_t pixel) { return frame.colours[pixel]; });
  return row;
}

// Copies whole rows of the canvas to their place in the window, and returns that place.
SDL_Rect CopyScaled(SDL_Surface& canvas, const SDL_Rect& rows, SDL_Surface& target) {
  const int scale = LargestScale(target.w, target.h);
  SDL_Rect place = {(target.w - Width * scale) / 2,
                    (target.h - Height * scale) / 2 + rows.y * scale, Width * scale,
                    rows.h * scale};
  SDL_BlitScaled(&canvas, &rows, &target, &place);
  return place;
}

}  // namespace

void Window::Destroy::operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
void Window::Destroy::operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }

bool Window::Open(const std::string& title) {
  if (!StartVideo()) return false;
  SDL_Rect desktop{};
  SDL_GetDisplayBounds(0, &desktop);
  const int scale = LargestScale(desktop.w * 9 / 10, desktop.h * 9 / 10);
  window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                 Width * scale, Height * scale, SDL_WINDOW_RESIZABLE));
  if (!window_) return false;
  SDL_SetWindowMinimumSize(window_.get(), Width, Height);
  canvas_.reset(SDL_CreateRGBSurfaceWithFormat(0, Width, Height, 32, SDL_PIXELFORMAT_RGB888));
  return is_open();
}

void Window::Show(const pc::Frame& frame) {
  const std::span canvas(static_cast<std::uint32_t*>(canvas_->pixels), Width * Height);
  SDL_Surface* target = SDL_GetWindowSurface(window_.get());
  std::vector<SDL_Rect> changed;
  for (int y = 0; y < Height; ++y) {
    const PixelRow row = RowOfPicture(frame, y);
    const auto shown = canvas.subspan(y * Width, Width);
    if (std::equal(row.begin(), row.end(), shown.begin())) continue;
    std::ranges::copy(row, shown.begin());
    if (!changed.empty() && changed.back().y + changed.back().h == y) {
      ++changed.back().h;
    } else {
      changed.push_back({0, y, Width, 1});
    }
  }
  if (!target) return;
  for (SDL_Rect& rows : changed) rows = CopyScaled(*canvas_, rows, *target);
  SDL_UpdateWindowSurfaceRects(window_.get(), changed.data(), static_cast<int>(changed.size()));
}

void Window::Repaint() {
  SDL_Surface* target = SDL_GetWindowSurface(window_.get());
  if (!target) return;
  SDL_FillRect(target, nullptr, SDL_MapRGB(target->format, 0, 0, 0));
  CopyScaled(*canvas_, {0, 0, Width, Height}, *target);
  SDL_UpdateWindowSurface(window_.get());
}

}  // namespace host
