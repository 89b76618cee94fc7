/*
 * Moves keys from the host into the buffer and hands them out in order, idling the clock while
 * there are none. HasKey does the fetching, so it runs before the buffer is looked at.
 */
#include "pc/keyboard.h"

#include <algorithm>

namespace pc {

std::optional<Key> Keyboard::Poll() {
  if (HasKey()) return Take();
  clock_.Idle();
  return std::nullopt;
}

Key Keyboard::Wait() {
  Peek();
  return Take();
}

Key Keyboard::Peek() {
  while (!HasKey()) clock_.Idle();
  return buffer_.front();
}

void Keyboard::Flush() {
  if (HasKey()) std::erase_if(buffer_, [](Key key) { return key != Key::Close; });
}

bool Keyboard::CloseRequested() {
  return HasKey() && std::ranges::find(buffer_, Key::Close) != buffer_.end();
}

void Keyboard::DismissClose() {
  if (HasKey() && buffer_.front() == Key::Close) buffer_.pop_front();
}

bool Keyboard::HasKey() {
  while (const std::optional<Key> key = host_.TakeKey()) buffer_.push_back(*key);
  return !buffer_.empty();
}

Key Keyboard::Take() {
  const Key key = buffer_.front();
  // Close stays at the front, so keys behind it cannot be read before DismissClose.
  if (key != Key::Close) buffer_.pop_front();
  return key;
}

}  // namespace pc
