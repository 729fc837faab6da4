/*
 * Builds the lamp, the patient and its shadow, the drip and the syringe of a ward, and runs their
 * animations. Drip and Syringe hold plain pointers to sprites that the screen owns, and the caller
 * decides when each step starts. The drip expects slideIn, then drain after a tap that readyAt
 * accepts, then slideOut. The syringe goes from unfold through pickUp and either putBack or
 * settle, and then on to prick and push.
 */
#include "game/common/ward.h"

namespace game {
namespace {

constexpr float kPatientScale = 0.6f;
// Entry n - 1 belongs to look n, and the number of entries is also the highest look that
// addWardShadow accepts.
constexpr Vec2 kShadowByLook[] = {
    {390.14, 473.62}, {394.24, 473.62}, {393.22, 470.74}, {391.17, 468.82}, {386.05, 466.9}};

constexpr Vec2 kStandPlace{74.75, 691.43}, kLinePlace{214.02, 514.3};
constexpr Vec2 kSyringeHome{65.51, 235.66};
constexpr float kSyringeTilt = -30;

// The lamp's tag, and the drip line's.
constexpr int kLit = 10;
constexpr int kReady = 10, kRunning = 11, kDrained = 20;

}  // namespace

Sprite* addLamp(Node* room, bool lit) { return room->addSprite("BS_Light.png", kLampPlace, {.hidden = !lit}); }

bool switchLampOnAt(Vec2 point, Sprite* lamp, Node* gloom, Hand_Indication* hints) {
  // A lamp that is already lit refuses the tap, so the hint, the gloom and the sound are dealt
  // with once.
  if (lamp->visible() || !lamp->holds(point)) return false;
  lamp->setTag(kLit);
  lamp->show();
  hints->hide_hint();
  gloom->hide();
  playEffect("sfx_LightOn.mp3");
  return true;
}

void addWardShadow(Node* room) {
  // A WhichCharacter outside 1 to 5 falls back to look 1; a 6, say, would otherwise index past the
  // table.
  const int look = WhichCharacter >= 1 && WhichCharacter <= std::ssize(kShadowByLook) ? WhichCharacter : 1;
  room->addSprite(fmt::format("Character_{}_Shadow.png", look), kShadowByLook[look - 1], {.scale = kPatientScale});
}

CharacterPatient* addWardPatient(Node* room) {
  CharacterPatient* patient = addPatient(room->add<Layer>(), kPatientScale, {10, -40});
  patient->sadExpression();
  return patient;
}

Drip::Drip(Node* screen) : stand_(screen->addSprite("BS_BottleStand.png", offLeft(kStandPlace))) {
  blood_ = addProgress(stand_, "BS_BloodInBottle.png", {130, 273}, Fill::fromBottom, 100);
  stand_->addSprite("BS_BloodBottleEmpty.png", stand_->middle());
  line_ = screen->addSprite("BS_BloodFillEmpty1.png", offLeft(kLinePlace));
}

void Drip::slideIn() {
  // The third patient's wrist is a little further in.
  const Vec2 reach{WhichCharacter == 3 ? 10 : 0, 0};
  line_->setTag(kReady);
  stand_->run(moveTo(1, kStandPlace + reach));
  line_->run(moveTo(1, kLinePlace + reach));
}

bool Drip::readyAt(Vec2 point) const { return line_->tag() == kReady && line_->holds(point); }

void Drip::drain(Action afterwards) {
  // Leaving kReady at once makes readyAt refuse a second tap while the bag empties.
  line_->setTag(kRunning);
  line_->setPicture("BS_BloodFill.png");
  playEffect("ClickSoft.mp3");
  playEffect("MeterUp.mp3");
  // Captures the line's sprite and not the Drip, so this step needs only what the screen owns.
  const auto runDry = [line = line_] { line->setPicture("BS_BloodFillEmpty.png"); };
  blood_->run(fillTo(3, 0), runDry, std::move(afterwards));
}

void Drip::slideOut() {
  line_->setTag(kDrained);
  // Returns to the constructor's waiting place, without the third patient's extra 10.
  stand_->run(moveTo(0.5f, offLeft(kStandPlace)));
  line_->run(moveTo(0.5f, offLeft(kLinePlace)));
}

Syringe::Syringe(Node* screen, Fill liquid)
    : loose_(screen->addSprite("BS_Injection.png", kSyringeHome, {.scale = kFlat})),
      inArm_(screen->addSprite("BS_InjectionUp.png", {513.02, 404.53}, {.rotation = kSyringeTilt, .hidden = true})) {
  liquid_ = addProgress(inArm_, "BS_InjectionFill.png", {20, 69}, liquid, 100, -1);
  plunger_ = inArm_->addSprite("BS_InjectionPush.png", inArm_->middle(), {.z = -1});
}

void Syringe::unfold() { loose_->run(scaleTo(0.5f, 1, bounceOut)); }

void Syringe::pickUp(Vec2 point, Hand_Indication* hints) {
  playEffect("ClickSoft.mp3");
  // Caught while it unfolds or flies home, it would stay squashed or slip from under the finger.
  loose_->stopActions();
  loose_->setScale(1);
  loose_->setPosition(point);
  hints->HideHand();
  hints->HideRound1();
  hints->Round1Indi1(kInjectionSpot, 0.2f, 0.5f, kEndless);
}

void Syringe::putBack(Hand_Indication* hints) {
  hints->HideRound1();
  showTheWay(hints, 1.5f);
  loose_->stopActions();
  loose_->run(moveTo(0.4f, kSyringeHome));
}

void Syringe::settle(Hand_Indication* hints, Action afterwards) {
  hints->HideRound1();
  hints->HideHand();
  // Ends within four units of inArm_ and at the same tilt, so that prick can swap the two in
  // place.
  loose_->run(moveTo(1, {515.07, 401.46}) & scaleTo(1, 0.55f) & turnTo(1, kSyringeTilt), std::move(afterwards));
}

void Syringe::prick() {
  inArm_->show();
  loose_->hide();
  park(loose_);
  playEffect("injection.mp3");
}

void Syringe::push(float delay, Action afterwards) {
  // The three runs share one clock: with a delay of 0.5, liquid and plunger move from 0.5 to 1.5
  // seconds and then hide along with the barrel. `afterwards` hangs on the plunger's run.
  liquid_->run(wait(delay), fillTo(1, 0), hideSelf());
  inArm_->run(wait(delay + 1), hideSelf());
  plunger_->run(wait(delay), moveBy(1, {0, 30}), hideSelf(), std::move(afterwards));
}

void Syringe::showTheWay(Hand_Indication* hints, float delay) {
  hintDrag(hints, {76.8, 267.13}, {476.16, 464.41}, delay);
}

}  // namespace game
