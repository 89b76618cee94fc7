/*
 * Reads a module in the order in which the file stores it: header, patterns, then the data of each
 * sample, which goes straight to the card's memory. Nothing in the file gives the position of a
 * part, so each step must consume exactly its own bytes for the next to start in the right place.
 * The header and patterns are read before the card is touched, so a failed load leaves it as it
 * was.
 */
#include "player/loader.h"

#include <algorithm>
#include <span>

namespace player {
namespace {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

// The ModuleHeader.
constexpr std::size_t SampleHeadersAt = 20;
constexpr std::size_t SampleHeaderSize = 30;
// The 31 sample headers end here: 20 + 31 * 30 = 950.
constexpr std::size_t SongLengthAt = 950;
constexpr std::size_t RestartPosAt = 951;
constexpr std::size_t OrdersAt = 952;
constexpr std::size_t ModuleHeaderSize = 1084;

// A SampleHeader.
constexpr std::size_t LengthAt = 22;
constexpr std::size_t FinetuneAt = 24;
constexpr std::size_t VolumeAt = 25;
constexpr std::size_t LoopStartAt = 26;
constexpr std::size_t LoopLengthAt = 28;

constexpr std::size_t CellSize = 4;
constexpr std::size_t PatternSize = PatternRows * ChannelCount * CellSize;
constexpr int LongestEmptySample = 4;
// A header can state up to 131,070 bytes; what lies beyond this limit is read but not uploaded.
constexpr int LongestSample = 65'534;

constexpr std::array<int, ChannelCount> PanTable = {6, 6, 9, 9, 9, 9, 6, 6};

// The header counts in 16-bit words, and is big-endian.
int ByteCountAt(ByteView header, std::size_t at) { return 2 * (header[at] << 8 | header[at + 1]); }

PatternCell DecodeCell(ByteView bytes) {
  // The sample number is split over two bytes. The bytes 11h ACh 4Ch 20h mean sample 14h, period
  // 1ACh = 428 and effect Ch with parameter 20h. Numbers above 31 become 0, for no sample, since
  // Module::sample could not look them up.
  const int sample = (bytes[0] & 0xF0) | bytes[2] >> 4;
  return {.sample = static_cast<std::uint8_t>(sample <= SampleCount ? sample : 0),
          .period = static_cast<std::uint16_t>((bytes[0] & 0x0F) << 8 | bytes[1]),
          .effect = static_cast<std::uint8_t>(bytes[2] & 0x0F),
          .param = bytes[3]};
}

Pattern DecodePattern(ByteView bytes) {
  Pattern pattern;
  for (auto& row : pattern) {
    for (PatternCell& cell : row) {
      cell = DecodeCell(bytes);
      bytes = bytes.subspan(CellSize);
    }
  }
  return pattern;
}

// The pad byte behind the sample gives the card something to interpolate towards.
void UploadSample(Card& card, ByteView data, int& dram_ptr) {
  for (const std::uint8_t byte : data) card.PokeDram(dram_ptr++, byte);
  // `data` must not be empty; ReadSample sees to that by returning early for very short samples.
  card.PokeDram(dram_ptr++, data.back());
}

SampleInfo ReadSample(ByteView header, pc::File& file, Card& card, int& dram_ptr) {
  SampleInfo sample{.default_volume = header[VolumeAt], .finetune = header[FinetuneAt] & 0x0F};
  const int stored_length = ByteCountAt(header, LengthAt);
  // The read comes before the checks below because a sample that is not uploaded must still be
  // passed over in the file.
  Bytes data = file.Read(stored_length).value_or(Bytes{});

  const int length = std::min(stored_length, LongestSample);
  // The 1 is for the pad byte. A sample that does not fit keeps its volume and finetune, but has
  // length 0.
  if (length <= LongestEmptySample || dram_ptr + length + 1 > gf1::MemorySize) return sample;
  sample.dram_start = dram_ptr;
  sample.sample_length = length;
  // This cuts a sample that is too long, and fills up with zeros one that the file ends in.
  data.resize(length);
  UploadSample(card, data, dram_ptr);

  if (const int loop_start = ByteCountAt(header, LoopStartAt); loop_start < length) {
    sample.loop_start = loop_start;
    // In a sample of 1000 bytes, a loop of 500 from 600 is shortened to 400. A loop starting at or
    // after the end is dropped.
    sample.loop_length = std::min(ByteCountAt(header, LoopLengthAt), length - loop_start);
  }
  return sample;
}

void SetChannelPans(Card& card) {
  for (int channel = 0; channel < ChannelCount; ++channel) {
    // The pan register belongs to the selected voice, so the selection must come first.
    card.SelectVoice(channel);
    card.WriteGf1Byte(gf1::Register::PanPosition, PanTable[channel]);
  }
}

}  // namespace

std::optional<Module> ReadModule(pc::File& file, Card& card) {
  const std::optional<Bytes> header = file.ReadExactly(ModuleHeaderSize);
  if (!header) return std::nullopt;

  Module module;
  module.song_length = std::min<int>((*header)[SongLengthAt], MaxOrders);
  module.restart_pos = (*header)[RestartPosAt];
  std::copy_n(header->begin() + OrdersAt, MaxOrders, module.orders.begin());

  // All 128 orders count, even those past song_length: their patterns are in the file too, and
  // skipping them would make the samples start at the wrong place.
  module.patterns.resize(std::ranges::max(module.orders) + 1);
  for (Pattern& pattern : module.patterns) {
    const std::optional<Bytes> bytes = file.ReadExactly(PatternSize);
    if (!bytes) return std::nullopt;
    pattern = DecodePattern(*bytes);
  }

  int dram_ptr = 0;
  ByteView sample_header = ByteView(*header).subspan(SampleHeadersAt);
  for (SampleInfo& sample : module.samples) {
    sample = ReadSample(sample_header, file, card, dram_ptr);
    sample_header = sample_header.subspan(SampleHeaderSize);
  }
  SetChannelPans(card);
  return module;
}

}  // namespace player
