#pragma once

#include <string_view>
#include <variant>

// What the instruments sound like. Times are in seconds, frequencies in hertz, levels from 0 to 1.
namespace sample {

// The level of a wave's harmonic; the fundamental is number 1.
using Spectrum = double (*)(int harmonic);

// A wave behind a low-pass filter. Level and cutoff fall until the tone has settled.
struct Tone {
  Spectrum spectrum = nullptr;
  double attack = 0.003;
  double settling = 0;
  double sustain = 0;       // the level that it settles on
  double first_cutoff = 0;  // counted in harmonics
  double last_cutoff = 0;
  double loop = 0;     // one swing of the vibrato and the chorus; 0 for a tone that dies away
  double vibrato = 0;  // in cents
  double chorus = 0;
  int release = 4;  // in ticks of the player
};

// A sine that drops in pitch, and a band of noise. Both die away.
struct Drum {
  double level = 1;
  double length = 0;
  double first_pitch = 0;
  double last_pitch = 0;
  double noise = 0;  // its share of the sound
  double noise_band = 0;
};

struct Instrument {
  const Tone* tone() const { return std::get_if<Tone>(&sound); }

  std::string_view name;
  std::variant<Tone, Drum> sound;
};

// Both give null for a name that they do not know.
const Instrument* FindTone(std::string_view name);
const Instrument* FindDrum(std::string_view letter);

}  // namespace sample
