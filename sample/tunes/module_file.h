#pragma once

#include "formats/bytes.h"
#include "sample/tunes/arrangement.h"

namespace sample {

// An 8-channel MOD file that plays the rows in order, over and over.
formats::Bytes EncodeModule(const Arrangement& arrangement);

}  // namespace sample
