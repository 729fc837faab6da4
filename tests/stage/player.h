// Players do what a child could: they look at the screen, and touch it with one hand. They call no method of a
// screen and set no state. If a player cannot win, a picture's size or the game is wrong.
#pragma once

#include <functional>
#include <random>

#include "stage/sight.h"

namespace stage {

class Stage;

// One finger. It stays inside the window, moves at a hand's speed, and lands a few units off the spot.
// Whatever it is doing is broken off when a checklist swings in, the exit popup grows in or the screen changes, so a
// player may loop freely.
class Hand {
 public:
  Hand(Stage& stage, std::function<bool()> finished);

  // Closes overlays and lets the running screen's player take turns, until finished.
  void play();

  Sight look() const;
  // The front-most thing showing with this picture.
  std::optional<Seen> find(const std::string& pattern) const { return look().find(pattern); }
  // Whether a sound with this file name can still be heard.
  bool hears(const std::string& pattern) const;
  // How fast things with this picture move, in units a second, found by watching for one step.
  struct Moving {
    Seen thing;
    Vec2 velocity;
    Vec2 in(float seconds) const { return thing.centre() + velocity * seconds; }
  };
  std::vector<Moving> watch(const std::string& pattern);

  void wait(float seconds);
  void press(Vec2 point);
  // One step's worth of the way there. True once it has arrived.
  bool moveTowards(Vec2 point, float speed = kUsualSpeed);
  void moveTo(Vec2 point, float speed = kUsualSpeed);
  void lift();
  void tap(Vec2 point);
  void drag(Vec2 from, Vec2 to);
  // Back and forth, so far to either side of a point, so many times.
  void rub(Vec2 point, Vec2 reach, int times);

  Vec2 position() const { return position_; }
  // For a child's whims, from 0 to count - 1.
  int choose(int count) { return whim_() % count; }

  static constexpr float kUsualSpeed = 700, kTopSpeed = 1800;

 private:
  struct BrokenOff {};

  bool closeOverlay();
  bool popupShows() const;
  bool missOnce();
  bool followOnce();
  bool tapAHintOnce();
  std::optional<std::pair<Vec2, Vec2>> waitForTheHand(Vec2 (*tip)(const Seen&), bool toItsEnd);
  void scrubOnNothing();
  void reachOnce();
  void leadToAMarkOnce();
  bool stepTowards(Vec2 point, float speed);
  void restOnce();
  void check();
  bool tryTheUsedToolAgain();
  void wanderOn() const;
  Vec2 inWindow(Vec2 point) const;

  Stage& stage_;
  std::function<bool()> finished_;
  std::minstd_rand whim_;
  Vec2 position_{}, error_{};
  bool down_ = false;
  std::size_t rowsAtTurn_ = 0;
  int stepsAtTurn_ = 0, praisedAtTurn_ = 0;
  int screensAtTurn_ = 0;
  int rowShownOn_ = -1;  // the screen, by the count of screens opened, on which a row of its tools has shown
  bool popupAtTurn_ = false;
  std::optional<Vec2> lastPress_, usedToolAt_;
  double lastPressTime_ = -100;
};

// Signs a screen's player up. Define one for each screen, in tests/players/.
struct Player {
  // The globals that the screen is reached with.
  struct Arrival {
    int ailment = 0;
    int count = 0;  // of checklist showings
  };
  // Looks, and makes one sensible move or none. It is called again and again, from whatever state the screen is in,
  // and the finger is lifted after each turn.
  using Turn = void (*)(Hand&);

  // `rows` are those that winning shows. A screen that leads nowhere is not `winnable`.
  Player(std::string screen, Arrival arrival, std::vector<int> rows, Turn turn, bool winnable = true);
  static const Player* of(const std::string& screen);

  std::string screen;
  Arrival arrival;
  std::vector<int> rows;
  Turn turn;
  bool winnable;
};

}  // namespace stage
