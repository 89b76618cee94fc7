#pragma once

#include "player/module.h"
#include "player/song_state.h"

namespace player {

// One tick of the song: it starts the next row, or runs the effects of the present one.
void RunTick(const Module& module, SongState& song);

}  // namespace player
