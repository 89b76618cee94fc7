#pragma once

#include <optional>

#include "pc/machine.h"

namespace reader {

// What the machine offers.
struct Detection {
  // Only an EMS driver and an unusable mode 101h fail it; the rest is information.
  bool IsSuitable() const { return !ems_found && vesa_found && scanline_ok; }

  bool ems_found = false;
  bool vesa_found = false;
  int mode_x_size = 0;
  int mode_y_size = 0;
  int mode_pixel_bits = 0;
  int bank_step = 110;  // what the self-test shows for a granularity that is not known
  bool scanline_ok = false;
  std::optional<pc::Port> gus_port;  // none if no card was found
  std::optional<int> mouse_buttons;  // none if no mouse was found
  pc::Processor cpu_class = pc::Processor::I80386;
  int conventional_kb = 0;
  int ems_kb = 0;
};

Detection DetectHardware(const pc::Machine& machine);

}  // namespace reader
