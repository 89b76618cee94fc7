#pragma once

#include <chrono>
#include <deque>
#include <string>

#include "host/loudspeaker.h"
#include "host/window.h"
#include "pc/host.h"

namespace host {

// The PC in a window. The window opens when it is first needed; if it cannot, the host says so and
// asks the program to close.
class SdlHost : public pc::Host {
 public:
  explicit SdlHost(std::string title);

  // Opens the window now, unless that was tried before. Returns whether it is open.
  bool OpenWindow();
  bool lacks_display() const { return lacks_display_; }

  pc::Time Now() override;
  pc::TimeOfDay LocalTime() override;
  void SleepUntil(pc::Time deadline) override;
  void AwaitKey(pc::Time deadline) override;
  std::optional<pc::Key> TakeKey() override;
  void Show(const pc::Frame& frame) override;
  void OpenSound(int sample_rate) override;
  int SamplesWanted() override { return loudspeaker_.SamplesWanted(); }
  void Play(std::span<const pc::StereoSample> samples) override { loudspeaker_.Play(samples); }
  void Print(std::string_view utf8) override;
  void PrintError(std::string_view utf8) override;

 private:
  // Shuts SDL down, after the members below it are gone.
  struct Library {
    ~Library();
  };

  // Sleeps until there are events or the deadline has come, and handles them.
  void HandleEvents(pc::Time deadline);

  std::string title_;
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
  bool lacks_display_ = false;
  std::deque<pc::Key> keys_;
  Library library_;
  Window window_;
  Loudspeaker loudspeaker_;
};

}  // namespace host
