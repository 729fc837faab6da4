/*
 * Plays the stomach screens by hand at the moments where a touch could go wrong: too early, twice,
 * with a second finger, or after the win. Each test opens its screen by name in a new Game, lets
 * the player bring it to the moment in question, then touches fixed points and reads back sounds,
 * pictures and result rows. The waits belong to what is tested: many stand just before or just
 * after the end of a lock or an animation, so changing one can leave a test checking nothing. The
 * x-ray tests go lower, comparing pixels and counting OpenGL objects.
 */
#include <GLES2/gl2.h>

#include "game/levels/stomach/xray_view.h"
#include "stage/testing.h"

namespace stage {
namespace {

using engine::Bitmap;

// The x-ray views on screen: they have no file, and the mask's width.
int views(const Game& game) {
  return std::ranges::count_if(game.look().all(""),
                               [](const Seen& seen) { return std::lround(seen.box.size().x) == 196; });
}

// The textures and framebuffers that OpenGL holds. It numbers them upwards from 1.
int graphicsObjects() {
  int count = 0;
  // Both calls return 1 or 0, so they can be summed. OpenGL counts a name once it has been bound,
  // not when it is merely generated. Names from 10000 up would be missed.
  for (GLuint name = 1; name < 10000; ++name) count += glIsTexture(name) + glIsFramebuffer(name);
  return count;
}

Bitmap pixelsOf(engine::Sprite& sprite) {
  engine::Renderer& renderer = engine::Engine::get().renderer();
  // With its middle at half its size the sprite exactly fills a capture of that size. The sprite
  // stays moved afterwards.
  sprite.setPosition(sprite.middle());
  return renderer.capture(sprite.size(), sprite.size(), [&] { sprite.visit(renderer, {}); });
}

TEST(XrayView, IsTheBodyTimesTheMaskAndClearBeyondTheCutAndThePicture) {
  Game game({.screen = "MagnifyDemo"});
  engine::Sprite bodySprite("SSV_XrayBody.png"), maskSprite("maskdemo.png");
  const Bitmap body = pixelsOf(bodySprite), mask = pixelsOf(maskSprite);
  // The mask must be clear in its corner and solid in its middle (98 and 128 are half of 196 and
  // 256). With a mask of one even alpha the comparison below would prove little.
  ASSERT_EQ(mask.at(0, 0).alpha, 0);
  ASSERT_EQ(mask.at(98, 128).alpha, 255);

  // The cuts lie within the body, over its lower left corner, towards its upper right, far off to
  // the right, and last comes one smaller than the mask.
  for (const Rect cut :
       {Rect::at({350, 520}, {196, 256}), Rect::at({-50, -50}, {196, 256}), Rect::at({700, 900}, {196, 256}),
        Rect::at({2000, 0}, {196, 256}), Rect::at({400, 600}, {90, 70})}) {
    const Bitmap view = pixelsOf(*game::maskedXray(cut));
    ASSERT_EQ(view.size, mask.size);
    int wrong = 0;
    for (int y = 0; y < view.size.y; ++y) {
      for (int x = 0; x < view.size.x; ++x) {
        // Bitmap rows count down from the top while the cut is measured up from the bottom. In a
        // body 1000 high, a cut whose top is at 776 starts at row 224.
        const engine::Pixels from{cut.min.x + x, body.size.y - cut.max.y + y};
        const bool inCut = x < cut.size().x && y < cut.size().y;
        const bool inBody = from.x >= 0 && from.y >= 0 && from.x < body.size.x && from.y < body.size.y;
        const Bitmap::Pixel source = inCut && inBody ? body.at(from.x, from.y) : Bitmap::Pixel{};
        const float share = mask.at(x, y).alpha / 255.f;
        // Colour and alpha are both scaled by the mask, as premultiplied pixels need. The margin
        // of 2 allows for rounding: a red of 200 under a mask alpha of 128 should be 100.4, so 99
        // to 102 pass.
        wrong += std::abs(view.at(x, y).red - source.red * share) > 2 ||
                 std::abs(view.at(x, y).alpha - source.alpha * share) > 2;
      }
    }
    EXPECT_EQ(wrong, 0) << "in the cut at " << cut.min.x << ", " << cut.min.y;
  }
}

TEST(XrayView, EachMovesRenderTextureIsFreed) {
  for (const std::string screen : {"MagnifyDemo", "StomachSurgeryView"}) {
    Game game({.screen = screen});
    // On this screen the probe has to be out before a finger can move it; the demo needs no such
    // preparation.
    if (screen == "StomachSurgeryView") game.playUntilShows("SSV_UseSonoMove.png");
    game.down({300, 500});
    game.move({300, 600});
    // Counted after the first move, when a view already exists. The long slide replaces it again
    // and again, so an equal count afterwards shows that each new view let go of the one before.
    // Lifting the finger must then bring the count below this.
    const int held = graphicsObjects();
    game.slide({500, 700}, 200);
    ASSERT_EQ(views(game), 1) << screen;
    EXPECT_EQ(graphicsObjects(), held) << screen;
    game.up();
    EXPECT_LT(graphicsObjects(), held) << screen;
  }
}

TEST(Magnifier, FollowsTheFirstFingerAndNoViewOutlivesTheTouches) {
  Game game({.screen = "MagnifyDemo"});
  // Reads one fixed point of the screen, so a changed colour tells that the view now shows another
  // part of the body.
  const auto middleOfView = [&] { return game.pixel({100, 512}); };
  for (const int firstUp : {0, 1}) {
    game.down({100, 700});
    const Bitmap::Pixel besideBody = middleOfView();
    // The second finger lands and moves over the body, yet the point must keep its colour until
    // the first finger moves there too.
    game.down({394, 600}, 1);
    game.move({394, 620}, 1);
    EXPECT_EQ(middleOfView(), besideBody);
    game.move({394, 640});
    EXPECT_NE(middleOfView(), besideBody);
    EXPECT_EQ(views(game), 1);
    game.up(firstUp);
    // The rounds lift the fingers in either order, so the following finger goes first in one and
    // last in the other.
    game.up(1 - firstUp);
    EXPECT_EQ(views(game), 0);
  }
}

TEST(StomachFirstScreen, TheGelWaitsForTheScannerAndCanBeCaughtOnItsWayHome) {
  constexpr Vec2 kGel{84, 340};
  Game game({.screen = "StomachSurgeryView"});
  game.playUntilShows("SSV_PnlTube.png");
  game.closeChecklist();
  // The same drag that would apply the gel, made before the scanner is in place: no drop may be
  // heard.
  game.drag(kGel, {617, 400});
  EXPECT_EQ(game.timesPlayed("Glue_Drop.mp3"), 0);

  game.drag({100, 160}, {617, 300});
  game.drag(kGel, {200, 800});
  // The tube was let go far from its goal and is on its way back. Touching its home at once must
  // catch it, and a second later it must still be 30 above the finger, not pulled home by the
  // earlier return.
  game.down(kGel);
  game.move({300, 700});
  game.wait(1);
  EXPECT_THAT(game.look().find("SSV_UseTube.png").value().centre(), IsAt(Vec2{300, 730}));
  EXPECT_FALSE(game.shows("SSV_PnlTube.png"));
}

TEST(StomachFirstScreen, TheViewGoesWithAMissedProbeAndStaysAfterTheFind) {
  Game game({.screen = "StomachSurgeryView"});
  game.playUntilShows("SSV_UseSonoMove.png");
  game.down({300, 500});
  game.down({290, 520}, 1);
  EXPECT_EQ(views(game), 1);
  // Lifting the second finger must leave the view alone; the first finger's lift takes it away and
  // stops the looping sound.
  game.up(1);
  game.up();
  EXPECT_EQ(views(game), 0);
  EXPECT_THAT(engine::audio().loops(), IsEmpty());

  game.wait(0.6);
  game.down({300, 500});
  game.move({398, 400});
  game.up();
  game.wait(2.8);
  // After the find the view outlasts the lift. The next screen comes between 2.8 and 3.1 s later,
  // after three beeps.
  EXPECT_EQ(views(game), 1);
  EXPECT_EQ(game.timesPlayed("sfxBeep.mp3"), 3);
  game.wait(0.3);
  EXPECT_THAT(game.screen(), testing::StartsWith("StomachTreatmentView"));
}

TEST(StomachFirstScreen, TheSyringeInjectsOnceHoweverOftenItIsTapped) {
  Game game({.screen = "StomachSurgeryView"});
  game.playUntil([&] { return game.timesPlayed("Panel Entry.mp3") == 1; });
  game.wait(1.2);
  // The place is read once, so the later taps go to where the syringe stood at first, whatever it
  // has done since.
  const Vec2 syringe = game.placeOf("BS_Injection.png");
  for (int taps = 0; taps < 3; ++taps) {
    game.tap(syringe);
    game.wait(0.3);
  }
  game.wait(2.5);
  EXPECT_EQ(game.timesPlayed("injection.mp3"), 1);
  EXPECT_THAT(game.rows(), ElementsAre(1));
}

TEST(StomachFirstScreen, TheMachineLeavesItsStandOnlyWithGelInIt) {
  Game game({.screen = "StomachSurgeryView"});
  game.playUntil([&] { return game.timesPlayed("sfxPutItem.mp3") == 1; });
  game.wait(0.6);
  // Tries to carry the machine off without gel. A second sound of putting down, or the probe's
  // picture, would show that it had left.
  game.drag({600, 400}, {617, 260});
  game.wait(0.6);
  EXPECT_EQ(game.timesPlayed("sfxPutItem.mp3"), 1);
  EXPECT_FALSE(game.shows("SSV_UseSonoMove.png"));
}

TEST(StomachFirstScreen, AProbeThatHasFoundTheSpotCannotBeTakenAgain) {
  Game game({.screen = "StomachSurgeryView"});
  game.playUntil([&] { return game.timesPlayed("sfxBeep.mp3") == 1; });
  game.wait(0.6);
  // The grip is 320 to the right of the picture's middle. Sliding from there would drag the probe
  // off the spot if it could still be held; the counts must stay those of an undisturbed find,
  // with three beeps.
  const Vec2 grip = game.placeOf("SSV_UseSonoMove.png") + Vec2{320, 0};
  game.down(grip);
  game.slide(grip + Vec2{-50, 50}, 5);
  game.up();
  game.wait(1.5);
  EXPECT_EQ(game.timesPlayed("x_ray_revel.mp3"), 1);
  EXPECT_EQ(game.timesPlayed("sfxBeep.mp3"), 3);
}

TEST(DirtAndMatching, TheSwallowedMedicineCannotBeGivenAgain) {
  constexpr Vec2 kSunk{568.32, 330.08}, kMouth{596, 630};
  Game game({.screen = "StomachTreatmentView1"});
  game.playUntil([&] { return game.timesPlayed("sfxWaterBubble.mp3") == 1; });
  game.wait(3.6);
  // Clicks were already heard on the way here, so the test compares with this count: a drag that
  // takes nothing adds none.
  const int clicks = game.timesPlayed("ClickSoft.mp3");
  game.drag(kSunk, kMouth);
  game.wait(0.5);
  EXPECT_EQ(game.timesPlayed("ClickSoft.mp3"), clicks);
  EXPECT_EQ(game.timesPlayed("sfxWaterBubble.mp3"), 1);
}

// Takes the tongs from their tray and closes them on a bit of dirt.
void gripABit(Game& game) {
  // Both points are the finger's; the tips are about 110 to the right of it and 28 below. From
  // (305, 280) they reach the bit at (414.72, 251.78), and from (439, 299) the one at (548.86,
  // 268.67). The finger stays down, so the caller has to lift it.
  constexpr Vec2 kTongs{83, 338}, kOverABit{305, 280};
  game.playUntilShows("HSV_UseTool1.png");
  game.wait(1);
  game.down(kTongs);
  game.move(kOverABit);
}

TEST(DirtAndMatching, TheTongsCarryOneBitAtATime) {
  Game game({.screen = "StomachTreatmentView1"});
  gripABit(game);
  game.slide({439, 299}, 10);  // its tips over the next bit
  game.up();
  game.wait(0.5);
  EXPECT_EQ(game.timesPlayed("ItemPickSFX.mp3"), 1);
  // The carried bit is back in its place half a second after the lift, and the bit that the full
  // tongs passed over has not moved.
  EXPECT_THAT(game.look().find("STV1_Dirt2.png").value().centre(), IsAt(Vec2{414.72, 251.78}));
  EXPECT_THAT(game.look().find("STV1_Dirt5.png").value().centre(), IsAt(Vec2{548.86, 268.67}));
}

TEST(DirtAndMatching, ThePopupOpensWithTheFifthBitInTheBin) {
  Game game({.screen = "StomachTreatmentView1"});
  ASSERT_TRUE(game.playUntilShows("STV1_Popup.png"));
  EXPECT_EQ(game.timesPlayed("PutItemInOvenSFX.mp3"), 5);
  EXPECT_FALSE(game.shows("STV1_Dirt?.png"));
}

TEST(DirtAndMatching, ABitThatIsLetGoReturnsAndTheJawOpensAsWideAsBefore) {
  Game game({.screen = "StomachTreatmentView1"});
  gripABit(game);
  EXPECT_EQ(game.timesPlayed("ItemPickSFX.mp3"), 1);
  game.up();
  game.wait(0.5);
  EXPECT_THAT(game.look().find("STV1_Dirt2.png").value().centre(), IsAt(Vec2{414.72, 251.78}));
  EXPECT_EQ(game.look().all("STV1_Dirt?.png").size(), 5);
  EXPECT_EQ(game.look().any("HSV_UseTool1_1.png").rotation, -10);
}

TEST(DirtAndMatching, OnlyItsOwnOutlineTakesAnItemAndRowsComeInThrees) {
  Game game({.screen = "StomachTreatmentView1"});
  game.playUntilShows("STV1_Popup.png");
  game.wait(0.5);
  const Vec2 slot = game.placeOf("STV1_ThumbItem1.png"), other = game.placeOf("STV1_ThumbItem2.png");
  game.drag(slot, game.placeOf("STV1_UseItem5_1.png"));
  // The right outline, but while the wrong match is still being dealt with. It must be ignored
  // altogether: no second wrong sound and no item set in place.
  game.drag(other, game.placeOf("STV1_UseItem2_1.png"));  // too soon
  game.wait(1.4);
  EXPECT_EQ(game.timesPlayed("sfxWrong.mp3"), 1);
  EXPECT_FALSE(game.shows("STV1_UseItem?.png"));

  game.down(slot);
  game.move({100, 200});
  // A second finger touches another thumbnail and lifts while the first still holds its own. The
  // held one must nevertheless go home once the first finger lets go.
  game.down(other, 1);
  game.up(1);
  game.up();
  game.wait(0.6);
  EXPECT_THAT(game.placeOf("STV1_ThumbItem1.png"), IsAt(slot));

  game.playUntilShows("STV1_ThumbItem4.png");
  // The fourth thumbnail marks the second row, which may not come before three items are in place.
  // Two seconds later that row must be complete, and hold no more than three.
  EXPECT_EQ(game.look().all("STV1_UseItem?.png").size(), 3);
  game.wait(2);
  EXPECT_EQ(game.look().all("STV1_ThumbItem?.png").size(), 3);
}

TEST(DirtAndMatching, AThumbnailAlreadyOutCanBeTakenAsSoonAsTheLastMatchIsOver) {
  Game game({.screen = "StomachTreatmentView1"});
  game.playUntilShows("STV1_Popup.png");
  game.wait(0.5);
  const auto match = [&](int item) {
    game.drag(game.placeOf(fmt::format("STV1_ThumbItem{}.png", item)),
              game.placeOf(fmt::format("STV1_UseItem{}_1.png", item)));
  };
  for (const int item : {1, 2, 3}) {
    match(item);
    game.wait(1.3);
  }
  match(4);
  // Items 4 to 6 came out together, so item 6 is already there to take. After 1.05 s the lock of
  // the match before must be over.
  game.wait(1.05);
  match(6);
  EXPECT_TRUE(game.shows("STV1_UseItem6.png"));
}

TEST(PipePuzzle, APipeTurnsAQuarterAtATimeAndNotOnceTheWaterRuns) {
  Game game({.screen = "StomachTreatmentView2"});
  const auto angle = [&] { return game.look().any("STV2_PipePart1.png").rotation; };
  game.playUntilShows("STV2_PopupBG.png");
  game.wait(0.5);
  const Vec2 pipe = game.placeOf("STV2_PipePart1.png");
  for (int turns = 0; turns < 4; ++turns) {
    const int before = angle();
    game.tap(pipe);
    // This tap falls in the turn that the first one started and must be lost, so the pipe gains 90
    // degrees and not 180. The remainder brings 270 + 90 back to 0.
    game.tap(pipe);
    game.wait(0.5);
    EXPECT_EQ(angle(), (before + 90) % 360);
  }

  game.playUntil([&] { return game.percentOf("STV2_Progress1.png") > 0; });
  const float solved = angle();
  game.wait(10);
  // Made while the water runs, so the angle must stay as it was solved. The row comes a little
  // over 19 s after the water starts, which the last two waits enclose.
  game.tap(pipe);
  game.wait(9);
  EXPECT_EQ(angle(), solved);
  EXPECT_EQ(game.timesPlayed("BubbleBlast*"), 12);
  EXPECT_THAT(game.rows(), IsEmpty());
  game.wait(0.3);
  EXPECT_THAT(game.rows(), ElementsAre(3));
}

// The pipes in their order, as they are seen.
std::vector<Seen> pipes(const Game& game) {
  std::vector<Seen> pipes;
  std::ranges::copy_if(game.look().everything(), std::back_inserter(pipes),
                       [](const Seen& seen) { return seen.file.starts_with("STV2_PipePart"); });
  return pipes;
}

TEST(PipePuzzle, ATapOnAnotherPipeDuringTheLockTurnsNothing) {
  Game game({.screen = "StomachTreatmentView2"});
  game.playUntilShows("STV2_PopupBG.png");
  game.wait(0.5);
  // A copy of how the pipes stood, which later taps do not change. Index 0 is pipe 1.
  const std::vector<Seen> before = pipes(game);
  game.tap(before[0].centre());
  game.wait(0.1);
  game.tap(before[1].centre());
  game.wait(0.5);
  EXPECT_EQ(pipes(game)[0].rotation, std::fmod(before[0].rotation + 90, 360));
  EXPECT_EQ(pipes(game)[1].rotation, before[1].rotation);
  EXPECT_EQ(game.timesPlayed("sfxFrameMove.mp3"), 1);
}

// Each end of the flow in turn is turned out of joint and set right last, after every other pipe has been set right.
TEST(PipePuzzle, TheWaterRunsOnlyWhenEveryPipeJoins) {
  // The angle at which each corner fits; a straight fits upright either way round.
  constexpr int kStraight = -1;
  // Pipe 1 is at index 0, so the corners are pipes 4, 5, 8 and 9. An upright corner fits at 0,
  // which is why straights are marked with -1 instead.
  constexpr int kFits[] = {kStraight, kStraight, kStraight, 0,         270,       kStraight,
                           kStraight, 90,        180,       kStraight, kStraight, kStraight};
  for (const int last : {12, 1}) {
    SCOPED_TRACE(testing::Message() << "pipe " << last << " last");
    Game game({.screen = "StomachTreatmentView2"});
    game.playUntilShows("STV2_PopupBG.png");
    game.wait(0.5);
    ASSERT_EQ(pipes(game).size(), 12u);
    const auto fits = [&](int number) {
      const int angle = std::lround(pipes(game)[number - 1].rotation) % 360, fits = kFits[number - 1];
      return fits == kStraight ? angle % 180 == 0 : angle == fits;
    };
    const auto setRight = [&](int number) {
      // Three quarter turns reach every angle, so four are enough. The wait outlasts the lock,
      // without which the next tap would be lost. A failed assertion leaves just this lambda, and
      // the test goes on.
      for (int turns = 0; turns < 4 && !fits(number); ++turns) {
        game.tap(pipes(game)[number - 1].centre());
        game.wait(0.5);
      }
      ASSERT_TRUE(fits(number)) << "pipe " << number;
    };
    const auto waterRuns = [&] { return game.percentOf("STV2_Progress1.png") > 0; };

    // One quarter turn puts a fitting pipe out of joint, be it a straight or a corner. Otherwise
    // the water could run before the last pipe's turn.
    if (fits(last)) {
      game.tap(pipes(game)[last - 1].centre());
      game.wait(0.5);
    }
    ASSERT_FALSE(fits(last));
    for (int number = 1; number <= 12; ++number) {
      if (number != last) setRight(number);
    }
    // Eleven pipes are right by now. The pause gives the water time to start wrongly.
    game.wait(1);
    EXPECT_FALSE(waterRuns());
    setRight(last);
    game.wait(0.5);
    EXPECT_TRUE(waterRuns());
  }
}

TEST(CapsuleFight, TheTwelfthTapWinsEvenDuringTheZoomAndTheCameraComesBack) {
  constexpr Vec2 kGlove{108, 0};
  Game game({.screen = "StomachTreatmentView3"});
  game.tap(kGlove);
  game.wait(8.1);
  game.tap({600, 0});
  for (int taps = 0; taps < 11; ++taps) game.tap(kGlove);
  EXPECT_EQ(game.look().any("STV3_Jurms1.png").opacity, 35);
  // Counted from the start of the screen: the thirteen taps so far have made one punch sound
  // between them.
  EXPECT_EQ(game.timesPlayed("sfxFightPunch*"), 1);

  // More taps than the win needs, yet the winning sound may come just once, and the background
  // must be centred again 1.2 s later.
  for (int taps = 0; taps < 3; ++taps) game.tap(kGlove);
  game.wait(1.2);
  EXPECT_EQ(game.timesPlayed("kill_germs_*"), 1);
  EXPECT_THAT(game.placeOf("STV3_Background.png"), IsAt(game::kCentre));
}

TEST(CapsuleFight, AGloveTappedAfterTheKnockOutThrowsNoPunch) {
  Game game({.screen = "StomachTreatmentView3"});
  game.playUntil([&] { return game.timesPlayed("kill_germs_*") == 1; });
  game.wait(0.5);
  // Punches were heard during the fight, so the test looks for no increase instead of for none at
  // all.
  const int punches = game.timesPlayed("sfxFightPunch*");
  game.tap({108, 0});
  EXPECT_EQ(game.timesPlayed("sfxFightPunch*"), punches);
}

TEST(CapsuleFight, TheZoomNeverShowsThePicturesEdge) {
  Game game({.screen = "StomachTreatmentView3"});
  Rect alwaysCovered = kTallScreen;
  game.playUntil([&] {
    // The condition is also the observer: at each look it keeps what the background has covered
    // every time so far. One look with a gap of 5 at a side leaves the area 5 short for good, so
    // even a brief edge is caught.
    alwaysCovered = alwaysCovered.overlap(game.look().any("STV3_Background.png").box);
    return !game.rows().empty();
  });
  EXPECT_THAT(alwaysCovered.size(), IsAt(kTallScreen.size()));
}

TEST(StomachMedicine, AMissPutsTheCapBackAndAnyBottleCures) {
  Game game({.screen = "StomachMedicineView"});
  const Vec2 cap = game.placeOf("SMV_BottleUp.png");
  game.drag(game.placeOf("SMV_PnlBottle1.png"), {100, 700}, 3);
  game.wait(0.7);
  EXPECT_THAT(game.placeOf("SMV_BottleUp.png"), IsAt(cap));
  EXPECT_FALSE(game.shows("SMV_Medicine?.png"));

  game.tap(game.placeOf("HBV_NextButton.png"));
  game.wait(0.6);
  game.drag(game.placeOf("SMV_PnlBottle5.png"), {390, 420});
  EXPECT_TRUE(game.shows("SMV_Medicine5.png"));
  // The last row is due between 3.2 and 3.35 s after the dose, so the checks on either side hold
  // it to that moment.
  game.wait(3.2);
  EXPECT_THAT(game.rows(), IsEmpty());
  game.wait(0.15);
  EXPECT_THAT(game.rows(), ElementsAre(4));
}

TEST(StomachMedicine, ABottleCannotBeTakenJustAfterAMiss) {
  Game game({.screen = "StomachMedicineView"});
  const Vec2 bottle = game.placeOf("SMV_PnlBottle1.png");
  game.drag(bottle, {100, 700}, 3);
  // The bottle is still locked 0.45 s after the miss, so the one click is that of the first drag.
  // By 0.65 s it can be taken again.
  game.wait(0.45);
  game.tap(bottle);
  EXPECT_EQ(game.timesPlayed("ClickSoft.mp3"), 1);
  game.wait(0.2);
  game.tap(bottle);
  EXPECT_EQ(game.timesPlayed("ClickSoft.mp3"), 2);
}

TEST(StomachMedicine, ASecondDoseDoesNotShowTheLastRowAgain) {
  Game game({.screen = "StomachMedicineView"});
  const Vec2 bottle = game.placeOf("SMV_PnlBottle1.png");
  while (game.time() < 12) game.drag(bottle, {390, 420}, 2);
  // Doses were given over and over for 12 s, several times what a cure takes, and still the row
  // may be there just once.
  EXPECT_THAT(game.rows(), ElementsAre(4));
}

const WinningCount kCounts[] = {
    {"Matching", {.screen = "StomachTreatmentView1"}, played("sfxPutItem.mp3"), 9, 3, 2.5},
    {"CapsuleFight", {.screen = "StomachTreatmentView3"}, played("kill_germs_*"), 7, 3, 5},
};
INSTANTIATE_WINNING_COUNTS(Stomach, kCounts);

}  // namespace
}  // namespace stage
