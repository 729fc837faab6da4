#include "stage/referee.h"

#include <fmt/core.h>
#include <fnmatch.h>

#include <algorithm>
#include <tuple>
#include <utility>

#include "engine/engine.h"
#include "game/app/screens.h"
#include "game/app/state.h"
#include "stage/facts.h"
#include "stage/stage.h"

namespace stage {
namespace {

constexpr float kLeastMove = 2;  // units in a step: a smaller move of a finger tells nothing of who follows it
// Moves in a row kept pace with: a follower, if it went more than one way with the finger, or more moves if it lay
// under the finger as it went down.
constexpr int kStepsToFollow = 4, kStepsToCarry = 8;
constexpr float kReach = 60;             // how far from a thing a finger may go down and still take it
constexpr float kStill = 0.5f;           // units in a step that count as standing still
constexpr double kRestSeconds = 6;       // how long a thing let go may take to come to rest: a bottle pours for 5 s
constexpr float kHome = 20;              // how near its first place a thing let go must come to rest to be back home
constexpr double kHintAgain = 4.5;       // how soon a hint comes again after a drop that missed
constexpr double kAtRest = 0.5;          // how long it must stand still to be at rest
constexpr double kHintSteps = 2.0 / 60;  // how soon a hint goes once its step is done
constexpr float kHintMoved = 30;         // how far it must go instead, to point at the next step
constexpr double kGlideSeconds = 1;      // how long the hand takes to glide its way once
constexpr float kSameGlide = 15;         // how near two glides start and reach to be the same
constexpr int kFaint = 64;               // an opacity under which the hand has faded out
constexpr double kSettle = 0.3;          // how long a hint that has come stands before it is judged
constexpr float kBeside = 60;            // how far from a glide's line a thing may be and still be what it shows
constexpr Vec2 kRoomShare{0.9f, 0.6f};   // of the window's width and height: the room behind covers as much
constexpr float kSmallShare = 0.25f;     // of the window's area: what covers less may be what a hint points at
constexpr float kNear = 20;              // how far a hint's thing may sway or pulse and still be under it
constexpr double kTargetGone = 1;        // how long a hint may stand on once its thing has gone
constexpr double kForGood = 1;           // how long a changed picture must stay to show that its step is done
constexpr double kBetweenTaps = 0.5;     // how long the figure may be away between two taps on one spot
constexpr double kTickSeconds = 1, kTickSlack = 0.1;  // when a checklist tick is praised
constexpr double kSoundsOutlive = 1.5;  // how long a screen's one-shot sounds may run on once the next one shows
constexpr double kTouchLoop = 4;        // how long a tool may work on, and sound, once the touch that began it is over
constexpr double kPopupPress = 0.35;    // from the press of home or back to the popup's first showing
constexpr float kMusicVolume = 0.2f;
constexpr double kPutAway = 1.5;      // how soon after its row a used tool has gone
constexpr float kHeldBeside = 200;    // how far from the finger the screens hold things
constexpr double kTouchEffect = 1.5;  // how long a particle effect may run on once the touch that began it is over
constexpr double kLoopAfterWin = 1;   // how long a screen's loops may run on once its game is won
constexpr float kFull = 99.9f;        // a bar's percent that counts as full
constexpr double kComeToRest = 1;     // how soon after its win what a game stops has come to rest
// How soon after the last a child's touches could make an effect again, and how many in a row may come sooner.
constexpr double kFastestTaps = 0.15;
constexpr float kOnTheWay = 30;  // how near the hand's way a finger must go down and be let go to follow it
constexpr int kSoonerInARow = 4;
constexpr double kPraiseSlack = 0.1;  // how far from its time a game's last praise may come
constexpr double kPushedLoop = 0.1;   // how long a loop may sound on once what makes it is held against its end
constexpr double kStandingLoop = 1;   // and once what makes a loop that runs by itself stands still or hides
constexpr float kArrowReach = 150;    // how far on from its tip an arrow's thing may lie
constexpr double kTapSeconds = 0.5;   // how long a finger may stay down in a tap
constexpr double kTapCounts = 3;      // how soon the game counts a tap that a hint shows
constexpr double kCalm = 4;           // how long after a touch its screen may be busy with it

// The checklist and the exit popup, which swing and grow in over the screen.
bool onAnOverlay(const std::string& file) {
  static const char* const kPictures[] = {"Common_checkList.png",
                                          "Chk*.png",
                                          "cmn_SuregeryIcon*.png",
                                          "CmnCharacter*.png",
                                          "settingClose.png",
                                          "Tv_PopupBG.png",
                                          "UP_*.png",
                                          "Up_*.png"};
  return std::ranges::any_of(kPictures, [&](const char* picture) { return !fnmatch(picture, file.c_str(), 0); });
}

const std::set<std::string> kPraise{"amzing.mp3",  "Excellent.mp3", "GOOD_JOB.mp3", "owsome.mp3",
                                    "perfect.mp3", "Vary_Good.mp3", "Well_Done.mp3"};
const std::set<std::string> kHintPictures{"Hand_Indication.png", "Round_indication.png", "arrow.png"};

double now() { return engine::Engine::get().now(); }

bool isGameScreen(const std::string& name) {
  return std::ranges::find(game::allScreens(), name, &game::ScreenEntry::name) != game::allScreens().end();
}

bool fitsAny(const std::vector<std::string>& patterns, const std::string& file) {
  return std::ranges::any_of(patterns,
                             [&](const std::string& pattern) { return !fnmatch(pattern.c_str(), file.c_str(), 0); });
}

const Facts::Win* winOf(const std::string& screen) {
  const std::optional<Facts::Win>& win = factsOf(screen).win;
  return win ? &*win : nullptr;
}

bool movesOnAfterAWin(const std::string& screen, const std::string& file, bool madeAfter) {
  return std::ranges::any_of(factsOf(screen).movesOnAfterAWin, [&](const Facts::MovesOn& row) {
    return !fnmatch(row.pattern.c_str(), file.c_str(), 0) &&
           (row.which == Facts::MovesOn::any || (row.which == Facts::MovesOn::madeAfter) == madeAfter);
  });
}

bool marksAStep(const std::string& screen, const std::string& file) {
  return fitsAny(factsOf(screen).marksAStep, file);
}

bool givesNoHintAfterAMiss(const std::string& screen, const std::string& file) {
  const Facts& facts = factsOf(screen);
  if (!facts.hintedAgainOnly.empty()) return !fitsAny(facts.hintedAgainOnly, file);
  return fitsAny(facts.noHintAfterAMiss, file);
}

bool marksWhereAToolGoes(const std::string& screen, const std::string& hint) {
  return fitsAny(factsOf(screen).marksWhereAToolGoes, hint);
}

bool coversItsMarkEarly(const std::string& screen, const std::string& tool) {
  return fitsAny(factsOf(screen).coverTheirMarkEarly, tool);
}

bool handStopsShort(const std::string& screen, const std::string& file) {
  return fitsAny(factsOf(screen).handStopsShort, file);
}

std::string goesAsItIsLetGo(const std::string& screen, const std::string& tool) {
  const auto& goes = factsOf(screen).goesAsItIsLetGo;
  const auto hint = goes.find(tool);
  return hint == goes.end() ? "" : hint->second;
}

bool leavesWith(const std::vector<std::pair<std::string, std::string>>& sounds, const std::string& to,
                const std::string& file) {
  return std::ranges::any_of(
      sounds, [&](const auto& sound) { return sound.first == to && !fnmatch(sound.second.c_str(), file.c_str(), 0); });
}
bool stopsAsItLeaves(const std::string& from, const std::string& to, const std::string& file) {
  return leavesWith(factsOf(from).stopsAsItLeaves, to, file);
}
bool runsOn(const std::string& from, const std::string& to, const std::string& file) {
  return leavesWith(factsOf(from).runsOn, to, file);
}

std::optional<std::string> runsByItself(const std::string& screen, const std::string& file) {
  // The clock that a tool sets ticks for its minutes, on any screen.
  if (file == "Clock_Timer.mp3") return "";
  const auto& loops = factsOf(screen).runsByItself;
  const auto loop = loops.find(file);
  return loop == loops.end() ? std::nullopt : std::optional(loop->second);
}

bool soundsAtItsEnd(const std::string& screen, const std::string& file) {
  return fitsAny(factsOf(screen).soundsAtItsEnd, file);
}

std::optional<double> praiseBeforeItsRow(const std::string& screen) { return factsOf(screen).praiseBeforeItsRow; }

// The thing moved as far as the finger, the same way, along the axis that the finger mostly moved along, and along
// the other axis too or not at all: some things follow a finger only across or only up and down.
bool keptPace(Vec2 finger, Vec2 thing) {
  const int main = std::abs(finger.x) >= std::abs(finger.y) ? 0 : 1;
  for (int axis = 0; axis < 2; ++axis) {
    const bool along = std::abs(thing[axis] - finger[axis]) <= std::max(1.f, 0.2f * std::abs(finger[axis]));
    if (!along && (axis == main || std::abs(thing[axis]) > 1)) return false;
  }
  return true;
}

// Which of the four ways a move mostly goes.
int directionOf(Vec2 move) {
  return std::abs(move.x) >= std::abs(move.y) ? (move.x > 0 ? 0 : 1) : (move.y > 0 ? 2 : 3);
}

bool letsItLeaveTheWindow(const std::string& screen) { return factsOf(screen).letsItLeaveTheWindow; }

// The unseen boxes that the screens test touches and drops with.
bool isHitBox(const std::string& file) { return file.find("Dummy") != std::string::npos; }

bool goesAnywhere(const Seen& thing) {
  const auto& anywhere = factsOf(engine::Engine::get().scene()->name()).goesAnywhere;
  return std::ranges::find(anywhere, "*") != anywhere.end() || fitsAny(anywhere, thing.file);
}

const Seen* seenOf(const Sight& sight, const void* node) {
  for (const Seen& thing : sight.everything()) {
    if (thing.node == node && !thing.isSlot) return &thing;
  }
  return nullptr;
}

}  // namespace

Referee::Referee(Stage& stage) : stage_(stage) {}

void Referee::afterStep() {
  const Sight& sight = stage_.lastSight();
  if (fingers_.empty()) limitedCarried_.clear();
  if (const Facts::Win* win = winOf(screen_); win && !won_) {
    const auto found = sight.find(win->picture);
    const bool shows = found && (!win->full || (found->percent && *found->percent >= kFull));
    winShown_ |= shows;
    if (win->gone ? winShown_ && !shows : shows) {
      winGame();
      if (!win->full) finishStep();  // a full bar is a step of its own
    }
  }
  watchFingers(sight);
  watchLetGo(sight);
  watchHints(sight);
  watchSounds(sight);
  watchEffects(sight);
  watchPlaces(sight);
  watchAfterSteps(sight);
  watchRest(sight);
  checkDue();

  placesBefore_ = std::move(lastPlaces_);
  lastPlaces_.clear();
  lastPercents_.clear();
  for (const Seen& thing : sight.everything()) {
    if (thing.isSlot) continue;
    lastPlaces_[thing.node] = thing.place;
    if (thing.percent && thing.visible) lastPercents_[thing.node] = *thing.percent;
  }
}

void Referee::hear(const Event& event) {
  switch (event.kind) {
    case Event::screen:
      lastScreen_ = screen_;
      screen_ = event.text;
      lastScreenOpened_ = std::exchange(screenOpened_, now());
      letGo_.clear();
      hintsAtProgress_.clear();
      progressAt_ = missedAt_ = -1;
      glide_.reset();
      lastGlide_.reset();
      doneGlide_.reset();
      doneMarks_ = 0;
      hintedHere_ = won_ = winShown_ = false;
      progressHere_ = praisedHere_ = 0;
      heldAtPraise_.reset();
      lastTool_ = {};
      usedTools_.clear();
      toolDue_ = wonAt_ = -1;
      shownAtWin_.clear();
      touchEffects_.clear();
      emittingBefore_.clear();
      ranUntouched_.clear();
      gameWonAt_ = -1;
      praisesHere_.clear();
      oneShots_.clear();
      if (screen_ == "MainRoom") lastRow_ = 0;
      praiseDue_.clear();  // a screen that is left before its tick says nothing more
      break;
    case Event::checklist: {
      const int row = std::get<int>(event.value);
      if (isGameScreen(screen_) && lastRow_ >= 0 && row != lastRow_ + 1)
        blame("rows come in order", fmt::format("row {} after {}", row, lastRow_));
      lastRow_ = row;
      praiseDue_.push_back({now() + kTickSeconds + kTickSlack, now(), fmt::format("row {}", row)});
      if (row <= 2) markUsedTool();
      if (row <= 2 && lastTool_.node) {
        toolDue_ = now() + kPutAway;
        toolAtRow_.reset();
      }
      if (row >= 3) winGame();
      if (row >= 3) judgePraiseAtTheEnd();
      finishStep();
      break;
    }
    case Event::sound: {
      // Things that meet by themselves may each make a sound at once, but one that sounds again and again untouched
      // keeps meeting what it met.
      Repeats& repeats = oneShots_[event.text];
      if (!std::get<bool>(event.value) && repeats.at != now()) {
        const bool untouched = stage_.fingers().empty() && repeats.touches == stage_.touchesBegun();
        repeats.times = untouched && now() - repeats.at < kFastestTaps ? repeats.times + 1 : 0;
        repeats.at = now();
        repeats.touches = stage_.touchesBegun();
        if (repeats.times > kSoonerInARow)
          blame("where nothing is touched, an effect does not repeat faster than touches could make it", event.text);
      }
      if (event.text == "ItemRady.mp3") tickedAt_ = now();
      if (!kPraise.contains(event.text)) break;
      praisedAt_ = now();
      if (tickedAt_ != now()) praisesHere_.push_back(now());
      if (tickedAt_ != now()) praise();  // the checklist's own praise, as it ticks, is no new step
      break;
    }
    default: break;
  }
}

// What a first screen's row was for: the tool that a finger holds, or else the last one let go.
void Referee::markUsedTool() {
  const Sight& sight = stage_.lastSight();
  for (const auto& [number, finger] : fingers_) {
    for (const void* node : finger.carried) {
      const Seen* thing = seenOf(sight, node);
      if (thing && thing->visible && !isHitBox(thing->file)) return void(usedTools_.emplace(node, thing->file));
    }
  }
  if (lastTaken_.first) usedTools_.insert(lastTaken_);
}

// A praise, or a full bar, may end the work of the tool that a finger holds: the screen then takes it from the finger.
void Referee::praise() {
  countProgress();
  ++praisedHere_;
  for (const auto& [number, finger] : fingers_) {
    for (const void* node : finger.carried) {
      const Seen* thing = seenOf(stage_.lastSight(), node);
      if (thing && thing->visible && !isHitBox(thing->file) && !goesAnywhere(*thing))
        return void(heldAtPraise_ = Held{number, node, thing->file, true, {}});
    }
  }
}

// A tool that stands still while the finger that held it through a praise moves on, both across and up and down, has
// been used: it is put away, and cannot be taken again. One that still goes with it is still the child's, and one that
// moves off by itself is being put away.
void Referee::watchEndedTool(const Sight& sight, int number, Vec2 moved) {
  if (!heldAtPraise_ || heldAtPraise_->finger != number) return;
  Held& held = *heldAtPraise_;
  if (std::exchange(held.fresh, false)) return;  // the move that was praised
  const Seen* tool = seenOf(sight, held.node);
  const auto last = lastPlaces_.find(held.node);
  if (!tool || last == lastPlaces_.end() || glm::distance(last->second, tool->place) > kStill) {
    return heldAtPraise_.reset();
  }
  held.stillWays.insert(directionOf(moved) / 2);
  if (held.stillWays.size() < 2) return;
  usedTools_.emplace(held.node, held.file);
  lastTool_ = {held.node, tool->place, held.file};
  toolDue_ = now() + kPutAway;
  toolAtRow_.reset();
  heldAtPraise_.reset();
}

// The game counted something done: a row, a praise, a bar that rose, or a mark.
void Referee::countProgress() {
  if (progressAt_ == now()) return;
  progressAt_ = now();
  ++progressHere_;
}

// The running screen's game is won: by its last row, a full bar or what shows the win.
void Referee::winGame() {
  if (gameWonAt_ < 0) gameWonAt_ = now();
  wonAt_ = now();
  comeToRest();
}

// From now on what the running screen's game stops comes to rest, until a finger goes down again.
void Referee::comeToRest() {
  if (won_) return;
  touchesAtWin_ = stage_.touchesBegun() + stage_.keysPressed();
  won_ = true;
  restFrom_ = now() + kComeToRest;
  thereAtWin_.clear();
  for (const Seen& thing : stage_.lastSight().everything()) thereAtWin_.insert(thing.node);
}

// A finger that is down as a step is finished is done with what it held.
void Referee::finishStep() {
  for (auto& [number, finger] : fingers_) {
    finger.stepDone = true;
    finger.streaks.clear();
  }
  countProgress();
  ++stepsDone_;
}

// Who goes with each finger. A thing that keeps pace with a finger for a few moves is carried by it.
void Referee::watchFingers(const Sight& sight) {
  const std::map<int, Vec2>& down = stage_.fingers();
  for (auto finger = fingers_.begin(); finger != fingers_.end();) {
    if (down.contains(finger->first)) {
      ++finger;
      continue;
    }
    lastTaken_ = {};
    // What the hand shows, done, is taken: it does not come back as after a miss.
    const std::optional<Glide>& way = finger->second.following;
    // Unless the hand has gone on to show the next way, as it shows how to stir once the stick is in the dish.
    const std::optional<Glide>& shown = glide_ ? glide_ : lastGlide_;
    const bool followed = way && glm::distance(finger->second.at, way->farthestTip) < kOnTheWay && shown &&
                          glm::distance(shown->startTip, way->startTip) < kSameGlide;
    if (heldAtPraise_ && heldAtPraise_->finger == finger->first) heldAtPraise_.reset();
    for (const void* node : finger->second.carried) {
      const Seen* thing = seenOf(sight, node);
      if (!thing) continue;
      const bool wasUnder =
          std::ranges::any_of(finger->second.under, [&](const auto& under) { return under.first == node; });
      if (wasUnder && thing->visible) lastTool_ = {node, thing->place, thing->file};
      // A tool may come to the finger from a tray, in the tray's place.
      if (thing->visible && !isHitBox(thing->file) && (wasUnder || lastTaken_.second.empty()))
        lastTaken_ = {node, thing->file};
      const auto home = finger->second.placesBefore.find(node);
      // A thing that the screen took from the finger before it let go, or set back in its place at once as it was
      // let go, has been used, not dropped.
      const bool dropped = finger->second.streaks.contains(node) && home != finger->second.placesBefore.end() &&
                           glm::distance(home->second, thing->place) > kHome;
      letGo_.push_back({node, now(), thing->place, now(), dropped ? std::optional(home->second) : std::nullopt,
                        finger->second.downTime, followed});
    }
    finger = fingers_.erase(finger);
  }

  const bool handShows = std::ranges::any_of(hintsBefore_, [](const auto& hint) { return hint.second.isHand; });
  for (const auto& [number, at] : down) {
    auto [entry, isNew] = fingers_.try_emplace(number);
    Finger& finger = entry->second;
    finger.handShownSince = (isNew || finger.handShownSince) && handShows;
    if (isNew) {
      finger.at = finger.downAt = at;
      finger.downTime = now();
      finger.placesBefore = lastPlaces_;
      const std::optional<Glide>& way = glide_ && glide_->judged ? glide_ : lastGlide_;
      if (way && glm::distance(way->startTip, way->farthestTip) > kHintMoved &&
          glm::distance(at, way->startTip) < kOnTheWay)
        finger.following = way;
      for (const auto& [node, place] : lastPlaces_) {
        const auto before = placesBefore_.find(node);
        if (before != placesBefore_.end() && glm::distance(before->second, place) > kStill)
          finger.drifting.insert(node);
      }
      for (const Seen& thing : sight.everything()) {
        const Rect reach{thing.box.min - kReach, thing.box.max + kReach};
        if (!thing.isSlot && !thing.box.empty() && reach.contains(at)) finger.under.emplace_back(thing.node, thing.box);
      }
      continue;
    }
    const Vec2 moved = at - finger.at;
    finger.at = at;
    finger.lastMove = moved;
    if (std::max(std::abs(moved.x), std::abs(moved.y)) < kLeastMove) {
      // What moves while the finger does not, such as a scrolling road, moves by itself.
      if (moved == Vec2{}) {
        for (const Seen& thing : sight.everything()) {
          const auto last = lastPlaces_.find(thing.node);
          if (!thing.isSlot && last != lastPlaces_.end() && glm::distance(last->second, thing.place) > kStill &&
              !finger.carried.contains(thing.node))
            finger.drifting.insert(thing.node);
        }
      }
      continue;
    }
    ++finger.moves;
    std::vector<const Seen*> carried;
    for (const Seen& thing : sight.everything()) {
      const auto last = lastPlaces_.find(thing.node);
      if (thing.isSlot || last == lastPlaces_.end() || kHintPictures.contains(thing.file) || onAnOverlay(thing.file))
        continue;
      if (!keptPace(moved, thing.place - last->second)) {
        finger.streaks.erase(thing.node);
        continue;
      }
      Streak& streak = finger.streaks[thing.node];
      streak.directions.insert(directionOf(moved));
      // Something that drifts by itself must be seen to turn with the finger too.
      const bool under =
          !finger.drifting.contains(thing.node) &&
          std::ranges::any_of(finger.under, [&](const auto& under) { return under.first == thing.node; });
      ++streak.moves;
      // What it took as it went down has kept pace from its first move, or from its second, if it jumped to the finger
      // as it was taken.
      const bool taken = under && streak.moves + 1 >= finger.moves && streak.moves >= kStepsToCarry;
      if (taken || (streak.moves >= kStepsToFollow && streak.directions.size() > 1)) carried.push_back(&thing);
    }
    judgeCarried(finger, carried);
    watchEndedTool(sight, number, moved);
    watchPushed(sight, finger, moved);
  }
}

// All that goes with a finger in a step is judged together, since a tool may carry what it has picked up.
void Referee::judgeCarried(Finger& finger, const std::vector<const Seen*>& carried) {
  std::vector<const Seen*> taken;
  for (const Seen* thing : carried) {
    if (finger.stepDone) blame("once a step is done, a finger that stays down carries nothing more", thing->file);
    if (finger.carried.insert(thing->node).second && !goesAnywhere(*thing)) taken.push_back(thing);
  }
  for (const Seen* thing : taken) {
    if (!isHitBox(thing->file) && usedTools_.contains({thing->node, thing->file}))
      blame("a used tool cannot be taken again", thing->file);
  }
  // The hand shows the way for a tool, so taking the tool is the hand's step: it hides, if only to show the next.
  if (!taken.empty() && finger.handShownSince)
    blame("a hint hides when its step is done", "the hand, once " + taken.front()->file + " is taken");
  const auto wasUnder = [&](const Seen* thing) {
    return std::ranges::any_of(finger.under, [&](const auto& under) { return under.first == thing->node; });
  };
  Rect held;
  for (const Seen* thing : carried) {
    if (!thing->visible || thing->opacity == 0 || isHitBox(thing->file)) continue;
    // A tool may show up beside the finger as it is taken, as the stomach's scanner does.
    bool limited = false, inside = false;
    for (const Facts::Limit& limit : factsOf(screen_).limits) {
      if (limit.file != thing->file) continue;
      limited = true;
      limitedCarried_ = thing->file;
      inside |= limit.place.contains(thing->place);
    }
    if (limited && !inside) blame("what a finger holds stays within its screen's limits", thing->file);
    // What moved by itself as the finger went down, such as a scrolling road, may leave by itself.
    if (wasUnder(thing) && !finger.drifting.contains(thing->node) && !letsItLeaveTheWindow(screen_))
      held = held.joined(thing->box);
  }
  // Things held beside the finger may pass the edge with it; a finger well inside the window keeps them in it.
  const Rect inside{stage_.window().min + kHeldBeside, stage_.window().max - kHeldBeside};
  if (!held.empty() && held.overlap(stage_.window()).empty() && inside.contains(finger.at))
    blame("what a finger holds stays in the window", carried.front()->file);
  // With a second finger down, the screens may hand the first one's tool over to it.
  const bool tookIt = std::ranges::any_of(finger.under, [&](const auto& under) {
    const auto streak = finger.streaks.find(under.first);
    return finger.carried.contains(under.first) ||
           (streak != finger.streaks.end() && streak->second.moves >= kStepsToFollow);
  });
  if (tookIt || stage_.fingers().size() > 1) return;
  for (const Seen* thing : taken) blame("only what lies under a finger goes with it", thing->file);
}

// Whether the finger pushes what it carries against the end of its way: the thing stands still, and the finger's move
// would take it out of its screen's limits for it.
void Referee::watchPushed(const Sight& sight, Finger& finger, Vec2 moved) {
  bool pushed = false;
  for (const void* node : finger.carried) {
    const Seen* thing = seenOf(sight, node);
    const auto last = lastPlaces_.find(node);
    if (!thing || last == lastPlaces_.end() || glm::distance(last->second, thing->place) > kStill) continue;
    bool limited = false, inside = false;
    for (const Facts::Limit& limit : factsOf(screen_).limits) {
      if (limit.file != thing->file) continue;
      limited = true;
      inside |= limit.place.contains(thing->place + moved);
    }
    pushed |= limited && !inside;
  }
  if (!pushed) finger.pushedSince = -1;
  if (pushed && finger.pushedSince < 0) finger.pushedSince = now();
}

// A thing let go comes to rest, or goes away.
void Referee::watchLetGo(const Sight& sight) {
  std::erase_if(letGo_, [&](LetGo& thing) {
    const Seen* seen = seenOf(sight, thing.node);
    if (!seen || !seen->showing || goesAnywhere(*seen)) return true;
    const bool takenAgain = std::ranges::any_of(fingers_, [&](const auto& finger) {
      return finger.second.carried.contains(thing.node) || finger.second.streaks.contains(thing.node);
    });
    if (takenAgain) return true;
    if (glm::distance(seen->place, thing.at) > kStill) thing.stillSince = now();
    thing.at = seen->place;
    if (now() - thing.stillSince >= kAtRest) {
      const bool home = thing.home && glm::distance(*thing.home, thing.at) < kHome;
      if (home && progressAt_ < thing.takenAt && thing.followed && !handStopsShort(screen_, seen->file))
        blame("a hint shows a way that works", seen->file + " comes back from where the hand showed");
      if (home && progressAt_ < thing.takenAt && !givesNoHintAfterAMiss(screen_, seen->file)) missedAt_ = now();
      return true;
    }
    if (now() - thing.time < kRestSeconds) return false;
    blame("a thing let go comes to rest", seen->file);
    return true;
  });
}

// A hint hides as soon as the step that it points at is done, or moves on to point at the next.
void Referee::watchHints(const Sight& sight) {
  // The figure taps on the spot where its ripple spreads.
  std::map<const void*, Vec2> figures;
  for (const Seen& thing : sight.everything()) {
    if (thing.isSlot && thing.file == "Ripple") figures[thing.node] = thing.centre();
  }
  std::map<const void*, Hint> hints;
  for (const Seen& thing : sight.everything()) {
    const bool figure = thing.isSlot && thing.file == "Hand" && figures.contains(thing.node);
    if (!thing.showing || !(figure || (!thing.isSlot && kHintPictures.contains(thing.file)))) continue;
    const bool isHand = thing.file == "Hand_Indication.png", isRing = thing.file == "Round_indication.png";
    // The arrow's picture points down, to the middle of its foot, where it is held; flipped, it points from there.
    const bool isArrow = thing.file == "arrow.png";
    const Vec2 tip = figure                   ? figures[thing.node]
                     : isRing                 ? thing.centre()
                     : isArrow && thing.flipY ? 2.f * thing.centre() - thing.place
                                              : thing.place;
    hints[thing.node] = {figure ? figures[thing.node] : thing.centre(), figure ? "the hint figure" : thing.file, isHand,
                         tip, thing.opacity};
  }

  int marks = 0;
  for (const Seen& thing : sight.everything()) {
    const auto last = lastPercents_.find(thing.node);
    if (thing.percent && last != lastPercents_.end() && *thing.percent > last->second + 0.01f) countProgress();
    if (thing.percent && last != lastPercents_.end() && *thing.percent >= kFull && last->second < kFull &&
        gameWonAt_ < 0) {
      gameWonAt_ = now();
      praise();
    }
    marks += thing.showing && marksAStep(screen_, thing.file);
  }
  // A screen that marks each step of its own shows a hint for the next one, where others may show one again and again.
  if (marks > doneMarks_) {
    countProgress();
    // The last glide was the way of this step if it ran along what the finger has been carrying.
    if (lastGlide_ && std::ranges::any_of(fingers_, [&](const auto& finger) {
          return std::ranges::any_of(finger.second.carried, [&](const void* node) {
            const auto home = finger.second.placesBefore.find(node);
            return home != finger.second.placesBefore.end() && lastGlide_->runsBy(home->second);
          });
        }))
      doneGlide_ = lastGlide_;
  }
  if (marks < doneMarks_ || missedAt_ == now()) doneGlide_.reset();  // a step undone is to do again
  doneMarks_ = marks;
  watchGlide(sight, hints);
  watchPointing(sight, hints);
  watchArrows(sight, hints);
  watchHintTaps(sight);
  watchHintsAsToolsGo(hints);
  watchMarksReached(hints);
  if (progressAt_ == now()) hintsAtProgress_ = hintsBefore_;
  if (!hintsAtProgress_.empty() && now() >= progressAt_ + kHintSteps - 1e-6) {
    for (const auto& [node, hint] : hintsAtProgress_) {
      const auto still = hints.find(node);
      if (still != hints.end() && glm::distance(still->second.place, hint.place) < kHintMoved)
        blame("a hint hides when its step is done", hint.name);
    }
    hintsAtProgress_.clear();
  }
  if (!hints.empty() || !fingers_.empty()) missedAt_ = -1;
  if (missedAt_ >= 0 && now() >= missedAt_ + kHintAgain) {
    if (hintedHere_) blame("a hint comes again after a miss", "none showed");
    missedAt_ = -1;
  }
  hintedHere_ |= !hints.empty();
  hintsBefore_ = std::move(hints);
}

bool Referee::Glide::runsBy(Vec2 point) const {
  const Vec2 way = farthest - start;
  if (glm::length(way) < 1) return glm::distance(point, start) < kBeside;
  const Vec2 across{-way.y, way.x};
  return std::abs(glm::dot(point - start, glm::normalize(across))) < kBeside;
}

// The hand glides the way that a step goes. Once that step is marked done, the same glide does not come back.
void Referee::watchGlide(const Sight& sight, const std::map<const void*, Hint>& hints) {
  const auto hand = std::ranges::find_if(hints, [](const auto& hint) { return hint.second.isHand; });
  if (hand == hints.end()) {
    if (glide_) handGoneAt_ = now();
    handOpacity_ = 0;
    glide_.reset();
    return;
  }
  const Vec2 at = hand->second.place;
  if (!glide_) {
    glide_ = Glide{at, at, now(), false, hand->second.tip, hand->second.tip};
    // Shown again at once, it shows the same way again, from its start.
    if (lastGlide_ && now() - handGoneAt_ < kBetweenTaps &&
        glm::distance(lastGlide_->start, lastGlide_->farthest) > kHintMoved &&
        glm::distance(at, lastGlide_->farthest) < kSameGlide)
      blame("each repeat of the hand starts from the tool", "it starts where it last ended");
  }
  // Faded out at the end of its way, it shows again at the start.
  const int opacity = std::exchange(handOpacity_, hand->second.opacity);
  if (glide_->judged && opacity < kFaint && hand->second.opacity >= kFaint &&
      glm::distance(glide_->start, glide_->farthest) > kHintMoved && glm::distance(at, glide_->farthest) < kSameGlide)
    blame("each repeat of the hand starts from the tool", "it starts where it last ended");
  if (glm::distance(hand->second.tip, glide_->startTip) > glm::distance(glide_->farthestTip, glide_->startTip))
    glide_->farthestTip = hand->second.tip;
  if (glm::distance(at, glide_->start) > glm::distance(glide_->farthest, glide_->start)) glide_->farthest = at;
  if (glide_->judged || now() < glide_->since + kGlideSeconds) return;
  glide_->judged = true;
  lastGlide_ = glide_;
  for (const Vec2 end : {glide_->startTip, glide_->farthestTip}) {
    if (!showsSomethingAt(sight, hints, end)) blame("a hint points at something that shows", "the hand's way");
  }
  if (doneGlide_ && glm::distance(doneGlide_->start, glide_->start) < kSameGlide &&
      glm::distance(doneGlide_->farthest, glide_->farthest) < kSameGlide)
    blame("a hint shows only while its step is still to do", "the hand glides the way of a step that is done");
}

// A ring, an arrow or the figure that has stood for a moment points at something, for as long as it stands there. If
// something small stood still under it all that moment, that is its thing: a tool, a germ, a button. It hides once
// that thing has gone, unless a finger took it.
void Referee::watchPointing(const Sight& sight, const std::map<const void*, Hint>& hints) {
  // The figure lifts its finger between taps, and is the same hint when it comes back to the spot.
  std::erase_if(pointing_, [&](const auto& pointing) { return now() > pointing.second.seen + kBetweenTaps; });
  for (const auto& [node, hint] : hints) {
    if (hint.isHand) continue;
    auto [entry, isNew] = pointing_.try_emplace(node);
    Pointing& pointing = entry->second;
    if (isNew || glm::distance(pointing.tip, hint.tip) > kHintMoved)
      pointing = {hint.tip, now(), now(), smallThingsAt(sight, hints, hint.tip)};
    pointing.seen = now();
    if (now() < pointing.since + kSettle) continue;
    if (!showsSomethingAt(sight, hints, hint.tip)) blame("a hint points at something that shows", hint.name);
    if (!pointing.looked) {
      pointing.looked = true;
      const std::vector<Under> under = smallThingsAt(sight, hints, hint.tip);
      for (const Under& before : pointing.under) {  // the smallest first
        const auto still = std::ranges::find(under, before.node, &Under::node);
        if (still != under.end() && glm::distance(still->place, before.place) < kStill) {
          pointing.target = before.node;
          break;
        }
      }
    }
    const bool taken = std::ranges::any_of(
        fingers_, [&](const auto& finger) { return finger.second.carried.contains(pointing.target); });
    if (!pointing.target || taken) {
      pointing.target = nullptr;
      continue;
    }
    const Seen* target = seenOf(sight, pointing.target);
    // A picture that changes for good shows that the step is done.
    if (target && pointing.targetFile.empty()) pointing.targetFile = target->file;
    if (!target || target->file == pointing.targetFile) {
      pointing.changedAt = -1;
    } else if (target->file != pointing.changedTo || pointing.changedAt < 0) {
      pointing.changedTo = target->file;
      pointing.changedAt = now();
    } else if (now() >= pointing.changedAt + kForGood) {
      blame("a hint hides when its step is done", hint.name + ", once " + target->file + " shows");
    }
    const bool there =
        target && target->showing && Rect{target->box.min - kNear, target->box.max + kNear}.contains(hint.tip);
    if (there) {
      pointing.goneSince = -1;
    } else if (pointing.goneSince < 0) {
      pointing.goneSince = now();
    } else if (now() >= pointing.goneSince + kTargetGone) {
      blame("a hint hides when what it points at has gone", hint.name);
    }
  }
}

// A tap on what a figure, a ring or an arrow has stood on for a moment does what the hint shows: the game counts a
// step, or what it points at goes, changes, or takes the child to another screen.
int Referee::screensOpened() const { return stage_.screensOpened(); }

void Referee::watchHintTaps(const Sight& sight) {
  for (auto tap = hintTaps_.begin(); tap != hintTaps_.end();) {
    const auto down = stage_.fingers().find(tap->first);
    if (down != stage_.fingers().end() && down->second == tap->second.at) {
      ++tap;
      continue;
    }
    if (down == stage_.fingers().end() && now() - tap->second.downAt <= kTapSeconds) {
      tapsToCount_.push_back(tap->second);
      tapsToCount_.back().liftedAt = now();
    }
    tap = hintTaps_.erase(tap);
  }
  // A touch that follows others soon may find its screen busy with them, as a toddler's does: a child who does what
  // a hint shows touches nothing else after it comes, or waits a while.
  for (const auto& [node, hint] : hintsBefore_) {
    const auto pointing = pointing_.find(node);
    auto& came = touchesAtHint_[node];
    if (pointing != pointing_.end() && came.first != pointing->second.since)
      came = {pointing->second.since, stage_.touchesBegun()};
  }
  // The figure lifts its finger between taps, and has not come anew when it comes back to the spot.
  std::erase_if(touchesAtHint_, [&](const auto& hint) { return !pointing_.contains(hint.first); });
  if (stage_.touchesBegun() != touchesCounted_) {
    touchesCounted_ = stage_.touchesBegun();
    touchBefore_ = std::exchange(touchAt_, now());
  }
  const bool calm = now() - touchBefore_ >= kCalm;
  for (const auto& [number, at] : stage_.fingers()) {
    // The screens take one touch at a time: a finger that goes down beside another is not heard.
    if (!fingersSeen_.insert(number).second || stage_.fingers().size() > 1) continue;
    // Nor is one that the exit popup or the checklist takes. (The gloom of a dark room is no overlay.)
    if (sight.find("UP_ExitNo.png") || sight.find("Common_checkList.png")) continue;
    for (const auto& [node, hint] : hintsBefore_) {
      const auto pointing = pointing_.find(node);
      if (hint.isHand || pointing == pointing_.end() || now() < pointing->second.since + kSettle ||
          glm::distance(at, hint.tip) > kNear || marksWhereAToolGoes(screen_, hint.name) ||
          !(calm || stage_.touchesBegun() == touchesAtHint_[node].second + 1))
        continue;
      // Its picture as the hint last saw it: the step of the touch may show it changed already, as a switch put on.
      const Pointing& seen = pointing->second;
      const Seen* target = seenOf(sight, seen.target);
      const std::string before = seen.changedAt >= 0 && seen.changedAt < now() ? seen.changedTo : seen.targetFile;
      // A tap just beside what it stands on misses that, as one past the edge of a panel where the figure taps.
      if (target && !target->box.contains(at)) continue;
      const std::string file = !before.empty() || !target ? before : target->file;
      hintTaps_[number] = {hint.name, at, now(), -1, seen.target, file, screensOpened(), {}};
      // What lay there a step ago: the step of the touch shows what it did at once, as a lamp that lights.
      for (const Under& thing : smallThingsAt(sight, hintsBefore_, at)) {
        const auto last = lastPlaces_.find(thing.node);
        if (showingBefore_.contains(thing.node) && last != lastPlaces_.end() &&
            glm::distance(last->second, thing.place) <= kNear)
          hintTaps_[number].under.push_back({thing.node, last->second});
      }
      break;
    }
  }
  std::erase_if(fingersSeen_, [&](int number) { return !stage_.fingers().contains(number); });
  showingBefore_.clear();
  for (const Seen& thing : sight.everything()) {
    if (thing.showing && !thing.isSlot) showingBefore_.insert(thing.node);
  }
  // A bar that falls shows a tap's work too, as a dropper is squeezed.
  for (const Seen& thing : sight.everything()) {
    const auto last = lastPercents_.find(thing.node);
    if (thing.percent && last != lastPercents_.end() && std::abs(*thing.percent - last->second) > 0.01f)
      barMovedAt_ = now();
  }
  std::erase_if(tapsToCount_, [&](const HintTap& tap) {
    const Seen* target = tap.target ? seenOf(sight, tap.target) : nullptr;
    // What lies under the tap has moved, or something new shows there, as a lamp that is switched on.
    const std::vector<Under> under = smallThingsAt(sight, hintsBefore_, tap.at);
    const auto movedOrGone = [](const std::vector<Under>& these, const std::vector<Under>& those) {
      return std::ranges::any_of(these, [&](const Under& thing) {
        const auto other = std::ranges::find(those, thing.node, &Under::node);
        return other == those.end() || glm::distance(other->place, thing.place) > kNear;
      });
    };
    const bool changed = movedOrGone(under, tap.under) || movedOrGone(tap.under, under);
    const bool worked = changed || progressAt_ >= tap.downAt || barMovedAt_ >= tap.downAt ||
                        tap.screens != screensOpened() ||
                        (tap.target && (!target || !target->showing || target->file != tap.targetFile ||
                                        !Rect{target->box.min - kNear, target->box.max + kNear}.contains(tap.at)));
    if (worked) return true;
    if (now() < tap.liftedAt + kTapCounts) return false;
    blame("a hint shows a way that works", tap.hint == "the hint figure"
                                               ? "the figure's tap did nothing"
                                               : "a tap on what " + tap.hint + " marks did nothing");
    return true;
  });
}

// Where its screen says so, a hint that shows where a held tool goes goes as the tool is let go, and does not come back
// until a finger is down again.
void Referee::watchHintsAsToolsGo(const std::map<const void*, Hint>& hints) {
  if (!stage_.fingers().empty()) {
    // The tool at a finger, even one that is only tapped.
    hintOfLetGo_.clear();
    for (const auto& [number, at] : stage_.fingers()) {
      for (const Seen& thing : stage_.lastSight().everything()) {
        const std::string goes = thing.showing ? goesAsItIsLetGo(screen_, thing.file) : "";
        if (!goes.empty() && Rect{thing.box.min - kReach, thing.box.max + kReach}.contains(at)) hintOfLetGo_ = goes;
      }
    }
    letGoAt_ = now();
    return;
  }
  if (hintOfLetGo_.empty() || now() < letGoAt_ + kHintSteps - 1e-6) return;
  for (const auto& [node, hint] : hints) {
    if (hint.name == hintOfLetGo_) blame("a hint goes once the tool that it points from is let go", hint.name);
  }
}

std::optional<Vec2> Referee::carriedFromFinger() const {
  std::optional<Vec2> from;
  float least = 0;
  for (const auto& [number, finger] : fingers_) {
    for (const void* node : finger.carried) {
      const Seen* thing = seenOf(stage_.lastSight(), node);
      if (!thing || !thing->showing || isHitBox(thing->file)) continue;
      const float area = thing->box.size().x * thing->box.size().y;
      if (!from || area < least) from = thing->centre() - finger.at, least = area;
    }
  }
  return from;
}

// A ring or an arrow that shows while a tool is held marks where it goes: what the finger brings there, and holds
// there a while, is taken, and the hint goes, or the game counts a step.
void Referee::watchMarksReached(const std::map<const void*, Hint>& hints) {
  std::erase_if(markReached_, [&](const auto& mark) { return !hints.contains(mark.first); });
  for (const auto& [node, hint] : hints) {
    const auto pointing = pointing_.find(node);
    if (hint.isHand || hint.name == "the hint figure" || pointing == pointing_.end() ||
        now() < pointing->second.since + kSettle)
      continue;
    const std::optional<Vec2> mark =
        hint.name == "arrow.png" ? arrowsMark(stage_.lastSight(), hints, hint) : std::optional(hint.tip);
    const bool there = mark && std::ranges::any_of(fingers_, [&](const auto& finger) {
                         return std::ranges::any_of(finger.second.carried, [&](const void* carried) {
                           const Seen* thing = seenOf(stage_.lastSight(), carried);
                           if (thing && coversItsMarkEarly(screen_, thing->file)) return false;
                           return thing && thing->showing && !isHitBox(thing->file) &&
                                  Rect{thing->box.min - kNear, thing->box.max + kNear}.contains(*mark);
                         });
                       });
    if (!there) {
      markReached_.erase(node);
      continue;
    }
    const auto [since, progress] = markReached_.try_emplace(node, now(), progressHere_).first->second;
    if (progressHere_ == progress && now() >= since + kTapCounts)
      blame("a hint shows a way that works", "what a finger brings to what " + hint.name + " marks is not taken");
  }
}

// Where an arrow points: the first small thing on its way, from its tip or a little way on, that no finger carries,
// and that lies ahead of it, not behind.
std::optional<Vec2> Referee::arrowsMark(const Sight& sight, const std::map<const void*, Hint>& hints,
                                        const Hint& arrow) const {
  const Vec2 window = stage_.window().size();
  const Vec2 way = arrow.tip - arrow.place;  // from the middle of the arrow, which is where it stands as a hint
  const Vec2 ahead = glm::length(way) < 1 ? Vec2{} : glm::normalize(way);
  for (float on = 0; on <= kArrowReach; on += kNear) {
    const Vec2 point = arrow.tip + ahead * on;
    const bool met = std::ranges::any_of(sight.everything(), [&](const Seen& thing) {
      return thing.showing && !thing.isSlot &&
             thing.box.size().x * thing.box.size().y < window.x * window.y * kSmallShare &&
             !hints.contains(thing.node) && !kHintPictures.contains(thing.file) && !onAnOverlay(thing.file) &&
             std::ranges::none_of(fingers_,
                                  [&](const auto& finger) { return finger.second.carried.contains(thing.node); }) &&
             thing.box.meets({point - kNear, point + kNear}) && glm::dot(thing.centre() - arrow.place, ahead) > 0;
    });
    if (met) return point;
  }
  return std::nullopt;
}

// An arrow that has stood for a moment points at a small thing: one lies at its tip, or a little way on from it.
void Referee::watchArrows(const Sight& sight, const std::map<const void*, Hint>& hints) {
  if (!isGameScreen(screen_)) return;
  for (const auto& [node, hint] : hints) {
    const auto pointing = pointing_.find(node);
    if (hint.name != "arrow.png" || pointing == pointing_.end() || now() < pointing->second.since + kSettle) continue;
    if (!arrowsMark(sight, hints, hint)) blame("an arrow's tip points at its thing", "nothing lies where it points");
  }
}

// The small things under a point, the smallest first, that no finger carries: not the room, a hint or an overlay.
std::vector<Referee::Under> Referee::smallThingsAt(const Sight& sight, const std::map<const void*, Hint>& hints,
                                                   Vec2 point) const {
  if (!isGameScreen(screen_)) return {};
  const Vec2 window = stage_.window().size();
  const auto area = [](const Seen& thing) { return thing.box.size().x * thing.box.size().y; };
  std::vector<const Seen*> things;
  for (const Seen& thing : sight.everything()) {
    if (thing.showing && !thing.isSlot && area(thing) < window.x * window.y * kSmallShare &&
        thing.box.contains(point) && !hints.contains(thing.node) && !kHintPictures.contains(thing.file) &&
        !onAnOverlay(thing.file) &&
        std::ranges::none_of(fingers_, [&](const auto& finger) { return finger.second.carried.contains(thing.node); }))
      things.push_back(&thing);
  }
  std::ranges::sort(things, {}, [&](const Seen* thing) { return area(*thing); });
  std::vector<Under> under;
  for (const Seen* thing : things) under.push_back({thing->node, thing->place});
  return under;
}

// Whether something other than the room behind, a hint or an overlay shows at a point, or near it.
bool Referee::showsSomethingAt(const Sight& sight, const std::map<const void*, Hint>& hints, Vec2 point) const {
  const Vec2 window = stage_.window().size();
  const auto room = std::ranges::find_if(sight.everything(), [&](const Seen& thing) {
    return thing.showing && thing.box.size().x >= window.x * kRoomShare.x &&
           thing.box.size().y >= window.y * kRoomShare.y;
  });
  // A scene made in a test may show a hint alone.
  if (!isGameScreen(screen_)) return true;
  return std::ranges::any_of(sight.everything(), [&](const Seen& thing) {
    const Rect near{thing.box.min - kBeside, thing.box.max + kBeside};
    return thing.showing && (room == sight.everything().end() || &thing != &*room) && !hints.contains(thing.node) &&
           !kHintPictures.contains(thing.file) && !onAnOverlay(thing.file) && near.contains(point);
  });
}

void Referee::watchSounds(const Sight& sight) {
  const bool fading = engine::Engine::get().fading();
  if (wasFading_ && !fading) fadeEnded_ = now();
  wasFading_ = fading;
  const std::vector<engine::Audio::Sounding> sounding = engine::audio().sounding();
  for (const auto& sound : sounding) startedOn_.try_emplace(sound.id, screen_);
  // A loop that came with a touch is the sound of a tool at work, which is over soon after the touch is.
  const std::set<std::pair<int, double>> down = fingersDown();
  for (const auto& sound : sounding) {
    if (sound.loop && gameWonAt_ >= 0 && sound.started >= screenOpened_ && sound.started <= gameWonAt_ &&
        now() >= gameWonAt_ + kLoopAfterWin)
      blame("a loop stops when its game is won", sound.file);
    const std::optional<std::string> maker = runsByItself(screen_, sound.file);
    if (sound.loop && maker && !maker->empty()) watchMaker(sight, sound.id, sound.file, *maker);
    if (sound.loop && sound.started >= screenOpened_ && !fading && !down.empty() && !maker)
      touchLoops_.try_emplace(sound.id, TouchLoop{down, -1});
    const auto loop = touchLoops_.find(sound.id);
    if (loop == touchLoops_.end()) continue;
    TouchLoop& touch = loop->second;
    watchPushedLoop(sound.file, touch);
    if (std::ranges::any_of(touch.touches, [&](const auto& each) { return down.contains(each); })) continue;
    if (touch.overAt < 0) touch.overAt = now();
    if (now() >= touch.overAt + kTouchLoop) blame("a loop that a touch began stops once the touch is over", sound.file);
  }
  for (const auto& sound : sounding) {
    // Only what it started itself: the television's voice may run on from an earlier visit.
    if (fadeEnded_ == now() && sound.started >= lastScreenOpened_ && sound.started < screenOpened_ &&
        stopsAsItLeaves(startedOn_[sound.id], screen_, sound.file))
      blame("a screen stops its sounds as it leaves", sound.file);
    if (sound.started >= screenOpened_ || fading || runningOn_.contains(sound.id)) continue;
    if (runsOn(startedOn_[sound.id], screen_, sound.file)) {
      runningOn_.insert(sound.id);  // on into the screens after, too
      continue;
    }
    if (sound.loop) blame("a screen's loops stop when it is left", sound.file);
    if (fadeEnded_ >= 0 && now() >= fadeEnded_ + kSoundsOutlive)
      blame("a screen's sounds stop when it is left", sound.file);
  }

  const bool popup = sight.find("UP_ExitYes.png").has_value();
  if (popup && !popupShowing_) {
    for (const auto& sound : sounding) {
      if (sound.started < now() - kPopupPress) blame("the exit popup stops the screen's sounds", sound.file);
    }
  }
  popupShowing_ = popup;
  if (popup) popupAt_ = now();

  const float music = game::isMusic ? kMusicVolume : 0, effects = game::isMusic ? 1 : 0;
  if (std::abs(engine::audio().musicVolume() - music) > 1e-4f ||
      std::abs(engine::audio().effectsVolume() - effects) > 1e-4f)
    blame("the music and the effects play at the volumes of the sound switch",
          fmt::format("music {}, effects {}", engine::audio().musicVolume(), engine::audio().effectsVolume()));
}

// The sound of a thing that moves stops as soon as it is held against the end of its way.
void Referee::watchPushedLoop(const std::string& file, const TouchLoop& touch) {
  for (const auto& [number, since] : touch.touches) {
    const auto finger = fingers_.find(number);
    if (finger == fingers_.end() || finger->second.downTime != since || finger->second.pushedSince < 0) continue;
    if (now() >= finger->second.pushedSince + kPushedLoop && !soundsAtItsEnd(screen_, file))
      blame("a loop stops when the thing that makes it can no longer move", file);
  }
}

// A loop that runs by itself is the sound of its maker on its way, and stops soon after that stands still or hides.
void Referee::watchMaker(const Sight& sight, unsigned sound, const std::string& file, const std::string& maker) {
  const bool moving = std::ranges::any_of(sight.everything(), [&](const Seen& thing) {
    const auto last = lastPlaces_.find(thing.node);
    return thing.showing && thing.file.starts_with(maker) &&
           (last == lastPlaces_.end() || glm::distance(last->second, thing.place) > kStill);
  });
  double& movedAt = makerMovedAt_.try_emplace(sound, now()).first->second;
  if (moving) movedAt = now();
  if (now() >= movedAt + kStandingLoop) blame("a loop stops when the thing that makes it can no longer move", file);
}

// A game whose screen praises its end says that praise on its way to the row that ends it.
void Referee::judgePraiseAtTheEnd() {
  const std::optional<double> before = praiseBeforeItsRow(screen_);
  if (!before) return;
  const double due = now() - *before;
  if (popupAt_ >= due - kPraiseSlack) return;  // the exit popup held the game up on its way
  if (std::ranges::none_of(praisesHere_, [&](double at) { return std::abs(at - due) <= kPraiseSlack; }))
    blame("each praise that a game gives at its end is heard", "no praise on the way to its row");
}

// Each finger that is down, by when it went down.
std::set<std::pair<int, double>> Referee::fingersDown() const {
  std::set<std::pair<int, double>> down;
  for (const auto& [number, finger] : fingers_) down.insert({number, finger.downTime});
  return down;
}

// A particle effect that a touch began is a tool at work, which stops soon after the touch is over, unless it goes
// away with what carries it.
void Referee::watchEffects(const Sight& sight) {
  const std::set<std::pair<int, double>> down = fingersDown();
  const bool touchBegan = stage_.touchesBegun() != touchesSeen_ && now() > screenOpened_;
  touchesSeen_ = stage_.touchesBegun();
  std::set<const void*> emitting;
  std::map<const void*, Vec2> places;
  for (const Emitter& emitter : sight.emitters()) {
    if (!emitter.emitting || !emitter.visible) continue;
    emitting.insert(emitter.node);
    places[emitter.node] = emitter.place;
    // One that has run untouched on this screen, as the stomach's bubbles do from its start, is not a touch's.
    if ((down.empty() || now() < screenOpened_ + kSettle) && !touchEffects_.contains(emitter.node))
      ranUntouched_.insert(emitter.node);
    if (!emittingBefore_.contains(emitter.node) && touchBegan && !down.empty() && !ranUntouched_.contains(emitter.node))
      touchEffects_.insert_or_assign(emitter.node, TouchLoop{down, -1});
    const auto effect = touchEffects_.find(emitter.node);
    if (effect == touchEffects_.end()) continue;
    TouchLoop& touch = effect->second;
    const auto before = emittingBefore_.find(emitter.node);
    const bool still = before != emittingBefore_.end() && glm::distance(before->second, emitter.place) <= kStill;
    // It is the touch's if it goes on what the finger holds, as a vacuum's suction does.
    for (const auto& [number, finger] : fingers_) {
      const Vec2 move = finger.lastMove;
      touch.carried |= before != emittingBefore_.end() && std::max(std::abs(move.x), std::abs(move.y)) >= kLeastMove &&
                       keptPace(move, emitter.place - before->second);
    }
    if (std::ranges::any_of(touch.touches, [&](const auto& each) { return down.contains(each); })) continue;
    if (touch.overAt < 0) touch.overAt = now();
    if (!touch.carried) continue;
    if (now() >= touch.overAt + kTouchEffect && still && stage_.window().contains(emitter.place))
      blame("a particle effect that a touch began stops soon after the touch", emitter.file);
  }
  std::erase_if(touchEffects_, [&](const auto& effect) { return !emitting.contains(effect.first); });
  emittingBefore_ = std::move(places);
}

void Referee::watchPlaces(const Sight& sight) {
  const Rect window = stage_.window();
  std::optional<Seen> home, sound, settings;
  for (const Seen& thing : sight.everything()) {
    if (thing.solid && !thing.visible) blame("what has gone keeps no body that others bounce off", thing.file);
    const auto last = lastPlaces_.find(thing.node);
    const bool still = last != lastPlaces_.end() && glm::distance(last->second, thing.place) <= kStill;
    const auto percent = lastPercents_.find(thing.node);
    if (thing.percent && percent != lastPercents_.end() && *thing.percent != percent->second && still &&
        !window.contains(thing.centre()))
      blame("a bar fills where it can be seen", thing.file);
    if (!thing.visible || thing.opacity == 0 || !still) continue;
    const bool button =
        thing.file == "Btn_Menu.png" || thing.file.starts_with("Btn_sound_") || thing.file == "Btn_setting.png";
    if (button && !window.contains(thing.centre()))
      blame("the settings panel's buttons come to rest in the window", thing.file);
    if (thing.file == "Btn_Menu.png") home = thing;
    if (thing.file.starts_with("Btn_sound_")) sound = thing;
    if (thing.file == "Btn_setting.png") settings = thing;
  }
  if (home && sound && settings && glm::distance(home->centre(), sound->centre()) < 20 &&
      !settings->box.contains(home->centre()))
    blame("the settings panel's buttons come to rest apart", "Btn_Menu.png");
}

// A first screen's tools are used one after another: once its row shows, the tool goes away or home, and is not left
// where it did its work. Nothing new comes flying once a game is won.
void Referee::watchAfterSteps(const Sight& sight) {
  const Seen* tool = toolDue_ >= 0 ? seenOf(sight, lastTool_.node) : nullptr;
  if (tool && !toolAtRow_) toolAtRow_ = tool->place;
  if (toolDue_ >= 0 && now() >= toolDue_) {
    toolDue_ = -1;
    // Still where it was as the row showed: left where it did its work.
    const bool held = std::ranges::any_of(
        fingers_, [&](const auto& finger) { return finger.second.carried.contains(lastTool_.node); });
    if (tool && tool->showing && !held && toolAtRow_ && glm::distance(tool->place, *toolAtRow_) < kStill)
      blame("a used tool is put away", tool->file);
    lastTool_ = {};
  }
  if (!fingers_.empty()) wonAt_ = -1;  // what moves now may be the child's doing
  if (wonAt_ < 0) return;
  const bool justWon = shownAtWin_.empty();
  for (const Seen& thing : sight.everything()) {
    if (thing.isSlot || !thing.showing) continue;
    if (justWon) {
      shownAtWin_.insert(thing.node);
      continue;
    }
    const auto last = lastPlaces_.find(thing.node);
    if (shownAtWin_.contains(thing.node) || onAnOverlay(thing.file) || kHintPictures.contains(thing.file) ||
        last == lastPlaces_.end())
      continue;
    if (movesOnAfterAWin(screen_, thing.file, true)) continue;
    if (glm::distance(last->second, thing.place) > kStill)
      blame("once a game is won, nothing new is thrown", thing.file);
  }
}

// Once a game is won, by its last row or by what shows it, what it stops comes to rest soon after: what moves on
// untouched is still at play.
void Referee::watchRest(const Sight& sight) {
  // What moves once a finger has gone down since may be the child's doing.
  if (!won_ || !fingers_.empty() || stage_.touchesBegun() + stage_.keysPressed() != touchesAtWin_) return;
  if (now() < restFrom_) return;
  for (const Seen& thing : sight.everything()) {
    const auto last = lastPlaces_.find(thing.node);
    if (thing.isSlot || !thing.showing || last == lastPlaces_.end() || onAnOverlay(thing.file) ||
        kHintPictures.contains(thing.file) || movesOnAfterAWin(screen_, thing.file, !thereAtWin_.contains(thing.node)))
      continue;
    if (glm::distance(last->second, thing.place) > kStill)
      blame("once a game is won, nothing keeps moving that it stops", thing.file);
  }
}

void Referee::checkDue() {
  std::erase_if(praiseDue_, [this](const Due& due) {
    if (now() < due.time) return false;
    if (tickedAt_ < due.since || praisedAt_ < due.since) blame("every checklist tick is praised", due.rule);
    return true;
  });
}

void Referee::blame(const std::string& rule, const std::string& subject) {
  if (!blamed_.insert(screen_ + rule + subject).second) return;
  stage_.reportError(fmt::format("{} at {:.2f} s: {}: {}", screen_, stage_.time(), rule, subject));
}

}  // namespace stage
