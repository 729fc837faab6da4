#pragma once

#include "game/common/play_screen.h"
#include "game/levels/stomach/xray_view.h"

namespace game {

// The masked x-ray view on its own, for as long as a finger is down. No screen leads here, and it has no end.
class MagnifyDemo : public PlayScreen {
 public:
  static std::unique_ptr<Scene> createScene() { return sceneOf<MagnifyDemo>(); }
  MagnifyDemo();

  static std::unique_ptr<Sprite> getMaskedSprite(const Rect& cut) { return maskedXray(cut); }

 private:
  void OnTouchBegan(Vec2 point) override;
  void OnTouchMove(Vec2 point) override;
  void OnTouchEnd(Vec2 point) override;

  bool touchOwnsView() const { return view_ && lastTouch().finger == finger_; }

  ChecklistView* const chkMagnifyDemo = addChecklist(15);
  setting_panel* const settingMagnifyDemo = addSettings(kSideways, 10);
  Hand_Indication* const handMagnifyDemo = addHints(8);

  Sprite* view_ = nullptr;
  int finger_ = 0;  // the one that the view follows; others are ignored meanwhile
};

}  // namespace game
