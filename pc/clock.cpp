/*
 * Before either wait, sound is fed and a due frame is shown.
 */
#include "pc/clock.h"

namespace pc {

void Clock::WaitRetrace() { host_.SleepUntil(CatchUp()); }

void Clock::Idle() { host_.AwaitKey(CatchUp()); }

Time Clock::CatchUp() {
  const Time period = video_.RetracePeriod();
  const auto retraces = host_.Now() / period;
  sound_.FeedHost();
  if (video_.Refresh(retraces)) host_.Show(video_.frame());
  // At 35 ms with a period of 10, three retraces have begun and the next is at 40.
  return (retraces + 1) * period;
}

}  // namespace pc
