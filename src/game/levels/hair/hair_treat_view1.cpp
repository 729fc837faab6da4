/*
 * Play has two stages: ten lice are tapped, then ten nits are vacuumed up. Five lice are there
 * from the start, and beating one of them lays a nit and hatches a young louse at the same spot.
 * The tenth kill lowers the tube and tags the first louse, which ends the tapping. Names on the
 * sprites hold the state of each louse, each nit and the tube, while counters decide when a stage
 * is over.
 */
#include "game/levels/hair/hair_treat_view1.h"

#include <utility>

#include "game/levels/hair/lice.h"

namespace game {
namespace {

// From the back of the hair to the front.
constexpr std::array<Vec2, 5> kLayouts[] = {
    {{{391.17, 634.82}, {654.34, 551.92}, {145.41, 376.9}, {291.84, 211.09}, {589.82, 307.05}}},
    {{{159.74, 625.61}, {447.49, 591.83}, {624.64, 371.53}, {199.68, 301.67}, {458.75, 225.68}}},
};
// In step with the spots of kLayouts: the rearmost louse is the smallest.
constexpr float kSizes[] = {0.6f, 0.7f, 0.8f, 0.9f, 1};
constexpr int kHairLayers = 4;

constexpr Vec2 kTubeHome{384, 1374.31};
constexpr Vec2 kFarAbove{0, 2 * kWindow.y};
constexpr float kLowestFinger = 180;
constexpr float kTubeAboveFinger = 500, kMouthBelowFinger = 230;
constexpr int kMouthZ = 500;  // over everything, though unseen

// Names of a louse, a nit and the tube, and the first louse's tag once all are beaten.
constexpr const char *kLive = "Live", *kCleaned = "EggClean", *kReady = "ReadyToUse";
constexpr int kAllBeaten = 100;

}  // namespace

HairTreatView1::HairTreatView1() {
  addBackground("HTV1_Background.png");
  addDimmer(this, 150);
  // The spots must be chosen before addHairAndLice places anything on them.
  posZooInHair = anyOf(kLayouts);
  addHairAndLice();
  bar_ = addProgressBar(this, kBarAtTop, {.z = 10});
  addVacuum();
  after(1, &HairTreatView1::startLevel);
  applyTallLayout();
}

void HairTreatView1::addHairAndLice() {
  for (int index = 0; index < kLice; ++index) {
    // Index 7 gives spot 2 and depth 3, the same as index 2, so louse 7 is the young of louse 2.
    const int spot = index % kSpots, depth = spot + 1;
    const bool hatched = index < kSpots;
    // Four layers for five depths: the front spot has no hair layer at its own depth.
    if (index < kHairLayers) {
      addSprite(fmt::format("HTV1_Char{}Hair{}.png", WhichCharacter, depth), kCentre, {.z = depth});
    }
    nits_[index] = addSprite("HSV_ZooEgg.png", posZooInHair[spot], {.z = depth, .scale = 0, .anchor = kTopEdge});
    lice_[index] =
        addSprite(lousePicture(depth), posZooInHair[spot], {.z = depth, .scale = hatched ? kSizes[spot] : 0});
    lice_[index]->setName(kLive);
    if (!hatched) continue;
    // A louse walks once its nit has grown, so the first sets off after 0.85 seconds and the fifth
    // after 2.25.
    nits_[index]->run(wait(0.35f * depth), scaleTo(0.5f, kSizes[spot]), [this, index] { setZooAction(lice_[index]); });
  }
}

void HairTreatView1::addVacuum() {
  tube_ = addSprite("HTV1_UseTool1.png", kTubeHome + kFarAbove, {.z = 10});
  suction_ = addParticles(tube_, "partAbsorber.plist", {60, 35}, -1);
  mouth_ = addHitBox(this, {393.22, 577.25}, 0.4f);
  mouth_->setZ(kMouthZ);
  mouth_->setOpacity(0);
}

void HairTreatView1::startLevel() {
  Sprite* first = lice_.front();
  if (first->name() == kDead) return;  // it must finish fading
  // The first louse is already walking by now. It is halted because the hint is aimed only once,
  // at where it stands.
  first->stopActions();
  first->setScale(kSizes[0]);
  hintTapAt(hand_HairTreatView1, first->position() + Vec2{40, 0}, 1);
}

void HairTreatView1::setZooAction(Sprite* louse) {
  // The call waits in the nit's actions or behind a delay, so the louse may have been tapped
  // meanwhile. Stopping the louse's own actions does not cancel a call queued on its nit, and a
  // dead louse would start to walk.
  if (louse->name() == kDead) return;
  const int up = randomInt(4, 6);
  const int down = randomInt(4, 6);
  const int rest = randomInt(2, 4);
  louse->run(forever(louseSteps()));
  // Runs alongside the legs. The climb and the descent are both 160, so each round ends where it
  // began, however long the two take.
  louse->run(forever(moveBy(up, {0, 160}), flipY(true), moveBy(down, {0, -160}), flipY(false), wait(rest)));
}

void HairTreatView1::OnTouchBegan(Vec2 point) {
  if (busy()) return;
  if (lice_.front()->tag() != kAllBeaten) killLouseAt(point);
  // The tube gets this name only at the end of its descent, and while it is flying home it can't
  // be caught.
  if (tube_->holds(point) && tube_->name() == kReady && !tube_->isRunning()) takeVacuum(point);
}

void HairTreatView1::OnTouchMove(Vec2 point) {
  if (!vacuumHeld_) return;
  // With the finger at 300 the tube is at 800 and the mouth at 70. At 180 or lower both keep their
  // height and only follow sideways.
  if (point.y > kLowestFinger) {
    tube_->setY(point.y + kTubeAboveFinger);
    mouth_->setY(point.y - kMouthBelowFinger);
  }
  tube_->setX(point.x);
  mouth_->setX(point.x);
  for (Sprite* nit : nits_) {
    // The name changes at once while the nit takes half a second to shrink, so later moves over it
    // don't count it again.
    if (nit->name() != kCleaned && nit->meets(*mouth_)) return suckUp(nit);
  }
}

void HairTreatView1::OnTouchEnd(Vec2) {
  logTouch("posZooInHair");
  if (!std::exchange(vacuumHeld_, false)) return;
  suction_->stop();
  tube_->stopActions();
  tube_->run(moveTo(0.4f, kTubeHome));
}

void HairTreatView1::killLouseAt(Vec2 point) {
  for (int index = 0; index < kLice; ++index) {
    if (lice_[index]->name() == kLive && lice_[index]->holds(point)) return kill(index);
  }
}

void HairTreatView1::kill(int index) {
  _whichZooKilled = index + 1;
  squash(lice_[index]);
  lockFor(1);
  hand_HairTreatView1->hide_hint();
  bar_->raise(10, 1);
  log("_whichZooKilled :: {}", _whichZooKilled);
  lice_[index]->run(fadeOut(1), parkSelf());
  // Only the first five have young. Louse 2 leaves nit 7 where it was beaten, and louse 7 appears
  // a second later.
  if (index < kSpots) layNitAndHatch(index);

  if (++liceKilled_ % 3 == 0) appriciation();
  if (liceKilled_ == kLice) lowerVacuum();
}

void HairTreatView1::layNitAndHatch(int parent) {
  const float size = kSizes[parent];
  Sprite *nit = nits_[parent + kSpots], *young = lice_[parent + kSpots];
  nit->setPosition(lice_[parent]->position());
  nit->run(scaleTo(0.5f, size));
  young->run(wait(1), scaleTo(0, size), [this, young] { setZooAction(young); });
}

void HairTreatView1::lowerVacuum() {
  lice_.front()->setTag(kAllBeaten);
  tube_->run(moveTo(1, kTubeHome), nameSelf(kReady));
  bar_->run(moveBy(1, kFarAbove, backOut));
}

void HairTreatView1::takeVacuum(Vec2 point) {
  vacuumHeld_ = true;
  Tap_Sound();
  tube_->setPosition(point + Vec2{0, 400});
  suction_->restart();
}

void HairTreatView1::suckUp(Sprite* nit) {
  nit->setName(kCleaned);
  nit->run(scaleTo(0.5f, 0), parkSelf());
  playEffect("ScanMachineOn.mp3");
  if (++nitsCleaned_ < kLice) return;

  appriciation();
  // Must be cleared before the tube leaves. Otherwise the finger's lift would stop the tube's
  // actions, and the checklist at their end would not open.
  vacuumHeld_ = false;
  tube_->run(wait(1), moveTo(2, kTubeHome + kFarAbove), [this] { chk_HairTreatView1->showCheckList(kTreatmentRow); });
}

}  // namespace game
