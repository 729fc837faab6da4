// The small things that most screens are made of.
#pragma once

#include <fmt/core.h>

#include "engine/particles/particles.h"
#include "engine/random.h"
#include "engine/scene/button.h"
#include "engine/scene/label.h"
#include "engine/scene/progress.h"
#include "game/app/state.h"

namespace game {

// Anchors.
constexpr Vec2 kBottomEdge{0.5f, 0}, kTopEdge{0.5f, 1}, kLeftEdge{0, 0.5f}, kRightEdge{1, 0.5f};
// A plate lies folded against the screen's side; an item lies flat on its tray. Neither can be touched.
constexpr Scale kFolded{0, 1}, kFlat{1, 0};
// A button acts only at full opacity.
constexpr int kOpaque = 255, kDimmed = 150;

// A node that is done with waits far off screen, where it meets nothing.
constexpr Vec2 kParked{1e8f, 1e8f};
inline void park(Node* node) { node->setPosition(kParked); }
inline Action parkSelf() { return placeAt(kParked); }

// One screen's width further right or left: where things wait to slide in.
constexpr Vec2 offRight(Vec2 place) { return {place.x + kWindow.x, place.y}; }
constexpr Vec2 offLeft(Vec2 place) { return {place.x - kWindow.x, place.y}; }
// For things along the bottom and top edges, which the tall layout moves outwards.
inline Vec2 lowered(Vec2 place) { return {place.x, place.y - i5Height}; }
inline Vec2 raised(Vec2 place) { return {place.x, place.y + i5Height}; }

// numbered("Louse{}.png", 3) gives Louse1.png to Louse3.png.
std::vector<std::string> numbered(fmt::format_string<int&> pattern, int count);

// One of these, with equal chance, from the shared random source.
template <class Choices>
auto anyOf(const Choices& choices) {
  return std::begin(choices)[randomInt(1, std::size(choices)) - 1];
}

// The first of these sprites whose box holds the point, or null. Empty places among them are passed over.
template <class Sprites>
Sprite* firstHolding(const Sprites& sprites, Vec2 point) {
  const auto found =
      std::ranges::find_if(sprites, [point](const Sprite* sprite) { return sprite && sprite->holds(point); });
  return found == std::end(sprites) ? nullptr : *found;
}

// An unseen box for testing drags and drops.
Sprite* addHitBox(Node* parent, Vec2 position, Scale scale = 1);
// The same box as the parent of a picture that it carries about.
Sprite* addCarrier(Node* parent, Vec2 position, Look look = {});
// The translucent dark over the whole screen.
Sprite* addDimmer(Node* parent, int opacity, int z = 0);
// The same as a button that only swallows touches. It starts clear and disabled.
Button* addBlocker(Node* parent, int z = 0);
Button* addButton(Node* parent, const std::string& file, Vec2 position, std::function<void()> onRelease, int z = 0);
Label* addLabel(Node* parent, const std::string& text, int points, Vec2 position, Colour colour = {}, int kerning = 0);
Progress* addProgress(Node* parent, const std::string& file, Vec2 position, Fill fill, float percent, int z = 0);
// It waits for restart().
Particles* addParticles(Node* parent, const std::string& file, Vec2 position, int z = 0);

// A tool plate opens from the screen's side and closes against it.
inline Action unfold(float seconds, Easing easing = backOut) { return scaleTo(seconds, 1, easing); }
inline Action fold(float seconds) { return scaleTo(seconds, kFolded, backIn); }
// A tool that was let go flies back and becomes its thumbnail again.
Action returnTo(Node* thumbnail, float seconds);
// Out of sight to the right, at the height that the node has now.
Action slideOffRight(const Node* node, float seconds);
// A hanging picture swings out by this angle and bounces back, for ever.
Action swing(float degrees);
// The frame that swings at the top right and shows what to catch. Returns the picture in it.
Sprite* addWantedPoster(Node* parent, const std::string& file, int z = 0);

}  // namespace game
