/*
 * Feeds made-up SDL events to KeysOfEvents and compares the resulting DOS key codes. Characters
 * come from text events, while key-down events supply the special keys and the Alt and Ctrl
 * combinations, so most cases pair the two as SDL would send them.
 */
#include "host/key_events.h"

#include <gmock/gmock.h>

namespace host {
namespace {

SDL_Event Down(SDL_Keycode key, int modifiers = 0, SDL_Scancode place = SDL_SCANCODE_UNKNOWN) {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.keysym = {place, key, static_cast<Uint16>(modifiers), 0};
  return event;
}

// SDL keeps the text in a fixed array inside the event, so a longer string is cut to fit.
SDL_Event Text(const char* utf8) {
  SDL_Event event{};
  event.type = SDL_TEXTINPUT;
  SDL_strlcpy(event.text.text, utf8, sizeof event.text.text);
  return event;
}

TEST(KeyEvents, BecomeCharacterAndScanCodes) {
  const struct {
    const char* name;
    std::vector<SDL_Event> events;
    std::vector<int> codes;  // scan codes in the high byte
  } cases[] = {
      {"capital", {Down(SDLK_a, KMOD_LSHIFT), Text("A")}, {'A'}},
      {"composed text", {Text("äöüß€§")}, {0x84, 0x94, 0x81, 0xE1}},
      {"Alt+C, then c",
       {Down(SDLK_c, KMOD_LALT), Text("c"), Down(SDLK_c), Text("c")},
       {0x2E00, 'c'}},
      {"right Alt+S", {Down(SDLK_s, KMOD_RALT), Text("s")}, {0x1F00}},
      {"AltGr+Q", {Down(SDLK_q, KMOD_RALT), Text("@")}, {'@'}},
      {"Alt+0", {Down(SDLK_0, KMOD_LALT, SDL_SCANCODE_0), Text("0")}, {0x8100}},
      {"Alt+1 elsewhere", {Down(SDLK_AMPERSAND, KMOD_LALT, SDL_SCANCODE_1), Text("&")}, {0x7800}},
      {"Alt+comma", {Down(SDLK_COMMA, KMOD_LALT), Text(",")}, {}},
      {"F keys",
       {Down(SDLK_F10), Down(SDLK_F2, KMOD_RSHIFT), Down(SDLK_F1, KMOD_LCTRL),
        Down(SDLK_F4, KMOD_LALT)},
       {0x4400, 0x5500, 0x5E00, 0x6B00}},
      {"Ctrl",
       {Down(SDLK_g, KMOD_LCTRL), Down(SDLK_RETURN, KMOD_RCTRL), Down(SDLK_END, KMOD_LCTRL)},
       {0x07, 0x0A, 0x7500}},
      {"keypad",
       {Down(SDLK_KP_4), Down(SDLK_KP_PERIOD), Down(SDLK_KP_7, KMOD_LCTRL)},
       {0x4B00, 0x5300, 0x7700}},
      {"Num Lock",
       {Down(SDLK_KP_4, KMOD_NUM), Text("4"), Down(SDLK_KP_ENTER, KMOD_NUM)},
       {'4', 0x0D}},
      {"a modifier alone", {Down(SDLK_LSHIFT, KMOD_LSHIFT)}, {}},
  };
  for (const auto& [name, events, codes] : cases) {
    std::vector<int> found;
    for (const pc::Key key : KeysOfEvents(events)) found.push_back(static_cast<int>(key));
    EXPECT_EQ(found, codes) << name;
  }
}

}  // namespace
}  // namespace host
