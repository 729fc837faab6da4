/*
 * A timer throws germs through the layers of hair, and a tap bursts those under the finger. germs_
 * lists the ones in the air, and a germ leaves it through discard, whether it was tapped or has
 * landed. Each burst raises the bar by 5; at 100 the throwing stops, the background's tag shuts
 * out further taps, and the checklist follows.
 */
#include "game/levels/hair/hair_treat_view2.h"

#include "game/common/germs.h"

namespace game {
namespace {

// From the back to the front.
constexpr Vec2 kHairParts[] = {{384, 534.26}, {461.82, 389.95}, {247.81, 423.72},
                               {384, 243.33}, {384, 126.66},    {385.02, 12.28}};
constexpr int kBarFull = 100;  // the background's tag

// From 1 to 90 degrees, either way.
float anyTilt() {
  const float degrees = plainRandom() % 90 + 1;
  return plainRandom() % 2 == 1 ? degrees : -degrees;
}

}  // namespace

HairTreatView2::HairTreatView2() {
  addBackground("HTV1_Background.png");
  addDimmer(this, 150);
  for (int part = 1; const Vec2 place : kHairParts) {
    // Each pass overwrites frontHair_, so it ends up as the last part, the one nearest the player.
    frontHair_ = addSprite(fmt::format("HTV2_BG{}HairPart{}.png", WhichCharacter, part), place, {.z = part});
    ++part;
  }
  bar_ = addProgressBar(this, kBarAtTop, {.z = 10});
  every(0.7f, &HairTreatView2::createJurms, {.first = 2});
  applyTallLayout();
}

void HairTreatView2::createJurms() {
  const float seconds = 2 + 3 * plainUnit();
  const Vec2 start = throwStart(plainRandom());
  const float size = 0.6f + 0.4f * plainUnit();
  const float spin = anyTilt();
  // The depths are those of the hair parts, 1 to 6, so a germ at 3 passes behind parts 4 to 6.
  const int depth = randomInt(1, std::size(kHairParts));
  const Vec2 landing = throwLanding(plainRandom());
  const int height = randomInt(800, 1300);

  Sprite* germ = germs_.emplace_back(addSprite("HTV2_UseZoo1.png", start, {.z = depth, .scale = size}));
  germ->run(forever(frames(0.1f, numbered("HTV2_UseZoo{}.png", 3))));
  // The leap and the turn last equally long, so an untapped germ is discarded as it lands.
  germ->run(jumpTo(seconds, landing, height) & turnBy(seconds, spin), [this, germ] { discard(germ); });
}

void HairTreatView2::discard(Sprite* germ) {
  // A removed germ must not stay in the list, where the next tap would test it.
  std::erase(germs_, germ);
  germ->remove();
}

void HairTreatView2::OnTouchBegan(Vec2 point) {
  if (background_->tag() == kBarFull || frontHair_->holds(point)) return;
  while (Sprite* germ = firstHolding(germs_, point)) burst(germ, point);
}

void HairTreatView2::burst(Sprite* germ, Vec2 point) {
  // The pop takes the germ's scale, so it has to be made before discard.
  addSprite("ELV_BalloonPop.png", point, {.z = 10, .scale = germ->scale()})->run(fadeOut(0.3f), removeSelf());
  discard(germ);
  jurmKillAction(point);
  playKillSound();
  if (bar_->raise(5, 0.4f) < 100) return;

  cancel(&HairTreatView2::createJurms);
  background_->setTag(kBarFull);
  after(1, &HairTreatView2::LevelComplete);
}

void HairTreatView2::jurmKillAction(Vec2 point) {
  for (const std::string& file : numbered("HTV1_ZooPart{}.png", 8)) {
    Sprite* piece = addSprite(file, point, {.z = 9, .rotation = anyTilt()});
    const Vec2 way{randomInt(-140, 140), randomInt(-100, -50)};
    piece->run(jumpBy(0.6f, way, 120) & fadeOut(1), removeSelf());
  }
}

void HairTreatView2::LevelComplete() { chk_HairTreatView2->showCheckList(kTreatmentRow); }

}  // namespace game
