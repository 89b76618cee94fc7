/*
 * Keeps the choice of tune and drives the player: Play initialises, loads and starts it, Stop
 * stops and frees it, and both do nothing without a port.
 */
#include "reader/magazine/tunes.h"

#include <utility>

namespace reader {

Tunes::Tunes(pc::Machine& machine, std::optional<pc::Port> gus_port)
    : dos_(machine.dos), gus_port_(gus_port), player_(machine.sound, machine.sound.timer) {
  Play();
}

bool Tunes::SwitchTune(pc::Key key) {
  const int tune = pc::CharacterOf(key) - '1';
  if (tune < 0 || tune >= TuneCount) return false;
  // This must come before the exchange, which changes what row() returns.
  previous_row_ = row();
  if (std::exchange(selected_tune_, tune) != tune) {
    Stop();
    Play();
  }
  return true;
}

void Tunes::Play() {
  if (!gus_port_) return;
  player::PlayerInit(player_, *gus_port_);
  player::PlayerLoad(player_, dos_, TuneTable[row()].file_name, TuneTable[row()].offset);
  player::PlayerStart(player_);
}

void Tunes::Stop() {
  if (!gus_port_) return;
  player::PlayerStop(player_);
  player::PlayerFree(player_);
}

}  // namespace reader
