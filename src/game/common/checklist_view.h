// The clipboard that swings in to tick off a finished step. Closing it moves the run on.
#pragma once

#include <set>

#include "game/common/screen.h"

namespace game {

class ChecklistView : public Screen {
 public:
  static std::unique_ptr<ChecklistView> create() { return std::make_unique<ChecklistView>(); }
  ChecklistView();

  // Every showing counts in HowManyToolComplete, whatever its row, and the count alone decides what follows.
  void showCheckList(int row);
  // The same, unless this row has been shown already: for a step that the player can finish twice.
  void showRowOnce(int row);
  // Swings in without counting or ticking.
  void EntryOfCheckList();
  void CloseAction();
  void checkToolCompleteNo();
  int setRedirection(int redirection) const { return redirection; }

 private:
  Button* blocker_ = addBlocker(this);
  Layer* panel_;
  Sprite* clipboard_;
  Button* close_;
  std::vector<Sprite*> ticks_;
  std::set<int> rowsShown_;
};

}  // namespace game
