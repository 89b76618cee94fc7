#pragma once

#include "sample/paint/colour.h"

namespace sample {

struct Box {
  // To its edge, with corners rounded by `radius`; negative inside.
  double Distance(Spot p, double radius = 0) const {
    const double dx = std::max(left - p.x, p.x - right) + radius;
    const double dy = std::max(top - p.y, p.y - bottom) + radius;
    const Spot beyond = {std::max(dx, 0.0), std::max(dy, 0.0)};
    return Length(beyond) + std::min(std::max(dx, dy), 0.0) - radius;
  }

  bool Holds(Spot p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }

  double left, top, right, bottom;
};

struct Segment {
  double Distance(Spot p) const {
    const Spot along = to - from;
    return Length(p - Mix(from, to, Dot(p - from, along) / Dot(along, along)));
  }

  // Positive on its right hand, seen from its start.
  double Side(Spot p) const { return Dot(p - from, {from.y - to.y, to.x - from.x}); }

  Spot from, to;
};

// The corners go clockwise.
struct Triangle {
  bool Holds(Spot p) const {
    return Segment{a, b}.Side(p) >= 0 && Segment{b, c}.Side(p) >= 0 && Segment{c, a}.Side(p) >= 0;
  }

  Spot a, b, c;
};

}  // namespace sample
