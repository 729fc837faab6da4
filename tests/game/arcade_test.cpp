// The ambulance race and the helicopter rescue.
#include "stage/testing.h"

namespace stage {
namespace {

constexpr const char *kRace = "QV_MW_CarRacing_View", *kRescue = "QV_MW_HelicopterRescue_View";
constexpr const char* kAmbulance = "QV_MWCR_Ambulance_Dummy.png";
constexpr const char *kBar = "QV_MWCR_Progress.png", *kRedBar = "QV_MWCR_Progress_Red.png";
constexpr const char *kHelicopter = "QV_MW_HR_Helicopter.png", *kMark = "QV_MWHR_RescuHint.png";
constexpr const char *kBackButton = "Btn_BackButton.png", *kBanner = "bannerAdTop";

std::vector<std::string> loops() { return engine::audio().loops(); }

// With no touches, for two minutes at most.
bool waitUntil(Game& game, const std::function<bool()>& done) {
  // The limit is 7200 steps, sixty to the second. The condition is tested before each step, so one
  // that already holds costs no time, and once more on return, so a callback that records
  // something must bear being called twice on the same step.
  for (int steps = 0; steps < 120 * 60 && !done(); ++steps) game.step();
  return done();
}

// What differs between the two games: the screen, the lobby picture that opens it, the sound that
// picture calls with, the picture that stays idle on that visit, the loop heard during play, and
// the file pattern of the scenery.
struct Arcade {
  const char *screen, *caller, *call, *other, *loop, *tiles;
};

// GoogleTest finds this by the type's namespace and prints the screen's name for a failing
// parameter.
void PrintTo(const Arcade& arcade, std::ostream* out) { *out << arcade.screen; }

class EitherArcadeGame : public testing::TestWithParam<Arcade> {};

TEST_P(EitherArcadeGame, OpensFromTheLobbyAndReturnsThereWithTheBanner) {
  // Only one of the phone and the computer calls on each visit, and the other leads nowhere.
  for (std::uint32_t seed = 1; seed <= 20; ++seed) {
    Game game({.seed = seed, .screen = "MainRoom"});
    game.wait(4.1);
    // The seed decides which of the two calls. A visit where the wanted sound has not been heard
    // by 4.1 s belongs to the other game, so the next seed is tried; the first fitting one ends
    // the test.
    if (game.timesPlayed(GetParam().call) == 0) continue;
    game.tapOn(GetParam().other);
    game.wait(1);
    EXPECT_THAT(game.texts(Event::screen), IsEmpty()) << "the one that does not call";
    EXPECT_THAT(game.texts(Event::host), IsEmpty());

    game.tapOn(GetParam().caller);
    game.wait(1);
    ASSERT_EQ(game.screen(), GetParam().screen);
    // Drops the events of the way in, so that the banner found below was asked for on the way out.
    game.forgetEvents();
    ASSERT_TRUE(game.solve());
    EXPECT_EQ(game.screen(), "MainRoom");
    EXPECT_THAT(game.texts(Event::host), Contains(kBanner));
    EXPECT_THAT(loops(), testing::Not(Contains(GetParam().loop)));
    return;
  }
  FAIL() << "the lobby never opened it";
}

TEST_P(EitherArcadeGame, IsLeftInSilenceAndOnlyTheButtonAsksForTheBanner) {
  for (const bool byButton : {true, false}) {
    for (const double seconds : {3.9, 4.5}) {  // the race starts between the two
      SCOPED_TRACE(testing::Message() << (byButton ? "button at " : "key at ") << seconds);
      Game game({.screen = GetParam().screen});
      game.wait(seconds);
      const Vec2 button = game.placeOf(kBackButton);
      if (seconds > 4) {
        EXPECT_THAT(loops(), ElementsAre(GetParam().loop));
      }
      // The second press comes while the screen is already leaving. It may add neither another
      // change of screen nor another request for the banner, which is why the checks below want
      // exactly one of each.
      for (int press = 0; press < 2; ++press) byButton ? game.tap(button) : game.back();
      game.wait(0.15);
      EXPECT_THAT(loops(), IsEmpty());
      game.wait(1);
      EXPECT_THAT(game.texts(Event::screen), ElementsAre("MainRoom"));
      EXPECT_EQ(std::ranges::count(game.texts(Event::host), kBanner), byButton ? 1 : 0);
    }
  }
}

// Adds up the area of the tiles inside the screen on each of 1080 steps. A gap makes the sum too
// small and an overlap, counted twice, too large. The tolerance of 50 is far below the 768 that a
// one-pixel gap across the screen would cost.
TEST_P(EitherArcadeGame, SceneryGoesRoundWithoutAGap) {
  Game game({.screen = GetParam().screen});
  for (int step = 0; step < 18 * 60; ++step) {
    game.step();
    float covered = 0;
    for (const Seen& tile : game.look().all(GetParam().tiles)) {
      const Vec2 size = tile.box.overlap(kTallScreen).size();
      covered += size.x * size.y;
    }
    ASSERT_NEAR(covered, 768 * 1280, 50) << "at step " << step;
  }
}

// Phone and computer trade places between the two rows: the one that calls for one game is the
// idle one for the other.
INSTANTIATE_TEST_SUITE_P(, EitherArcadeGame,
                         testing::Values(Arcade{kRace, "MR_PhonePart1.png", "sfxPhoneRing.mp3", "MR_Computer.png",
                                                "ambulance_siren.mp3", "QV_MWCR_BG.png"},
                                         Arcade{kRescue, "MR_Computer.png", "sfxVoiceTv.mp3", "MR_PhonePart1.png",
                                                "sfx_helicopter_fly.mp3", "QV_MW_HR_BG_?.png"}),
                         [](const auto& info) { return info.param.screen; });

TEST(AmbulanceRace, ACleanRunTakesTheCountdownTheBarAndTheRunOut) {
  Game game({.screen = kRace});
  ASSERT_TRUE(game.solve());
  std::vector<std::string> sounds = game.texts(Event::sound);
  // Keeps the first six sounds. Had fewer been played, empty names would fill the list and the
  // match would fail.
  sounds.resize(6);
  EXPECT_THAT(sounds, ElementsAre("3.mp3", "2.mp3", "1.mp3", "go.mp3", "ambulance_siren.mp3", "ambulance_crash.mp3"));
  // Four seconds of countdown, fifteen for the bar, and two more after it: 21 in all.
  EXPECT_NEAR(game.time(), 4 + 15 + 0.5 + 1.5, 0.3);
}

TEST(AmbulanceRace, OneFingerSteersByTouchingOrSlidingIntoALane) {
  Game game({.screen = kRace});
  const auto settled = [&game] {
    game.wait(0.35);
    return game.placeOf(kAmbulance);
  };
  // The touches build on each other, each starting from the lane the last one led to. They also
  // pin the edges: 130 is outside the left lane and 150 inside it, while 295 still belongs to the
  // left lane and 310 to the middle one.
  for (const auto& [touchX, laneX] : {std::pair{130, 384}, {150, 199}, {295, 199}, {620, 562}, {310, 384}}) {
    game.tap({touchX, 500});
    EXPECT_THAT(settled(), IsAt(Vec2(laneX, 153))) << touchX;
  }
  game.tap({400, 500});
  game.wait(0.1);
  // A change of lane would still be under way after 0.1 s, so an upright ambulance shows that none
  // began.
  EXPECT_EQ(game.look().any(kAmbulance).rotation, 0) << "its own lane";

  // The first finger lands outside the lanes and steers nothing yet, but it holds the wheel: the
  // second one slides about in the right lane without effect, and the first still steers when it
  // moves to 200.
  game.down({60, 500});
  game.down({560, 500}, 1);
  game.move({565, 500}, 1);
  game.up(1);
  EXPECT_THAT(settled(), IsAt(Vec2(384, 153))) << "a second finger neither steers nor takes the wheel away";
  game.move({200, 500});
  EXPECT_THAT(settled(), IsAt(Vec2(199, 153)));

  game.down(game.placeOf(kBackButton), 1);
  game.up(1);
  game.wait(1);
  EXPECT_THAT(game.texts(Event::screen), ElementsAre("MainRoom")) << "the back button answers a second finger";
}

TEST(AmbulanceRace, DrummingOnTheLanesEndsInTheLastOneTouched) {
  Game game({.screen = kRace});
  // At 0.04 s apart the taps come much faster than the 0.35 s the test above allows for settling,
  // so they interrupt changes of lane under way. Place and tilt must both come out right at the
  // end.
  for (const float x : {200, 560, 200, 384, 560, 200, 560}) {
    game.tap({x, 500});
    game.wait(0.04);
  }
  game.wait(0.5);
  EXPECT_THAT(game.placeOf(kAmbulance), IsAt(Vec2(562, 153)));
  EXPECT_EQ(game.look().any(kAmbulance).rotation, 0);
}

TEST(AmbulanceRace, ACarSetsTheBarBackOnceAndLocksTheBackButtonForAMoment) {
  Game game({.screen = kRace});
  game.wait(4.1);
  float before = 0;
  // The callback keeps the last reading of the normal bar, which is the value just before the hit.
  ASSERT_TRUE(waitUntil(game, [&] {
    if (game.shows(kBar)) before = game.percentOf(kBar);
    return game.shows(kRedBar);
  }));
  const float after = game.percentOf(kRedBar);
  EXPECT_NEAR(after, before - 5, 0.2);

  game.wait(1);
  // After a hit the rest of the bar fills in 15 - after / 10 seconds. From 40 percent, the
  // remaining 60 take 11 s, so one second later it reads about 45.5. From zero the same formula
  // gives the 15 s of a clean run.
  EXPECT_NEAR(game.percentOf(kBar), after + (100 - after) / (15 - after / 10), 0.2);
  EXPECT_EQ(game.timesPlayed("ambulance_horn.mp3"), 1);
  // This press, one second after the hit, is ignored; the one 0.4 s later is answered.
  game.tapOn(kBackButton);
  game.wait(0.4);
  EXPECT_THAT(game.texts(Event::host), IsEmpty());
  game.tapOn(kBackButton);
  EXPECT_THAT(game.texts(Event::host), Contains(kBanner));
}

TEST(AmbulanceRace, PassedCarsAreGoneAndSteeringDoesNotHoldTheWinnerBack) {
  Game game({.screen = kRace});
  ASSERT_TRUE(game.playUntil([&] { return game.timesPlayed("ambulance_crash.mp3") > 0; }));
  const Sight sight = game.look();
  EXPECT_LE(
      std::ranges::count_if(sight.everything(), [](const Seen& it) { return it.file.starts_with("QV_MWCR_Car"); }), 1);

  game.wait(0.5);
  const Vec2 from = game.placeOf(kAmbulance);
  // Picks a lane the ambulance is not in, the middle one from the left and the left one from
  // elsewhere, so that it really has to steer during the run-out.
  game.down({from.x < 300 ? 384 : 200, 500});
  game.wait(0.3);
  EXPECT_NEAR(game.placeOf(kAmbulance).y, from.y + 19 * 20, 1);  // nineteen steps at full speed
}

TEST(HelicopterRescue, ClimbsWhileHeldAndSinksWhenLetGo) {
  Game game({.screen = kRescue});
  const auto heightAfter = [&game](double seconds) {
    game.wait(seconds);
    return game.placeOf(kHelicopter).y;
  };
  // Untouched, it sinks from 735 to 242 in 6.125 s, so half that time finds it midway, at 488.5.
  EXPECT_NEAR(heightAfter(6.125 / 2), (735 + 242) / 2.0, 3);
  EXPECT_NEAR(heightAfter(4), 242, 0.1);
  game.down({600, 300});
  EXPECT_NEAR(heightAfter(2), 242 + 240, 3);
  // At 120 a second four more seconds would take it from 482 to 962, but it stops at 874.
  EXPECT_NEAR(heightAfter(4), 874, 0.1);
  game.up();
  EXPECT_NEAR(heightAfter(1), 874 - 120, 3);
}

TEST(HelicopterRescue, ThoseMissedComeRoundAgainAndAllSevenRideInTheTrolley) {
  Game game({.screen = kRescue});
  game.wait(30);
  const std::vector<Seen> marks = game.look().all(kMark);
  ASSERT_EQ(marks.size(), 7u - game.timesPlayed("sfx_kid_jump.mp3"));
  // The test needs a moment when some are aboard and some are not; otherwise nobody would have to
  // come round again.
  ASSERT_THAT(marks.size(), testing::AllOf(testing::Gt(0u), testing::Lt(7u)));
  // The marks that are left close up in a row 40 apart from 275, so with four left the last stands
  // at 395.
  EXPECT_NEAR(marks.back().centre().x, 275 + 40 * (marks.size() - 1), 0.1);

  ASSERT_TRUE(game.playUntil([&] { return !game.shows(kMark); }));
  EXPECT_THAT(loops(), IsEmpty());
  const Rect trolley = game.look().any("QV_MW_Helicopter_Trolly.png").box;
  std::string looks;
  for (const Seen& passenger : game.look().all("QV_MWHR_Character_?.png")) {
    EXPECT_TRUE(trolley.contains(passenger.box.min) && trolley.contains(passenger.box.max));
    looks += passenger.file[passenger.file.find('.') - 1];
  }
  // The order of boarding is not part of the rule, so the digits are sorted before comparing.
  // Looks 2 and 4 each appear twice.
  std::ranges::sort(looks);
  EXPECT_EQ(looks, "1223445");

  game.wait(1.8);
  EXPECT_EQ(game.screen(), kRescue);
  game.wait(0.8);
  EXPECT_EQ(game.screen(), "MainRoom");
}

// The lobby opens two seconds after the seventh.
const WinningCount kCounts[] = {
    {"HelicopterRescue", {.screen = kRescue}, played("sfx_kid_jump.mp3"), 7, 0, 2.6},
};
INSTANTIATE_WINNING_COUNTS(Arcade, kCounts);

}  // namespace
}  // namespace stage
