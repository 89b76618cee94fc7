/*
 * Plays modules through the real player on a simulated sound card and measures the recorded
 * samples. Play gives each module a PC of its own, with a copy of the disk, and records until the
 * song begins again. The tests then judge length, loudness and pitch from the sound alone; the
 * last one checks only how much room a module has in its file.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <sstream>

#include "player/player.h"
#include "sample/assembly.h"
#include "sample/tunes/music_files.h"
#include "support/sound.h"
#include "support/test_pc.h"

namespace sample {
namespace {

using namespace std::chrono_literals;
using support::Sound;

constexpr pc::Port CardPort = 0x220;
constexpr int SampleRate = 30'870;

// Plays a module once, up to the moment at which it begins again.
std::vector<pc::StereoSample> Play(const support::TemporaryDirectory& disk,
                                   const reader::Tune& tune) {
  support::TestPc pc({.ultrasound_port = CardPort});
  std::filesystem::copy(disk.path(), pc.disk.path());

  player::Player player(pc.machine.sound, pc.machine.sound.timer);
  player::PlayerInit(player, CardPort);
  player::PlayerLoad(player, pc.machine.dos, tune.file_name, tune.offset);
  player::PlayerStart(player);
  // A reference, so the loop sees the player move on while WaitRetrace lets time pass. An order
  // lower than the last one means the song has wrapped. A song with a single order never gets
  // lower and is cut at two minutes.
  const int& order = player.song.position.playing_order;
  for (int last_order = 0; order >= last_order && pc.host.Now() < 2min;) {
    last_order = order;
    pc.machine.clock.WaitRetrace();
  }
  player::PlayerStop(player);
  return std::move(pc.host.sound);
}

// Relative to full scale: half of INT16_MAX is about -6 dB, and silence is minus infinity.
double Decibels(double level) { return 20 * std::log10(level / INT16_MAX); }

double Peak(Sound sound) {
  int peak = 0;
  for (const auto [left, right] : sound) peak = std::max({peak, std::abs(left), std::abs(right)});
  return Decibels(peak);
}

double Loudness(Sound sound) {
  // The root of the mean square of both sides: equal sides keep their level, and one silent side
  // costs 3 dB.
  return Decibels(std::hypot(support::Level(sound), support::Level(sound, support::RightSide)) /
                  std::sqrt(2));
}

TEST(Tunes, PlayFromTheirPlacesLongEnoughAndEquallyLoud) {
  support::TestPc pc;
  ASSERT_EQ(PublishTunes(SAMPLE_SOURCES "/scores", pc.machine.dos), std::nullopt);

  for (int tune = 0; tune < reader::TuneCount; ++tune) {
    SCOPED_TRACE(tune + 1);
    const std::vector sound = Play(pc.disk, reader::TuneTable[tune]);
    ASSERT_NEAR(static_cast<double>(sound.size()) / SampleRate, 70, 20);
    EXPECT_LT(Peak(sound), -1);
    EXPECT_NEAR(Loudness(sound), -21, 1.5);
    // No gap at the seam.
    EXPECT_GT(Loudness(Sound(sound).first(SampleRate / 10)), -30);
    EXPECT_GT(Loudness(Sound(sound).last(SampleRate / 2)), -30);
  }
}

TEST(Tunes, EverySemitoneIsInTune) {
  std::istringstream source(R"(
    voice lead bell 63 1
    part scale
    lead | A4 | Bb4 | B4 | C5 | C#5 | D5 | Eb5 | E5 | F5 | F#5 | G5 | G#5 |
    play scale)");
  formats::Bytes module;
  ASSERT_EQ(CompileScore(source, module), std::nullopt);
  const support::TemporaryDirectory disk;
  disk.Write("scale.mod", module);
  const std::vector sound = Play(disk, {"scale.mod"});

  // A bar of four beats at 125 a minute lasts 1.92 seconds, here 59,270 samples.
  constexpr int BarLength = SampleRate * 4 * 60 / 125;
  for (int semitones = 0; semitones < 12; ++semitones) {
    // Skips the first third of the bar, where the bell is struck; the second that follows still
    // ends inside the same bar.
    const Sound settled = Sound(sound).subspan(semitones * BarLength + BarLength / 3, SampleRate);
    // In hundredths of a semitone above A4: C5, three semitones up, must give 300, within 4.
    EXPECT_NEAR(1200 * std::log2(support::Pitch(settled, SampleRate) / 440), 100 * semitones, 4);
  }
}

TEST(Tunes, AModuleMayFillItsPlaceButNoMore) {
  support::TestPc pc;
  Modules modules;
  // Index 1 is tune 2, whose place ends where the next tune starts.
  modules[1].resize(reader::TuneTable[2].offset);
  EXPECT_EQ(WriteMusicFiles(modules, pc.machine.dos), std::nullopt);

  modules[1].resize(modules[1].size() + 2);
  EXPECT_EQ(WriteMusicFiles(modules, pc.machine.dos),
            "tune 2 is too long for its place by 2 bytes");
}

}  // namespace
}  // namespace sample
