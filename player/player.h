#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "pc/dos/dos.h"
#include "pc/sound/ports.h"
#include "pc/sound/timer.h"
#include "player/card.h"
#include "player/module.h"
#include "player/song_state.h"

// Plays MOD modules of 31 samples and 8 channels on the sound card, from the timer's interrupt.
namespace player {

// Must stay where it is from PlayerStart to PlayerStop.
struct Player {
  Player(pc::Ports& io_ports, pc::Timer& system_timer)
      : ports(io_ports), timer(system_timer), card(io_ports) {}

  pc::Ports& ports;
  pc::Timer& timer;
  Card card;
  std::optional<Module> module;
  SongState song;

  pc::Timer::Handler old_timer_vector;  // empty while the player is stopped
  int isr_count = 0;                    // interrupts since the last tick
  int bios_countdown = 0;               // interrupts until the old handler gets one
};

// Sets the card up and rewinds the song. Like PlayerLoad, only while the player is stopped.
void PlayerInit(Player& player, pc::Port gus_base);

// Loads the module at that offset of the file. After a failure the player has none, and is silent.
void PlayerLoad(Player& player, pc::Dos& dos, std::string_view file_name, std::uint32_t offset);

// Hooks the timer interrupt and speeds it up; PlayerStop gives both back.
void PlayerStart(Player& player);
void PlayerStop(Player& player);

// Releases the module. Safe at any time.
void PlayerFree(Player& player);

}  // namespace player
