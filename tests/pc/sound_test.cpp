/*
 * Tests the emulated Ultrasound at two levels. The Voice tests mix a single voice straight into a
 * buffer, while SoundTest drives the whole device through its ports and collects what reaches the
 * host as the test clock moves on.
 */
#include "support/sound.h"

#include <gmock/gmock.h>

#include "support/test_pc.h"

namespace pc {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

// Voice addresses carry 9 fractional bits, so one sample is 512.
constexpr std::uint32_t At(double address) { return static_cast<std::uint32_t>(address * 512); }

// The left side of a voice at half gain, as sample values, over the memory 0, 10, 20 ...
std::vector<float> Play(Voice& voice, int frames) {
  std::vector<std::int8_t> memory(gf1::MemorySize);
  for (int i = 0; i < 12; ++i) memory[i] = static_cast<std::int8_t>(10 * i);
  std::vector<StereoLevel> mix(frames);
  voice.AddTo(mix, SampleMemory(memory));
  std::vector<float> values;
  for (const StereoLevel& level : mix) values.push_back(level[0] / 128);
  return values;
}

TEST(Voice, InterpolatesAndLoopsOrStops) {
  const Voice once = {
      .control = 0, .frequency = 1536, .start = At(1), .end = At(4), .pan = 0, .volume = 0xF00};
  Voice voice = once;
  // The voice begins at location 0 and moves 1.5 samples a frame: 0, 1.5 and 3 give 0, 15 and 30.
  // The next step, 4.5, passes the end at 4.
  EXPECT_THAT(Play(voice, 5), ElementsAre(0, 15, 30, 0, 0));
  EXPECT_EQ(voice.location, At(4));

  voice = once;
  voice.control = 8;
  // With looping on, 4.5 goes back by the loop length of 3 to 1.5, hence 15 again.
  EXPECT_THAT(Play(voice, 6), ElementsAre(0, 15, 30, 15, 30, 15));
}

TEST(Voice, RampsAtItsRateAndStopsOnTheBound) {
  Voice voice = {.volume = 0x800,
                 .ramp_control = 0x00,
                 .ramp_rate = 0x40 | 10,
                 .ramp_start = 0x700,
                 .ramp_end = 0x820};
  Play(voice, 23);
  EXPECT_EQ(voice.volume, 0x800 + 20);
  Play(voice, 100);
  EXPECT_EQ(voice.volume, 0x820);
  // Bit 0x40 turns the ramp downward, towards ramp_start.
  voice.ramp_control = 0x40;
  voice.ramp_rate = 63;
  Play(voice, 100);
  EXPECT_EQ(voice.volume, 0x700);
}

struct SoundTest : testing::Test, support::TestPc {
  SoundTest() : TestPc({.ultrasound_port = 0x240}) {}

  void Write(int number, int data) {
    // The register number must be selected before its data. Byte-wide registers take the high half
    // of the word, which is why values such as 0x0300 are shifted up.
    machine.sound.Out(0x343, static_cast<std::uint8_t>(number));
    machine.sound.OutWord(0x344, static_cast<std::uint16_t>(data));
  }

  support::Sound Listen(Time duration) {
    const std::size_t start = host.sound.size();
    // Feeding on both sides of the sleep makes the device render the time between. The result is a
    // view into host.sound, so use it before listening again.
    machine.sound.FeedHost();
    host.SleepUntil(host.Now() + duration);
    machine.sound.FeedHost();
    return support::Sound(host.sound).subspan(start);
  }
};

TEST_F(SoundTest, TheSumSaturatesAndAFrozenVoiceLeavesNoOffset) {
  Write(0x4C, 0x0300);
  // 0xD3 selects 20 active voices, at which the chip runs at 30,870 frames a second, the count
  // expected below.
  Write(0x0E, 0xD300);
  machine.sound.Out(0x347, 127);
  for (std::uint8_t voice = 0; voice < 4; ++voice) {
    machine.sound.Out(0x342, voice);
    // Four voices hold the same sample of 127 at full volume. Their sum exceeds 16 bits at first,
    // and as it never changes, it must fade to zero.
    Write(0x04, 1);
    Write(0x09, 0xFFF0);
    Write(0x00, 0);
  }
  EXPECT_TRUE(Listen(1s).empty()) << "the device opens with the output";

  machine.sound.Out(0x240, 1);
  const support::Sound sound = Listen(1s);
  EXPECT_EQ(sound.size(), 30'870u);
  EXPECT_EQ(sound.front().left, INT16_MAX);
  EXPECT_EQ(support::Level(sound.last(1000)), 0);

  machine.sound.Out(0x240, 3);
  // This changes the held sample, a step that would be heard if the output were on.
  machine.sound.Out(0x347, 0);
  EXPECT_EQ(support::Level(Listen(10ms)), 0) << "muted";
}

TEST_F(SoundTest, TheTimerInterruptsAtItsRateOnceAcknowledged) {
  machine.sound.Out(0x240, 1);
  int interrupts = 0;
  bool acknowledge = true;
  machine.sound.timer.SetVector([&] {
    ++interrupts;
    if (acknowledge) machine.sound.Out(0x20, 0x20);
  });
  Listen(10s);
  // The timer starts at its usual 18.2 Hz.
  EXPECT_EQ(std::exchange(interrupts, 0), 182);

  machine.sound.Out(0x43, 0x36);
  // The divisor goes low byte first: 0x04A9 is 1193, and 1,193,182 / 1193 is about 1000.15 Hz.
  machine.sound.Out(0x40, 0xA9);
  machine.sound.Out(0x40, 0x04);
  Listen(10s);
  EXPECT_EQ(std::exchange(interrupts, 0), 10'001);

  acknowledge = false;
  Listen(1s);
  // Without the end-of-interrupt command to port 0x20, the first interrupt blocks those after it.
  EXPECT_EQ(interrupts, 1);
}

}  // namespace
}  // namespace pc
