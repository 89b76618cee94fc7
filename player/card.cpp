/*
 * Turns the player's requests into port accesses relative to the card's base port. Most of the
 * chip's registers are reached in two steps, the register number to the select port and then the
 * value through a data port, so the two accesses must stay together and in that order. Voice
 * registers also depend on an earlier SelectVoice.
 */
#include "player/card.h"

namespace player {
namespace {

using gf1::Register;

constexpr int SettleReads = 6;
constexpr int AddressBitsInLow = 16 - gf1::FractionBits;

}  // namespace

void Card::WriteMixControl(int value) { Out(gf1::MixControl, value); }

// The value is dropped; the port access itself is all that the caller gets.
void Card::ReadIrqStatus() { ports_.In(gus_base_ + gf1::IrqStatus); }

void Card::SelectVoice(int voice) { Out(gf1::VoiceSelect, voice); }

void Card::WriteGf1Byte(Register number, int value) {
  Out(gf1::RegisterSelect, static_cast<int>(number));
  Out(gf1::DataHigh, value);
}

void Card::WriteGf1Word(Register number, int value) {
  Out(gf1::RegisterSelect, static_cast<int>(number));
  ports_.OutWord(gus_base_ + gf1::DataLow, static_cast<std::uint16_t>(value));
}

int Card::ReadGf1Byte(Register number) {
  Out(gf1::RegisterSelect, static_cast<int>(number));
  return ports_.In(gus_base_ + gf1::DataHigh);
}

int Card::ReadGf1Word(Register number) {
  Out(gf1::RegisterSelect, static_cast<int>(number));
  return ports_.InWord(gus_base_ + gf1::DataLow);
}

// The values read are of no interest, only the time that the port reads take.
void Card::SettleDelay() {
  for (int i = 0; i < SettleReads; ++i) ports_.In(gus_base_ + gf1::MixControl);
}

// An address is split over two registers, with its low bits placed above the fraction in the
// second. That register must be numbered one above `high`.
void Card::WriteLocation(Register high, int address) {
  WriteGf1Word(high, address >> AddressBitsInLow);
  // The address bits already sent in the high word are shifted out at the top, where WriteGf1Word
  // keeps 16 bits.
  WriteGf1Word(static_cast<Register>(static_cast<int>(high) + 1), address << gf1::FractionBits);
}

std::uint16_t Card::ReadLocation() {
  const int high = ReadGf1Word(Register::ReadLocationHigh);
  const int low = ReadGf1Word(Register::ReadLocationLow);
  return static_cast<std::uint16_t>(high << AddressBitsInLow | low >> gf1::FractionBits);
}

void Card::PokeDram(int address, std::uint8_t byte) {
  WriteGf1Word(Register::DramAddressLow, address);
  WriteGf1Byte(Register::DramAddressHigh, address >> 16);
  Out(gf1::DramData, byte);
}

void Card::Out(pc::Port port, int value) {
  ports_.Out(gus_base_ + port, static_cast<std::uint8_t>(value));
}

}  // namespace player
