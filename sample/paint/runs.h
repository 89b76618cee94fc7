#pragma once

#include <algorithm>

#include "formats/bytes.h"

namespace sample {

// How often the first byte stands at the start, counted up to `limit`.
inline std::size_t RunLength(formats::ByteView bytes, std::size_t limit) {
  bytes = bytes.first(std::min(bytes.size(), limit));
  return std::ranges::find_if(bytes, [&](auto byte) { return byte != bytes[0]; }) - bytes.begin();
}

}  // namespace sample
