/*
 * Plays the lung screens from outside, by touches and passing time, and judges them by what is
 * drawn, which sounds were played, how full the bar is and which checklist rows came up. The tests
 * build their own Game on a named screen, so nothing carries over between them by way of that
 * object. The waits belong to the assertions: many fall just inside or just past a lock or an
 * animation, and changing one can change what is tested. Sound counts add up over a test and stand
 * for squeezes, kills and bounces. The paddle tests share a fixture that works out the ball's
 * speed from where it is drawn.
 */
#include "stage/testing.h"

namespace stage {
namespace {

// kToolHome is both where a drag picks the tool up and where a missed tool has to come back to.
constexpr Vec2 kLamp{630, 800}, kToolHome{80.9, 227.98}, kMouth{394, 618}, kBulb{575, 355};

TEST(LungsWard, AMissedMaskGoesHomeAndTenUnhurriedSqueezesFillTheBar) {
  Game game({.screen = "LungsSurgeryView"});
  game.drag(kToolHome, kMouth);
  game.tap(kBulb);
  EXPECT_THAT(game.texts(Event::sound), IsEmpty()) << "nothing works in the dark";

  game.tap(kLamp);
  game.wait(2);
  game.drag(kToolHome, {600, 200});
  // The mask needs this time to travel back; the next drag starts from its home and would grab at
  // nothing if it were still on the way.
  game.wait(0.6);
  EXPECT_THAT(game.placeOf("LSV_PnlTool1.png"), IsAt(kToolHome));

  game.drag(kToolHome, kMouth);
  for (int squeezes = 1; squeezes <= 10; ++squeezes) {
    // Checked before each squeeze, the tenth included, so the checklist may not come up while the
    // bar is short of full.
    EXPECT_THAT(game.rows(), IsEmpty());
    game.tap(kBulb);
    // The second tap falls 0.6 s after the one that counted and is ignored; 0.5 s later, 1.1 s
    // after the counted tap, the bulb answers again. After three rounds the bar reads 30, where
    // counting both taps would give 60.
    game.wait(0.6);
    game.tap(kBulb);  // too soon
    game.wait(0.5);
    EXPECT_EQ(game.percentOf(), 10 * squeezes);
  }
  game.closeChecklist();
  game.tap(kBulb);
  game.wait(2);
  // The bulb was tapped 22 times: once in the dark, twenty times in the loop and once after the
  // checklist. Ten sounds mean that the early and late taps were silent too.
  EXPECT_EQ(game.timesPlayed("sfxOxygenInOut.mp3"), 10);
  EXPECT_THAT(game.rows(), ElementsAre(1));
}

TEST(LungsWard, TheMonitorBeepsEightTimesAndTheScannerTicksNoRow) {
  Game game({.screen = "LungsSurgeryView"});
  game.playUntilShows("LSV_UseTool2.png");
  game.wait(5.8);
  EXPECT_EQ(game.timesPlayed("sfxBeep.mp3"), 8);
  EXPECT_THAT(game.rows(), ElementsAre(1));

  game.playUntilShows("LSV_UseTool3.png");
  game.wait(2.1);
  // The prefix matches whichever numbered treatment screen opens.
  EXPECT_THAT(game.screen(), testing::StartsWith("LungsTreatmentView"));
  EXPECT_EQ(game::HowManyToolComplete, 2);
}

TEST(LungsWard, TheLampLightsTheRoomOnce) {
  Game game({.screen = "LungsSurgeryView"});
  game.tap(kLamp);
  game.wait(0.5);
  // Comes while the first tap is still taking effect; a lamp that answered again would play one of
  // the two sounds twice.
  game.tap(kLamp);
  game.wait(2);
  EXPECT_EQ(game.timesPlayed("sfx_LightOn.mp3"), 1);
  EXPECT_EQ(game.timesPlayed("PanelOut.mp3"), 1);
}

TEST(LungsWard, TheMaskIsSqueezedNoMoreOnceTheBarIsFull) {
  constexpr Vec2 kHeart{429.06, 513.54};  // where the next tool goes
  Game game({.screen = "LungsSurgeryView"});
  // Plays the screen until a checklist row comes up, which here means that the bar has been
  // filled.
  game.playUntil([&] { return !game.rows().empty(); });
  game.closeChecklist();
  game.tap(kHeart);
  game.wait(1.1);
  EXPECT_EQ(game.timesPlayed("sfxOxygenInOut.mp3"), 10);
}

TEST(LaserCleaning, BurnsOneSpotAMoveAndOnlyWhileItIsHeld) {
  constexpr Vec2 kLaserHome{672.77, 442.15}, kOverTheHeap{330, 470};
  Game game({.screen = "LungsTreatmentView1"});
  game.wait(3);
  game.down(kLaserHome);
  EXPECT_THAT(engine::audio().loops(), ElementsAre("sfxLaser.mp3"));
  // A move burns one spot even where several lie in a heap. Of the 25 spots 24 are left after the
  // first move and 23 after the second, though both moves go to the same point.
  for (const std::size_t left : {24, 23}) {
    game.move(kOverTheHeap);
    game.wait(0.5);
    EXPECT_EQ(game.look().all("LTV1_Dirt.png").size(), left);
  }

  game.up();
  game.wait(0.1);
  // Catching the tool 0.1 s after letting go must not switch it on again: the count stays at 23,
  // the tool still reaches its home and the laser loop is silent.
  game.down(game.placeOf("LTV1_LaserTool.png"));  // on its way home
  game.move(kOverTheHeap);
  game.wait(0.5);
  EXPECT_EQ(game.look().all("LTV1_Dirt.png").size(), 23);
  EXPECT_THAT(game.placeOf("LTV1_LaserTool.png"), IsAt(kLaserHome));
  EXPECT_THAT(engine::audio().loops(), IsEmpty());
}

TEST(LaserCleaning, TheHintPassesOverASpotThatIsStillShrinking) {
  constexpr Vec2 kLaserHome{672.77, 442.15}, kFirstSpot{252.93, 669.15}, kSecondSpot{271.36, 699.86};
  Game game({.screen = "LungsTreatmentView1"});
  game.wait(3);
  game.down(kLaserHome);
  // The finger is held 110 right of and 110 above the spot that the laser is to burn.
  game.move(kFirstSpot + Vec2{110, 110});
  game.up();

  game.wait(3.2);  // the hand has glided, and fades where it arrived
  const Rect hand = game.look().find("Hand_Indication.png").value().box;
  // The fingertip is the point 30% along the top edge of the hand's box, as y grows upwards. A box
  // at (200, 600) that is 100 wide and 80 high would point at (230, 680).
  EXPECT_THAT(hand.min + hand.size() * Vec2(0.3f, 1), IsAt(kSecondSpot));
}

TEST(LaserCleaning, GermsComeBackAfterTheFirstSixTapsOnly) {
  Game game({.screen = "LungsTreatmentView1"});
  game.playUntilShows("LTV1_Jurm?.png");
  // Four germs are out at first and six more replace the first six killed, which makes ten. So
  // four are seen before each of the first seven taps, then three, two and one.
  for (const std::size_t germs : {4, 4, 4, 4, 4, 4, 4, 3, 2, 1}) {
    game.wait(1.5);
    ASSERT_EQ(game.look().all("LTV1_Jurm?.png").size(), germs);
    game.tapOn("LTV1_Jurm?.png");
  }
  game.wait(2.1);
  EXPECT_EQ(game.percentOf(), 100);
  EXPECT_THAT(game.rows(), ElementsAre(3));
}

TEST(LaserCleaning, TheGermsComeOutWithTheLastSpotAndNotBefore) {
  Game game({.screen = "LungsTreatmentView1"});
  ASSERT_TRUE(game.playUntilShows("LTV1_Jurm?.png"));
  const Sight sight = game.look();
  // Counts over everything() because burnt spots drop out of all() but are still listed here. When
  // the first germ shows, the 25 spots must already carry tag 10.
  EXPECT_EQ(std::ranges::count_if(sight.everything(),
                                  [](const Seen& spot) { return spot.file == "LTV1_Dirt.png" && spot.tag == 10; }),
            25);
  EXPECT_THAT(engine::audio().loops(), IsEmpty());
}

TEST(LaserCleaning, EachGermTapFillsATenthAndATapDuringTheLockNothing) {
  Game game({.screen = "LungsTreatmentView1"});
  game.playUntilShows("LTV1_Jurm?.png");
  game.wait(1.5);
  for (const float filled : {10, 20}) {
    game.tapOn("LTV1_Jurm?.png");
    // The tap after 0.4 s is ignored, and 1.1 s after the counted one the next is accepted. The
    // bar and the number of kill sounds must agree on two kills out of four taps.
    game.wait(0.4);
    game.tapOn("LTV1_Jurm?.png");  // too soon
    game.wait(0.7);
    EXPECT_EQ(game.percentOf(), filled);
  }
  EXPECT_EQ(game.timesPlayed("kill_germs_*"), 2);
}

TEST(OxygenBubbles, OneGermGoesASecondAndAnotherWalksIn) {
  Game game({.screen = "LungsTreatmentView2"});
  // One tap takes one germ even where two overlap, and the tap 0.6 s later is too soon, so eight
  // become seven and not six.
  game.tap({340, 490});  // where two overlap
  game.wait(0.6);
  game.tap({340, 490});
  EXPECT_EQ(game.look().all("LTV1_Jurm2.png").size(), 7);
  game.wait(2);
  EXPECT_EQ(game.look().all("LTV1_Jurm2.png").size(), 8);

  game.wait(60);
  EXPECT_GT(game.timesPlayed("sfxBubbleBlast.mp3"), 9) << "the nine bubbles come round again";
  // A minute of bursting bubbles adds nothing to the bar: it still holds the 6.6 of the single
  // kill.
  EXPECT_FLOAT_EQ(game.percentOf(), 6.6f);
}

TEST(OxygenBubbles, TheFifteenthKillFillsTheBarToTheBrim) {
  Game game({.screen = "LungsTreatmentView2"});
  ASSERT_TRUE(game.playUntil([&] { return !game.rows().empty(); }));
  EXPECT_EQ(game.timesPlayed("kill_germs_*"), 15);
  // At 6.6 a kill, fifteen kills come to 99, so the last one has to fill the remainder as well.
  EXPECT_EQ(game.percentOf(), 100);
}

class PaddleGame : public testing::Test {
 protected:
  static constexpr Vec2 kPaddleHome{384, 80}, kBallHome{384, 140};

  Vec2 ball() const { return game.placeOf("LTV3_Ball.png"); }
  Vec2 paddle() const { return game.placeOf("LTV3_Paddle.png"); }
  // In metres a second.
  Vec2 ballVelocity() {
    // Measuring moves the game on by one step. A step is a 60th of a second and 32 units are a
    // metre, so a ball that moves 8 units in it does 8 * 60 / 32 = 15.
    const Vec2 before = ball();
    game.step();
    return (ball() - before) * 60.f / 32.f;
  }
  // A log line counts only if it equals this text exactly.
  int ballsLost() const { return std::ranges::count(game.logLines(), "Ball Goes Down..!!"); }
  // A finger comes down where the ball is, and holds it there.
  void catchBall() {
    // This tap serves the ball. The finger that goes down afterwards is still down on return, so
    // the caller has to slide or lift it.
    game.tap(kPaddleHome);
    game.wait(0.3);
    game.down(ball());
    game.wait(1);
  }

  Game game{{.screen = "LungsTreatmentView3"}};
};

TEST_F(PaddleGame, ALostBallWaitsOnThePaddleForTheNextTap) {
  // A tap away from the paddle does not serve.
  game.tap({100, 400});
  EXPECT_THAT(ballVelocity(), IsAt(Vec2(0, 0)));
  for (const int lost : {1, 2}) {
    game.down(kPaddleHome);
    EXPECT_THAT(ballVelocity(), IsAt(Vec2(5, 25)));
    // Takes the paddle out from under the ball, which then falls past it.
    game.slide({10, 80});
    game.wait(3);
    EXPECT_EQ(ballsLost(), lost);
    // The same finger is still down, but after the loss it has no hold on the paddle and serves
    // nothing; the next round needs a new touch.
    game.slide({600, 80});
    EXPECT_THAT(ball(), IsAt(kBallHome));
    EXPECT_THAT(paddle(), IsAt(kPaddleHome));
    game.up();
  }
}

TEST_F(PaddleGame, ThePaddleStaysOnItsTrackAndReachesBothSides) {
  game.down(kPaddleHome);
  // The finger leaves the track upwards here and downwards below, and the paddle follows it
  // sideways only.
  game.slide({5, 300}, 10);
  game.wait(0.5);
  EXPECT_NEAR(game.look().any("LTV3_Paddle.png").box.min.x, 0, 4);
  game.slide({763, 20}, 10);
  game.wait(0.5);
  EXPECT_NEAR(game.look().any("LTV3_Paddle.png").box.max.x, 768, 4);
  EXPECT_NEAR(paddle().y, kPaddleHome.y, 2);
}

TEST_F(PaddleGame, BouncesGoUpAndRightAndNeverPassTheTopSpeed) {
  for (int bounces = 1; bounces <= 6; ++bounces) {
    game.playUntil([&] { return game.timesPlayed("sfxBallBounce.mp3") == bounces; });
    const Vec2 velocity = ballVelocity();
    EXPECT_NEAR(velocity.x, 15, 0.05);
    // The bound lies a little over 30 because the speed is worked out from drawn positions; a ball
    // at exactly 30 must pass.
    EXPECT_THAT(velocity.y, testing::AllOf(testing::Gt(15), testing::Lt(30.05)));
  }
}

TEST_F(PaddleGame, TheBallIsSeenToTouchTheSidesItBouncesOff) {
  const Rect window = game.window();
  // Each starts at the opposite side, so the first box seen replaces both.
  float left = window.max.x, right = window.min.x;
  game.afterStep = [&] {
    const Rect box = game.look().any("LTV3_Ball.png").box;
    left = std::min(left, box.min.x);
    right = std::max(right, box.max.x);
  };
  // The condition never holds, so play goes on until the limit of 15 runs out.
  game.playUntil([] { return false; }, 15);
  // The outline may hang over, but no more; and a frame may end before the ball reaches a side.
  constexpr float kOutline = 2.5, kFlightInAFrame = 10;
  // At 15 metres a second the ball covers 15 * 32 / 60 = 8 units in a frame, which fits in the 10
  // allowed.
  EXPECT_THAT(left, testing::AllOf(testing::Ge(window.min.x - kOutline), testing::Lt(window.min.x + kFlightInAFrame)));
  EXPECT_THAT(right, testing::AllOf(testing::Le(window.max.x + kOutline), testing::Gt(window.max.x - kFlightInAFrame)));
}

TEST_F(PaddleGame, TwoFingersLeaveNoGripBehind) {
  game.down(kPaddleHome);
  game.down(kPaddleHome + Vec2{50, 0}, 1);
  game.slide({600, 80}, 10, 1);
  game.wait(0.4);
  game.up(1);
  game.up();
  game.wait(0.5);
  // The second finger went from 434 to 600, which is 166 to the right, and 384 + 166 = 550: the
  // paddle moves with the finger and does not jump under it.
  EXPECT_NEAR(paddle().x, 550, 10);
  EXPECT_EQ(game.timesPlayed("ClickSoft.mp3"), 1) << "a ball in play is not served again";
}

TEST_F(PaddleGame, ABallThatIsLeftHangingFliesOn) {
  catchBall();
  ASSERT_THAT(ballVelocity(), IsAt(Vec2(0, 0)));
  game.up();
  EXPECT_GT(ballVelocity().y, 20);
}

TEST_F(PaddleGame, ABallThatIsCarriedOverTheCeilingIsLost) {
  catchBall();
  game.slide({400, 1000});
  game.wait(0.5);
  EXPECT_THAT(ball(), IsAt(kBallHome));
}

TEST_F(PaddleGame, DropsDoNotPileUp) {
  game.tap(kPaddleHome);
  game.wait(60);
  const std::size_t things = game.look().everything().size();
  game.wait(600);
  // The one extra leaves room for a drop that happens to be out when the things are counted.
  EXPECT_LE(game.look().everything().size(), things + 1);
}

TEST_F(PaddleGame, ABallHeldOnThePaddleBouncesOnceASecond) {
  catchBall();
  const Rect paddle = game.look().any("LTV3_Paddle.png").box;
  game.slide({paddle.centre().x, paddle.max.y}, 10);
  const int bounces = game.timesPlayed("sfxBallBounce.mp3");
  game.wait(1.5);
  // Serving and catching may already have made bounces, hence the difference. At one a second, 1.5
  // s holds one or two, depending on when the first falls.
  EXPECT_THAT(game.timesPlayed("sfxBallBounce.mp3") - bounces, testing::AllOf(testing::Ge(1), testing::Le(2)));
}

TEST_F(PaddleGame, EachKillFillsFivePercentAndTheTwentiethWinsAndStopsTheGame) {
  float afterTheFirst = 0;
  game.afterStep = [&] {
    // Keeps the highest reading between the first kill and the second, since the bar may still be
    // filling when the sound is played.
    if (game.timesPlayed("kill_germs_*") == 1) afterTheFirst = std::max(afterTheFirst, game.percentOf());
  };
  ASSERT_TRUE(game.playUntil([&] { return !game.rows().empty(); }));
  EXPECT_FLOAT_EQ(afterTheFirst, 5);
  EXPECT_EQ(game.timesPlayed("kill_germs_*"), 20);
  EXPECT_EQ(game.percentOf(), 100);
  const Vec2 stopped = ball();
  game.wait(1);
  EXPECT_THAT(ball(), IsAt(stopped));
}

TEST(MouthSprayCare, TheTrayRestsAfterAPageTurnAndAfterAMiss) {
  constexpr Vec2 kNext{718, 0};
  Game game({.screen = "LungMouthSprayView"});
  game.wait(1.5);
  game.tap(kNext);
  game.wait(0.3);
  // Only 0.3 s after the page turn, so this press is ignored and the click is heard once.
  game.tap(kNext);
  EXPECT_EQ(game.timesPlayed("UiClick.mp3"), 1);
  game.wait(0.5);
  const Vec2 spray = game.placeOf("LMV_PnlItem4.png");
  game.drag(spray, {700, 300}, 3);
  game.wait(0.4);
  // The missed drag made the first ClickSoft. After 0.4 s the tray is still resting; after 0.7 s
  // the same tap picks the spray up.
  game.tap(spray);
  EXPECT_EQ(game.timesPlayed("ClickSoft.mp3"), 1);
  game.wait(0.3);
  game.tap(spray);
  EXPECT_EQ(game.timesPlayed("ClickSoft.mp3"), 2);
}

TEST(MouthSprayCare, AMissGoesHomeAndTheLastPagesSprayWorksOnce) {
  constexpr Vec2 kNext{718, 0}, kFace{390, 480};
  Game game({.screen = "LungMouthSprayView"});
  for (int presses = 0; presses < 4; ++presses) {
    game.tap(kNext);
    game.wait(0.6);
  }
  // Four presses give three clicks, so the fourth, on the last page, does nothing.
  EXPECT_EQ(game.timesPlayed("UiClick.mp3"), 3);
  const Vec2 bottle = game.placeOf("LMV_PnlItem10.png");
  game.drag(bottle, {700, 300});
  game.wait(0.7);
  EXPECT_THAT(game.placeOf("LMV_PnlItem10.png"), IsAt(bottle));
  EXPECT_EQ(game.look().all("LMV_PnlItmShadow.png").size(), 1);

  game.drag(bottle, kFace);
  EXPECT_TRUE(game.shows("LMV_UseItem10.png"));
  game.wait(2);
  EXPECT_FALSE(game.shows("Hand_Indication.png")) << "the finger that sprayed was lifted again";
  // The bottle is used up: the two ClickSoft sounds are the miss and the hit, and this drag adds
  // neither a click nor a spray.
  game.drag(bottle, kFace);
  game.wait(6);
  EXPECT_EQ(game.timesPlayed("ClickSoft.mp3"), 2);
  EXPECT_EQ(game.timesPlayed("sfxMouthSpray.mp3"), 3);
  EXPECT_THAT(game.rows(), ElementsAre(4));
}

// Germ taps are counted by their sound.
const WinningCount kCounts[] = {
    {"LaserCleaningGerms", {.screen = "LungsTreatmentView1"}, played("kill_germs_*"), 10, 3, 2.5},
    {"OxygenBubbleGerms", {.screen = "LungsTreatmentView2"}, played("kill_germs_*"), 15, 3, 2},
};
// The 10 and 15 in the table are the same totals that the tests above reach tap by tap.
INSTANTIATE_WINNING_COUNTS(Lungs, kCounts);

}  // namespace
}  // namespace stage
