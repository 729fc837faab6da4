/*
 * Drops germs and blood cells on two separate timers until the bar is full. A derived screen
 * chooses each germ's kind and starting place through nextGerm, and has germAt, knockOut and
 * countKill for its own handling of touches.
 */
#include "game/levels/lab/falling_germs_screen.h"

#include "game/common/germs.h"

namespace game {
namespace {

constexpr Vec2 kOutOfSight{kCentre.x, 2 * kWindow.y};
constexpr int kWon = 100;  // the background's tag

}  // namespace

FallingGermsScreen::FallingGermsScreen() {
  addBackground("LJV1_Background.png");
  bar_ = addProgressBar(this, kBarAtTop, {.z = 25});
}

void FallingGermsScreen::startFalling() {
  after(2, &FallingGermsScreen::createJurms);
  every(2, &FallingGermsScreen::createBloodShell, {.first = 1});
}

void FallingGermsScreen::createJurms() {
  const auto [kind, start] = nextGerm();
  // The 11 slots are used in a ring: the twelfth germ takes the first one's slot, 33 seconds after
  // it. The reference lets the new sprite replace the old pointer.
  Sprite*& slot = slots_[nextSlot_++ % slots_.size()];
  if (slot) slot->remove();  // it left the screen long ago
  slot = addSprite(germPicture(kind), start, {.tag = kind});
  slot->run(sinkAway());
  after(3, &FallingGermsScreen::createJurms);
}

void FallingGermsScreen::createBloodShell() {
  constexpr FallingCells kCells{
      {"FSV1_BloodShell2.png", "FSV1_BloodShell4.png", "LJV2_BloodShell.png"}, kLeftmost, 150};
  kCells.dropOne(this);
}

bool FallingGermsScreen::won() const { return background_->tag() == kWon; }

Sprite* FallingGermsScreen::germAt(Vec2 point) const { return firstHolding(slots_, point); }

void FallingGermsScreen::knockOut(Sprite* germ, Action afterwards) {
  // The tag and the position are read here, before the lines below overwrite them.
  addSprite(dizzyGermPicture(germ->tag()), germ->position())->run(fadeOut(1), std::move(afterwards), removeSelf());
  playKillSound();
  // The sprite stays in its slot until the ring comes round, so it must stop sinking or it would
  // drift back into view.
  germ->stopActions();
  germ->setTag(0);
  germ->setPosition(kOutOfSight);
}

void FallingGermsScreen::countKill() {
  if (bar_->raise(5, 0.5f) < 100) return;
  background_->setTag(kWon);
  cancel(&FallingGermsScreen::createJurms);
  cancel(&FallingGermsScreen::createBloodShell);
  after(2, &FallingGermsScreen::LevelComplete);
}

}  // namespace game
