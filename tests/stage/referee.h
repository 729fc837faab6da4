// The rules that every screen keeps, checked after every step of every stage: hints, sounds, what a finger still
// holds after a step, where held things may go and where they come to rest. It sees what a test sees (the nodes, the
// sounds, the events and the fingers) and reports a breach as an error that names the screen, the time and the rule.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "stage/sight.h"

namespace stage {

class Stage;
struct Event;

class Referee {
 public:
  explicit Referee(Stage& stage);

  void hear(const Event& event);
  void afterStep();
  // Counts the steps finished, by the rows of the checklist or by a win.
  int stepsDone() const { return stepsDone_; }
  // The picture of what a finger carries that its screen keeps within limits, if anything.
  const std::string& limitedThingCarried() const { return limitedCarried_; }
  // Where the smallest thing that a finger carries shows, from the finger, if it carries one.
  std::optional<Vec2> carriedFromFinger() const;
  // Counts what the running screen has counted done so far.
  int progressHere() const { return progressHere_; }
  // Counts the praises and full bars of the running screen: the steps that may end a tool's work.
  int praisedHere() const { return praisedHere_; }

 private:
  using Places = std::unordered_map<const void*, Vec2>;
  struct Hint {
    Vec2 place;
    std::string name;
    bool isHand;
    Vec2 tip;  // where it points
    int opacity = 255;
  };
  // A thing under a point, and where it stood.
  struct Under {
    const void* node;
    Vec2 place;
  };
  // Where a hint has pointed since it showed there, and what it points at.
  struct Pointing {
    Vec2 tip;
    double since = 0, seen = 0;
    std::vector<Under> under;      // what lay under the tip as it came there
    bool looked = false;           // whether it has settled and been seen what it points at
    const void* target = nullptr;  // the smallest of those that stood still as it settled, if any
    double goneSince = -1;         // since when that thing has been away from the tip
    std::string targetFile;        // its picture as it settled
    std::string changedTo;         // another picture that it has shown since, and since when
    double changedAt = -1;
  };
  // One way of the hint hand, from where it shows to the farthest point it reaches.
  struct Glide {
    Vec2 start, farthest;
    double since;
    bool judged = false;
    Vec2 startTip, farthestTip;  // where the finger points from and to
    // Whether the point lies beside the line of the glide.
    bool runsBy(Vec2 point) const;
  };
  // Moves in a row that a thing kept pace with a finger, and which ways they went.
  struct Streak {
    int moves = 0;
    std::set<int> directions;
  };
  // A finger that is down, and what it has been seen to carry.
  struct Finger {
    Vec2 at{}, downAt{};
    double downTime = 0;
    std::vector<std::pair<const void*, Rect>> under;  // what lay under the finger as it went down, and where
    Places placesBefore;                              // where everything stood before it went down
    std::set<const void*> drifting;                   // what was moving by itself then
    std::unordered_map<const void*, Streak> streaks;
    int moves = 0;  // that told something
    std::set<const void*> carried;
    bool stepDone = false;           // a step was finished while it was down
    bool handShownSince = false;     // the hint hand has shown in every step since it went down
    std::optional<Glide> following;  // the hand's way, if it went down where that starts
    Vec2 lastMove{};                 // in the last step
    double pushedSince = -1;         // since when it has pushed what it carries against the end of its way, if it does
  };
  // A thing that was carried and has been let go.
  struct LetGo {
    const void* node;
    double time;
    Vec2 at;
    double stillSince;
    std::optional<Vec2> home;  // where it stood before the finger went down, if the finger held it to the end
    double takenAt;
    bool followed;  // let go where the hand showed, from where it starts
  };

  void countProgress();
  void markUsedTool();
  void praise();
  void watchEndedTool(const Sight& sight, int number, Vec2 moved);
  void winGame();
  void comeToRest();
  void finishStep();
  void watchFingers(const Sight& sight);
  void judgeCarried(Finger& finger, const std::vector<const Seen*>& carried);
  void watchPushed(const Sight& sight, Finger& finger, Vec2 moved);
  void watchLetGo(const Sight& sight);
  void watchHints(const Sight& sight);
  void watchGlide(const Sight& sight, const std::map<const void*, Hint>& hints);
  void watchPointing(const Sight& sight, const std::map<const void*, Hint>& hints);
  void watchArrows(const Sight& sight, const std::map<const void*, Hint>& hints);
  void watchHintTaps(const Sight& sight);
  void watchHintsAsToolsGo(const std::map<const void*, Hint>& hints);
  void watchMarksReached(const std::map<const void*, Hint>& hints);
  std::optional<Vec2> arrowsMark(const Sight& sight, const std::map<const void*, Hint>& hints, const Hint& arrow) const;
  int screensOpened() const;
  bool showsSomethingAt(const Sight& sight, const std::map<const void*, Hint>& hints, Vec2 point) const;
  std::vector<Under> smallThingsAt(const Sight& sight, const std::map<const void*, Hint>& hints, Vec2 point) const;
  void watchSounds(const Sight& sight);
  void judgePraiseAtTheEnd();
  void watchEffects(const Sight& sight);
  std::set<std::pair<int, double>> fingersDown() const;
  struct TouchLoop;
  void watchPushedLoop(const std::string& file, const TouchLoop& touch);
  void watchMaker(const Sight& sight, unsigned sound, const std::string& file, const std::string& maker);
  void watchPlaces(const Sight& sight);
  void watchAfterSteps(const Sight& sight);
  void watchRest(const Sight& sight);
  void checkDue();

  void blame(const std::string& rule, const std::string& subject);

  Stage& stage_;
  std::string screen_, lastScreen_;
  double screenOpened_ = 0, lastScreenOpened_ = 0;
  int lastRow_ = -1;
  std::set<std::string> blamed_;
  int stepsDone_ = 0, progressHere_ = 0;
  std::string limitedCarried_;
  struct Tool {
    const void* node = nullptr;
    Vec2 at{};
    std::string file;
  };
  Tool lastTool_;        // the last thing that a finger took and let go
  double toolDue_ = -1;  // when it must have been put away
  std::optional<Vec2> toolAtRow_;
  using Taken = std::pair<const void*, std::string>;  // a thing, by its picture, since a screen may dress a tool anew
  Taken lastTaken_;                                   // what the last finger to let go carried
  std::set<Taken> usedTools_;
  int praisedHere_ = 0;
  // What a finger held as a step was praised, until it is seen whether the screen took it from the finger.
  struct Held {
    int finger;
    const void* node;
    std::string file;
    bool fresh;               // until the step of the praise has been looked at
    std::set<int> stillWays;  // across, or up and down, as the finger moved
  };
  std::optional<Held> heldAtPraise_;
  double wonAt_ = -1;
  std::set<const void*> shownAtWin_;
  bool won_ = false, winShown_ = false;  // by what shows the win, and whether what goes as it is won has shown
  std::set<const void*> thereAtWin_;     // what there was as the game was won
  double restFrom_ = 0;                  // when what it stops has come to rest
  int touchesAtWin_ = 0;                 // the touches begun by then

  Places lastPlaces_, placesBefore_;  // where everything was a step ago, and two
  std::unordered_map<const void*, float> lastPercents_;
  std::map<int, Finger> fingers_;
  std::vector<LetGo> letGo_;

  std::map<const void*, Hint> hintsBefore_;  // the hints that showed in the step before
  double progressAt_ = -1;                   // when the game last counted a step done
  double missedAt_ = -1;                     // when a thing came back home from a drop that did nothing
  bool hintedHere_ = false;                  // whether this screen has shown a hint
  std::map<const void*, Hint> hintsAtProgress_;
  std::optional<Glide> glide_, lastGlide_, doneGlide_;  // the hand's way now, the last one seen whole, and the done one
  double handGoneAt_ = -1;                              // when the hint hand last hid
  int handOpacity_ = 0;                                 // a step ago
  int doneMarks_ = 0;
  std::map<const void*, Pointing> pointing_;

  struct Due {
    double time;
    double since;
    std::string rule;
  };
  std::vector<Due> praiseDue_;
  std::map<unsigned, std::string> startedOn_;  // the screen on which each effect started
  std::set<unsigned> runningOn_;               // those that their screen let run on into the next
  struct TouchLoop {
    std::set<std::pair<int, double>> touches;  // the fingers that were down as it began, and since when
    double overAt;                             // when the last of them lifted, once it has
    bool carried = false;                      // whether it has gone with a finger, on what the finger holds
  };
  std::map<unsigned, TouchLoop> touchLoops_;       // the loops that began while a finger was down
  std::map<const void*, TouchLoop> touchEffects_;  // the particle effects that began while a finger was down
  std::map<unsigned, double> makerMovedAt_;        // when what makes each loop that runs by itself last moved
  std::map<const void*, Vec2> emittingBefore_;     // the effects that emitted a step ago, and where
  int touchesSeen_ = 0;
  std::set<const void*> ranUntouched_;
  double gameWonAt_ = -1;  // when the running screen's game was won: a full bar, the last row or the win picture
  struct Repeats {
    double at = -1;   // when it last played
    int touches = 0;  // the touches begun by then
    int times = 0;    // in a row, each soon after the last, untouched
  };
  std::map<std::string, Repeats> oneShots_;
  double tickedAt_ = -1, praisedAt_ = -1;
  std::vector<double> praisesHere_;  // when the running screen's own praises were heard
  bool popupShowing_ = false;
  double popupAt_ = -1;  // when the exit popup last showed
  double fadeEnded_ = -1;
  bool wasFading_ = false;

  // A finger that went down on what a hint marks, and what came of it once it lifted.
  struct HintTap {
    std::string hint;
    Vec2 at;
    double downAt, liftedAt;
    const void* target;
    std::string targetFile;
    int screens;               // opened as it went down
    std::vector<Under> under;  // what lay under it then
  };
  std::map<int, HintTap> hintTaps_;
  std::vector<HintTap> tapsToCount_;
  std::set<int> fingersSeen_;
  std::set<const void*> showingBefore_;                          // what showed a step ago
  std::map<const void*, std::pair<double, int>> touchesAtHint_;  // the touches begun as each hint came
  int touchesCounted_ = 0;
  double touchAt_ = -100, touchBefore_ = -100;  // when the last touch began, and the one before
  // The hint that goes as the tool that a finger held is let go, once it is, and when the last finger lifted.
  std::string hintOfLetGo_;
  double letGoAt_ = -1;
  // Since when what a finger carries has stood on what each ring or arrow marks, and the progress counted then.
  std::map<const void*, std::pair<double, int>> markReached_;
  double barMovedAt_ = -1;
};

}  // namespace stage
