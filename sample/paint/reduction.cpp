/*
 * Reduces an exposure to a limited range of palette entries. ChooseColours gathers the distinct
 * shades, splits them into clusters and takes the mean of each as a colour. Reduce writes these
 * colours into a copy of the palette, then picks an entry for each pixel with Dithered, which
 * mixes two colours by a threshold that varies with the place.
 */
#include "sample/paint/reduction.h"

#include <algorithm>
#include <array>
#include <map>
#include <span>

namespace sample {
namespace {

constexpr double DacMaximum = 63;

constexpr int PatternSize = 4;
constexpr int Thresholds[PatternSize][PatternSize] = {
    {0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

using DacColour = std::array<std::uint8_t, 3>;

DacColour ToDac(Colour colour) {
  // Adding a half rounds to the nearest level, so 0.5 becomes 32. The parts must lie from 0 to 1,
  // as Expose leaves them.
  const auto level = [](double part) { return static_cast<std::uint8_t>(part * DacMaximum + 0.5); };
  return {level(colour.x), level(colour.y), level(colour.z)};
}

Colour FromDac(DacColour dac) {
  return Colour{1. * dac[0], 1. * dac[1], 1. * dac[2]} * (1 / DacMaximum);
}

struct Shade {
  Colour colour;
  double weight;
};

// Weighing by the root of the count keeps a wide sky from crowding out a few stars.
std::vector<Shade> ShadesOf(const Exposure& exposure) {
  std::map<DacColour, int> counts;
  for (const Colour pixel : exposure.pixels) ++counts[ToDac(pixel)];
  std::vector<Shade> shades;
  shades.reserve(counts.size());
  for (const auto& [dac, count] : counts) shades.push_back({FromDac(dac), std::sqrt(count)});
  return shades;
}

// Shades that will share one entry.
struct Cluster {
  // Needs at least one shade, as the mean is divided by the total weight. The spread is the
  // weighted sum of squared distances from the mean, kept apart for each component.
  explicit Cluster(std::span<Shade> members) : shades(members) {
    double total = 0;
    for (const auto& [colour, weight] : shades) {
      mean += colour * weight;
      total += weight;
    }
    mean = mean * (1 / total);
    for (const auto& [colour, weight] : shades)
      spread += (colour - mean) * (colour - mean) * weight;
  }

  // A lone shade counts as 0 whatever rounding leaves in its spread, so it is never split.
  double error() const { return shades.size() > 1 ? Dot(spread, White) : 0; }

  // Cuts at the mean of the widest component, keeps one half and returns the other.
  Cluster Split() {
    constexpr std::array Axes = {&Colour::x, &Colour::y, &Colour::z};
    const auto axis = *std::ranges::max_element(Axes, {}, [&](auto part) { return spread.*part; });
    const auto is_low = [&](const Shade& shade) { return shade.colour.*axis < mean.*axis; };
    // By hand, since std::stable_partition draws a deprecation warning from some libraries.
    const std::vector<Shade> all(shades.begin(), shades.end());
    const auto cut = std::ranges::copy_if(all, shades.begin(), is_low).out;
    std::ranges::remove_copy_if(all, cut, is_low);
    // Must come before the next line, which shortens the span whose end is used here.
    const Cluster upper({cut, shades.end()});
    *this = Cluster({shades.begin(), cut});
    return upper;
  }

  std::span<Shade> shades;
  Colour mean;
  Vector spread;
};

std::vector<Colour> ChooseColours(const Exposure& exposure, int count) {
  std::vector<Shade> shades = ShadesOf(exposure);
  std::vector clusters = {Cluster(shades)};
  while (std::ssize(clusters) < count) {
    Cluster& worst = *std::ranges::max_element(clusters, {}, &Cluster::error);
    // Each cluster is down to one shade, so the picture has fewer colours than there is room for.
    if (worst.error() == 0) break;
    // The split is complete before the vector grows, which may move the clusters and leave the
    // reference dangling.
    clusters.push_back(worst.Split());
  }
  std::vector<Colour> colours;
  colours.reserve(clusters.size());
  // Rounded to what the palette can hold, so that dithering reckons with the colours that are
  // really shown.
  for (const Cluster& cluster : clusters) colours.push_back(FromDac(ToDac(cluster.mean)));
  return colours;
}

std::size_t Nearest(std::span<const Colour> colours, Colour wanted) {
  std::size_t nearest = 0;
  double least = Dot(White, White);
  for (std::size_t i = 0; i < colours.size(); ++i) {
    const Vector miss = colours[i] - wanted;
    // On a tie the earlier colour stays.
    if (Dot(miss, miss) >= least) continue;
    least = Dot(miss, miss);
    nearest = i;
  }
  return nearest;
}

// The nearest colour or one on the far side of the wanted one, each as often as it takes to mix it.
std::size_t Dithered(std::span<const Colour> colours, Colour wanted, double threshold) {
  const std::size_t near = Nearest(colours, wanted);
  const Vector miss = wanted - colours[near];
  // In greys, with 0.4 nearest to a wanted 0.5, this looks around 0.7 and may find 0.8. The wanted
  // one lies a quarter of the way there, so thresholds below 0.25 take the far colour, and three
  // parts of 0.4 with one of 0.8 make 0.5. If both are the same colour, the step is 0 and the near
  // one is taken.
  const std::size_t far = Nearest(colours, wanted + miss * 2);
  const Vector step = colours[far] - colours[near];
  if (near > far) threshold = 1 - threshold;  // the pattern must not turn over half way
  return Dot(miss, step) > threshold * Dot(step, step) ? far : near;
}

double ThresholdAt(int x, int y, Dither dither) {
  // A mix of 0.4 passes one threshold and not the other, so the two colours take turns row by row.
  // Below 0.25 the nearest colour stands alone.
  if (dither == Dither::Lines) return y % 2 == 0 ? 0.25 : 0.75;
  // The half centres the 16 steps, which run from 1/32 to 31/32.
  return (Thresholds[y % PatternSize][x % PatternSize] + 0.5) / Square(PatternSize);
}

}  // namespace

Canvas Reduce(const Exposure& exposure, const pc::Palette& palette, EntryRange range,
              Dither dither) {
  // Both ends of the range count, so 2 to 9 gives room for 8 colours.
  const std::vector<Colour> colours = ChooseColours(exposure, range.last - range.first + 1);
  Canvas canvas{exposure.width, {}, palette};
  // Three components make an entry. Entries outside the range, and those left over if fewer
  // colours were found, keep what the given palette has.
  auto component = canvas.palette.begin() + 3 * range.first;
  for (const Colour colour : colours) component = std::ranges::copy(ToDac(colour), component).out;

  for (int i = 0; i < std::ssize(exposure.pixels); ++i) {
    const double threshold = ThresholdAt(i % canvas.width, i / canvas.width, dither);
    const std::size_t index = Dithered(colours, exposure.pixels[i], threshold);
    canvas.pixels.push_back(static_cast<std::uint8_t>(range.first + index));
  }
  return canvas;
}

}  // namespace sample
