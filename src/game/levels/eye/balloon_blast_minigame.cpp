/*
 * Runs a round of balloon popping after a short intro. createBalloons launches the balloons two
 * seconds in and starts keepSpeed; touch follows half a second later. A touch is judged by the
 * name of the balloon it hits: the target goes to pop, anything else to WrongTapAction. Either
 * ending marks the background as over, after which touches are ignored. Balloons are hidden and
 * halted, not removed, so balloons_ can still be walked.
 */
#include "game/levels/eye/balloon_blast_minigame.h"

#include "game/levels/eye/lens_machine.h"

namespace game {
namespace {

// Every second balloon carries the target.
constexpr Vec2 kStarts[] = {{121.86, 849.75}, {342.02, 877.58}, {557.06, 885.25}, {125.95, 177.13},
                            {240.64, 562.85}, {647.17, 220.31}, {653.31, 685.67}, {421.89, 197.28},
                            {516.1, 456.35},  {421.89, 666.48}, {258.05, 345.04}};
// Matches the even numbers among the eleven starts, 2, 4, 6, 8 and 10; with fewer targets the
// round could not be won.
constexpr int kPopsToWin = 5;
constexpr int kOver = 10;  // the background's tag, won or lost

constexpr float kRadius = 85, kSpeed = 150;
constexpr Material kRubber{.density = 0.1f, .restitution = 0.5f, .friction = 0.5f};
constexpr Vec2 kPush{100, 100};
constexpr Colour kBrown{88, 59, 19};

std::string anyBalloonPicture() { return fmt::format("ELV_Balloon{}.png", randomInt(1, 5)); }

void halt(Body& balloon) { balloon.enabled = balloon.feelsGravity = false; }

}  // namespace

std::unique_ptr<Scene> BalloonBlastMinigame::createScene() {
  auto scene = std::make_unique<Scene>();
  scene->adopt(create());
  return scene;
}

BalloonBlastMinigame::BalloonBlastMinigame() {
  addBackground(kEyeRoom);
  Sprite* frame = addSprite("ELV_FrameBack.png", {384, 618.7});
  addLabel(frame, std::to_string(target_), 200, frame->middle(), kBrown);
  showIntro();
  addWalls();
  burst_ = adopt(std::make_unique<BalloonBurst>(), 10);
  after(2, &BalloonBlastMinigame::createBalloons);
  Disable_touch();
  after(2.5f, &BalloonBlastMinigame::switchTouchOn);
  applyTallLayout();
}

void BalloonBlastMinigame::showIntro() {
  Sprite* backdrop = addDimmer(this, 0);
  backdrop->run(fadeIn(0.2f));
  Sprite* balloon = addSprite(anyBalloonPicture(), kCentre, {.scale = 0});
  addLabel(balloon, std::to_string(target_), 100, balloon->middle());
  const auto burst = [balloon, backdrop] {
    balloon->add<BalloonBurst>()->popAt(balloon->middle(), removeSelf());
    backdrop->run(fadeOut(0.5f));
  };
  // The burst is the balloon's child and fades for 0.2 s, so the balloon must outlast it before
  // removing itself.
  balloon->run(scaleTo(1, 2), burst, wait(0.5f), removeSelf());
}

void BalloonBlastMinigame::addWalls() {
  world_ = add<PhysicsWorld>();
  world_->setGravity({0, 0});
  world_->setEdgeBox(Rect::around(kCentre, kWindow), 1);
  // Dull bounces at a fixed speed would end with all the balloons flying one way in a bunch.
  world_->setLeastPartingSpeed(kSpeed);
  world_->onContactBegin([](Body&, Body*) { return true; });
}

void BalloonBlastMinigame::createBalloons() {
  for (int number = 1; const Vec2 start : kStarts) {
    Sprite* balloon = addSprite("ELV_BalloonDummy.png", start, {.z = 4, .tag = number});
    balloon->addSprite(anyBalloonPicture(), balloon->middle() - Vec2{0, 10});
    // The tag has already taken this number, so the increment must come after it. Balloon 1 gets a
    // decoy, balloon 2 the target.
    balloon->setName(number++ % 2 == 0 ? std::to_string(target_) : drawDecoy());
    addLabel(balloon, balloon->name(), 100, balloon->middle());
    balloons_.push_back(launch(*balloon));
  }
  everyFrame(&BalloonBlastMinigame::keepSpeed);
}

// A digit other than the target, or a letter from A to J.
std::string BalloonBlastMinigame::drawDecoy() const {
  const int drawn = randomInt(1, 9);
  const char first = randomInt(1, 2) == 1 ? '0' : 'A';
  // The target is never 0, so a draw that equals it can fall back to offset 0. With target 4, a 4
  // gives '0' or 'A', and a 7 gives '7' or 'H'.
  return std::string(1, first + (drawn == target_ ? 0 : drawn));
}

Body* BalloonBlastMinigame::launch(Node& balloon) {
  Body* body = world_->addCircle(balloon, kRadius, kRubber);
  body->contactMask = Body::kAllBits;
  body->collisionMask = 100;
  body->applyImpulse(kPush);
  body->applyForce(kPush);
  return body;
}

void BalloonBlastMinigame::keepSpeed() {
  for (Body* balloon : balloons_) {
    // Keeps the direction and resets the length: (30, 40) is 50 long and becomes (90, 120), which
    // is 150. A balloon at rest is skipped, as it would mean dividing by zero.
    if (const float speed = glm::length(balloon->velocity); speed > 0) balloon->velocity *= kSpeed / speed;
  }
}

void BalloonBlastMinigame::OnTouchBegan(Vec2 point) {
  if (background_->tag() == kOver) return;
  for (Body* balloon : balloons_) {
    // Popped balloons are still in the list. Where balloons overlap, the first in the list takes
    // the touch.
    if (!balloon->node.visible() || !balloon->node.holds(point)) continue;
    if (balloon->node.name() == std::to_string(target_)) return pop(*balloon);
    background_->setTag(kOver);
    return WrongTapAction();
  }
}

void BalloonBlastMinigame::pop(Body& balloon) {
  balloon.node.setZ(5);
  balloon.node.hide();
  halt(balloon);
  burst_->popAt(balloon.node.position());
  if (++popped_ < kPopsToWin) return;
  background_->setTag(kOver);
  chk_BalloonBlastMinigame->showCheckList(kTreatmentRow);
}

void BalloonBlastMinigame::WrongTapAction() {
  cancel(&BalloonBlastMinigame::keepSpeed);
  for (Body* balloon : balloons_) {
    if (!balloon->node.visible()) continue;
    // One after another by number: balloon 1 bursts after 0.25 s and balloon 11 after 2.75 s, so
    // the last flash is over before LevelFailed at 4 s.
    background_->run(wait(0.25f * balloon->node.tag()), [balloon] {
      halt(*balloon);
      const auto vanish = [balloon] { balloon->node.hide(); };
      balloon->node.add<BalloonBurst>()->popAt(balloon->node.middle(), sequence(vanish, removeSelf()));
    });
  }
  after(4, &BalloonBlastMinigame::LevelFailed);
}

void BalloonBlastMinigame::LevelFailed() { open(ScreenId::balloonPopping, 0.5f); }

}  // namespace game
