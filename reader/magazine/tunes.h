#pragma once

#include <optional>

#include "pc/machine.h"
#include "player/player.h"
#include "reader/issue.h"

namespace reader {

// The music plays from the start-up tune on, for as long as this lives. Without a card it only
// keeps track of the choice.
class Tunes {
 public:
  Tunes(pc::Machine& machine, std::optional<pc::Port> gus_port);
  Tunes(const Tunes&) = delete;
  ~Tunes() { Stop(); }

  // The rows of the TuneTable that were chosen last and before that.
  int row() const { return selected_tune_.value_or(TuneCount - 1); }
  int previous_row() const { return previous_row_; }

  // For the keys 1 to 5, switches to their tune and returns true.
  bool SwitchTune(pc::Key key);

 private:
  void Play();
  void Stop();

  pc::Dos& dos_;
  std::optional<pc::Port> gus_port_;
  player::Player player_;
  std::optional<int> selected_tune_;  // none before the first choice, so even 5 restarts the tune
  int previous_row_ = 0;
};

}  // namespace reader
