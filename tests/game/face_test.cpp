#include <map>

#include "stage/testing.h"

namespace stage {
namespace {

constexpr Vec2 kToolHome{107.52, 356.17};

TEST(FaceFirstScreen, AMissedToolGoesHomeAndCannotBeTakenAgainAtOnce) {
  Game game({.screen = "FaceSurgeryView"});
  game.wait(2.1);
  game.drag(kToolHome, {200, 100}, 5);
  game.wait(0.4);
  EXPECT_TRUE(game.shows("FSV_ThmTool1.png"));
  game.down(kToolHome);
  EXPECT_FALSE(game.shows("FSV_UseTool1.png"));

  game.wait(0.6);
  game.down(kToolHome);
  game.move({473, 617});
  game.wait(2.9);
  EXPECT_THAT(game.rows(), IsEmpty());
  game.wait(0.1);
  EXPECT_THAT(game.rows(), ElementsAre(1));
}

TEST(FaceFirstScreen, CreamStaysOnWhenTheTubeIsLetGoAndEachPimpleCountsOnce) {
  Game game({.screen = "FaceSurgeryView"});
  game.playUntil([&] { return game.timesPlayed("sfxTubeOut.mp3") >= 3; });
  game.wait(1);
  EXPECT_EQ(game.look().all("Pimple_[0-9]*").size() + game.look().all("FSV_UseTool2_2.png").size(), 12);

  game.playUntilShows("ESV_Clock.png");
  EXPECT_EQ(game.timesPlayed("sfxTubeOut.mp3"), 12);
  EXPECT_FALSE(game.shows("Pimple_[0-9]*"));
  EXPECT_THAT(engine::audio().loops(), ElementsAre("Clock_Timer.mp3"));
  game.wait(4);
  EXPECT_THAT(engine::audio().loops(), IsEmpty());
  EXPECT_THAT(game.rows(), ElementsAre(1, 2));
}

TEST(FaceFirstScreen, AToolInUseCannotBeTakenFromThePlateAgain) {
  Game game({.screen = "FaceSurgeryView"});
  const auto clicks = [&] { return game.timesPlayed("ClickSoft.mp3"); };
  game.playUntil([&] { return game.timesPlayed("MeterUp.mp3") > 0; });
  game.wait(1.1);  // the screen is no longer busy, but the thermometer is still in the mouth
  game.drag(kToolHome, {473, 617});
  EXPECT_EQ(clicks(), 1);
  game.wait(2);
  EXPECT_THAT(game.rows(), ElementsAre(1));
}

TEST(FaceFirstScreen, TheSyringeIsTakenOnlyOnceItIsFilledAndNotOnceItIsIn) {
  Game game({.screen = "FaceSurgeryView"});
  const auto clicks = [&] { return game.timesPlayed("ClickSoft.mp3"); };
  game.playUntil([&] { return game.timesPlayed("InjectionIn.mp3") > 0; });
  int before = clicks();
  game.tapOn("FSV_UseTool3.png");
  game.tap({75, 25});  // where it sits in the bottle's own space, should its box be read as the screen's
  EXPECT_EQ(clicks(), before) << "filling";

  game.playUntil([&] { return game.timesPlayed("injection.mp3") > 0; });
  before = clicks();
  game.tapOn("FSV_UseTool3.png");
  EXPECT_EQ(clicks(), before) << "injected";
  game.wait(2.5);
  EXPECT_NE(game.screen(), "FaceSurgeryView");
}

TEST(VirusNet, CatchesNothingUnlessItIsHeldAndCellsDoNotPileUp) {
  Game game({.screen = "FaceSurgeryBloodView1"});
  game.wait(120);
  EXPECT_EQ(game.percentOf(), 0);
  EXPECT_LE(game.look().all("FSV1_BloodShell*").size(), 10);
  EXPECT_LT(game.look().everything().size(), 60);

  // Held still just below where the cells turn, the net's mouth lies across the way of nearly every virus.
  constexpr Vec2 kInTheWay{305, 675};
  const auto catches = [&] { return game.timesPlayed("sfxkillJerms.mp3"); };
  game.down(game.placeOf("FSV1_NetUp.png"));
  game.slide(kInTheWay);
  const double giveUp = game.time() + 30;
  while (catches() == 0 && game.time() < giveUp) game.step();
  ASSERT_EQ(catches(), 1) << "the held net catches";
  game.up();
  game.wait(60);
  EXPECT_EQ(catches(), 1) << "let go in the viruses' way, it catches no more";
  EXPECT_EQ(game.percentOf(), 12.5);
}

TEST(VirusNet, SnatchedInTheMiddleOfItsBounceItKeepsItsSize) {
  Game game({.screen = "FaceSurgeryBloodView1"});
  const auto netSize = [&] { return game.look().any("FSV1_NetUp.png").box.size(); };
  game.playUntil([&] { return game.timesPlayed("sfxkillJerms.mp3") > 0; });
  const Vec2 size = netSize();
  game.wait(0.5);
  game.tapOn("FSV1_NetUp.png");
  game.wait(1);
  EXPECT_THAT(netSize(), IsAt(size));
}

TEST(VirusNet, TheEighthVirusWinsOnceItLiesInTheNet) {
  Game game({.screen = "FaceSurgeryBloodView1"});
  game.playUntil([&] { return game.timesPlayed("sfxkillJerms.mp3") == 8; });
  // Each catch slides into the net for a second and then looks whether the net is full: the seventh may find it so,
  // though not when its slide ends as the eighth is caught.
  std::vector<double> catches;
  for (const Event& event : game.events()) {
    if (event.text == "sfxkillJerms.mp3") catches.push_back(event.time);
  }
  ASSERT_EQ(catches.size(), 8u);
  const double full = catches[6] + 1 > catches[7] + 0.05 ? catches[6] + 1 : catches[7] + 1;
  game.wait(full + 0.9 - game.time());
  EXPECT_THAT(game.rows(), IsEmpty());
  const Rect net = game.look().any("FSV1_NetUp.png").box;
  for (const Seen& cell : game.look().all("FSV1_BloodShell*.png")) {
    if (cell.box.size().x < 90 && net.contains(cell.centre())) {
      EXPECT_THAT(cell.file, testing::MatchesRegex(".*[89].png"));
    }
  }
  game.wait(0.2);
  EXPECT_THAT(game.rows(), ElementsAre(3));
  game.wait(3);
  EXPECT_THAT(game.rows(), ElementsAre(3));
  EXPECT_EQ(game.timesPlayed("sfxkillJerms.mp3"), 8);
}

TEST(VirusNet, ALetGoNetCannotBeTakenAgainForHalfASecond) {
  Game game({.screen = "FaceSurgeryBloodView1"});
  const auto clicks = [&] { return game.timesPlayed("ClickSoft.mp3"); };
  game.drag(game.placeOf("FSV1_NetUp.png"), {300, 300}, 5);
  game.wait(0.2);
  game.tapOn("FSV1_NetUp.png");
  EXPECT_EQ(clicks(), 1);
  game.wait(0.4);
  game.tapOn("FSV1_NetUp.png");
  EXPECT_EQ(clicks(), 2);
}

TEST(GermHoles, GermsWaitForTheFirstTapAndCannotBeHitWhileComingOut) {
  Game game({.screen = "FaceSurgeryBloodView2"});
  const auto germOut = [&] {
    for (const Seen& germ : game.look().all("FSB2_Jurms?.png")) {
      if (germ.centre().x > 200 && germ.centre().x < 600) return germ.centre();
    }
    return Vec2{};
  };
  game.wait(10);
  EXPECT_THAT(germOut(), IsAt(Vec2{247.81, 539.63}));
  game.tap(germOut());
  game.tap({247.81, 539.63});  // as it fades
  game.wait(1.6);
  game.tap(germOut());
  EXPECT_EQ(game.timesPlayed("kill_germs_*"), 1);

  game.wait(0.5);
  const Vec2 germ = germOut();
  game.tap(germ);
  game.tap(germ);
  game.wait(0.3);
  EXPECT_EQ(game.percentOf(), 10);
  EXPECT_EQ(game.timesPlayed("kill_germs_*"), 2);
}

TEST(GermHoles, AGermGoingBackInCannotBeHitNorAnyOnceTheGameIsWon) {
  Game game({.screen = "FaceSurgeryBloodView2"});
  const auto kills = [&] { return game.timesPlayed("kill_germs_*"); };
  const auto germOut = [&]() -> std::optional<Seen> {
    for (const Seen& germ : game.look().all("FSB2_Jurms?.png")) {
      if (germ.centre().x > 200 && germ.centre().x < 600) return germ;
    }
    return {};
  };
  game.wait(1);
  game.tap(germOut()->centre());
  game.wait(0.5);
  while (!germOut()) game.step();
  game.wait(2.6);
  ASSERT_TRUE(germOut());
  game.tap(germOut()->centre());
  EXPECT_EQ(kills(), 1) << "on its way back in";
  game.wait(0.3);
  for (const Seen& germ : game.look().all("FSB2_Jurms?.png")) {
    if (germ.centre().x < 200) game.tap(germ.centre());
  }
  EXPECT_EQ(kills(), 1) << "back in its hole";

  // Nine that count, and then two germs out at once: the first tap wins, and the second finds the game over.
  game.playUntil([&] { return kills() == 10; });
  std::map<bool, double> outSince;  // by side: whether it is the right
  const auto bothHittable = [&] {
    return outSince.size() == 2 && std::ranges::all_of(outSince, [&](const auto& side) {
             return game.time() - side.second > 0.6 && game.time() - side.second < 2.3;
           });
  };
  while (!bothHittable() && game.time() < 100) {
    game.step();
    std::map<bool, double> now;
    for (const Seen& germ : game.look().all("FSB2_Jurms?.png")) {
      const bool right = germ.centre().x > 400;
      if (germ.centre().x > 200 && germ.centre().x < 600)
        now[right] = outSince.contains(right) ? outSince[right] : game.time();
    }
    outSince = now;
  }
  const std::vector<Seen> germs = game.look().all("FSB2_Jurms?.png");
  ASSERT_EQ(germs.size(), 2);
  game.tap(germs[0].centre());
  ASSERT_EQ(kills(), 11);
  game.tap(germs[1].centre());
  EXPECT_EQ(kills(), 11) << "after the tenth";
}

TEST(Slicing, TouchesStayOffThroughTheFadeUntilTheDemonstrationIsOver) {
  std::optional<Game> game;
  for (std::uint32_t seed = 1; !game || game->screen() != "fruit_ninja"; ++seed) {
    game.emplace(Options{.seed = seed, .screen = "FaceSurgeryView"}).solve();
  }
  game->wait(3.9);
  game->tapOn("Btn_setting.png");
  EXPECT_EQ(game->timesPlayed("tap button.mp3"), 0);
  game->wait(0.3);
  game->tapOn("Btn_setting.png");
  EXPECT_EQ(game->timesPlayed("tap button.mp3"), 1);
}

TEST(Slicing, AFullJugNeedsOneMoreGoodCut) {
  Game game({.screen = "fruit_ninja"});
  game.playUntil([&] { return game.percentOf("FruitNinjaJugFill1.png") == 100; });
  game.wait(5);
  EXPECT_THAT(game.rows(), IsEmpty());
  // The player goes on cutting until the checklist swings in, a second after the first cut at a full jug.
  const auto halves = [&] { return game.look().all("MiniGameSlice_Head_use_*_?.png").size(); };
  const std::size_t halvesBefore = halves();
  double firstCut = -1;
  game.playUntil([&] {
    if (firstCut < 0 && halves() > halvesBefore) firstCut = game.time();
    return !game.rows().empty();
  });
  ASSERT_GE(firstCut, 0) << "no cut at a full jug";
  EXPECT_NEAR(game.time() - firstCut, 1, 0.05);
  game.wait(2);
  EXPECT_THAT(game.rows(), ElementsAre(3));
  EXPECT_EQ(game.percentOf("FruitNinjaJugFill1.png"), 100);
  std::vector<double> pours;
  for (const Event& event : game.events()) {
    if (event.text == "Plant_Fruit.mp3") pours.push_back(event.time);
  }
  ASSERT_GT(pours.size(), 10);
  for (std::size_t next = 1; next < pours.size(); ++next) EXPECT_GT(pours[next] - pours[next - 1], 0.75);
  EXPECT_TRUE(game.solve());
}

// Cuts one item of these kinds that flies clear of every other, with a short stroke across it.
void cutOne(Game& game, const std::vector<std::string>& kinds) {
  const auto whole = [&] {
    std::vector<Seen> items;
    for (const char* pattern : {"MiniGameSlice_Head_use_?.png", "MiniGameSlice_Head_use_??.png"}) {
      for (const Seen& item : game.look().all(pattern)) items.push_back(item);
    }
    return items;
  };
  for (const double giveUp = game.time() + 60; game.time() < giveUp; game.step()) {
    for (const std::string& kind : kinds) {
      for (const Seen& item : game.look().all(kind)) {
        const Vec2 at = item.centre();
        const Rect stroke = Rect::around(at, {320, 320});
        if (at.y < 300 || at.y > 800 ||
            std::ranges::count_if(whole(), [&](const Seen& other) { return other.box.meets(stroke); }) > 1)
          continue;
        game.down(at - Vec2{20, 0});
        game.slide(at + Vec2{20, 0}, 2);
        game.up();
        return;
      }
    }
  }
  ADD_FAILURE() << "nothing to cut";
}

TEST(Slicing, ABadCutTakesATwentiethOfTheJugAndNeverBelowEmpty) {
  Game game({.screen = "fruit_ninja"});
  const auto jug = [&] { return game.percentOf("FruitNinjaJugFill1.png"); };
  const std::vector<std::string> bad{"MiniGameSlice_Head_use_[89].png", "MiniGameSlice_Head_use_1[01].png"};
  game.wait(4.3);
  EXPECT_EQ(jug(), 0) << "after the demonstration";
  cutOne(game, bad);
  game.wait(0.5);
  EXPECT_EQ(game.timesPlayed("kill_germs_*"), 1);
  EXPECT_EQ(jug(), 0) << "a bad cut when empty";

  game.playUntil([&] { return jug() >= 15; });
  game.wait(0.5);
  const float before = jug();
  cutOne(game, bad);
  game.wait(0.5);
  EXPECT_EQ(game.timesPlayed("kill_germs_*"), 2);
  EXPECT_EQ(jug(), before - 5);
}

TEST(DropCatching, AWantedDropFillsTheTubeAndAnyOtherTakesItBack) {
  Game game({.screen = "DropBloodMinigame"});
  const auto catchOne = [&](const char* drops, const char* splash) {
    game.down(game.placeOf("DBM_Tube.png"));
    while (game.timesPlayed(splash) == 0 && game.time() < 200) {
      // Far from every drop, until one of this kind is at the rim.
      float x = 45;
      for (const Seen& drop : game.look().all("DBM_ColorDrop*"))
        x = std::abs(drop.centre().y - 200) < 70 && drop.centre().x < 150 ? 720 : x;
      for (const Seen& drop : game.look().all(drops)) x = std::abs(drop.centre().y - 210) < 30 ? drop.centre().x : x;
      game.move({x, 50});
    }
    game.up();
    game.wait(1);
  };
  const auto liquid = [&] { return game.percentOf("DBM_ProgressItem?.png"); };
  const auto right = [&] { catchOne("DBM_ColorDrop?.png", "sfxDropDip.mp3"); };
  const auto wrong = [&] { catchOne("DBM_ColorDrop?_1.png", "sfxDropWrong.mp3"); };
  wrong();
  EXPECT_EQ(liquid(), 0) << "wrong at the bottom";
  game.forgetEvents();
  right();
  EXPECT_EQ(liquid(), 14) << "wrong at the bottom, right";
  game.forgetEvents();
  right();
  EXPECT_EQ(liquid(), 28) << "wrong at the bottom, right, right";
  game.forgetEvents();
  wrong();
  EXPECT_EQ(liquid(), 14) << "wrong at the bottom, right, right, wrong";

  // Once it is full, the tube cannot be taken again.
  game.playUntil([&] { return liquid() == 100; });
  const Vec2 tube = game.placeOf("DBM_Tube.png");
  game.down(tube);
  game.slide(tube + Vec2{200, 0});
  EXPECT_THAT(game.placeOf("DBM_Tube.png"), IsAt(tube));
  game.up();
  const std::string colour = game.look().any("DBM_ProgressItem?.png").file;
  game.solve();
  EXPECT_TRUE(game.shows(colour));
}

TEST(DropCatching, NothingIsCaughtBeforeTheTubeIsDraggedOrOnceItIsLetGo) {
  Game game({.screen = "DropBloodMinigame"});
  const auto caught = [&] { return game.timesPlayed("sfxDrop*"); };
  const Vec2 tube = game.placeOf("DBM_Tube.png");
  game.down(tube);
  game.wait(40);
  EXPECT_EQ(caught(), 0) << "held, but not dragged";
  game.slide(tube - Vec2{60, 0});
  game.up();
  game.wait(1.1);  // for a drop that was caught on the way
  const int before = caught();
  game.wait(40);
  EXPECT_EQ(caught(), before) << "let go";
}

// A caught drop takes a second to slide into the tube when it is wanted, and 0.6 s when it is not; after that only the
// rest keeps out a drop that comes within 1.2 s of the catch. Such pairs are rare, so the player waits for an unwanted
// drop that another follows closely, catches it and holds the tube under the other, until it has seen three.
TEST(DropCatching, EachCatchIsFollowedByARestOfOnePointTwoSeconds) {
  constexpr double kRest = 1.2, kLongEnough = 0.11;  // the screen looks for a drop at the tube ten times a second
  struct Drop {
    float x;
    double arrives;  // at the catching line
    bool wanted;
  };
  Game game({.screen = "DropBloodMinigame"});
  const Vec2 tube = game.placeOf("DBM_Tube.png");
  game.down(tube);
  std::map<long, float> heights;  // of the drops' boxes, by where they fall
  Drop first{}, second{};         // the pair that the player waits for
  bool waiting = true;
  std::vector<double> caught;
  double restEnds = 0, atTheTubeSince = -1, countedRest = -1;
  int turnedAway = 0;
  while (turnedAway < 3 && game.time() < 300) {
    const Sight sight = game.look();
    const Rect line = sight.any("BS_XrayLine.png").box;  // hidden, beside the tube

    // Each falling drop, and when it will reach the line, by its fall since the last step.
    std::map<long, float> now;
    std::vector<Drop> drops;
    for (const Seen& box : sight.everything()) {
      if (box.file != "DummyInterSect.png") continue;
      const long key = std::lround(box.centre().x);
      now[key] = box.box.min.y;
      if (!heights.contains(key) || heights[key] <= box.box.min.y) continue;
      const double speed = (heights[key] - box.box.min.y) * 60;
      const bool wanted = std::ranges::any_of(sight.all("DBM_ColorDrop?.png"), [&](const Seen& drop) {
        return std::abs(drop.centre().x - box.centre().x) < 1;
      });
      drops.push_back({box.centre().x, game.time() + (box.box.min.y - line.max.y) / speed, wanted});
    }
    heights = now;
    const auto falling = [&](const Drop& drop) { return now.contains(std::lround(drop.x)); };

    if (!waiting && game.time() > (falling(first) ? first.arrives + 0.5 : second.arrives + 0.3)) waiting = true;
    if (waiting) {
      for (const Drop& one : drops) {
        for (const Drop& other : drops) {
          const double gap = other.arrives - one.arrives;
          if (!one.wanted && one.arrives > std::max(game.time() + 0.3, restEnds + 0.1) && gap > 0.75 && gap < 1.1) {
            std::tie(first, second, waiting) = std::tuple(one, other, false);
          }
        }
      }
    }
    // Under the first until it is caught and then under the second; otherwise as far as can be from what falls.
    float x = 384;
    if (!waiting) {
      x = falling(first) ? first.x : second.x;
    } else {
      float room = 0;
      for (const float place : {45.f, 214.f, 384.f, 554.f, 725.f}) {
        float nearest = 1000;
        for (const Drop& drop : drops) nearest = std::min(nearest, std::abs(drop.x - place));
        if (nearest > room) std::tie(x, room) = std::pair(place, nearest);
      }
    }
    const std::size_t seen = game.events().size();
    game.move({std::clamp(x, 41.f, 729.f), tube.y});

    for (auto event = game.events().begin() + seen; event != game.events().end(); ++event) {
      const double slide = event->text == "sfxDropDip.mp3" ? 1 : event->text == "sfxDropWrong.mp3" ? 0.6 : 0;
      if (slide == 0) continue;
      caught.push_back(event->time - slide);
      restEnds = caught.back() + kRest - 0.02;
    }
    // A drop across the line for long enough to be caught, once the caught one is in.
    const Sight after = game.look();
    const Rect moved = after.any("BS_XrayLine.png").box;
    const bool atTheTube = std::ranges::any_of(
        after.everything(), [&](const Seen& it) { return it.file == "DummyInterSect.png" && it.box.meets(moved); });
    if (!atTheTube || game.time() >= restEnds) {
      atTheTubeSince = -1;
    } else if (atTheTubeSince < 0) {
      atTheTubeSince = game.time();
    } else if (game.time() - atTheTubeSince >= kLongEnough && countedRest != restEnds) {
      ++turnedAway;
      countedRest = restEnds;
    }
  }
  ASSERT_EQ(turnedAway, 3) << "drops that came to the tube in a rest";
  std::ranges::sort(caught);
  for (std::size_t next = 1; next < caught.size(); ++next) EXPECT_GT(caught[next] - caught[next - 1], kRest - 0.02);
}

TEST(TubeCare, TheTubeIsPouredOnceAndTheMarksFade) {
  Game game({.screen = "FaceSurgeryTubeView", .globals = {{"WhichTubeLiquid", 0}}});
  EXPECT_TRUE(game.shows("DBM_ProgressItem1.png"));
  const Vec2 home = game.placeOf("DBM_Tube.png");
  game.drag({600, 300}, {393, 510});
  EXPECT_THAT(game.placeOf("DBM_Tube.png"), IsAt(home));
  game.wait(9);
  EXPECT_THAT(game.rows(), IsEmpty()) << "a finger that did not land on the tube";
  game.drag({92, 494}, {92, 200});
  game.tapOn("DBM_Tube.png");
  EXPECT_EQ(game.timesPlayed("ClickSoft.mp3"), 1) << "it is still on its way home";

  game.wait(0.5);
  game.drag({92, 494}, {393, 510});
  game.wait(4);
  EXPECT_EQ(game.look().all("Pimple_Done_*").size(), 12);
  game.wait(3.6);
  EXPECT_FALSE(game.shows("Pimple_*"));
  game.wait(2);
  EXPECT_THAT(game.rows(), ElementsAre(4));
}

const WinningCount kCounts[] = {
    {"GermHoles",
     {.screen = "FaceSurgeryBloodView2"},
     played("kill_germs_*", 1),
     10,
     3},  // the first germ only shows how
    {"DropCatching",
     {.screen = "DropBloodMinigame"},
     [](const Game& game) { return int(std::lround(game.percentOf("DBM_ProgressItem?.png") / 14)); },
     7,
     0},
};
INSTANTIATE_WINNING_COUNTS(Face, kCounts);

}  // namespace
}  // namespace stage
