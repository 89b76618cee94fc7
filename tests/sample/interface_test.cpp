/*
 * Takes the interface picture file apart twice: with a strict chunk parser of its own, and with
 * the reader's loader. The file holds the control bar up to BackgroundOffset and the menu
 * background from there on. After both have agreed with the painted canvases, the test checks
 * which palette entries the pictures use.
 */
#include <gmock/gmock.h>

#include <map>

#include "reader/magazine/interface_pictures.h"
#include "sample/interface/interface_file.h"
#include "support/test_pc.h"

namespace sample {
namespace {

using formats::ByteReader;
using formats::Bytes;
using formats::ByteView;
using Chunks = std::map<std::string_view, ByteView>;

// Strictly, unlike the reader: the chunks must fill the bytes.
Chunks ChunksOf(ByteView bytes) {
  Chunks chunks;
  for (ByteReader in(bytes); !in.rest().empty();) {
    const std::string_view tag = formats::TextOf(in.Take(4));
    std::size_t size = 0;
    // Sizes are big-endian: 00 00 01 2C gives 300. An odd size is followed by one pad byte that it
    // does not count.
    for (const std::uint8_t byte : in.Take(4)) size = size << 8 | byte;
    chunks[tag] = in.Take(size);
    in.Take(size % 2);
    EXPECT_TRUE(in.ok()) << tag;
  }
  return chunks;
}

void ExpectWellFormed(ByteView picture, int height) {
  const Chunks file = ChunksOf(picture);
  ASSERT_EQ(file.size(), 1);
  ASSERT_EQ(formats::TextOf(file.at("FORM").first(4)), "PBM ");
  const Chunks chunks = ChunksOf(file.at("FORM").subspan(4));
  const ByteView header = chunks.at("BMHD");
  ASSERT_EQ(header.size(), 20);
  EXPECT_EQ(header[0] << 8 | header[1], pc::Frame::Width);
  EXPECT_EQ(header[2] << 8 | header[3], height);
  EXPECT_EQ(chunks.at("CMAP").size(), pc::Palette{}.size());

  ByteReader body(chunks.at("BODY"));
  for (int row = 0; row < height; ++row) {
    int pixels = 0;
    while (pixels < pc::Frame::Width) {
      // A control byte of 4 is followed by 5 literal pixels; -4 is followed by one byte that
      // stands for 5 pixels. Either way at least one pixel is added, so the loop ends even on a
      // short body.
      const auto control = static_cast<std::int8_t>(body.Byte());
      body.Take(control < 0 ? 1 : control + 1);
      pixels += std::abs(control) + 1;
    }
    // A run that crosses into the next row overshoots the width and fails here.
    ASSERT_EQ(pixels, pc::Frame::Width) << "row " << row;
  }
  EXPECT_TRUE(body.ok() && body.rest().empty());
}

TEST(InterfaceFile, IsWellFormedAndSuitsWhatTheReaderDrawsOnIt) {
  const Canvas bar = PaintControlBar();
  Canvas menu = PaintMenuBackground();
  const std::optional<Bytes> file = InterfaceFileOf(bar, menu);
  ASSERT_TRUE(file);
  ExpectWellFormed(ByteView(*file).first(reader::BackgroundOffset), 80);
  ExpectWellFormed(ByteView(*file).subspan(reader::BackgroundOffset), 480);

  support::TestPc pc;
  pc.disk.Write(std::string(reader::InterfacePictureFile), *file);
  const auto [store, bar_palette, menu_palette] = reader::LoadInterfacePictures(pc.machine.dos);
  EXPECT_TRUE(std::ranges::equal(store.ReadHighStore(store.ControlBar), bar.pixels));
  EXPECT_TRUE(std::ranges::equal(store.ReadHighStore(store.MenuBackground), menu.pixels));
  EXPECT_EQ(bar_palette, bar.palette);
  EXPECT_EQ(menu_palette, menu.palette);

  // Entries 1 to 146 must not occur in the bar; 0 and those from 147 on may.
  const auto belongs_to_page = [](int entry) { return entry > 0 && entry < 147; };
  EXPECT_TRUE(std::ranges::none_of(bar.pixels, belongs_to_page));
  for (const auto& [left, right] : {std::pair(60, 190), std::pair(380, 565)}) {
    for (int y = 160; y < 320; ++y) {
      // The inner parentheses keep the macro from splitting its arguments at the comma in the
      // braces.
      for (int x = left; x <= right; ++x) ASSERT_EQ((menu[{x, y}]), 0) << x << ", " << y;
    }
  }
}

}  // namespace
}  // namespace sample
