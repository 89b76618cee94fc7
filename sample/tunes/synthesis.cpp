#include "sample/tunes/synthesis.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace sample {
namespace {

constexpr double Turn = 2 * std::numbers::pi;
constexpr double CentsPerOctave = 1200;

int NearestEven(double count) { return 2 * static_cast<int>(std::lround(count / 2)); }

// From 1 at the start to 0 at `end`, which it reaches without a corner.
double Fall(double time, double end) { return std::pow(1 - std::min(time / end, 1.0), 3); }

double Rise(double time, double end) { return std::min(time / end, 1.0); }

void ScaleToPeak(std::vector<double>& levels, double peak) {
  const auto [lowest, highest] = std::ranges::minmax(levels);
  for (double& level : levels) level *= peak / std::max(-lowest, highest);
}

// Where a tone stands in its wave and in its loop, as angles.
struct Phases {
  double wave = 0;
  double loop = 0;
};

double SumHarmonics(const Tone& tone, int count, double cutoff, Phases phases) {
  double sum = 0;
  for (int harmonic = 1; harmonic <= count; ++harmonic) {
    // Harmonics that are out of step with each other give a lower peak for the same loudness.
    const double stagger = harmonic * harmonic;
    const double passed = 1 / std::hypot(1, std::pow(harmonic / cutoff, 2));
    const double beat = 1 + tone.chorus * std::cos(harmonic * phases.loop + stagger);
    sum += tone.spectrum(harmonic) * passed * beat * std::sin(harmonic * phases.wave + stagger);
  }
  return sum;
}

// White noise through a broad band-pass.
class Noise {
 public:
  Noise(double band, double rate) : gain_(std::tan(Turn / 2 * band / rate)) {}

  double Next() {
    const double white = 2.0 * static_cast<double>(random_()) / std::minstd_rand::max() - 1;
    const double band = (gain_ * (white - low_) + band_) / (1 + gain_ * (gain_ + 1));
    low_ += 2 * gain_ * band;
    band_ = 2 * band - band_;
    return 2 * band;
  }

 private:
  std::minstd_rand random_;
  double gain_;
  double band_ = 0;
  double low_ = 0;
};

}  // namespace

Waveform Synthesise(const Tone& tone, double hertz, double rate) {
  constexpr double Bandwidth = 0.4;  // of the rate; the card's interpolation roughens what is above
  constexpr int Overhang = 2;  // at the loop's end, the card interpolates towards the next level

  // The loop holds a whole number of cycles, so it has no seam.
  const double cycles = std::round(hertz * (tone.loop > 0 ? tone.loop : 1));
  const int span = NearestEven(cycles * rate / hertz);
  const int harmonics = static_cast<int>(Bandwidth * rate / hertz);
  const double vibrato_angle = cycles * (std::exp2(tone.vibrato / CentsPerOctave) - 1);

  Waveform wave{.levels = {},
                .loop_start = NearestEven(tone.settling * rate),
                .loop_length = tone.loop > 0 ? span : 0};
  for (int i = 0; i < wave.loop_start + wave.loop_length + Overhang; ++i) {
    const double time = i / rate;
    const double fall = Fall(time, tone.settling);
    const double loop = Turn * i / span;
    const double vibrato = vibrato_angle * Rise(time, tone.settling) * std::sin(loop);
    const double cutoff = std::lerp(tone.last_cutoff, tone.first_cutoff, fall);
    wave.levels.push_back(Rise(time, tone.attack) * std::lerp(tone.sustain, 1, fall) *
                          SumHarmonics(tone, harmonics, cutoff, {cycles * loop + vibrato, loop}));
  }
  ScaleToPeak(wave.levels, 1);
  return wave;
}

Waveform Synthesise(const Drum& drum, double rate) {
  constexpr double PitchDropTime = 0.07;
  constexpr double Drive = 2.4;  // rounds the first peaks off, which gives the drum body

  Waveform wave;
  Noise noise(drum.noise_band, rate);
  double phase = 0;
  for (int i = 0; i < NearestEven(drum.length * rate); ++i) {
    const double time = i / rate;
    const double sound = std::lerp(std::sin(phase), noise.Next(), drum.noise);
    wave.levels.push_back(std::tanh(Drive * sound * Fall(time, drum.length)));
    phase += Turn / rate * std::lerp(drum.last_pitch, drum.first_pitch, Fall(time, PitchDropTime));
  }
  ScaleToPeak(wave.levels, drum.level);
  return wave;
}

}  // namespace sample
