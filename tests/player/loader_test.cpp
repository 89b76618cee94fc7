/*
 * Loads built modules and compares the player's record of them with the bytes in the card's
 * memory. Samples lie one behind another in that memory, so the length of each, after clipping and
 * padding, decides where the next begins.
 */
#include "test_player.h"

namespace player {
namespace {

using support::Join;
using testing::FieldsAre;

struct LoaderTest : testing::Test, TestPlayer {};

TEST_F(LoaderTest, UploadsSamplesBackToBackWithAPadByte) {
  const TestModule module = {
      .samples = {{.data = Join(Bytes(999, 1), Bytes{2}), .volume = 70, .finetune = 0x1F},
                  {.data = Bytes(4, 3)},
                  {.data = Bytes(1500, 4), .loop_start = 500, .loop_length = 2000},
                  {.data = Bytes(70'000, 5), .loop_start = 66'000, .loop_length = 100},
                  {.data = Bytes(10, 6)}},
      .orders = {0, 5, 2},
      .song_length = 200};
  // The module starts 777 bytes into the file, so reads must be relative to that offset.
  Load(Join(Bytes(777), module.File()), 777);

  const Module& loaded = player.module.value();
  EXPECT_EQ(loaded.patterns.size(), 6u);
  EXPECT_EQ(loaded.song_length, 128);
  // Sample 1 fills 0 to 999 and its last byte is repeated at 1000. Sample 2 is too short and takes
  // no room, so sample 3 starts at 1001. Its loop is cut to 1500 - 500 = 1000. Sample 4 is clipped
  // to 65,534 bytes, which leaves its loop start outside and removes the loop.
  EXPECT_THAT(loaded.sample(1), FieldsAre(0, 1000, 70, 15, 0, 0));
  EXPECT_EQ(loaded.sample(2).sample_length, 0);
  EXPECT_THAT(loaded.sample(3), FieldsAre(1001, 1500, 64, 0, 500, 1000));
  EXPECT_THAT(loaded.sample(4), FieldsAre(2502, 65'534, 64, 0, 0, 0));
  EXPECT_EQ(loaded.sample(5).dram_start, 68'037);
  for (const auto& [address, byte] :
       {std::pair{998, 1}, {999, 2}, {1000, 2}, {1001, 4}, {68'036, 5}, {68'037, 6}}) {
    EXPECT_EQ(card().memory()[address], byte) << address;
  }
  for (int voice = 0; const int pan : {6, 6, 9, 9, 9, 9, 6, 6})
    EXPECT_EQ(card().voice(voice++).pan, pan);
}

TEST_F(LoaderTest, ASampleThatDoesNotFitIsEmptyAndMissingDataIsSilence) {
  TestModule module = {.samples = std::vector(16, TestModule::Sample{Bytes(65'000, 1)}),
                       .orders = {255}};
  module.samples.push_back({Bytes(65'000, 2)});
  module.samples.push_back({Bytes(100, 3)});
  Bytes file = module.File();
  Load(file);
  // The first load left 3s in memory, so the 0 found after the second proves that the missing half
  // is overwritten with silence.
  file.erase(file.end() - 50, file.end());
  Load(file);

  EXPECT_EQ(player.module.value().sample(17).sample_length, 0);
  const int last = player.module->sample(18).dram_start;
  // Sixteen samples with their pad bytes leave 8,560 bytes of the megabyte: too few for the 17th,
  // enough for the 18th.
  EXPECT_EQ(last, 16 * 65'001);
  EXPECT_EQ(card().memory()[last + 49], 3);
  EXPECT_EQ(card().memory()[last + 50], 0);
}

TEST_F(LoaderTest, AfterAFailedLoadTheSongStandsStill) {
  const Bytes whole = TestModule{}.File();
  for (const std::size_t size : {0, 1083, 1084 + 2047}) {
    // A good module goes first, so each failure must also discard what was loaded.
    Load(whole);
    Load(Join(support::ByteView(whole).first(size)));
    Interrupt(200);
    EXPECT_FALSE(player.module) << size;
    EXPECT_EQ(player.song.position.order_pos, 0);
  }
  Load(whole);
  PlayerStop(player);
  PlayerLoad(player, machine.dos, "missing", 0);
  EXPECT_FALSE(player.module);
}

}  // namespace
}  // namespace player
