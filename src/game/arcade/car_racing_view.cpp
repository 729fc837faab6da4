/*
 * Runs a three-lane race in which the road moves and the ambulance changes only its lane. A
 * countdown ends in Start_Race, which starts the filling bar, the step function and the timer that
 * creates cars. The full bar tags the finish line, moveRoad sees the tag and brings the line down,
 * and crossing it ends the race and leads to LevelComplete. Crashes cost time by setting the bar
 * back. The flag finished_ switches the step function from racing to driving off.
 */
#include "game/arcade/car_racing_view.h"

#include <utility>

namespace game {
namespace {

// Speeds are in units a step.
constexpr float kSpeed = 20, kOvertakingSpeed = kSpeed - 5, kDrivingOffSpeed = kSpeed + 10;

// A lane has a strip of touch positions, both limits excluded, and separate resting places for the
// ambulance and the cars. The strips leave gaps: a touch at x = 295 lies between lanes 1 and 2 and
// steers nowhere.
struct Lane {
  int number;
  float touchFrom, touchTo;
  float ambulanceX, carX;
};
constexpr std::array<Lane, 3> kLanes{{{1, 140, 287, 199, 211}, {2, 303, 469, 384, 393}, {3, 482, 627, 562, 568}}};
constexpr Lane kStartingLane = kLanes[1];
constexpr float kAmbulanceY = 153, kCarsComeY = 1250, kCarsGoneY = -500, kFinishY = 690;

constexpr int kKindsOfCar = 12;
constexpr const char *kUntouched = "No", *kBumped = "Yes";  // a car's name
constexpr int kComing = 1;                                  // the finish line's tag once the bar has been full

constexpr float kRaceSeconds = 15, kSetback = 5;
constexpr const char* kBarPicture = "QV_MWCR_Progress.png";

// The word ends at scale 0, so the countdown swaps its picture while nothing can be seen.
Action callOut(const char* word) { return sequence(scaleTo(0.5f, 1), sound(word), scaleTo(0.5f, 0)); }
Action flicker() { return repeat(3, fadeTo(0.1f, kDimmed), fadeTo(0.1f, kOpaque)); }

}  // namespace

QV_MW_CarRacing_View::QV_MW_CarRacing_View() : road_({0, 1300}, -800) {
  for (int tile = 0; tile < 3; ++tile) road_.addNumberedTile(this, "QV_MWCR_BG.png");
  finishLine_ = addSprite("QV_MWCR_Finishing.png", raised({384, 1150}));
  addDashboard();
  addAmbulance();
  addCountdown();
  addBackButton();
  applyTallLayout();
}

void QV_MW_CarRacing_View::addDashboard() {
  heartPanel_ = addSprite("QV_MWCR_Hartpanel.png", raised({222, 1003}), {.z = 3, .hidden = true});
  for (const float x : {51, 103, 155}) heartPanel_->addSprite("QV_MWCR_Hart.png", {x, 30});

  Sprite* back = addSprite("QV_MWCR_ProgressBG.png", raised({487, 1003}), {.z = 3});
  bar_ = addProgress(back, kBarPicture, back->middle(), Fill::fromLeft, 0);
}

void QV_MW_CarRacing_View::addAmbulance() {
  // The swerves run on this sprite and the picture frames on its child body_, so steerTowards can
  // stop the one without naming the other.
  ambulance_ = addSprite("QV_MWCR_Ambulance_Dummy.png", {kStartingLane.ambulanceX, kAmbulanceY},
                         {.z = 2, .opacity = 0, .tag = kStartingLane.number});
  body_ = ambulance_->addSprite("QV_MWCR_Ambulance_0.png", ambulance_->middle());
  light_ = ambulance_->addSprite("QV_MWCR_Ambulance_Light.png", ambulance_->middle(), {.z = 2});
}

void QV_MW_CarRacing_View::addCountdown() {
  cover_ = addDimmer(this, kOpaque, 5);
  number_ = addSprite("QV_MWCR_Number_3.png", kCentre, {.z = 5, .scale = 0});
  number_->run(callOut("3.mp3"),                                        //
               showPicture("QV_MWCR_Number_2.png"), callOut("2.mp3"),   //
               showPicture("QV_MWCR_Number_1.png"), callOut("1.mp3"),   //
               showPicture("QV_MWCR_Number_0.png"), callOut("go.mp3"),  //
               [this] { Start_Race(); });
}

void QV_MW_CarRacing_View::Start_Race() {
  cover_->hide();
  number_->hide();
  fillBarIn(kRaceSeconds);
  light_->run(forever(fadeOut(0.5f), fadeIn(0.5f)));
  Ambulance_Animation();
  everyFrame(&QV_MW_CarRacing_View::Update_RoadMove);
  every(2, &QV_MW_CarRacing_View::Create_Car);
  vehicleSound_.loop("ambulance_siren.mp3");
}

void QV_MW_CarRacing_View::Ambulance_Animation() {
  body_->run(forever(frames(0.1f, {"QV_MWCR_Ambulance_0.png", "QV_MWCR_Ambulance_1.png", "QV_MWCR_Ambulance_2.png",
                                   "QV_MWCR_Ambulance_3.png"})));
}

// Fills from wherever the bar stands now. The tag set at the end is what moveRoad waits for.
void QV_MW_CarRacing_View::fillBarIn(float seconds) {
  bar_->run(fillTo(seconds, 100), [this] { finishLine_->setTag(kComing); });
}

void QV_MW_CarRacing_View::OnTouchBegan(Vec2 point) {
  // The back button is tried first, so a second finger can still press it while another one
  // steers, and a press that leaves the game does not steer.
  if (pressBackButton(point, heartPanel_) || steeringFinger_) return;
  steeringFinger_ = lastTouch().finger;
  steerTowards(point.x);
}

void QV_MW_CarRacing_View::OnTouchMove(Vec2 point) {
  // A drag waits for the running swerve to end, whereas a new touch may interrupt it.
  if (steeringFinger_ == lastTouch().finger && !ambulance_->isRunning()) steerTowards(point.x);
}

void QV_MW_CarRacing_View::OnTouchEnd(Vec2) {
  if (steeringFinger_ == lastTouch().finger) steeringFinger_.reset();
}

void QV_MW_CarRacing_View::onKeyRealeased(Key key) {
  // Halts the road and the supply of cars before the base class stops the siren and opens the
  // lobby.
  if (key == Key::back) endRace();
  ArcadeScreen::onKeyRealeased(key);
}

void QV_MW_CarRacing_View::steerTowards(float x) {
  const auto lane = std::ranges::find_if(kLanes, [x](const Lane& it) { return it.touchFrom < x && x < it.touchTo; });
  if (lane == kLanes.end() || lane->number == ambulance_->tag()) return;

  const float lean = lane->number < ambulance_->tag() ? -20 : 20;
  ambulance_->setTag(lane->number);
  // Two swerves at once would add up and leave the road. It moves only sideways, as it may be driving off the top.
  ambulance_->stopActions();
  // The distance is taken from the present x, so an interrupted swerve still ends in its lane:
  // from lane 2 to lane 3 it is 562 - 384 = 178, and turning back at x = 473 gives 384 - 473 =
  // -89.
  ambulance_->run(turnTo(0.1f, lean), moveBy(0.1f, {lane->ambulanceX - ambulance_->x(), 0}), turnTo(0.1f, 0));
}

void QV_MW_CarRacing_View::Update_RoadMove() {
  // The road goes first because it may end the race; the cars and the ambulance then begin to
  // drive off in the same step.
  if (!finished_) moveRoad();
  for (Sprite*& car : cars_) {
    if (car) moveCar(car);
  }
  if (finished_) ambulance_->setY(ambulance_->y() + kSpeed);
}

void QV_MW_CarRacing_View::moveRoad() {
  road_.slide(kSpeed);
  if (finishLine_->tag() != kComing) return;
  finishLine_->setY(finishLine_->y() - kSpeed);
  // This happens once, since crossing sets finished_ and Update_RoadMove then stops calling
  // moveRoad.
  if (finishLine_->y() < kFinishY) crossFinishLine();
}

// Takes the slot by reference so that removing the car also empties the slot, and Update_RoadMove
// skips it from then on.
void QV_MW_CarRacing_View::moveCar(Sprite*& car) {
  if (finished_) return car->setY(car->y() + kDrivingOffSpeed);

  // The name lets a car crash once, although it may overlap the ambulance for many steps.
  if (car->meets(*ambulance_) && car->name() == kUntouched) {
    car->setName(kBumped);
    Accident_Two_Vehicles();
  }
  car->setY(car->y() - kOvertakingSpeed);
  if (car->y() <= kCarsGoneY) std::exchange(car, nullptr)->remove();
}

void QV_MW_CarRacing_View::Create_Car() {
  const int kind = plainRandom() % kKindsOfCar + 1;
  const Lane& lane = kLanes[plainRandom() % kLanes.size()];
  Sprite* car =
      addSprite(fmt::format("QV_MWCR_Car_{}.png", kind), {lane.carX, kCarsComeY}, {.scale = 0.5f, .tag = kind});
  car->setName(kUntouched);
  // The slots are reused in a circle. With a car every 2 seconds, a slot comes round again after
  // 80 seconds, while a car needs 117 steps of 15 units to get from 1250 to -500, so it has left
  // its slot long before.
  cars_[nextSlot_] = car;
  nextSlot_ = (nextSlot_ + 1) % cars_.size();
}

// Sets the bar back and restarts its filling. The horn and the body's flicker are held back while
// heartPanel_ is still waiting from an earlier crash, but the setback applies regardless. A finish
// line that is already coming keeps coming, because its tag is not reset.
void QV_MW_CarRacing_View::Accident_Two_Vehicles() {
  if (!heartPanel_->isRunning()) {
    playEffect("ambulance_horn.mp3");
    heartPanel_->run(wait(1.38f));
    body_->run(flicker());
  }
  // The old filling must end before a new one starts.
  bar_->stopActions();
  bar_->setPicture("QV_MWCR_Progress_Red.png");
  bar_->run(flicker(), showPicture(kBarPicture));
  bar_->setPercent(bar_->percent() - kSetback);
  // Uses the lowered percentage, so it must follow setPercent. A crash at 50 leaves 45 and a
  // filling time of 15 - 4.5 = 10.5 seconds; at the starting pace the missing 55 would take 8.25,
  // so the bar also slows down.
  fillBarIn(kRaceSeconds - bar_->percent() / 10);
}

void QV_MW_CarRacing_View::crossFinishLine() {
  vehicleSound_.stop();
  playEffect("ambulance_crash.mp3");
  endRace();
  // The delay leaves the vehicles time to drive off before the lobby opens.
  after(1.5f, &QV_MW_CarRacing_View::LevelComplete);
}

void QV_MW_CarRacing_View::endRace() {
  finished_ = true;
  cancel(&QV_MW_CarRacing_View::Create_Car);
}

}  // namespace game
