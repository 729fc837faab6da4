/*
 * Drops of five colours fall while the player drags a tube to catch the wanted one.
 * createBloodShell adds the drops to drops_, and checkIntersect tests them against a hidden line
 * that moves with the tube. A right drop raises level_ and the liquid, a wrong one lowers both,
 * and the caught drop's slide ends in a splash at the liquid's surface. At level 7 win stops the
 * timers and LevelComplete leads on to the next screen.
 */
#include "game/levels/face/drop_blood_minigame.h"

namespace game {
namespace {

// Indexed by colour number less one. There must be as many as wanted_ can take, which is 1 to 5.
constexpr Colour kColours[] = {{82, 232, 80}, {0, 55, 248}, {189, 58, 249}, {254, 136, 42}, {82, 205, 231}};
constexpr const char* kWantedName = "BloodFind";
constexpr int kFullLevel = 7;
// Seven drops make 7 * 14 = 98 percent, and win sets the last two.
constexpr float kPercentADrop = 14;
constexpr int kWon = 100;  // the tube's tag

// In the tube's own space.
constexpr float kTubeAxis = 61;
// One height for each level from 0 to 7, so a higher full level needs more entries.
constexpr float kSurfaceByLevel[] = {68, 92, 127, 166, 201, 237, 272, 303};

std::string dropPicture(int colour, bool wanted) {
  return fmt::format("DBM_ColorDrop{}{}.png", colour, wanted ? "" : "_1");
}

}  // namespace

DropBloodMinigame::DropBloodMinigame() {
  addBackground("DBM_Background.png");
  curtain_ = addDimmer(this, 0);
  addWantedPoster(this, fmt::format("DBM_PhotoDrop{}.png", wanted_));
  addTube();
  catchLine_ = addSprite("BS_XrayLine.png", lowered({kParked.x, 310}), {.z = 1, .scale = {0.15f, 1}, .hidden = true});
  every(1.5f, &DropBloodMinigame::createBloodShell, {.first = 1});
  every(0.1f, &DropBloodMinigame::checkIntersect, {.first = 2});
  applyTallLayout();
}

void DropBloodMinigame::addTube() {
  tube_ = addSprite("DBM_Tube.png", lowered({kCentre.x, 186.53}));
  glow_ = tube_->addSprite("DBM_ProgressItem1_1.png", tube_->middle(), {.hidden = true});
  caughtDrop_ = tube_->addSprite(dropPicture(1, true), {kTubeAxis, 352}, {.z = -1, .hidden = true});
  liquid_ = addProgress(tube_, fmt::format("DBM_ProgressItem{}.png", wanted_), tube_->middle() - Vec2{0, 40},
                        Fill::fromBottom, 0, -1);
  rightSplash_ = tube_->addSprite("DBM_DropDip5.png", {kTubeAxis, 75}, {.z = -1});
  wrongSplash_ = tube_->addSprite("DBM_DropEffect4.png", {kTubeAxis, 352}, {.z = -1});
}

void DropBloodMinigame::createBloodShell() {
  const int colour = randomInt(1, std::size(kColours));
  const float x = randomInt(30, 700);
  // The falling hit box carries what catchDrop needs: the colour in its tag and, in its name,
  // whether it is the wanted one.
  Sprite* drop = addCarrier(this, raised({x, kWindow.y}), {.scale = 0.8f, .tag = colour});
  drop->setName(colour == wanted_ ? kWantedName : "No");
  drop->addSprite(dropPicture(colour, colour == wanted_), drop->middle() + Vec2{0, 25},
                  {.z = -1, .scale = 1.2f, .tag = ++spawned_});
  drops_.push_back(drop);
  // The drop leaves the list just before it is removed, so the list keeps no pointer to a sprite
  // that is gone.
  const auto forget = [this, drop] { std::erase(drops_, drop); };
  // The fall takes 4 seconds plus a random part: a randomUnit of 0.5 gives 5.5 seconds.
  drop->run(moveTo(4 + 3 * randomUnit(), {x, -120}), forget, removeSelf());
}

void DropBloodMinigame::checkIntersect() {
  // Nothing is caught unless the tube is held, nor while the last caught drop is still sliding in.
  if (busy() || caughtDrop_->isRunning() || !holding_) return;
  const auto newest =
      std::find_if(drops_.rbegin(), drops_.rend(), [this](const Sprite* drop) { return drop->meets(*catchLine_); });
  if (newest != drops_.rend()) catchDrop(*newest);
}

void DropBloodMinigame::catchDrop(Sprite* drop) {
  lockFor(1.2f);
  const bool right = drop->name() == kWantedName;
  glow_->setPicture(fmt::format("DBM_ProgressItem{}_1.png", drop->tag()));
  caughtDrop_->setPicture(dropPicture(drop->tag(), right));
  // The catch cuts the fall short before its own forget step, so the drop is taken off the list
  // here. Its name and tag have been read by now.
  std::erase(drops_, drop);
  drop->remove();
  right ? takeRightDrop() : takeWrongDrop();
}

void DropBloodMinigame::takeRightDrop() {
  level_ = std::min(level_ + 1, kFullLevel);
  rightSplash_->setTint(kColours[wanted_ - 1]);
  slideIn(1, &DropBloodMinigame::setTubeRightEffect);
  // The level counts at once, but the win waits 1.3 seconds, until the liquid has finished rising.
  liquid_->run(wait(0.8f), fillTo(0.5f, liquid_->percent() + kPercentADrop), [this] {
    if (level_ == kFullLevel) win();
  });
}

void DropBloodMinigame::takeWrongDrop() {
  level_ = std::max(level_ - 1, 0);
  slideIn(0.6f, &DropBloodMinigame::setTubeWrongEffect);
  // With the tube empty the goal would be 0 - 14 = -14, so at level 0 the liquid is put back to
  // exactly 0 at the end.
  liquid_->run(wait(0.5f), fillTo(1, liquid_->percent() - kPercentADrop), [this] {
    if (level_ == 0) liquid_->setPercent(0);
  });
}

void DropBloodMinigame::slideIn(float seconds, void (DropBloodMinigame::*splash)(int)) {
  // The level is read when the drop lands, not when it is caught. The caller has already changed
  // it by then.
  const auto land = [this, splash] { (this->*splash)(level_); };
  caughtDrop_->run(showSelf(), moveBy(seconds, {0, -200}), hideSelf(), land, placeAt({kTubeAxis, 300}));
}

void DropBloodMinigame::setTubeRightEffect(int level) {
  log("Number {}", level);
  splash(rightSplash_, level, numbered("DBM_DropDip{}.png", 5), "sfxDropDip.mp3");
}

void DropBloodMinigame::setTubeWrongEffect(int level) {
  log("Number {}", level);
  // The level has already gone down, so one is added to splash at the surface the drop fell on:
  // from level 3 to 2, the splash is at height 3, which is 166.
  splash(wrongSplash_, level + 1, numbered("DBM_DropEffect{}.png", 4), "sfxDropWrong.mp3");
}

void DropBloodMinigame::splash(Sprite* splash, int height, std::vector<std::string> pictures, const char* sound) {
  // A height outside 0 to 7 falls back to that of the empty tube instead of reading past the
  // table.
  splash->setY(kSurfaceByLevel[height >= 0 && height <= kFullLevel ? height : 0]);
  splash->run(frames(0.1f, std::move(pictures)));
  glow_->run(showSelf(), blink(0.4f, 1), hideSelf());
  splashSound_.play(sound);
}

void DropBloodMinigame::win() {
  // One more drop can be caught just before this, and would win a second time.
  liquid_->stopActions();
  liquid_->setPercent(100);
  // The tag keeps OnTouchBegan from taking hold of the tube again during its closing spin.
  tube_->setTag(kWon);
  holding_ = false;
  cancel(&DropBloodMinigame::createBloodShell);
  cancel(&DropBloodMinigame::checkIntersect);
  after(1, &DropBloodMinigame::LevelComplete);
}

void DropBloodMinigame::LevelComplete() {
  curtain_->run(fadeIn(1));
  tube_->run(turnBy(1, 720) & moveTo(1, kCentre), wait(1), [this] { open(ScreenId::tubeCare, 1); });
}

void DropBloodMinigame::OnTouchBegan(Vec2 point) {
  if (tube_->holds(point) && tube_->tag() != kWon) holding_ = true;
}

void DropBloodMinigame::OnTouchMove(Vec2 point) {
  // Moves outside this range are dropped, not clamped: the tube stays at the last place inside it.
  // The line must move along with the tube, as it is what catches the drops.
  if (!holding_ || point.x <= 40 || point.x >= 730) return;
  tube_->setX(point.x);
  catchLine_->setX(point.x);
}

void DropBloodMinigame::OnTouchEnd(Vec2) {
  logTouch("posLetterInPanel");
  holding_ = false;
}

}  // namespace game
