/*
 * Runs the magazine as a loop between menu and chapters. RunMagazine loads what both need into one
 * Magazine, then opens each chapter that the menu returns until it returns none.
 */
#include "reader/magazine/magazine.h"

#include "reader/magazine/menu.h"
#include "reader/magazine/page_display.h"
#include "reader/magazine/page_view.h"

namespace reader {

pc::Key Magazine::ReadKey() {
  const pc::Key key = machine.keyboard.Wait();
  machine.keyboard.Flush();
  return key;
}

void RunMagazine(pc::Machine& machine, Fader& fader, const Detection& found) {
  Magazine magazine{
      .machine = machine,
      .fader = fader,
      .frame = pc::BankedFrame(machine.video, found.bank_step),
      .picture_offsets = LoadPictureOffsets(machine.dos),
      .pictures = LoadInterfacePictures(machine.dos),
      .tunes = Tunes(machine, found.gus_port),
  };
  // Created once, outside the loop, because it remembers between visits where the arrow was drawn.
  Menu menu(magazine);

  fader.FadeOut(FadeTextColours);
  while (const std::optional<int> chapter = menu.RunMenu()) OpenChapter(magazine, *chapter);
}

}  // namespace reader
