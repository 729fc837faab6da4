/*
 * Checks how presses, moves, releases and keys reach the nodes of a scene. Listener nodes log what
 * they hear, and the tests compare that log with the order expected, so a missing line matters as
 * much as a present one. Buttons are tested by counting how often they fire, and the last test
 * covers the window's surface without starting a game.
 */
#include "engine/fixture.h"
#include "engine/log.h"
#include "engine/scene/button.h"
#include "host/window.h"

namespace stage {
namespace {

// Writes what it hears in the log.
struct Listener : Node {
  Listener(std::string name, Claim claim) : claim(claim) { setName(std::move(name)); }
  // The comma operator logs first and then returns the claim, which decides whether this node
  // follows the finger and whether nodes behind it hear of the press.
  Claim touchBegan(const Touch& touch) override { return log("{} began {}", name(), touch.finger), claim; }
  void touchMoved(const Touch& touch) override { log("{} moved {}", name(), touch.position.x); }
  void touchEnded(const Touch& touch) override { log("{} {}", name(), touch.cancelled ? "cancelled" : "ended"); }
  void keyReleased(Key) override { log("{} key", name()); }
  Claim claim;
};

using Touches = EngineTest;

// The press tries "idle" first, as it was added last, then the child and then its parent, whose
// swallowing keeps it from "behind". "idle" claimed nothing and hears no more. The three moves
// come within one step, so just the last position, 4, is passed on.
TEST_F(Touches, GoFromTheFrontBackwardsUntilSwallowed) {
  scene().add<Listener>("behind", Claim::share);
  scene().add<Listener>("greedy", Claim::swallow)->add<Listener>("child", Claim::share);
  scene().add<Listener>("idle", Claim::none);
  game.down({1, 1}, 7);
  for (const float x : {2, 3, 4}) input().fingerMoved(7, {x, 1});
  game.up(7);
  EXPECT_THAT(game.logLines(), ElementsAre("idle began 7", "child began 7", "greedy began 7", "child moved 4",
                                           "greedy moved 4", "child ended", "greedy ended"));
}

// Each press ends in one cancel, and the release that follows it is silent. While the switch is
// off, the move, the back key and the tap leave no line either.
TEST_F(Touches, AFingerThatIsDownIsCancelledByTheSwitchOrTheBackground) {
  scene().add<Listener>("it", Claim::share);
  game.down({1, 1});
  input().setEnabled(false);
  game.move({2, 2});
  game.back();
  game.up();
  game.tap({1, 1});
  input().setEnabled(true);
  game.down({1, 1});
  game.background();
  game.foreground();
  game.up();
  EXPECT_THAT(game.logLines(), ElementsAre("it began 0", "it cancelled", "it began 0", "it cancelled"));
}

// The tap during the fade goes unheard. After the 0.5 s the new scene hears a press, although the
// test has not switched touches on again.
TEST_F(Touches, AreHeldBackDuringAFadeAndForgetRemovedNodes) {
  scene().add<Listener>("old", Claim::share);
  game.down({1, 1});
  input().setEnabled(false);
  scene().leaveFor("next", sceneOf<Layer>, 0.5f);
  Node* listener = scene().add<Listener>("new", Claim::share);
  game.tap({1, 1});
  game.wait(0.5);
  game.down({1, 1});
  // The node that took the press is gone before the finger moves, so neither the move nor the
  // release may be passed to it.
  listener->remove();
  game.step();
  game.move({5, 5});
  game.up();
  EXPECT_THAT(game.logLines(), ElementsAre("old began 0", "new began 0"));
}

// "behind" claims nothing but logs the presses that get past the menu. An empty log means that the
// button swallowed them, including the drag that ended outside and did not fire.
TEST_F(Touches, AButtonFiresOnReleaseInsideWhileItIsEnabledAndVisible) {
  int fired = 0;
  scene().add<Listener>("behind", Claim::none);
  Menu* menu = scene().place(std::make_unique<Menu>(), {100, 100});
  // An opacity of 0 does not count as hidden: the button still fires.
  menu->add<Button>("Btn_Home.png", [&] { ++fired; })->setOpacity(0);
  game.tap({100, 100});
  game.drag({100, 100}, {300, 300});
  EXPECT_EQ(fired, 1);
  EXPECT_THAT(game.logLines(), IsEmpty());

  menu->setEnabled(false);
  game.tap({100, 100});
  menu->setEnabled(true);
  menu->hide();
  game.tap({100, 100});
  menu->show();
  menu->setScale(0);
  game.tap({100, 100});
  EXPECT_EQ(fired, 1);
  // One line for each of the three taps: a menu that is disabled, hidden or scaled to nothing lets
  // a press through to what lies behind.
  EXPECT_EQ(game.logLines().size(), 3);
}

// Finger 0 moves to 2 and then to 4 with finger 1 in between. Each finger keeps its own latest
// position, so the step reports 4 and 3 and drops the 2.
TEST_F(Touches, EachFingerKeepsItsOwnMovesWithinAStep) {
  scene().add<Listener>("it", Claim::share);
  game.down({1, 1}, 0);
  game.down({1, 1}, 1);
  input().fingerMoved(0, {2, 1});
  input().fingerMoved(1, {3, 1});
  input().fingerMoved(0, {4, 1});
  game.step();
  EXPECT_THAT(game.logLines(), ElementsAre("it began 0", "it began 1", "it moved 4", "it moved 3"));
}

TEST_F(Touches, ATouchThatIsCancelledPressesNoButton) {
  int fired = 0;
  Menu* menu = scene().place(std::make_unique<Menu>(), {100, 100});
  menu->add<Button>("Btn_Home.png", [&] { ++fired; });
  // A finger held on the button while the game goes to the background, or while touches are switched off.
  for (const bool toTheBackground : {true, false}) {
    game.down({100, 100});
    if (toTheBackground) {
      game.background();
      game.foreground();
      game.up();
    } else {
      input().setEnabled(false);
      game.up();
      input().setEnabled(true);
    }
    EXPECT_EQ(fired, 0) << (toTheBackground ? "the background" : "the switch");
  }
  // After both cancelled presses an ordinary tap must still fire, and just once: no press was left
  // pending.
  game.tap({100, 100});
  EXPECT_EQ(fired, 1);
}

// 600 x 1000 has a ratio of 0.6 and is filled whole. At 450 x 2000 the window is too tall: the
// height is cut to 450 * 20/9 = 1000, which leaves a bar of 500 below and above.
TEST(Surface, FillsTheWindowBetweenNineToTwentyAndThreeToFour) {
  const std::tuple<Vec2, Vec2, Vec2> cases[] = {
      {{600, 1000}, {0, 0}, {600, 1000}}, {{1920, 1080}, {555, 0}, {810, 1080}}, {{450, 2000}, {0, 500}, {450, 1000}}};
  for (const auto& [window, corner, size] : cases) {
    EXPECT_THAT(host::surfaceWithin(window).min, IsAt(corner));
    EXPECT_THAT(host::surfaceWithin(window).size(), IsAt(size));
  }
}

}  // namespace
}  // namespace stage
