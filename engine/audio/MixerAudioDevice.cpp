/*
 * Plays the base class's voices on SDL_mixer channels. OpenClip measures a clip and decodes it at
 * once unless it is large; a large one is decoded by Acquire when a voice starts and freed by
 * Release when its last voice ends. The channel table links each channel to a voice id, with 0 for
 * a free one, and the hooks do nothing for a voice that got no channel. If no output can be
 * opened, clips still get a length from their headers and the base keeps time, so voices run and
 * end in silence.
 */
#include "engine/audio/MixerAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>

#include "engine/audio/AudioFileInfo.h"
#include "engine/sys/Log.h"

namespace ze {
namespace {
constexpr int kFirstChannels = 32;

// Decoded length in seconds of a chunk in the opened device's format.
double ChunkSeconds(const Mix_Chunk* c) {
  int rate = 0, channels = 0;
  Uint16 format = 0;
  if (!c || !Mix_QuerySpec(&rate, &format, &channels) || rate <= 0 || channels <= 0) return 0;
  const int frameBytes = int(SDL_AUDIO_BITSIZE(format) / 8) * channels;
  // 16-bit stereo has 4 bytes per frame, so 176400 bytes at 44100 Hz make 1 second.
  return frameBytes > 0 ? double(c->alen) / frameBytes / rate : 0;
}
}  // namespace

MixerAudioDevice::MixerAudioDevice() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Info(std::string("audio: no output device (") + SDL_GetError() + "); running silent");
    return;
  }
  Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    Log::Info(std::string("audio: cannot open the mixer (") + Mix_GetError() + "); running silent");
    Mix_Quit();
    // The constructor does not wait for this shutdown; the destructor joins the thread.
    subsystemStop_ = std::thread([] { SDL_QuitSubSystem(SDL_INIT_AUDIO); });
    return;
  }
  open_ = true;
  // Sized by what SDL_mixer says it allocated, so each table index is a real channel.
  channels_.resize(size_t(Mix_AllocateChannels(kFirstChannels)));
}

MixerAudioDevice::~MixerAudioDevice() {
  if (!open_) {
    // Destroying a std::thread that is still joinable would terminate the program.
    if (subsystemStop_.joinable()) subsystemStop_.join();
    return;
  }
  // Silence every channel before the chunks they read are freed. Live voices get no OnEnd here, so
  // the chunks are freed whatever their user counts say.
  Mix_HaltChannel(-1);
  for (auto& d : clipData_)
    if (d.chunk) Mix_FreeChunk(d.chunk);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

MixerAudioDevice::ClipData* MixerAudioDevice::Data(ClipId id) {
  return id >= 1 && size_t(id) <= clipData_.size() ? &clipData_[size_t(id - 1)] : nullptr;
}

bool MixerAudioDevice::OpenClip(ClipId id, const std::string& absPath, float& length) {
  ClipData d;
  d.path = absPath;
  std::optional<double> seconds = AudioFileInfo::ReadLength(absPath);
  int rate = 0, channels = 0;
  Uint16 format = 0;
  if (open_ && Mix_QuerySpec(&rate, &format, &channels)) {
    const double bytesPerSecond = double(rate) * channels * (SDL_AUDIO_BITSIZE(format) / 8);
    // The size is judged after decoding, not on disk: at 44100 Hz, 16-bit stereo, a minute takes
    // about 10.6 MB. A clip with no known header length skips this test, since decoding is then
    // the only way to learn it.
    if (seconds && *seconds * bytesPerSecond > double(kLargeClipBytes)) {
      d.large = true;  // music: decoded when played, not now
    } else if ((d.chunk = Mix_LoadWAV(absPath.c_str()))) {
      seconds = ChunkSeconds(d.chunk);  // the decoder knows best
    } else if (seconds) {
      Log::Warning("audio: cannot decode " + absPath + ": " + Mix_GetError());
      // The clip still opens with its header length, so its voices are timed but silent, and
      // Acquire does not try the file again.
      d.failed = true;
    }
  }
  if (!seconds || !(*seconds > 0)) {
    if (d.chunk) Mix_FreeChunk(d.chunk);
    return false;
  }
  // The base numbers clips densely and only keeps the ones that open.
  if (clipData_.size() < size_t(id)) clipData_.resize(size_t(id));
  clipData_[size_t(id - 1)] = std::move(d);
  length = float(*seconds);
  return true;
}

// Counts a user only when it returns a chunk, so each non-null result must be paired with one
// Release.
Mix_Chunk* MixerAudioDevice::Acquire(ClipData& d) {
  if (!d.chunk && !d.failed) {
    d.chunk = Mix_LoadWAV(d.path.c_str());
    if (!d.chunk) {
      Log::Warning("audio: cannot decode " + d.path + ": " + Mix_GetError());
      d.failed = true;
    }
  }
  if (d.chunk) ++d.users;
  return d.chunk;
}

void MixerAudioDevice::Release(ClipData& d) {
  // Small clips stay decoded for the next play; only large ones give their memory back.
  if (d.users > 0 && --d.users == 0 && d.large && d.chunk) {
    Mix_FreeChunk(d.chunk);
    d.chunk = nullptr;
  }
}

// Takes the lowest free channel, else doubles the table up to kMaxChannels and returns the first
// new one; -1 when it cannot grow.
int MixerAudioDevice::FreeChannel() {
  for (size_t ch = 0; ch < channels_.size(); ++ch)
    if (channels_[ch].voice == 0) return int(ch);
  if (channels_.size() >= size_t(kMaxChannels)) return -1;
  const size_t first = channels_.size();
  channels_.resize(size_t(Mix_AllocateChannels(int(std::min<size_t>(first * 2, kMaxChannels)))));
  return channels_.size() > first ? int(first) : -1;
}

void MixerAudioDevice::OnStart(int id, const Voice& v) {
  if (!open_) return;
  ClipData* d = Data(v.clip);
  if (!d) return;
  const int ch = FreeChannel();
  if (ch < 0) return;  // every channel busy: this voice stays silent
  Mix_Chunk* chunk = Acquire(*d);
  if (!chunk) return;
  Mix_HaltChannel(ch);  // a tail we already counted as finished
  // Set before playing, as the channel still has the level of its previous voice. A gain of 0.5
  // becomes 64 of 128.
  Mix_Volume(ch, int(std::lround(EffectiveGain(id) * MIX_MAX_VOLUME)));
  if (Mix_PlayChannel(ch, chunk, v.loop ? -1 : 0) < 0) {
    Release(*d);
    return;
  }
  // Recorded only once playback has started, so a failed start leaves the channel free.
  channels_[size_t(ch)] = {id, v.loop};
}

void MixerAudioDevice::OnGain(int id, const Voice&, float gain) {
  if (const int ch = ChannelOf(id); ch >= 0) Mix_Volume(ch, int(std::lround(gain * MIX_MAX_VOLUME)));
}

void MixerAudioDevice::OnPause(int id, const Voice&) {
  if (const int ch = ChannelOf(id); ch >= 0) Mix_Pause(ch);
}

void MixerAudioDevice::OnResume(int id, const Voice&) {
  if (const int ch = ChannelOf(id); ch >= 0) Mix_Resume(ch);
}

void MixerAudioDevice::OnWrapped(int id, const Voice& v) {
  // Looping was switched on after the voice started on a single pass: start the next pass.
  const int ch = ChannelOf(id);
  // A channel started with endless looping repeats by itself; restarting it here would cut into
  // the sound.
  if (ch < 0 || channels_[size_t(ch)].looping) return;
  if (ClipData* d = Data(v.clip); d && d->chunk) {
    // The voice already holds the chunk from OnStart, so the user count stays as it is.
    Mix_PlayChannel(ch, d->chunk, -1);
    channels_[size_t(ch)].looping = true;
  }
}

void MixerAudioDevice::OnEnd(int id, const Voice& v, bool) {
  const int ch = ChannelOf(id);
  if (ch < 0) return;
  // Halt before releasing, so a large clip is never freed while the mixer reads it.
  Mix_HaltChannel(ch);
  channels_[size_t(ch)] = {};
  if (ClipData* d = Data(v.clip)) Release(*d);
}

// Voice 0 is refused first because free channels carry that id and would match.
int MixerAudioDevice::ChannelOf(int voice) const {
  // A short table, searched: starting a voice then costs no allocation.
  if (voice == 0) return -1;
  for (size_t ch = 0; ch < channels_.size(); ++ch)
    if (channels_[ch].voice == voice) return int(ch);
  return -1;
}

// Tells what the mixer is really doing, while IsPlaying follows Update time. A paused channel
// still counts as playing for Mix_Playing, hence the second test.
bool MixerAudioDevice::ChannelPlaying(int voice) const {
  const int ch = ChannelOf(voice);
  return ch >= 0 && Mix_Playing(ch) && !Mix_Paused(ch);
}

// Includes large clips only while they are held in memory.
int MixerAudioDevice::DecodedClipCount() const {
  int n = 0;
  for (const auto& d : clipData_) n += d.chunk != nullptr;
  return n;
}

}  // namespace ze
