// What sets a screen apart from the rules that every screen keeps. Each screen's facts are written once, with their
// reasons, beside its player in tests/players/; the referee asks for them, and knows no screen by name.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "stage/sight.h"

namespace stage {

struct Facts {
  // How its game is won where it shows no last row: a picture that shows, or that has gone once it has shown, or a
  // bar that is full.
  struct Win {
    std::string picture;
    bool gone = false;
    bool full = false;
  };
  // What its game lets move on once it is won.
  struct MovesOn {
    enum Which { madeBefore, madeAfter, any };
    std::string pattern;
    Which which = madeBefore;  // those there at the win, those made after it, or both
  };
  // Where it keeps what a finger holds: where the thing stands stays in one of the boxes for its picture.
  struct Limit {
    std::string file;
    Rect place;
  };

  std::string screen;
  std::optional<Win> win;
  std::vector<MovesOn> movesOnAfterAWin;
  // What it shows for each step that is done, where it shows no row, bar or praise for it.
  std::vector<std::string> marksAStep;
  // The tools that are not shown the way again after a drop that missed; or, where `hintedAgainOnly` is given, every
  // tool but those.
  std::vector<std::string> noHintAfterAMiss, hintedAgainOnly;
  // Hints that mark where a tool is to go, not a spot to tap.
  std::vector<std::string> marksWhereAToolGoes;
  // Tools that cover what their hint marks long before they may be let go there.
  std::vector<std::string> coverTheirMarkEarly;
  // Tools whose hint hand stops short of where the step counts, so that a tool let go just at its end misses.
  std::vector<std::string> handStopsShort;
  // The hint, by the tool that it shows the way for, that goes as that tool is let go.
  std::map<std::string, std::string> goesAsItIsLetGo;
  // The sounds that it stops as it leaves for the next screen, and those that it lets run on there: by the next
  // screen and the sound (a pattern).
  std::vector<std::pair<std::string, std::string>> stopsAsItLeaves, runsOn;
  // Loops that it runs by itself once a touch has begun them, by the sound, and the picture of what makes each, whose
  // sound stops as it stands still or hides (empty: the loop runs on until the game ends).
  std::map<std::string, std::string> runsByItself;
  // Loops that it lets sound on while a finger holds what makes them against the end of its way.
  std::vector<std::string> soundsAtItsEnd;
  // How long before its last row a praise of its own comes, where its game ends with one.
  std::optional<double> praiseBeforeItsRow;
  // It lets a finger take what it holds out of the window.
  bool letsItLeaveTheWindow = false;
  // What it sends to a finger wherever it goes down, and leaves where it is let go ("*": everything).
  std::vector<std::string> goesAnywhere;
  std::vector<Limit> limits;
};

// The facts of a screen; none, for a screen that has nothing of its own.
const Facts& factsOf(const std::string& screen);

// Signs these screens' facts up, from a static object beside their players.
struct FactsSignUp {
  template <std::size_t count>
  explicit FactsSignUp(const Facts (&facts)[count]) {
    for (const Facts& screen : facts) signUp(screen);
  }
  static void signUp(const Facts& facts);
};

// Boxes for the limits, with half a unit of slack.
constexpr float kFar = 1e6f, kLimitSlack = 0.5f;
constexpr Rect below(float y) { return {{-kFar, -kFar}, {kFar, y + kLimitSlack}}; }
constexpr Rect above(float y) { return {{-kFar, y - kLimitSlack}, {kFar, kFar}}; }
constexpr Rect across(float left, float right) { return {{left - kLimitSlack, -kFar}, {right + kLimitSlack, kFar}}; }
constexpr Rect upright(float bottom, float top) { return {{-kFar, bottom - kLimitSlack}, {kFar, top + kLimitSlack}}; }

}  // namespace stage
