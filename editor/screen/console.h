#pragma once

#include <array>

#include "editor/model/settings.h"
#include "pc/machine.h"

namespace editor {

using pc::Attribute;
using pc::Key;
using pc::Position;

// The screens that lie under the open windows.
class ScreenStack {
 public:
  void PushScreen(const pc::TextScreen& screen) { slots_.at(screen_depth_++) = screen; }
  void PopScreen(pc::TextScreen& screen) { screen = slots_.at(--screen_depth_); }
  int screen_depth() const { return screen_depth_; }

 private:
  std::array<pc::TextScreen, 5> slots_;
  int screen_depth_ = 0;
};

// What a window needs: the text screen, the keys, and the colours that the user chose for it.
class Console {
 public:
  Console(pc::Machine& machine, const EditorSettings& settings)
      : machine_(machine), settings_(settings) {}

  pc::TextScreen& screen() { return machine_.video.text(); }
  void SetCursor(Position position) { machine_.video.SetCursor(position); }
  Attribute menu_colour() const { return settings_.menu_colour; }

  // Waits for a key, with the status line's clock running.
  Key ReadKey();

  ScreenStack screen_stack;

 private:
  pc::Machine& machine_;
  const EditorSettings& settings_;
};

// A request to close leaves every window the way Esc does.
constexpr bool Cancels(Key key) { return key == Key::Esc || key == Key::Close; }

// Whether the key's character is one of these.
constexpr bool IsOneOf(Key key, std::string_view characters) {
  return characters.find(static_cast<char>(pc::CharacterOf(key))) != std::string_view::npos;
}

// One step round a cycle of `count` values.
constexpr int Wrapped(int value, int count) { return (value + count) % count; }

}  // namespace editor
