#pragma once

#include "sample/paint/canvas.h"

namespace sample {

// An IFF picture with chunky pixels and rows packed in ByteRun1. One that is shorter than
// `padded_size`, an even number, by a chunk's head or more is filled up with a blank annotation.
formats::Bytes IffPictureOf(const Canvas& canvas, std::size_t padded_size = 0);

}  // namespace sample
