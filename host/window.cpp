/*
 * Shows frames in an SDL window in two steps. Paint turns the rows that changed into 32-bit
 * colours on an unscaled canvas, and CopyScaled enlarges bands of that canvas into the window's
 * surface. Because the canvas keeps the whole picture, Repaint can fill the window again without a
 * frame. Show and Repaint use the window and canvas unchecked, so Open must have succeeded first.
 */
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

// The tighter direction decides: room for 3 pictures across but 2 down gives 2. A window smaller
// than the picture still gets 1, never 0.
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
  // A driver that the user asked for by name is accepted, even one that shows nothing.
  return (asked_for && *asked_for) ||
         (driver != "offscreen" && driver != "dummy" && driver != "evdev");
}

// Brings the canvas up to date and returns the bands that changed. A frame that is lower than the
// canvas lies in its middle.
std::vector<SDL_Rect> Paint(SDL_Surface& canvas, const pc::Frame& frame) {
  // The canvas has four bytes per pixel and no padding between rows, so it can be treated as one
  // run of pixels.
  const std::span pixels(static_cast<std::uint32_t*>(canvas.pixels), Width * Height);
  const int top = (Height - frame.height) / 2;
  std::vector<SDL_Rect> bands;
  for (int y = 0; y < Height; ++y) {
    const auto row = pixels.subspan(y * Width, Width);
    if (y >= top && y < top + frame.height) {
      if (!frame.changed_rows[y - top]) continue;
      std::ranges::transform(std::span(frame.pixels).subspan((y - top) * Width, Width), row.begin(),
                             [&](std::uint8_t pixel) { return frame.colours[pixel]; });
    } else {
      // The bands above and below the picture are blackened only when every row flag is set;
      // otherwise they keep what they have.
      if (!frame.changed_rows.all()) continue;
      std::ranges::fill(row, 0);
    }
    // Adjoining rows share a band: changed rows 3, 4, 5 and 9 give one band at 3 of height 3 and
    // one at 9 of height 1.
    if (bands.empty() || bands.back().y + bands.back().h != y) bands.push_back({0, y, Width, 0});
    ++bands.back().h;
  }
  return bands;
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
  // Stays zero if the bounds cannot be had, which leads to scale 1.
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
  // The canvas is painted even if the window has no surface just now, or a later Repaint would
  // lack these rows.
  std::vector<SDL_Rect> changed = Paint(*canvas_, frame);
  // Asked for each time, since resizing the window invalidates the old surface.
  SDL_Surface* target = SDL_GetWindowSurface(window_.get());
  if (!target) return;
  for (SDL_Rect& rows : changed) rows = CopyScaled(*canvas_, rows, *target);
  SDL_UpdateWindowSurfaceRects(window_.get(), changed.data(), static_cast<int>(changed.size()));
}

void Window::Repaint() {
  SDL_Surface* target = SDL_GetWindowSurface(window_.get());
  if (!target) return;
  // Clears the margins too, which Show does not touch.
  SDL_FillRect(target, nullptr, SDL_MapRGB(target->format, 0, 0, 0));
  CopyScaled(*canvas_, {0, 0, Width, Height}, *target);
  SDL_UpdateWindowSurface(window_.get());
}

}  // namespace host
