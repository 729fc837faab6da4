// The lobby and the entry room.
#include <climits>

#include "engine/fixture.h"
#include "game/app/screens.h"

namespace stage {
namespace {

using namespace game;

void reopen(const char* name) {
  const auto entry = std::ranges::find(allScreens(), std::string(name), &ScreenEntry::name);
  Engine::get().openScene(name, entry->createScene);
}

TEST(Lobby, StartsANewRunWithOneOfSevenAilments) {
  Game game({.screen = "MainRoom"});
  std::map<int, int> ailments;
  std::set<int> looks;
  for (int visit = 0; visit < 300; ++visit) {
    HowManyToolComplete = 4;
    reopen("MainRoom");
    game.step();
    ++ailments[SurgeryNo];
    looks.insert(WhichCharacter);
    ASSERT_EQ(HowManyToolComplete, 0);
  }
  using testing::Key;
  EXPECT_THAT(ailments, ElementsAre(Key(1), Key(2), Key(4), Key(5), Key(6), Key(7), Key(9)));
  EXPECT_NEAR(ailments[1] + ailments[2] + ailments[9], 90, 24);
  EXPECT_THAT(looks, ElementsAre(1, 2, 3, 4, 5));
}

// One in ten for each ailment drawn at once, and three in forty more for each of the four that a second draw gives.
TEST(Lobby, DrawsEachAilmentAsOftenAsItsTwoDrawsGive) {
  constexpr int kVisits = 2000;
  const std::map<int, double> shares{{1, 0.1}, {2, 0.1}, {4, 0.175}, {5, 0.175}, {6, 0.175}, {7, 0.175}, {9, 0.1}};
  Game game({.screen = "MainRoom"});
  std::map<int, int> drawn;
  for (int visit = 0; visit < kVisits; ++visit) {
    reopen("MainRoom");
    ++drawn[SurgeryNo];
  }
  // Four standard deviations of a share of 7 in 40 over so many visits; one in ten would be nine out.
  for (const auto& [ailment, share] : shares) {
    EXPECT_NEAR(double(drawn[ailment]) / kVisits, share, 0.035) << "ailment " << ailment;
  }
}

TEST(Lobby, ThePlateShowsSixDigits) {
  Game game;
  for (const auto& [cured, text] : {std::pair{42, "000042"}, {123456, "123456"}, {1000000, "000001"}, {-7, "000000"}}) {
    store().set(kCuredKey, cured);
    reopen("MainRoom");
    EXPECT_TRUE(game.look().reads(text)) << text;
  }
}

TEST(Lobby, AWrongButtonOnlyWobblesAndTheRightOneOpensTheEntryRoom) {
  Game game({.screen = "MainRoom"});
  const auto button = [](int ailment) { return "MR_BtnSurgery" + std::to_string(ailment) + ".png"; };
  for (const int ailment : {1, 2, 4, 5, 6, 7, 9}) {
    if (ailment != SurgeryNo) game.tapOn(button(ailment));
  }
  game.tapOn("MR_PhonePart1.png");
  game.tapOn("MR_Computer.png");
  game.wait(1);
  EXPECT_EQ(game.timesPlayed("Wrong 1.mp3"), 6);
  EXPECT_THAT(game.texts(Event::host), IsEmpty());

  isEnterFromLevel = false;
  game.tapOn(button(SurgeryNo));
  EXPECT_THAT(game.texts(Event::screen), ElementsAre("EntryRoomView"));
  EXPECT_TRUE(isEnterFromLevel);
}

TEST(Lobby, HomeOpensTheTitleOnce) {
  Game game({.screen = "MainRoom"});
  game.tapOn("Btn_Home.png");
  game.tap({68, 880});
  game.back();
  EXPECT_THAT(game.texts(Event::screen), ElementsAre("QV_MW_MainScreen"));
}

// Opens the entry room until its door is locked, and says how many visits that took.
int visitsUntilLocked(Game& game, int stars) {
  store().set(kStarsKey, stars);
  for (int visit = 1; visit <= 30; ++visit) {
    reopen("EntryRoomView");
    if (game.shows("ER_DoorLock.png")) return visit;
  }
  return 0;
}

// Opens the entry room so many times, and says on how many visits its door was locked.
int lockedVisits(Game& game, int stars, int visits) {
  store().set(kStarsKey, stars);
  int locked = 0;
  for (int visit = 1; visit <= visits; ++visit) {
    reopen("EntryRoomView");
    locked += game.shows("ER_DoorLock.png");
  }
  return locked;
}

TEST(EntryRoom, ALockedDoorCostsThreeStarsAndCancelCostsNothing) {
  Game game({.screen = "EntryRoomView"});
  EXPECT_EQ(lockedVisits(game, 4, 20), 0);
  EXPECT_NEAR(lockedVisits(game, 5, 40), 16, 4) << "two in five";
  ASSERT_GT(visitsUntilLocked(game, 5), 0);
  game.forgetEvents();

  game.tapOn("ER_DoorLock.png");
  game.wait(1.9);
  game.tapOn("ER_Done.png");  // too soon
  game.wait(0.2);
  game.tapOn("ER_Cancel.png");
  game.wait(2);
  EXPECT_FALSE(game.shows("ER_Popup.png") || game.shows("Tv_PopupBG.png"));
  EXPECT_EQ(store().number(kStarsKey), 5);

  game.tapOn("ER_DoorLock.png");
  game.wait(2.1);
  game.tapOn("Btn_BackButton.png");  // behind the popup
  game.tapOn("ER_Done.png");
  game.tapOn("ER_Done.png");
  game.wait(1.4);
  EXPECT_TRUE(game.look().reads("2") && game.shows("ER_LockOpen.png"));
  game.wait(0.2);
  EXPECT_THAT(game.texts(Event::screen), ElementsAre("FaceSurgeryView"));
  EXPECT_EQ(store().number(kStarsKey), 2);
}

TEST(EntryRoom, ACuredPatientEarnsAStarThatOutlivesTheProcess) {
  const Scratch folder;
  {
    // The door is drawn locked at this seed, and a cured patient has no door to open.
    Game game(
        {.seed = 2, .screen = "EntryRoomView", .globals = {{"isEnterFromLevel", 0}}, .storeFile = folder / "store"});
    EXPECT_FALSE(game.shows("Pimple_*") || game.shows("ER_DoorLock.png"));
    game.tapOn("Btn_BackButton.png");
    game.back();
    game.wait(4.9);
    EXPECT_TRUE(game.look().reads("11"));
    EXPECT_TRUE(game.shows("Twinkle_?") && game.shows("Glow")) << "the cured patient smiles";
    game.wait(0.1);
    EXPECT_THAT(game.texts(Event::screen), ElementsAre("MainRoom"));
  }
  const Game restarted({.storeFile = folder / "store"});
  EXPECT_EQ(store().number(kStarsKey), 11);
  EXPECT_EQ(store().number(kCuredKey), 1);
}

TEST(EntryRoom, CountersDoNotOverflowAndUnknownGogglesAreLeftOff) {
  Game game({.globals = {{"SurgeryNo", kEye}, {"WhichGooglesSelected", 11}}});
  store().set(kStarsKey, INT_MAX);
  store().set(kCuredKey, INT_MAX);
  reopen("EntryRoomView");
  game.wait(4);
  EXPECT_FALSE(game.shows("Goggles_*") || game.shows("Eye_Red"));
  EXPECT_EQ(store().number(kStarsKey), INT_MAX);
  EXPECT_EQ(store().number(kCuredKey), INT_MAX);
}

}  // namespace
}  // namespace stage
