/*
 * Lays an arrangement out as the bytes of a module: title, sample headers, order list, signature,
 * pattern cells, then the sample data. The parts have fixed sizes and places, so the writes must
 * keep this order, and the sample data must follow the order of the headers.
 */
#include "sample/tunes/module_file.h"

#include <cmath>

#include "sample/big_endian.h"

namespace sample {
namespace {

using formats::ByteWriter;

constexpr std::string_view Signature = "8CHN";
constexpr std::size_t TitleSize = 20;
constexpr std::size_t SampleNameSize = 22;
constexpr int RestartPosition = 0;
constexpr int LengthOfNoLoop = 2;

void WriteText(ByteWriter& out, std::string_view text, std::size_t size) {
  text = text.substr(0, size);
  out.Append(text);
  out.Zeros(size - text.size());
}

void WriteSampleHeader(ByteWriter& out, const Sample& sample) {
  const Waveform& wave = sample.wave;
  const bool looped = wave.loop_length > 0;
  WriteText(out, sample.name, SampleNameSize);
  // Lengths and loop points are counted in words of two bytes, so the waveforms need even sizes.
  AppendBigEndian(out, wave.levels.size() / 2);
  out.Byte(sample.finetune);
  out.Byte(sample.volume);
  AppendBigEndian(out, (looped ? wave.loop_start : 0) / 2);
  AppendBigEndian(out, (looped ? wave.loop_length : LengthOfNoLoop) / 2);
}

void WriteCell(ByteWriter& out, const player::PatternCell& cell) {
  // The sample number is split around the period. Sample 0x1A with period 0x1AC, effect 0xC and
  // parameter 0x20 gives the words 0x11AC and 0xAC20.
  AppendBigEndian(out, (cell.sample & 0xF0) << 8 | cell.period);
  AppendBigEndian(out, (cell.sample & 0x0F) << 12 | cell.effect << 8 | cell.param);
}

}  // namespace

formats::Bytes EncodeModule(const Arrangement& arrangement) {
  // This is a copy, so the padding below leaves the caller's arrangement alone.
  auto [title, samples, rows] = arrangement;
  const std::size_t patterns = (rows.size() + player::PatternRows - 1) / player::PatternRows;
  samples.resize(player::SampleCount);
  rows.resize(patterns * player::PatternRows);

  ByteWriter out;
  WriteText(out, title, TitleSize);
  for (const Sample& sample : samples) WriteSampleHeader(out, sample);
  out.Byte(patterns);
  out.Byte(RestartPosition);
  for (std::size_t pattern = 0; pattern < patterns; ++pattern) out.Byte(pattern);
  // Arrange has limited the rows, so this difference cannot drop below zero.
  out.Zeros(player::MaxOrders - patterns);
  out.Append(Signature);
  for (const Row& row : rows) {
    for (const player::PatternCell& cell : row) WriteCell(out, cell);
  }
  for (const Sample& sample : samples) {
    for (const double level : sample.wave.levels) out.Byte(std::lround(level * INT8_MAX));
  }
  return out.Finish();
}

}  // namespace sample
