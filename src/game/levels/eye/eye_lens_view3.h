#pragma once

#include "game/common/play_screen.h"
#include "game/levels/eye/answer_icon.h"

namespace game {

// An eye treatment: try six lenses to find the one that suits, and put it into both frames.
class EyeLensView3 : public PlayScreen {
 public:
  static std::unique_ptr<Scene> createScene() { return sceneOf<EyeLensView3>(); }
  EyeLensView3();

  // Does nothing until both frames are done.
  void LevelComplete() override;

 private:
  struct Socket {
    Vec2 framePlace, glassPlace;
    Sprite *frame = nullptr, *glass = nullptr;

    bool done() const;
  };

  void OnTouchBegan(Vec2 point) override;
  void OnTouchMove(Vec2 point) override;
  void OnTouchEnd(Vec2 point) override;

  void tryLens(const Socket& socket, int lens);
  void judge(Sprite* frame, int lens);
  void pointAtEmptyFrame();

  ChecklistView* const chk_EyeLensView3 = addChecklist(10);
  setting_panel* const setting_EyeLensView3 = addSettings(kDownwards, 9);
  Hand_Indication* const hand_EyeLensView3 = addHints(8);

  const int rightLens_ = randomInt(1, 6);
  const int style_ = randomInt(1, 4);
  std::array<Socket, 2> sockets_{{{{262.14, 545.78}, {258.05, 569.57}}, {{524.29, 545.78}, {527.36, 564.2}}}};
  std::vector<Sprite*> thumbnails_;
  Sprite* dragged_;
  AnswerIcon* icon_;
  int held_ = 0;  // the lens under the finger, from 1
};

}  // namespace game
