/*
 * Plays compiled scores through the player on a scripted PC and measures the samples that the host
 * collects. Play gives each tune a new machine and returns its sound, which the helpers turn into
 * decibels or hertz for the tests to hold against limits. Lengths and pitches are right only while
 * SampleRate is the rate at which that sound was made. The last test plays nothing and checks
 * sizes alone.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <fstream>
#include <iterator>

#include "player/player.h"
#include "support/test_pc.h"
#include "tunes/music_files.h"

namespace sample {
namespace {

using namespace std::chrono_literals;
using Modules = std::array<formats::Bytes, reader::TuneCount>;
using Sound = std::span<const pc::StereoSample>;

constexpr pc::Port CardPort = 0x220;
constexpr int SampleRate = 30'870;

// Plays a module once, up to the moment at which it begins again.
std::vector<pc::StereoSample> Play(const MusicFiles& files, const reader::Tune& tune) {
  pc::Config config;
  config.ultrasound_port = CardPort;
  support::TestPc pc(config);
  for (const auto& [name, bytes] : files) pc.disk.Write(name, bytes);

  player::Player player(pc.machine.sound, pc.machine.sound.timer);
  player::PlayerInit(player, CardPort);
  player::PlayerLoad(player, pc.machine.dos, tune.file_name, tune.offset);
  player::PlayerStart(player);
  // A reference, so the loop sees the order move. A fall means the tune has jumped back, and two
  // minutes of virtual time end one that never does.
  const int& order = player.song.position.playing_order;
  for (int last_order = 0; order >= last_order && pc.host.Now() < 2min;) {
    last_order = order;
    pc.machine.clock.WaitRetrace();
  }
  player::PlayerStop(player);
  return std::move(pc.host.sound);
}

// Full scale is 0 dB, half of it about -6, and silence minus infinity.
double Decibels(double level) { return 20 * std::log10(level / INT16_MAX); }

double Peak(Sound sound) {
  int peak = 0;
  for (const auto [left, right] : sound) peak = std::max({peak, std::abs(left), std::abs(right)});
  return Decibels(peak);
}

double Loudness(Sound sound) {
  double sum = 0;
  // As int, two samples of -32768 would add up to 2^31 and overflow.
  for (const auto [left, right] : sound) sum += (1.0 * left * left + 1.0 * right * right) / 2;
  return Decibels(std::sqrt(sum / static_cast<double>(sound.size())));
}

// From the first rise through zero to the last, for a tone that has one such rise in a cycle.
double Hertz(Sound sound) {
  // Rises at 100, 170 and 240 are two cycles in 140 samples, which gives 441 Hz. The sound must
  // hold at least two rises.
  std::vector<int> rises;
  for (int i = 1; i < std::ssize(sound); ++i) {
    if (sound[i - 1].left < 0 && sound[i].left >= 0) rises.push_back(i);
  }
  return SampleRate * static_cast<double>(rises.size() - 1) / (rises.back() - rises.front());
}

formats::Bytes CompileFile(const std::string& name) {
  std::ifstream file(SCORES_DIRECTORY "/" + name + ".txt");
  return std::get<formats::Bytes>(CompileScore(std::string(std::istreambuf_iterator(file), {})));
}

TEST(Tunes, PlayFromTheirPlacesLongEnoughAndEquallyLoud) {
  const Modules modules = {CompileFile("copper_morning"), CompileFile("night_train"),
                           CompileFile("paper_boats"), CompileFile("floppy_funk"),
                           CompileFile("kelvano_theme")};
  const MusicFiles files = std::get<MusicFiles>(PlaceModules(modules));

  for (int tune = 0; tune < reader::TuneCount; ++tune) {
    SCOPED_TRACE(tune + 1);
    const std::vector sound = Play(files, reader::TuneTable[tune]);
    // From 50 to 90 seconds. Stopping here on failure keeps the stretches cut below within the
    // sound.
    ASSERT_NEAR(static_cast<double>(sound.size()) / SampleRate, 70, 20);
    EXPECT_LT(Peak(sound), -1);
    EXPECT_NEAR(Loudness(sound), -21, 1.5);
    // No gap at the seam.
    EXPECT_GT(Loudness(Sound(sound).first(SampleRate / 10)), -30);
    EXPECT_GT(Loudness(Sound(sound).last(SampleRate / 2)), -30);
  }
}

TEST(Tunes, EverySemitoneIsInTune) {
  const auto module = std::get<formats::Bytes>(CompileScore(R"(
    voice lead bell 63 1
    part scale
    lead | A4 | Bb4 | B4 | C5 | C#5 | D5 | Eb5 | E5 | F5 | F#5 | G5 | G#5 |
    play scale)"));
  const std::vector sound = Play({{"scale.mod", module}}, {"scale.mod"});

  // 1.92 seconds, or 59270 samples. Each window starts a third of the way in and lasts one second,
  // so it ends before the next note.
  constexpr int BarLength = SampleRate * 4 * 60 / 125;
  for (int semitones = 0; semitones < 12; ++semitones) {
    const Sound settled = Sound(sound).subspan(semitones * BarLength + BarLength / 3, SampleRate);
    // In cents: C5 at 523.25 Hz lies 300 above A4, and 4 either way is allowed.
    EXPECT_NEAR(1200 * std::log2(Hertz(settled) / 440), 100 * semitones, 4);
  }
}

TEST(Tunes, AModuleMayFillItsPlaceButNoMore) {
  Modules modules;
  // A size equal to the next tune's offset still fits. Index 1 is tune 2 in the message, which
  // counts from one.
  modules[1].resize(reader::TuneTable[2].offset);
  EXPECT_TRUE(std::holds_alternative<MusicFiles>(PlaceModules(modules)));

  modules[1].resize(modules[1].size() + 2);
  EXPECT_EQ(std::get<Mistake>(PlaceModules(modules)).what,
            "tune 2 is too long for its place by 2 bytes");
}

}  // namespace
}  // namespace sample
