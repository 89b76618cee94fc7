/*
 * Gives the player tests a simulated machine with an Ultrasound card at port 250h and a player on
 * it. Load takes a module from bytes to playing, and first stops and frees the player, since an
 * earlier tune may still be running; Interrupt then moves the timer.
 */
#pragma once

#include <gmock/gmock.h>

#include "player/player.h"
#include "support/layouts.h"
#include "support/test_pc.h"

namespace player {

using support::Bytes;
using support::SquareWave;
using support::TestModule;

struct TestPlayer : support::TestPc {
  TestPlayer() : TestPc({.ultrasound_port = 0x250}) {}

  void Load(const Bytes& file, std::uint32_t offset = 0) {
    disk.Write("tune", file);
    PlayerStop(player);
    PlayerFree(player);
    PlayerInit(player, 0x250);
    PlayerLoad(player, machine.dos, "tune", offset);
    PlayerStart(player);
  }

  // Lets the timer interrupt so many times, while the voices stand still.
  void Interrupt(int count) { machine.sound.timer.Advance(count * 1193, 1'193'182); }

  const pc::Ultrasound& card() const { return *machine.sound.card; }

  Player player{machine.sound, machine.sound.timer};
};

}  // namespace player
