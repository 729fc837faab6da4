#pragma once

#include "game/common/play_screen.h"
#include "game/common/progress_bar.h"

namespace game {

// The two treatments in which germs and blood cells sink past the microscope, until twenty germs are beaten.
class FallingGermsScreen : public PlayScreen {
 public:
  // Drops a germ now, and another every three seconds.
  void createJurms();
  void createBloodShell();

 protected:
  static constexpr int kLeftmost = 100;

  FallingGermsScreen();

  struct NewGerm {
    int kind;
    Vec2 start;
  };
  virtual NewGerm nextGerm() = 0;

  void startFalling();
  bool playing() const { return !busy() && !won(); }
  bool won() const;
  // A germ's tag is its kind. Null if none is there.
  Sprite* germAt(Vec2 point) const;
  // The germ squeaks and leaves a dizzy picture of itself, which fades for a second and then does `afterwards`.
  void knockOut(Sprite* germ, Action afterwards = wait(0));
  // Fills the bar a step. Once it is full nothing more falls, and LevelComplete follows.
  void countKill();

 private:
  ProgressBar* bar_;
  std::array<Sprite*, 11> slots_{};
  std::size_t nextSlot_ = 0;
};

}  // namespace game
