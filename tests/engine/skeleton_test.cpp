/*
 * Checks skeletons on a tiny arm made for the purpose: a root with a hand 100 away, one glove slot
 * and two animations. The fixture puts its JSON in place of baked assets, starts a game on that
 * folder and adds the skeleton. The tests then advance time and compare bone positions and the
 * pieces to be drawn with values worked out from the keyframes.
 */
#include "engine/skeleton/skeleton.h"

#include "engine/fixture.h"

namespace stage {
namespace {

using enum Skeleton::Play;

constexpr const char* kAtlas = R"({"picture": "arrow.png", "regions": {
  "small": {"pixels": [0, 0, 10, 10], "place": [0, 0, 10, 10]},
  "large": {"pixels": [0, 0, 50, 50], "place": [0, 0, 50, 50]}}})";
constexpr const char* kArm = R"({
  "bones": [{"name": "root"}, {"name": "hand", "parent": "root", "x": 100}],
  "slots": [{"name": "Glove", "bone": "hand", "attachment": "small"}],
  "animations": [
    {"name": "Turn", "duration": 2, "bones": {"root": {"rotate": [[0, 0, "linear"], [2, 180]]}}},
    {"name": "Reach", "duration": 1, "bones": {"hand": {"move": [[0, 0, 0, "in"], [1, 100, 0]]}},
     "slots": {"Glove": {"attachment": [[0.4, "large"]], "alpha": [[0, 0.5]]}}}]})";

class Skeletons : public testing::Test {
 protected:
  // The members come first: the game already runs on the folder when the files are replaced, but
  // the skeleton is loaded only afterwards and so finds them.
  Skeletons() {
    assets.replace("arm.json", kArm);
    assets.replace("arm.atlas", kAtlas);
    arm = Engine::get().scene()->add<Skeleton>("arm");
  }

  // Must stay before the game, which takes its folder from it.
  OtherAssets assets;
  Game game{{.assetFolder = assets.path()}};
  Skeleton* arm;
};

TEST_F(Skeletons, PlayQueuedAnimationsInTurnAndHoldTheirPoseWhenCleared) {
  // Tells both durations and their order at once: 2 * 10 + 1 = 21.
  EXPECT_EQ(arm->duration(0) * 10 + arm->duration(1), 21);
  arm->play("Turn", once);
  arm->queue("Reach", looping);
  game.wait(1);
  // Halfway through Turn the root stands at 90 degrees clockwise, which points the hand straight
  // down.
  EXPECT_THAT(arm->bonePosition("hand"), IsAt(Vec2{0, -100}));
  game.wait(3.5);
  // Turn ended at 2 s, so Reach is 2.5 s in, halfway through its third round. The "in" easing
  // gives a quarter of the 100 there, added to the hand's own 100.
  EXPECT_THAT(arm->bonePosition("hand"), IsAt(Vec2{125, 0}));
  arm->clearTracks();
  game.wait(0.3);
  EXPECT_THAT(arm->bonePosition("hand"), IsAt(Vec2{125, 0}));
}

TEST_F(Skeletons, ASlotAlphaSurvivesTheAnimationAndIsNotSharedWithTheData) {
  const Skeleton twin(arm->data());
  arm->play("Reach", once);
  arm->setSlotAlpha("Glove", 0.5f);
  game.wait(0.3);
  EXPECT_EQ(arm->pieces().at(0).frame.area.size().x, 10);
  game.wait(2);
  EXPECT_EQ(arm->pieces().at(0).frame.area.size().x, 50);
  // The animation's 0.5 times the slot's own 0.5. Each factor is kept apart, so the slot still
  // reports 0.5, and the twin built on the same data keeps 1.
  EXPECT_EQ(arm->pieces().at(0).alpha, 0.25f);
  EXPECT_EQ(arm->slotAlpha("Glove"), 0.5f);
  EXPECT_EQ(twin.slotAlpha("Glove"), 1);
}

}  // namespace
}  // namespace stage
