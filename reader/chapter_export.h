#pragma once

#include <optional>

#include "pc/dos/dos.h"

namespace reader {

// Writes a chapter as plain text to chap_0xx.ov3. A failure gets one line on standard error.
[[nodiscard]] bool RunDepack(pc::Dos& dos, std::optional<int> depack_chapter);

}  // namespace reader
