/*
 * Pages through one chapter until Esc or Close. Two page numbers drive it: the counter's, which
 * the arrow keys move within the chapter, and that of the page on the screen. Left and Right move
 * the counter and show its page at once, Up and Down move the counter alone, and Enter shows the
 * page it has reached. After the first page, each ShowPage follows a fade-out, so the new page is
 * drawn in the dark and then faded in.
 */
#include "reader/magazine/page_view.h"

#include "formats/digits.h"
#include "reader/art/menu_font.h"
#include "reader/art/sprites.h"
#include "reader/chapter_store.h"
#include "reader/magazine/page_display.h"

namespace reader {
namespace {

using pc::Key;
using pc::Point;

constexpr std::uint8_t CounterEntry = 0xFF;
constexpr int PressedRetraces = 5;

class PageView {
 public:
  PageView(Magazine& magazine, const Chapter& chapter) : magazine_(magazine), chapter_(chapter) {}

  void RunPageView() {
    ShowControlBar(magazine_.frame, magazine_.pictures.store);
    UpdateTuneButtons();
    ShowPage(FadeAll);
    for (;;) {
      switch (const Key key = magazine_.ReadKey()) {
        case Key::Left: Turn(PreviousPage, -1); break;
        case Key::Right: Turn(NextPage, +1); break;
        case Key::Up: Count(CountUp, +1); break;
        case Key::Down: Count(CountDown, -1); break;
        case Key::Enter: Jump(); break;
        case Key::Esc:
        case Key::Close: return;
        default:
          if (magazine_.tunes.SwitchTune(key)) UpdateTuneButtons();
      }
    }
  }

 private:
  // Fails at the chapter's first and last page.
  bool StepCounter(int step) {
    const int page = current_page_ + step;
    // With a last_page_index of 4, a step of +1 from 4 gives 5 and is refused; the counter stays
    // at 4 and the callers draw nothing.
    if (page < 0 || page > chapter_.header.last_page_index) return false;
    current_page_ = page;
    return true;
  }

  // From the page that the counter shows, which need not be the one on the screen.
  void Turn(PageButton button, int step) {
    if (!StepCounter(step)) return;
    DrawPageButton(button, /*pressed=*/true);
    // The fade-out stands between the two drawings of the button, where Count has to wait for
    // retraces.
    magazine_.fader.FadeOut(FadePage);
    DrawPageButton(button, /*pressed=*/false);
    ShowPage(FadePage);
  }

  void Count(PageButton button, int step) {
    if (!StepCounter(step)) return;
    DrawPageButton(button, /*pressed=*/true);
    for (int i = 0; i < PressedRetraces; ++i) magazine_.machine.clock.WaitRetrace();
    DrawPageButton(button, /*pressed=*/false);
    DrawPageCounter();
  }

  void Jump() {
    // Equal numbers mean that the counter's page is on the screen already, so Enter does not fade
    // it out and in again.
    if (current_page_ == shown_page_) return;
    magazine_.fader.FadeOut(FadePage);
    ShowPage(FadePage);
  }

  void ShowPage(FadeByteCount fade) {
    shown_page_ = current_page_;
    DrawTextPage(magazine_.frame, chapter_, shown_page_);
    ShowPagePicture(magazine_.frame, magazine_.machine.dos, magazine_.picture_offsets,
                    chapter_.header.page_pictures[shown_page_], magazine_.page_palette);
    // The chapter's colours go in after the picture's call, which is given the same palette, and
    // before FadeIn takes the result.
    SetChapterColours(magazine_.page_palette, chapter_.header.chapter_palette);
    DrawPageCounter();
    magazine_.fader.FadeIn(magazine_.page_palette, fade);
  }

  void DrawPageCounter() {
    const auto draw = [&](Point at, int page) {
      // Pages are numbered from 0 inside and from 1 on the screen, so a last_page_index of 11
      // shows as 12.
      DrawMenuText(magazine_.frame, at, formats::Digits(page + 1, 2), CounterEntry);
    };
    draw(CurrentPageAt, current_page_);
    draw(PageCountAt, chapter_.header.last_page_index);
  }

  void DrawPageButton(PageButton button, bool pressed) {
    // The pressed sprites follow the released ones in the same order, PageButtonCount further on.
    DrawSprite(magazine_.frame, PageButtonsAt[button],
               PageButtonSprites[pressed ? PageButtonCount + button : button]);
  }

  // The other buttons are left to the bar's picture.
  void UpdateTuneButtons() {
    const int previous = magazine_.tunes.previous_row();
    const int playing = magazine_.tunes.row();
    // The released button comes first. Choosing the playing tune again makes both rows equal, and
    // then the playing sprite must be the one that stays.
    DrawSprite(magazine_.frame, TuneButtonsAt[previous], TuneButtonSprites[previous]);
    DrawSprite(magazine_.frame, TuneButtonsAt[playing], TuneButtonSprites[TuneCount + playing]);
  }

  Magazine& magazine_;
  const Chapter& chapter_;
  int current_page_ = 0;  // on the counter
  int shown_page_ = 0;    // on the screen
};

}  // namespace

void OpenChapter(Magazine& magazine, int number) {
  std::optional<Chapter> chapter = LoadChapter(magazine.machine.dos, number);
  // From here on the optional holds a chapter, and it outlives the PageView that refers to it.
  if (!chapter) chapter = UnreadableChapter();
  PageView(magazine, *chapter).RunPageView();
  magazine.fader.FadeOut(FadeAll);
}

}  // namespace reader
