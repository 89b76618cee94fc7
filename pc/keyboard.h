#pragma once

#include <deque>
#include <optional>

#include "pc/clock.h"
#include "pc/host.h"
#include "pc/key.h"

namespace pc {

// The BIOS keyboard, with a type-ahead buffer that never overflows.
//
// A request to close arrives as Key::Close behind the keys typed before it. Reading does not take
// it away, so it answers every loop on the way out until the program calls DismissClose.
class Keyboard {
 public:
  Keyboard(Host& host, Clock& clock) : host_(host), clock_(clock) {}

  // Takes the next key. If there is none, it sleeps until one arrives or the next retrace starts.
  std::optional<Key> Poll();

  // Both wait for the next key; Peek leaves it in the buffer.
  Key Wait();
  Key Peek();

  // Empties the type-ahead buffer. A request to close stays.
  void Flush();

  // Whether a request to close has arrived, also behind keys that are still to be read.
  bool CloseRequested();
  void DismissClose();

 private:
  bool HasKey();
  Key Take();

  Host& host_;
  Clock& clock_;
  std::deque<Key> buffer_;
};

}  // namespace pc
