// The player plays to one short of the count that wins, and then to the count itself; the tables are beside each
// level's other tests.
#include "stage/testing.h"

namespace stage {
namespace {

TEST_P(WinsOnTheCount, OneShortShowsNoRowAndTheLastShowsIt) {
  const WinningCount& rule = GetParam();
  Game game(rule.options);
  const std::string screen = game.screen();
  const auto reaches = [&](int count) {
    game.playUntil([&] { return rule.count(game) >= count; });
    EXPECT_EQ(rule.count(game), count) << "counted in one step";
    game.wait(rule.settle);
    EXPECT_EQ(rule.count(game), count) << "counted without a touch";
  };

  reaches(rule.wins - 1);
  ASSERT_THAT(game.rows(), IsEmpty()) << "one short";
  ASSERT_EQ(game.screen(), screen) << "one short";

  reaches(rule.wins);
  if (rule.row) {
    EXPECT_THAT(game.rows(), ElementsAre(rule.row));
  } else {
    EXPECT_NE(game.screen(), screen);
  }
}

}  // namespace
}  // namespace stage
