#include "game/levels/lab/lab_jurm_kill_view3.h"

#include "game/common/germs.h"

namespace game {

LabJurmKillView3::LabJurmKillView3() {
  gun_ = addSprite("LBV3_GunUse.png", lowered({kCentre.x, -180}), {.z = 2, .anchor = kBottomEdge});
  startFalling();
  applyTallLayout();
}

FallingGermsScreen::NewGerm LabJurmKillView3::nextGerm() { return {randomInt(1, 4), pointAboveScreen(kLeftmost)}; }

void LabJurmKillView3::OnTouchBegan(Vec2 point) {
  if (!playing()) return;
  if (Sprite* germ = germAt(point)) shoot(germ, point);
}

// No touch reaches anything until the dizzy germ has faded.
void LabJurmKillView3::shoot(Sprite* germ, Vec2 target) {
  germ->stopActions();
  Disable_touch();
  // The gun aims at the touch in the window's space, which is near enough: the shot flies to the target itself.
  const Vec2 way = lastTouch().position - gun_->position();
  const float angle = 90 - glm::degrees(std::atan2(way.y, way.x));
  gun_->run(turnTo(0.25f, angle), scaleTo(0.3f, {1, 0.7f}), scaleTo(0.4f, 1, bounceOut));
  const auto fire = [this, angle, target] { setShootEffect(angle, target); };
  background_->run(wait(0.7f), fire, wait(0.7f));
  germ->run(wait(1.3f), [this, germ] { kill(germ); });
}

void LabJurmKillView3::setShootEffect(float angle, Vec2 target) {
  playEffect("sfxShotGun.mp3");
  addSprite("LBV3_GunFire.png", gun_->position(), {.rotation = angle})->run(moveTo(0.4f, target), removeSelf());
}

void LabJurmKillView3::kill(Sprite* germ) {
  knockOut(germ, [] { Enable_touch(); });
  countKill();
  if (won()) gun_->run(scaleTo(0.3f, kFlat, backIn));
}

void LabJurmKillView3::LevelComplete() { chkLabJurmKillView3->showCheckList(kTreatmentRow); }

}  // namespace game
