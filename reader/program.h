#pragma once

#include <string_view>

#include "pc/machine.h"

namespace reader {

// The whole run. Returns the exit code, which is 0 unless an export failed.
int RunReader(pc::Machine& machine, std::string_view command_tail);

}  // namespace reader
