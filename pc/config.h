#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace pc {

// What the VESA BIOS tells about mode 101h.
struct ModeInfo {
  int granularity_kb = 64;
  int bytes_per_scan_line = 640;
  int x_resolution = 640;
  int y_resolution = 480;
  int bits_per_pixel = 8;
};

// What an EMS driver answers when asked for its page counts.
struct EmsDriver {
  std::uint8_t status = 0;
  int total_pages = 0;
};

enum class Processor { I80386, I80486, Later };

// The parts of the machine that a program can ask about but not use.
struct Equipment {
  std::optional<EmsDriver> ems = {};
  std::optional<int> mouse_buttons = {};  // none without a mouse driver
  Processor processor = Processor::I80486;
  int conventional_kb = 640;
};

struct Config {
  std::optional<ModeInfo> vesa = ModeInfo{};
  Equipment equipment = {};
  std::optional<std::uint16_t> ultrasound_port = {};
  std::vector<std::string> environment = {};          // "NAME=value"
  std::map<char, std::filesystem::path> drives = {};  // host directories for 'A' to 'G'
};

// The machine that ships. C: is the working directory; KELVANO_DRIVE_A ... KELVANO_DRIVE_G and
// ULTRASND are taken from the host's environment.
Config ShippedConfig();

}  // namespace pc
