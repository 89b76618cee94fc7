#pragma once

#include <memory>
#include <string>

#include "pc/host.h"

struct SDL_Surface;
struct SDL_Window;

namespace host {

// Shows frames at the largest whole scale that fits, centred on black.
class Window {
 public:
  // Fails if there is no display.
  bool Open(const std::string& title);
  bool is_open() const { return canvas_ != nullptr; }

  // Only the rows that differ from the last frame travel to the display.
  void Show(const pc::Frame& frame);

  // For a window that was resized or uncovered.
  void Repaint();

 private:
  struct Destroy {
    void operator()(SDL_Window* window) const;
    void operator()(SDL_Surface* surface) const;
  };

  std::unique_ptr<SDL_Window, Destroy> window_;
  std::unique_ptr<SDL_Surface, Destroy> canvas_;  // the picture, not yet scaled
};

}  // namespace host
