/*
 * Plays the eye patient's screens, from the drops and the chart to the small games and the
 * goggles, and checks them by sounds, sprites, checklist rows and opened screens. Time moves only
 * as the tests wait, step or touch, so the waits between touches decide whether a lock or a flight
 * home is still running. Many tests touch too early, too often or with a second finger to show
 * that nothing counts twice. Long screens are skipped with playUntilShows, after which the
 * checklist has to be closed before the next tool is used.
 */
#include <fmt/core.h>

#include <cstring>
#include <set>
#include <span>

#include "stage/testing.h"

namespace stage {
namespace {

constexpr Vec2 kOnTray{384, -20}, kBetweenEyes{392.19, 592.6};

// The picture starts at the lower edge of the tall screen, so that edge is taken off y, while x
// needs no shift. This lets points with a y below zero be read as well.
engine::Bitmap::Pixel pixelAt(const engine::Bitmap& shot, Vec2 point) {
  return shot.at(point.x, point.y - kTallScreen.min.y);
}

TEST(EyeFirstScreen, DropsGoInEitherOrderAndTheEmptiedBottleCannotBeTakenAgain) {
  Game game({.screen = "EyeSurgeryView"});
  // Let go far from both eyes, the bottle gives no drop and flies back, and the tap that follows
  // at once must not take it.
  game.drag(kOnTray, {100, 100}, 2);
  game.tap(kOnTray);
  EXPECT_EQ(game.timesPlayed("ClickSoft.mp3"), 1) << "it is still on its way home";
  game.wait(0.5);

  // The right eye goes first here. The bottle is let go 100 to the right of the eye, yet the drop
  // has to appear on the eye's own x.
  for (const float eye : {470.02f, 324.61f}) {
    game.drag(kOnTray, {eye + 100, 500}, 1);
    game.wait(1);
    EXPECT_NEAR(game.placeOf("ESV_EyeDrop.png").x, eye, 0.1);
    game.wait(1.6);
  }
  game.down(kOnTray);
  EXPECT_FALSE(game.shows("ESV_UseItem1.png"));
  game.wait(5.5);
  EXPECT_THAT(game.rows(), ElementsAre(1));
  EXPECT_EQ(game.look().all("Eye_Drop_?").size(), 2);
}

TEST(EyeFirstScreen, AnEyeTakes43WipesAndThePadFinishesOnce) {
  Game game({.screen = "EyeSurgeryView"});
  game.playUntilShows("ESV_ThumbItem2.png");
  game.closeChecklist();
  // The x alternates between two neighbouring values so that every move really changes the
  // finger's place. Each move over an eye counts as one wipe.
  const auto wipe = [&](float x, int moves) {
    game.down(kOnTray);
    for (int move = 0; move < moves; ++move) game.move({x + move % 2, 410});
    game.up();
  };
  wipe(324, 42);
  EXPECT_TRUE(game.shows("Eye_Drop_1"));
  EXPECT_EQ(game.timesPlayed("CleaningSponge.mp3"), 1);
  // The count carries over from one hold to the next: 42 wipes and then a single one make the 43
  // that dry the eye.
  wipe(324, 1);
  EXPECT_FALSE(game.shows("Eye_Drop_1"));
  wipe(324, 5);
  EXPECT_EQ(game.timesPlayed("tool_particle.mp3"), 1) << "a dry eye stays dry";
  game.wait(1);
  EXPECT_THAT(game.rows(), ElementsAre(1)) << "one eye is still wet";

  wipe(460, 48);  // rubbing on after it is dry
  const int clicks = game.timesPlayed("ClickSoft.mp3");
  wipe(460, 5);  // while the pad flies home
  EXPECT_EQ(game.timesPlayed("ClickSoft.mp3"), clicks) << "the pad's work is done";
  game.wait(0.45);
  EXPECT_THAT(game.rows(), ElementsAre(1, 2));
  // Waits on to show that the extra wipes did not bring the second row twice.
  game.wait(2);
  EXPECT_THAT(game.rows(), ElementsAre(1, 2));
}

TEST(EyeFirstScreen, AnEyeWithItsDropTakesNoOtherAndTheTesterIsPutOnOnce) {
  Game game({.screen = "EyeSurgeryView"});
  constexpr Vec2 kLeftOfTheEyes{200, 400};  // where the bottle meets the left eye and not the right
  // The first drag gives the left eye its drop. The second ends at the same place and must neither
  // add another nor pass it to the right eye, so the count stays at 1.
  for (int drag = 1; drag <= 2; ++drag) {
    game.drag(kOnTray, kLeftOfTheEyes, 1);
    game.wait(2.6);
    EXPECT_EQ(game.timesPlayed("Glue_Drop.mp3"), 1) << "drag " << drag;
  }

  game.playUntilShows("ESV_ThumbItem3.png");
  game.closeChecklist();
  // Clears the sounds of the earlier steps, so the counts below start from zero.
  game.forgetEvents();
  game.down(kOnTray);
  // Keeps moving over the right place for 20 moves, any of which could put the tester on again if
  // the first did not end the job.
  for (int move = 0; move < 20; ++move) game.move({kBetweenEyes.x + move % 2, kBetweenEyes.y - 100});
  game.up();
  game.drag(kOnTray, {kBetweenEyes.x, kBetweenEyes.y - 100}, 2);
  EXPECT_EQ(game.timesPlayed("ClickSoft.mp3"), 1) << "the tester is on";
  EXPECT_EQ(game.timesPlayed("bone_Put.mp3"), 1);
  // Counted before the wait, so a tester put on twice would show as two new screens and not one.
  const int screens = game.screensOpened();
  game.wait(3);
  EXPECT_EQ(game.screensOpened(), screens + 1);
}

// Where the hint hand's glide ends, watched for longer than its wait and one glide.
float hintEndX(Game& game) {
  // Starts far below any real place, so the first visible hand is always higher. If the hand never
  // shows, the result is 0.
  Vec2 highest{0, -1e9f};
  // At 60 steps a second this watches 210 steps. The hand glides upwards, so its highest place is
  // the end of the glide.
  for (int frame = 0; frame < 60 * 3.5; ++frame) {
    game.step();
    if (!game.shows("Hand_Indication.png")) continue;
    if (const Vec2 hand = game.placeOf("Hand_Indication.png"); hand.y > highest.y) highest = hand;
  }
  return highest.x;
}

TEST(EyeFirstScreen, TheCottonHintPointsAtTheRightEyeFirstAndThenAtAWetOne) {
  Game game({.screen = "EyeSurgeryView"});
  game.playUntilShows("ESV_ThumbItem2.png");
  game.closeChecklist();
  const float rightEye = hintEndX(game);
  // About 136.19. The tests compare two ends of the glide, so the offset between the hand's centre
  // and the place it points at cancels out.
  constexpr float kEyesApart = 460.8f - 324.61f;

  game.drag(kOnTray, {100, 300}, 2);
  EXPECT_NEAR(hintEndX(game), rightEye - kEyesApart, 1) << "a missed wipe points at the left eye";
  game.down(kOnTray);
  // Exactly the 43 wipes that dry an eye, after which the hint has to go back to the right one.
  for (int move = 0; move < 43; ++move) game.move({324.f + move % 2, 410});
  game.up();
  EXPECT_NEAR(hintEndX(game), rightEye, 1) << "the left eye is dry";
}

TEST(EyeFirstScreen, APadTakenOnItsWayHomeStaysUnderTheFinger) {
  Game game({.screen = "EyeSurgeryView"});
  game.playUntilShows("ESV_ThumbItem2.png");
  game.closeChecklist();
  game.drag(kOnTray, {100, 300}, 2);
  game.down(kOnTray);
  game.move({600, 200});
  // Long enough for the flight home to carry the pad off if taking it had not stopped that flight.
  game.wait(0.5);
  EXPECT_TRUE(game.shows("ESV_UseItem2.png"));
  // The pad is held 50 above the finger: the finger is at y 200 and the pad at 250.
  EXPECT_THAT(game.placeOf("ESV_UseItem2.png"), IsAt(Vec2{600, 250}));
}

TEST(EyeFirstScreen, ASecondFingerCannotTakeThePadFromTheFirst) {
  Game game({.screen = "EyeSurgeryView"});
  game.playUntilShows("ESV_ThumbItem2.png");
  game.closeChecklist();
  game.forgetEvents();
  game.down(kOnTray);
  game.move({600, 200});
  // The second finger lands where the pad came from. A second click, or a pad that jumps back to
  // the tray, would mean that it had taken over.
  game.down(kOnTray, 1);
  EXPECT_EQ(game.timesPlayed("ClickSoft.mp3"), 1);
  EXPECT_THAT(game.placeOf("ESV_UseItem2.png"), IsAt(Vec2{600, 250}));
}

int lampsLit(const Game& game) { return game.look().all("ELV2_Progres.png").size(); }

TEST(EyeChart, AKnobStaysInItsRangeAndAMatchCanBeLostAgain) {
  Game game({.screen = "EyeLensView1"});
  game.down({142, 240});
  // The match lies between about 261 and 267, and the places on either side of each edge pin it
  // down. The last place, 351, is out of range: the knob stays at 264, so its lamp stays lit.
  const std::pair<float, int> lampsByPlace[] = {{260.9, 0}, {261.1, 1}, {266.9, 1}, {267.1, 0}, {264, 1}, {351, 1}};
  for (const auto& [x, lamps] : lampsByPlace) {
    game.move({x, 240});
    EXPECT_EQ(lampsLit(game), lamps) << x;
  }
  EXPECT_THAT(game.look().all("ELV_letterBoard1.png")[1].centre(), IsAt(Vec2{384, 531.96}));
  // The scale's sound loops for as long as the knob is held and has to end when the finger lifts.
  EXPECT_THAT(engine::audio().loops(), ElementsAre("sfxMeterScale.mp3"));
  game.up();
  EXPECT_THAT(engine::audio().loops(), IsEmpty());

  game.playUntilShows("ELV_letterBoard3.png");
  game.drag({264, 240}, {100, 240}, 2);
  EXPECT_EQ(lampsLit(game), 4) << "the finished chart locks the knobs";
}

TEST(EyeChart, ASecondFingerCannotTakeAnotherKnob) {
  Game game({.screen = "EyeLensView1"});
  game.down({142, 240});
  game.down({43, 532}, 1);
  // The value 264 lies within the first knob's match, so one lit lamp proves that the first finger
  // is still in control.
  game.move({264, 240});
  EXPECT_EQ(lampsLit(game), 1) << "the first finger still moves the first knob";
}

TEST(EyeChart, AnIdleChildIsShownAKnobEveryFiveSecondsAndABusyOneIsNot) {
  Game game({.screen = "EyeLensView1"});
  // The width of each knob's box stands for its scale, which is how a pulse becomes visible to the
  // test.
  const auto widths = [&game] {
    std::vector<float> found;
    for (const Seen& knob : game.look().all("ELV_ScaleMeter?.png")) found.push_back(knob.box.size().x);
    return found;
  };
  const std::vector<float> resting = widths();
  ASSERT_EQ(resting.size(), 4);
  const auto swelling = [&] {
    const std::vector<float> now = widths();
    for (std::size_t knob = 0; knob < now.size(); ++knob) {
      // Two per cent of slack keeps tiny differences in the measured width from passing for a
      // pulse.
      if (now[knob] > resting[knob] * 1.02f) return true;
    }
    return false;
  };
  // The reminder ticks each second from the second second, and pulses a knob for 1.6 s at every fifth idle tick.
  const std::pair<double, bool> swellingAt[] = {{5.8, false}, {6.3, true}, {7.9, false}, {10.8, false}, {11.3, true}};
  // Idle ticks at 2, 3, 4, 5 and 6 s make the first pulse start at 6 and end at 7.6, and the next
  // five start another at 11. The times in the table are just before, during and after these.
  for (const auto& [time, swells] : swellingAt) {
    // The table holds times since the start, so only the remainder is waited.
    game.wait(time - game.time());
    EXPECT_EQ(swelling(), swells) << time;
  }

  // The second pulse ends at 12.6 s, so at 13 the knobs are at rest again.
  game.wait(13 - game.time());
  game.down({142, 240});
  // Twenty moves half a second apart last 10 s, twice the idle time, so a reminder that ignored
  // them would pulse at least once.
  for (int move = 0; move < 20; ++move) {
    game.move({move % 2 ? 150.f : 142.f, 240});
    game.wait(0.5);
    ASSERT_FALSE(swelling()) << "while the knob moves, at " << game.time();
  }
}

TEST(Watches, EachKnobClearsHalfABlur) {
  Game game({.screen = "EyeLensView2"});
  // Moves the knob straight up or down and returns the opacity of the first watch's blur. Two
  // right knobs take it from 255 to 127 and then to 0.
  const auto blurAfter = [&](Vec2 knob, float y) {
    game.drag(knob, {knob.x, y}, 1);
    return game.look().any("ELV2_Watch1_1.png").opacity;
  };
  EXPECT_EQ(blurAfter({102, 110}, 168), 127);
  EXPECT_EQ(blurAfter({283, 210}, 89), 0);
  EXPECT_EQ(blurAfter({102, 168}, 256), 0) << "out of range, the knob stays";
  // Starts from 168 because the drag before left the knob there. At 172 it is past its match, so
  // half of the blur comes back.
  EXPECT_EQ(blurAfter({102, 168}, 172), 127);
  EXPECT_EQ(game.look().any("ELV2_Watch2_1.png").opacity, 255);
}

TEST(Watches, EachWatchHasOneRightPanelAndAPanelAnswersOnce) {
  for (std::uint32_t seed = 1; seed <= 8; ++seed) {
    Game game({.seed = seed, .screen = "EyeLensView2"});
    game.playUntilShows("ELV2_TimePanel.png");
    game.wait(1.5);
    // A set drops duplicates, so a size of four means that no two of the times are alike.
    std::set<std::string> times;
    for (const Seen& thing : game.look().all("")) times.insert(thing.text);
    EXPECT_EQ(times.size(), 4);

    // Taps the two panels of one watch, each twice. One is right and one wrong, in an order that
    // may change with the seed, and the second taps must be silent. The other watch is unanswered,
    // so the screen stays.
    for (const float y : {908, 789, 908, 789}) game.tap({270, y});
    game.wait(2);
    EXPECT_EQ(game.timesPlayed("Wrong 1.mp3"), 1);
    EXPECT_EQ(game.timesPlayed("ItemRady.mp3"), 1);
    EXPECT_EQ(game.screen(), "EyeLensView2");
  }
}

TEST(LensFitting, OneLensInSixSuitsHoweverFastTheyAreTried) {
  Game game({.screen = "EyeLensView3"});
  const float leftFrame = hintEndX(game);
  // The places are read before any lens moves, so each drag starts from the panel even while an
  // earlier lens is still on its way.
  const std::vector<Seen> lenses = game.look().all("ELV3_PanelGlass?.png");
  // All six go to the left frame with no pause between them: five are refused and one fits,
  // whichever comes first.
  for (const Seen& lens : lenses) game.drag(lens.centre(), {262, 546}, 1);
  game.wait(3);
  EXPECT_EQ(game.timesPlayed("Wrong 1.mp3"), 5);
  EXPECT_EQ(game.look().all("ELV3_Frame?.png").size(), 1);
  EXPECT_THAT(game.placeOf("ELV3_UseGlass?.png"), IsAt(Vec2{258.05, 569.57}));

  game.drag(lenses[0].centre(), {262, 546}, 1);
  EXPECT_FALSE(game.shows("ELV3_UseGlass?.png")) << "a finished frame takes no lens";
  // The frames are about 262.15 apart, so the hint has to end that much further right than it did
  // for the left frame.
  EXPECT_NEAR(hintEndX(game), leftFrame + 524.29f - 262.14f, 1) << "the miss points at the empty frame";
  EXPECT_EQ(game.screen(), "EyeLensView3");
}

std::vector<Seen> balloons(const Game& game) { return game.look().all("ELV_BalloonDummy.png"); }
std::string wantedNumber(const Game& game) { return game.look().all("").front().text; }

TEST(BalloonPopping, AWrongBalloonPopsThemAllAndStartsOverWithANewTarget) {
  Game game({.screen = "BalloonBlastMinigame"});
  std::set<std::string> targets;
  for (int round = 0; round < 4; ++round) {
    game.wait(2.2);
    // Reads the number only after the wait, because front() needs a label to be there.
    targets.insert(wantedNumber(game));
    for (const Seen& balloon : balloons(game)) EXPECT_EQ(balloon.name == wantedNumber(game), balloon.tag % 2 == 0);
    // Comes 2.2 s into the round, before touches are on, so all 11 balloons have to remain.
    game.tap(balloons(game)[1].centre());
    EXPECT_EQ(balloons(game).size(), 11) << "touches are still off";

    game.wait(0.5);
    game.tap(balloons(game)[1].centre());
    game.tap(balloons(game)[0].centre());
    game.tap(balloons(game)[2].centre());
    EXPECT_EQ(balloons(game).size(), 10) << "after the wrong tap, a right one is ignored";
    // Taken before the wait because each lost round opens the screen anew, which must happen
    // exactly once.
    const int screens = game.screensOpened();
    game.wait(3.1);
    EXPECT_THAT(balloons(game), IsEmpty());
    // The sounds add up over the rounds of one game: 12, 24, 36 and 48.
    EXPECT_EQ(game.timesPlayed("Blast?.mp3"), 12 * (round + 1)) << "the intro's, the popped one's and ten more";
    game.wait(0.9);
    EXPECT_EQ(game.screensOpened(), screens + 1);
  }
  // A new target may happen to equal the last one, so two different ones in four rounds are
  // enough.
  EXPECT_GT(targets.size(), 1);
  EXPECT_THAT(game.rows(), IsEmpty());
}

TEST(BalloonPopping, APoppedBalloonIsGoneAndAWonGameTakesNoMoreTaps) {
  Game game({.screen = "BalloonBlastMinigame"});
  game.wait(2.6);
  const std::string wanted = wantedNumber(game);
  for (int pops = 1; pops <= 5; ++pops) {
    const std::vector<Seen> shown = balloons(game);
    // The list is read afresh for each pop because the balloons drift. The place is then kept, so
    // the later taps fall where the balloon was.
    const Vec2 place = std::ranges::find(shown, wanted, &Seen::name)->centre();
    for (int tap = 0; tap < 3; ++tap) game.tap(place);  // then twice on the burst balloon
    EXPECT_EQ(game.timesPlayed("Blast?.mp3"), 1 + pops) << "the intro's and one a balloon";
    // Whole-number division gives 0 for one to four pops and 1 for the fifth, when the row
    // appears.
    EXPECT_EQ(game.rows().size(), pops / 5) << pops << " popped";
  }
  const int screens = game.screensOpened();
  // Any of these taps would pop a balloon or start the game over if touches still counted after
  // the win.
  for (const Seen& decoy : balloons(game)) game.tap(decoy.centre());
  game.wait(4.5);
  EXPECT_EQ(game.timesPlayed("Blast?.mp3"), 6);
  EXPECT_EQ(game.screensOpened(), screens);
  EXPECT_THAT(game.rows(), ElementsAre(3));
}

TEST(BalloonPopping, BalloonsStayInTheFieldAndApartForTenMinutes) {
  Game game({.screen = "BalloonBlastMinigame"});
  game.wait(2.1);
  // The limits are for the centres. Each lies 85, half of the 170 at which two balloons touch,
  // inside a field of 768 by 1024.
  constexpr Rect kField{{85, 85}, {683, 939}};
  // Holds, for each pair, the last time it was seen clearly apart. A new pair starts at 0 and the
  // first look is at about 2.2 s, so balloons that begin together have under a second to part.
  std::map<std::pair<int, int>, double> lastApart;
  while (game.time() < 600) {
    game.wait(0.1);
    const std::vector<Seen> all = balloons(game);
    ASSERT_EQ(all.size(), 11);
    for (const Seen& one : all) {
      ASSERT_TRUE(kField.contains(one.centre()));
      // Tags count from 1 in the order of the list, so the balloon tagged 1 is compared from index
      // 1 onwards. Every pair is checked once and no balloon is compared with itself.
      for (const Seen& other : std::span(all).subspan(one.tag)) {
        const float gap = glm::distance(one.centre(), other.centre()) - 170;
        double& since = lastApart[{one.tag, other.tag}];
        if (gap > 5) since = game.time();
        // An overlap of up to 2 is allowed for. Within 5 of touching, a pair counts as together,
        // and 3 s of that counts as sticking.
        ASSERT_GT(gap, -2);
        ASSERT_LT(game.time() - since, 3) << one.tag << " sticks to " << other.tag;
      }
    }
  }
}

TEST(SpotTheDifference, AnEmptySpotFindsItsPairAndAFoundPairIsAMiss) {
  Game game({.seed = 2, .screen = "SpotTheDifference"});
  // The sprite is hidden in this copy, but its box still tells where the empty spot is.
  const Seen missing = game.look().any("STD1_DiffItem5_1.png");
  ASSERT_FALSE(missing.visible);
  game.tap(missing.centre());
  game.tapOn("STD1_DiffItem1_1.png");  // while the bar fills
  game.wait(0.4);
  // One difference out of five is 20 per cent. The second tap came while the bar was filling and
  // added nothing, so there are just two circles, one in each copy.
  EXPECT_EQ(game.percentOf(), 20);
  EXPECT_EQ(game.look().all("STD_Circle.png").size(), 2);

  game.tap({384, 1000});
  EXPECT_EQ(game.timesPlayed("Wrong 1.mp3"), 0);
  // Three taps give two misses, because the repeated tap on the same spot is not counted again.
  for (const Vec2 point : {missing.centre(), missing.centre(), game.placeOf("STD1_DiffItem5_2.png")}) game.tap(point);
  EXPECT_EQ(game.timesPlayed("Wrong 1.mp3"), 2) << "once in each copy";
  game.wait(0.6);
  EXPECT_FALSE(game.shows("ChkWrongIcon.png"));
  EXPECT_EQ(game.percentOf(), 20);
}

TEST(SpotTheDifference, ADoubleTapIsNeverAMissNotEvenOnTheLastDifference) {
  Game game({.seed = 2, .screen = "SpotTheDifference"});
  for (int number = 1; number <= 5; ++number) {
    const Vec2 item = game.placeOf(fmt::format("STD1_DiffItem{}_1.png", number));
    game.tap(item);
    game.tap(item);
    // Gives the bar time to fill, since a tap on the next difference would be ignored until then.
    game.wait(0.4);
  }
  EXPECT_EQ(game.percentOf(), 100);
  EXPECT_EQ(game.timesPlayed("Wrong 1.mp3"), 0);
}

TEST(SpotTheDifference, TheCopiesDifferPlainlyAtTheFiveSpotsAndNowhereElse) {
  std::set<std::string> pictures;
  for (const std::uint32_t seed : {1, 2, 3}) {
    Game game({.seed = seed, .screen = "SpotTheDifference"});
    pictures.insert(game.look().any("STD_UseBG?.png").file);
    std::vector<Seen> spots = game.look().everything();
    // Keeps files such as STD1_DiffItem1_1.png, where a picture number follows the first three
    // letters, and drops shared ones such as STD_Circle.png.
    std::erase_if(spots, [](const Seen& thing) { return !thing.file.starts_with("STD") || thing.file[3] == '_'; });
    const engine::Bitmap shot = game.picture();
    // The copies are not a whole number of pixels apart, so their edges differ a little.
    const auto differs = [&shot](int x, int y) {
      const auto upper = pixelAt(shot, {x, y}), lower = pixelAt(shot, {x, y - 431});
      // Adds up the differences of the three channels, so a sample that is 40 off in each counts,
      // with 120, and one that is 30 off does not, with 90.
      return std::abs(upper.red - lower.red) + std::abs(upper.green - lower.green) + std::abs(upper.blue - lower.blue) >
             100;
    };
    std::map<std::string, int> samplesBySpot;
    for (int y = 470; y < 830; y += 2) {
      for (int x = 116; x < 700; x += 2) {
        // The difference has to hold at three heights in a row, which leaves out the thin lines
        // along edges that do not quite line up.
        if (!differs(x, y) || !differs(x, y + 2) || !differs(x, y + 1)) continue;
        const auto spot = std::ranges::find_if(spots, [&](const Seen& item) {
          return item.box.meets(Rect::around({x, y}, {12, 12}));
        });
        // A plain difference that touches no spot would be one that the player sees but cannot
        // find.
        ASSERT_NE(spot, spots.end()) << "seed " << seed << " at " << x << ", " << y;
        ++samplesBySpot[spot->file];
      }
    }
    EXPECT_EQ(samplesBySpot.size(), 5);
    // Samples are 2 apart both ways, so 250 of them cover roughly 1000 square units, enough to be
    // seen.
    for (const auto& [spot, samples] : samplesBySpot) EXPECT_GT(samples, 250) << spot;
  }
  EXPECT_EQ(pictures.size(), 3);
}

TEST(BalloonColours, OnlyAWaitingBalloonCanBeAnsweredAndAWrongAnswerCostsNothing) {
  Game game({.screen = "BalloonColorMinigame"});
  game.tapOn("BallonColorBox1.png");
  EXPECT_EQ(game.timesPlayed("ClickSoft.mp3"), 0) << "there is no balloon yet";

  game.playUntil([&] { return game.percentOf() == 20; });
  game.wait(1.1);
  // Picks a box that cannot match: the second for the first colour, and the first for any other.
  game.tapOn(game.shows("BallonColor1.png") ? "BallonColorBox2.png" : "BallonColorBox1.png");
  game.wait(1.8);
  EXPECT_EQ(game.timesPlayed("Blast?.mp3"), 1);
  // The digit in the pattern keeps the boxes, whose names go on with letters, from being taken for
  // a balloon.
  EXPECT_FALSE(game.shows("BallonColor[0-9]*"));
  EXPECT_EQ(game.percentOf(), 20);

  game.playUntil([&] { return !game.rows().empty(); });
  game.wait(0.7);
  game.tapOn("settingClose.png");
  game.forgetEvents();
  game.tapOn("BallonColorBox1.png");
  EXPECT_EQ(game.timesPlayed("ClickSoft.mp3"), 0) << "the game is won";
}

TEST(BalloonColours, ABalloonIsAnsweredOnlyOnceItHasGrown) {
  Game game({.screen = "BalloonColorMinigame"});
  // Swaps the front of the file name and keeps the rest: BallonColor7.png leads to
  // BallonColorBox7.png. A balloon has to be on the screen when it is called.
  const auto rightBox = [&] {
    const std::string balloon = game.look().any("BallonColor[0-9]*").file;
    return game.placeOf("BallonColorBox" + balloon.substr(std::strlen("BallonColor")));
  };
  // The first balloon comes 1 s after the start, and the next 1 s after a right answer; each grows for 0.5 s.
  for (int answer = 1; answer <= 2; ++answer) {
    // At 1.05 s the balloon has just come and is still growing. Half a second later, at 1.55, it
    // has been full-sized since 1.5 and takes the same tap.
    game.wait(1.05);
    game.forgetEvents();
    game.tap(rightBox());
    EXPECT_EQ(game.timesPlayed("ClickSoft.mp3"), 0) << "growing";
    game.wait(0.5);
    game.tap(rightBox());
    EXPECT_EQ(game.timesPlayed("SpotRightTap.mp3"), 1);
  }
  game.wait(0.5);
  EXPECT_EQ(game.percentOf(), 40);
}

TEST(BalloonColours, EachBalloonIsExactlyTheColourOfItsBoxAndOfNoOther) {
  Game game({.screen = "BalloonColorMinigame"});
  const std::vector<Seen> boxes = game.look().all("BallonColorBox*");
  std::set<std::string> seen;
  game.wait(1.6);
  while (seen.size() < 16 && game.time() < 600) {
    const std::string balloon = game.look().any("BallonColor[0-9]*").file;
    if (seen.insert(balloon).second) {
      const engine::Bitmap shot = game.picture();
      for (const Seen& box : boxes) {
        // Compares a point beside the box's centre with one on the balloon. The colours must be
        // equal exactly when the numbers are, so a box that looks like another's balloon fails
        // too.
        EXPECT_EQ(pixelAt(shot, box.centre() + 25.f) == pixelAt(shot, {420, 530}),
                  balloon == fmt::format("BallonColor{}.png", box.tag))
            << balloon << " and " << box.file;
      }
    }
    // The comparison serves as an index: boxes[1] for the first colour and boxes[0] for the rest,
    // which is a wrong answer as long as the boxes come in number order. Wrong answers add
    // nothing, so the game is not won before all 16 colours have come.
    game.tap(boxes[balloon == "BallonColor1.png"].centre());
    game.wait(2.5);
  }
  EXPECT_EQ(seen.size(), 16);
}

TEST(GogglesCare, DoneWaitsForAPairAndThePatientGoesHomeInTheLastOne) {
  Game game({.screen = "EyeLensGogglesView"});
  // The 0.7 s outlasts the lock that follows when a pair is put on, so the next touch counts.
  const auto tryOn = [&](const char* goggles, Vec2 place) {
    game.drag(game.placeOf(goggles), place, 2);
    game.wait(0.7);
  };
  // Let go beside the face, the pair is not put on, so Done still has to be refused.
  tryOn("ESV_ThmGoggles1.png", {100, 200});
  game.tapOn("setting_Next.png");
  EXPECT_THAT(game.rows(), IsEmpty());

  tryOn("ESV_ThmGoggles2.png", {388, 540});
  game.tap(game.placeOf("HBV_NextButton.png"));
  game.wait(0.6);
  // Putting on a third pair has to take the second one off, and it is the third that goes along to
  // the next screen.
  tryOn("ESV_ThmGoggles3.png", {388, 540});
  EXPECT_FALSE(game.shows("Goggles_2"));
  game.tapOn("setting_Next.png");
  game.closeChecklist();
  game.wait(1.1);
  EXPECT_EQ(game.screen(), "EntryRoomView");
  EXPECT_TRUE(game.shows("Goggles_3"));
}

TEST(GogglesCare, TheTrayPagesThroughAllTenPairsAndNoFurther) {
  constexpr Vec2 kNext{718, -4}, kPrevious{58, -4};
  Game game({.screen = "EyeLensGogglesView"});
  const auto offered = [&] {
    std::vector<int> pairs;
    // The name before the number has 14 characters, and stoi stops at the dot, so
    // ESV_ThmGoggles10.png gives 10.
    for (const Seen& pair : game.look().all("ESV_ThmGoggles*.png")) pairs.push_back(std::stoi(pair.file.substr(14)));
    std::ranges::sort(pairs);
    return pairs;
  };
  // Begins with the arrow back on the first page and ends with the arrow on at the last, both of
  // which must leave the tray as it is.
  const std::pair<Vec2, std::vector<int>> presses[] = {{kPrevious, {1, 2}}, {kNext, {3, 4}},  {kNext, {5, 6}},
                                                       {kNext, {7, 8}},     {kNext, {9, 10}}, {kNext, {9, 10}}};
  for (const auto& [arrow, pairs] : presses) {
    game.tap(arrow);
    game.wait(0.55);
    EXPECT_EQ(offered(), pairs);
  }
}

TEST(GogglesCare, NothingIsTakenJustAfterADropOrByASecondFinger) {
  constexpr Vec2 kFace{388, 540};
  Game game({.screen = "EyeLensGogglesView"});
  game.drag(game.placeOf("ESV_ThmGoggles1.png"), kFace, 2);
  game.wait(0.4);
  game.tapOn("setting_Next.png");
  EXPECT_THAT(game.rows(), IsEmpty()) << "0.6 s after a pair is put on";

  // Brings the time since the drop to 0.7 s, past the lock, so that the next check is about the
  // second finger alone.
  game.wait(0.3);
  game.forgetEvents();
  game.down(game.placeOf("ESV_ThmGoggles2.png"));
  game.down(game.placeOf("ESV_ThmGoggles1.png"), 1);
  game.up(1);
  game.up();
  EXPECT_EQ(game.timesPlayed("ClickSoft.mp3"), 1) << "a second finger";
}

TEST(GogglesCare, ASecondFingerOnDoneCannotShowTheLastRowTwice) {
  constexpr Vec2 kFace{388, 540};
  Game game({.screen = "EyeLensGogglesView"});
  game.drag(game.placeOf("ESV_ThmGoggles1.png"), kFace, 2);
  game.wait(0.7);
  game.down(game.placeOf("ESV_ThmGoggles2.png"));
  // The held pair is over the face but not let go, so it is not on yet when the other finger
  // presses Done.
  game.move(kFace);
  game.down(game.placeOf("setting_Next.png"), 1);
  game.up(1);
  game.up();
  EXPECT_THAT(game.rows(), IsEmpty()) << "Done waits until the pair is let go";

  game.wait(0.7);
  game.tapOn("setting_Next.png");
  game.wait(3);
  game.tapOn("settingClose.png");
  // Counted after the checklist's own button has been pressed, so only a click from Done could
  // change it.
  const int clicks = game.timesPlayed("UiClick.mp3");
  game.tapOn("setting_Next.png");  // as the checklist swings away, when its lock is over
  EXPECT_EQ(game.timesPlayed("UiClick.mp3"), clicks) << "Done, once pressed, takes no tap until a pair is put on";
  game.wait(2);
  EXPECT_THAT(game.rows(), ElementsAre(4));
  EXPECT_EQ(game.screen(), "EntryRoomView");
}

// A chart that has handed over had all four lit.
int chartLampsLit(const Game& game) { return game.screen() == "EyeLensView1" ? lampsLit(game) : 4; }

// The first number after each reader is the count that wins, in line with the tests above: two
// drops, four lamps, five balloons. The 1 given for the popping sounds leaves out the intro's, so
// six sounds count as five balloons.
const WinningCount kCounts[] = {
    {"EyeDrops", {.screen = "EyeSurgeryView"}, played("Glue_Drop.mp3"), 2, 1, 8},  // the clock runs before the row
    {"EyeChart", {.screen = "EyeLensView1"}, chartLampsLit, 4, 0, 1.6},
    {"WatchTimes", {.screen = "EyeLensView2"}, played("ItemRady.mp3"), 2, 0, 1.6},
    {"LensFrames", {.screen = "EyeLensView3"}, played("SpotRightTap.mp3"), 2, 0, 1.6},
    {"BalloonPops", {.screen = "BalloonBlastMinigame"}, played("Blast?.mp3", 1), 5, 3, 1},  // the intro pops too
    {"Differences", {.screen = "SpotTheDifference"}, played("SpotRightTap.mp3"), 5, 3, 1.5},
    {"BalloonColours", {.screen = "BalloonColorMinigame"}, played("SpotRightTap.mp3"), 5, 3, 1},
};
INSTANTIATE_WINNING_COUNTS(Eye, kCounts);

}  // namespace
}  // namespace stage
