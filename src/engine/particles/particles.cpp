/*
 * Reads an emitter's recipe from its file, then bears, moves and draws its particles. restart()
 * clears the air and fires the burst, and each animate() adds what the rate owes, moves everything
 * and removes what has outlived its life. draw() works out width and fading from the share of its
 * life that a particle has lived. All chance comes from the decorative source, so effects never
 * disturb the game's own draws.
 */
#include "engine/particles/particles.h"

#include <nlohmann/json.hpp>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

// It caps the burst and the rate, not the number in the air: 1000 a second with lives of 3 seconds
// makes about 3000.
constexpr float kMostParticles = 1000;
// The shares of its life in which a particle pops up and fades away.
constexpr float kBirth = 0.1f, kDeath = 0.4f;

float within(Vec2 range) { return std::lerp(range.x, range.y, decorativeUnit()); }

// "#ff8000" gives 255, 128, 0. Text that is empty or not hexadecimal throws, which the constructor
// catches.
Colour colourOf(const std::string& text) {
  const unsigned long bits = std::stoul(text.substr(1), nullptr, 16);
  return {std::uint8_t(bits >> 16), std::uint8_t(bits >> 8), std::uint8_t(bits)};
}

}  // namespace

Particles::Particles(const std::string& file) : file_(file) {
  try {
    load(file);
  } catch (const std::exception& error) {
    // load() may have failed halfway, even with the colours cleared. The default recipe emits
    // nothing by itself and has the one colour that emit() needs.
    recipe_ = {};
    reportBadFile(file, error.what());
  }
}

void Particles::load(const std::string& file) {
  const nlohmann::json data = readPropertyList(file);
  if (data.is_null()) return;
  const auto pair = [&data](const char* key, Vec2 usual = {}) {
    return data.contains(key) ? Vec2{data[key].at(0).get<float>(), data[key].at(1).get<float>()} : usual;
  };
  setPicture(data.at("picture"));
  recipe_ = {.burst = int(std::clamp(data.value("burst", 0.f), 0.f, kMostParticles)),
             .rate = std::min(data.value("rate", 0.f), kMostParticles),
             .duration = data.value("duration", 0.f),
             .growth = data.value("growth", 1.f),
             .area = pair("area"),
             .life = pair("life", {1, 1}),
             .speed = pair("speed"),
             .direction = pair("direction", {-180, 180}),
             .gravity = pair("gravity"),
             .size = pair("size", {32, 32}),
             .spin = pair("spin"),
             .inward = data.value("inward", false)};
  const auto colours = data.value("colours", std::vector<std::string>());
  // The default colour goes only when others replace it, as emit() picks from the list without
  // asking whether it is empty.
  if (!colours.empty()) recipe_.colours.clear();
  for (const std::string& colour : colours) recipe_.colours.push_back(colourOf(colour));
}

void Particles::setPicture(const std::string& file) { frame_ = Engine::get().pictures().frame(file); }

void Particles::restart() {
  particles_.clear();
  emitting_ = true;
  elapsed_ = owed_ = 0;
  for (int count = 0; count < recipe_.burst; ++count) emit();
}

void Particles::emit() {
  // Braces fix the order of the draws. decorativeUnit() stays below 1, so the colour's index stays
  // below the list's size.
  Particle particle{recipe_.area * Vec2{within({-1, 1}), within({-1, 1})},
                    Transform::of({}, within(recipe_.direction), 1).y,
                    within(recipe_.life),
                    within(recipe_.size),
                    within(recipe_.spin),
                    recipe_.colours[decorativeUnit() * recipe_.colours.size()]};
  // Up to here the velocity is a bare direction.
  particle.velocity *= within(recipe_.speed);
  if (recipe_.inward) {
    // Born at (10, 0) with velocity (0, 50) and a life of 2, it starts at (10, 100) and flies at
    // (-5, -50), to reach (0, 0) as it dies. Gravity would bend it off that path.
    particle.position += particle.velocity * particle.life;
    particle.velocity = -particle.position / particle.life;
  }
  particles_.push_back(particle);
}

void Particles::animate(float seconds) {
  if (emitting_) {
    // The fraction carries over: 30 a second in steps of 1/60 owes half a particle a step, so one
    // comes every second step.
    for (owed_ += recipe_.rate * seconds; owed_ >= 1; --owed_) emit();
    elapsed_ += seconds;
    emitting_ = recipe_.duration < 0 || elapsed_ < recipe_.duration;
  }
  for (Particle& particle : particles_) {
    particle.age += seconds;
    particle.velocity += recipe_.gravity * seconds;
    particle.position += particle.velocity * seconds;
  }
  // Removing them here keeps the share lived below 1 in draw().
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
}

void Particles::draw(Renderer& renderer, const Transform& toTarget) {
  if (!frame_.picture) return;
  const Transform centred{.origin = -frame_.area.size() / 2.f};
  for (const Particle& particle : particles_) {
    const float lived = particle.age / particle.life;
    // With size 32 and growth 2, a particle that has lived 0.05 of its life is 32 * 1.05 * 0.5 =
    // 16.8 wide.
    const float width = particle.size * std::lerp(1.f, recipe_.growth, lived) * std::min(lived / kBirth, 1.f);
    const Transform place =
        Transform::of(particle.position, particle.spin * particle.age, width / frame_.area.size().x);
    // It is at full strength until 0.6 of its life, and at half by 0.8.
    renderer.drawFrame(frame_, toTarget * place * centred, {particle.colour, std::min((1 - lived) / kDeath, 1.f)});
  }
}

}  // namespace engine
