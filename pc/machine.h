/*
 * Builds the PC's parts from the configuration and the host and links them to each other.
 */
#pragma once

#include "pc/clock.h"
#include "pc/config.h"
#include "pc/dos/dos.h"
#include "pc/host.h"
#include "pc/keyboard.h"
#include "pc/sound/sound_system.h"
#include "pc/video/video.h"

namespace pc {

// The PC, put together as its configuration says.
struct Machine {
  Machine(const Config& config, Host& host)
      : equipment(config.equipment),
        video(config.vesa),
        sound(config.ultrasound_port, host),
        clock(host, video, sound),
        keyboard(host, clock),
        dos(config, host, video) {}
  Machine(const Machine&) = delete;
  Machine& operator=(const Machine&) = delete;

  // Members are built in this order, whatever the constructor's list says: clock is handed video
  // and sound, keyboard the clock, and dos video.
  const Equipment equipment;
  Video video;
  SoundSystem sound;
  Clock clock;
  Keyboard keyboard;
  Dos dos;
};

}  // namespace pc
