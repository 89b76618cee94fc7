#pragma once

#include <optional>

#include "formats/bytes.h"
#include "formats/planes.h"

// PlanePacking, the run-length code of a plane:
//
//   FF c v      c copies of v (c from 1)
//   FE lo hi v  256 * hi + lo copies of v
//   FF 00       the end
//   b           any other byte stands for itself
namespace formats {

constexpr std::size_t MaxPackedPlaneSize = ChapterCells + 2;

// Fails only if the plane has so many lone FEh and FFh cells that it outgrows MaxPackedPlaneSize.
std::optional<Bytes> PackPlane(const Plane& plane);

// Whether the stream reaches its end code without overrunning a plane.
bool IsSoundStream(ByteView packed);

// Returns IsSoundStream(packed). The cells behind an early end code stay as they are.
bool UnpackPlane(ByteView packed, Plane& plane);

}  // namespace formats
