/*
 * Checks how the keyboard waits on the test host's clock and how a request to close the window
 * behaves among ordinary keys.
 */
#include <gtest/gtest.h>

#include "support/test_pc.h"

namespace pc {
namespace {

using namespace std::chrono_literals;

struct KeyboardTest : testing::Test, support::TestPc {
  Keyboard& keyboard = machine.keyboard;
};

TEST_F(KeyboardTest, AnEmptyPollSleepsUntilTheRetraceOrAKey) {
  host.Send(Key::F1, 20ms);
  EXPECT_FALSE(keyboard.Poll());
  // The poll gives up at the first retrace, about 14.3 ms; Wait then wakes at 20 ms for the key,
  // ahead of the second retrace.
  EXPECT_EQ(host.Now(), Time(1s) / 70);
  EXPECT_EQ(keyboard.Wait(), Key::F1);
  EXPECT_EQ(host.Now(), 20ms);
}

TEST_F(KeyboardTest, ARequestToCloseWaitsItsTurnAndStaysUntilDismissed) {
  for (const Key key : {Key{'a'}, Key{'b'}, Key::Close, Key{'c'}}) host.Send(key);
  EXPECT_TRUE(keyboard.CloseRequested());
  EXPECT_EQ(keyboard.Wait(), Key{'a'});
  // This drops 'b' but keeps Close, which is then returned repeatedly until dismissed.
  keyboard.Flush();
  EXPECT_EQ(keyboard.Wait(), Key::Close);
  EXPECT_EQ(keyboard.Poll(), Key::Close);
  keyboard.DismissClose();
  EXPECT_FALSE(keyboard.Poll());
}

}  // namespace
}  // namespace pc
