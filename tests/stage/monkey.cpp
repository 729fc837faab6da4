/*
 * Plays a stage with random touches of up to three fingers, mixed with the back button and visits
 * to the background. The choices come from generators seeded with the stage's seed, so that a
 * round can be repeated. monkey() runs one spell and lifts its fingers at the end, while toddle()
 * alternates such spells with the screen's own player, then checks that the game can still be won
 * or at least still takes input.
 */
#include "stage/monkey.h"

#include <fmt/core.h>

#include <random>

#include "game/app/state.h"
#include "stage/player.h"

namespace stage {
namespace {

constexpr int kFingers = 3;
constexpr float kDrag = 50, kScrub = 80;

class Monkey {
 public:
  // The time is mixed in so that spells on one stage differ: at 1.5 seconds, 90 is added to the
  // seed's product.
  explicit Monkey(Stage& stage) : stage_(stage), whim_(stage.seed() * 104729 + std::lround(stage.time() * 60)) {}

  // Out of 1000 turns, about 2 go back, 1 visits the background and the others use a finger: the
  // first in three of four, else one of the other two.
  void act() {
    const float roll = share();
    if (roll < 0.002f) {
      stage_.back();
    } else if (roll < 0.003f) {
      visitBackground();
    } else {
      useFinger(share() < 0.75f ? 0 : 1 + whim_() % (kFingers - 1));
    }
  }

  // The next spell's monkey takes all fingers to be up, so none may stay down.
  void liftAll() {
    for (int finger = 0; finger < kFingers; ++finger) {
      if (fingers_[finger].down) stage_.up(finger);
    }
  }

 private:
  struct Finger {
    bool down = false;
    Vec2 position{}, goal{}, start{};
    float stride = 0;
  };

  bool alone() const {
    return std::ranges::none_of(fingers_, [](const Finger& finger) { return finger.down; });
  }

  float share() { return std::uniform_real_distribution<float>()(whim_); }

  // Unseen hit boxes are aimed at too: a drag has to end on them to do anything.
  Vec2 aim() {
    const Rect window = stage_.window();
    // The window is always in the list, so there is something to pick even when no thing
    // qualifies.
    std::vector<Rect> boxes{window};
    if (share() < 0.85f) {
      const Sight sight = stage_.look();
      for (const Seen& thing : sight.everything()) {
        const Rect box = thing.box.overlap(window);
        const bool leaves = thing.file == "UP_ExitYes.png" && share() < 0.9f;
        if (!box.empty() && !leaves && (!thing.isSlot || share() < 0.1f)) boxes.push_back(box);
      }
    }
    const Rect box = boxes[whim_() % boxes.size()];
    return glm::mix(box.min, box.max, Vec2{share(), share()});
  }

  void useFinger(int number) {
    Finger& finger = fingers_[number];
    if (!finger.down) {
      if (share() > (number == 0 ? 0.3f : 0.15f)) return stage_.step();
      finger = {true, aim(), {}, {}, 5 + 80 * share()};
      finger.start = finger.position;
      // A goal equal to the position makes a press in place; otherwise the finger drags there.
      finger.goal = share() < 0.5f ? finger.position : aim();
      return stage_.down(finger.position, number);
    }
    const Vec2 way = finger.goal - finger.position;
    if (way != Vec2{}) {
      // The last stride lands exactly on the goal, so the way becomes exactly zero: 100 units at a
      // stride of 40 go 40, 80, 100.
      finger.position =
          glm::length(way) <= finger.stride ? finger.goal : finger.position + glm::normalize(way) * finger.stride;
      stage_.move(finger.position, number);
    } else if (share() < 0.3f) {
      // Now and then a child scrubs to and fro instead.
      const Rect window = stage_.window();
      const Vec2 scrub = finger.position + Vec2{share() < 0.5f ? -kScrub : kScrub, 0};
      finger.goal = share() < 0.4f ? glm::clamp(scrub, window.min + 1.f, window.max - 1.f) : aim();
      stage_.step();
    } else {
      // Cleared before alone() is asked, or this finger would count itself.
      finger.down = false;
      stage_.up(number);
      // Now and then a child stops after a drag, and waits to be shown what to do.
      if (number == 0 && glm::distance(finger.position, finger.start) > kDrag && share() < 0.3f && alone())
        stage_.wait(5);
    }
  }

  void visitBackground() {
    stage_.background();
    stage_.wait(share());
    stage_.foreground();
  }

  Stage& stage_;
  std::mt19937 whim_;
  Finger fingers_[kFingers];
};

}  // namespace

void monkey(Stage& stage, double seconds, const std::function<bool()>& enough) {
  Monkey monkey(stage);
  for (const double end = stage.time() + seconds; stage.time() < end && !(enough && enough());) monkey.act();
  monkey.liftAll();
}

double toddle(const Options& options, const Audience& audience, double seconds) {
  Stage stage(options, audience);

  const int opened = stage.screensOpened();
  // From the title, only time ends the round, as changing screens is part of it.
  const auto over = [&] {
    return stage.time() >= seconds || (!options.screen.empty() && stage.screensOpened() != opened);
  };
  std::mt19937 whim(options.seed);
  std::uniform_real_distribution<double> spell(0, 10);
  while (!over()) {
    monkey(stage, spell(whim), over);
    stage.playUntil(over, spell(whim) / 2);
  }

  const Player* player = Player::of(stage.screen());
  if (player && player->winnable) {
    stage.solve();
  } else if (!engine::input().enabled()) {
    stage.reportError(stage.screen() + ": input is stuck off");
  }
  return stage.time();
}

}  // namespace stage
