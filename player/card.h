#pragma once

#include <cstdint>

#include "pc/sound/gf1.h"
#include "pc/sound/ports.h"

namespace player {

namespace gf1 = pc::gf1;

// The sound card as the player reaches it: through its ports alone.
class Card {
 public:
  explicit Card(pc::Ports& ports) : ports_(ports) {}

  void SetBase(pc::Port gus_base) { gus_base_ = gus_base; }

  void WriteMixControl(int value);
  void ReadIrqStatus();

  // The voice registers address the voice selected last.
  void SelectVoice(int voice);
  void WriteGf1Byte(gf1::Register number, int value);
  void WriteGf1Word(gf1::Register number, int value);
  int ReadGf1Byte(gf1::Register number);
  int ReadGf1Word(gf1::Register number);

  // Gives the chip time to take a write.
  void SettleDelay();

  // `high` is the first register of a location's pair.
  void WriteLocation(gf1::Register high, int address);

  // Bits 15-0 of the address that the voice is playing.
  std::uint16_t ReadLocation();

  void PokeDram(int address, std::uint8_t byte);

 private:
  void Out(pc::Port port, int value);

  pc::Ports& ports_;
  pc::Port gus_base_ = 0x220;
};

}  // namespace player
