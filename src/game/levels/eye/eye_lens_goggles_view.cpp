/*
 * Lets the patient try on goggles dragged from a paged tray. putOn records and shows the chosen
 * pair, and the hint starts from item 1, or after a miss from the item that missed.
 */
#include "game/levels/eye/eye_lens_goggles_view.h"

namespace game {
namespace {

constexpr Vec2 kFaceMiddle{388.1, 578.78}, kDonePlace{678.91, 740.89};
constexpr int kPages = 5;

}  // namespace

EyeLensGogglesView::EyeLensGogglesView() {
  addBackground("ESV_Background.png");
  CharEyeLensGogglesView = addPatient(this, 1, {10, -270});
  CharEyeLensGogglesView->HappyExpression();
  CharEyeLensGogglesView->hideRedEyes();

  Tray tray{.pictures = "ESV_ThmGoggles{}.png", .y = 55.75, .itemsAPage = 2};
  // Adds the same two columns for each page, ten places in all.
  for (int page = 0; page < kPages; ++page) tray.xs.insert(tray.xs.end(), {226.3, 523.26});
  addTray(tray);
  addFitting(kFaceMiddle, kDonePlace, 5);
  pointFrom(1);
  applyTallLayout();
}

void EyeLensGogglesView::pointFrom(int number) { hintDrag(hand_EyeLensGogglesView, home(number), kFaceMiddle, 2); }

void EyeLensGogglesView::putOn(int number) {
  WhichGooglesSelected = number;
  CharEyeLensGogglesView->showGoggleChar(number);
  playEffect("ItemRady.mp3");
}

}  // namespace game
