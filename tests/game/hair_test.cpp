/*
 * Plays the hair screens through a Game that opens one by name, moves a finger and lets game time
 * pass, then checks what can be seen, heard and read off the bar and the checklist. Moving targets
 * are looked up just before they are touched, while fixed points stand for where a tool rests or a
 * drop lands. The waits matter as much as the touches, since many checks sit just before or just
 * after the moment a step ends. Two helpers pick targets clear of their neighbours, and a table at
 * the end feeds the winning-count tests.
 */
#include "stage/testing.h"

namespace stage {
namespace {

constexpr Vec2 kToolHome{107.52, 356.17};
constexpr const char* kLouse = "HSV_ZooMove?.png";

// One that overlaps none of the others.
std::optional<Seen> apart(const std::vector<Seen>& things) {
  // The thing itself is among those counted, so 1 means that no neighbour touches it. If A and B
  // overlap and C lies aside, the counts are 2, 2 and 1, and C is returned. An empty list, or one
  // where each has a neighbour, gives nullopt, so callers must test the result.
  const auto overlaps = [&](const Seen& thing) {
    return std::ranges::count_if(things, [&](const Seen& other) { return !thing.box.overlap(other.box).empty(); });
  };
  const auto found = std::ranges::find_if(things, [&](const Seen& thing) { return overlaps(thing) == 1; });
  return found == things.end() ? std::nullopt : std::optional(*found);
}

// A point in one of them that is in none of the others.
std::optional<Vec2> placeOfItsOwn(const std::vector<Seen>& things) {
  // The points tried lie 8 units in from the corners: a box from (0, 0) to (50, 40) gives (8, 8),
  // (42, 32), (8, 32) and (42, 8). A count of 1 is the thing's own box.
  constexpr float kInset = 8;
  for (const Seen& thing : things) {
    const Rect box{thing.box.min + kInset, thing.box.max - kInset};
    for (const Vec2 point : {box.min, box.max, Vec2{box.min.x, box.max.y}, Vec2{box.max.x, box.min.y}}) {
      if (std::ranges::count_if(things, [&](const Seen& other) { return other.box.contains(point); }) == 1) {
        return point;
      }
    }
  }
  return std::nullopt;
}

TEST(HairFirstScreen, DustThatIsLetGoReturnsToTheHairButDustOnTheTrayStays) {
  // Taken off a piece's place to find where the finger goes, so that the tips and not the finger
  // meet the piece.
  constexpr Vec2 kTips{115, 12};
  Game game({.screen = "HairSurgeryView"});
  game.wait(2.1);
  game.down(kToolHome);
  game.wait(0.6);
  game.move(game.placeOf("Hair_Dust_1") - kTips);
  // With the tips added this is (665, 462), over the tray, so the first piece is laid before the
  // second is plucked.
  game.move({550, 450});
  game.move(game.placeOf("Hair_Dust_4") - kTips);
  EXPECT_EQ(game.look().all("Hair_Dust_?").size(), 2);

  game.up();
  game.wait(1);
  EXPECT_FALSE(game.shows("Hair_Dust_1"));
  EXPECT_TRUE(game.shows("HSV_HairDust1.png"));
  EXPECT_TRUE(game.shows("Hair_Dust_4"));
  EXPECT_EQ(game.look().any("HSV_UseTool1.png").rotation, 0) << "however quickly they closed and opened";

  game.playUntil([&] { return !game.rows().empty(); });
  // One piece was laid before the finger was lifted and three after it. The piece that fell back
  // to the hair must not have counted as laid, nor the tray's piece twice.
  EXPECT_EQ(game.timesPlayed("PutItemInOvenSFX.mp3"), 4);
}

TEST(HairFirstScreen, APatchTakesFourStrokesAndTheSprayIsSilentOnceLetGo) {
  Game game({.screen = "HairSurgeryView"});
  game.playUntil([&] { return !game.rows().empty(); });
  game.closeChecklist();
  game.down(game.placeOf("HSV_PanelTool2.png"));
  const Vec2 aim = game.placeOf("Hair_Smoke_3") - Vec2{100, 180};
  for (int stroke = 1; stroke <= 4; ++stroke) {
    EXPECT_TRUE(game.shows("Hair_Smoke_3"));
    // One move is one stroke, and x grows by 1 so that no two strokes end on the same point.
    game.move(aim + Vec2{stroke, 0});
  }
  EXPECT_FALSE(game.shows("Hair_Smoke_3"));
  EXPECT_EQ(game.look().all("Hair_Smoke_?").size(), 4);
  EXPECT_THAT(engine::audio().loops(), ElementsAre("cleaningSpray.mp3"));
  game.up();
  EXPECT_THAT(engine::audio().loops(), IsEmpty());
}

TEST(HairFirstScreen, DustOnTheTrayIsNotPickedAgainFromTheHair) {
  constexpr Vec2 kTips{115, 12}, kTray{660, 435};
  Game game({.screen = "HairSurgeryView"});
  game.wait(2.1);
  game.down(kToolHome);
  game.wait(0.6);
  // The first piece's place, kept from the second's, for the head sways; once plucked, it is not seen.
  const Vec2 fromTheSecond = game.placeOf("Hair_Dust_1") - game.placeOf("Hair_Dust_2");
  const auto overTheFirst = [&] { game.move(game.placeOf("Hair_Dust_2") + fromTheSecond - kTips); };
  overTheFirst();
  game.move(kTray - kTips);
  // The piece now lies on the tray. Two more passes over its old place and another trip to the
  // tray must add neither a pick nor a lay.
  overTheFirst();
  overTheFirst();
  game.move(kTray - kTips);
  EXPECT_EQ(game.timesPlayed("ItemPickSFX.mp3"), 1);
  EXPECT_EQ(game.timesPlayed("PutItemInOvenSFX.mp3"), 1);
}

TEST(HairFirstScreen, TheSprayIsDoneOnlyWithTheFifthPatchAndTheLouseIsCaughtOnce) {
  constexpr Vec2 kJet{100, 180}, kOverTheLouse{300, 670};
  Game game({.screen = "HairSurgeryView"});
  game.wait(2.1);
  game.tap(kToolHome);
  game.wait(0.5);
  game.tap(kToolHome);
  EXPECT_EQ(game.timesPlayed("ClickSoft.mp3"), 1) << "the tool was taken a moment ago";

  game.playUntil([&] { return !game.rows().empty(); });
  game.closeChecklist();
  game.down(game.placeOf("HSV_PanelTool2.png"));
  const auto clear = [&](int patch) {
    const std::string mark = "Hair_Smoke_" + std::to_string(patch);
    // The finger rocks by one unit between moves. The limit of 20 ends the loop if the patch never
    // clears, and the test then fails on the rows instead of hanging.
    for (int move = 0; move < 20 && game.shows(mark); ++move) game.move(game.placeOf(mark) - kJet + Vec2{move % 2, 0});
  };
  for (const int patch : {1, 2, 3, 4}) clear(patch);
  // This is longer than the 2.1 seconds that are enough after the fifth patch, so a missing row 2
  // is not merely late.
  game.wait(2.5);
  EXPECT_TRUE(game.shows("Hair_Smoke_5"));
  EXPECT_THAT(game.rows(), ElementsAre(1));
  clear(5);
  game.wait(2.1);
  EXPECT_THAT(game.rows(), ElementsAre(1, 2));

  game.up();
  game.closeChecklist();
  game.wait(0.6);
  game.down(game.placeOf("HSV_PanelTool3.png"));
  for (int move = 0; move < 10; ++move) game.move(kOverTheLouse + Vec2{move % 2, 0});
  EXPECT_EQ(game.timesPlayed("sfxZooCatch.mp3"), 1);
}

TEST(LiceAndNits, ALouseBeatenBeforeItWalksStaysBeatenAndStillHatchesTheNext) {
  for (const int spot : {0, 1}) {
    SCOPED_TRACE(spot);
    Game game({.screen = "HairTreatView1"});
    game.wait(0.5);
    const std::vector<Seen> lice = game.look().all(kLouse);
    game.tap(lice[spot].centre());
    // The places were read before the first tap, so this one lands where the fifth louse was, with
    // no wait in between.
    game.tap(lice[4].centre());
    EXPECT_EQ(game.timesPlayed("kill_germs_*"), 1) << "a kill locks the screen";
    game.wait(0.9);
    EXPECT_TRUE(game.shows("HTV_ZooKill.png"));
    game.wait(2);
    EXPECT_FALSE(game.shows("HTV_ZooKill.png"));
    EXPECT_EQ(game.look().all(kLouse).size(), 5);
    EXPECT_EQ(game.look().all("HSV_ZooEgg.png").size(), 6);
    // Ten kills fill the bar, so one is worth 10. Five lice on the screen again means that another
    // has taken the dead one's place.
    EXPECT_EQ(game.percentOf(), 10);
    EXPECT_TRUE(game.solve());
  }
}

TEST(LiceAndNits, TheVacuumStaysAboveTheFloorAndCannotBeTakenOnItsWayHome) {
  constexpr const char* kTube = "HTV1_UseTool1.png";
  Game game({.screen = "HairTreatView1"});
  game.playUntil([&] { return game.timesPlayed("kill_germs_*") == 10; });
  game.wait(1.1);
  EXPECT_EQ(game.percentOf(), 100);
  EXPECT_EQ(game.look().all("HSV_ZooEgg.png").size(), 10);

  game.down({384, 800});
  game.move({30, 200});
  game.move({50, 100});
  // The finger ends at (50, 100). The tube has its x, but its y stops at 700.
  EXPECT_THAT(game.placeOf(kTube), IsAt(Vec2{50, 700}));
  game.up();
  game.tap(game.placeOf(kTube));
  // The one click is from taking the tube at first; the tap on its way home must not add another.
  EXPECT_EQ(game.timesPlayed("ClickSoft.mp3"), 1);
  game.wait(0.4);
  EXPECT_THAT(game.placeOf(kTube), IsAt(Vec2{384, 1374.31}));
}

TEST(LiceAndNits, ANitIsSuckedUpOnceHoweverLongTheTubeStaysOnIt) {
  constexpr Vec2 kHandle{384, 860}, kMouthBelowFinger{0, 230};
  Game game({.screen = "HairTreatView1"});
  game.playUntil([&] { return game.timesPlayed("kill_germs_*") == 10; });
  game.wait(1.1);
  // A nit that overlaps another would not do, since the tube could take both and the count of 9
  // below would fail.
  const auto alone = apart(game.look().all("HSV_ZooEgg.png"));
  ASSERT_TRUE(alone);

  game.down(kHandle);
  // The finger stays 230 above the nit so that the mouth is on it, and rocks by one unit to keep
  // sending moves.
  for (int moves = 0; moves < 20; ++moves) game.move(alone->centre() + kMouthBelowFinger + Vec2{moves % 2, 0});
  game.wait(0.6);
  EXPECT_EQ(game.timesPlayed("ScanMachineOn.mp3"), 1);
  EXPECT_EQ(game.look().all("HSV_ZooEgg.png").size(), 9);
}

TEST(JumpingGerms, TheFrontOfTheHairShieldsAGermAndNoneIsBurstTwice) {
  constexpr const char* kGerm = "HTV2_UseZoo?.png";
  Game game({.screen = "HairTreatView2"});
  // Steps the game until the germ found has risen to the given height, then returns its place at
  // that moment. The tap must follow at once, before the germ moves on.
  const auto firstGermAbove = [&](float y) {
    while (game.placeOf(kGerm).y < y) game.step();
    return game.placeOf(kGerm);
  };
  game.wait(2.1);
  game.tap(firstGermAbove(100));
  EXPECT_EQ(game.timesPlayed("kill_germs_*"), 0);

  const Vec2 germ = firstGermAbove(250);
  game.tap(germ);
  game.tap(germ);
  game.wait(0.4);
  // Twenty kills fill the bar, so 5 is one kill although the same point was tapped twice.
  EXPECT_EQ(game.percentOf(), 5);
}

TEST(JumpingGerms, GermsThatHaveLandedAreGoneAndAFullBarEndsTheGame) {
  Game game({.screen = "HairTreatView2"});
  const std::size_t atFirst = game.look().everything().size();
  game.wait(120);
  // The slack of 8 allows for germs in the air. If landed ones were kept, two minutes would go
  // well past it.
  EXPECT_LE(game.look().everything().size(), atFirst + 8);

  game.playUntil([&] { return game.percentOf() == 100; });
  // The kills that won the game must be forgotten first, or the check for 0 below would count
  // them.
  game.forgetEvents();
  for (const Seen& germ : game.look().all("HTV2_UseZoo?.png")) game.tap(germ.centre());
  game.wait(6);
  EXPECT_EQ(game.timesPlayed("kill_germs_*"), 0);
  EXPECT_EQ(game.look().everything().size(), atFirst);
  EXPECT_THAT(game.rows(), ElementsAre(3));
}

TEST(CombAndLice, OnlyAWholeStrokeBringsLiceOutAndTheCombRestsUntilTheyAreBack) {
  constexpr Vec2 kComb{386.05, 757.64};
  Game game({.screen = "HairTreatView3"});
  // The stroke stops at 320, which is too short, while the ones that end at 280 further down bring
  // lice out.
  game.drag(kComb, {384, 320});
  game.wait(0.6);
  EXPECT_FALSE(game.shows(kLouse));
  EXPECT_THAT(game.placeOf("HTV3_CompUse1.png"), IsAt(kComb));
  EXPECT_THAT(engine::audio().loops(), IsEmpty());

  game.drag(kComb, {20, -120}, 1);  // one wild swipe counts too
  game.wait(2);
  EXPECT_EQ(game.look().all(kLouse).size(), 5);
  game.tapOn(kLouse);
  // A full stroke while four lice are still out must bring no more, so the count stays at 4 and
  // does not go up.
  game.drag(kComb, {384, 280});
  EXPECT_EQ(game.look().all(kLouse).size(), 4);

  game.wait(5);
  EXPECT_FALSE(game.shows(kLouse));
  EXPECT_TRUE(game.solve());
  // The louse tapped above is one of the 20, so the early kill is neither lost nor counted twice.
  EXPECT_EQ(game.timesPlayed("kill_germs_*"), 20);
}

TEST(CombAndLice, ALouseTappedTwiceIsKilledOnce) {
  Game game({.screen = "HairTreatView3"});
  game.drag({386.05, 757.64}, {384, 280});
  game.wait(1.2);
  // Both taps need a point that no other louse covers, or the second could kill a neighbour.
  const auto louse = placeOfItsOwn(game.look().all(kLouse));
  ASSERT_TRUE(louse);
  game.tap(*louse);
  game.tap(*louse);
  EXPECT_EQ(game.timesPlayed("kill_germs_*"), 1);
}

TEST(HairOilCare, NothingInterruptsThePouringAndTheHairStaysClean) {
  Game game({.screen = "HairOilView"});
  game.wait(1.2);
  const Vec2 oil = game.placeOf("HOV_PanelOil2.png");
  game.drag(oil, {100, 400});
  game.wait(0.7);
  EXPECT_THAT(game.placeOf("HOV_PanelOil2.png"), IsAt(oil));

  game.drag(oil, {390, 620}, 1);
  game.wait(5.5);
  // Clears the sounds of the pouring so far, so that any sound found after the two taps comes from
  // them.
  game.forgetEvents();
  game.tap(game.look().any("HBV_NextButton.png").centre());
  game.tapOn("HOV_PanelOil1.png");
  EXPECT_THAT(game.texts(Event::sound), IsEmpty());
  game.wait(3.5);
  EXPECT_THAT(game.rows(), IsEmpty());
  // Row 4 is due about 9 to 9.2 seconds after the drop: 5.5 and 3.5 have passed without it, and
  // 0.2 more brings it.
  game.wait(0.2);
  EXPECT_THAT(game.rows(), ElementsAre(4));

  game.solve();
  game.wait(2);
  EXPECT_EQ(game.screen(), "EntryRoomView");
  for (const char* mark : {"Hair_Dust_?", "Hair_Smoke_?", "Zoo_?", "Dray_Hair"}) EXPECT_FALSE(game.shows(mark)) << mark;
}

// Each row names a game, its screen, how to count progress and the count that wins. For the germs
// a bar at 35 gives 7; the added 1e-3 keeps a float just under 7 from being cut down to 6.
const WinningCount kCounts[] = {
    {"Nits", {.screen = "HairTreatView1"}, played("ScanMachineOn.mp3"), 10, 3, 3.5},
    // Kills that come quicker than the bar fills add less, so it is the bar's twentieths that count.
    {"JumpingGerms",
     {.screen = "HairTreatView2"},
     [](const Game& game) { return int(game.percentOf() / 5 + 1e-3f); },
     20,
     3,
     1.5},
    {"CombedLice", {.screen = "HairTreatView3"}, played("kill_germs_*"), 20, 3, 1.5},
};
INSTANTIATE_WINNING_COUNTS(Hair, kCounts);

}  // namespace
}  // namespace stage
