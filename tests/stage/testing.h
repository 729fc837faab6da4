// For tests: a stage on which any error, such as a missing file, fails the test.
#pragma once

#include <gmock/gmock.h>

#include <filesystem>

#include "game/app/state.h"
#include "stage/stage.h"

namespace stage {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class Game : public Stage {
 public:
  explicit Game(const Options& options = {}) : Stage(options) {
    setUp_.assign(events().begin() + std::ptrdiff_t(setUpBegins()), events().end());
    forgetEvents();
  }
  ~Game() override { EXPECT_THAT(texts(Event::error), IsEmpty()); }

  bool shows(const std::string& pattern) const { return look().find(pattern).has_value(); }
  Vec2 placeOf(const std::string& pattern) const { return look().any(pattern).centre(); }
  float percentOf(const std::string& pattern = "BCM_Progressbar.png") const { return *look().any(pattern).percent; }
  void tapOn(const std::string& pattern) { tap(look().find(pattern).value().centre()); }
  // Lets the screen's player play until this shows.
  bool playUntilShows(const std::string& pattern) {
    return playUntil([&] { return shows(pattern); });
  }
  // What has come since the moment began that a storyboard is coming to: the files heard, or the host's methods
  // asked for, in order. The first moment has the screen's set-up too.
  void beginMoment() {
    momentBegan_ = events().size();
    ++moments_;
  }
  std::vector<Event> eventsOfTheMoment(Event::Kind kind) const {
    std::vector<Event> found;
    for (const Event& event : moments_ == 1 ? setUp_ : std::vector<Event>{}) {
      if (event.kind == kind) found.push_back(event);
    }
    for (std::size_t event = std::min(momentBegan_, events().size()); event < events().size(); ++event) {
      if (events()[event].kind == kind) found.push_back(events()[event]);
    }
    return found;
  }
  std::vector<std::string> sinceTheMoment(Event::Kind kind) const {
    std::vector<std::string> found;
    for (const Event& event : eventsOfTheMoment(kind)) found.push_back(event.text);
    return found;
  }
  // Waits for the checklist to swing in, closes it, and waits until it has gone.
  void closeChecklist() {
    wait(0.7);
    tapOn("settingClose.png");
    wait(0.65);
  }

 private:
  std::size_t momentBegan_ = 0;
  int moments_ = 0;
  std::vector<Event> setUp_;  // the events of the screen's set-up
};

// The count that wins a screen: one short of it shows no row and leaves the game running, and the last one shows the
// row without another touch. The screen's player plays; the count is read off what is seen and heard.
struct WinningCount {
  std::string name;  // for the test's name
  Options options;
  std::function<int(const Game&)> count;
  int wins;
  int row;            // 0: winning opens the next screen instead
  double settle = 4;  // how long the game is watched, untouched, after each count
};

inline void PrintTo(const WinningCount& rule, std::ostream* out) { *out << rule.name; }

class WinsOnTheCount : public testing::TestWithParam<WinningCount> {};

// Counts how often a sound has played, less those that do not count.
inline std::function<int(const Game&)> played(const std::string& pattern, int less = 0) {
  return [=](const Game& game) { return game.timesPlayed(pattern) - less; };
}

#define INSTANTIATE_WINNING_COUNTS(group, table)                            \
  INSTANTIATE_TEST_SUITE_P(group, WinsOnTheCount, testing::ValuesIn(table), \
                           [](const auto& info) { return info.param.name; })

MATCHER_P(IsAt, place, "") {
  *result_listener << "which is (" << arg.x << ", " << arg.y << ")";
  return glm::distance(arg, Vec2(place)) < 0.05f;
}

// An empty folder that goes with the test.
class Scratch {
 public:
  Scratch() : path_(testing::TempDir() + "mediwinks-XXXXXX") { EXPECT_TRUE(mkdtemp(path_.data())); }
  ~Scratch() { std::filesystem::remove_all(path_); }
  std::string operator/(const std::string& name) const { return path_ + '/' + name; }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace stage
