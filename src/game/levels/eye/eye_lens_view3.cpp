/*
 * Lets the player drag one of six lenses onto either of two frames and accepts only the lens drawn
 * at random as rightLens_. A touch on a thumbnail sets held_, the release hands the lens to
 * tryLens, and judge gives the verdict half a second later. Progress is kept in the tag of each
 * frame, which Socket::done reads for the hint, for the choice of a drop target and for the end of
 * the level.
 */
#include "game/levels/eye/eye_lens_view3.h"

#include <utility>

#include "game/common/care_screen.h"
#include "game/levels/eye/lens_machine.h"

namespace game {
namespace {

constexpr float kLensXs[] = {108.54, 212.99, 316, 420.01, 524.48, 628.31}, kLensY = 155.06;
constexpr Vec2 kTargetSize{20, 20};
constexpr int kFitted = 10;  // a frame's tag

std::string lensPicture(int lens) { return fmt::format("ELV3_PanelGlass{}.png", lens); }
std::string glassPicture(int lens) { return fmt::format("ELV3_UseGlass{}.png", lens); }

}  // namespace

bool EyeLensView3::Socket::done() const { return frame->tag() == kFitted; }

EyeLensView3::EyeLensView3() {
  addBackground(kEyeRoom);
  // The frames go in ahead of the lens machine so that its eyepieces lie over them.
  for (Socket& socket : sockets_)
    socket.frame = addSprite(fmt::format("ELV3_Frame{}_1.png", style_), socket.framePlace);
  addLensMachine(this);
  addTrayPanel(this);
  for (Socket& socket : sockets_) socket.glass = addSprite(glassPicture(1), socket.glassPlace, {.hidden = true});
  addSprite("ELV3_UpPart.png", kCentre);
  for (int lens = 1; const float x : kLensXs)
    thumbnails_.push_back(addSprite(lensPicture(lens++), lowered({x, kLensY})));
  dragged_ = addSprite(lensPicture(1), kParked);
  icon_ = add<AnswerIcon>();
  pointAtEmptyFrame();
  applyTallLayout();
}

void EyeLensView3::pointAtEmptyFrame() {
  hand_EyeLensView3->HideHand();
  // Finds the first frame whose done() is false. With both frames fitted there is none, and the
  // hint stays hidden.
  const auto empty = std::ranges::find(sockets_, false, &Socket::done);
  if (empty == sockets_.end()) return;
  hintDrag(hand_EyeLensView3, thumbnails_.front()->position(), empty->framePlace, 2, 0.6f);
}

void EyeLensView3::OnTouchBegan(Vec2 point) {
  for (int lens = thumbnails_.size(); lens > 0; --lens) {
    if (!thumbnails_[lens - 1]->holds(point)) continue;
    held_ = lens;
    Tap_Sound();
    dragged_->setPicture(lensPicture(lens));
    dragged_->setPosition(point);
    return hand_EyeLensView3->HideHand();
  }
}

void EyeLensView3::OnTouchMove(Vec2 point) {
  if (held_) dragged_->setPosition(point);
}

void EyeLensView3::OnTouchEnd(Vec2) {
  logTouch("posLetterInPanel");
  // Clearing held_ at once makes a release count a single time; a release with no lens held stops
  // at the next line.
  const int lens = std::exchange(held_, 0);
  if (!lens) return;
  // The box has to be read before the lens is parked, since parking moves it away from where it
  // was dropped.
  const Rect dropped = dragged_->box();
  park(dragged_);
  for (const Socket& socket : sockets_) {
    // Touching the 20 by 20 area at the frame's place is enough. A fitted frame is passed over, so
    // a lens dropped there goes on to the other frame or ends in a fresh hint.
    if (!socket.done() && dropped.meets(Rect::at(socket.framePlace, kTargetSize))) return tryLens(socket, lens);
  }
  pointAtEmptyFrame();
}

void EyeLensView3::tryLens(const Socket& socket, int lens) {
  hand_EyeLensView3->HideHand();
  // The next lens may come before the last has gone: it takes over the glass, and each is still judged.
  socket.glass->stopActions();
  socket.glass->setPosition(socket.glassPlace);
  socket.glass->setPicture(glassPicture(lens));
  socket.glass->run(showSelf(), jumpBy(0.5f, {}, 50), wait(1), hideSelf());
  // This waits on the frame, not on the glass, because the next try stops the glass's actions. The
  // lens is captured by value, as held_ is already 0 by now.
  socket.frame->run(wait(0.5f), [this, frame = socket.frame, lens] { judge(frame, lens); });
}

void EyeLensView3::judge(Sprite* frame, int lens) {
  icon_->flash(lens == rightLens_, frame->position());
  if (lens != rightLens_) return playEffect("Wrong 1.mp3");
  frame->setTag(kFitted);
  frame->setPicture(fmt::format("ELV3_Frame{}.png", style_));
  playEffect("SpotRightTap.mp3");
  after(1, &EyeLensView3::LevelComplete);
}

void EyeLensView3::LevelComplete() {
  if (std::ranges::all_of(sockets_, &Socket::done)) open(ScreenId::balloonColours, 0.5f);
}

}  // namespace game
