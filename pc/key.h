#pragma once

#include <cstdint>

namespace pc {

// A key as the BIOS reports it: a character code, such as Key{'y'}, or for an extended key (whose
// character code is 0) its scan code in the high byte.
enum class Key : std::uint16_t {
  CtrlA = 0x01,
  CtrlG = 0x07,
  Backspace = 0x08,
  Tab = 0x09,
  CtrlEnter = 0x0A,
  Enter = 0x0D,
  Esc = 0x1B,
  Space = 0x20,
  CtrlBackspace = 0x7F,

  ShiftTab = 0x0F00,
  AltR = 0x1300,
  AltI = 0x1700,
  AltO = 0x1800,
  AltS = 0x1F00,
  AltD = 0x2000,
  AltL = 0x2600,
  AltC = 0x2E00,
  AltM = 0x3200,
  F1 = 0x3B00,
  F2 = 0x3C00,
  F3 = 0x3D00,
  F4 = 0x3E00,
  F5 = 0x3F00,
  F6 = 0x4000,
  F7 = 0x4100,
  F8 = 0x4200,
  F9 = 0x4300,
  F10 = 0x4400,
  Home = 0x4700,
  Up = 0x4800,
  PageUp = 0x4900,
  Left = 0x4B00,
  Right = 0x4D00,
  End = 0x4F00,
  Down = 0x5000,
  PageDown = 0x5100,
  Insert = 0x5200,
  Delete = 0x5300,
  ShiftF1 = 0x5400,
  ShiftF2 = 0x5500,
  CtrlF1 = 0x5E00,
  CtrlF2 = 0x5F00,
  AltF1 = 0x6800,
  AltF4 = 0x6B00,
  CtrlLeft = 0x7300,
  CtrlRight = 0x7400,
  CtrlEnd = 0x7500,
  CtrlPageDown = 0x7600,
  CtrlHome = 0x7700,
  Alt1 = 0x7800,
  Alt0 = 0x8100,
  CtrlPageUp = 0x8400,

  // No key of the keyboard: the window was closed, or a signal asked the program to end.
  Close = 0xFF00,
};

constexpr Key CharacterKey(char character) { return Key{static_cast<std::uint8_t>(character)}; }
constexpr Key ExtendedKey(int scan_code) { return static_cast<Key>(scan_code << 8); }

// 0 for an extended key.
constexpr std::uint8_t CharacterOf(Key key) { return static_cast<std::uint8_t>(key); }

// 0 for a character.
constexpr int ScanCodeOf(Key key) { return static_cast<int>(key) >> 8; }

}  // namespace pc
