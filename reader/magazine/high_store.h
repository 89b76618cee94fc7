#pragma once

#include <algorithm>

#include "formats/bytes.h"

namespace reader {

// The byte store that holds the interface pictures. It starts out all zero.
class HighStore {
 public:
  struct Area {
    std::size_t offset;
    std::size_t size;
  };

  static constexpr Area ControlBar = {0x00000, 640 * 80};
  static constexpr Area PackedBackground = {0x0C800, 202'752};
  static constexpr Area MenuBackground = {0x3E000, 640 * 480};

  // Fills the area from its start, with as many of the bytes as it holds.
  void WriteHighStore(Area area, formats::ByteView bytes) {
    std::copy_n(bytes.begin(), std::min(bytes.size(), area.size), bytes_.begin() + area.offset);
  }

  formats::ByteView ReadHighStore(Area area) const {
    return formats::ByteView(bytes_).subspan(area.offset, area.size);
  }

 private:
  formats::Bytes bytes_ = formats::Bytes(MenuBackground.offset + MenuBackground.size);
};

}  // namespace reader
