// What the two arcade games share: scenery that never ends, and the ways back to the lobby.
#pragma once

#include "game/common/screen.h"

namespace game {

// A row of tiles that slides past. A tile that has left the screen joins the row's far end.
class EndlessRow {
 public:
  // `spacing` leads from one tile to the next. A tile has left once it stands at `end` or less, measured that way.
  EndlessRow(Vec2 spacing, float end) : spacing_(spacing), end_(end) {}

  // The first tile stands in the middle of the screen.
  Sprite* addTile(Node* parent, const std::string& file, int z = 0);
  // The same, carrying its number as a hidden label: show it to check the joins.
  void addNumberedTile(Node* parent, const std::string& file);
  Sprite* tile(int number) const { return tiles_[number - 1]; }

  void slide(float distance);

 private:
  Vec2 spacing_;
  float end_;
  std::vector<Sprite*> tiles_;
};

// A game that cannot be lost. It has no checklist, settings or hints.
class ArcadeScreen : public Screen {
 public:
  void LevelComplete() override;

 protected:
  void addBackButton();
  // Leaves, if the point is on the button and `lock` runs no action.
  bool pressBackButton(Vec2 point, Node* lock);
  void onKeyRealeased(Key key) override;

  Sprite* backButton_ = nullptr;
  SoundChannel vehicleSound_;  // it loops, and every way out stops it
};

}  // namespace game
