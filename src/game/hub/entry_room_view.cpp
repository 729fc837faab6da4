/*
 * Runs the room in front of the surgery, in one of two modes that isEnterFromLevel selects while
 * it is built. With an ill patient, a knock on the door leads to the surgery, either directly or
 * through a popup that takes three stars to open the lock. With a cured one, the room counts the
 * cure, flies a star to the panel and returns to the lobby by itself. Timers drive both paths, and
 * lockFor holds off taps and the back key until they have played out.
 */
#include "game/hub/entry_room_view.h"

#include "engine/engine.h"

namespace game {
namespace {

// Unlocking takes three stars, so a player who pays still has at least two.
constexpr int kFewestStarsForLock = 5;
constexpr Vec2 kStarPanelPlace{627.71, 893.51};
constexpr Vec2 kStarInPanel{30, 42};
constexpr Vec2 kStarSockets[] = {{289.79, 587.99}, {379.9, 607.95}, {473.09, 588.76}};

// redirectLevels looks the screen up here; an ailment without an entry opens nothing.
const std::map<int, ScreenId> kSurgeryByAilment{
    {kFace, ScreenId::faceFirst},       {kBone, ScreenId::boneFirst},   {kEye, ScreenId::eyeFirst},
    {kHair, ScreenId::hairFirst},       {kLungs, ScreenId::lungsFirst}, {kLaboratory, ScreenId::laboratoryBench},
    {kStomach, ScreenId::stomachFirst},
};

// Swings to 20, to -20, back to 20 and then to rest. `across` counts twice, so wobble(0.5f, 0.3f,
// 0.5f) lasts 1.6 seconds.
Action wobble(float out, float across, float back) {
  return sequence(turnTo(out, 20), turnBy(across, -40), turnBy(across, 40), turnTo(back, 0));
}

}  // namespace

EntryRoomView::EntryRoomView() {
  addBackground("ER_Background.png");
  back_ = addSprite("Btn_BackButton.png", {68.61, 880.46});
  addSprite("ER_BoardItem1.png", {384, 760});
  addDoor();
  createPopupLayer();
  addStarPanel();

  if (isEnterFromLevel) {
    char_EntryRoomView->sadExpression();
    setCharAsLevelBefore();
  } else {
    celebrateCure();
  }
  applyTallLayout();
}

void EntryRoomView::addDoor() {
  Sprite* door = addSprite("ER_DoorItem1.png", {514, 733}, {.anchor = kTopEdge});
  lock_ = addSprite("ER_DoorLock.png", {514, 572}, {.anchor = kTopEdge});
  doorParts_ = {door, lock_, addSprite("ER_DoorItem2.png", {514, 563}, {.anchor = kRightEdge}),
                addSprite("ER_DummyDoor.png", {378.88, 589.53}, {.z = 12, .hidden = true})};
  const bool drawnLocked = randomInt(1, 5) <= 2;
  // The lock shows in two draws out of five, and then only for an ill patient and a player with
  // enough stars. Its visibility is also what knockOn tests to choose between popup and surgery.
  lock_->setVisible(drawnLocked && isEnterFromLevel && store().number(kStarsKey) >= kFewestStarsForLock);
}

void EntryRoomView::createPopupLayer() {
  blocker_ = addBlocker(this, 11);
  popup_ = place(std::make_unique<Layer>(), {}, {.z = 12, .scale = 0});
  popup_->addSprite("ER_Popup.png", kCentre);
  // Makes one star for each socket, so starMoveAction can index kStarSockets by star.
  while (popupStars_.size() < std::size(kStarSockets)) {
    popupStars_.push_back(popup_->addSprite("ER_Star.png", {659.46, 896.77}, {.opacity = 0}));
  }
  popupLock_ = popup_->addSprite("ER_LockClose.png", kCentre);
  cancel_ = addButton(popup_, "ER_Cancel.png", {303.1, 432.94}, [this] { cancleAction(); });
  done_ = addButton(popup_, "ER_Done.png", {472.06, 432.94}, [this] { DoneAction(); });
  popup_->run(scaleTo(0.2f, 0));
}

void EntryRoomView::addStarPanel() {
  starPanel_ = addSprite("cmnStarPanel.png", offRight(kStarPanelPlace), {.z = 12, .anchor = kLeftEdge});
  starPanel_->run(moveTo(1, kStarPanelPlace, backOut));
  starPanel_->addSprite("cmnStarInPanel.png", kStarInPanel);
  // A negative stored count is shown as 0.
  starCount_ = addLabel(starPanel_, std::to_string(std::max(store().number(kStarsKey), 0)), 40, {90, 45});
  starBurst_ = addParticles(starPanel_, "partStarAdd.plist", kStarInPanel);
}

void EntryRoomView::setCharAsLevelBefore() {
  // Only the face ailment needs its marks set up before treatment.
  if (SurgeryNo != kFace) return;
  char_EntryRoomView->setPimpleAlpha(1);
  char_EntryRoomView->setTreatedMarkAlpha(1);
}

void EntryRoomView::setCharAsLevel() {
  switch (SurgeryNo) {
    case kEye:
      char_EntryRoomView->hideRedEyes();
      char_EntryRoomView->showGoggleChar(WhichGooglesSelected);
      break;
    case kBone: char_EntryRoomView->showBandedHand(whichColorBanded); break;
    case kFace:
      char_EntryRoomView->setPimpleAlpha(0);
      char_EntryRoomView->setTreatedMarkAlpha(0);
      break;
    case kHair:
    case kLaboratory: char_EntryRoomView->hideslots(); break;
  }
}

void EntryRoomView::celebrateCure() {
  // Counted as soon as the room is built, not when the star lands.
  addToStored(kCuredKey, 1);
  setCharAsLevel();
  char_EntryRoomView->HappyExpression();
  after(1.5f, &EntryRoomView::starCollectAction);
  after(5, &EntryRoomView::redirectMainLevel);
  // Outlasts the move to the lobby at 5 seconds, so neither a tap nor the back key can cut in
  // before it.
  lockFor(6);
}

void EntryRoomView::starCollectAction() {
  const auto arrive = [this] {
    changeStars(1);
    starBurst_->restart();
    Scale_In_out(starCount_, 0.1f, 1);
  };
  // The panel's position is read here, 1.5 seconds in, when its one-second slide is over; read
  // earlier, it would send the star to a point on the way. The star lands 1.5 seconds later and
  // only then raises the count.
  addSprite("cmnStarInPanel.png", kCentre, {.z = 10, .scale = 0})
      ->run(scaleTo(0.5f, 1, bounceOut), moveTo(1, starPanel_->position() - Vec2{20, 0}, backIn), arrive, wait(0.1f),
            removeSelf());
}

void EntryRoomView::changeStars(int change) {
  playEffect("Coin collect.mp3");
  starCount_->setText(std::to_string(addToStored(kStarsKey, change)));
}

void EntryRoomView::OnTouchBegan(Vec2 point) {
  if (busy()) return;
  if (back_->holds(point)) {
    Scale_In_out(back_, 0.1f, 1);
    Tap_Sound();
    goBack();
  } else if (Sprite* part = firstHolding(doorParts_, point)) {
    knockOn(part);
  }
}

void EntryRoomView::onKeyRealeased(Key key) {
  if (key == Key::back && !busy()) goBack();
}

void EntryRoomView::goBack() {
  lockFor(3);
  open(ScreenId::lobby, 0.5f);
}

void EntryRoomView::knockOn(Sprite* part) {
  Tap_Sound();
  // Longer than either wobble. With the lock on, the popup starts to grow at 1.6 seconds and is
  // full size at 2, just as the lock-out ends.
  lockFor(2);
  if (lock_->visible()) {
    part->run(wobble(0.5f, 0.3f, 0.5f), [this] { showLayer(); });
  } else {
    part->run(wobble(0.1f, 0.2f, 0.2f), [this] { enterSurgery(); });
  }
}

void EntryRoomView::showLayer() {
  blocker_->setEnabled(true);
  blocker_->run(fadeIn(1));
  popup_->run(scaleTo(0.4f, 1));
}

void EntryRoomView::hideLayer() {
  blocker_->setEnabled(false);
  blocker_->stopActions();  // or a fade-in that is still under way would leave the room dark
  blocker_->setOpacity(0);
  popup_->run(scaleTo(0.2f, 0));
}

// The guard that both popup buttons share: a press during a lock-out is dropped, and an accepted
// one starts a new lock-out, so stars can't be paid twice by a double tap.
bool EntryRoomView::pressInPopup(Button* button) {
  if (busy()) return false;
  lockFor(2);
  playEffect("UiClick.mp3");
  Scale_In_out(button, 0.1f, 1);
  return true;
}

void EntryRoomView::cancleAction() {
  if (pressInPopup(cancel_)) hideLayer();
}

void EntryRoomView::DoneAction() {
  if (!pressInPopup(done_)) return;
  starMoveAction();
  // Leaves time for the last star, at 1.1 seconds, and for the lock to open at 1.3.
  after(1.5f, &EntryRoomView::enterSurgery);
}

void EntryRoomView::starMoveAction() {
  for (std::size_t star = 0; star < popupStars_.size(); ++star) {
    popupStars_[star]->setOpacity(kOpaque);
    // The stars leave one after another and each takes one off the count as it lands, at 0.5, 0.8
    // and 1.1 seconds.
    popupStars_[star]->run(wait(0.3f * (star + 1)), moveTo(0.2f, kStarSockets[star]), [this] { changeStars(-1); });
  }
  // The background only serves as a timer here.
  background_->run(
      wait(1.3f), [this] { popupLock_->setPicture("ER_LockOpen.png"); }, sound("ItemRady.mp3"));
}

void EntryRoomView::redirectLevels(int) {
  const auto surgery = kSurgeryByAilment.find(SurgeryNo);
  if (surgery != kSurgeryByAilment.end()) open(surgery->second, 0.5f);
}

}  // namespace game
