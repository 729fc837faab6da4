/*
 * Plays the bone and dental screens with simulated fingers and checks what a player would notice:
 * where pictures stand, how often a sound was played, how full the bar is and which checklist rows
 * appeared. Every test starts its own game on the screen it needs, so nothing carries over between
 * them. Within a test the waits matter as much as the touches, because many steps are locked while
 * something glides, falls or drains. Counts of sounds often stand in for state, compared before
 * and after a touch that should change nothing. A table at the end states how many successes win
 * three of the screens.
 */
#include "stage/testing.h"

namespace stage {
namespace {

constexpr Vec2 kLamp{630, 800}, kSwitch{664, 313}, kHeadHome{443.39, 310.88};

// The lamp has to come first: a tap on the switch in the dark starts nothing, as the next test
// checks before it calls this.
void switchMachineOn(Game& game) {
  game.tap(kLamp);
  game.wait(2.1);
  game.tap(kSwitch);
}

TEST(BoneFirstScreen, TheWindowAloneShowsTheXrayAndGoesWithTheHead) {
  Game game({.screen = "BoneSurgeryView"});
  // The film is recognised by its colour, little red and much blue, at a single point of the
  // screen.
  const auto showsFilm = [&](Vec2 point) { return game.pixel(point).red < 80 && game.pixel(point).blue > 120; };
  // One point lies behind the window when the head is at home, the other when it is pushed up to
  // 700, so each position shows one and hides the other.
  constexpr Vec2 kLow{240, 290}, kHigh{240, 680};
  game.tap(kSwitch);
  EXPECT_EQ(game.timesPlayed("ScanMachineOn.mp3"), 0);
  EXPECT_FALSE(showsFilm(kLow));

  switchMachineOn(game);
  EXPECT_TRUE(showsFilm(kLow));
  EXPECT_FALSE(showsFilm(kHigh));

  game.down(kHeadHome);
  game.move({443, 700});
  game.move({443, 900});  // beyond its reach
  EXPECT_THAT(game.placeOf("BS_XrayMachine2.png"), IsAt(Vec2{443.39, 700}));
  EXPECT_FALSE(showsFilm(kLow));
  EXPECT_TRUE(showsFilm(kHigh));

  game.up();
  game.wait(0.6);
  // Let go, the head is home again within 0.6 s, the window shows the lower point once more and
  // the hum has stopped.
  EXPECT_TRUE(showsFilm(kLow));
  EXPECT_THAT(engine::audio().loops(), IsEmpty());
}

TEST(BoneFirstScreen, OnlyTheCurrentCrackIsPhotographedAndOnlyAtTwoTicksInARow) {
  Game game({.screen = "BoneSurgeryView"});
  // Takes the height of the window's line, not of the finger, which goes 20 lower. For a line at
  // 500 the head stands at 480, the value checked further down.
  const auto holdLineAt = [&](float y, double seconds) {
    game.move({443, y - 20});
    game.wait(seconds);
  };
  switchMachineOn(game);
  game.down(kHeadHome);
  // Long enough for more than two ticks, but not at the crack whose turn it is, so nothing may be
  // revealed.
  holdLineAt(339, 3.2);
  // The three visits add up to 2.7 s at the right crack, but no single one is long enough for two
  // ticks, and leaving in between must start the count again.
  for (int visit = 0; visit < 3; ++visit) {
    holdLineAt(500, 0.9);
    holdLineAt(700, 0.05);
  }
  EXPECT_EQ(game.timesPlayed("x_ray_revel.mp3"), 0);

  holdLineAt(500, 2);
  // Four photographs finish this screen, so three cracks remain after the first.
  EXPECT_EQ(game.look().all("BS_CrackBone.png").size(), 3);
  holdLineAt(700, 0.1);
  EXPECT_THAT(game.placeOf("BS_XrayMachine2.png"), IsAt(Vec2{443.39, 480})) << "it holds still for the flash";

  game.up();
  game.wait(2);
  EXPECT_THAT(engine::audio().loops(), IsEmpty()) << "it was let go during the flash";
}

TEST(BoneFirstScreen, TheNextCrackTakesTwoTicksEvenWhenTheWindowGoesStraightOnToIt) {
  constexpr float kFirstCrack = 500.49, kSecondCrack = 549.61;
  Game game({.screen = "BoneSurgeryView"});
  switchMachineOn(game);
  game.down(kHeadHome);
  game.move({443, kFirstCrack - 20});
  while (game.timesPlayed("camera.mp3") == 0 && game.time() < 20) game.step();
  // The window goes on in the very step the camera sounds, without leaving the bone. A tick
  // carried over from the first crack would show up here as a reveal that comes too early.
  game.move({443, kSecondCrack - 20});
  // Leaves time for one tick, and the 1.1 s below bring the second, which takes the count of
  // reveals from one to two.
  game.wait(0.95);
  EXPECT_EQ(game.timesPlayed("x_ray_revel.mp3"), 1) << "its first tick only arms it";
  game.wait(1.1);
  EXPECT_EQ(game.timesPlayed("x_ray_revel.mp3"), 2);
}

TEST(BoneFirstScreen, ASyringeSnatchedOnItsWayStillGetsHome) {
  constexpr Vec2 kHome{65.51, 235.66};
  Game game({.screen = "BoneSurgeryView"});
  game.playUntil([&] { return game.rows().size() == 2; });
  game.closeChecklist();
  for (int snatch = 0; snatch < 3; ++snatch) {
    // Each new drag starts from wherever the syringe is on its way back, 0.1 s after the last
    // release. If the place where it was picked up became its home, it would end up somewhere
    // along the way.
    game.drag(game.placeOf("BS_Injection.png"), {150, 700}, 3);
    game.wait(0.1);
  }
  game.wait(0.4);
  EXPECT_THAT(game.placeOf("BS_Injection.png"), IsAt(kHome));
}

// Each step takes its touch once: a second touch on what is lit, switched on, gliding, done with, draining or in the
// arm changes nothing.
TEST(BoneFirstScreen, EachToolAnswersItsOwnTouchOnce) {
  Game game({.screen = "BoneSurgeryView"});
  // Touches and lifts with no wait between, so whatever is under way has no time to finish before
  // the counts are compared.
  const auto touchAgain = [&](Vec2 place) {
    game.down(place);
    game.up();
  };
  game.tap(kLamp);
  game.wait(0.2);
  game.tap(kLamp);
  EXPECT_EQ(game.timesPlayed("sfx_LightOn.mp3"), 1) << "the lamp";
  game.wait(2.1);
  game.tap(kSwitch);
  game.tap(kSwitch);  // it takes the head, which glides back when let go
  EXPECT_EQ(game.timesPlayed("ScanMachineOn.mp3"), 1) << "the switch";
  // The hum may have sounded before, so the count is taken just ahead of the touch and compared
  // with itself, not with a fixed number.
  int hums = game.timesPlayed("machineRunning.mp3");
  touchAgain(kHeadHome);
  EXPECT_EQ(game.timesPlayed("machineRunning.mp3"), hums) << "the head, while it glides home";

  game.playUntil([&] { return game.timesPlayed("camera.mp3") == 4; }, 60);
  hums = game.timesPlayed("machineRunning.mp3");
  touchAgain(game.placeOf("BS_XrayMachine2.png"));
  EXPECT_EQ(game.timesPlayed("machineRunning.mp3"), hums) << "the head, after the last photograph";

  game.playUntil([&] { return !game.rows().empty(); }, 5);
  game.closeChecklist();
  const Vec2 line = game.placeOf("BS_BloodFillEmpty1.png");
  game.tap(line);
  game.wait(0.5);
  // The first tap started the drip, and half a second later it is still draining. Another start
  // would play the meter's sound twice.
  game.tap(line);
  game.wait(4.5);
  EXPECT_EQ(game.timesPlayed("MeterUp.mp3"), 1) << "the drip";
  ASSERT_THAT(game.rows(), ElementsAre(1, 2)) << "the drip";

  game.closeChecklist();
  game.drag(game.placeOf("BS_Injection.png"), {480, 430}, 5);
  game.wait(0.3);
  const int clicks = game.timesPlayed("ClickSoft.mp3");
  touchAgain(game.placeOf("BS_Injection.png"));
  EXPECT_EQ(game.timesPlayed("ClickSoft.mp3"), clicks) << "the syringe, on its way into the arm";
  game.wait(4.6);
  EXPECT_EQ(game.timesPlayed("injection.mp3"), 1);
  EXPECT_NE(game.screen(), "BoneSurgeryView");
  EXPECT_THAT(game.rows(), ElementsAre(1, 2));
}

TEST(Jigsaw, APieceSnapsOnlyNearItsOwnOutline) {
  constexpr Vec2 kStart{584.7, 353.1}, kOutline{521.22, 472.08}, kSnap{521.24, 472.08};
  // The reach differs by direction and is measured on each axis by itself: about 20 to the left
  // and below, about 10 to the right and above. So (-19, -19) snaps although it is nearly 27 away,
  // while (11, 0) does not at a distance of 11.
  const std::pair<Vec2, bool> drops[] = {{{-19, -19}, true}, {{9, 9}, true},   {{-21, 0}, false},
                                         {{11, 0}, false},   {{0, 11}, false}, {{-144.4, -3}, false}};
  for (const auto& [offset, snaps] : drops) {
    SCOPED_TRACE(testing::Message() << offset.x << ", " << offset.y);
    Game game({.screen = "BoneJointJigshow"});
    game.drag(kStart, kOutline + offset);
    game.wait(0.6);
    game.drag(game.placeOf("BS_PUpItem1.png"), {100, 100}, 2);  // it is in place, or the board is still locked
    EXPECT_THAT(game.placeOf("BS_PUpItem1.png"), IsAt(snaps ? kSnap : kStart));
  }
}

TEST(Jigsaw, ASecondFingerStrandsNoPiece) {
  Game game({.screen = "BoneJointJigshow"});
  const Vec2 start = game.placeOf("BS_PUpItem1.png");
  game.down(start);
  game.move({700, 900});
  // Another piece is touched and released while the first is still held. Lifting the first finger
  // must then still send its own piece home.
  game.down(game.placeOf("BS_PUpItem2.png"), 1);
  game.up(1);
  game.up();
  game.wait(0.6);
  EXPECT_THAT(game.placeOf("BS_PUpItem1.png"), IsAt(start));
}

constexpr Vec2 kBox{384, 0};

// The tutorial waits twice for a tap on the box, first for the milk and then for the bomb. A tap
// while the sample is still falling does not count, hence the 2.2 s before each; the last wait
// lets the bomb fall past.
void skipTutorial(Game& game) {
  for (int tap = 0; tap < 2; ++tap) {
    game.wait(2.2);
    game.tap(kBox);
  }
  game.wait(2);
}

TEST(CalciumCatcher, TheBoxOpensOnlyUnderAFingerAndWhatItMissesFallsPast) {
  Game game({.screen = "BoneCalciumMiniGame"});
  game.tap(kBox);
  EXPECT_FALSE(game.shows("BCM_BoneBox3.png")) << "the sample is still falling";
  game.wait(2.2);
  game.tap(kBox);
  EXPECT_TRUE(game.shows("BCM_BoneBox3.png")) << "first the milk goes into the open box";
  game.wait(2.2);
  game.tap(kBox);
  EXPECT_FALSE(game.shows("BCM_BoneBox3.png")) << "then the bomb falls past the shut one";
  game.wait(2);

  // A quick tap ends without the closing sound, whereas sliding off the held box below shuts it
  // with that sound.
  game.tap(kBox);
  EXPECT_EQ(game.timesPlayed("OvenDoorCloseSFX.mp3"), 0);
  game.down(kBox);
  EXPECT_TRUE(game.shows("BCM_BoneBox3.png"));
  game.move({384, 500});
  EXPECT_EQ(game.timesPlayed("OvenDoorCloseSFX.mp3"), 1);

  // Two minutes with the finger away from the box: nothing is caught, and if missed food were not
  // removed its pictures would pile up far beyond four.
  game.wait(120);
  EXPECT_EQ(game.percentOf(), 0);
  EXPECT_LE(game.look().all("BCM_Calcium?.png").size(), 4) << "those that were missed have fallen past";
}

TEST(CalciumCatcher, FoodFillsTheBarBombsDrainItAndOneCatchMoreThanAFullBarWins) {
  Game game({.screen = "BoneCalciumMiniGame"});
  // Starts well above zero, so that the full loss of five can be seen.
  game.playUntil([&] { return game.percentOf() > 30; });
  game.down(kBox);
  while (game.timesPlayed("snd_Bomb_Blast.mp3") == 0 && game.time() < 100) game.step();
  const float before = game.percentOf();
  game.wait(0.4);
  EXPECT_NEAR(game.percentOf(), before - 5, 0.3);
  EXPECT_TRUE(game.shows("Smoke_Blast?.png"));
  game.up();

  game.playUntil([&] { return game.percentOf() == 100; });
  const int catches = game.timesPlayed("sfx_heart.mp3"), blasts = game.timesPlayed("snd_Bomb_Blast.mp3");
  game.playUntil([&] { return !game.rows().empty(); });
  // A bomb in between would lower the bar and call for further catches, which would make the count
  // below meaningless.
  ASSERT_EQ(game.timesPlayed("snd_Bomb_Blast.mp3"), blasts) << "nothing took the bar below full";
  EXPECT_EQ(game.timesPlayed("sfx_heart.mp3") - catches, 1) << "the catch that fills the bar does not win";
}

TEST(CalciumCatcher, ABombThatFindsTheBarBelowSixPercentEmptiesItAtOnce) {
  // On this seed, with the box held open from the start, the first catch is food and the second a bomb.
  Game game({.seed = 9, .screen = "BoneCalciumMiniGame"});
  skipTutorial(game);
  game.down(kBox);
  float before = 0;
  while (game.timesPlayed("snd_Bomb_Blast.mp3") == 0 && game.time() < 40) {
    // Read ahead of every step, so when the loop ends it holds the level just before the blast.
    before = game.percentOf();
    game.step();
  }
  // Confirms that the seed still plays as described: a single catch of food came before the bomb.
  ASSERT_EQ(game.timesPlayed("sfx_heart.mp3"), 1);
  EXPECT_GT(before, 0);
  // Checked in the same step as the blast, with no wait, unlike the loss of five above, which is
  // given 0.4 s.
  EXPECT_EQ(game.percentOf(), 0);
}

TEST(CalciumCatcher, TheBoxNoLongerOpensOnceTheGameIsWon) {
  Game game({.screen = "BoneCalciumMiniGame"});
  game.playUntil([&] { return game.percentOf() == 100; });
  const int catches = game.timesPlayed("sfx_heart.mp3");
  // The catch after the full bar is the winning one, so the box is touched right after the win,
  // before the checklist row is looked for.
  game.playUntil([&] { return game.timesPlayed("sfx_heart.mp3") > catches; });
  const int opened = game.timesPlayed("OvenDoorOpenSFX.mp3");
  game.down(kBox);
  EXPECT_EQ(game.timesPlayed("OvenDoorOpenSFX.mp3"), opened);
  game.up();
  game.wait(2);
  EXPECT_THAT(game.rows(), ElementsAre(3));
}

TEST(BandageCare, TheTrayPagesWithinItsEndsAndItsLock) {
  constexpr Vec2 kNext{718, -4}, kPrevious{58, -4};
  Game game({.screen = "HandBandageView"});
  const auto offered = [&] {
    std::string numbers;
    // The digit stands just before ".png", five characters from the end: HBV_PanelItem3.png gives
    // 3.
    for (const Seen& item : game.look().all("HBV_PanelItem?.png")) numbers += item.file[item.file.size() - 5];
    return numbers;
  };
  // The pages are 12, 34 and 5. Pressing past either end leaves the page as it is.
  const std::pair<Vec2, const char*> presses[] = {{kPrevious, "12"}, {kNext, "34"},     {kNext, "5"},     {kNext, "5"},
                                                  {kPrevious, "34"}, {kPrevious, "12"}, {kPrevious, "12"}};
  for (const auto& [arrow, items] : presses) {
    game.tap(arrow);
    // Were this tap answered, the first press on the next arrow would lead from 12 straight to 5.
    game.tap(arrow);  // too soon
    game.wait(0.55);
    EXPECT_EQ(offered(), items);
  }

  game.down(game.placeOf("HBV_PanelItem1.png"));
  game.down(kNext, 1);
  game.wait(0.4);
  // Still the first page; the held item is merely listed last.
  EXPECT_EQ(offered(), "21") << "the page stays while an item is held";
}

TEST(BandageCare, DoneWaitsForABandageAndTheLastOneGoesHomeWithThePatient) {
  constexpr Vec2 kArm{440, 400};
  Game game({.screen = "HandBandageView"});
  const Vec2 first = game.placeOf("HBV_PanelItem1.png"), second = game.placeOf("HBV_PanelItem2.png");
  game.drag(first, {100, 700});
  game.wait(0.3);
  // This comes 0.3 s after the miss and must have no effect, or the bandage would count and the
  // button below would bring up a row.
  game.drag(first, kArm, 3);  // still locked by the miss
  game.wait(0.6);
  game.tapOn("setting_Next.png");
  EXPECT_THAT(game.rows(), IsEmpty());
  EXPECT_THAT(game.placeOf("HBV_PanelItem1.png"), IsAt(first));

  for (const Vec2 bandage : {first, second}) {
    game.drag(bandage, kArm);
    game.wait(0.65);
  }
  game.tapOn("setting_Next.png");
  game.closeChecklist();
  // The second item was put on last, and the patient in the entry room wears that one.
  EXPECT_TRUE(game.playUntil([&] { return game.screen() == "EntryRoomView" && game.shows("Char_Banded2.png"); }, 10));
  EXPECT_THAT(game.rows(), ElementsAre(4));
}

TEST(BandageCare, DoneShowsTheLastRowOnlyOnce) {
  Game game({.screen = "HandBandageView"});
  game.drag(game.placeOf("HBV_PanelItem1.png"), {440, 400});
  game.wait(0.65);
  const Vec2 done = game.placeOf("setting_Next.png");
  game.tap(done);
  game.wait(3);  // past the screen's lock
  game.tapOn("settingClose.png");
  // The button is pressed again while the first press is still being carried out; row 4 must not
  // appear twice.
  game.tap(done);  // as the checklist flies off
  game.wait(2);
  EXPECT_THAT(game.rows(), ElementsAre(4));
  EXPECT_EQ(game.screen(), "EntryRoomView");
}

TEST(DentalScene, EachTouchTakesTheNextToothUntilThereIsNone) {
  Game game({.screen = "DentalSurgeryView"});
  game.drag({300, 300}, {100, 200});
  // Letting a tooth go logs its number and place as a line of code, with two decimals.
  EXPECT_THAT(game.logLines(), Contains("imgToothInMouth[1]->setPosition(Vec2(POSX*100.00,POSY*200.00));"));
  // Tooth 1 is taken by the drag above and these fourteen taps take 2 to 15, which leaves 16 for
  // the next drag. The last drag finds none, so tooth 16 stays at (600, 700). A mere tap does not
  // move a tooth, as the place of tooth 2 shows.
  for (int tooth = 2; tooth < 16; ++tooth) game.tap({300, 300});
  game.drag({300, 300}, {600, 700});
  game.drag({300, 300}, {200, 200});
  EXPECT_THAT(game.placeOf("DSV_Tooth1.png"), IsAt(Vec2{100, 200}));
  EXPECT_THAT(game.placeOf("DSV_Tooth2.png"), IsAt(Vec2{234.5, 481.3}));
  EXPECT_THAT(game.placeOf("DSV_Tooth16.png"), IsAt(Vec2{600, 700}));
}

// For the calcium, 21 is the twenty catches that fill the bar and the one more that wins.
const WinningCount kCounts[] = {
    {"XrayCracks", {.screen = "BoneSurgeryView"}, played("camera.mp3"), 4, 1, 1.5},
    {"JigsawPieces", {.screen = "BoneJointJigshow"}, played("bone_Put.mp3"), 5, 3, 0.5},
    // The player keeps the box shut while a bomb comes near. On this seed its catches come a second apart or more, so
    // that each one finds the last one's step filled, and twenty fill the bar.
    {"CalciumCatches", {.seed = 4, .screen = "BoneCalciumMiniGame"}, played("sfx_heart.mp3"), 21, 3, 2.5},
};
INSTANTIATE_WINNING_COUNTS(Bone, kCounts);

}  // namespace
}  // namespace stage
