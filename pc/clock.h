#pragma once

#include "pc/host.h"
#include "pc/sound/sound_system.h"
#include "pc/video/video.h"

namespace pc {

// The one place where time passes. Before a program sleeps, the loudspeaker is fed and the
// monitor brought up to date.
class Clock {
 public:
  Clock(Host& host, Video& video, SoundSystem& sound) : host_(host), video_(video), sound_(sound) {}

  Time Now() const { return host_.Now(); }

  // Returns at the start of the next vertical retrace.
  void WaitRetrace();

  // Returns at the next retrace, or earlier if the host has a key.
  void Idle();

 private:
  // Serves the devices and returns the time of the next retrace.
  Time CatchUp();

  Host& host_;
  Video& video_;
  SoundSystem& sound_;
};

}  // namespace pc
