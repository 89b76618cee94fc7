#pragma once

#include <array>
#include <bitset>
#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "pc/key.h"

namespace pc {

// Time since the host was started.
using Time = std::chrono::nanoseconds;

struct TimeOfDay {
  int hour = 0;
  int minute = 0;
  int second = 0;
};

// The picture on the monitor.
struct Frame {
  static constexpr int Width = 640;
  static constexpr int MaxHeight = 480;

  int height = MaxHeight;                                // the rows in use; text modes have 400
  std::array<std::uint8_t, Width * MaxHeight> pixels{};  // indices into `colours`
  std::array<std::uint32_t, 256> colours{};              // 0xRRGGBB
  std::bitset<MaxHeight> changed_rows;                   // since the frame was last shown
};

struct StereoSample {
  std::int16_t left = 0;
  std::int16_t right = 0;
};

// What the PC needs of the world outside: a clock, a keyboard, a monitor, a loudspeaker, a console.
class Host {
 public:
  Host() = default;
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;
  virtual ~Host() = default;

  virtual Time Now() = 0;
  virtual TimeOfDay LocalTime() = 0;
  virtual void SleepUntil(Time deadline) = 0;

  // Like SleepUntil, but returns as soon as there is a key to take.
  virtual void AwaitKey(Time deadline) = 0;
  virtual std::optional<Key> TakeKey() = 0;

  virtual void Show(const Frame& frame) = 0;

  // Until the sound is open, and for ever if it cannot be opened, no samples are wanted.
  virtual void OpenSound(int sample_rate) = 0;
  virtual int SamplesWanted() = 0;
  virtual void Play(std::span<const StereoSample> samples) = 0;

  virtual void Print(std::string_view utf8) = 0;
  virtual void PrintError(std::string_view utf8) = 0;
};

}  // namespace pc
