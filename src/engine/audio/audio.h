// Music and sound effects. With no audio device the game plays on in silence.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

// Names one playing of an effect. 0 names none.
using EffectId = unsigned;

class Audio {
 public:
  Audio();
  ~Audio();

  EffectId play(const std::string& file, bool loop = false);
  void stop(EffectId effect);
  void stopEffects();
  void stopLoops();
  // Frees the decoded effects that are not playing.
  void releaseSilentEffects();
  std::vector<std::string> loops() const;
  // What is still sounding by the game's clock, which the device need not keep up with.
  struct Sounding {
    EffectId id;
    std::string file;
    bool loop;
    double started;
  };
  std::vector<Sounding> sounding() const;

  void playMusic(const std::string& file, bool loop);

  // From 0 to 1. A change reaches what is playing.
  void setEffectsVolume(float volume);
  void setMusicVolume(float volume);
  float effectsVolume() const { return effectsVolume_; }
  float musicVolume() const { return musicVolume_; }

  // For the host, while the game is in the background.
  void setDevicePaused(bool paused);

 private:
  struct Device;
  struct Playing {
    EffectId id = 0;
    std::string file;
    bool loop = false;
    double started = 0, seconds = 0;  // by the game's clock
  };

  int freeChannel() const;
  void silence(int channel);

  std::unique_ptr<Device> device_;
  std::vector<Playing> channels_;
  EffectId lastId_ = 0;
  float effectsVolume_ = 1, musicVolume_ = 1;
};

void playEffect(const std::string& file);

// Plays one effect at a time: starting another stops the last. A loop ends when its channel does.
class SoundChannel {
 public:
  SoundChannel() = default;
  SoundChannel(const SoundChannel&) = delete;
  SoundChannel& operator=(const SoundChannel&) = delete;
  ~SoundChannel();

  void play(const std::string& file) { start(file, false); }
  void loop(const std::string& file) { start(file, true); }
  void stop();

 private:
  void start(const std::string& file, bool loop);

  EffectId effect_ = 0;
  bool looping_ = false;
};

}  // namespace engine
