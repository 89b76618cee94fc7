#pragma once

#include <cmath>

// All painting gets by on + - * / and the square root. These round alike on every machine, which
// sines, powers and logarithms do not, so a picture always comes out as the same bytes.
namespace sample {

// A place in a picture, in pixels from its top left corner.
struct Spot {
  friend constexpr Spot operator+(Spot a, Spot b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Spot operator-(Spot a, Spot b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Spot operator*(Spot a, double k) { return {a.x * k, a.y * k}; }
  friend constexpr double Dot(Spot a, Spot b) { return a.x * b.x + a.y * b.y; }

  double x = 0;
  double y = 0;
};

struct Vector {
  friend constexpr Vector operator+(Vector a, Vector b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
  }
  friend constexpr Vector operator-(Vector a, Vector b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
  }
  friend constexpr Vector operator*(Vector a, Vector b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
  }
  friend constexpr Vector operator*(Vector a, double k) { return {a.x * k, a.y * k, a.z * k}; }
  friend constexpr double Dot(Vector a, Vector b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  constexpr Vector& operator+=(Vector other) { return *this = *this + other; }

  double x = 0;
  double y = 0;
  double z = 0;
};

constexpr double Square(double value) { return value * value; }
inline double Length(auto v) { return std::sqrt(Dot(v, v)); }
inline auto Unit(auto v) { return v * (1 / Length(v)); }

// Turns the spot about the origin, by the angle that `direction` makes with the x axis.
inline Spot Turned(Spot p, Spot direction) {
  const Spot u = Unit(direction);
  return {p.x * u.x - p.y * u.y, p.x * u.y + p.y * u.x};
}

}  // namespace sample
