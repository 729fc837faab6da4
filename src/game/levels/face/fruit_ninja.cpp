/*
 * Throws foods up the screen and turns a drag across them into cuts that fill or drain a jug. A
 * demonstration runs first with touches off: timers lead from its throw to a scripted cut and then
 * to start_fruit, which lets the player in. After that, a timer keeps putting foods into a ring,
 * moves test the ring and cut what they hit, and the jug's level decides the end. jugFull_ then
 * stops further cuts while the checklist is on its way.
 */
#include "game/levels/face/fruit_ninja.h"

#include <utility>

#include "game/common/germs.h"

namespace game {
namespace {

struct Food {
  Colour juice;
  Vec2 halves[2];  // where they appear, in the whole one's own space
};
// A food's kind is its place here plus 1, so the last of the eleven is kind 11; the picture
// numbers follow the same count.
constexpr Food kFoods[] = {
    {{157, 23, 47}, {{92, 60}, {36, 60}}},   {{255, 216, 94}, {{85, 65}, {41, 66}}},
    {{155, 190, 58}, {{240, 82}, {89, 92}}}, {{255, 189, 44}, {{142, 88}, {61, 87}}},
    {{253, 133, 60}, {{120, 60}, {50, 60}}}, {{138, 64, 21}, {{57, 44}, {57, 74}}},
    {{205, 41, 51}, {{91, 35}, {44, 35}}},   {{253, 93, 28}, {{137, 149}, {63, 149}}},
    {{253, 17, 55}, {{55, 47}, {23, 47}}},   {{190, 1, 55}, {{46, 30}, {47, 129}}},
    {{210, 0, 41}, {{62, 33}, {62, 82}}},
};
constexpr int kHealthyKinds = 7;  // the rest are junk
constexpr float kJugStep = 5;
constexpr float kBelowScreen = -400;

}  // namespace

fruit_ninja::fruit_ninja() {
  addBackground("fuitNinja_Backgroun.png");
  addDimmer(this, kDimmed);
  after(2, &fruit_ninja::KeyBackOn);
  slicePoint_ = addSprite("SlicePoint.png", {512, 384}, {.hidden = true});
  trail_ = place(std::make_unique<Trail>(Trail::Style{0.5f, 1, 15, {}, "streak_edited.png"}), {512, 384}, {.z = 1});
  addJug();
  after(0.2f, &fruit_ninja::hint_action);
  Disable_touch();
  applyTallLayout();
}

void fruit_ninja::addJug() {
  const Look flat{.z = 15, .scale = kFlat, .anchor = kBottomEdge};
  addSprite("FruitJugPanel.png", lowered({384, -20}), flat)->run(wait(1), unfold(0.5f));
  Sprite* jug = addSprite("FruitNinjaJugUp.png", lowered({384, 15}), flat);
  jug->run(wait(1.5f), unfold(0.5f));

  const Vec2 belly = jug->middle() + Vec2{0, 12};
  redJug_ = jug->addSprite("FruitNinjaJugRed.png", belly, {.z = -1, .hidden = true});
  jug->addSprite("FruitNinjaJugBack.png", belly, {.z = -1});
  wrongSign_ = jug->addSprite("FruitNinjaWrongSign.png", belly, {.hidden = true});
  juice_ = addProgress(jug, "FruitNinjaJugFill1.png", jug->middle(), Fill::fromBottom, 0, -1);
}

Sprite* fruit_ninja::addItem(int kind, Vec2 position) {
  return addSprite(fmt::format("MiniGameSlice_Head_use_{}.png", kind), position, {.z = 10, .tag = kind});
}

void fruit_ninja::hint_action() {
  slicePoint_->setPosition({209, 373});
  trail_->skipTo(slicePoint_->position());
  demoItem_ = addItem(1, {384, kBelowScreen});
  demoItem_->run(jumpTo(2, {50, kBelowScreen}, 800) & turnBy(2, 180));
  // One second is half of the two-second jump, when the food is at x 217, midway between 384 and
  // 50.
  after(1, &fruit_ninja::show_fruit_cut);
}

void fruit_ninja::show_fruit_cut() {
  const Action stroke = moveTo(0.5f, {424, 535});
  slicePoint_->run(stroke);
  trail_->run(stroke);
  // The place must be read first, as splitInTwo removes the food.
  const Vec2 place = demoItem_->position();
  splitInTwo(std::exchange(demoItem_, nullptr));
  splash(place, {255, 0, 0}, randomInt(5, 10));
  after(3, &fruit_ninja::start_fruit);
}

void fruit_ninja::start_fruit() {
  Enable_touch();
  every(0.7f, &fruit_ninja::Create_fruit);
}

void fruit_ninja::Create_fruit() {
  const int kind = plainRandom() % std::size(kFoods) + 1;
  const Vec2 start = throwStart(plainRandom());
  const int spin = 180 + plainRandom() % 181;
  const int direction = plainRandom() % 2 == 0 ? -1 : 1;
  const Vec2 landing = throwLanding(plainRandom());

  const int slot = std::exchange(nextSlot_, (nextSlot_ + 1) % items_.size());
  // A slot comes round after 50 * 0.7 = 35 seconds, while a throw lasts 3. A food that was cut has
  // left null here.
  if (items_[slot]) items_[slot]->remove();  // it came down long ago
  items_[slot] = addItem(kind, start);
  items_[slot]->run(jumpTo(3, landing, 1000) & turnBy(3, spin * direction), [this, slot] { Removed_Sprite(slot); });
}

void fruit_ninja::onTouchesBegan(Vec2 point) {
  if (!jugFull_) trail_->skipTo(point);
}

void fruit_ninja::onTouchesMoved(Vec2 point) {
  if (jugFull_) return;
  slicePoint_->setPosition(point);
  trail_->setPosition(point);
  for (Sprite*& item : items_) {
    // The slot is emptied as the food is handed over, because cut removes the sprite and the next
    // move would test it again.
    if (item && item->holds(slicePoint_->position())) cut(std::exchange(item, nullptr));
  }
}

void fruit_ninja::onTouchesEnded(Vec2 point) { trail_->setPosition(point); }

void fruit_ninja::cut(Sprite* item) {
  const int kind = item->tag();
  const Vec2 place = item->position();
  splitInTwo(item);
  splash(place, kFoods[kind - 1].juice, randomInt(2, 4));
  kind <= kHealthyKinds ? pourIn() : spill();
}

void fruit_ninja::splitInTwo(Sprite* item) {
  const auto addHalf = [&](int half) {
    return addSprite(fmt::format("MiniGameSlice_Head_use_{}_{}.png", item->tag(), half),
                     item->toParent()(kFoods[item->tag() - 1].halves[half - 1]),
                     {.z = 9, .rotation = std::trunc(item->rotation())});
  };
  // Both halves read the item for their landing, so it has to be removed last.
  const auto landing = [item] { return Vec2{item->x() + randomInt(-200, 200), kBelowScreen}; };
  const int spin = randomInt(180, 360) * (std::trunc(item->rotation()) <= 0 ? -1 : 1);
  addHalf(1)->run(jumpTo(1.3f, landing(), 900 - item->y()) & turnBy(1.3f, spin), removeSelf());
  // With a height of 0 this half goes straight to its landing, while the other gets an arc, lower
  // the higher the cut was made.
  addHalf(2)->run(jumpTo(1, landing(), 0) & turnBy(1, spin / 2), removeSelf());
  item->remove();
}

void fruit_ninja::splash(Vec2 position, Colour colour, float seconds) {
  Sprite* juice = addSprite("Fruit_Juice1.png", position, {.z = 1});
  juice->setTint(colour);
  juice->run(wait(seconds), fadeOut(2), removeSelf());
}

void fruit_ninja::changeJug(float step) {
  // The level stays within 0 to 100: at 3, a spill gives 0 and not -2.
  juice_->run(fillTo(0.4f, std::clamp(std::trunc(juice_->percent() + step), 0.f, 100.f)));
}

void fruit_ninja::spill() {
  playKillSound();
  for (Sprite* warning : {redJug_, wrongSign_}) {
    // Another junk food may be cut in mid-blink, so the blink starts afresh.
    warning->stopActions();
    warning->run(showSelf(), blink(0.5f, 2), hideSelf());
  }
  changeJug(-kJugStep);
}

void fruit_ninja::pourIn() {
  // This starts a fill of 0.4 seconds, so the level read below is still the old one. With no junk
  // cut, twenty unhurried steps of 5 fill the jug, and the next healthy cut ends the game.
  changeJug(kJugStep);
  // The lock keeps the sound from being started again for 0.76 seconds; cuts go on meanwhile.
  if (!busy()) {
    lockFor(0.76f);
    playEffect("Plant_Fruit.mp3");
  }
  // The jug must have been full before this cut.
  if (juice_->percent() < 100) return;
  jugFull_ = true;
  trail_->setScale(0);
  park(trail_);
  park(slicePoint_);
  cancel(&fruit_ninja::Create_fruit);
  after(1, &fruit_ninja::ViewComplete);
}

void fruit_ninja::ViewComplete() { chk_fruit_ninja->showCheckList(kTreatmentRow); }

void fruit_ninja::resetMotionStreak() {
  if (colouredTrail_) colouredTrail_->remove();
  colouredTrail_ = adopt(std::make_unique<Trail>(Trail::Style{0.5f, 1, 10, {255, 255, 0}, "line.png"}), 5);
}

void fruit_ninja::addMotionStreakPoint(Vec2 point) {
  // Points are ignored until resetMotionStreak has made the trail.
  if (!colouredTrail_) return;
  colouredTrail_->setPosition(point);
  const auto channel = []() -> std::uint8_t { return plainRandom() % 256; };
  // The colour changes at points 100, 200 and so on.
  if (++colouredPoints_ % 100 == 0) colouredTrail_->setTint({channel(), channel(), channel()});
}

void fruit_ninja::Create_Particle(Vec2 point, const Sprite* item) {
  Particles* burst = addParticles(this, "particle_exp1.plist", point, 500);
  burst->setPicture(item->file());
  burst->restart();
}

}  // namespace game
