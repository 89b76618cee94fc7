#pragma once

#include "player/song_state.h"

namespace player {

// Both carry out the channel's `effect` and `param`: the one on the tick that starts the row, the
// other on each of the row's further ticks.
void RunRowEffect(ChannelState& channel, SongState& song);
void RunTickEffect(ChannelState& channel, SongState& song);

// What the sequencer must know of an effect when it starts a row.
bool SlidesToNote(const PatternCell& cell);
bool DelaysNote(const PatternCell& cell);
bool RefreshesFrequency(const PatternCell& cell);

}  // namespace player
