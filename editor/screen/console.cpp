/*
 * Waits for a key by polling, and redraws the clock before each poll.
 */
#include "editor/screen/console.h"

#include "editor/screen/status_line.h"

namespace editor {

Key Console::ReadKey() {
  for (;;) {
    DrawClock(screen(), machine_.dos.GetTime(), settings_.status_colour);
    if (const std::optional<Key> key = machine_.keyboard.Poll()) return *key;
  }
}

}  // namespace editor
