#pragma once

#include "engine/render/pictures.h"
#include "engine/scene/node.h"

namespace engine {

// An emitter, whose particles live in its own space and move with it. It waits for restart().
//
// Its file is a property list. A pair is a range to draw from, unless it is a vector:
//   picture, colours        the particles' picture, and "#rrggbb" tints to pick from
//   burst, rate, duration   so many at the start, then so many a second for so many seconds (-1: until stopped)
//   area                    the half width and half height within which they are born
//   life, speed, direction  seconds, units a second, and degrees clockwise from straight up
//   gravity                 a vector
//   inward                  true: each starts where its flight would end, and flies to the emitter
//   size, growth, spin      its first width, its last as a share of that, and degrees a second
class Particles : public Node {
 public:
  explicit Particles(const std::string& file);

  void restart();
  // Those in the air live on.
  void stop() { emitting_ = false; }
  bool emitting() const { return emitting_; }
  // The particles in the air.
  std::size_t count() const { return particles_.size(); }
  const std::string& file() const { return file_; }
  void setPicture(const std::string& file);

 protected:
  void animate(float seconds) override;
  void draw(Renderer& renderer, const Transform& toTarget) override;

 private:
  struct Recipe {
    int burst = 0;
    float rate = 0, duration = 0, growth = 1;
    Vec2 area{}, life{1, 1}, speed{}, direction{}, gravity{}, size{}, spin{};
    bool inward = false;
    std::vector<Colour> colours{Colour{}};
  };
  struct Particle {
    Vec2 position, velocity;
    float life, size, spin;
    Colour colour;
    float age = 0;
  };

  void load(const std::string& file);
  void emit();

  std::string file_;
  Recipe recipe_;
  Frame frame_;
  std::vector<Particle> particles_;
  bool emitting_ = false;
  float elapsed_ = 0, owed_ = 0;
};

}  // namespace engine
