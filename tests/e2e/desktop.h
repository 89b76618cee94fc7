#pragma once

#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "support/files.h"

namespace e2e {

// Polls until the condition holds; fails after 20 seconds.
bool Eventually(const std::function<bool()>& condition);

// A shell command that runs beside the test, and is stopped when this ends.
class Process {
 public:
  explicit Process(const std::string& command);
  Process(const Process&) = delete;
  ~Process();

  void Signal(int number) const;

  // Waits for the end. None if that does not come, or comes by a signal.
  std::optional<int> ExitCode();

 private:
  pid_t pid_;
  bool running_ = true;
};

// An X server of its own, 1400 x 1000 pixels, with a keyboard and a view of its screen.
class Desktop {
 public:
  Desktop();
  ~Desktop();

  // For DISPLAY.
  const std::string& name() const { return name_; }

  // Waits for Kelvano's window, puts it into the top left corner and gives it the keyboard.
  void TakeWindow() const;
  void ResizeWindow(int width, int height) const;

  // Key names as xdotool knows them, separated by blanks.
  void Press(const std::string& keys) const;
  void Type(const std::string& text) const;

  std::uint32_t Colour(int x, int y) const;  // 0xRRGGBB
  bool EventuallyShows(int x, int y, std::uint32_t colour) const;

 private:
  void Xdotool(const std::string& arguments) const;

  support::TemporaryDirectory directory_;
  Process server_;
  std::string name_;
};

}  // namespace e2e
