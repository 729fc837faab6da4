/*
 * Supplies falling cells, thrown objects' end points and the puff and sound of a kill, with chance
 * varying places, pictures and speeds.
 */
#include "game/common/germs.h"

#include "engine/audio/audio.h"

namespace game {
namespace {

constexpr int kRightmost = 670;

}  // namespace

void playKillSound() { playEffect(fmt::format("kill_germs_{}.mp3", randomInt(1, 4))); }

void addKillPuff(Node* parent, int kind, Vec2 position) {
  std::vector<std::string> files;
  for (const int frame : {1, 2, 3, 4}) files.push_back(fmt::format("LJV1_Kill{}Anim{}.png", kind, frame));
  // The puff removes itself after its four frames, so callers need not keep it.
  parent->addSprite(files.front(), position)->run(frames(0.1f, files), removeSelf());
}

Vec2 pointAboveScreen(int leftmost) { return raised({randomInt(leftmost, kRightmost), kWindow.y}); }

Action sinkAway() {
  const Vec2 below{randomInt(200, kRightmost), -300};
  return moveTo(randomInt(8, 10), below);
}

void FallingCells::dropOne(Node* parent) const {
  const Vec2 start = pointAboveScreen(leftmost);
  Sprite* cell = parent->addSprite(anyOf(pictures), start);
  cell->setRotation(randomInt(1, 360));
  // Ten seconds is the longest that sinkAway can take, so the cell turns all the way down.
  const Action tumble = turnTo(10, randomInt(10, widestTurn));
  cell->run(tumble & sinkAway(), removeSelf());
}

// The remainder picks the column: a draw of 7 gives 7 % 3 = 1, so x is 256.
Vec2 throwStart(std::uint32_t draw) { return {std::array{384, 256, 340}[draw % 3], -400}; }

Vec2 throwLanding(std::uint32_t draw) { return {draw % 2 == 0 ? 974 : 50, -500}; }

}  // namespace game
