// The patient, the checklist, the settings panel, the hints and the progress bar.
#include "engine/fixture.h"
#include "game/common/play_screen.h"
#include "game/common/progress_bar.h"

namespace stage {
namespace {

using namespace game;

// Puts one overlay into an otherwise bare scene named "alone", under the second node in drawing
// order. It goes through Engine::get(), so the tests create their Game first. The overlay belongs
// to the scene; after another call, use the new pointer and not the old one.
template <class Kind>
Kind* openAlone() {
  Engine::get().openScene("alone", sceneOf<Layer>);
  return Engine::get().scene()->inDrawingOrder().at(1)->add<Kind>();
}

TEST(Patient, ShowsTheMarksOfItsAilmentOnEveryLook) {
  Game game;
  const std::pair<int, std::size_t> marks[] = {{kFace, 24}, {kBone, 0},  {kTooth, 1},
                                               {kEye, 1},   {kHair, 16}, {kLungs, 0}};
  for (WhichCharacter = 1; WhichCharacter <= 5; ++WhichCharacter) {
    for (const auto& [ailment, count] : marks) {
      // Both globals have to be set before the patient is built, which is why each pair gets a new
      // one.
      SurgeryNo = ailment;
      CharacterPatient* patient = openAlone<CharacterPatient>();
      const std::size_t withMarks = patient->head()->pieces().size();
      patient->hideslots();
      // The marks are the pieces that hideslots() takes off the head: 24 for kFace, none for
      // kBone. The sizes are unsigned, so a head that gained pieces would give a huge number and
      // fail.
      EXPECT_EQ(withMarks - patient->head()->pieces().size(), count) << ailment;
    }
  }
  openAlone<CharacterPatient>();
  // The loop leaves WhichCharacter at 6, one past the last character, and building a patient
  // brings it round to 1.
  EXPECT_EQ(WhichCharacter, 1);
}

TEST(Patient, ExpressionsSettleIntoTheirLoops) {
  Game game;
  CharacterPatient* patient = openAlone<CharacterPatient>();
  const std::pair<std::function<void()>, const char*> cases[] = {
      {[&] { patient->sadExpression(); }, "Sad"},           {[&] { patient->sickExpression(); }, "Sik_2"},
      {[&] { patient->LookingExpression(0); }, "Sik_2"},    {[&] { patient->LookingExpression(4); }, "Idal"},
      {[&] { patient->SleepExpression(); }, "Sad_Sleep_2"}, {[&] { patient->StopExpression(); }, ""}};
  for (const auto& [express, loop] : cases) {
    express();
    // Long enough for an opening animation to end and its loop to take over. The same patient goes
    // through the cases, so each expression also has to replace the one before it.
    game.wait(20);
    EXPECT_EQ(patient->head()->playing(), loop);
  }
}

TEST(Patient, ABandageTakesThePlaceOfTheForearmAndHand) {
  Game game;
  openAlone<CharacterPatient>()->showBandedHand(3);
  EXPECT_TRUE(game.shows("Char_Banded3.png") && game.shows("Char_BandedHand3.png"));
  EXPECT_EQ(game.look().all("Char_1_HandPart1.png").size(), 2);
  // Both first parts are still there, but parts 2 and 3 show two pieces between them: one arm
  // keeps its pair, the bandaged one has neither.
  EXPECT_EQ(game.look().all("Char_1_HandPart[23].png").size(), 2);
}

TEST(Checklist, TicksEarlierRowsAtOnceAndThisOneAfterASecond) {
  Game game({.globals = {{"SurgeryNo", kFace}}});
  openAlone<ChecklistView>()->showCheckList(3);
  // Just before the second is up, rows 1 and 2 are ticked; at 1.2 s row 3 is as well. The sound
  // belongs to the late tick, so three ticks play it once.
  game.wait(0.9);
  EXPECT_EQ(game.look().all("ChkRightIcon.png").size(), 2);
  game.wait(0.3);
  EXPECT_EQ(game.look().all("ChkRightIcon.png").size(), 3);
  EXPECT_EQ(game.timesPlayed("ItemRady.mp3"), 1);
}

TEST(Checklist, TheCountAloneDecidesWhatFollows) {
  Game game({.globals = {{"SurgeryNo", kFace}}});
  const std::pair<int, const char*> cases[] = {
      {2, "alone"}, {3, "DropBloodMinigame"}, {4, "EntryRoomView"}, {5, "alone"}};
  for (const auto& [count, next] : cases) {
    // Showing the list adds one to the count, so it starts one lower: for the case of 3 it is set
    // to 2. The row shown is always 1, which proves that the row has no say in what follows.
    HowManyToolComplete = count - 1;
    openAlone<ChecklistView>()->showCheckList(1);
    game.closeChecklist();
    EXPECT_EQ(game.screen(), next);
  }
}

TEST(Checklist, ARowShowsOnceAndASecondTapOnCloseDecidesNothing) {
  Game game({.globals = {{"SurgeryNo", kBone}}});
  ChecklistView* checklist = openAlone<ChecklistView>();
  checklist->showRowOnce(1);
  game.closeChecklist();
  // Row 1 has been shown already, so this call must not open the list, raise the count or play the
  // sound.
  checklist->showRowOnce(1);
  game.wait(1.5);
  EXPECT_THAT(game.rows(), ElementsAre(1));
  EXPECT_EQ(HowManyToolComplete, 1);
  EXPECT_EQ(game.timesPlayed("ItemRady.mp3"), 1);

  // Showing row 3 raises this to 3, and with kBone that leads to the bandage screen on closing.
  HowManyToolComplete = 2;
  checklist->showCheckList(3);
  game.wait(0.7);
  // From here on only the two taps on the close button are heard, and one click and one change of
  // screen may come of them.
  game.forgetEvents();
  game.tapOn("settingClose.png");
  game.tapOn("settingClose.png");
  game.wait(1.5);
  EXPECT_EQ(game.timesPlayed("UiClick.mp3"), 1);
  EXPECT_THAT(game.texts(Event::screen), ElementsAre("HandBandageView"));
}

TEST(Checklist, KeepsTouchesAndTheBackKeyFromTheScreen) {
  Game game({.screen = "FaceSurgeryView"});
  game.playUntil([&] { return !game.rows().empty(); });
  // Lets the late tick and its sound pass first; otherwise it could be heard after the events are
  // forgotten.
  game.wait(1.5);
  game.forgetEvents();
  game.tapOn("FSV_ThmTool2.png");
  game.tapOn("Btn_setting.png");
  game.back();
  EXPECT_THAT(game.texts(Event::sound), IsEmpty());
}

TEST(Settings, TheSoundSwitchOutlastsItsScreenAndTheBackground) {
  Game game({.screen = "FaceSurgeryBloodView2"});
  // Kept as a point because later taps are aimed at this place while the buttons are moving.
  const Vec2 settings = game.placeOf("Btn_setting.png");
  game.tap(settings);
  game.tap(settings);  // off while the buttons slide out, and so are they
  game.wait(0.65);
  EXPECT_THAT(game.placeOf("Btn_sound_on.png"), IsAt(Vec2{60, 620}));
  game.tapOn("Btn_sound_on.png");
  game.tapOn("Btn_setting.png");
  game.wait(0.52);
  game.tap(settings);  // off, with the home button folded under it and off too
  game.wait(0.05);
  game.tapOn("Btn_setting.png");  // too soon after closing
  // Opening, the sound switch and closing make three; the three other taps come while the button
  // is off.
  EXPECT_EQ(game.timesPlayed("tap button.mp3"), 3);

  game.solve();
  game.background();
  game.foreground();
  EXPECT_TRUE(game.shows("Btn_sound_off.png"));
  // Volumes do not go below zero, so a sum of zero means that music and effects are both silent.
  EXPECT_EQ(audio().musicVolume() + audio().effectsVolume(), 0);
}

TEST(Settings, TheBackKeyOpensAndClosesTheExitPopupAndYesLeaves) {
  Game game({.screen = "FaceSurgeryView"});
  game.back();  // too soon
  game.wait(2);
  // Three presses open, close and open again, which leaves the popup up for the taps below.
  for (const bool open : {true, false, true}) {
    game.back();
    game.wait(0.5);
    EXPECT_EQ(game.shows("UP_ExitYes.png"), open);
  }
  game.tapOn("FSV_ThmTool1.png");
  EXPECT_EQ(game.timesPlayed("ClickSoft.mp3"), 0);
  game.tapOn("UP_MoreGamesButon.png");
  game.tapOn("UP_ExitYes.png");
  EXPECT_EQ(game.screen(), "MainRoom");
  // Opening sends showRectangleBanner and hideBanner, closing sends bannerAdTop and
  // rectangleBannerHide. After the first ad the list therefore reads open, close, open, then
  // moreApps, and the closing that comes with Yes.
  EXPECT_THAT(game.texts(Event::host),
              ElementsAre("interstitialAd", "showRectangleBanner", "hideBanner", "bannerAdTop", "rectangleBannerHide",
                          "showRectangleBanner", "hideBanner", "moreApps", "bannerAdTop", "rectangleBannerHide"));
}

TEST(Settings, NoAndTheBackKeyCloseTheExitPopupAndGiveBackTheHomeAndSoundButtons) {
  Game game({.screen = "FaceSurgeryBloodView2"});
  game.wait(2);  // for the back key
  game.tapOn("Btn_setting.png");
  game.wait(0.65);
  for (const bool byKey : {false, true}) {
    SCOPED_TRACE(byKey ? "the back key" : "No");
    game.tapOn("Btn_Menu.png");
    game.wait(0.5);
    const int taps = game.timesPlayed("tap button.mp3");
    game.down(game.placeOf("UP_ExitYes.png"));
    // Going to the background drops the touch that holds Yes, so lifting the finger afterwards
    // must not count as a press.
    game.background();
    game.foreground();
    game.up();
    ASSERT_EQ(game.timesPlayed("tap button.mp3"), taps) << "Yes, held while the game went to the background";
    byKey ? game.back() : game.tapOn("UP_ExitNo.png");
    game.wait(0.3);
    EXPECT_FALSE(game.shows("UP_ExitYes.png"));
    EXPECT_FALSE(isExitPopupVisible);
    // Each round flips the switch, first off and then on again, which shows that the button really
    // works once the popup is gone.
    game.tapOn(byKey ? "Btn_sound_off.png" : "Btn_sound_on.png");
    EXPECT_TRUE(game.shows(byKey ? "Btn_sound_on.png" : "Btn_sound_off.png"));
  }
  game.tapOn("Btn_Menu.png");
  game.wait(0.5);
  EXPECT_TRUE(game.shows("UP_ExitYes.png"));
  EXPECT_THAT(game.texts(Event::screen), IsEmpty());
  EXPECT_THAT(game.texts(Event::host), testing::Not(Contains("interstitialAd"))) << "only a first screen asks";
}

TEST(Settings, ATimedHandOverTakesTheExitPopupWithIt) {
  Game game({.screen = "FaceSurgeryView"});
  // By this sound the screen is about to move on by itself; the open popup does not hold that up.
  game.playUntil([&] { return game.timesPlayed("injection.mp3") > 0; });
  game.back();
  game.wait(0.5);
  ASSERT_TRUE(isExitPopupVisible);
  // Clears the events of opening, so the host list below holds just those of closing.
  game.forgetEvents();
  game.wait(3);
  EXPECT_NE(game.screen(), "FaceSurgeryView");
  EXPECT_FALSE(isExitPopupVisible);
  EXPECT_THAT(game.texts(Event::host), ElementsAre("bannerAdTop", "rectangleBannerHide"));
}

TEST(Hints, TheHandGlidesAfterItsDelayAndParksUnlessItIsHiddenFirst) {
  Game game;
  Hand_Indication* hints = openAlone<Hand_Indication>();
  hints->OneWayMove({100, 300}, {300, 300}, 0, 2, 0.5f, 1);
  // The delay is 2 s, so just before it the hand is hidden, though its place can be read already.
  // At 3 s the glide of 0.5 s is over and the hand has moved 200 to the right; half a second later
  // it is parked far off the screen.
  game.wait(1.95);
  EXPECT_FALSE(game.shows("Hand_Indication.png"));
  const Vec2 start = game.placeOf("Hand_Indication.png");
  game.wait(1.05);
  EXPECT_TRUE(game.shows("Hand_Indication.png"));
  EXPECT_THAT(game.placeOf("Hand_Indication.png") - start, IsAt(Vec2{200, 0}));
  game.wait(0.5);
  EXPECT_GT(game.placeOf("Hand_Indication.png").x, 9000);

  // Three kinds of hint are started and then hidden before their delays run out. Two of them
  // repeat without end, so a pending start that survived would show up in the wait below.
  hints->TowWayMove({100, 300}, {300, 300}, 0, 1, 0.5f, kEndless);
  hints->show_hint({100, 300}, Hand_Indication::kTap, 0.2f, 1);
  hints->Round1Indi1({100, 300}, 1, 0, kEndless);
  hints->HideHand();
  hints->hide_hint();
  hints->HideRound1();
  game.wait(2.5);  // when the hand would be on its way back
  EXPECT_FALSE(game.shows("*"));
}

TEST(Bar, AQuickLossIsNotUndoneByTheSlowGainBeforeIt) {
  Game game;
  ProgressBar* bar = openAlone<ProgressBar>();
  bar->runTo(50, 1);
  // The gain is a fifth of the way through when the loss starts. The loss ends at 0.6 s and the
  // gain would have ended at 1 s, so a gain still running would have pulled the bar back up to 50.
  game.wait(0.2);
  bar->runTo(5, 0.4f);
  game.wait(1);
  EXPECT_EQ(bar->percent(), 5);
}

}  // namespace
}  // namespace stage
