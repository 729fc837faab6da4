/*
 * Keeps the state of a drag-and-snap puzzle: the pieces with their places, the one being dragged,
 * and the count of those done.
 */
#pragma once

#include "game/common/play_screen.h"

namespace game {

// A bone treatment: five pieces to fit back into a broken bone.
class BoneJointJigshow : public PlayScreen {
 public:
  static std::unique_ptr<Scene> createScene() { return sceneOf<BoneJointJigshow>(); }
  BoneJointJigshow();

 private:
  struct Piece {
    Sprite *sprite, *outline;
    Vec2 start, snap;
  };

  void OnTouchBegan(Vec2 point) override;
  void OnTouchMove(Vec2 point) override;
  void OnTouchEnd(Vec2 point) override;

  void snap(const Piece& piece);
  void mendBone();

  ChecklistView* const chk_BoneJointJigshow = addChecklist(10);
  setting_panel* const setting_BoneJointJigshow = addSettings(kSideways, 9);

  Sprite* bone_;
  std::vector<Piece> pieces_;
  // Points into pieces_, which must therefore not grow during a drag; null when nothing is held.
  const Piece* held_ = nullptr;
  int placed_ = 0;
};

}  // namespace game
