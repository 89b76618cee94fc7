/*
 * Gives the program its clock, keys, picture, sound and console through SDL. Events are fetched
 * only while the program waits in SleepUntil or AwaitKey; HandleEvents then queues the keys for
 * TakeKey and repaints the window if needed. Without a display both waits return at once, and a
 * queued Close key asks the program to end.
 */
#include "host/sdl_host.h"

#include <SDL.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <vector>

#include "host/key_events.h"

namespace host {
namespace {

bool SpoilsPicture(const SDL_Event& event) {
  return event.type == SDL_WINDOWEVENT && (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                                           event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED);
}

// SDL makes a request to close of SIGTERM.
void OnHangUp(int) { std::raise(SIGTERM); }

void Write(std::FILE* stream, std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), stream);
  std::fflush(stream);
}

}  // namespace

SdlHost::SdlHost(std::string title) : title_(std::move(title)) {
  std::signal(SIGXFSZ, SIG_IGN);  // a limit on file sizes must fail the write, not end the program
  // The former handler is known only once the new one is set, so an ignored signal has to be put
  // back afterwards.
  if (std::signal(SIGHUP, OnHangUp) == SIG_IGN) std::signal(SIGHUP, SIG_IGN);  // as under nohup
}

SdlHost::Library::~Library() { SDL_Quit(); }

bool SdlHost::OpenWindow() {
  if (!window_.is_open() && !lacks_display_ && !window_.Open(title_)) {
    // Remembered so that the message and the Close key come only once.
    lacks_display_ = true;
    PrintError(title_ + ": there is no display to open a window on.\n");
    keys_.push_back(pc::Key::Close);
  }
  return window_.is_open();
}

// Unlike LocalTime, this does not jump when the system's clock is set, so deadlines keep their
// meaning.
pc::Time SdlHost::Now() { return std::chrono::steady_clock::now() - start_; }

pc::TimeOfDay SdlHost::LocalTime() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  ::localtime_r(&now, &local);
  return {local.tm_hour, local.tm_min, local.tm_sec};
}

void SdlHost::SleepUntil(pc::Time deadline) {
  if (!OpenWindow()) return;
  // HandleEvents returns early when an event comes, hence the loop. It runs once even if the
  // deadline has passed, so that a late program still handles its events.
  do HandleEvents(deadline);
  while (Now() < deadline);
}

void SdlHost::AwaitKey(pc::Time deadline) {
  if (!OpenWindow()) return;
  // Events that give no key, such as mouse moves, do not end the wait.
  do HandleEvents(deadline);
  while (keys_.empty() && Now() < deadline);
}

std::optional<pc::Key> SdlHost::TakeKey() {
  if (keys_.empty()) return std::nullopt;
  const pc::Key key = keys_.front();
  keys_.pop_front();
  return key;
}

void SdlHost::Show(const pc::Frame& frame) {
  if (OpenWindow()) window_.Show(frame);
}

void SdlHost::OpenSound(int sample_rate) {
  if (!loudspeaker_.Open(sample_rate)) {
    PrintError(title_ + ": there is no audio device, going on in silence.\n");
  }
}

void SdlHost::Print(std::string_view utf8) { Write(stdout, utf8); }

void SdlHost::PrintError(std::string_view utf8) { Write(stderr, utf8); }

void SdlHost::HandleEvents(pc::Time deadline) {
  // Rounded up, since 0.4 ms cut down to 0 would make the callers' loops spin until the deadline.
  // For a deadline in the past the timeout is 0, which only looks for events that are already
  // there.
  const auto timeout = std::chrono::ceil<std::chrono::milliseconds>(deadline - Now());
  SDL_Event event;
  if (!SDL_WaitEventTimeout(&event, std::max(static_cast<int>(timeout.count()), 0))) return;

  // The whole queue is one batch, so that a key is never parted from its text.
  std::vector<SDL_Event> events;
  do events.push_back(event);
  while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0);

  for (const pc::Key key : KeysOfEvents(events)) keys_.push_back(key);
  if (std::ranges::any_of(events, SpoilsPicture)) window_.Repaint();
}

}  // namespace host
