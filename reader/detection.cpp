/*
 * Gathers equipment, environment and video mode data into one Detection, on which IsSuitable then
 * decides. DetectHardware first fills in what does not depend on the video mode, and adds the
 * values of mode 101h only if the machine reports that mode.
 */
#include "reader/detection.h"

#include "pc/video/banked_frame.h"

namespace reader {
namespace {

void QueryMode101(const pc::ModeInfo& mode, Detection& found) {
  found.mode_x_size = mode.x_resolution;
  found.mode_y_size = mode.y_resolution;
  found.mode_pixel_bits = mode.bits_per_pixel;
  // With an unknown granularity bank_step keeps its default and scanline_ok stays false, so
  // IsSuitable fails even if the line length is right.
  if (const std::optional<int> bank_step = pc::BankStep(mode.granularity_kb)) {
    found.bank_step = *bank_step;
    found.scanline_ok = mode.bytes_per_scan_line == pc::Frame::Width;
  }
}

// The first two characters of the variable's value choose the port, 210h to 260h.
std::optional<pc::Port> DetectGus(std::string_view environment) {
  constexpr std::string_view Variable = "ULTRASND=";
  constexpr std::size_t SearchedPositions = 2000;
  const std::size_t at = environment.find(Variable);
  // Covers a missing variable too, as npos is larger than the limit.
  if (at >= SearchedPositions) return std::nullopt;
  const std::string_view value = environment.substr(at + Variable.size(), 2);
  // Compared as text, this lets through 21 to 26 and refuses a value of fewer than two characters.
  // A value of 240 has been cut to 24, which gives 0x200 + 0x10 * 4 = 0x240.
  if (value < "21" || value > "26") return std::nullopt;
  return 0x200 + 0x10 * (value[1] - '0');
}

int ExpandedKb(const pc::EmsDriver& ems) {
  constexpr int PageKb = 16;
  return ems.status == 0 ? ems.total_pages * PageKb : ems.status * 256;
}

}  // namespace

Detection DetectHardware(const pc::Machine& machine) {
  const pc::Equipment& equipment = machine.equipment;
  const std::optional<pc::ModeInfo>& mode = machine.video.QueryMode101();
  Detection found{
      .ems_found = equipment.ems.has_value(),
      .vesa_found = mode.has_value(),
      .gus_port = DetectGus(machine.dos.environment()),
      .mouse_buttons = equipment.mouse_buttons,
      .cpu_class = equipment.processor,
      .conventional_kb = equipment.conventional_kb,
      .ems_kb = equipment.ems ? ExpandedKb(*equipment.ems) : 0,
  };
  if (mode) QueryMode101(*mode, found);
  return found;
}

}  // namespace reader
