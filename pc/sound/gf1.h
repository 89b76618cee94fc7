#pragma once

#include <cstdint>

#include "pc/sound/ports.h"

// How the sound card is programmed.
namespace pc::gf1 {

constexpr int MemorySize = 1 << 20;
constexpr int VoiceCount = 32;

// Counted from the card's base port.
constexpr Port MixControl = 0x000;
constexpr Port IrqStatus = 0x006;
constexpr Port VoiceSelect = 0x102;
constexpr Port RegisterSelect = 0x103;
constexpr Port DataLow = 0x104;   // takes a register's 16 bits in one access
constexpr Port DataHigh = 0x105;  // the 8-bit registers
constexpr Port DramData = 0x107;

enum class Register : std::uint8_t {
  // Of the selected voice. A location is a pair: address bits 19-7, then bits 6-0 and a fraction.
  VoiceControl = 0x00,
  FrequencyControl = 0x01,
  StartHigh = 0x02,
  StartLow = 0x03,
  EndHigh = 0x04,
  EndLow = 0x05,
  RampRate = 0x06,
  RampStart = 0x07,
  RampEnd = 0x08,
  CurrentVolume = 0x09,
  LocationHigh = 0x0A,
  LocationLow = 0x0B,
  PanPosition = 0x0C,
  RampControl = 0x0D,

  ActiveVoices = 0x0E,
  DmaControl = 0x41,
  DramAddressLow = 0x43,
  DramAddressHigh = 0x44,
  TimerControl = 0x45,
  SamplingControl = 0x49,
  Reset = 0x4C,

  ReadLocationHigh = 0x8A,
  ReadLocationLow = 0x8B,
  IrqSource = 0x8F,
};

constexpr int FractionBits = 9;

// Mix Control.
constexpr std::uint8_t LineInOff = 0x01;
constexpr std::uint8_t OutputOff = 0x02;

// Voice Control and Ramp Control.
constexpr std::uint8_t Stop = 0x03;  // either bit stops
constexpr std::uint8_t PlayOnce = 0x00;
constexpr std::uint8_t PlayLooped = 0x08;
constexpr std::uint8_t RampUp = 0x00;
constexpr std::uint8_t RampDown = 0x40;

// Reset.
constexpr std::uint8_t Run = 0x01;
constexpr std::uint8_t DacOn = 0x02;
constexpr std::uint8_t InterruptsOn = 0x04;

}  // namespace pc::gf1
