#pragma once

#include <cstdint>

namespace pc {

using Port = int;

// The I/O ports. One at which nothing listens takes every write and reads as all ones.
class Ports {
 public:
  virtual ~Ports() = default;

  virtual std::uint8_t In(Port port) = 0;
  virtual std::uint16_t InWord(Port port) = 0;
  virtual void Out(Port port, std::uint8_t value) = 0;
  virtual void OutWord(Port port, std::uint16_t value) = 0;
};

}  // namespace pc
