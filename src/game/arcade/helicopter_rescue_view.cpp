/*
 * Flies a helicopter up while the screen is touched and down when it is let go, as a city slides
 * past beneath it. People and fires are children of their buildings and move with them, so someone
 * who was missed comes round again with the row. On each step Update_BgMove slides the city and
 * then Pick_Hostage tests the pick box against the people still waiting. The tag of the pick box
 * counts the rescues and chooses the next seat and mark; the seventh rescue ends the game.
 */
#include "game/arcade/helicopter_rescue_view.h"

namespace game {
namespace {

constexpr float kSpeed = 10;  // of the buildings, in units a step
constexpr Vec2 kTileSpacing{768, 0};
constexpr float kTileGoneX = -450;

constexpr Vec2 kHelicopterStart{181, 735};
constexpr float kCeiling = 874, kFloor = 242, kClimbRate = 120;
// From the helicopter to the pick box: at the start the box stands at (181 + 36, 735 - 229) =
// (217, 506).
constexpr Vec2 kToPickBox{36, -229};

// Each building has one fire of each kind.
struct Fire {
  Vec2 place;
  float scale = 1;
};
// One row per building, in the order in which addCity builds them. The columns are the kinds of
// fire, which choose the skeleton file, and the places are measured within the building.
constexpr Fire kFires[9][3] = {
    {{{496, 302}}, {{125, 80}}, {{414, 80}, 0.5f}},
    {{{154, 452}, 0.8f}, {{584, 156}}, {{181, 110}, 0.4f}},
    {{{438, 80}, 0.6f}, {{197, 219}, 0.6f}, {{284, 476}, 0.3f}},
    {{{489, 265}, 0.8f}, {{154, 450}, 0.8f}, {{284, 275}, 0.3f}},
    {{{372, 70}, 0.6f}, {{209, 219}, 0.5f}, {{211, 359}, 0.3f}},
    {{{573, 285}, 0.6f}, {{177, 230}, 0.5f}, {{601, 424}, 0.3f}},
    {{{727, 176}}, {{198, 311}, 0.8f}, {{722, 545}, 0.2f}},
    {{{356, 173}}, {{516, 516}, 0.8f}, {{112, 539}, 0.2f}},
    {{{372, 40}}, {{48, 305}}, {{438, 337}, 0.4f}},
};

// `building` counts from 1, as EndlessRow::tile does, and `place` is measured within that
// building.
struct Person {
  int look, building;
  Vec2 place;
  int z = 0;
};
constexpr int kBehindParapet = -1;
constexpr int kPeopleToRescue = 7;
constexpr Person kPeople[kPeopleToRescue] = {
    {1, 2, {417, 398}, kBehindParapet},
    {2, 3, {466, 318}, kBehindParapet},
    {3, 4, {141, 705}},
    {4, 4, {640, 707}},
    {5, 5, {478, 324}},
    {2, 7, {379, 572}},
    {4, 9, {443, 669}},
};
// Seats are taken in the order of rescue, not in the order of kPeople.
constexpr Vec2 kSeats[kPeopleToRescue] = {{138, -103}, {172, -101}, {201, -103}, {106, -105},
                                          {129, -106}, {159, -108}, {185, -104}};

std::string personPicture(int look) { return fmt::format("QV_MWHR_Character_{}.png", look); }

// Where the trolley can pick a person up. The strip narrows as they near the left edge.
Rect reachOf(const Sprite* person) {
  // A person's position is relative to the building. It is converted to the view's coordinates,
  // because the pick box is a child of the view.
  const Vec2 place = person->parent()->toParent()(person->position());
  return Rect::at({place.x - 40, place.y}, {place.x + 60, 30});
}

}  // namespace

QV_MW_HelicopterRescue_View::QV_MW_HelicopterRescue_View()
    : skyline_(kTileSpacing, kTileGoneX), buildings_(kTileSpacing, kTileGoneX) {
  addCity();
  addPeople();
  addHelicopter();
  addBackButton();

  // The first sink is slower than those that follow a touch.
  helicopter_->run(moveTo(kHelicopterStart.y / kClimbRate, {kHelicopterStart.x, kFloor}));
  vehicleSound_.loop("sfx_helicopter_fly.mp3");
  applyTallLayout();
  everyFrame(&QV_MW_HelicopterRescue_View::Update_BgMove);
}

void QV_MW_HelicopterRescue_View::addCity() {
  for (const std::string& file : numbered("QV_MW_HR_BG_{}.png", 3)) skyline_.addNumberedTile(this, file);

  for (int number = 1; const auto& fires : kFires) {
    // The nine buildings form a ring of 9 * 768 = 6912 units, so at 10 units a step a building
    // returns after about 691 steps.
    Sprite* building = buildings_.addTile(this, fmt::format("QV_MW_HR_Home_{}.png", number++), 1);
    for (int kind = 1; const Fire& fire : fires) {
      auto flame = std::make_unique<Skeleton>(fmt::format("Json_Fire{}", kind++));
      flame->play("Animation", Skeleton::Play::looping);
      building->place(std::move(flame), fire.place, {.scale = fire.scale});
    }
  }
}

// Must run after addCity, since the people are attached to buildings that have to exist. The marks
// form a row 40 units apart, from x = 275 to 515.
void QV_MW_HelicopterRescue_View::addPeople() {
  for (const auto& [look, building, place, z] : kPeople) {
    people_.push_back(buildings_.tile(building)->addSprite(personPicture(look), place, {.z = z, .tag = building}));
    const Vec2 markPlace = raised({275 + 40 * marks_.size(), 1003});
    marks_.push_back(addSprite("QV_MWHR_RescuHint.png", markPlace, {.z = 2, .tag = kPeopleToRescue}));
  }
}

void QV_MW_HelicopterRescue_View::addHelicopter() {
  helicopter_ = addSprite("QV_MW_HR_Helicopter.png", kHelicopterStart, {.z = 2});
  helicopter_->addSprite("QV_MW_Helicopter_Trolly.png", {158, 32}, {.z = -1, .anchor = kTopEdge});
  helicopter_->addSprite("QV_MW_HR_Fan.png", {17, 87})->run(forever(turnBy(1, 720)));
  const auto rotorFrames = numbered("QV_MW_HR_Topfan_{}.png", 2);
  helicopter_->addSprite(rotorFrames[0], {160, 151})->run(forever(frames(0.1f, rotorFrames)));
  for (const Vec2 seat : kSeats) {
    // The picture is a placeholder; takeAboard puts in that of the person rescued before it shows
    // the seat.
    passengers_.push_back(helicopter_->addSprite(personPicture(1), seat, {.scale = 0.7f, .hidden = true}));
  }
  // The tag is the number of the next rescue, starting at 1. The box is not a child of the
  // helicopter, so Pick_Hostage moves it along.
  pickBox_ = addSprite("QV_MW_TrollyDummy.png", kHelicopterStart + kToPickBox, {.tag = 1});
}

void QV_MW_HelicopterRescue_View::OnTouchBegan(Vec2 point) {
  flyTo(kCeiling);
  // The button serves as its own lock: while it runs an action, it takes no further press.
  pressBackButton(point, backButton_);
}

void QV_MW_HelicopterRescue_View::OnTouchEnd(Vec2) { flyTo(kFloor); }

// Replaces the present flight with one at a steady 120 units a second from the present height. The
// full way from 242 to 874 takes 632 / 120, or about 5.3 seconds.
void QV_MW_HelicopterRescue_View::flyTo(float height) {
  helicopter_->stopActions();
  helicopter_->run(moveTo(std::abs(height - helicopter_->y()) / kClimbRate, {kHelicopterStart.x, height}));
}

void QV_MW_HelicopterRescue_View::Update_BgMove() {
  // The skyline moves at half the speed of the buildings and so seems farther away.
  skyline_.slide(kSpeed / 2);
  buildings_.slide(kSpeed);
  Pick_Hostage();
}

void QV_MW_HelicopterRescue_View::Pick_Hostage() {
  // The box is brought to the helicopter before the test, or it would lag behind the flight.
  pickBox_->setPosition(helicopter_->position() + kToPickBox);
  for (Sprite* person : people_) {
    // Hidden people are already aboard. Returning after the first match allows one rescue a step.
    if (person->visible() && reachOf(person).meets(pickBox_->box())) return takeAboard(person);
  }
}

void QV_MW_HelicopterRescue_View::takeAboard(Sprite* person) {
  const int number = pickBox_->tag();
  playEffect("sfx_kid_jump.mp3");
  passengers_[number - 1]->setPicture(person->file());
  passengers_[number - 1]->show();
  person->hide();
  // The marks go out from right to left: the first rescue hides marks_[6], the seventh marks_[0].
  marks_[kPeopleToRescue - number]->hide();
  pickBox_->setTag(number + 1);

  // The city keeps sliding during the last two seconds, but nobody is left visible, so no eighth
  // rescue can reach past the seats.
  if (number < kPeopleToRescue) return;
  helicopter_->stopActions();
  vehicleSound_.stop();
  after(2, &QV_MW_HelicopterRescue_View::LevelComplete);
}

}  // namespace game
