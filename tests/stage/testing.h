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
  explicit Game(const Options& options = {}) : Stage(options) { forgetEvents(); }
  ~Game() override { EXPECT_THAT(texts(Event::error), IsEmpty()); }

  bool shows(const std::string& pattern) const { return look().find(pattern).has_value(); }
  Vec2 placeOf(const std::string& pattern) const { return look().any(pattern).centre(); }
  float percentOf(const std::string& pattern = "BCM_Progressbar.png") const { return *look().any(pattern).percent; }
  void tapOn(const std::string& pattern) { tap(look().find(pattern).value().centre()); }
  // Lets the screen's player play until this shows.
  bool playUntilShows(const std::string& pattern) {
    return playUntil([&] { return shows(pattern); });
  }
  // Waits for the checklist to swing in, closes it, and waits until it has gone.
  void closeChecklist() {
    wait(0.7);
    tapOn("settingClose.png");
    wait(0.65);
  }
};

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
