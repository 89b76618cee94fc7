#include <benchmark/benchmark.h>

#include "editor/edit_loop.h"
#include "formats/picture_file.h"
#include "player/player.h"
#include "reader/magazine/page_display.h"
#include "support/layouts.h"
#include "support/test_pc.h"

namespace {

using namespace std::chrono_literals;

// A plane's worth of cells without a run or a blank: the worst case of most commands.
std::string Busy(char first, int count) {
  std::string cells(formats::ChapterCells, first);
  for (int i = 0; i < formats::ChapterCells; ++i) cells[i] = static_cast<char>(first + i % count);
  return cells;
}

// From a key on the first line of a full chapter to the finished frame. Budget: 1 ms.
void KeyToFrame(benchmark::State& state, pc::Key key) {
  support::TestPc pc;
  editor::Editor editor(pc.machine);
  const std::string text = Busy('a', 26);
  for (auto _ : state) {
    state.PauseTiming();
    std::ranges::copy(text, editor.chapter.text.begin());
    editor.cursor = {};
    pc.machine.video.SetTextMode();
    pc.machine.video.Refresh(0);
    state.ResumeTiming();

    editor::FinishCommand(editor, editor::DispatchKey(editor, key));
    pc.machine.video.Refresh(0);
  }
}
BENCHMARK_CAPTURE(KeyToFrame, Typing, pc::Key{'x'})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(KeyToFrame, InsertLine, pc::Key::AltI)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(KeyToFrame, DeleteLine, pc::Key::AltD)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(KeyToFrame, NextWord, pc::Key::CtrlRight)->Unit(benchmark::kMillisecond);

// 128 full chapters with 254 pictures of 320x200. Budget: 250 ms.
void Generate(benchmark::State& state) {
  support::TestPc pc;
  editor::ChapterList list;
  for (int number = 0; number < std::ssize(list); ++number) {
    list[number] = std::to_string(number);
    support::TestChapter chapter = {.last_page = 31,
                                    .text = support::PackedPlane(Busy('a', 26)),
                                    .colours = support::PackedPlane(Busy(0, 16))};
    for (int page = 0; page < 2; ++page) {
      const std::string name = std::to_string((2 * number + page) % formats::MaxPictures) + ".ovp";
      chapter.pictures.push_back({page, 0, 0, 320, 200, name});
      pc.disk.Write(name, support::PictureFile(320, 200));
    }
    pc.disk.Write(list[number] + ".ov", chapter.File());
  }
  for (auto _ : state) {
    if (editor::GenerateDataFiles(pc.machine.dos, list))
      state.SkipWithError("the generator stopped");
  }
}
BENCHMARK(Generate)->Unit(benchmark::kMillisecond)->UseRealTime();

// A full page with a picture of 320x200, read from its file. Budget: 3 ms.
void DrawPage(benchmark::State& state) {
  support::TestPc pc;
  pc.disk.Write("kelvano.{s}", support::PictureFile(320, 200));
  const formats::PictureOffsets offsets = {formats::PictureRecordOffset};
  reader::Chapter chapter;
  std::ranges::copy(Busy('a', 26), chapter.text.begin());
  pc::Palette palette{};
  pc::BankedFrame frame(pc.machine.video, 1);
  frame.SetMode();
  for (auto _ : state) {
    reader::DrawTextPage(frame, chapter, 0);
    reader::ShowPagePicture(frame, pc.machine.dos, offsets, {0, 20, 6}, palette);
    pc.machine.video.Refresh(0);
  }
}
BENCHMARK(DrawPage)->Unit(benchmark::kMillisecond);

// One second of eight channels, each with a new note, vibrato or a slide on every row. Budget: 5
// ms, which is 200 times real time.
void RenderOneSecond(benchmark::State& state) {
  support::TestPc pc({.ultrasound_port = 0x220});
  support::TestModule module = {.samples = {support::SquareWave(64)}};
  for (int i = 0; i < 64 * 8; ++i) module.cells[i] = {200 + i, 1, i % 2 ? 0x488 : 0xA03};
  pc.disk.Write("tune", module.File());

  player::Player player(pc.machine.sound, pc.machine.sound.timer);
  player::PlayerInit(player, 0x220);
  player::PlayerLoad(player, pc.machine.dos, "tune", 0);
  player::PlayerStart(player);
  pc.machine.sound.FeedHost();
  for (auto _ : state) {
    pc.host.SleepUntil(pc.host.Now() + 1s);
    pc.machine.sound.FeedHost();
  }
  player::PlayerStop(player);
}
BENCHMARK(RenderOneSecond)->Unit(benchmark::kMillisecond)->Iterations(100);

}  // namespace
