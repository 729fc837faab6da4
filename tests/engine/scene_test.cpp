// Space, time, and changing scenes.
#include "engine/fixture.h"

namespace stage {
namespace {

using Space = EngineTest;

// Scaled by 2, the box is 80 x 40 and hangs from the middle of its left side. Turning 90 degrees
// clockwise points its length downwards: y from 100 to 20, x 20 to either side of 100. The child
// at (40, 10) sits at the middle of the far end, which is (100, 20).
TEST_F(Space, ChildrenStandOnTheLowerLeftCornerAndBoxesWrapTurnedNodes) {
  Node* parent = addBox(scene(), {100, 100}, {40, 20}, {.scale = 2, .rotation = 90, .anchor = {0, 0.5f}});
  EXPECT_THAT(parent->box().min, IsAt(Vec2{80, 20}));
  EXPECT_THAT(parent->box().max, IsAt(Vec2{120, 100}));
  EXPECT_THAT(addBox(*parent, {40, 10}, {})->toWindow({}), IsAt(Vec2{100, 20}));
  EXPECT_THAT(parent->fromWindow({100, 20}), IsAt(Vec2{40, 10}));
}

// The centre is at (384, 512) and stays put under the scale: 512 + (1152 - 512) * 0.8 = 1024. The
// position is then added, so 384 becomes 394.
TEST_F(Space, ALayerScalesAboutItsCentreAndItsPositionIsAnOffset) {
  Layer* layer = scene().place(std::make_unique<Layer>(), {10, 0}, {.scale = {1, 0.8f}});
  EXPECT_THAT(layer->toWindow({0, -128}), IsAt(Vec2{10, 0}));
  EXPECT_THAT(layer->toWindow({384, 1152}), IsAt(Vec2{394, 1024}));
}

// The first box spans -10 to 10 and answers although it is hidden. The flat one spans 10 to 30 in
// x and has no height: it holds not even its own centre, yet shares the edge at x = 10 with the
// other.
TEST_F(Space, EdgesCountAndAFlatBoxHoldsNoTouchYetMeetsOthers) {
  Node* box = addBox(scene(), {0, 0}, {20, 20}, {.hidden = true});
  Node* flat = addBox(scene(), {20, 0}, {20, 20}, {.scale = {1, 0}});
  EXPECT_TRUE(box->holds({10, -10}));
  EXPECT_FALSE(box->holds({10.1, 0}));
  EXPECT_FALSE(flat->holds({20, 0}));
  EXPECT_TRUE(flat->meets(*box));
}

// A node with a z below 0 comes before its parent, the others after it. Going to 2 and back to 0
// leaves the same z but puts the first child last among its equals.
TEST_F(Space, EqualZDrawsInTheOrderAddedOrLastReordered) {
  Node* parent = scene().add<Node>();
  Node *first = parent->add<Node>(), *second = parent->add<Node>(), *behind = addBox(*parent, {}, {}, {.z = -1});
  EXPECT_THAT(parent->inDrawingOrder(), ElementsAre(behind, parent, first, second));
  first->setZ(2);
  first->setZ(0);
  EXPECT_THAT(parent->inDrawingOrder(), ElementsAre(behind, parent, second, first));
}

using Actions = EngineTest;

// The waits add up to 0.7 s and the move takes 0.3 s, so the whole ends on the 60th step. If the
// time left over from each wait were lost, every wait would take a full step. Positions are
// compared exactly, because the last step must set the target itself and not a rounded sum.
TEST_F(Actions, EndExactlyOnTargetAndPassLeftoverTimeOn) {
  Node* node = scene().add<Node>();
  node->run(repeat(100, wait(0.007f)), moveTo(0.3f, {0.1f, 333.33f}, backOut) & scaleTo(0.1f, 0.3f, bounceOut));
  game.wait(59 / 60.0);
  EXPECT_TRUE(node->isRunning());
  game.step();
  EXPECT_FALSE(node->isRunning());
  EXPECT_EQ(node->position(), (Vec2{0.1f, 333.33f}));
  EXPECT_EQ(node->scale(), Scale{0.3f});
}

// The move begins after 1 s, from the 50 set meanwhile, and is halfway to 100 at 75. Had it read
// its start in run(), it would be at 50.
TEST_F(Actions, ReadTheirStartWhenTheirTurnComes) {
  Node* node = scene().add<Node>();
  node->run(wait(1), moveTo(1, {100, 0}));
  node->setPosition({50, 0});
  game.wait(1.5);
  EXPECT_THAT(node->position(), IsAt(Vec2{75, 0}));
}

// Halfway, the first move gives x = 50 and the jump adds 5 of its rise and its full height of 40.
// Scales do not add up: the later one, from 1 to 0, wins and stands near 0.5.
TEST_F(Actions, MovesAddUpAndOtherwiseTheLastStartedWins) {
  Node* node = scene().add<Node>();
  node->run(moveTo(1, {100, 0}) & scaleTo(1, 3));
  node->run(jumpBy(1, {0, 10}, 40) & scaleTo(1, 0));
  game.wait(0.5);
  EXPECT_THAT(node->position(), IsAt(Vec2{50, 45}));
  EXPECT_NEAR(node->scale().x, 0.5, 0.03);
  game.wait(0.5);
  EXPECT_THAT(node->position(), IsAt(Vec2{100, 10}));
}

// From 270 the short way to 0 leads up through 360, so halfway is 315, which the remainder turns
// into -45. The end is set to 0 as asked, not 360.
TEST_F(Actions, TurnToTakesTheShortWayRound) {
  Node* node = addBox(scene(), {}, {}, {.rotation = 270});
  node->run(turnTo(1, 0));
  game.wait(0.5);
  EXPECT_NEAR(std::remainder(node->rotation(), 360), -45, 0.01);
  game.wait(0.5);
  EXPECT_EQ(node->rotation(), 0);
}

// Five instant calls fit into one step. An endless loop of instant calls must stop after one round
// per step, or the step would not end.
TEST_F(Actions, InstantRepeatsTakeOneStepAndFramesStayOnTheLast) {
  int calls = 0, endlessCalls = 0;
  Sprite* sprite = scene().addSprite("Btn_Home.png", {});
  sprite->run(repeat(5, [&] { ++calls; }), frames(0.1f, {"arrow.png", "Btn_Play.png"}), blink(0.5f, 2));
  sprite->run(forever([&] { ++endlessCalls; }));
  game.step();
  EXPECT_EQ(calls, 5);
  EXPECT_EQ(endlessCalls, 1);
  game.wait(1);
  EXPECT_EQ(sprite->size(), Sprite("Btn_Play.png").size());
  EXPECT_TRUE(sprite->visible());
}

// The call back stops the very sequence that is running it. Neither the rest of that sequence, nor
// the action beside it, nor another round may follow, while the action started after the stop must
// survive it. Removing a node likewise ends its own remaining actions and those of its child.
TEST_F(Actions, ACallBackMayStopOrRemoveItsOwnNode) {
  Node *stopper = scene().add<Node>(), *remover = scene().add<Node>();
  const auto never = [] { ADD_FAILURE() << "a stopped action went on"; };
  bool restarted = false;
  const auto restart = [&] {
    stopper->stopActions();
    stopper->run(wait(1), [&] { restarted = true; });
  };
  stopper->run(forever(sequence(restart, never) & never));
  remover->run([&] { remover->remove(); }, never);
  remover->add<Node>()->run(never);
  game.wait(1.1);
  EXPECT_TRUE(restarted);
}

TEST(Easings, RunFromNoughtToOneWithoutAJump) {
  for (const Easing easing : {easeIn, easeOut, smooth, backIn, backOut, bounceOut}) {
    EXPECT_NEAR(easing(0), 0, 1e-5);
    EXPECT_NEAR(easing(1), 1, 1e-5);
    // Neighbouring values may differ by 0.006 over a step of 0.001, so a slope of about 6 passes
    // and a jump does not.
    for (float t = 0; t < 0.999f; t += 0.001f) ASSERT_NEAR(easing(t), easing(t + 0.001f), 0.006) << t;
  }
}

struct Ticker : Node {
  void tick() { ++ticks; }
  void frame() { ++frames; }
  void again() {
    ++ticks;
    // Sets its own timer again from within the call, which must not be lost when the current one
    // is cleared away.
    after(1, &Ticker::again);
  }
  int ticks = 0, frames = 0;
};

using Timers = EngineTest;

// A second timer for the same method replaces the first, so "replaced" ticks at 2, 3, 4 and 5 s
// and not ten times a second. The chained one ticks at 1 to 5 s, and the counted one stops after
// its 4 times.
TEST_F(Timers, AreKnownByTheirMethod) {
  Ticker *replaced = scene().add<Ticker>(), *chained = scene().add<Ticker>(), *counted = scene().add<Ticker>();
  replaced->every(0.1f, &Ticker::tick);
  replaced->every(1, &Ticker::tick, {.first = 2});
  chained->after(1, &Ticker::again);
  counted->every(0.3f, &Ticker::tick, {.times = 4});
  game.wait(5);
  EXPECT_EQ(replaced->ticks, 4);
  EXPECT_EQ(chained->ticks, 5);
  EXPECT_EQ(counted->ticks, 4);
  replaced->cancel(&Ticker::tick);
  game.wait(2);
  EXPECT_EQ(replaced->ticks, 4);
}

using Clock = EngineTest;

// Ten seconds must give 600 steps at each frame rate; the 1 allows for a fraction still waiting at
// the end.
TEST_F(Clock, TakesSixtyStepsASecondOnAnyDisplay) {
  Engine& engine = Engine::get();
  for (const int hertz : {30, 60, 75, 144}) {
    int steps = 0;
    for (int frame = 0; frame < 10 * hertz; ++frame) steps += engine.advance(1.0 / hertz);
    EXPECT_NEAR(steps, 600, 1) << hertz;
  }
  // Three seconds would be 180 steps. A long stall is cut to 5, and the time spent in the
  // background to 1, so the game does not race to catch up.
  EXPECT_EQ(engine.advance(3), 5);
  game.background();
  game.foreground();
  EXPECT_EQ(engine.advance(3), 1);
}

using Leaving = EngineTest;

// Half a second covers both moves of 0.2 s, so x reaches 20, and 30 frames. The call back and the
// sound between the moves are passed over without holding up the second one.
TEST_F(Leaving, TheOldSceneMovesOnButItsTimersCallBacksAndLoopsEnd) {
  Scene& old = scene();
  Ticker* ticker = old.add<Ticker>();
  ticker->every(0.1f, &Ticker::tick);
  ticker->everyFrame(&Ticker::frame);
  ticker->run(
      moveBy(0.2f, {10, 0}), [&] { ++ticker->ticks; }, sound("No.mp3"), moveBy(0.2f, {10, 0}));
  audio().play("Clock_Timer.mp3", true);

  old.leaveFor("next", sceneOf<Layer>, 1);
  // The scene is already leaving, so this second request must be ignored and its function not even
  // called.
  old.leaveFor(
      "never", [] { return (ADD_FAILURE(), sceneOf<Layer>()); }, 1);
  game.wait(0.5);
  EXPECT_EQ(game.screen(), "next");
  EXPECT_EQ(ticker->x(), 20);
  EXPECT_EQ(ticker->frames, 30);
  EXPECT_EQ(ticker->ticks, 0);
  EXPECT_EQ(game.timesPlayed("No.mp3"), 0);
  EXPECT_THAT(audio().loops(), IsEmpty());
}

// The first half of the second fades out and the other half fades in: at 0.25 s the picture has
// half its brightness, at 0.5 s it is black. The weak pointer watches the picture without keeping
// it alive.
TEST_F(Leaving, TheFadeGoesThroughBlackAndThePicturesGoWithTheScene) {
  const std::weak_ptr<Picture> picture = scene().addSprite("MW_MS_Sky.png", {384, 512})->frame().picture;
  const auto bright = game.pixel({384, 512});
  scene().leaveFor("next", sceneOf<Layer>, 1);
  game.wait(0.25);
  EXPECT_NEAR(game.pixel({384, 512}).blue, bright.blue / 2, 2);
  game.wait(0.25);
  EXPECT_EQ(game.pixel({384, 512}).blue, 0);
  EXPECT_FALSE(picture.expired());
  game.wait(0.5);
  EXPECT_TRUE(picture.expired());
}

using Sound = EngineTest;

// The id stays spent after its effect has stopped. Stopping it again, even after a hundred more
// effects, must not hit the laser loop, and 0 stops nothing.
TEST_F(Sound, AnIdStopsItsOwnEffectOnly) {
  const EffectId old = audio().play("Clock_Timer.mp3", true);
  audio().stop(old);
  audio().play("sfxLaser.mp3", true);
  for (int click = 0; click < 100; ++click) audio().play("ClickSoft.mp3");
  audio().stop(old);
  audio().stop(0);
  EXPECT_THAT(audio().loops(), ElementsAre("sfxLaser.mp3"));
}

TEST(NoAudioDevice, TheGamePlaysOnInSilence) {
  // Set before the Game is made, which is when it opens its audio, and removed at once so that
  // later tests are not silenced as well.
  setenv("SDL_AUDIODRIVER", "none", true);
  Game game;
  unsetenv("SDL_AUDIODRIVER");
  EXPECT_TRUE(game.solve());
}

}  // namespace
}  // namespace stage
