#pragma once

#include <optional>

#include "pc/dos/file.h"
#include "player/card.h"
#include "player/module.h"

namespace player {

// Reads an 8-channel module from the file's position, uploads its samples and sets the voices'
// pans. Fails if the file ends inside the header or the patterns; missing sample data is silence.
std::optional<Module> ReadModule(pc::File& file, Card& card);

}  // namespace player
