#pragma once

#include "pc/machine.h"

namespace reader {

// The voting form: twelve boxes to type into, then three prompts, then the vote file.
void RunVoter(pc::Machine& machine);

}  // namespace reader
