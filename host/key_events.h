#pragma once

#include <SDL.h>

#include <span>
#include <vector>

#include "pc/key.h"

namespace host {

// The PC's keys in a batch of SDL's events. Characters come from text input and all other keys from
// key events; a key event and the text right behind it are one key.
std::vector<pc::Key> KeysOfEvents(std::span<const SDL_Event> events);

}  // namespace host
