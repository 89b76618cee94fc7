/*
 * Turns a batch of SDL events into the keys of a PC keyboard. KeysOfEvents joins a key event with
 * the text right behind it, ModifiersOf decides from both which modifiers count, and CommandKey
 * looks for a key that is not a plain character. Only if there is none, and neither Alt nor Ctrl
 * is held, does the text itself become keys.
 */
#include "host/key_events.h"

#include <optional>
#include <string_view>

#include "pc/code_page.h"

namespace host {
namespace {

using pc::Key;

struct NamedKey {
  SDL_Keycode main;
  SDL_Keycode keypad;
  Key plain;
  std::optional<Key> with_ctrl = {};
};

constexpr NamedKey NamedKeys[] = {
    {SDLK_ESCAPE, SDLK_ESCAPE, Key::Esc},
    {SDLK_TAB, SDLK_KP_TAB, Key::Tab},
    {SDLK_BACKSPACE, SDLK_KP_BACKSPACE, Key::Backspace, Key::CtrlBackspace},
    {SDLK_RETURN, SDLK_KP_ENTER, Key::Enter, Key::CtrlEnter},
    {SDLK_INSERT, SDLK_KP_0, Key::Insert},
    {SDLK_DELETE, SDLK_KP_PERIOD, Key::Delete},
    {SDLK_END, SDLK_KP_1, Key::End, Key::CtrlEnd},
    {SDLK_DOWN, SDLK_KP_2, Key::Down},
    {SDLK_PAGEDOWN, SDLK_KP_3, Key::PageDown, Key::CtrlPageDown},
    {SDLK_LEFT, SDLK_KP_4, Key::Left, Key::CtrlLeft},
    {SDLK_RIGHT, SDLK_KP_6, Key::Right, Key::CtrlRight},
    {SDLK_HOME, SDLK_KP_7, Key::Home, Key::CtrlHome},
    {SDLK_UP, SDLK_KP_8, Key::Up},
    {SDLK_PAGEUP, SDLK_KP_9, Key::PageUp, Key::CtrlPageUp},
};

// The rows of letters on the PC's keyboard, each with the scan code of its first key.
struct LetterRow {
  std::string_view letters;
  int scan_code;
};
constexpr LetterRow LetterRows[] = {{"qwertyuiop", 0x10}, {"asdfghjkl", 0x1E}, {"zxcvbnm", 0x2C}};

struct Modifiers {
  bool shift;
  bool ctrl;
  bool alt;
};

// The right Alt key is AltGr where it gives a character other than the key's own.
Modifiers ModifiersOf(const SDL_Keysym& key, std::string_view text) {
  // Right Alt with the Q key counts as Alt if the text is "q" or "Q" or if there is none, but as
  // AltGr if the text is "@". Characters beyond ASCII take more than one byte in UTF-8 and so
  // always count as AltGr's.
  const bool own_character = text.size() == 1 && SDL_tolower(text[0]) == key.sym;
  const bool right_alt = (key.mod & KMOD_RALT) && (text.empty() || own_character);
  return {.shift = (key.mod & KMOD_SHIFT) != 0,
          .ctrl = (key.mod & KMOD_CTRL) != 0,
          .alt = (key.mod & KMOD_LALT) || right_alt};
}

// Works only along keys whose scan codes follow one another: three steps from F1 give F4.
Key Following(Key first, int steps) { return pc::ExtendedKey(pc::ScanCodeOf(first) + steps); }

Key FunctionKey(int index, Modifiers held) {
  if (held.alt) return Following(Key::AltF1, index);
  if (held.ctrl) return Following(Key::CtrlF1, index);
  return Following(held.shift ? Key::ShiftF1 : Key::F1, index);
}

std::optional<Key> AltKey(const SDL_Keysym& key) {
  // Digits go by their place, since some layouts have other characters there.
  if (key.scancode >= SDL_SCANCODE_1 && key.scancode <= SDL_SCANCODE_0) {
    // SDL numbers this row from 1 to 9 and then 0, so the 0 key is nine steps from Alt1.
    return Following(Key::Alt1, key.scancode - SDL_SCANCODE_1);
  }
  for (const auto& [letters, scan_code] : LetterRows) {
    const auto letter = std::ranges::find(letters, key.sym);
    if (letter == letters.end()) continue;
    // Letters go by what the layout makes of the key. D is the third letter of its row, so its
    // scan code is 1Eh + 2 = 20h.
    return pc::ExtendedKey(scan_code + static_cast<int>(letter - letters.begin()));
  }
  return std::nullopt;
}

// Any key but a plain character.
std::optional<Key> CommandKey(const SDL_Keysym& key, Modifiers held, std::string_view text) {
  if (key.sym >= SDLK_F1 && key.sym <= SDLK_F10) return FunctionKey(key.sym - SDLK_F1, held);
  // Function keys are dealt with before this line because they have Alt forms of their own. Other
  // keys that AltKey does not know, such as Enter, give nothing while Alt is held.
  if (held.alt) return AltKey(key);
  if (held.ctrl && key.sym >= SDLK_a && key.sym <= SDLK_z) {
    return pc::CharacterKey(static_cast<char>(pc::CharacterOf(Key::CtrlA) + key.sym - SDLK_a));
  }
  if (held.shift && key.sym == SDLK_TAB) return Key::ShiftTab;

  // Keypad 7 is Home only if it brings no text and NumLock does not make it a digit; without text,
  // Shift or Ctrl makes it Home in spite of NumLock. Enter on the keypad is a command in any case.
  const bool keypad_types = !text.empty() || ((key.mod & KMOD_NUM) && !held.shift && !held.ctrl);
  for (const NamedKey& named : NamedKeys) {
    const bool on_keypad = key.sym == named.keypad && (!keypad_types || key.sym == SDLK_KP_ENTER);
    // With Ctrl held, a key without a Ctrl form gives nothing here, and KeysOfEvents then drops
    // its text as well.
    if (key.sym == named.main || on_keypad) return held.ctrl ? named.with_ctrl : named.plain;
  }
  return std::nullopt;
}

void AppendCharacters(std::vector<Key>& keys, std::string_view utf8) {
  while (!utf8.empty()) {
    const std::optional<char32_t> point = pc::TakeCodePoint(utf8);
    // Characters that the code page lacks are left out.
    const std::optional<char> code = point ? pc::CodeOf(*point) : std::nullopt;
    // Pictures such as the section sign have control codes, and must not act as those keys.
    if (code && static_cast<std::uint8_t>(*code) >= ' ') keys.push_back(pc::CharacterKey(*code));
  }
}

}  // namespace

std::vector<Key> KeysOfEvents(std::span<const SDL_Event> events) {
  std::vector<Key> keys;
  for (auto event = events.begin(); event != events.end(); ++event) {
    if (event->type == SDL_QUIT) {
      keys.push_back(Key::Close);
    } else if (event->type == SDL_TEXTINPUT) {
      AppendCharacters(keys, event->text.text);
    } else if (event->type == SDL_KEYDOWN) {
      const SDL_Keysym& key = event->key.keysym;
      const bool has_text = event + 1 != events.end() && event[1].type == SDL_TEXTINPUT;
      // Stepping onto the text event keeps the loop from typing it a second time. The text behind
      // a command is used up in the same way.
      const std::string_view text = has_text ? (++event)->text.text : "";
      const Modifiers held = ModifiersOf(key, text);
      if (const std::optional<Key> command = CommandKey(key, held, text)) {
        keys.push_back(*command);
      } else if (!held.alt && !held.ctrl) {
        AppendCharacters(keys, text);
      }
    }
  }
  return keys;
}

}  // namespace host
