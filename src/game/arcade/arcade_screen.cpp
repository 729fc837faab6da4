/*
 * Moves a ring of tiles to make scenery without an end, and takes the player back to the lobby. A
 * game adds its tiles in order and then calls slide once a step. The ways out share the looping
 * vehicle sound, which the back button and the back key stop before they open the lobby.
 */
#include "game/arcade/arcade_screen.h"

#include "game/bridge/bridge_class.h"

namespace game {

Sprite* EndlessRow::addTile(Node* parent, const std::string& file, int z) {
  const Vec2 place = tiles_.empty() ? kCentre : tiles_.back()->position() + spacing_;
  return tiles_.emplace_back(parent->addSprite(file, place, {.z = z}));
}

void EndlessRow::addNumberedTile(Node* parent, const std::string& file) {
  Sprite* tile = addTile(parent, file);
  addLabel(tile, std::to_string(tiles_.size()), 100, tile->middle(), {127, 64, 43})->hide();
}

void EndlessRow::slide(float distance) {
  const Vec2 along = glm::sign(spacing_);
  for (Sprite* tile : tiles_) tile->setPosition(tile->position() - along * distance);

  // The first tile follows the last one in the ring. Updating `before` after a move lets the next
  // tile line up with the new place. With a spacing of 1300 and an end of -800, a tile at -808
  // whose predecessor is at 1792 jumps to 3092.
  const Sprite* before = tiles_.back();
  for (Sprite* tile : tiles_) {
    if (glm::dot(tile->position(), along) <= end_) tile->setPosition(before->position() + spacing_);
    before = tile;
  }
}

void ArcadeScreen::LevelComplete() {
  BridgeClass::showAd();
  open(ScreenId::lobby, 0.5f);
}

void ArcadeScreen::addBackButton() { backButton_ = addSprite("Btn_BackButton.png", raised({68.61, 940.46})); }

bool ArcadeScreen::pressBackButton(Vec2 point, Node* lock) {
  if (!backButton_->holds(point) || lock->isRunning()) return false;
  BridgeClass::showAd();
  // Keeps the lock busy for three seconds, so that further presses in that time are refused above.
  lock->run(wait(3));
  Scale_In_out(backButton_, 0.1f, 1);
  Tap_Sound();
  vehicleSound_.stop();
  open(ScreenId::lobby, 0.5f);
  return true;
}

void ArcadeScreen::onKeyRealeased(Key key) {
  if (key != Key::back) return;
  vehicleSound_.stop();
  open(ScreenId::lobby, 1);
}

}  // namespace game
