#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "pc/host.h"

namespace support {

// A Host with a virtual clock and a list of keys. Sleeping takes no real time.
class ScriptedHost : public pc::Host {
 public:
  // The key arrives `delay` from now, but not before the keys sent earlier.
  void Send(pc::Key key, pc::Time delay = {}) { keys_.push_back({now_ + delay, key}); }

  // For so long from now, a program that waits for a key is left waiting.
  void Linger(pc::Time duration) { linger_until_ = now_ + duration; }

  pc::Time Now() override { return now_; }
  pc::TimeOfDay LocalTime() override;  // 12:34:56 at the start
  void SleepUntil(pc::Time deadline) override { now_ = std::max(now_, deadline); }
  void AwaitKey(pc::Time deadline) override;
  std::optional<pc::Key> TakeKey() override;
  void Show(const pc::Frame& frame) override;
  void OpenSound(int rate) override;
  int SamplesWanted() override;
  void Play(std::span<const pc::StereoSample> samples) override;
  void Print(std::string_view utf8) override { output += utf8; }
  void PrintError(std::string_view utf8) override { errors += utf8; }

  // Runs when the program waits for a key and the script has none left. Closes the window if unset.
  std::function<void()> on_script_end;
  std::function<void(const pc::Frame&)> on_show;

  std::string output;
  std::string errors;
  int frames_shown = 0;
  int sample_rate = 0;                  // 0 until the sound is opened
  std::vector<pc::StereoSample> sound;  // wanted as fast as the virtual clock runs

 private:
  struct TimedKey {
    pc::Time arrival;
    pc::Key key;
  };

  pc::Time now_{};
  pc::Time linger_until_{};
  pc::Time sound_opened_{};
  std::deque<TimedKey> keys_;
};

}  // namespace support
