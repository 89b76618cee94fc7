/*
 * Checks the exact register writes by which channel state reaches the card. Recorder stands
 * between a Card and the simulated machine, passes the traffic on and keeps a text of voice 0's
 * share, with registers and values in hex. Writes plays some rows at one tick each and returns the
 * text for the last. Since the simulated card renders between ticks, swaps and jumps meet voices
 * that have really moved.
 */
#include "player/voices.h"

#include "formats/digits.h"
#include "player/sequencer.h"
#include "test_player.h"

namespace player {
namespace {

// Passes everything on to the card, and notes what voice 0's registers are given. A settle delay
// shows as "wait".
class Recorder : public pc::Ports {
 public:
  explicit Recorder(pc::Ports& ports) : ports_(ports) {}

  std::uint8_t In(pc::Port port) override {
    // Six byte reads count as one delay. The count runs on over all voices though only voice 0's
    // delays are noted, so a stray read for another voice would shift it.
    if (++reads_ % 6 == 0) Note("wait");
    return ports_.In(port);
  }

  std::uint16_t InWord(pc::Port port) override { return ports_.InWord(port); }

  void Out(pc::Port port, std::uint8_t value) override {
    // With the base at 250h, 352h selects the voice, 353h the register, and 355h takes byte
    // values; word values come through OutWord.
    if (port == 0x352) voice_ = value;
    if (port == 0x353) register_ = formats::HexDigits(value, 1);
    if (port == 0x355) Note(register_ + "=" + formats::HexDigits(value, 2));
    ports_.Out(port, value);
  }

  void OutWord(pc::Port port, std::uint16_t value) override {
    Note(register_ + "=" + formats::HexDigits(value, 4));
    ports_.OutWord(port, value);
  }

  std::string notes;

 private:
  void Note(const std::string& note) {
    if (voice_ == 0) notes += (notes.empty() ? "" : " ") + note;
  }

  pc::Ports& ports_;
  int voice_ = 0;
  int reads_ = 0;
  std::string register_;
};

struct VoicesTest : testing::Test, TestPlayer {
  // What reaches voice 0 for the last of these rows. Each row lasts one tick, in which a voice at
  // period 428 gets 300 bytes on. Sample 1 lies at 0 to 3FEh, sample 2 at 3FFh with a loop from
  // 47Fh to 4FFh, and 3 is empty.
  std::string Writes(const std::vector<TestModule::Cell>& rows) {
    TestModule module = {.samples = {{Bytes(1022), 15}, {Bytes(1022), 16, 0, 128, 128}}};
    module.At(0, 7).effect = 0xF01;
    for (int row = 0; const TestModule::Cell& cell : rows) module.At(row++) = cell;
    player.song = {};
    Load(module.File());

    Recorder recorder(machine.sound);
    Card recorded(recorder);
    recorded.SetBase(0x250);
    // A tick of 1114 samples at frequency 276 moves a voice by 1114 x 276 / 1024 = 300 bytes.
    std::vector<pc::StereoSample> tick(1114);
    for (std::size_t row = 0; row < rows.size(); ++row) {
      machine.sound.card->Render(tick);
      // Cleared after rendering and before the tick, so the text that is returned holds the last
      // row's writes alone.
      recorder.notes.clear();
      RunTick(*player.module, player.song);
      UpdateVoices(recorded, *player.module, player.song.channels);
    }
    return recorder.notes;
  }
};

TEST_F(VoicesTest, WhatReachesTheCard) {
  // Addresses are shifted left by 9 and split into two words: 3FEh << 9 = 7FC00h, so register 4
  // gets 0007 and 5 gets FC00.
  const std::string bounds_1 = "4=0007 5=FC00 2=0000 3=0000";  // to 3FEh, from 0
  const std::string bounds_2 = "4=0009 5=FE00 2=0008 3=FE00";  // to 4FFh, from 47Fh
  const std::string at_15 = "D=03 9=C300 1=0114";
  const std::string at_16 = "D=03 9=C3F0 1=0114";
  const std::string up_to_15 = "D=03 7=4E 8=C3 D=00";
  // A swap keeps the voice's place within the sample. In sample 2, 300 bytes wrap by the loop of
  // 128 to byte 172, and 172 << 9 = 15800h. From sample 1, place 300 lies beyond the 256 bytes up
  // to sample 2's loop end, so it is held to 255, at 3FFh + FFh = 4FEh.
  const struct {
    const char* name;
    std::vector<TestModule::Cell> rows;
    std::string writes;
  } cases[] = {
      {"first note",
       {{428, 1}},
       "0=03 wait A=0000 B=0000 wait " + bounds_1 + " 0=03 " + up_to_15 + " 1=0114 0=00 wait"},
      {"playing on", {{428, 1}, {}}, at_15},
      {"fading", {{428, 1, 0xC40}, {0, 0, 0xC00}}, "D=03 7=4E 8=DF D=40 1=0114"},
      {"same sample", {{428, 1}, {428, 1}}, "0=03 wait A=0000 B=0000 wait " + at_15 + " 0=00 wait"},
      {"no number",
       {{428, 1}, {428, 0, 0x901}},
       "0=03 wait A=0002 B=0000 wait " + at_15 + " 0=00 wait"},
      {"jump", {{428, 1}, {0, 0, 0x901}}, "A=0002 B=0000 wait " + at_15},
      {"after a delay that never fired",
       {{428, 1}, {428, 2, 0xED5}, {428, 2}},
       "0=03 wait A=0007 B=FE00 wait " + bounds_2 + " 0=03 " + at_16 + " 0=08 wait"},
      {"after a swap that was left alone",
       {{0, 1}, {428, 1}},
       "0=03 wait A=0000 B=0000 wait " + bounds_1 + " 0=03 " + at_15 + " 0=00 wait"},
      {"swap at byte 172",
       {{428, 2}, {0, 1}},
       "A=0001 B=5800 wait " + bounds_1 + " 0=00 wait " + at_15},
      {"swap beyond the end",
       {{428, 1}, {0, 2}},
       "A=0009 B=FC00 wait " + bounds_2 + " 0=08 wait " + at_16},
      {"swap with an offset",
       {{428, 2}, {0, 1, 0x902}},
       "A=0004 B=0000 wait " + bounds_1 + " 0=00 wait " + at_15},
      {"swap to itself", {{428, 1}, {0, 1}}, at_15},
      {"swap from nothing", {{0, 1}}, up_to_15 + " 1=0000"},
      {"two swaps without a note", {{0, 1}, {0, 2}}, "D=03 9=C3F0 1=0000"},
      {"swap to an empty sample", {{428, 1}, {0, 3, 0xC0F}}, "0=03 " + at_15},
      {"and back",
       {{428, 1}, {0, 3, 0xC0F}, {0, 1}},
       "A=0002 B=5800 wait " + bounds_1 + " 0=00 wait " + at_15},
      {"note without a sample", {{428, 0, 0x901}}, "0=03 D=03 9=4E20 1=0114"},
  };
  for (const auto& [name, rows, writes] : cases) EXPECT_EQ(Writes(rows), writes) << name;
}

}  // namespace
}  // namespace player
