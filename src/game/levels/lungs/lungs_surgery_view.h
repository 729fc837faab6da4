/*
 * Holds the state of a screen that hands out its tools one at a time. Touches pass through held_
 * to the tray's sprite, then to a second sprite that stands for the tool in use. Most sprite
 * pointers have no initialiser and are set while the constructor runs, so nothing may use them
 * earlier.
 */
#pragma once

#include "game/common/play_screen.h"
#include "game/common/progress_bar.h"
#include "game/common/ward.h"

namespace game {

// The lungs ailment's first screen: the lamp, an oxygen mask to pump, a heart monitor and a scanner.
class LungsSurgeryView : public FirstScreen {
 public:
  static std::unique_ptr<Scene> createScene() { return sceneOf<LungsSurgeryView>(); }
  LungsSurgeryView();

  void createCharacter() { CharLungsSurgeryView = addWardPatient(this); }
  void ToolComplete(int tool);
  void redirectLevel();

 private:
  enum Tool { kNone, kMask, kProbe, kScanner };

  void addTools();
  void addMonitor();

  void OnTouchBegan(Vec2 point) override;
  void OnTouchMove(Vec2 point) override;
  void OnTouchEnd(Vec2 point) override;

  // The enum starts with kNone, so kMask is 1 and finds trayTools_[0]. Never call this with kNone,
  // which would give index -1.
  Sprite* onTray(Tool tool) const { return trayTools_[tool - 1]; }
  void offer(Tool tool);
  void aimAt(Vec2 place, float scale);
  void showTheWay();
  void pickUpAt(Vec2 point);
  void putBack();
  void swapHeldToolFor(Sprite* placed);
  void fitMask();
  void pump();
  void listenToHeart();
  void scan();

  ChecklistView* const chk_LungsSurgeryView = addChecklist(10);
  Hand_Indication* const hand_LungsSurgeryView = addHints(9);
  setting_panel* const setting_LungsSurgeryView = addSettings(kSideways, 9);
  CharacterPatient* CharLungsSurgeryView;

  Sprite *lamp_, *dimmer_, *tray_, *monitor_, *trace_, *finger_, *target_;
  std::vector<Sprite*> trayTools_;
  Sprite *mask_, *probe_, *scanner_;  // as they lie on the patient
  ProgressBar* oxygen_;
  SoundChannel toolSound_;

  // Anything but kNone means a tool is following the finger.
  Tool held_ = kNone;
  int toolsDone_ = 0;
};

}  // namespace game
