#pragma once

#include <map>
#include <string>
#include <vector>

#include "support/files.h"

// Input files for tests, written out from their layouts without the product's own writers.
namespace support {

Bytes Word(std::size_t value);
Bytes Dword(std::size_t value);

// The text at the start of a field of that size.
Bytes Padded(std::string_view text, std::size_t size, std::uint8_t filler = 0);

// A packed plane: these cells as they are, and the filler in all the others.
Bytes PackedPlane(std::string_view cells, std::uint8_t filler = ' ');

// The colour components 0, 1, 2 ... 63, 0, 1 ..., starting at `first`.
Bytes Ramp(std::size_t count, int first = 0);

struct TestChapter {
  struct Picture {
    int page = 0;
    std::uint8_t column = 0;
    std::uint8_t line = 0;
    std::uint16_t width = 0;
    std::uint16_t height = 0;
    std::string name;
  };

  Bytes File() const;

  std::string magic = "OV/VRN";
  std::uint8_t last_page = 0;
  Bytes text = PackedPlane("");
  Bytes colours = PackedPlane("", 7);
  Bytes palette = Ramp(48, 1);
  std::vector<Picture> pictures = {};
};

// Pixel number i has the value i % 128, and the palette is Ramp(384, 10).
Bytes PictureFile(int width, int height);

struct TestModule {
  struct Sample {
    Bytes data;
    std::uint8_t volume = 64;
    std::uint8_t finetune = 0;
    int loop_start = 0;
    int loop_length = 0;
  };
  struct Cell {
    int period = 0;
    int sample = 0;
    int effect = 0;  // with its parameter, as in 0xC20
  };

  // Rows are counted on through the patterns.
  Cell& At(int row, int channel = 0) { return cells[row * 8 + channel]; }
  Bytes File() const;

  std::vector<Sample> samples = {};
  Bytes orders = {0};
  int song_length = 1;
  int restart_pos = 0;
  std::map<int, Cell> cells = {};
};

// One period of a square wave of that many bytes, looped.
TestModule::Sample SquareWave(int length = 32);

}  // namespace support
