// The screens of the seven levels.
#pragma once

#include "game/common/character_patient.h"
#include "game/common/checklist_view.h"
#include "game/common/hand_indication.h"
#include "game/common/screen.h"
#include "game/common/setting_panel.h"

namespace game {

// The checklist's rows after the first screen's two.
constexpr int kTreatmentRow = 3, kCareRow = 4;

// A screen with the overlays. Each screen adds those that it wants as it declares them, in their order.
class PlayScreen : public Screen {
 protected:
  // The way the settings panel's buttons slide out.
  enum Slide { kSideways = 0, kDownwards = 1 };

  ChecklistView* addChecklist(int z) { return adopt(ChecklistView::create(), z); }
  Hand_Indication* addHints(int z) { return adopt(std::make_unique<Hand_Indication>(), z); }
  setting_panel* addSettings(Slide slide, int z) {
    how_open = slide;
    return adopt(std::make_unique<setting_panel>(), z);
  }
};

// An ailment's first screen: it opens with an advertisement, and ends by drawing one of three treatments.
class FirstScreen : public PlayScreen {
 protected:
  FirstScreen() { isAdsShow = true; }

  void openOneOf(const std::array<ScreenId, 3>& treatments) {
    isAdsShow = false;
    open(anyOf(treatments), 0.5f);
  }
};

}  // namespace game
