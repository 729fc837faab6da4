#include "stage/player.h"

#include <fnmatch.h>

#include <set>
#include <utility>

#include "stage/stage.h"

namespace stage {
namespace {

constexpr int kSloppiness = 3;
constexpr float kBetweenTaps = 0.1f;
constexpr float kSwingAndTick = 1.5f;  // a child watches the checklist's tick before closing it
constexpr float kWaitToBeShown = 5, kWaitToBeShownAgain = 6, kRest = 3;
constexpr float kShown = 20, kShort = 100, kBare = 60;
constexpr float kOneTap = 1.2f;  // how long the hint figure takes to tap once, and a little more
constexpr double kCalm = 4;      // how long after a touch its screen may be busy with it

// Where the hint hand's finger points.
Vec2 tipOf(const Seen& hand) { return {glm::mix(hand.box.min.x, hand.box.max.x, 0.3f), hand.box.max.y}; }

std::map<std::string, const Player*>& players() {
  static std::map<std::string, const Player*> players;
  return players;
}

}  // namespace

Player::Player(std::string screen, Arrival arrival, std::vector<int> rows, Turn turn, bool winnable)
    : screen(std::move(screen)), arrival(arrival), rows(std::move(rows)), turn(turn), winnable(winnable) {
  players()[this->screen] = this;
}

const Player* Player::of(const std::string& screen) {
  const auto found = players().find(screen);
  return found == players().end() ? nullptr : found->second;
}

Hand::Hand(Stage& stage, std::function<bool()> finished)
    : stage_(stage), finished_(std::move(finished)), whim_(stage.seed() * 7919 + stage.screensOpened()) {}

void Hand::play() {
  while (!finished_()) {
    rowsAtTurn_ = stage_.rows().size();
    stepsAtTurn_ = stage_.referee().stepsDone();
    praisedAtTurn_ = stage_.referee().praisedHere();
    screensAtTurn_ = stage_.screensOpened();
    popupAtTurn_ = popupShows();
    try {
      const Player* player = Player::of(stage_.screen());
      if (!engine::Engine::get().fading() && !closeOverlay() && player && !missOnce() && !followOnce() &&
          !tryTheUsedToolAgain() && !tapAHintOnce())
        player->turn(*this);
      lift();
      wait(1 / 30.f);
    } catch (const BrokenOff&) {
      if (std::exchange(down_, false)) stage_.up();
    }
  }
}

// Once on each screen, a child scrubs to and fro on a bare spot, where there is nothing to take.
void Hand::scrubOnNothing() {
  const Sight sight = look();
  const Rect window = stage_.window();
  const auto bare = [&](Vec2 point) {
    return std::ranges::none_of(sight.everything(), [&](const Seen& thing) {
      const bool backdrop =
          thing.box.size().x >= window.size().x * 0.9f && thing.box.size().y >= window.size().y * 0.6f;
      const Rect near{thing.box.min - kBare, thing.box.max + kBare};
      return !thing.isSlot && !backdrop && !thing.box.empty() && near.contains(point);
    });
  };
  for (float y = window.max.y - kBare * 2; y > window.min.y + kBare; y -= kBare) {
    for (float x = window.min.x + kBare * 2; x < window.max.x - kBare * 2; x += kBare) {
      if (!bare({x, y}) || !bare({x - kBare, y}) || !bare({x + kBare, y})) continue;
      press({x, y});
      for (const float to : {x + kBare, x - kBare, x + kBare, x}) moveTo({to, y});
      lift();
      return;
    }
  }
}

// The games in which the hand shows how to steer, not the way of a tool.
const std::set<std::string> kSteered{"LungsTreatmentView3", "QV_MW_HelicopterRescue_View", "QV_MW_CarRacing_View"};

// Waits a while to be shown the way: where the hint hand's finger starts, and where it has gone on to, by `tip`.
std::optional<std::pair<Vec2, Vec2>> Hand::waitForTheHand(Vec2 (*tip)(const Seen&), bool toItsEnd) {
  Vec2 from{};
  bool shown = false;
  bool hid = !toItsEnd;  // to follow it whole, it is watched from where it shows again after it hid or faded out
  for (int steps = 0; steps < kWaitToBeShown * 60; ++steps) {
    const auto hand = find("Hand_Indication.png");
    wait(1 / 60.f);
    const auto later = find("Hand_Indication.png");
    if (!hand || !later || (toItsEnd && later->opacity < 255)) {
      shown = false;
      hid = true;
    } else if (!shown) {
      if (!hid) continue;
      from = tip(toItsEnd ? *later : *hand);
      shown = true;
    } else if (glm::distance(from, tip(*later)) > kShown) {
      Vec2 to = tip(*later);
      // On to where it goes, as it slows to its end.
      while (toItsEnd) {
        wait(1 / 60.f);
        const auto now = find("Hand_Indication.png");
        if (!now || glm::distance(tip(*now), to) < 0.5f) break;
        to = tip(*now);
      }
      return std::pair{from, to};
    }
  }
  return std::nullopt;
}

// Once on each screen, a child waits to be shown the way, takes what the hand starts from, drops it short of where the
// hand goes, and waits again.
bool Hand::missOnce() {
  if (std::exchange(stage_.missedOn, stage_.screensOpened()) == stage_.screensOpened() ||
      kSteered.contains(stage_.screen()))
    return false;
  scrubOnNothing();
  const auto way = waitForTheHand(tipOf, false);
  if (!way) return false;
  const auto [from, to] = *way;
  press(from);
  // Off to the side of the hand's way, towards the middle of the window.
  const Vec2 along = glm::normalize(to - from);
  Vec2 aside{-along.y, along.x};
  if (glm::dot(aside, stage_.window().centre() - from) < 0) aside = -aside;
  moveTo(from + aside * kShort);
  lift();
  wait(kWaitToBeShownAgain);
  return true;
}

// Once for each step of the checklist, a child does just what the hand shows: takes what it starts from, lets it go
// where it ends, and waits to see it count.
bool Hand::followOnce() {
  constexpr float kHold = 0.5f, kToCount = 3;
  const auto step = std::pair{stage_.screensOpened(), stage_.rows().size()};
  if (rowShownOn_ != stage_.screensOpened() || !stage_.followed.insert(step).second ||
      kSteered.contains(stage_.screen()))
    return false;
  // The hand stands on its fingertip.
  const auto way = waitForTheHand([](const Seen& hand) { return hand.place; }, true);
  if (!way) return false;
  press(way->first);
  moveTo(way->second, kUsualSpeed / 2);
  wait(kHold);
  const int progress = stage_.referee().progressHere();
  lift();
  for (int steps = 0; steps < kToCount * 60 && stage_.referee().progressHere() == progress; ++steps) wait(1 / 60.f);
  return true;
}

// Where a hint that marks a spot shows it, by the kind of hint: the figure taps where its ripple spreads, a ring rings
// it, and the arrow's picture points down to the middle of its foot, or up from there when flipped.
namespace {
std::vector<std::pair<std::string, Vec2>> spotsHinted(const Sight& sight) {
  std::vector<std::pair<std::string, Vec2>> spots;
  for (const Seen& thing : sight.everything()) {
    if (!thing.showing) continue;
    if (thing.isSlot && thing.file == "Ripple") spots.emplace_back("the hint figure", thing.centre());
    if (thing.isSlot) continue;
    if (thing.file == "Round_indication.png") spots.emplace_back(thing.file, thing.centre());
    if (thing.file == "arrow.png")
      spots.emplace_back(thing.file, thing.flipY ? 2.f * thing.centre() - thing.place : thing.place);
  }
  return spots;
}

// What an arrow marks: the first small thing on its way from its tip that lies ahead of it, a little way into it.
Vec2 markOf(const Sight& sight, Vec2 tip, Vec2 middle, Rect window) {
  constexpr float kStep = 10, kReach = 150, kInto = 20;
  const Vec2 ahead = glm::distance(tip, middle) < 1 ? Vec2{} : glm::normalize(tip - middle);
  for (float on = 0; on <= kReach; on += kStep) {
    const Vec2 point = tip + ahead * on;
    const bool met = std::ranges::any_of(sight.everything(), [&](const Seen& thing) {
      return thing.showing && !thing.isSlot && thing.file != "arrow.png" && thing.file != "Round_indication.png" &&
             thing.box.size().x * thing.box.size().y < window.size().x * window.size().y / 4 &&
             thing.box.contains(point) && glm::dot(thing.centre() - middle, ahead) > 0;
    });
    if (met) return point + ahead * kInto;
  }
  return tip;
}
}  // namespace

// Once on each screen for each kind of hint that marks a spot, a child taps just where it shows, and waits to see it
// count.
bool Hand::tapAHintOnce() {
  constexpr float kStood = 0.5f, kToCount = 3;
  if (down_ || kSteered.contains(stage_.screen())) return false;
  // The figure's ripple comes and goes as it taps: she watches it for a tap or so.
  const auto spotsSeen = [this] {
    std::vector<std::pair<std::string, Vec2>> spots = spotsHinted(look());
    for (int steps = 0; steps < kOneTap * 60 && spots.empty() && look().find("Hand"); ++steps) {
      wait(1 / 60.f);
      spots = spotsHinted(look());
    }
    return spots;
  };
  for (const auto& [kind, spot] : spotsSeen()) {
    if (stage_.tappedHints.contains({stage_.screensOpened(), kind})) continue;
    // She watches it a while, and longer if she has just touched something else, which may keep its screen busy.
    wait(std::max(kStood, static_cast<float>(kCalm - (stage_.time() - lastPressTime_))));
    const bool stood = std::ranges::any_of(spotsSeen(), [&](const auto& later) {
      return later.first == kind && glm::distance(later.second, spot) < kShown;
    });
    if (!stood) return true;
    stage_.tappedHints.emplace(stage_.screensOpened(), kind);
    const int progress = stage_.referee().progressHere();
    tap(spot);
    for (int steps = 0; steps < kToCount * 60 && stage_.referee().progressHere() == progress; ++steps) wait(1 / 60.f);
    return true;
  }
  return false;
}

// Once on each screen for each kind of hint that marks where a held tool goes, a child brings it just there, and holds
// it there to see it count.
void Hand::leadToAMarkOnce() {
  constexpr float kToCount = 3.5f;
  if (!down_ || kSteered.contains(stage_.screen())) return;
  const std::optional<Vec2> tool = stage_.referee().carriedFromFinger();
  if (!tool) return;
  const Sight sight = look();
  for (const auto& [kind, tip] : spotsHinted(sight)) {
    if (kind == "the hint figure" || !stage_.tappedHints.emplace(stage_.screensOpened(), "led to " + kind).second)
      continue;
    const Vec2 spot =
        kind == "arrow.png" ? markOf(sight, tip, sight.find("arrow.png")->centre(), stage_.window()) : tip;
    while (!stepTowards(spot - *tool, kUsualSpeed / 2)) continue;
    const int progress = stage_.referee().progressHere();
    for (int steps = 0; steps < kToCount * 60 && stage_.referee().progressHere() == progress &&
                        std::ranges::any_of(spotsHinted(look()), [&](const auto& hint) { return hint.first == kind; });
         ++steps)
      wait(1 / 60.f);
    return;
  }
}

// Once on each screen, as she lets go after the first thing that it counts done, a child rests to see what comes next.
void Hand::restOnce() {
  if (stage_.referee().progressHere() == 0 || stage_.restedOn == stage_.screensOpened()) return;
  stage_.restedOn = stage_.screensOpened();
  wait(kRest);
}

bool Hand::closeOverlay() {
  const Sight sight = look();
  if (sight.find("Common_checkList.png") && sight.any("settingClose.png").visible) {
    wait(kSwingAndTick);
    if (const auto close = find("settingClose.png")) tap(close->centre());
    wait(0.6f);
    return true;
  }
  if (const auto no = sight.find("UP_ExitNo.png")) {
    tap(no->centre());
    return true;
  }
  const auto settings = sight.find("Btn_setting.png");
  if (!settings || settings->box.contains(sight.any("Btn_Menu.png").centre())) return false;
  tap(settings->centre());
  wait(0.8f);
  return true;
}

Sight Hand::look() const { return stage_.look(); }

bool Hand::hears(const std::string& pattern) const {
  return std::ranges::any_of(engine::audio().sounding(), [&](const engine::Audio::Sounding& sound) {
    return !fnmatch(pattern.c_str(), sound.file.c_str(), 0);
  });
}

bool Hand::popupShows() const { return stage_.lastSight().find("UP_ExitNo.png").has_value(); }

std::vector<Hand::Moving> Hand::watch(const std::string& pattern) {
  constexpr float kFarthestInAStep = 60;
  const std::vector<Seen> before = look().all(pattern);
  wait(1 / 60.f);
  std::vector<Moving> moving;
  for (const Seen& thing : look().all(pattern)) {
    const auto distance = [&thing](const Seen& earlier) { return glm::distance(earlier.centre(), thing.centre()); };
    const auto same = std::ranges::min_element(before, {}, distance);
    if (same != before.end() && distance(*same) < kFarthestInAStep) {
      moving.push_back({thing, (thing.centre() - same->centre()) * 60.f});
    }
  }
  return moving;
}

// Once on each screen, after a row of its first tools, a child goes back to where she took the tool, and tries to take
// it again.
bool Hand::tryTheUsedToolAgain() {
  if (!usedToolAt_ || stage_.retriedOn == stage_.screensOpened()) return false;
  stage_.retriedOn = stage_.screensOpened();
  const Vec2 from = *std::exchange(usedToolAt_, std::nullopt);
  press(from);
  const Vec2 toMiddle = stage_.window().centre() - from;
  moveTo(from + (glm::length(toMiddle) > 1 ? glm::normalize(toMiddle) : Vec2{1, 0}) * kShort);
  lift();
  return true;
}

void Hand::check() {
  if (stage_.rows().size() != rowsAtTurn_ && stage_.rows().back() <= 2 && stage_.screensOpened() == screensAtTurn_) {
    usedToolAt_ = lastPress_;
    rowShownOn_ = stage_.screensOpened();
  }
  const bool stepDone = stage_.rows().size() != rowsAtTurn_ || stage_.referee().stepsDone() != stepsAtTurn_;
  // Once on each screen, a finger that is down as a step is praised wanders on, and the turn goes on.
  const bool praised = stage_.referee().praisedHere() != praisedAtTurn_;
  praisedAtTurn_ = stage_.referee().praisedHere();
  if (praised && !stepDone && down_ && !finished_() && stage_.screensOpened() == screensAtTurn_ &&
      std::exchange(stage_.wanderedOn, stage_.screensOpened()) != stage_.screensOpened()) {
    // What the finger held may have been used: she tries it again there, if nothing else has been.
    if (!usedToolAt_) usedToolAt_ = position_;
    wanderOn();
  }
  if (stepDone && down_ && stage_.screensOpened() == screensAtTurn_) wanderOn();
  if (finished_() || stepDone || stage_.screensOpened() != screensAtTurn_ || (!popupAtTurn_ && popupShows()))
    throw BrokenOff{};
}

// A finger that stays down through a finished step, and wanders on along each axis and back before it lets go.
void Hand::wanderOn() const {
  constexpr float kReach = 60;
  constexpr int kMoves = 10;
  const Vec2 from = stage_.fingers().at(0);
  for (const Vec2 way : {Vec2{kReach, 0}, Vec2{0, kReach}}) {
    for (int move = 1; move <= 2 * kMoves; ++move) {
      stage_.move(inWindow(from + way * static_cast<float>(move <= kMoves ? move : 2 * kMoves - move) / float{kMoves}));
    }
  }
}

Vec2 Hand::inWindow(Vec2 point) const {
  const Rect window = stage_.window();
  return glm::clamp(point, window.min + 1.f, window.max - 1.f);
}

void Hand::wait(float seconds) {
  for (long left = std::max(std::lround(seconds * 60), 1L); left > 0; --left) {
    stage_.step();
    check();
  }
}

void Hand::press(Vec2 point) {
  lift();
  error_ = Vec2{choose(2 * kSloppiness + 1), choose(2 * kSloppiness + 1)} - float{kSloppiness};
  position_ = inWindow(point);
  lastPress_ = position_;
  lastPressTime_ = stage_.time();
  down_ = true;
  stage_.down(inWindow(position_ + error_));
  check();
}

// Once for each thing that its screen keeps within limits, a child carries it to each edge of the window, and back.
void Hand::reachOnce() {
  const std::string& limited = stage_.referee().limitedThingCarried();
  if (!down_ || limited.empty() || !stage_.reached.emplace(stage_.screensOpened(), limited).second) return;
  const Vec2 from = position_;
  const Rect window = stage_.window();
  for (const Vec2 edge : {Vec2{window.max.x, from.y}, Vec2{window.min.x, from.y}, Vec2{from.x, window.max.y},
                          Vec2{from.x, window.min.y}}) {
    for (const Vec2 to : {edge, from}) {
      while (!stepTowards(to, kUsualSpeed)) continue;
    }
  }
}

bool Hand::moveTowards(Vec2 point, float speed) {
  reachOnce();
  leadToAMarkOnce();
  return stepTowards(point, speed);
}

bool Hand::stepTowards(Vec2 point, float speed) {
  const Vec2 way = inWindow(point) - position_;
  const float reach = std::min(speed, kTopSpeed) / 60;
  const bool arrives = glm::length(way) <= reach;
  position_ += arrives ? way : glm::normalize(way) * reach;
  stage_.move(inWindow(position_ + error_));
  check();
  return arrives;
}

void Hand::moveTo(Vec2 point, float speed) {
  while (!moveTowards(point, speed)) continue;
}

void Hand::lift() {
  if (!std::exchange(down_, false)) return;
  stage_.up();
  check();
  wait(kBetweenTaps);
  restOnce();
}

void Hand::tap(Vec2 point) {
  press(point);
  wait(0.05f);
  lift();
}

void Hand::drag(Vec2 from, Vec2 to) {
  press(from);
  moveTo(to);
  lift();
}

void Hand::rub(Vec2 point, Vec2 reach, int times) {
  for (; times > 0; --times) {
    moveTo(point - reach, kUsualSpeed / 2);
    moveTo(point + reach, kUsualSpeed / 2);
  }
}

}  // namespace stage
