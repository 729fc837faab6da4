// Plays each screen's storyboard, and each random draw over its seeds; the tables are in storyboards/.
#include "stage/storyboard.h"

namespace stage {
namespace {

TEST_P(Storyboards, ShowWhatTheChildSeesAtEachMoment) {
  const Storyboard& board = GetParam();
  Game game(board.options);
  for (const Moment& moment : board.moments) {
    moment.reach(game);
    for (const See& see : moment.sees) {
      EXPECT_TRUE(see.holds(game)) << "at " << moment.name << " (" << game.time() << " s): " << see.words;
    }
  }
}

TEST_P(Draws, EachValueComesUpAndShowsAsDrawn) {
  const Draw& draw = GetParam();
  std::set<std::string> seen;
  for (int seed = 1; seed <= draw.seeds; ++seed) {
    Options options = draw.options;
    options.seed = seed;
    Game game(options);
    draw.reach(game);
    const std::vector<std::string> drawn = draw.drawn(game);
    EXPECT_FALSE(drawn.empty()) << "seed " << seed << ": nothing drawn could be seen";
    for (const std::string& value : drawn) {
      EXPECT_TRUE(draw.values.contains(value)) << "seed " << seed << ": " << value << " cannot be drawn";
      seen.insert(value);
    }
    if (draw.eachItem && drawn.size() > 1) {
      EXPECT_GT(std::set(drawn.begin(), drawn.end()).size(), 1u) << "seed " << seed << ": every item drew the same";
    }
    if (draw.mismatch) {
      EXPECT_EQ(draw.mismatch(game, drawn), "") << "seed " << seed;
    }
  }
  EXPECT_EQ(seen, draw.values) << "the values that came up over " << draw.seeds << " seeds";
}

}  // namespace

namespace story {

See checklist(int row) {
  return {
      fmt::format("the checklist shows the patient, tilted, and the ailment with its rows from the top, and the rows "
                  "up to {} ticked",
                  row),
      [=](const Game& game) {
        const std::map<std::string, int> now = globals();
        const int ailment = now.at("SurgeryNo"), rows = ailment == 3 ? 3 : 4;
        const Sight sight = game.look();
        const auto ticked = sight.all("ChkRightIcon.png");
        const auto patient = sight.find(fmt::format("CmnCharacter{}.png", now.at("WhichCharacter")));
        // Each row's icon stands below the one before, and a row's tick a little lower than its icon, on the right.
        std::vector<float> heights;
        for (int number = 1; number <= rows; ++number) {
          const auto icon = sight.find(fmt::format("Chk{}Icon{}.png", ailment, number));
          if (!icon || (!heights.empty() && icon->place.y >= heights.back())) return false;
          heights.push_back(icon->place.y);
        }
        const auto tickOn = [&](int number) {
          return std::ranges::any_of(ticked, [&](const Seen& tick) {
            const float below = heights[number - 1] - tick.place.y;
            return below > 15 && below < 45 && tick.place.x > 500;
          });
        };
        for (int number = 1; number <= row; ++number) {
          if (!tickOn(number)) return false;
        }
        return sight.find("Common_checkList.png") && patient && std::abs(patient->rotation - 9) < 0.5f &&
               sight.all("CmnCharacter*.png").size() == 1 &&
               sight.find(fmt::format("cmn_SuregeryIcon{}.png", ailment)) &&
               sight.all("cmn_SuregeryIcon*.png").size() == 1 &&
               sight.all(fmt::format("Chk{}Icon[0-9].png", ailment)).size() == std::size_t(rows) &&
               sight.all("Chk*Icon*.png").size() == std::size_t(rows) + ticked.size() &&
               ticked.size() == std::size_t(row);
      }};
}

}  // namespace story
}  // namespace stage
