#pragma once

#include "pc/machine.h"
#include "reader/detection.h"
#include "reader/magazine/fader.h"

namespace reader {

enum class Verdict { Passed, Failed, Left };

// Shows what was detected and waits for Space or Esc. The screen stays, and so does default palette
// loading off.
Verdict RunSelfTest(pc::Machine& machine, Fader& fader, const Detection& found, bool mouse_control);

}  // namespace reader
