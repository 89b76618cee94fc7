#pragma once

#include <string>

#include "pc/machine.h"
#include "support/files.h"
#include "support/scripted_host.h"

namespace support {

// A PC on the scripted host, with an empty directory as drive C:.
struct TestPc {
  explicit TestPc(pc::Config config = {});

  // The text screen, as UTF-8 and without trailing blanks.
  std::string Text(pc::Position at, int length) const;
  std::string Row(int row) const { return Text({row, 0}, pc::TextScreen::Columns); }
  std::string Screen() const;
  bool Shows(std::string_view utf8) const { return Screen().find(utf8) != std::string::npos; }

  pc::Cell CellAt(pc::Position at) const { return machine.video.text_mode().screen[at]; }
  pc::Position Cursor() const { return machine.video.text_mode().cursor; }

  // The frame as it was last shown: the DAC entry of a pixel, and its colour as 0xRRGGBB.
  int Pixel(int x, int y) const { return machine.video.frame().pixels[y * pc::Frame::Width + x]; }
  std::uint32_t Colour(int x, int y) const { return machine.video.frame().colours[Pixel(x, y)]; }

  // Red, green and blue of a DAC entry.
  Bytes DacEntry(int entry) const;

  TemporaryDirectory disk;
  ScriptedHost host;
  pc::Machine machine;
};

}  // namespace support
