/*
 * Sends blood cells across the screen and lets the player catch the viruses among them in a net.
 * Only viruses enter viruses_, the list that checkIntersect tests against two hidden lines at the
 * net's mouth. A catch swaps the virus for a picture inside the net, whose slide ends in
 * LevelComplete, and the eighth wins. The net's bounces and pulse compete for its scale, so
 * steadyNet has to run before a new one starts.
 */
#include "game/levels/face/face_surgery_blood_view1.h"

namespace game {
namespace {

constexpr Vec2 kNetHome{384, 100};
constexpr float kHighestFinger = 800;
constexpr int kHealthyKinds = 7, kKinds = 9;
constexpr int kWon = 10;  // the net's tag

// In the net's own space.
constexpr Vec2 kNetMouth{194, 133};
constexpr Vec2 kRestingPlaces[] = {{162, 34}, {225, 40}, {195, 36}, {146, 50},
                                   {177, 30}, {242, 65}, {194, 50}, {177, 33}};
// The places decide the number of catches: adding a ninth would also make nine the goal and lower
// each step of the bar.
constexpr int kCatchesToWin = std::size(kRestingPlaces);

std::string cellPicture(int kind) { return fmt::format("FSV1_BloodShell{}.png", kind); }

}  // namespace

FaceSurgeryBloodView1::FaceSurgeryBloodView1() {
  addBackground("FSV1_Background.png");
  addSprite("FSV1_BackUp.png", kCentre, {.z = 1});
  addSprite("FSV1_PanelPhoto.png", {80.9, 796.79}, {.z = 2, .anchor = {0.35f, 1}})->run(swing(-20));
  bar_ = addProgressBar(this, kBarAtTop, {.z = 1});
  addNet();
  every(1, &FaceSurgeryBloodView1::createBloodShell);
  every(0.1f, &FaceSurgeryBloodView1::checkIntersect, {.first = 2});
  applyTallLayout();
}

void FaceSurgeryBloodView1::addNet() {
  net_ = addSprite("FSV1_NetUp.png", kNetHome, {.z = 1});
  net_->run(forever(scaleTo(0.5f, 1), scaleTo(0.5f, 1.1f)));
  net_->addSprite("FSV1_NetBack.png", net_->middle(), {.z = -1});
  // Pointers to the members, so that the loop fills in the members themselves.
  for (Sprite** line : {&upperLine_, &lowerLine_}) {
    *line = addSprite("BS_XrayLine.png", kParked, {.z = 1, .scale = {0.3f, 1}, .hidden = true});
  }
}

void FaceSurgeryBloodView1::createBloodShell() {
  ++spawned_;
  const int kind = randomInt(1, kKinds);
  Sprite* cell = addCarrier(this, kWindow, {.tag = kind});
  cell->addSprite(cellPicture(kind), cell->middle(), {.z = 1, .tag = spawned_});
  // Kinds 1 to 7 are healthy and cannot be caught; 8 and 9 become Virus1 and Virus2.
  if (kind > kHealthyKinds) {
    cell->setName(fmt::format("Virus{}", kind - kHealthyKinds));
    viruses_.push_back(cell);
  }
  const Vec2 bend{randomInt(370, 572), 755};
  const Vec2 end{randomInt(-500, 1100), randomInt(-300, -100)};
  // Healthy cells run this too, and for them the erase finds nothing.
  const auto forget = [this, cell] { std::erase(viruses_, cell); };
  cell->run(moveTo(2, bend), moveTo(8, end), forget, removeSelf());
}

void FaceSurgeryBloodView1::checkIntersect() {
  // The eighth virus is still sliding into the net.
  if (caught_ == kCatchesToWin || !holding_) return;
  // Only the newest virus at the net's mouth is looked at, and it must have come from above.
  const auto atMouth = std::find_if(viruses_.rbegin(), viruses_.rend(), [this](const Sprite* virus) {
    return virus->meets(*lowerLine_) || virus->meets(*upperLine_);
  });
  // Meeting the lower line means the virus is already below the mouth or coming from beneath, so
  // it has to meet the upper line alone.
  if (atMouth == viruses_.rend() || (*atMouth)->meets(*lowerLine_)) return;
  log("sprtBloodShell {:f} ::  imgIntersectDummyUP {:f}", (*atMouth)->y(), upperLine_->y());
  if ((*atMouth)->y() > upperLine_->y()) catchVirus(*atMouth);
}

void FaceSurgeryBloodView1::catchVirus(Sprite* virus) {
  steadyNet();
  Scale_In_out(net_, 0.1f, 1);
  playEffect("sfxkillJerms.mp3");
  // Each of the eight catches adds 100 / 8 = 12.5 percent; the divisor is a float's, so the half
  // is kept.
  bar_->raise(100.f / kCatchesToWin, 0.4f);
  // The catch is counted here, a second before the slide ends. The old count picks the place, 0 to
  // 7, and checkIntersect stops at eight, which keeps the index within the table.
  net_->addSprite(cellPicture(virus->tag()), kNetMouth, {.z = -1, .scale = 0.6f})
      ->run(moveTo(1, kRestingPlaces[caught_++]), [this] { LevelComplete(); });
  std::erase(viruses_, virus);
  virus->remove();
}

void FaceSurgeryBloodView1::LevelComplete() {
  // Two catches less than a second apart end their slides in turn, and both find the net full: it is won once.
  if (caught_ == kCatchesToWin && net_->tag() != kWon) {
    // With the net let go, lifting the finger later returns early in OnTouchEnd and does not call
    // the net home from its way out.
    letGo();
    net_->setTag(kWon);
    net_->run(moveTo(2, offRight(kNetHome)));
    bar_->set(100);
    cancel(&FaceSurgeryBloodView1::createBloodShell);
    cancel(&FaceSurgeryBloodView1::checkIntersect);
    background_->run(wait(1), [this] { chk_FaceSurgeryBloodView1->showCheckList(kTreatmentRow); });
  }
  if (spawned_ % 2 == 0) appriciation();
}

void FaceSurgeryBloodView1::OnTouchBegan(Vec2 point) {
  // The lock is the half second in which the net glides home after a release; the tag keeps a net
  // that has won from being taken.
  if (!net_->holds(point) || busy() || net_->tag() == kWon) return;
  holding_ = true;
  Tap_Sound();
  steadyNet();
}

void FaceSurgeryBloodView1::OnTouchMove(Vec2 point) {
  if (!holding_) return;
  // Offsets from the finger: both lines sit 165 to its right, the upper one 30 above the lower.
  const std::pair<Sprite*, Vec2> grips[] = {{net_, {120, -10}}, {upperLine_, {165, 25}}, {lowerLine_, {165, -5}}};
  for (const auto& [part, offset] : grips) {
    part->setX(point.x + offset.x);
    // Above 800 the net still follows sideways but keeps its last height.
    if (point.y < kHighestFinger) part->setY(point.y + offset.y);
  }
}

void FaceSurgeryBloodView1::OnTouchEnd(Vec2) {
  logTouch("posLetterInPanel");
  if (!holding_) return;
  letGo();
  lockFor(0.5f);
  net_->run(moveTo(0.5f, kNetHome));
}

// A bounce that was cut short, or that began during another, would leave the net a little smaller each time.
void FaceSurgeryBloodView1::steadyNet() {
  net_->stopActions();
  // The scale is taken at the first call, wherever the pulse happens to be, and later calls return
  // to that same value.
  if (!heldScale_) heldScale_ = net_->scale();
  net_->setScale(*heldScale_);
}

void FaceSurgeryBloodView1::letGo() {
  holding_ = false;
  park(upperLine_);
  park(lowerLine_);
}

}  // namespace game
