/*
 * Runs a catching game in two phases. Taps on the box first step through a two-part lesson with a
 * single sample item; once that has fallen away, playing_ turns true and two timers start, one
 * throwing items and one testing them against the bone. During play a touch just opens or closes
 * the box through holding_, and the test timer reads that flag, so catches happen on its ticks and
 * not in the touch handlers. A catch moves the bar, and win() cancels both timers before the
 * closing spotlight.
 */
#include "game/levels/bone/bone_calcium_mini_game.h"

#include <ranges>

namespace game {
namespace {

constexpr Vec2 kSampleSpot{384, 712};
constexpr int kKinds = 6, kFirstBadKind = 5;
constexpr float kStep = 5;      // of the bar, for each catch
constexpr int kSpotlightZ = 8;  // at the end the dark covers everything but the bone

// The box's names during the tutorial, its tag after the game, and a bad item's name.
constexpr const char *kFirstLesson = "ShowTutorial", *kSecondLesson = "StopTutorial";
constexpr int kGameOver = 1000;
constexpr const char* kBad = "Blast";

std::string itemPicture(int kind) { return fmt::format("BCM_Calcium{}.png", kind); }
Action gulp() { return sequence(scaleTo(0.3f, {1.1f, 1}), scaleTo(0.3f, {1, 1.1f}), scaleTo(0.3f, 1)); }

}  // namespace

BoneCalciumMiniGame::BoneCalciumMiniGame() {
  addBackground("BCM_Background.png");
  dimmer_ = addDimmer(this, 0);
  box_ = addSprite("BCM_BoneBox1.png", lowered({384, 138.94}));
  bone_ = addSprite("BCM_Bone.png", lowered({389.12, 201.12}));
  lid_ = addSprite("BCM_BoneBox2.png", lowered({384, 242.57}));
  bar_ = addProgressBar(this, {384, 761.48}, {.z = 1});
  smoke_ = addSprite("Smoke_Blast1.png", bone_->position(), {.z = 1, .hidden = true});

  sample_ = addSprite(itemPicture(1), {384, kWindow.y + 500});
  sample_->run(moveTo(2, kSampleSpot));
  dimmer_->run(fadeIn(1));
  box_->setName(kFirstLesson);
  hintAtBone(3);
  applyTallLayout();
}

void BoneCalciumMiniGame::OnTouchBegan(Vec2 point) {
  if (!box_->holds(point)) return;
  if (playing_) {
    // playing_ stays true after the win, so this tag is what keeps the box shut to new touches.
    if (box_->tag() == kGameOver) return;
    hold(true);
    playEffect("OvenDoorOpenSFX.mp3");
  } else if (!sample_->isRunning()) {
    // A tap while the sample still moves is ignored, since its sequence changes the lesson only at
    // its end.
    box_->name() == kFirstLesson ? showGoodSample() : showBadSample();
  }
}

void BoneCalciumMiniGame::OnTouchMove(Vec2 point) {
  if (!holding_ || box_->holds(point)) return;
  hold(false);
  playEffect("OvenDoorCloseSFX.mp3");
}

void BoneCalciumMiniGame::OnTouchEnd(Vec2 point) {
  logPlace("posLetterInPanel", point);
  if (holding_) hold(false);
}

void BoneCalciumMiniGame::hintAtBone(float delay) {
  hintTapAt(hand_BoneCalciumMiniGame, bone_->position(), delay, 0.5f);
}

void BoneCalciumMiniGame::setLidOpen(bool open) { lid_->setPicture(open ? "BCM_BoneBox3.png" : "BCM_BoneBox2.png"); }

void BoneCalciumMiniGame::hold(bool holding) {
  holding_ = holding;
  setLidOpen(holding);
}

// The milk goes into the open box, and a bomb takes its place.
void BoneCalciumMiniGame::showGoodSample() {
  hand_BoneCalciumMiniGame->hide_hint();
  setLidOpen(true);
  bone_->run(wait(0.9f), gulp());
  const auto turnBad = [this] {
    sample_->setOpacity(kOpaque);
    sample_->setPicture(itemPicture(kFirstBadKind));
  };
  const auto askAgain = [this] {
    hintAtBone(1);
    // Renamed in the last step, so the second lesson can't start before the bomb hangs in place.
    box_->setName(kSecondLesson);
  };
  // The swap to the bomb happens while the sample is faded out and above the window, where it
  // isn't seen.
  sample_->run(moveTo(1, bone_->position()), fadeOut(0.1f), placeAt({384, kWindow.y + 300}), turnBad,
               moveTo(1, kSampleSpot), askAgain);
}

// The bomb falls past the closed box.
void BoneCalciumMiniGame::showBadSample() {
  setLidOpen(false);
  hand_BoneCalciumMiniGame->hide_hint();
  sample_->run(moveTo(2, {384, -500}), hideSelf(), [this] {
    playing_ = true;
    dimmer_->run(fadeOut(1));
    startLevel();
  });
}

void BoneCalciumMiniGame::startLevel() {
  every(1, &BoneCalciumMiniGame::createCalciumBar);
  every(0.1f, &BoneCalciumMiniGame::checkCalciumUpdate, {.first = 3});
}

void BoneCalciumMiniGame::createCalciumBar() {
  const int kind = randomInt(1, kKinds);
  const bool fromLeft = plainRandom() % 2 == 1;
  Sprite* item = addSprite(itemPicture(kind), {fromLeft ? 0 : kWindow.x + 50, 0}, {.tag = ++itemsThrown_});
  if (kind >= kFirstBadKind) item->setName(kBad);
  items_.push_back(item);

  // A unit value of 0 aims 100 left of the bone, 0.5 at its middle, and 1 at 100 right of it.
  const float x = bone_->x() - 100 + 200 * randomUnit();
  const int height = randomInt(600, 900);
  // One that is not caught falls off the bottom of the screen, and stays there.
  item->run(jumpTo(2, {x, bone_->y()}, height), moveBy(1, {0, -800}));
}

void BoneCalciumMiniGame::checkCalciumUpdate() {
  // catchItem() leaves items_ as it is, so the loop can go on after a catch. holding_ is read
  // again for each item, so a win ends the catches of the same pass.
  for (Sprite* item : std::views::reverse(items_)) {
    if (holding_ && item->meets(*bone_)) catchItem(item);
  }
}

void BoneCalciumMiniGame::catchItem(Sprite* item) {
  log("Intersect {}", item->tag());
  // Far off, it never meets the bone again.
  item->stopActions();
  park(item);
  if (!bone_->isRunning()) bone_->run(gulp());
  const float percent = bar_->percent();
  if (item->name() == kBad) {
    if (!smoke_->isRunning()) BlastEffect(item);
    catchSound_.play("snd_Bomb_Blast.mp3");
    // With a step of 5, a bomb at 20 takes the bar to 15, and one below 6 empties it, so it can't
    // go under zero.
    percent < kStep + 1 ? bar_->set(0) : bar_->runTo(percent - kStep, 0.4f);
  } else {
    bar_->runTo(percent + kStep, 1);
    catchSound_.play("sfx_heart.mp3");
    // percent was read before this catch was added: the catch that sends the bar from 95 to 100
    // doesn't win, but the next good one that finds it at 100 does.
    if (percent >= 100) win();
  }
}

void BoneCalciumMiniGame::BlastEffect(Node*) {
  smoke_->run(showSelf(), frames(0.1f, numbered("Smoke_Blast{}.png", 9)), hideSelf());
}

void BoneCalciumMiniGame::win() {
  // Cleared directly and not through hold(), so the lid stays open, and the finger's later move or
  // release changes nothing.
  holding_ = false;
  cancel(&BoneCalciumMiniGame::createCalciumBar);
  cancel(&BoneCalciumMiniGame::checkCalciumUpdate);
  box_->setTag(kGameOver);
  dimmer_->setZ(kSpotlightZ);
  dimmer_->run(fadeIn(1), wait(1), [this] { chk_BoneCalciumMiniGame->showCheckList(kTreatmentRow); });
  bone_->setZ(kSpotlightZ);
}

}  // namespace game
