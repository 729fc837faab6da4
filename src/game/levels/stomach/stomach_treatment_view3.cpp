/*
 * Runs a chain of walks and boxing matches in which the end of each step starts the next. A route
 * ends in arriveAt, which swaps the walking capsule for the fighting one and zooms in; taps on the
 * gloves then wear the germ down, and its defeat zooms out and starts the next route. The walker
 * belongs to the screen and the fighter to the camera layer, so their positions agree only while
 * that layer is unzoomed and at the origin. The layer's name decides whether taps count, and germ_
 * says which germ they hit.
 */
#include "game/levels/stomach/stomach_treatment_view3.h"

#include "game/common/germs.h"

namespace game {
namespace {

// One row per germ, found at its number minus one. All points are in the picture's coordinates
// except camera, which is where the enlarged layer itself is moved to.
struct Fight {
  Vec2 germ;
  bool flipped;
  float rotation;
  Vec2 fighter, sparks, camera;
};
constexpr Fight kFights[] = {{{310.27, 578.01}, false, -90, {323.58, 612.56}, {310.27, 578.01}, {-30, -50}},
                             {{563.2, 422.96}, true, 45, {538, 450}, {564, 422}, {-30, -60}},
                             {{284.67, 388.41}, false, 0, {320, 380}, {284.67, 388.41}, {-10, 50}},
                             {{92.16, 277.11}, false, 0, {122, 272}, {90, 310}, {110, 180}},
                             {{147.46, 579.55}, true, -45, {112, 550}, {147.46, 579.55}, {110, -50}},
                             {{664.57, 592.6}, true, 0, {635, 590}, {664.57, 592.6}, {-110, -50}},
                             {{667.65, 265.6}, true, 90, {663, 336}, {667.65, 265.6}, {-90, 80}}};
// Numbers start at 1, so the count is also the last germ's number.
constexpr int kLastGerm = std::size(kFights);

constexpr Vec2 kAboveScreen{508.17, kWindow.y + 200};
constexpr float kGloveScale = 1.3f;
// A germ's opacity is its health.
constexpr int kDamage = 20, kBeatenAt = 30;
// The camera's names.
constexpr const char *kZoomedIn = "Zoom", *kZoomedOut = "Normal";
constexpr const char* kFootsteps = "sfxCharRun.mp3";

}  // namespace

StomachTreatmentView3::StomachTreatmentView3() {
  background_ = camera_->addSprite("STV3_Background.png", kCentre);
  camera_->addSprite("STV3_BG2.png", kCentre, {.z = 5});
  cover_ = addSprite("STV3_BGDummy.png", kCentre, {.z = 6, .hidden = true});
  for (int number = 1; const Fight& fight : kFights) {
    germs_.push_back(camera_->addSprite(fmt::format("STV3_Jurms{}.png", number++), fight.germ, {.z = 5}));
  }
  walker_ = addSprite("STV3_Capsule1.png", kAboveScreen, {.z = 5, .scale = 0.8f});
  fighter_ = camera_->addSprite("STV3_CapsFight1.png", kAboveScreen, {.z = 5, .rotation = -90});
  addGloves();
  sparks_ = addParticles(camera_, "partJurmMove.plist", kParked, 10);

  setWalkingAnimation();
  const auto setOff = [this] { footsteps_.loop(kFootsteps); };
  // The route runs beside the endless frame animation on the same sprite. Its last step, arriveAt,
  // stops both.
  walker_->run(wait(2), setOff, moveTo(3, {476.16, 658.61}), moveTo(2, {330.75, 656.31}), turnTo(0.5f, -90),
               moveTo(0.5f, {317.44, 618.7}), arriveAt(1));
  applyTallLayout();
}

void StomachTreatmentView3::addGloves() {
  const auto addButton = [this](float x, bool flipped) {
    return addSprite("STV3_BoxingPunch.png", lowered({x, 36.85}),
                     {.z = 5, .scale = kGloveScale, .anchor = kBottomEdge, .opacity = kDimmed, .flipX = flipped});
  };
  const auto addFlash = [this](Vec2 place) {
    return addSprite("STV3_BoxingEffect.png", lowered(place), {.z = 5, .scale = kGloveScale, .hidden = true});
  };
  // Bound by reference, so the assignments below land in gloves_.
  auto& [left, right] = gloves_;
  left.button = addButton(108.54f, false);
  right.button = addButton(293.89f, true);
  left.flash = addFlash({100.35, 139.71});
  right.flash = addFlash({292.86, 137.4});
}

void StomachTreatmentView3::setWalkingAnimation() {
  walker_->run(forever(frames(0.2f, numbered("STV3_Capsule{}.png", 5))));
}

// Returns a step to be run later, at the end of a route, so the germ's number is captured by
// value.
Action StomachTreatmentView3::arriveAt(int germ) {
  return [this, germ] {
    lightGloves(kOpaque);
    cover_->hide();
    // This ends the frame animation as well, which is why MoveCapsule starts it anew for each leg.
    walker_->stopActions();
    footsteps_.stop();
    setFightCapsule(germ);
  };
}

void StomachTreatmentView3::lightGloves(int opacity) {
  for (const Glove& glove : gloves_) glove.button->setOpacity(opacity);
}

void StomachTreatmentView3::setFightCapsule(int germ) {
  log("setFightCapsule. {}!!", germ);
  const Fight& fight = kFights[germ - 1];
  germ_ = germ;
  walker_->hide();
  fighter_->show();
  fighter_->setFlipX(fight.flipped);
  fighter_->setRotation(fight.rotation);
  fighter_->setPosition(fight.fighter);
  sparks_->setPosition(fight.sparks);
  // Named before the zoom has ended, so taps already count during that second.
  camera_->setName(kZoomedIn);
  camera_->run(scaleTo(1, 1.4f) & moveTo(1, fight.camera));
}

void StomachTreatmentView3::OnTouchBegan(Vec2 point) {
  // The name changes back only when zooming out is finished. Taps made meanwhile still pass here,
  // but the gloves are dimmed and the beaten germ has opacity 0, so they do nothing.
  if (camera_->name() != kZoomedIn) return;
  for (const Glove& glove : gloves_) {
    if (!glove.button->holds(point)) continue;
    // A glove that is still bouncing shows no punch, but its tap counts.
    if (!glove.button->isRunning() && glove.button->opacity() == kOpaque) punch(glove);
    return hurtGerm();
  }
}

void StomachTreatmentView3::punch(const Glove& glove) {
  glove.flash->run(showSelf(), blink(0.2f, 1), hideSelf());
  // The squash and the recovery last half a second together, during which further taps on this
  // glove do damage without a new punch.
  glove.button->run(scaleTo(0.3f, {kGloveScale, 1}, backOut), scaleTo(0.2f, kGloveScale));
  setFightAction();
}

void StomachTreatmentView3::setFightAction() {
  // The flag starts false, so the first punch uses pose 1, the next pose 2, and so on. The same
  // number picks the picture and the sound.
  firstPose_ = !firstPose_;
  const int pose = firstPose_ ? 1 : 2;
  fighter_->setPicture(fmt::format("STV3_CapsFight{}.png", pose));
  sparks_->restart();
  playEffect(fmt::format("sfxFightPunch{}.mp3", pose));
}

void StomachTreatmentView3::hurtGerm() {
  Sprite* germ = germs_[germ_ - 1];
  if (germ->opacity() == 0) return;
  germ->setOpacity(germ->opacity() - kDamage);
  // A germ starting at 255 is left with 35 after eleven taps and falls on the twelfth, at 15. A
  // survivor has more than 30, so taking off 20 can never go below zero.
  if (germ->opacity() > kBeatenAt) return;
  lightGloves(kDimmed);
  germ->setOpacity(0);
  park(germ);
  setAfterFightEffect(germ_);
  playKillSound();
}

void StomachTreatmentView3::setAfterFightEffect(int germ) {
  log("setAfterFightEffect.!!");
  const auto standUp = [this] {
    fighter_->hide();
    walker_->show();
  };
  // Moves add up: after a knock-out during the zoom, the camera would come to rest beside the picture.
  camera_->stopActions();
  // The capsules are swapped only once the layer is back at its normal size and place, where the
  // walker's own position matches the picture again.
  camera_->run(scaleTo(1, 1) & moveTo(1, {0, 0}), nameSelf(kZoomedOut), standUp, wait(0.5f),
               [this, germ] { MoveCapsule(germ); });
}

void StomachTreatmentView3::MoveCapsule(int germ) {
  log("MoveCapsule. {}!!", germ);
  footsteps_.loop(kFootsteps);
  setWalkingAnimation();
  if (germ < kLastGerm) return walker_->run(wayFrom(germ), arriveAt(germ + 1));

  walker_->run(wayFrom(germ), parkSelf());
  const auto fallSilent = [this] { footsteps_.stop(); };
  // Timed on the background, apart from the walker's route: the footsteps end after 2 seconds and
  // the level completes after 3.
  background_->run(wait(2), fallSilent, wait(1), [this] { LevelComplete(); });
}

// Gives the walk from this germ to the next one. Each route must end close to the next row's
// fighter position, or the swap to the fighter shows as a jump: the first ends at (540.67,
// 454.43), and the second fighter stands at (538, 450). A step takes one second whatever its
// length, so longer steps are walked faster.
Action StomachTreatmentView3::wayFrom(int germ) {
  const auto stepTo = [](float x, float y) { return moveTo(1, {x, y}); };
  const auto showCover = [this] { cover_->show(); };
  const auto duckUnder = [this] { walker_->setZ(4); };
  // Flip and rotation carry over from route to route. Routes 5 and 6, for example, set no flip and
  // depend on the one made in route 4.
  switch (germ) {
    case 1:
      return sequence(stepTo(317.44, 476.69), stepTo(363.52, 456.73), turnTo(0.5f, 0), flipX(true),
                      stepTo(540.67, 454.43));
    case 2:
      return sequence(stepTo(551.94, 386.11), flipX(false), stepTo(437.25, 361.55), turnTo(0.5f, 0),
                      stepTo(331.78, 376.13));
    case 3:
      return sequence(stepTo(222.21, 380.74), turnTo(0.5f, -90), stepTo(183.3, 270.2), turnTo(0.5f, 0),
                      stepTo(123.9, 268.67), turnTo(0.5f, 45));
    case 4:
      return sequence(turnTo(0.2f, -45), stepTo(76.8, 287.09), flipX(true), turnTo(0.2f, -65), stepTo(112.64, 412.21),
                      stepTo(114.69, 531.96));
    case 5:  // through the tunnel, under the passage that it came in by
      // The cover stays up until arriveAt hides it before the next fight.
      return sequence(showCover, turnTo(0.2f, 0), moveTo(0.5f, {154.62, 576.48}), duckUnder, stepTo(306.18, 551.15),
                      stepTo(441.34, 531.96), stepTo(619.52, 578.01));
    case 6: return sequence(stepTo(669.7, 573.41), turnTo(0.2f, 90), moveTo(2, {663.55, 327}));
    // Reached for the last germ: the walk ends below the bottom edge, at y = -40.
    default:
      return sequence(flipX(false), turnTo(0.2f, 0), stepTo(657, 247), stepTo(490, 234), turnTo(0.2f, -20),
                      stepTo(465, -40));
  }
}

}  // namespace game
