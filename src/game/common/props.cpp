/*
 * Makes the common nodes and motions of the screens. The add functions place a node under the
 * given parent, which owns it, and return a pointer for the caller to watch. The others return
 * actions for the caller to run, some with positions read at the moment they are built.
 */
#include "game/common/props.h"

namespace game {
namespace {

constexpr const char* kHitBoxPicture = "DummyInterSect.png";
constexpr const char* kDimmerPicture = "Tv_PopupBG.png";
constexpr const char* kFont = "Arial_Rounded_MT_ExtraBold_1.ttf";

}  // namespace

std::vector<std::string> numbered(fmt::format_string<int&> pattern, int count) {
  std::vector<std::string> names;
  // `number` must be a plain int variable, since the pattern's type asks for int&. A count of 0
  // gives an empty list.
  for (int number = 1; number <= count; ++number) names.push_back(fmt::format(pattern, number));
  return names;
}

Sprite* addHitBox(Node* parent, Vec2 position, Scale scale) {
  return parent->addSprite(kHitBoxPicture, position, {.scale = scale, .hidden = true});
}

Sprite* addCarrier(Node* parent, Vec2 position, Look look) {
  // Clear instead of hidden, so that the picture it carries can still be seen. This overrides any
  // opacity in the caller's look.
  look.opacity = 0;
  return parent->addSprite(kHitBoxPicture, position, look);
}

Sprite* addDimmer(Node* parent, int opacity, int z) {
  return parent->addSprite(kDimmerPicture, kCentre, {.z = z, .opacity = opacity});
}

Button* addBlocker(Node* parent, int z) {
  Button* blocker = addButton(parent, kDimmerPicture, kCentre, {}, z);
  blocker->setOpacity(0);
  blocker->setEnabled(false);
  return blocker;
}

Button* addButton(Node* parent, const std::string& file, Vec2 position, std::function<void()> onRelease, int z) {
  return parent->place(std::make_unique<Button>(file, std::move(onRelease)), position, {.z = z});
}

Label* addLabel(Node* parent, const std::string& text, int points, Vec2 position, Colour colour, int kerning) {
  Label* label = parent->place(std::make_unique<Label>(text, kFont, points, kerning), position);
  label->setTint(colour);
  return label;
}

Progress* addProgress(Node* parent, const std::string& file, Vec2 position, Fill fill, float percent, int z) {
  return parent->place(std::make_unique<Progress>(file, fill, percent), position, {.z = z});
}

Particles* addParticles(Node* parent, const std::string& file, Vec2 position, int z) {
  return parent->place(std::make_unique<Particles>(file), position, {.z = z});
}

Action returnTo(Node* thumbnail, float seconds) {
  // The target is read now, so the thumbnail must already be in its place, and in the same
  // parent's space as the tool. The tool hides before the thumbnail shows, so the two are not seen
  // together.
  return sequence(moveTo(seconds, thumbnail->position()), hideSelf(), [thumbnail] { thumbnail->show(); });
}

// With its anchor in the middle, a node up to two windows wide ends wholly past the right edge.
Action slideOffRight(const Node* node, float seconds) { return moveTo(seconds, {2 * kWindow.x, node->y()}); }

// A round takes 1.5 + 1.1 + 2 = 4.6 seconds. The turns are relative, so a swing stopped half-way
// leaves the node tilted.
Action swing(float degrees) { return forever(turnBy(1.5f, degrees), turnBy(1.1f, -degrees, bounceOut), wait(2)); }

Sprite* addWantedPoster(Node* parent, const std::string& file, int z) {
  // The anchor on the top edge is the point the frame swings about; the picture is its child and
  // swings along.
  Sprite* frame = parent->addSprite("DBM_PhotoFrame.png", {710.65, 933.42}, {.z = z, .anchor = {0.65f, 1}});
  frame->run(swing(20));
  return frame->addSprite(file, {78, 85});
}

}  // namespace game
