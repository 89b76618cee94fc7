/*
 * Holds the sound of each tone and drum in two constant tables and finds an entry by a word from a
 * score. The spectrum functions give the strength of a single harmonic, and each tone's entry
 * points to one of them. A lookup gives the address of the table's own entry, so the same name
 * gives the same pointer for as long as the program runs. The arrangement relies on this when it
 * keys its samples by instrument pointer.
 */
#include "sample/tunes/instruments.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <span>

namespace sample {
namespace {

double Saw(int harmonic) { return 1.0 / harmonic; }
// Even harmonics keep a fifth of their strength: number 2 gives 0.2 / 2 = 0.1, number 3 the full
// 1/3.
double Hollow(int harmonic) { return (harmonic % 2 == 1 ? 1.0 : 0.2) / harmonic; }
// The harmonics of a pulse that is high for 22% of its cycle, up to a constant factor. Some are
// negative: number 5 gives sin(1.1 pi) / 5, about -0.06.
double Nasal(int harmonic) { return std::sin(0.22 * std::numbers::pi * harmonic) / harmonic; }
// Harmonics 1, 4, 7 and so on stand out: number 4 gives 1/2, but number 5 only 0.04.
double Tine(int harmonic) { return harmonic % 3 == 1 ? 1 / std::sqrt(harmonic) : 0.2 / harmonic; }

// clang-format off
constexpr std::array Tones = std::to_array<Instrument>({
    //                   wave    attack settling sustain  cutoff   loop  vibrato chorus release
    {"bass",        Tone{Saw,    0.004, 0.25,    0.60,     9, 3.0, 0.06,  0,     0,      4}},
    {"upright",     Tone{Saw,    0.008, 0.70,    0.30,     5, 2.2, 0.06,  0,     0,     10}},
    {"slap",        Tone{Nasal,  0.002, 0.22,    0.55,    24, 3.5, 0.06,  0,     0,      3}},
    {"synth-bass",  Tone{Saw,    0.003, 0.15,    0.45,    22, 3.5, 0.06,  0,     0,      3}},
    {"strings",     Tone{Saw,    0.090, 0.10,    1,        5, 5.0, 0.45,  0,     0.45,  16}},
    {"piano",       Tone{Tine,   0.003, 0.45,    0.38,     6, 2.4, 0.05,  0,     0,      7}},
    {"clavier",     Tone{Nasal,  0.002, 0.22,    0.25,    14, 4.0, 0.04,  0,     0,      3}},
    {"harp",        Tone{Saw,    0.003, 0.80,    0,        5, 1.2, 0,     0,     0,     12}},
    {"pluck",       Tone{Hollow, 0.002, 0.22,    0,        9, 1.5, 0,     0,     0,      6}},
    {"bell",        Tone{Tine,   0.002, 0.60,    0.20,     6, 1.5, 0.20,  0,     0.10,  16}},
    {"flute",       Tone{Hollow, 0.035, 0.40,    0.85,     3, 2.4, 0.20, 13,     0,     10}},
    {"horn",        Tone{Saw,    0.025, 0.40,    0.75,     4, 2.8, 0.19, 11,     0,     10}},
    {"square-lead", Tone{Hollow, 0.006, 0.27,    0.65,     8, 4.0, 0.18, 14,     0,      6}},
    {"saw-lead",    Tone{Saw,    0.006, 0.20,    0.70,     8, 4.0, 0.18, 12,     0.12,   5}},
});

// A score calls a drum by its first letter.
constexpr std::array Drums = std::to_array<Instrument>({
    //                level length pitch       noise band
    {"kick",     Drum{1,    0.24,   170,   50, 0.04, 2500}},
    {"snare",    Drum{1,    0.22,   260,  180, 0.66, 3200}},
    {"rim",      Drum{0.6,  0.06,   900,  760, 0.40, 2400}},
    {"tom",      Drum{0.9,  0.24,   230,  147, 0.10, 1500}},
    {"low tom",  Drum{0.9,  0.26,   160,   98, 0.10, 1200}},
    {"hat",      Drum{0.5,  0.07,     0,    0, 1,    8000}},
    {"open hat", Drum{0.45, 0.24,     0,    0, 1,    7500}},
    {"cymbal",   Drum{0.7,  0.85,     0,    0, 1,    6000}},
});
// clang-format on

const Instrument* Find(std::span<const Instrument> table, std::string_view key, auto key_of) {
  const auto found = std::ranges::find(table, key, key_of);
  return found == table.end() ? nullptr : &*found;
}

}  // namespace

const Instrument* FindTone(std::string_view name) { return Find(Tones, name, &Instrument::name); }

// Compares the key with a single letter, so the whole word "kick" finds nothing. The first match
// wins, so each drum needs a first letter of its own.
const Instrument* FindDrum(std::string_view letter) {
  return Find(Drums, letter, [](const Instrument& drum) { return drum.name.substr(0, 1); });
}

}  // namespace sample
