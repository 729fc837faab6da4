/*
 * Plays the laboratory screens from the bench through the three germ games to the syrup, driving a
 * Game by touches and game time and checking pictures, sounds, the bar and the checklist. Bench
 * tests rely on a fixed order of work: droppers, then tube, then stick, with a helper that plays
 * up to the last of these. Tests of the germ games often clear the recorded events before the part
 * they measure, so that earlier kills and sounds are left out. Timed checks come in pairs around a
 * deadline, which is why small changes to a wait can break them.
 */
#include "stage/testing.h"

namespace stage {
namespace {

constexpr Vec2 kTubeHome{143.36, 343.89}, kStickHome{650, 220}, kStirring{410, 393};

// The mixture's progress is read from its opacity, which gains 2 with each stirring move: 100
// moves give 200 and 125 give 250. The 126th completes it at 255.
int blendOf(const Game& game) { return game.look().any("LV_PlateColorDrops.png").opacity; }

// Leaves the bench with the droppers and the tube done, row 1 on the checklist, and the stick
// still to be used. The checklist has to be closed before the stick can be played.
void playUpToTheStick(Game& game) {
  game.playUntil([&] { return !game.rows().empty(); });
  game.wait(0.5);
  game.closeChecklist();
}

TEST(LaboratoryBench, DroppersWorkOneAtATimeAndBeforeTheTube) {
  constexpr Vec2 kFirstHome{222, 544}, kSecondHome{437.25, 544.24}, kSecondAtWork{365, 433};
  Game game({.screen = "LaboratoryView"});
  // No dropper has been used yet, so the tube must not come into use.
  game.drag(kTubeHome, {430, 280});
  EXPECT_FALSE(game.shows("LV_TubeUse1.png"));

  game.tap(kSecondHome);
  game.wait(1.6);
  // The second dropper is at work, so this tap on the first must do nothing.
  game.tap(kFirstHome);
  // Three squeezes empty the bottle, taking 34, 34 and 32. The early tap in each round must leave
  // the level alone, and the drop must not show before the third squeeze.
  for (const float left : {66, 32, 0}) {
    EXPECT_FALSE(game.shows("LV_Drop2.png"));
    game.tap(kSecondAtWork);
    game.wait(0.6);
    game.tap(kSecondAtWork);  // too soon
    game.wait(0.5);
    EXPECT_EQ(game.percentOf("LV_BottleDropColor2.png"), left);
  }
  game.wait(2);
  EXPECT_TRUE(game.shows("LV_Drop2.png"));
  game.tap(kSecondHome);
  // One click for taking the dropper and three for the squeezes. The tap on the other dropper, the
  // early taps and the tap on the used one add none.
  EXPECT_EQ(game.timesPlayed("ClickSoft.mp3"), 4);
}

TEST(LaboratoryBench, ATapALittleWideOfTheHintStillWorksTheDropper) {
  constexpr Vec2 kFirstHint{262, 544}, kHintAtWork{346, 443}, kWide{25, 0};
  Game game({.screen = "LaboratoryView"});
  // This lands at x 287, which is 65 to the right of the first dropper's home in the test above,
  // and must still take it.
  game.tap(kFirstHint + kWide);
  game.wait(1.6);
  game.tap(kHintAtWork + kWide);
  game.wait(0.6);
  EXPECT_EQ(game.percentOf("LV_BottleDropColor1.png"), 66);
}

TEST(LaboratoryBench, OnlyStirringInTheDishCountsAndItIsKeptWhenTheStickIsLetGo) {
  Game game({.screen = "LaboratoryView"});
  playUpToTheStick(game);
  game.down(kStickHome);
  // The stick is held but is outside the dish, so neither the blend nor the sound may start.
  game.slide({400, 150});
  EXPECT_EQ(blendOf(game), 0);
  EXPECT_EQ(game.timesPlayed("sfxSponge.mp3"), 0);

  for (int moves = 0; moves < 100; ++moves) game.move(kStirring + Vec2{moves % 2, 0});
  EXPECT_EQ(game.timesPlayed("sfxSponge.mp3"), 2);
  game.up();
  // Long enough for the stick to set off home but not to arrive, so it is caught on the way.
  game.wait(0.2);
  const Vec2 caught = game.placeOf("LV_StickUse2.png");
  game.down(caught);
  game.wait(0.5);
  // Half a second later it has not moved, so catching it must have stopped its journey home. The
  // blend of 200 is kept as well.
  EXPECT_THAT(game.placeOf("LV_StickUse2.png"), IsAt(caught));
  EXPECT_EQ(blendOf(game), 200);
}

TEST(LaboratoryBench, TheStickCannotBeCaughtAsItLeaves) {
  Game game({.screen = "LaboratoryView"});
  playUpToTheStick(game);
  game.down(kStickHome);
  for (int moves = 0; moves < 126; ++moves) game.move(kStirring + Vec2{moves % 2, 0});
  ASSERT_EQ(blendOf(game), 255);
  // The stirring is finished and the stick is leaving; this touch must not take it, which the
  // click count below would show.
  game.down(game.placeOf("LV_StickUse2.png"), 1);
  game.move(kStirring, 1);
  game.wait(2);
  EXPECT_THAT(game.rows(), ElementsAre(1, 2));
  EXPECT_EQ(game.timesPlayed("ClickSoft.mp3"), 3 * 4 + 2) << "three droppers, the tube, and the stick once";
}

TEST(LaboratoryBench, TheMixtureIsDoneOnTheHundredAndTwentySixthStirAndEachDishIsLaidOnce) {
  Game game({.screen = "LaboratoryView"});
  playUpToTheStick(game);
  game.down(kStickHome);
  for (int moves = 0; moves < 125; ++moves) game.move(kStirring + Vec2{moves % 2, 0});
  // Waiting must not complete the mixture: at 250 it still needs one more move.
  game.wait(1);
  EXPECT_EQ(blendOf(game), 250);
  EXPECT_THAT(game.rows(), ElementsAre(1));
  game.move(kStirring + Vec2{1, 0});
  game.wait(0.6);
  EXPECT_THAT(game.rows(), ElementsAre(1, 2));

  game.up();
  game.solve();
  game.wait(1.5);
  EXPECT_EQ(game.timesPlayed("sfxPutItem.mp3"), 2);
  EXPECT_EQ(game.texts(Event::screen).size(), 1) << "one treatment";
}

TEST(DarkHunt, TheRoomIsDarkButForTheLensUntilTheLastGermIsGone) {
  constexpr Vec2 kLow{600, -40}, kHigh{200, 1020};  // where no germ wanders
  Game game({.screen = "LabJurmKillView1"});
  // A point counts as lit when its red is above 180.
  const auto lit = [&](Vec2 point) { return game.pixel(point).red > 180; };
  game.wait(2.1);
  // Both orders are played so that each point is seen once lit and once dark. The finger goes 80
  // below the point because the lens stands above the finger, and the light stays after the finger
  // is lifted.
  for (const auto& [here, there] : {std::pair(kLow, kHigh), std::pair(kHigh, kLow)}) {
    game.down(here - Vec2{0, 80});
    game.wait(1.2);
    game.up();
    EXPECT_TRUE(lit(here));
    EXPECT_FALSE(lit(there));
  }
  game.playUntil([&] { return game.percentOf() == 100; });
  game.wait(0.6);
  EXPECT_TRUE(lit(kLow) && lit(kHigh));
}

TEST(DarkHunt, AGermDiesOnTheSecondBeatUnderTheLensAndStaysDead) {
  Game game({.screen = "LabJurmKillView1"});
  // Keeps the finger 100 below the germ on each step until the given game time, so that the lens
  // moves along with it.
  const auto follow = [&](double until) {
    while (game.time() < until) game.move(game.placeOf("LJV1_Jurms1.png") - Vec2{0, 100});
  };
  game.wait(4.5);
  game.forgetEvents();
  game.down({384, 0});
  // Beats fall on whole seconds here: the one at 5 picks the germ and the one at 6 kills it. At
  // 5.9 it must still live, and 0.2 later it must be dying.
  follow(5.9);
  EXPECT_EQ(game.timesPlayed("kill_germs_*"), 0);
  game.wait(0.2);
  EXPECT_TRUE(game.shows("LJV1_Kill1Anim?.png"));

  game.move({384, 1100});
  game.wait(30);
  // A dead germ is kept far off the screen, so a huge x means that it has not come back. One of
  // five is worth 20.
  EXPECT_GT(game.placeOf("LJV1_Jurms1.png").x, 1e7);
  EXPECT_EQ(game.percentOf(), 20);
}

TEST(DarkHunt, AFingerThatLandsFarOffAndSlidesToAGermHoldsTheLensOnIt) {
  Game game({.screen = "LabJurmKillView1"});
  game.wait(4.5);
  game.forgetEvents();
  game.down({384, 1140});
  game.move(game.placeOf("LJV1_Jurms1.png") - Vec2{0, 100});
  // From 4.5 to 6.1 takes in the beats at 5 and 6, and the finger does not move again in that
  // time.
  game.wait(1.6);
  EXPECT_EQ(game.timesPlayed("kill_germs_*"), 1);
}

TEST(DarkHunt, AGermThatIsPickedAndLostAgainAndAgainKeepsItsSize) {
  constexpr const char* kGerm = "LJV1_Jurms1.png";
  Game game({.screen = "LabJurmKillView1"});
  const auto width = [&] { return game.look().any(kGerm).box.size().x; };
  const float atFirst = width();
  game.wait(4.5);
  game.down({384, 1100});
  // The germ is picked at 5, 7 and 9 and left alone at the beats between, so it is never killed.
  // Just after each beat the pulse has barely begun, and any shrinking left from the last one
  // would show in the width.
  for (const double beat : {5, 7, 9}) {
    while (game.time() < beat + 0.05) game.move(game.placeOf(kGerm) - Vec2{0, 100});
    EXPECT_NEAR(width(), atFirst, 0.01) << "each pulse starts from its full size";
    game.move({384, 1100});
    game.wait(0.3);
    EXPECT_LT(width(), atFirst - 1) << "it has been picked";
    game.wait(1);
  }
}

TEST(DarkHunt, ALensThatTheFingerHasLeftKillsNothing) {
  Game game({.screen = "LabJurmKillView1"});
  game.wait(2.1);
  game.tap({384, 412});
  game.wait(60);
  EXPECT_EQ(game.timesPlayed("kill_germs_*"), 1) << "the first germ only shows how";
  EXPECT_EQ(game.percentOf(), 0);
}

// With no other germ under the lens at the kill, the dead one stays picked, and the lens then leaves it. The player
// follows one germ after another until one dies alone, short of the last, and then holds the lens where none goes.
TEST(DarkHunt, AKilledGermStaysDeadThoughTheLensLeavesIt) {
  constexpr Vec2 kNoGerms{384, 1140};
  Game game({.screen = "LabJurmKillView1"});
  const auto germs = [&] {
    std::vector<Seen> germs;
    for (int kind = 1; kind <= 5; ++kind) {
      // Germs that are not found are skipped, so the front of the list is the lowest kind still in
      // play.
      if (const auto germ = game.look().find("LJV1_Jurms" + std::to_string(kind) + ".png")) germs.push_back(*germ);
    }
    return germs;
  };
  game.wait(4.5);
  const int shown = game.timesPlayed("kill_germs_*");  // the first only shows how
  const auto kills = [&] { return game.timesPlayed("kill_germs_*") - shown; };
  game.down(kNoGerms);
  std::string alone;
  // Fewer than 4 kills leaves at least two of the five germs, so the list below is not empty. The
  // time limit ends a hunt that has no luck.
  while (alone.empty() && kills() < 4 && game.time() < 120) {
    // Taken before the move, since a germ that dies during it can no longer be found by its
    // picture.
    const std::vector<Seen> before = germs();
    const int killed = kills();
    game.move(before.front().centre() - Vec2{0, 100});
    if (kills() == killed) continue;
    const Sight sight = game.look();
    const Rect lens = sight.any("DummyInterSect.png").box;
    // Another germ is under the lens if its eyes meet the lens's box. The kill is then passed over
    // and the hunt goes on.
    const bool another =
        std::ranges::any_of(sight.all("LJV1_JurmsEye?.png"), [&](const Seen& eyes) { return eyes.box.meets(lens); });
    if (!another) alone = before.front().file;
  }
  ASSERT_FALSE(alone.empty()) << "no germ died with none other under the lens";
  ASSERT_FALSE(game.shows(alone));
  const int killed = kills();
  game.move(kNoGerms);
  game.wait(30);
  EXPECT_GT(game.placeOf(alone).x, 1e7) << "it has come back";
  EXPECT_EQ(kills(), killed);
  EXPECT_EQ(game.percentOf(), 20 * killed);
}

TEST(GermPicking, AGermThatIsNotWantedOnlyShakes) {
  Game game({.screen = "LabJurmKillView2"});
  game.wait(10);
  EXPECT_EQ(game.look().all("FSB2_Jurms?.png").size(), 2) << "the first germ and the poster's";
  game.tap(game::kCentre);
  const auto unwanted = [&] { return game.look().find("FSB2_Jurms4.png"); };
  while (!unwanted() && game.time() < 200) game.wait(0.1);
  game.wait(3.5);
  const auto lowest = [&] { return game.look().all("FSB2_Jurms4.png").at(0); };
  // The taps come at about 0, 0.5 and 1.05 seconds. The second falls within the first shake and is
  // silent, while the third starts a new one, which makes two sounds.
  for (const double pause : {0.5, 0.55, 1.5}) {
    game.tap(lowest().centre());
    game.wait(pause);
  }
  EXPECT_EQ(game.timesPlayed("sfxZooCatch.mp3"), 2);
  // The last pause lets the shake end, and the germ must be back at its full width.
  EXPECT_NEAR(lowest().box.size().x, 148, 0.01);
  EXPECT_EQ(game.percentOf(), 0);
}

TEST(GermPicking, NoGermCanBeTappedForTwoSecondsAfterARightOne) {
  Game game({.screen = "LabJurmKillView2"});
  game.wait(2.1);
  game.tap(game::kCentre);
  // The first of the two kills only shows how to play, so the bar stands at 5 and not 10.
  game.playUntil([&] { return game.timesPlayed("kill_germs_*") == 2; });
  game.forgetEvents();
  const double killed = game.time();
  while (game.time() < killed + 1.9) {
    for (const Seen& germ : game.look().all("FSB2_Jurms?.png")) game.tap(germ.centre());
    game.step();
  }
  EXPECT_THAT(game.texts(Event::sound), IsEmpty());
  EXPECT_EQ(game.percentOf(), 5);
}

TEST(GermGun, AShotTurnsTheGunAndKeepsTouchesOffUntilTheGermHasFaded) {
  Game game({.screen = "LabJurmKillView3"});
  game.wait(6);
  const Vec2 germ = game.look().all("FSB2_Jurms?.png").at(0).centre();
  game.tap(germ);
  game.wait(2.1);
  // The product is positive when the gun turns clockwise for a germ on the right and the other way
  // for one on the left, so the check holds for either side.
  EXPECT_GT(game.look().any("LBV3_GunUse.png").rotation * (germ.x - game::kCentre.x), 0);
  EXPECT_EQ(game.percentOf(), 5);
  // Touches are still off 2.1 seconds after the shot, so the button is silent; 0.2 later the same
  // tap works.
  game.tapOn("Btn_setting.png");
  EXPECT_EQ(game.timesPlayed("tap button.mp3"), 0);
  game.wait(0.2);
  game.tapOn("Btn_setting.png");
  EXPECT_EQ(game.timesPlayed("tap button.mp3"), 1);
}

TEST(GermGun, GermsLeftFallingAfterTheWinCannotBeShot) {
  Game game({.screen = "LabJurmKillView3"});
  game.playUntil([&] { return game.timesPlayed("kill_germs_*") == 20; });
  game.wait(1.05);  // the last germ has faded, and touches are back
  game.forgetEvents();
  int taps = 0;
  for (const Seen& germ : game.look().all("FSB2_Jurms?.png")) {
    if (germ.centre().y > 800) continue;  // under the bar
    game.tap(germ.centre());
    ++taps;
  }
  // Without a germ to tap, the silence checked below would prove nothing.
  ASSERT_GT(taps, 0);
  game.wait(1);
  EXPECT_EQ(game.timesPlayed("sfxShotGun.mp3"), 0);
  EXPECT_THAT(game.rows(), ElementsAre(3));
}

TEST(GermGun, WhatHasFallenDoesNotPileUp) {
  Game game({.screen = "LabJurmKillView3"});
  game.wait(60);
  const std::size_t things = game.look().everything().size();
  game.wait(600);
  // Ten more minutes may add one thing at most, so whatever leaves the screen has to be removed.
  EXPECT_LE(game.look().everything().size(), things + 1);
}

TEST(SyrupCare, MissesGoHomeAndOnlyOneSyrupIsPoured) {
  constexpr Vec2 kFace{390, 490}, kNext{718, 0}, kPrevious{58, 0}, kSpoonPlace{200.7, 373.83};
  Game game({.screen = "HairSyrupDrink"});
  game.tap(kNext);
  game.wait(0.6);
  const Vec2 bottle = game.placeOf("HSD_PnlItem5.png");
  game.drag(bottle, {700, 300});
  game.wait(0.7);
  EXPECT_THAT(game.placeOf("HSD_PnlItem5.png"), IsAt(bottle));
  EXPECT_EQ(game.look().all("HSD_PnlItemOpen.png").size(), 2);

  game.drag(bottle, kFace);
  game.wait(4.1);
  EXPECT_TRUE(game.shows("HSD_SpoonDrink5.png"));
  game.forgetEvents();
  game.tap(kPrevious);
  game.tapOn("HSD_PnlItem4.png");
  EXPECT_THAT(game.texts(Event::sound), IsEmpty());

  // Each miss sends the spoon home within 0.9 seconds. Its width when taken again must be 250
  // still, so that being picked up and dropped does not change its size bit by bit.
  for (int misses = 0; misses < 3; ++misses) {
    game.drag(kSpoonPlace, {150, 200});
    game.wait(0.9);
  }
  game.down(kSpoonPlace);
  EXPECT_NEAR(game.look().any("HSD_SpoonUse.png").box.size().x, 250, 0.01);
  game.move(kFace);
  game.wait(3.4);
  EXPECT_THAT(game.rows(), IsEmpty());
  // The row is due between 3.4 and 3.6 seconds after the spoon reaches the face.
  game.wait(0.2);
  EXPECT_THAT(game.rows(), ElementsAre(4));
}

TEST(SyrupCare, TheSpoonIsDrunkFromOnce) {
  constexpr Vec2 kFace{390, 490}, kSpoonPlace{200.7, 373.83};
  Game game({.screen = "HairSyrupDrink"});
  game.wait(1);
  game.drag(game.placeOf("HSD_PnlItem1.png"), kFace);
  game.wait(4.1);
  game.down(kSpoonPlace);
  for (int move = 0; move < 5; ++move) game.move(kFace + Vec2{move, 0});
  game.up();
  game.wait(0.6);
  // The spoon is taken again from wherever it is by now and passed over the face five more times,
  // yet there may be one drink and one row.
  game.down(game.placeOf("HSD_SpoonUse.png"));
  for (int move = 0; move < 5; ++move) game.move(kFace + Vec2{move, 0});
  game.up();
  game.wait(4);
  EXPECT_EQ(game.timesPlayed("snd_drink_syrup.mp3"), 1);
  EXPECT_THAT(game.rows(), ElementsAre(4));
}

// The goals agree with the bars above: 5 kills at 20 each, or 20 kills at 5 each. The gun has no
// kill that merely shows how, so it leaves none out.
const WinningCount kCounts[] = {
    // In both, the first kill only shows how.
    {"DarkHunt", {.screen = "LabJurmKillView1"}, played("kill_germs_*", 1), 5, 3, 3},
    {"GermPicking", {.screen = "LabJurmKillView2"}, played("kill_germs_*", 1), 20, 3, 2.5},
    {"GermGun", {.screen = "LabJurmKillView3"}, played("kill_germs_*"), 20, 3, 2.5},
};
INSTANTIATE_WINNING_COUNTS(Laboratory, kCounts);

}  // namespace
}  // namespace stage
