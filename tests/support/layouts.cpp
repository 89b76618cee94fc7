/*
 * Builds chapter, picture and module files byte by byte from fixed offsets. Small helpers turn
 * numbers into fields and Put lays them into a zeroed block; the File methods then join the blocks
 * in file order. Sizes and offsets are computed from the data, so a test may change one part and
 * the rest follows.
 */
#include "support/layouts.h"

namespace support {
namespace {

constexpr std::uint8_t Low(std::size_t value) { return static_cast<std::uint8_t>(value); }

void Put(Bytes& bytes, std::size_t at, ByteView field) { std::ranges::copy(field, &bytes.at(at)); }

Bytes BigEndianWords(std::size_t byte_count) {
  // Module lengths count 16-bit words, high byte first: 600 bytes are 300 words, stored as 1, 44.
  return {Low(byte_count >> 9), Low(byte_count >> 1)};
}

}  // namespace

Bytes Word(std::size_t value) { return {Low(value), Low(value >> 8)}; }

Bytes Dword(std::size_t value) { return Join(Word(value), Word(value >> 16)); }

Bytes Padded(std::string_view text, std::size_t size, std::uint8_t filler) {
  // The text must not be longer than the field, or the unsigned subtraction wraps round.
  return Join(text, Bytes(size - text.size(), filler));
}

Bytes PackedPlane(std::string_view cells, std::uint8_t filler) {
  if (cells.size() == 64'000) return Join(cells, Bytes{0xFF, 0});
  // For no cells at all this is FE, 00 FA for 64,000, the filler, and FF 00 as the end.
  return Join(cells, Bytes{0xFE}, Word(64'000 - cells.size()), Bytes{filler, 0xFF, 0});
}

Bytes Ramp(std::size_t count, int first) {
  Bytes components(count);
  for (std::uint8_t& component : components) component = Low(first++ % 64);
  return components;
}

Bytes TestChapter::File() const {
  Bytes table(672);
  for (const Picture& picture : pictures) {
    table[picture.page] = 1;
    table[32 + picture.page] = picture.column;
    table[64 + picture.page] = picture.line;
    Put(table, 96 + 2 * picture.page, Word(picture.width));
    Put(table, 160 + 2 * picture.page, Word(picture.height));
    Put(table, 224 + 13 * picture.page, Join(picture.name));
  }
  // Magic, counts, palette and 64 zero bytes make 6 + 10 + 48 + 64 = 128, the offset at which the
  // text starts. Another length of magic or palette would make it wrong.
  return Join(magic, Bytes{last_page, Low(pictures.size())}, Word(text.size()), Word(128),
              Word(colours.size()), Word(128 + text.size()), palette, Bytes(64), text, colours,
              table);
}

Bytes PictureFile(int width, int height) {
  Bytes pixels;
  for (int i = 0; i < width * height; ++i) pixels.push_back(Low(i % 128));
  // Each pair stands for 256 pixels: after 63,680 pixels, two pairs cover the remaining 320.
  for (int i = width * height; i < 64'000; i += 256) pixels.insert(pixels.end(), {0x80, 0});
  return Join("OVP_....", Word(width), Word(height), Ramp(384, 10), pixels);
}

Bytes TestModule::File() const {
  // A pattern is 64 rows of 8 channels with 4 bytes each; the highest order decides how many there
  // are.
  Bytes file(1084 + 2048 * (std::ranges::max(orders) + 1));
  file[950] = Low(song_length);
  file[951] = Low(restart_pos);
  Put(file, 952, orders);
  for (const auto& [index, cell] : cells) {
    Put(file, 1084 + 4 * index,
        Bytes{Low((cell.sample & 0xF0) | cell.period >> 8), Low(cell.period),
              Low(cell.sample << 4 | cell.effect >> 8), Low(cell.effect)});
  }
  for (int at = 42; const Sample& sample : samples) {
    Put(file, at,
        Join(BigEndianWords(sample.data.size()), Bytes{sample.finetune, sample.volume},
             BigEndianWords(sample.loop_start), BigEndianWords(sample.loop_length)));
    file = Join(file, sample.data);
    at += 30;
  }
  return file;
}

TestModule::Sample SquareWave(int length) {
  return {.data = Join(Bytes(length / 2, 100), Bytes(length / 2, Low(-100))),
          .loop_length = length};
}

}  // namespace support
