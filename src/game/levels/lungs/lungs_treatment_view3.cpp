/*
 * Runs a paddle game on top of PaddleCourt, which owns the physics. A touch on the paddle launches
 * the ball, and from then on update() steps the court each frame and settles what the ball has
 * met: paddle, floor or germ. Losing the ball stops update() until the next launch, while kills
 * and germs stay as they are. Each kill brings another germ in until the twentieth calls win().
 * The paddle's name tells whether a launch is allowed, and a germ's name whether it can be hit.
 */
#include "game/levels/lungs/lungs_treatment_view3.h"

#include "engine/engine.h"
#include "game/levels/lungs/lungs.h"

namespace game {
namespace {

constexpr int kGerms = 20, kGermsAtOnce = 2;
// The germs take these in turn.
constexpr Vec2 kGermPlaces[] = {{203.78, 783.74}, {567.3, 667.06}, {295.94, 719.26}, {508.93, 811.37}, {384, 726.16}};

constexpr Vec2 kServe{5, 25}, kFastestBounce{15, 30};  // metres a second

// The paddle's name while the ball is in play, and after it is lost.
constexpr const char *kStarted = "Started", *kPaused = "Paused";

// However the ball comes, it leaves up and to the right.
Vec2 rebound(Vec2 velocity) {
  const float speed = glm::length(velocity);
  const Vec2 aim{3, velocity.y >= -3 && velocity.y < 0 ? -velocity.y : 3};
  // A serve coming back at (5, -25) has speed 25.5; times the aim's length of 4.24 that is over
  // 15, so it leaves at (15, 25.5). Only a slow ball keeps its speed in both directions: (0, -2)
  // leaves at (2, 2).
  return {speed * glm::length(aim) > kFastestBounce.x ? kFastestBounce.x : speed, std::min(speed, kFastestBounce.y)};
}

bool inPlay(const Sprite* germ) { return germ->name() == kShowed; }

void retire(Sprite* germ) {
  germ->stopActions();
  germ->hide();
  park(germ);
}

}  // namespace

LungsTreatmentView3::LungsTreatmentView3() {
  addBackground("LTV1_Background.png");
  Sprite* lungs = addSprite("LTV3_LungsBG.png", kCentre);
  addCourt();
  addGerms();
  bar_ = addProgressBar(this, kBarAtTop);
  // The court keeps the window's own units, so the screen as a whole is not squashed.
  if (!isIphon5) return;
  for (Node* node : std::array<Node*, 3>{lungs, chkLungsTreatmentView3, settingLungsTreatmentView3}) {
    node->setScaleY(kTallLayoutSquash);
  }
}

void LungsTreatmentView3::addCourt() {
  paddle_ = addSprite("LTV3_Paddle.png", {384, 80}, {.z = 4});
  ball_ = addSprite("LTV3_Ball.png", {384, 140}, {.z = 4});
  floor_ = addSprite("LTV3_DummyWall.png", {384, -75}, {.scale = {1.5f, 1}, .opacity = 0});
  Sprite* leftWall = addSprite("LTV3_WallSides.png", {-38, 50}, {.opacity = 0});
  Sprite* rightWall = addSprite("LTV3_WallSides.png", {kWindow.x + 40, 50}, {.opacity = 0});
  // The pieces must be in place first, because the court builds its bodies from their positions
  // and sizes.
  court_.emplace(lowered(kWindow), PaddleCourt::Pieces{paddle_, ball_, floor_, leftWall, rightWall});
}

void LungsTreatmentView3::addGerms() {
  for (int number = 1; number <= kGerms; ++number) {
    const int kind = anyLungGerm();
    germs_.push_back(addSprite(lungGermPicture(kind), kParked, {.z = 2, .scale = 0, .tag = kind}));
  }
  while (shown_ < kGermsAtOnce) {
    Sprite* germ = bringIn(++shown_);
    germ->setScale(1);
    // The start is staggered, at 0.35 s for the first germ and 0.7 s for the second.
    germ->run(wait(0.35f * shown_), [this, germ] { MoveAction(germ); });
  }
}

void LungsTreatmentView3::OnTouchBegan(Vec2 point) {
  // win() leaves the name at kStarted, so a finished game cannot be launched again.
  if (paddle_->holds(point) && paddle_->name() != kStarted) launch();
  court_->grabAt(point);
}

void LungsTreatmentView3::OnTouchEnd(Vec2 point) {
  logPlace("posLetterInPanel", point);
  court_->letGo();
}

void LungsTreatmentView3::launch() {
  Tap_Sound();
  paddle_->setName(kStarted);
  court_->setBallVelocity(kServe);
  everyFrame(&LungsTreatmentView3::update);
  every(2, &LungsTreatmentView3::createBullets, {.first = 3});
}

void LungsTreatmentView3::update() {
  // Step first, since the tests below compare sprites, and it is the step that moves them to where
  // their bodies are.
  court_->step(Engine::get().frameInterval());
  // bounce() locks for a second, so a ball that still overlaps the paddle on the next frames is
  // not bounced again.
  if (ball_->meets(*paddle_) && ball_->y() > paddle_->y() && !busy()) {
    bounce();
  } else if (ball_->meets(*floor_) || court_->ballEscaped()) {
    return loseBall();
  }
  // A ball flying almost level might never come down, so it is served afresh.
  if (court_->ballStalled()) court_->setBallVelocity(kServe);

  for (int number = 1; const Sprite* germ : germs_) {
    // At most one germ is knocked out per frame.
    if (inPlay(germ) && germ->meets(*ball_)) return kill(number);
    ++number;
  }
}

void LungsTreatmentView3::bounce() {
  log("Ball Intersect Paddle..!!");
  lockFor(1);
  log("Velocity :: {:f} : {:f}", 0.f, -court_->ballVelocity().y);
  const Vec2 velocity = rebound(court_->ballVelocity());
  court_->setBallVelocity(velocity);
  log("SetLinearVelocity :: {:f} : {:f}", velocity.x, velocity.y);
  bounceSound_.play("sfxBallBounce.mp3");
}

void LungsTreatmentView3::loseBall() {
  log("Ball Goes Down..!!");
  paddle_->setName(kPaused);
  cancel(&LungsTreatmentView3::update);
  // With update() cancelled nothing steps the court, so the ball rests at its start until launch()
  // gives it a new speed.
  court_->reset();
}

Sprite* LungsTreatmentView3::bringIn(int number) {
  Sprite* germ = germs_[number - 1];
  // Five places serve twenty germs: number 7 gives 6 % 5 = 1, the second place.
  germ->setPosition(kGermPlaces[(number - 1) % std::size(kGermPlaces)]);
  germ->show();
  germ->setName(kShowed);
  return germ;
}

void LungsTreatmentView3::updateJurms() {
  // Two germs start, so the eighteenth kill brings in number 20. The nineteenth finds none left,
  // and the limit keeps the index in range by placing number 20 again.
  shown_ = std::min(shown_ + 1, kGerms);
  log("_cuntJurms :: {}", shown_);
  MoveAction(bringIn(shown_));
}

void LungsTreatmentView3::MoveAction(Sprite* germ) {
  // Both ends keep the germ's present height, so it must already stand at its place when this is
  // called.
  const Action left = moveTo(4 + 3 * plainUnit(), {40, germ->y()});
  const Action right = moveTo(4 + 3 * plainUnit(), {kWindow.x - 60, germ->y()});
  germ->stopActions();
  germ->run(scaleTo(0.4f, 1), forever(left, right));
}

void LungsTreatmentView3::kill(int number) {
  log("Test :: {}", number);
  log("Kill Number :: {}", number);
  // The kill is counted inside this log call, and the win test below depends on it.
  log("_totalKilled :: {}", ++kills_);
  Sprite* germ = germs_[number - 1];
  playKillSound();
  // Needs the germ's position, so it has to run before retire() parks it.
  setKillAnimation(germ->position(), germ->tag());
  germ->setName(kKilled);
  germ->setScale(0);
  retire(germ);

  if (kills_ == kGerms) return win();
  // Nineteen raises of 5 make 95, and win() sets the last step to 100.
  bar_->raise(5, 0.5f);
  updateJurms();
}

void LungsTreatmentView3::setKillAnimation(Vec2 point, int kind) { addKillPuff(this, kind, point); }

void LungsTreatmentView3::win() {
  bar_->set(100);
  cancel(&LungsTreatmentView3::update);
  cancel(&LungsTreatmentView3::createBullets);
  // Another germ may still be in play at the twentieth kill, so all are cleared away.
  std::ranges::for_each(germs_, retire);
  after(2, &LungsTreatmentView3::LevelComplete);
}

Vec2 LungsTreatmentView3::getCurrentJurmsPosition() const {
  const auto germ = std::ranges::find_if(germs_, inPlay);
  // With no germ in play the answer is the corner (0, 0), which callers cannot tell from a real
  // place.
  return germ == germs_.end() ? Vec2{0, 0} : (*germ)->position();
}

void LungsTreatmentView3::createBullets() {
  Sprite* bullet = addSprite("LTV3_FireBullet.png", getCurrentJurmsPosition(), {.tag = ++bullets_});
  // The drop falls 1000 units in three seconds and then removes itself, so drops do not pile up.
  bullet->run(moveBy(3, {0, -1000}), removeSelf());
}

}  // namespace game
