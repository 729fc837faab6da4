/*
 * Plays effects and music through SDL_mixer, next to a record of its own of what each channel was
 * given. Playing an effect picks a channel, fills in its record from the game's clock and only
 * then, if there is a device, finds or decodes the sound and starts it. Without a device the
 * records are still kept, so ids and loops work as usual. Decoded sounds belong to the Device and
 * have to outlast their playing, which is why things are halted before they are freed.
 * SoundChannel keeps just the id of its last effect and stops it through that.
 */
#include "engine/audio/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>

#include "engine/engine.h"
#include "engine/handle.h"
#include "engine/log.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

constexpr int kChannels = 32;
constexpr int kSampleRate = 44100;
// At 44100 samples a second this is about 23 ms of sound per buffer.
constexpr int kBufferSamples = 1024;
constexpr SDL_AudioDeviceID kMostDevices = 16;

int mixerVolume(float volume) { return std::lround(volume * MIX_MAX_VOLUME); }

// The mixer is opened once, and stays open as long as the process runs: closing it waits for the device's thread to
// wake, which costs tens of milliseconds each time a test's game ends. Empty once it is open; else why it is not.
const std::string& openMixer() {
  // A static is set up once, so a failure is remembered too and the device is not tried again in
  // this process.
  static const std::string fault = [] {
    const bool open =
        SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferSamples) == 0;
    return open ? std::string() : std::string(SDL_GetError());
  }();
  return fault;
}

}  // namespace

struct Audio::Device {
  // The mixer outlives this object, so playing has to stop here, before the chunks and the music
  // bytes it reads are gone.
  ~Device() {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    effects.clear();
    music.reset();
  }

  Mix_Chunk* effect(const std::string& file) {
    // A file that cannot be read or decoded leaves a null entry, so later plays neither read nor
    // report it again while the entry stays. The bytes may go after loading, since an effect is
    // decoded whole.
    auto [entry, isNew] = effects.try_emplace(file);
    if (const auto bytes = isNew ? readAsset(file) : std::nullopt) {
      entry->second.reset(Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes->data(), bytes->size()), true));
      if (!entry->second) reportBadFile(file, Mix_GetError());
    }
    return entry->second.get();
  }

  // How long a decoded effect lasts, in the format that the device took.
  double seconds(const Mix_Chunk& chunk) const {
    int rate = 0, channels = 0;
    Uint16 format = 0;
    if (!Mix_QuerySpec(&rate, &format, &channels)) return 0;
    // Bytes divided by bytes per second: 88200 bytes of 16-bit stereo at 44100 Hz are 88200 /
    // 176400 = 0.5 seconds.
    return static_cast<double>(chunk.alen) / (rate * channels * (SDL_AUDIO_BITSIZE(format) / 8));
  }

  std::map<std::string, Handle<Mix_Chunk, Mix_FreeChunk>> effects;
  std::string musicBytes;  // the mixer decodes from these as it plays
  Handle<Mix_Music, Mix_FreeMusic> music;
};

Audio::Audio() : channels_(kChannels) {
  if (const std::string& fault = openMixer(); !fault.empty()) {
    log("No audio device ({}): playing in silence", fault);
    return;
  }
  device_ = std::make_unique<Device>();
  Mix_AllocateChannels(kChannels);
  // The mixer may have been used by an earlier Audio in this process, so its volumes and pause
  // state are set afresh.
  setEffectsVolume(1);
  setMusicVolume(1);
  setDevicePaused(false);
}

// Defined here because Device is incomplete in the header.
Audio::~Audio() = default;

// A silent channel, or else the one that has played longest. A loop gives way last.
int Audio::freeChannel() const {
  const auto claim = [this](int channel) {
    const Playing& playing = channels_[channel];
    // Tuples compare from left to right and false comes before true, so the smallest claim is the
    // best to take. A one-shot with id 7 that still plays is taken before a loop with id 3. An
    // idle channel has id 0 and goes before any used one that is equally silent.
    return std::tuple{playing.loop, device_ && Mix_Playing(channel), playing.id};
  };
  int best = 0;
  for (int channel = 1; channel < kChannels; ++channel) {
    if (claim(channel) < claim(best)) best = channel;
  }
  return best;
}

EffectId Audio::play(const std::string& file, bool loop) {
  Engine::get().platform().effectPlayed(file, loop);
  const int channel = freeChannel();
  // The id is raised before use, so the first is 1 and 0 stays free to mean none. The length
  // starts at 0 and stays so if nothing can be decoded; the caller gets an id all the same.
  channels_[channel] = {++lastId_, file, loop, Engine::get().now()};
  if (Mix_Chunk* chunk = device_ ? device_->effect(file) : nullptr) {
    channels_[channel].seconds = device_->seconds(*chunk);
    Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
  }
  return lastId_;
}

void Audio::silence(int channel) {
  channels_[channel] = {};
  if (device_) Mix_HaltChannel(channel);
}

void Audio::stop(EffectId effect) {
  for (int channel = 0; channel < kChannels; ++channel) {
    // Idle channels have id 0, so stopping 0 would otherwise match them all. An id whose channel
    // has since been given away matches nothing, which makes a late stop harmless.
    if (effect != 0 && channels_[channel].id == effect) silence(channel);
  }
}

void Audio::stopEffects() {
  for (int channel = 0; channel < kChannels; ++channel) silence(channel);
}

void Audio::stopLoops() {
  for (int channel = 0; channel < kChannels; ++channel) {
    if (channels_[channel].loop) silence(channel);
  }
}

// An effect dropped here is decoded again when it is next played.
void Audio::releaseSilentEffects() {
  if (!device_) return;
  std::erase_if(device_->effects, [](const auto& effect) {
    for (int channel = 0; channel < kChannels; ++channel) {
      if (Mix_Playing(channel) && Mix_GetChunk(channel) == effect.second.get()) return false;
    }
    return true;
  });
}

std::vector<std::string> Audio::loops() const {
  std::vector<std::string> files;
  for (const Playing& playing : channels_) {
    if (playing.loop) files.push_back(playing.file);
  }
  return files;
}

std::vector<Audio::Sounding> Audio::sounding() const {
  const double now = Engine::get().now();
  std::vector<Sounding> sounds;
  for (const Playing& playing : channels_) {
    // A loop counts until it is stopped, a one-shot until its length has passed: started at 2.0
    // and 0.5 long, it is listed while the clock is below 2.5.
    if (playing.id != 0 && (playing.loop || now < playing.started + playing.seconds))
      sounds.push_back({playing.id, playing.file, playing.loop, playing.started});
  }
  return sounds;
}

void Audio::playMusic(const std::string& file, bool loop) {
  Engine::get().platform().musicPlayed(file, loop);
  auto read = device_ ? readAsset(file) : std::nullopt;
  if (!read) return;
  // The old music goes first, because it still reads from the bytes that the next line replaces.
  // If the new file could not be read, the old music plays on.
  device_->music.reset();
  const std::string& bytes = device_->musicBytes = std::move(*read);
  device_->music.reset(Mix_LoadMUS_RW(SDL_RWFromConstMem(bytes.data(), bytes.size()), true));
  if (!device_->music || Mix_PlayMusic(device_->music.get(), loop ? -1 : 0) != 0) reportBadFile(file, Mix_GetError());
}

void Audio::setEffectsVolume(float volume) {
  effectsVolume_ = volume;
  if (device_) Mix_Volume(-1, mixerVolume(volume));
}

void Audio::setMusicVolume(float volume) {
  musicVolume_ = volume;
  if (device_) Mix_VolumeMusic(mixerVolume(volume));
}

void Audio::setDevicePaused(bool paused) {
  // The mixer does not say which device it opened, but it is the only one that is open.
  for (SDL_AudioDeviceID id = 1; device_ && id <= kMostDevices; ++id) {
    // Ids that are not open report SDL_AUDIO_STOPPED and are passed over.
    if (SDL_GetAudioDeviceStatus(id) != SDL_AUDIO_STOPPED) SDL_PauseAudioDevice(id, paused);
  }
}

void playEffect(const std::string& file) { audio().play(file); }

// A one-shot is left to play to its end.
SoundChannel::~SoundChannel() {
  if (looping_) stop();
}

void SoundChannel::stop() { audio().stop(effect_); }

void SoundChannel::start(const std::string& file, bool loop) {
  stop();
  effect_ = audio().play(file, loop);
  looping_ = loop;
}

}  // namespace engine
