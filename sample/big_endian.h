#pragma once

#include "formats/bytes.h"

namespace sample {

// IFF pictures and modules keep their numbers with the high byte first.
inline void AppendBigEndian(formats::ByteWriter& out, std::size_t value, int size = 2) {
  while (size-- > 0) out.Byte(value >> 8 * size);
}

}  // namespace sample
