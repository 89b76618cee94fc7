/*
 * Answers a program from a queue of timed keys and a virtual clock that only SleepUntil moves, so
 * key arrival, local time and the demand for sound all follow from the script.
 */
#include "support/scripted_host.h"

namespace support {

using namespace std::chrono_literals;

pc::TimeOfDay ScriptedHost::LocalTime() {
  const auto seconds = static_cast<int>((12h + 34min + 56s + now_) / 1s);
  return {seconds / 3600 % 24, seconds / 60 % 60, seconds % 60};
}

void ScriptedHost::AwaitKey(pc::Time deadline) {
  // Waking at the earlier of the two lets the caller act on its deadline even when the next key is
  // further off.
  if (!keys_.empty()) return SleepUntil(std::min(deadline, keys_.front().arrival));
  if (now_ < linger_until_) return SleepUntil(deadline);
  if (on_script_end) return on_script_end();
  Send(pc::Key::Close);
}

std::optional<pc::Key> ScriptedHost::TakeKey() {
  if (keys_.empty() || keys_.front().arrival > now_) return std::nullopt;
  const pc::Key key = keys_.front().key;
  keys_.pop_front();
  return key;
}

void ScriptedHost::Show(const pc::Frame& frame) {
  ++frames_shown;
  if (on_show) on_show(frame);
}

void ScriptedHost::OpenSound(int rate) {
  sample_rate = rate;
  sound_opened_ = now_;
}

int ScriptedHost::SamplesWanted() {
  // Half a second at 30870 Hz with 15000 samples held gives 435.
  return static_cast<int>((now_ - sound_opened_) * sample_rate / 1s - std::ssize(sound));
}

void ScriptedHost::Play(std::span<const pc::StereoSample> samples) {
  sound.insert(sound.end(), samples.begin(), samples.end());
}

}  // namespace support
