/*
 * Plays sound by queueing samples on an SDL audio device. The caller asks SamplesWanted how much
 * the queue lacks and hands that over with Play, often enough that the queue does not run dry.
 */
#include "host/loudspeaker.h"

#include <SDL.h>

#include <algorithm>

#include "host/muted_errors.h"

namespace host {
namespace {

constexpr int QueuedMilliseconds = 60;
constexpr int DeviceBufferSamples = 512;

}  // namespace

Loudspeaker::~Loudspeaker() {
  if (device_ != 0) SDL_CloseAudioDevice(device_);
}

bool Loudspeaker::Open(int sample_rate) {
  SDL_AudioSpec format{};
  format.freq = sample_rate;
  format.format = AUDIO_S16SYS;
  format.channels = 2;
  format.samples = DeviceBufferSamples;

  // Lasts until Open returns, so a message that the caller prints about a failure is seen again.
  const MutedErrors muted;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  device_ = SDL_OpenAudioDevice(nullptr, SDL_FALSE, &format, nullptr, 0);
  if (device_ == 0) return false;
  // At 44100 samples a second this is 2646.
  queue_length_ = sample_rate * QueuedMilliseconds / 1000;
  // SDL opens a device paused.
  SDL_PauseAudioDevice(device_, SDL_FALSE);
  return true;
}

int Loudspeaker::SamplesWanted() const {
  if (device_ == 0) return 0;
  const auto queued = static_cast<int>(SDL_GetQueuedAudioSize(device_) / sizeof(pc::StereoSample));
  return std::max(queue_length_ - queued, 0);
}

void Loudspeaker::Play(std::span<const pc::StereoSample> samples) const {
  SDL_QueueAudio(device_, samples.data(), static_cast<Uint32>(samples.size_bytes()));
}

}  // namespace host
