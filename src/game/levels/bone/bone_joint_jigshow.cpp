/*
 * Lets the player drag pieces onto their outlines, one at a time. A touch sets held_, moves carry
 * that piece, and the release clears held_ and either snaps the piece or glides it back to its
 * start. A snapped piece is tagged so that it can't be picked up again, and the last one brings
 * the mended bone and the checklist.
 */
#include "game/levels/bone/bone_joint_jigshow.h"

#include <utility>

namespace game {
namespace {

struct Places {
  // The snap place can differ a little from the outline's: 376.83 against 378.93 across for the
  // third piece.
  Vec2 start, outline, snap;
};
constexpr Places kPlaces[] = {
    {{584.7, 353.1}, {521.22, 472.08}, {521.24, 472.08}},   {{186.37, 346.19}, {496.64, 553.45}, {497.66, 552.68}},
    {{364.54, 276.34}, {376.83, 469.01}, {378.93, 469.01}}, {{209.92, 699.3}, {351.26, 541.17}, {351.23, 540.4}},
    {{516.1, 707.74}, {485.38, 515.07}, {485.38, 515.07}},
};

constexpr int kInPlace = 10;  // a piece's tag
constexpr int kRestingZ = 1, kHeldZ = 2;

// A piece snaps when a small square at its middle meets one at its outline's.
Rect squareAt(const Node* node, float side) { return Rect::at(node->box().centre() - 3.f, Vec2{side}); }

}  // namespace

BoneJointJigshow::BoneJointJigshow() {
  addBlocker(this);
  addBackground("BS_Popup1.png");
  bone_ = addSprite("BS_PBoneBroken.png", kCentre);
  for (const auto& [start, outline, snap] : kPlaces) {
    const int number = pieces_.size() + 1;
    pieces_.push_back({addSprite(fmt::format("BS_PUpItem{}.png", number), start, {.z = kRestingZ}),
                       addSprite(fmt::format("BS_PBackItem{}.png", number), outline), start, snap});
  }
  applyTallLayout();
}

void BoneJointJigshow::OnTouchBegan(Vec2 point) {
  if (busy() || held_) return;
  const auto found = std::ranges::find_if(
      pieces_, [point](const Piece& piece) { return piece.sprite->tag() != kInPlace && piece.sprite->holds(point); });
  if (found == pieces_.end()) return;
  Tap_Sound();
  held_ = &*found;
  held_->sprite->setPosition(point);
  held_->sprite->setZ(kHeldZ);
}

void BoneJointJigshow::OnTouchMove(Vec2 point) {
  if (held_) held_->sprite->setPosition(point);
}

void BoneJointJigshow::OnTouchEnd(Vec2) {
  logTouch("posAfterSet");
  if (!held_) return;
  // Emptied before either outcome, so a new touch never finds an old piece still held.
  const Piece& piece = *std::exchange(held_, nullptr);
  piece.sprite->setZ(kRestingZ);
  // The squares' sides decide how far off a piece may be and still snap; the shift by 3 is the
  // same for both and cancels out.
  if (squareAt(piece.outline, 10).meets(squareAt(piece.sprite, 20))) return snap(piece);
  // Longer than the half-second glide, so no piece can be grabbed on its way back.
  lockFor(0.8f);
  piece.sprite->run(moveTo(0.5f, piece.start));
}

void BoneJointJigshow::snap(const Piece& piece) {
  piece.sprite->setPosition(piece.snap);
  piece.sprite->setTag(kInPlace);
  Scale_In_out(piece.sprite, 0.1f, 1);
  playEffect("bone_Put.mp3");
  if (++placed_ == std::ssize(pieces_)) mendBone();
}

void BoneJointJigshow::mendBone() {
  placed_ = 0;
  bone_->setPicture("BS_PBoneDone.png");
  for (const Piece& piece : pieces_) {
    piece.sprite->hide();
    piece.outline->hide();
  }
  chk_BoneJointJigshow->showCheckList(kTreatmentRow);
}

}  // namespace game
