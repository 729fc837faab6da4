/*
 * Lets the player drag bandages from a tray onto the patient's arm, where putOn shows each one and
 * plays a sound.
 */
#include "game/levels/bone/hand_bandage_view.h"

namespace game {

HandBandageView::HandBandageView() {
  addBackground("HBV_Background.png");
  CharHandBandageView = addPatient(this, 0.9f, {0, -110});
  // The fifth item is alone on the third page, so it stands between the two columns.
  addTray({.pictures = "HBV_PanelItem{}.png", .xs = {226.3, 523.26, 226.3, 523.26, 384}, .y = 43.75, .itemsAPage = 2});
  addFitting({432.13, 437.54}, {678.91, 740}, 2);
  showHint();
  applyTallLayout();
}

void HandBandageView::showHint() { hintDrag(hand_HandBandageView, home(1), {440.32, 443.87}, 2, 0.4f); }

void HandBandageView::putOn(int number) {
  whichColorBanded = number;
  CharHandBandageView->showBandedHand(number);
  playEffect("Panel_Entry.mp3");
}

}  // namespace game
