#pragma once

#include "engine/scene/trail.h"
#include "game/common/play_screen.h"

namespace game {

// A face treatment: slice the healthy foods as they fly up, and leave the junk, until the jug is full of juice.
class fruit_ninja : public PlayScreen {
 public:
  static std::unique_ptr<Scene> createScene() { return sceneOf<fruit_ninja>(); }
  fruit_ninja();

  // The demonstration, with touches off.
  void hint_action();
  void show_fruit_cut();
  void start_fruit();

  void Create_fruit();
  void Removed_Sprite(int /*slot*/) {}
  void ViewComplete();

  void onTouchesBegan(Vec2 point);
  void onTouchesMoved(Vec2 point);
  void onTouchesEnded(Vec2 point);

  // A second, coloured trail and a burst of little fruits. The game does without them.
  void resetMotionStreak();
  void addMotionStreakPoint(Vec2 point);
  void Create_Particle(Vec2 point, const Sprite* item);

  void Tap_Sound() override { playEffect("tap button.mp3"); }
  void Touch_Enable() { Enable_touch(); }
  void Touch_Disable() { Disable_touch(); }
  void menuCloseCallback(Node* sender) { setting_fruit_ninja->menuCloseCallback(sender); }
  void KeyBackOn() {}  // the settings panel has the back key
  void LifeCheck() {}
  void timerCounter() {}
  void viewScale() {}

 private:
  void OnTouchBegan(Vec2 point) override { onTouchesBegan(point); }
  void OnTouchMove(Vec2 point) override { onTouchesMoved(point); }
  void OnTouchEnd(Vec2 point) override { onTouchesEnded(point); }

  void addJug();
  Sprite* addItem(int kind, Vec2 position);
  void cut(Sprite* item);
  void splitInTwo(Sprite* item);
  void splash(Vec2 position, Colour colour, float seconds);
  void pourIn();
  void spill();
  void changeJug(float step);

  ChecklistView* const chk_fruit_ninja = addChecklist(106);
  setting_panel* const setting_fruit_ninja = addSettings(kDownwards, 105);

  Sprite *slicePoint_, *redJug_, *wrongSign_, *demoItem_ = nullptr;
  Trail *trail_, *colouredTrail_ = nullptr;
  Progress* juice_;
  std::array<Sprite*, 50> items_{};  // a ring; an item's tag is its kind
  int nextSlot_ = 0, colouredPoints_ = 0;
  bool jugFull_ = false;
};

}  // namespace game
