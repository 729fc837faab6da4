/*
 * Shows two copies of a randomly chosen picture with five pairs of items laid over them, and waits
 * for a touch on either item of each pair. A hit goes to circle, which tags both items as found
 * and raises the bar; any other touch goes to missAt. The fifth find fills the bar and brings up
 * the checklist a second later.
 */
#include "game/levels/eye/spot_the_difference.h"

#include "game/levels/eye/answer_icon.h"
#include "game/levels/eye/lens_machine.h"

namespace game {
namespace {

constexpr Vec2 kUpperFrame{384, 647.87}, kLowerFrame{384, 216.47};
constexpr Colour kYellow{255, 255, 0};
constexpr int kDifferences = 5;
constexpr int kFound = 10;  // an item's tag

// Two items that look different, or one that the other copy lacks.
struct Difference {
  // These are not upper and lower in a fixed order: the picnic's third pair has its first item at
  // 384.58, in the lower copy, and its second at 815.98, in the upper one.
  Vec2 first, second;
  enum { kBothShown, kFirstHidden, kSecondHidden } kind = kBothShown;
};
struct PictureSet {
  Vec2 offset;  // of the copies from their frames
  Difference differences[kDifferences];
};
// The items' places are positions on the screen, so a set's offset moves the copies without moving
// the items. A new set needs exactly this layout and its pictures numbered by its place here, from
// 1.
constexpr PictureSet kSets[] = {
    // The picnic.
    {{0, -22},
     {{{260.1, 611.79}, {261.12, 178.85}},
      {{214.02, 694.69}, {216.06, 262.52}},
      {{483.33, 384.58}, {484.35, 815.98}},
      {{226.3, 517.37}, {227.33, 83.67}},
      {{556.03, 546.54}, {556.03, 116.68}, Difference::kFirstHidden}}},
    // Under the sea.
    {{0, 0},
     {{{309.25, 269.43}, {308.22, 698.53}},
      {{631.81, 547.31}, {628.74, 116.68}},
      {{129.02, 608.72}, {131.07, 177.32}, Difference::kSecondHidden},
      {{339.97, 86.74}, {337.92, 516.61}, Difference::kSecondHidden},
      {{627.71, 726.93}, {627.71, 296.3}, Difference::kSecondHidden}}},
    // On the moon.
    {{0, 0},
     {{{126.98, 802.93}, {130.05, 365.39}, Difference::kSecondHidden},
      {{374.78, 490.51}, {374.78, 60.64}, Difference::kFirstHidden},
      {{591.87, 744.59}, {590.85, 310.12}, Difference::kSecondHidden},
      {{305.15, 630.98}, {300.03, 194.97}, Difference::kFirstHidden},
      {{624.64, 545.01}, {627.71, 115.91}, Difference::kFirstHidden}}},
};

}  // namespace

SpotTheDifference::SpotTheDifference() {
  addBackground(kEyeRoom);
  addDimmer(this, 150);
  addLabel(this, "Find The Differences", 50, {384, 891.97}, kYellow);
  for (const Vec2 frame : {kUpperFrame, kLowerFrame}) addSprite("SpotTheDiffBG.png", frame);
  bar_ = addProgressBar(this, {384, 435}, {.z = 1});
  addPictures(randomInt(1, std::size(kSets)));
  applyTallLayout();
}

void SpotTheDifference::addPictures(int set) {
  const auto& [offset, differences] = kSets[set - 1];
  const std::string picture = fmt::format("STD_UseBG{}.png", set);
  copies_ = {addSprite(picture, kUpperFrame + offset), addSprite(picture, kLowerFrame + offset)};
  for (const Difference& difference : differences) {
    // The list's size before the item is added gives its number: the first pair of set 2 uses
    // STD2_DiffItem1_1.png and STD2_DiffItem1_2.png.
    const std::string item = fmt::format("STD{}_DiffItem{}", set, differences_.size() + 1);
    // A hidden item is still created, because circle needs its position to mark the spot in that
    // copy too.
    differences_.push_back(
        {addSprite(item + "_1.png", difference.first, {.hidden = difference.kind == Difference::kFirstHidden}),
         addSprite(item + "_2.png", difference.second, {.hidden = difference.kind == Difference::kSecondHidden})});
  }
}

void SpotTheDifference::OnTouchBegan(Vec2 point) {
  // A find sets the bar moving for 0.3 seconds, and touches are ignored until it has come to rest.
  if (bar_->filling()) return;
  for (const Pair& difference : differences_) {
    // Looking at the front item's tag is enough, since circle tags both.
    if (difference.front()->tag() != kFound && firstHolding(difference, point)) return circle(difference);
  }
  missAt(point);
}

void SpotTheDifference::circle(const Pair& difference) {
  for (Sprite* item : difference) {
    item->setTag(kFound);
    addSprite("STD_Circle.png", item->position(), {.scale = 0})->run(scaleTo(0.5f, 1.3f, backOut), scaleTo(0.5f, 1));
  }
  playEffect("SpotRightTap.mp3");
  // Each find is worth 100 / 5 = 20 percent. The division is between whole numbers, so a count
  // that does not divide 100 would fall short.
  bar_->raise(100 / kDifferences, 0.3f);
  if (++found_ < kDifferences) return;
  appriciation();
  bar_->set(100);
  after(1, &SpotTheDifference::LevelComplete);
}

void SpotTheDifference::missAt(Vec2 point) {
  for (Sprite* copy : copies_) {
    if (!copy->holds(point) || copy->isRunning()) continue;
    // The wait changes nothing on the screen. It keeps the copy running, so that for 1.5 seconds
    // further misses on that copy are ignored.
    copy->run(wait(1.5f));
    playEffect("Wrong 1.mp3");
    // The cross removes itself after half a second, so misses do not pile up sprites.
    addSprite(kCrossPicture, point, {.scale = 0})->run(scaleTo(0.2f, 1.3f, backOut), scaleTo(0.3f, 1), removeSelf());
    return;
  }
}

void SpotTheDifference::LevelComplete() { chk_SpotTheDifference->showCheckList(kTreatmentRow); }

}  // namespace game
