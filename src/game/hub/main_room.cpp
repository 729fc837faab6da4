/*
 * Draws a new patient and ailment, sets up the lobby around them and sends the player on. The draw
 * is kept in the globals SurgeryNo and WhichCharacter, which the other build steps and the next
 * screens read. A touch on the surgery button whose tag equals SurgeryNo opens the entry room; a
 * wrong one only rattles. After four seconds either the phone or the computer gets the tag
 * kCalling, and from then on it leads to its arcade game. Ambulance, doors and doctor repeat on
 * their own.
 */
#include "game/hub/main_room.h"

#include "engine/engine.h"
#include "game/bridge/bridge_class.h"
#include "game/hub/doctor.h"

namespace game {
namespace {

using enum Skeleton::Play;

constexpr float kRoadY = 656.32f, kDoorY = 694.96f, kDoorTravel = 212;
constexpr int kCalling = 101;  // the tag of the handset or the computer, once it leads to its game
constexpr Colour kPlateInk{127, 64, 43};

// By ailment. Those of 3, 8 and 10, which are never drawn, stand far above the screen.
constexpr Vec2 kSurgeryPlaces[] = {{118.78, 190.56}, {291.72, 190.56}, {286.72, 19056}, {470.23, 190.56},
                                   {650.29, 190.56}, {201.73, 61.99},  {384, 61.99},    {562.18, 61990},
                                   {567.18, 61.99},  {562.18, 61909}};

// Pads to six digits: 42 gives 000042 and a negative count 000000. From a million on, which would
// need a seventh digit, the plate reads 000001.
std::string plateText(int cured) { return fmt::format("{:06}", cured >= 1'000'000 ? 1 : std::max(cured, 0)); }

// Goes out and back by the same distance, so the door does not drift over the twelve-second
// rounds.
Action slideOpen(float by) { return forever(moveBy(1, {by, 0}), wait(2), moveBy(1, {-by, 0}), wait(8)); }

// Ends at 10 degrees, so a turn to 0 has to follow.
Action rattle(unsigned times) { return repeat(times, turnTo(0.1f, -10), turnTo(0.1f, 10)); }

}  // namespace

MainRoom::MainRoom() {
  // Must come first: the people, the think bubble and the surgery check depend on what it draws.
  startNewRun();
  addEntrance();
  home_ = addSprite("Btn_Home.png", {68.61, 880.46});
  addPeople();
  addDesk();
  addPuzzle();
  after(4, &MainRoom::showMiniGames);
  applyTallLayout();
}

void MainRoom::startNewRun() {
  isAdsShow = false;
  HowManyToolComplete = 0;
  SurgeryNo = randomInt(1, 10);
  // The three ailments that are left out are drawn again from the range kEye to kLungs, which
  // therefore comes up more often than the rest.
  if (SurgeryNo == kTooth || SurgeryNo == 8 || SurgeryNo == 10) SurgeryNo = randomInt(kEye, kLungs);
  WhichCharacter = randomInt(1, 5);
}

void MainRoom::addEntrance() {
  addSprite("MR_BackSky.png", {385.22, 722.83});
  ambulance_ = addSprite("MR_Ambulance.png", {604.39, kRoadY});
  ambulance_->run(wait(0.8f), moveTo(1, {1, kRoadY}), [this] { AmbulanceAction(); });
  leftDoor_ = addSprite("MR_DoorLeft.png", {65.38, kDoorY});
  // The extra second lets both doors finish closing before DoorAction starts their relative moves;
  // those would otherwise begin from a point on the way.
  leftDoor_->run(moveTo(1, {277.24, kDoorY}), wait(1), [this] { DoorAction(); });
  rightDoor_ = addSprite("MR_DoorRight.png", {706.27, kDoorY});
  rightDoor_->run(moveTo(1, {494.41, kDoorY}));
  addBackground("MR_Backgorund.png", {384, 584.97});
}

void MainRoom::addPeople() {
  // A patient with one of these ailments stands in the room, without the doctor. With the others
  // the patient lies on the stretcher, and the standing figure is built but hidden.
  const bool walksIn = SurgeryNo == kTooth || SurgeryNo == kEye || SurgeryNo == kLaboratory;
  char_MainRoom = addPatient(this, 0.57f, {walksIn ? -30 : -180, -100});
  char_MainRoom->setVisible(walksIn);
  addSprite(fmt::format("Char_Strecher{}.png", WhichCharacter), {150, 425.64}, {.hidden = walksIn, .flipX = true});
  doctor_ = addDoctor(this, {200.4, -100}, {170.4, -100}, 1);
  doctor_->play(kDoctorStands, once);
  doctor_->setVisible(!walksIn);

  if (!walksIn) after(4, &MainRoom::setDoctorAnimation);
  if (SurgeryNo == kTooth || SurgeryNo == kLaboratory) char_MainRoom->sadExpression();
  if (SurgeryNo == kTooth) char_MainRoom->showDantalHand();
}

void MainRoom::addDesk() {
  table_ = addSprite("MR_Table.png", {384, 154.8});
  computer_ = addSprite("MR_Computer.png", {619.5, 460.58});
  television_ = computer_->addSprite("MR_TVScreen1.png", {127, 216}, {.opacity = 0});
  Sprite* plate = addSprite("MR_PlateNoPanel.png", {338.97, 416.61});
  addLabel(plate, plateText(store().number(kCuredKey)), 30, {166, 31}, kPlateInk, 21);
  phone_ = addSprite("MR_PhonePart1.png", {104.06, 385.97});
  handset_ = addSprite("MR_PhonePart2.png", {116.87, 448.72});
  addSprite("MR_PhonePart3.png", {104.5, 386.88});
}

void MainRoom::addPuzzle() {
  for (const Vec2 place : kSurgeryPlaces) {
    // Ailments are numbered from 1 by their place in kSurgeryPlaces. The number picks the picture
    // and becomes the tag that pressSurgery compares with SurgeryNo, so the table's order matters.
    const int ailment = surgeries_.size() + 1;
    surgeries_.push_back(addSprite(fmt::format("MR_BtnSurgery{}.png", ailment), place, {.tag = ailment}));
  }
  Sprite* bubble = addSprite("MR_ThinkPopup.png", {400, 700}, {.scale = 0, .anchor = {0, 0}});
  bubble->addSprite(fmt::format("MR_SurgeryItem{}.png", SurgeryNo), bubble->middle());
  bubble->run(scaleTo(0.6f, 1, backOut));
}

void MainRoom::AmbulanceAction() {
  // Drawn once for the whole visit, not for each round: a crossing of 2 covers the 940 units at
  // 470 a second, one of 4 at 235.
  const int crossing = randomInt(2, 4);
  const int pause = randomInt(2, 4);
  const auto siren = [this] { ambulanceSound_.play("sfxAmbulaceSmall.mp3"); };
  ambulance_->run(forever(placeAt({841, kRoadY}), siren, moveBy(crossing, {-940, 0}), wait(pause)));
}

void MainRoom::DoorAction() {
  leftDoor_->run(slideOpen(-kDoorTravel));
  rightDoor_->run(slideOpen(kDoorTravel));
}

void MainRoom::setDoctorAnimation() {
  doctor_->play(kDoctorStands, once);
  doctor_->queue(kDoctorWaves, once);
  // Schedules itself again for when both animations have played, which keeps the doctor going
  // without a looping animation.
  after(standAndWaveSeconds(doctor_), &MainRoom::setDoctorAnimation);
}

void MainRoom::showMiniGames() {
  if (randomInt(1, 2) == 1) {
    // The table only carries the loop that rings every two seconds, as the handset is busy with
    // its own rattle.
    table_->run(forever([this] { callSound_.play("sfxPhoneRing.mp3"); }, wait(2)));
    handset_->setTag(kCalling);
    handset_->run(forever(rattle(3), turnTo(0.2f, 0), wait(1)));
  } else {
    callSound_.play("sfxVoiceTv.mp3");
    // Opens the computer's branch in OnTouchBegan; until this tag is set, a touch there does not
    // lead to the game.
    computer_->setTag(kCalling);
    television_->setOpacity(kOpaque);
    television_->run(forever(frames(0.4f, numbered("MR_TVScreen{}.png", 3))));
  }
}

void MainRoom::OnTouchBegan(Vec2 point) {
  if (home_->holds(point) && !busy()) {
    Scale_In_out(home_, 0.1f, 1);
    leaveFor(ScreenId::title);
  } else if (computer_->holds(point) && computer_->tag() == kCalling) {
    BridgeClass::hideAd();
    leaveFor(ScreenId::helicopterRescue);
  } else if (phone_->holds(point) && handset_->tag() == kCalling) {
    // The touch area is the phone's body, but the tag that opens this branch sits on the handset.
    BridgeClass::hideAd();
    callSound_.stop();
    leaveFor(ScreenId::ambulanceRace);
  } else if (Sprite* button = firstHolding(surgeries_, point)) {
    pressSurgery(button);
  }
}

void MainRoom::onKeyRealeased(Key key) {
  if (key != Key::back || busy()) return;
  lockFor(3);
  open(ScreenId::title, 0.5f);
}

void MainRoom::pressSurgery(Sprite* button) {
  if (button->tag() == SurgeryNo) {
    Scale_In_out(button, 0.1f, 1);
    Tap_Sound();
    redirectLevel(SurgeryNo);
  } else {
    // The turn of zero length sets the button straight, since the rattle leaves it tilted by 10
    // degrees.
    button->run(rattle(2), turnTo(0, 0));
    playEffect("Wrong 1.mp3");
  }
}

void MainRoom::redirectLevel(int) {
  stopAmbulance();
  callSound_.stop();
  // Tells the entry room to receive an ill patient instead of celebrating a cure.
  isEnterFromLevel = true;
  open(ScreenId::entryRoom, 0.5f);
}

void MainRoom::leaveFor(ScreenId next) {
  lockFor(3);
  Tap_Sound();
  stopAmbulance();
  open(next, 0.5f);
}

void MainRoom::stopAmbulance() {
  // The loop must end along with the sound, or its next round would start the siren again.
  ambulance_->stopActions();
  ambulanceSound_.stop();
}

}  // namespace game
