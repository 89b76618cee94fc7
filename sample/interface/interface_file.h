#pragma once

#include <optional>

#include "sample/paint/canvas.h"

namespace sample {

Canvas PaintControlBar();
Canvas PaintMenuBackground();

// Fails if one of the pictures does not pack into the room that the reader has for it.
std::optional<formats::Bytes> InterfaceFileOf(const Canvas& bar, const Canvas& background);

}  // namespace sample
