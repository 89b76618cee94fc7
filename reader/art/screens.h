#pragma once

#include "pc/video/text_screen.h"

namespace reader {

// 80x50, without the title and the results.
extern const pc::TextScreen SelfTestScreen;

// 80x50, with empty boxes. Every vote file carries a copy.
extern const pc::TextScreen VoterScreen;

// 80x25.
extern const pc::TextScreen ExitScreen;

}  // namespace reader
