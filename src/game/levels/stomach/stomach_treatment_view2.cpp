/*
 * Plays a treatment in two parts, with touch as the only input. First the glass is dragged to the
 * mouth: meeting the hit box there starts a timed pouring scene, and a timer then opens the pipe
 * puzzle. From then on a tap turns one pipe, and each turn ends in a check of the whole board. A
 * board that fits sends the water through stretch by stretch, the last stretch releases the germs,
 * and a final timer completes the level. The tag kDone on the glass and on the board closes each
 * part for good, while dragging_ tells whether a finger holds the glass.
 */
#include "game/levels/stomach/stomach_treatment_view2.h"

#include <utility>

namespace game {
namespace {

constexpr Vec2 kStomachPlace{422.91, 439.08}, kGlassHome{158.72, 237.96}, kPouringPlace{406.53, 597.97};
constexpr Vec2 kGermPlaces[] = {{557.06, 361.55}, {557.06, 462.87}, {651.26, 511.23}, {646.14, 412.98}};
constexpr const char* kDizzyGerm = "STV2_StomachJurm2.png";

struct Pipe {
  // A straight pipe looks the same both ways up, so two angles fit. The test asks whether
  // cornerAngle is present, not whether it is non-zero, because 0 is the right angle for the
  // fourth pipe. Exact comparison of floats works since pipes rest only on 0, 90, 180 or 270.
  bool fitsAt(float angle) const { return cornerAngle ? angle == *cornerAngle : angle == 0 || angle == 180; }

  Vec2 place;
  std::optional<float> cornerAngle = {};  // the one at which a corner fits
};
// In the order of the flow: down, round, up, round and down again.
constexpr Pipe kPipes[] = {{{220.16, 725.4}},       {{220.16, 594.9}},  {{220.16, 464.41}}, {{242.69, 339.29}, 0},
                           {{363, 339.29}, 270},    {{386.05, 465.24}}, {{386.05, 596.44}}, {{409.58, 722.03}, 90},
                           {{528.38, 722.33}, 180}, {{550.91, 597.97}}, {{550.91, 467.48}}, {{550.91, 336.98}}};

// One piece of the water's path. The fill direction follows the flow, and the second bend is the
// first one's picture turned by 180 degrees.
struct Stretch {
  const char* picture;
  Vec2 place;
  Fill fill;
  float rotation, delay;
};
constexpr Stretch kWater[] = {{"STV2_Progress1.png", {220.16, 596.44}, Fill::fromTop, 0, 0},
                              {"STV2_Progress2.png", {303.1, 399.93}, Fill::anticlockwise, 0, 1.6},
                              {"STV2_Progress3.png", {385.02, 530.42}, Fill::fromBottom, 0, 3.2},
                              {"STV2_Progress2.png", {470.02, 659.38}, Fill::clockwise, 180, 4.7},
                              {"STV2_Progress1.png", {551.94, 466.71}, Fill::fromTop, 0, 6.2}};

constexpr int kDone = 100;  // the tag of the emptied glass, and of the solved board

// Neither the first corner nor the last can start at its angle, so the puzzle never starts solved.
float startingAngle(int number) {
  // A straight pipe gets one fitting and one wrong angle to draw from: 0 or 270 for odd numbers,
  // 180 or 90 for even ones. The fourth pipe needs 0 but draws 90 or 180, and the ninth needs 180
  // but draws 0 or 270.
  const bool oddDraw = plainRandom() % 2 == 1;
  if (number % 2 == 1) return oddDraw ? 0 : 270;
  return oddDraw ? 90 : 180;
}

// The steps add up to 6.9 seconds, a length that the timer in moveJurmsAction relies on.
Action rideThePipes() {
  return sequence(placeAt({221.18, 764.55}), scaleTo(0.4f, 1), moveTo(1, {223.23, 380.74}), moveTo(1, {300.03, 308.58}),
                  moveTo(0.5f, {387.07, 376.9}), moveTo(1, {394.24, 686.25}), moveTo(1, {472.06, 755.33}),
                  moveTo(0.5f, {552.96, 659.38}), moveTo(1, {553.98, 283.25}), scaleTo(0.5f, 0));
}

}  // namespace

StomachTreatmentView2::StomachTreatmentView2() {
  addBackground("STV1_Background.png");
  addStomach();
  addGlass();
  createPopup();

  const auto bringGlass = [this] { glass_->run(moveTo(0.5f, kGlassHome)); };
  plate_->run(wait(0.5f), sound("Popup_Out.mp3"), bringGlass, unfold(0.5f, bounceOut));
  applyTallLayout();
  pointToMouth();
}

void StomachTreatmentView2::addStomach() {
  addSprite("STV2_StomachGreen.png", kStomachPlace);
  // Lies exactly over the green stomach, so fading it out in stopPouring uncovers the healthy one.
  soreStomach_ = addSprite("STV2_StomachRed.png", kStomachPlace);
  for (const Vec2 place : kGermPlaces) {
    Sprite* germ = germs_.emplace_back(addSprite("STV2_StomachJurm1.png", place));
    // The size already counts the new germ, so the pauses are 0.25, 0.5, 0.75 and 1 second. The
    // pause is part of the loop, which keeps the germs out of step.
    germ->run(forever(wait(0.25f * germs_.size()), moveBy(0.5f, {-5, 0}), moveBy(0.5f, {5, 0})));
  }
  stomachWater_ = addProgress(this, "STV2_StomachWater.png", kStomachPlace, Fill::fromBottom, 0, 3);
}

void StomachTreatmentView2::addGlass() {
  plate_ = addSprite("FruitJugPanel.png", {0, 134.68}, {.scale = kFolded, .anchor = kLeftEdge});
  glass_ = addSprite("STV2_GlassFront.png", offLeft(kGlassHome));
  glassWater_ = addProgress(glass_, "STV2_GlassWater.png", glass_->middle(), Fill::fromRight, 100, -1);
  glass_->addSprite("STV2_GlassBack.png", glass_->middle());
  mouth_ = addHitBox(this, {609.28, 581.09});
  mouth_->setZ(10);
  splash_ = addParticles(this, "partWaterGlass.plist", {532.48, 613.33}, 1);
}

void StomachTreatmentView2::createPopup() {
  popup_ = PuzzlePopup::addTo(this, 6);
  dimmer_ = addDimmer(popup_, 0);
  board_ = popup_->addSprite("STV2_PopupBG.png", {381.95, 535.03});
  for (const Stretch& stretch : kWater) {
    water_.push_back(addProgress(popup_, stretch.picture, stretch.place, stretch.fill, 0));
    water_.back()->setRotation(stretch.rotation);
  }
  for (int number = 1; const Pipe& pipe : kPipes) {
    const char* picture = pipe.cornerAngle ? "STV2_PipePart2.png" : "STV2_PipePart1.png";
    pipes_.push_back(popup_->addSprite(picture, pipe.place, {.rotation = startingAngle(number++)}));
  }
  // Makes one flushed germ for each germ in the stomach, so addStomach must run before
  // createPopup. They wait at scale 0 until their ride enlarges them.
  while (flushedGerms_.size() < germs_.size()) {
    flushedGerms_.push_back(popup_->addSprite(kDizzyGerm, {}, {.scale = 0, .opacity = 150}));
  }
}

void StomachTreatmentView2::OnTouchBegan(Vec2 point) {
  if (busy()) return;
  // Pipes are hit-tested in the popup's own coordinates, hence the conversion. Once the board is
  // solved, touches fall through to the glass, whose tag refuses them too.
  if (popup_->isOpen() && board_->tag() != kDone) {
    turnPipeAt(popup_->fromWindow(lastTouch().position));
  } else if (glass_->holds(point) && glass_->tag() != kDone && !glass_->isRunning()) {
    takeGlass(point);
  }
}

void StomachTreatmentView2::OnTouchMove(Vec2 point) {
  if (!dragging_) return;
  glass_->setPosition(point);
  if (glass_->meets(*mouth_)) drink();
}

void StomachTreatmentView2::OnTouchEnd(Vec2) {
  // After drink has cleared dragging_, lifting the finger must not send the glass home in the
  // middle of the pouring.
  if (!std::exchange(dragging_, false)) return;
  glass_->run(moveTo(0.4f, kGlassHome));
  pointToMouth();
}

void StomachTreatmentView2::pointToMouth() {
  hintDrag(handStomachTreatmentView2, {155.65, 201.88}, {587.78, 513.54}, 2);
}

void StomachTreatmentView2::takeGlass(Vec2 point) {
  dragging_ = true;
  Tap_Sound();
  glass_->setPosition(point);
  handStomachTreatmentView2->HideHand();
}

void StomachTreatmentView2::drink() {
  dragging_ = false;
  glass_->setTag(kDone);
  plate_->run(fold(0.5f));
  handStomachTreatmentView2->HideHand();
  park(mouth_);
  const Action pour = sequence([this] { startPouring(); }, wait(3), [this] { stopPouring(); });
  // Tilting takes until second 1, pouring until 4, standing up until 5 and leaving until 6, so the
  // popup at 7 finds the glass gone. A change to one of these times has to be carried over to the
  // others.
  glass_->run(turnTo(1, 60) & moveTo(1, kPouringPlace), pour, turnTo(1, 0), moveTo(1, {-kWindow.x, kPouringPlace.y}));
  after(7, &StomachTreatmentView2::showPopup);
}

void StomachTreatmentView2::startPouring() {
  splash_->restart();
  playEffect("sfxWaterSplash.mp3");
  glassWater_->run(fillTo(3, 0));
  // Takes a second longer than the glass needs to empty, so the stomach is still filling as the
  // red fades.
  stomachWater_->run(fillTo(4, 100));
}

void StomachTreatmentView2::stopPouring() {
  splash_->stop();
  for (Sprite* germ : germs_) germ->setPicture(kDizzyGerm);
  soreStomach_->run(fadeOut(1));
}

void StomachTreatmentView2::turnPipeAt(Vec2 point) {
  for (Sprite* pipe : pipes_) {
    if (!pipe->holds(point) || pipe->isRunning()) continue;
    lockFor(0.3f);
    // The remainder turns 270 + 90 into 0 instead of 360, which no pipe would accept. The check
    // waits until 0.4 seconds after the tap, when the pipe has reached its new angle.
    pipe->run(turnTo(0.2f, std::fmod(pipe->rotation() + 90, 360.f)), wait(0.2f), [this] { chechRotation(); });
    return playEffect("sfxFrameMove.mp3");
  }
}

void StomachTreatmentView2::chechRotation() {
  constexpr const char* kRule = "******************************************";
  log(kRule);
  bool allFit = true;
  // Goes on after a misfit so that the log shows every angle. The index pairs sprites with kPipes,
  // whose order createPopup kept.
  for (std::size_t k = 0; k < pipes_.size(); ++k) {
    log("imgPipePart[{}] :: {:f} ", k + 1, pipes_[k]->rotation());
    allFit &= kPipes[k].fitsAt(pipes_[k]->rotation());
  }
  if (allFit) letWaterIn();
  log(kRule);
}

void StomachTreatmentView2::letWaterIn() {
  for (int bubble = 1; bubble <= 12; ++bubble) {
    background_->run(wait(0.7f * bubble), sound(fmt::format("BubbleBlast{}.mp3", bubble)));
  }
  board_->setTag(kDone);
  // Each stretch fills for 2 seconds and the next starts shortly before it is full: the second
  // begins at 1.6. The last runs from 6.2 to 8.2 and alone hands over to the germs.
  for (std::size_t k = 0; k < water_.size(); ++k) {
    const Action flow = sequence(wait(kWater[k].delay), fillTo(2, 100));
    k + 1 < water_.size() ? water_[k]->run(flow) : water_[k]->run(flow, [this] { moveJurmsAction(); });
  }
}

void StomachTreatmentView2::moveJurmsAction() {
  for (int number = 1; Sprite * germ : flushedGerms_) germ->run(wait(number++), rideThePipes());
  // The fourth germ sets off after 4 seconds and rides for 6.9, so it is through at 10.9, just
  // before this timer ends.
  after(11, &StomachTreatmentView2::LevelComplete);
}

}  // namespace game
