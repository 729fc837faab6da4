#pragma once

#include "game/common/play_screen.h"
#include "game/common/tools.h"
#include "game/levels/stomach/puzzle_popup.h"

namespace game {

// A stomach treatment: medicine drains the tummy, tongs bin the five bits left in it, and nine good things to eat are
// matched with their outlines.
class StomachTreatmentView1 : public PlayScreen {
 public:
  static std::unique_ptr<Scene> createScene() { return sceneOf<StomachTreatmentView1>(); }
  StomachTreatmentView1();

  // Points the hint hand at the next bit of dirt.
  void checkIndication();
  // Moves the held bit from the tongs into the bin.
  void ChangeParent();
  void createPopup();
  void showPopup() { popup_->open(dimmer_); }
  // Brings up the row of thumbnails that follows so many matches.
  void changePanelItems(int matches);
  void LevelComplete() override { chkStomachTreatmentView1->showCheckList(kTreatmentRow); }

 private:
  enum Tool { kNoTool, kMedicine, kTongs };
  struct Dirt {
    Sprite *inStomach, *inTongs;
  };
  struct Item {
    int number;
    Sprite *outline, *thumbnail;
    Vec2 slot;
  };

  void addTools();

  void OnTouchBegan(Vec2 point) override;
  void OnTouchMove(Vec2 point) override;
  void OnTouchEnd(Vec2 point) override;

  void takeTool(Tool tool);
  void pointFromTools(Vec2 to, float delay);
  void moveMedicine(Vec2 point);
  void swallowMedicine();
  void bringTongs();
  void returnMedicine();

  void moveTongs(Vec2 point);
  void grip(Dirt& dirt);
  void openTongs();
  void binDirt();
  void returnTongs();

  void growRow(int row);
  void takeThumbnailAt(Vec2 point);
  void dropThumbnail(const Item& item);
  void match(const Item& item);

  ChecklistView* const chkStomachTreatmentView1 = addChecklist(35);
  setting_panel* const settingStomachTreatmentView1 = addSettings(kSideways, 34);
  Hand_Indication* const handStomachTreatmentView1 = addHints(33);

  std::array<Dirt, 5> dirt_;
  Particles *bubbles_, *foam_;
  Progress* liquid_;
  Sprite *plate_, *medicine_, *tongs_, *bin_, *binBox_;
  std::optional<TweezerJaw> jaw_;
  Sprite* probeBox_;  // first the stomach's mouth, then the tongs' tips

  PuzzlePopup* popup_;
  Sprite *dimmer_, *board_, *success_;
  std::array<Item, 9> items_;

  Tool tool_ = kNoTool;
  Dirt* gripped_ = nullptr;
  const Item* dragged_ = nullptr;
  int binned_ = 0, matches_ = 0;
};

}  // namespace game
