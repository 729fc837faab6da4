// Every screen is won by its player, and every route is played from the title to the star.
#include "game/app/screens.h"
#include "stage/monkey.h"
#include "stage/player.h"
#include "stage/routes.h"
#include "stage/testing.h"

namespace stage {
namespace {

class EveryScreen : public testing::TestWithParam<game::ScreenEntry> {};

TEST_P(EveryScreen, IsWonByItsPlayerOnEveryLook) {
  const Player* player = Player::of(GetParam().name);
  ASSERT_TRUE(player);
  // The look is the seed as well, so the five rounds differ in their draws and not just in
  // WhichCharacter.
  for (int look = 1; look <= 5; ++look) {
    SCOPED_TRACE(testing::Message() << "seed and look " << look);
    Game game({.seed = std::uint32_t(look), .screen = player->screen, .globals = {{"WhichCharacter", look}}});
    if (player->winnable) {
      ASSERT_TRUE(game.solve());
    } else {
      // A screen that cannot be won just runs: the condition never holds, so play stops at the
      // limit of 10, and the rows are compared all the same.
      game.playUntil([] { return false; }, 10);
    }
    EXPECT_EQ(game.rows(), player->rows);
  }
}

const Audience kFailOnError{[](const Event& event) { EXPECT_NE(event.kind, Event::error) << event.text; }};

TEST_P(EveryScreen, SurvivesAToddler) {
  for (const std::uint32_t seed : {1, 2}) toddle({.seed = seed, .screen = GetParam().name}, kFailOnError, 60);
}

TEST(TheWholeGame, SurvivesAToddler) { toddle({}, kFailOnError, 900); }

TEST(TheWholeGame, IsTheSameForTheSameSeedAndTouches) {
  const auto story = [](std::uint32_t seed) {
    Game game({.seed = seed, .screen = "FaceSurgeryView"});
    for (int screens = 0; screens < 5; ++screens) game.solve();
    return std::pair{game.time(), game.texts(Event::sound)};
  };
  EXPECT_EQ(story(5), story(5));
  // Without this line a game that ignored its seed would pass, since the line above asks just that
  // two runs with one seed agree in time and in the order of their sounds.
  EXPECT_NE(story(5), story(6));
}

INSTANTIATE_TEST_SUITE_P(, EveryScreen, testing::ValuesIn(game::allScreens().begin(), game::allScreens().end()),
                         [](const auto& info) { return info.param.name; });

class EveryRoute : public testing::TestWithParam<Route> {};

TEST_P(EveryRoute, CuresThePatientAndEarnsAStar) {
  Game game;
  int stars = 0;
  // The callback empties the event list and notes the stars, so the checks below see what came
  // after it: the screens from the route's second one on, and one star more than was noted.
  ASSERT_TRUE(playRoute(game, GetParam(), [&] {
    game.forgetEvents();
    stars = engine::store().number(game::kStarsKey);
  }));

  std::vector<std::string> screens(GetParam().screens.begin() + 1, GetParam().screens.end());
  screens.insert(screens.end(), {"EntryRoomView", "MainRoom"});
  EXPECT_EQ(game.texts(Event::screen), screens);
  EXPECT_THAT(game.rows(), ElementsAre(1, 2, 3, 4));
  EXPECT_EQ(engine::store().number(game::kStarsKey), stars + 1);
  EXPECT_EQ(engine::store().number(game::kCuredKey), 1);
  EXPECT_THAT(engine::audio().loops(), IsEmpty());
}

// Google Test needs unique names here, so no two routes may share their second screen.
INSTANTIATE_TEST_SUITE_P(, EveryRoute, testing::ValuesIn(routes()),
                         [](const auto& info) { return info.param.screens[1]; });

}  // namespace
}  // namespace stage
