// Start-up, the bridge to the host, and the title.
#include "engine/fixture.h"
#include "game/bridge/bridge_class.h"
#include "game/bridge/lumabridge.h"
#include "game/common/node_effects.h"

namespace stage {
namespace {

using namespace game;

TEST(Launch, StoresTheFirstRunValuesOnceAndStartsTheMusicAndTheTitle) {
  const Scratch folder;
  {
    // The inner block ends this stage before the second one opens the same store file.
    const Stage first({.storeFile = folder / "store"});
    EXPECT_THAT(first.texts(Event::store), ElementsAre("GameInstalled", "TotalSurgeryComplete", "TotalStar"));
    EXPECT_THAT(first.texts(Event::music), ElementsAre("BackgroundMusic.mp3"));
    EXPECT_THAT(first.texts(Event::host), ElementsAre("bannerAdTop", "rectangleBannerHide"));
    EXPECT_EQ(first.screen(), "QV_MW_MainScreen");
    // The first run stores 10 stars, so taking 3 away returns 7. The second stage must read that 7
    // back; a 10 there would mean that the first-run values had been written again.
    EXPECT_EQ(addToStored(kStarsKey, -3), 7);
  }
  const Stage second({.storeFile = folder / "store"});
  EXPECT_THAT(second.texts(Event::store), IsEmpty());
  EXPECT_EQ(store().number(kStarsKey), 7);
}

TEST(Launch, FinishesAFirstRunThatWasCutShort) {
  const Scratch folder;
  // The store says that the game is installed but has no stars. They must still come to 10, so
  // that flag alone may not decide whether the other values are written.
  writeFile(folder / "store", R"({"GameInstalled": true})");
  const Game game({.storeFile = folder / "store"});
  EXPECT_EQ(store().number(kStarsKey), 10);
}

TEST(Background, StopsTheClock) {
  Game game;
  game.background();
  // These 5 seconds must not count. The name is first heard within a second of the title's own
  // time, which is why one more second in the foreground brings it.
  game.wait(5);
  game.foreground();
  EXPECT_EQ(game.timesPlayed("Mediwinks.mp3"), 0);
  game.wait(1);
  EXPECT_EQ(game.timesPlayed("Mediwinks.mp3"), 1);
}

TEST(Bridge, ReadsTheHostsAnswersAndDoesWithoutThem) {
  Game game;
  EXPECT_FALSE(Lumabridge::isIconADLoaded());
  EXPECT_EQ(BridgeClass::scaleMyView(), 1);
  game.hostAnswers = {{"isIconLoaded", "YES"}, {"isAlertLoaded", "yes"}};
  EXPECT_TRUE(Lumabridge::isIconADLoaded());
  EXPECT_FALSE(Lumabridge::isOverlayADLoaded());
  // Text that is no number, empty text and a number too large for a 32-bit int all give a height
  // of 0.
  for (const auto& [text, height] : {std::pair{"128", 128}, {"tall", 0}, {"", 0}, {"99999999999", 0}}) {
    game.hostAnswers["bannerHeight"] = text;
    EXPECT_EQ(Lumabridge::getBannerHeight(), height) << text;
  }
}

TEST(Bridge, RewardsReachAListenerOnlyWhileItIsSet) {
  struct : LumaBridgeRewardListener {
    void onRewardAdLoaded() override { heard += 'L'; }
    void onRewardAdFailedToLoad() override { heard += 'F'; }
    void onUserEarnedReward() override { heard += 'E'; }
    std::string heard;
  } listener;
  // With no listener set this call must do nothing, like the one after the removal. That leaves
  // the three calls in between, heard in their order as "LFE".
  LumaBridgeOnUserEarnedReward();
  Lumabridge::setLumaBridgeRewardListener(&listener);
  LumaBridgeOnRewardADLoaded();
  LumaBridgeOnRewardAdFailedToLoad();
  LumaBridgeOnUserEarnedReward();
  Lumabridge::removeLumaBridgeRewardListener();
  LumaBridgeOnRewardADLoaded();
  EXPECT_EQ(listener.heard, "LFE");
}

TEST(Bridge, ACapturedScreenIsSavedAndOffered) {
  Game game;
  const std::string folder = Engine::get().settings().writableFolder, file = folder + "/ScreenShot.png";
  // The picture is written to and removed from this folder, so the test stops here if it is the
  // temporary folder that other processes share.
  ASSERT_NE(std::filesystem::path(folder), std::filesystem::temp_directory_path()) << "the process's own";
  BridgeClass::CaptureScreen();
  EXPECT_THAT(game.texts(Event::host), ElementsAre("ShareImageAndroidJNI"));
  // Removing the file returns true if there was one, so this line both checks the saving and
  // tidies up.
  EXPECT_TRUE(std::filesystem::remove(file));
}

using NodeEffects = EngineTest;

TEST_F(NodeEffects, APulseShrinksByATenthOfOneAndComesBack) {
  Node* node = addBox(scene(), {}, {}, {.scale = 0.57f});
  Scale_In_out(node, 0.1f, 2);
  game.wait(1);
  // The amount is subtracted, not multiplied: 0.57 - 0.1 = 0.47, where a tenth of the scale itself
  // would give 0.513.
  EXPECT_FLOAT_EQ(node->scale().y, 0.47f);
  game.wait(0.3);
  EXPECT_EQ(node->scale(), Scale{0.57f});
  EXPECT_FALSE(node->isRunning());
}

TEST_F(NodeEffects, ObjectTouchFindsANodeAtAnyDepth) {
  const Node* grandchild = addBox(*addBox(scene(), {100, 100}, {20, 20}), {50, 0}, {10, 10});
  // The child is placed from its parent's lower left corner, which is (90, 90). Its middle is then
  // (140, 90), and its box of 10 by 10 reaches to (145, 95), just past the touch. The second touch
  // is the child's place within its parent, which must not be taken for one in the scene.
  EXPECT_TRUE(Object_Touch(&scene(), grandchild, {144, 94}));
  EXPECT_FALSE(Object_Touch(&scene(), grandchild, {50, 0}));
}

TEST(Title, PlayOpensTheLobbyOnceASecondLater) {
  Game game;
  game.wait(0.6);
  game.tapOn("Btn_Play.png");
  game.tapOn("Btn_Play.png");
  game.wait(0.9);
  EXPECT_THAT(game.texts(Event::screen), IsEmpty());
  game.wait(3);
  EXPECT_THAT(game.texts(Event::screen), ElementsAre("MainRoom"));
  EXPECT_EQ(game.timesPlayed("fix_success.mp3"), 1);
}

TEST(Title, TheSideButtonsShareALockAndTheBackKeyAsksToQuit) {
  Game game;
  game.tapOn("Btn_Moregame.png");
  game.wait(1.8);
  game.tapOn("Btn_Moregame.png");
  // The lock is still on 1.8 s after the first tap, for this button as for the one that set it. By
  // 2 s the same tap gets through.
  game.tapOn("Btn_Rateus.png");
  game.wait(0.2);
  game.tapOn("Btn_Rateus.png");
  game.back();
  EXPECT_THAT(game.texts(Event::host), ElementsAre("moreApps", "launchMarket", "popup1"));
}

TEST(Title, TheLogoSaysItsNameAtMostOnceASecond) {
  Game game;
  game.wait(1.5);
  for (int tap = 0; tap < 60; ++tap) game.tap({384, 843});
  // One of the two is the title's own, heard before the taps begin, so the 60 quick taps add just
  // one.
  EXPECT_EQ(game.timesPlayed("Mediwinks.mp3"), 2);
}

}  // namespace
}  // namespace stage
