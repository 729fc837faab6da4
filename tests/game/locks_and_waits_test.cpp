// Each lock and wait of the game, one row each: a touch just inside a lock does nothing and one just after it works,
// and what is delayed comes neither early nor late.
#include <fnmatch.h>

#include <iomanip>
#include <set>

#include "stage/testing.h"

namespace stage {
namespace {

constexpr double kJust = 0.05;  // how far inside the lock, and how far after it
constexpr const char* kLouse = "HSV_ZooMove?.png";

using Touch = std::function<void(Game&)>;
// Whether the touch has worked, or the thing waited for has come; `atStart` is what was seen as the lock began.
using Works = std::function<bool(const Game& game, const Sight& atStart)>;

struct Lock {
  std::string name;  // for the test's name
  Options options;
  // Plays to the moment at which the lock or the wait begins, and checks what it can of the situation.
  std::function<void(Game&)> reach;
  double seconds;  // how long the game holds it
  Touch touch;     // the touch that the lock refuses; none for a wait
  Works works;
  // For a row that relies on a random draw, whether that draw came, looked at when the row is done.
  std::function<bool(const Game&)> drawn = nullptr;
};

void PrintTo(const Lock& lock, std::ostream* out) { *out << lock.name; }

class HoldsItsTime : public testing::TestWithParam<Lock> {};

TEST_P(HoldsItsTime, NothingJustInsideAndItJustAfter) {
  const Lock& lock = GetParam();
  Game game(lock.options);
  lock.reach(game);
  const double start = game.time();
  const Sight atStart = game.look();
  const auto worksAt = [&](double moment) {
    game.wait(start + moment - game.time());
    if (lock.touch) lock.touch(game);
    return lock.works(game, atStart);
  };
  EXPECT_FALSE(worksAt(lock.seconds - kJust))
      << std::setprecision(3) << "just inside, " << lock.seconds - kJust << " s from its start";
  EXPECT_TRUE(worksAt(lock.seconds + kJust))
      << std::setprecision(3) << "just after, " << lock.seconds + kJust << " s from its start";
  if (lock.drawn) {
    EXPECT_TRUE(lock.drawn(game)) << "the draw that the row relies on did not come";
  }
}

// Touches.
Touch tapAt(Vec2 point) {
  return [=](Game& game) { game.tap(point); };
}
// A finger that rests there for a moment.
Touch pressAt(Vec2 point) {
  return [=](Game& game) {
    game.down(point);
    game.wait(0.1);
    game.up();
  };
}
Touch tapOn(const std::string& pattern) {
  return [=](Game& game) { game.tapOn(pattern); };
}
// The one of those with this picture that is furthest left or right, such as one of a tray's arrows.
Touch tapEnd(const std::string& pattern, bool right) {
  return [=](Game& game) {
    const auto things = game.look().all(pattern);
    const auto end = std::ranges::minmax_element(things, {}, [](const Seen& thing) { return thing.centre().x; });
    game.tap((right ? *end.max : *end.min).centre());
  };
}
// The first with this picture that is in the window.
Touch tapOneOf(const std::string& pattern) {
  return [=](Game& game) {
    for (const Seen& thing : game.look().all(pattern)) {
      if (game.window().contains(thing.centre())) return game.tap(thing.centre());
    }
    ADD_FAILURE() << "nothing to tap of " << pattern;
  };
}
// Takes the front-most of these and lets it go over there.
Touch dragOn(const std::string& pattern, Vec2 to) {
  return [=](Game& game) { game.drag(game.placeOf(pattern), to); };
}
Touch backKey() {
  return [](Game& game) { game.back(); };
}

// What working looks or sounds like.
Works hears(const std::string& pattern, int times) {
  return [=](const Game& game, const Sight&) { return game.timesPlayed(pattern) >= times; };
}
Works opens(const std::string& screen) {
  return [=](const Game& game, const Sight&) { return game.screen() == screen; };
}
Works asksHost(const std::string& method, int times) {
  return [=](const Game& game, const Sight&) { return std::ranges::count(game.texts(Event::host), method) >= times; };
}
Works shows(const std::string& pattern, std::size_t count) {
  return [=](const Game& game, const Sight&) { return game.look().all(pattern).size() >= count; };
}
Works showsARow() {
  return [](const Game& game, const Sight&) { return !game.rows().empty(); };
}
Works gone(const std::string& pattern) {
  return [=](const Game& game, const Sight&) { return !game.shows(pattern); };
}
Works leaves(const std::string& screen) {
  return [=](const Game& game, const Sight&) { return game.screen() != screen; };
}
// Something that showed with this picture as the lock began is no longer where it was.
Works movesOn(const std::string& pattern) {
  return [=](const Game& game, const Sight& atStart) {
    const std::vector<Seen> now = game.look().all(pattern);
    return std::ranges::any_of(atStart.all(pattern), [&](const Seen& before) {
      return std::ranges::none_of(
          now, [&](const Seen& thing) { return glm::distance(thing.centre(), before.centre()) < 0.5f; });
    });
  };
}

// Lets the screen's player play until it has played a sound.
std::function<void(Game&)> playUntilHeard(const std::string& pattern) {
  return [=](Game& game) { game.playUntil([&] { return game.timesPlayed(pattern) > 0; }); };
}
// ... until the first thing with this picture carries this tag.
std::function<void(Game&)> playUntilTagged(const std::string& pattern, int tag) {
  return [=](Game& game) { game.playUntil([&] { return game.look().any(pattern).tag == tag; }); };
}
std::function<bool(const Game&)> heard(const std::string& pattern) {
  return [=](const Game& game) { return game.timesPlayed(pattern) > 0; };
}

// Ways into a situation.
void fromTheStart(Game&) {}
std::function<void(Game&)> after(double seconds, Touch touch) {
  return [=](Game& game) {
    game.wait(seconds);
    touch(game);
  };
}
// Steps until a sound is heard.
std::function<void(Game&)> waitUntilHeard(const std::string& pattern) {
  return [=](Game& game) {
    while (game.timesPlayed(pattern) == 0 && game.time() < 60) game.step();
  };
}
// Lets the screen's player play until a checklist is shown.
void toTheChecklist(Game& game) {
  game.playUntil([&] { return !game.rows().empty(); });
  EXPECT_THAT(game.rows(), testing::SizeIs(1));
}

constexpr const char* kArrow = "HBV_NextButton.png";
const Touch kNextPage = tapEnd(kArrow, true), kPreviousPage = tapEnd(kArrow, false);
constexpr Vec2 kToolHome{107.52, 356.17};  // of the first tool of the face and of the hair
constexpr Vec2 kAside{100, 500};           // where no item is put on

Options on(const std::string& screen, std::uint32_t seed = 1) { return {.seed = seed, .screen = screen}; }
const Options kCured{.screen = "EntryRoomView", .globals = {{"isEnterFromLevel", 0}, {"SurgeryNo", 5}}};
// The first checklist of the stomach, which comes soonest, as the third of a run.
const Options kThirdRow{.screen = "StomachSurgeryView", .globals = {{"HowManyToolComplete", 2}}};

// A care tray's page turn, which locks the tray; and one of its items let go away from the patient, after which the
// page arrows wait. Each is tried by the arrows, whose click tells that they answered.
Lock pageTurn(std::string name, const std::string& screen, double start = 1.2, double seconds = 0.5) {
  return {std::move(name), on(screen), after(start, kNextPage), seconds, kPreviousPage, hears("UiClick.mp3", 2)};
}
Lock missOn(std::string name, const std::string& screen, const std::string& items) {
  return {std::move(name), on(screen), after(1.2, dragOn(items, kAside)), 0.6, kNextPage, hears("UiClick.mp3", 1)};
}

// A knob's whirr as it first moves, which does not play again until its lock is over, however the knob moves.
Lock whirrOn(std::string name, const std::string& screen, const std::string& knob) {
  const auto firstMove = [=](Game& game) {
    game.wait(0.5);
    game.down(game.placeOf(knob));
    game.move(game.fingers().at(0) + Vec2{0, 10});
    EXPECT_EQ(game.timesPlayed("sfxMeterScale.mp3"), 1);
  };
  const Touch moveOn = [](Game& game) { game.move(game.fingers().at(0) + Vec2{0, 5}); };
  return {std::move(name), on(screen), firstMove, 1.5, moveOn, hears("sfxMeterScale.mp3", 2)};
}

// The checklist has shown so many rows since the row began.
Works showsRows(std::size_t count) {
  return [=](const Game& game, const Sight&) { return game.rows().size() >= count; };
}
// The first thing with this picture, showing or not, has left the place where it stood as the lock began.
Works shifts(const std::string& pattern) {
  return [=](const Game& game, const Sight& atStart) {
    return glm::distance(game.look().any(pattern).place, atStart.any(pattern).place) > 0.5f;
  };
}
// Knocks on the locked door of the entry room, and pays to open it.
void unlockTheDoor(Game& game) {
  game.wait(1.1);
  EXPECT_TRUE(game.shows("ER_DoorLock.png")) << "the door is locked";
  game.tap({514, 680});
  game.wait(2.1);
  game.tapOn("ER_Done.png");
}
// Something that showed with this picture as the lock began has grown, as a knob does when it pulses.
Works grows(const std::string& pattern) {
  return [=](const Game& game, const Sight& atStart) {
    return std::ranges::any_of(game.look().all(pattern), [&](const Seen& thing) {
      return std::ranges::any_of(atStart.all(pattern), [&](const Seen& before) {
        return before.node == thing.node && thing.box.size().x > before.box.size().x + 0.1f;
      });
    });
  };
}
// Takes the eye drops from the tray and holds them over an eye, which the bottle then doses at once.
void dropOnEye(Game& game, Vec2 eye) {
  game.down(game.placeOf("ESV_ThumbItem1.png"));
  game.move(eye - Vec2{0, 50});  // the bottle is held above the finger
}
// Slides each of the watches' knobs level with its mark.
void setTheWatchKnobs(Game& game) {
  const Sight sight = game.look();
  const std::vector<Seen> knobs = sight.all("ELV2_MeterButton1.png"), marks = sight.all("ELV2_MeterButton2.png");
  for (std::size_t knob = 0; knob < knobs.size(); ++knob) {
    game.drag(knobs[knob].centre(), {knobs[knob].centre().x, marks.at(knob).centre().y});
  }
}
// The balloons whose number is the one in the frame, or those whose number is not.
std::vector<Seen> balloonsNumbered(const Game& game, bool theFramesNumber) {
  std::vector<Seen> numbers;  // the frame's is behind all the others
  const Sight sight = game.look();
  for (const Seen& thing : sight.everything()) {
    if (thing.showing && !thing.text.empty()) numbers.push_back(thing);
  }
  std::vector<Seen> found;
  for (std::size_t number = 1; number < numbers.size(); ++number) {
    if ((numbers[number].text == numbers.front().text) == theFramesNumber) found.push_back(numbers[number]);
  }
  return found;
}
// Drags the comb down through the hair until the stroke is done, and lets go.
constexpr Vec2 kCombHome{386.05, 757.64};
void strokeTheComb(Game& game) {
  constexpr Vec2 kBelowTheHair{384, 280};
  game.down(kCombHome);
  for (int move = 1; move <= 40 && game.shows("HTV3_CompUse2.png"); ++move) {
    game.move(glm::mix(kCombHome, kBelowTheHair, move / 40.0f));
  }
  EXPECT_TRUE(game.timesPlayed("sfxcombMove.mp3") == 1 && game.shows("HTV3_CompUse1.png")) << "the stroke is done";
  game.up();
}
// Taps the box of the balloon's colour.
void tapTheBalloonsColour(Game& game) {
  const std::string balloon = game.look().find("BallonColor[0-9]*").value().file;
  game.tapOn("BallonColorBox" + balloon.substr(std::string("BallonColor").size()));
}
// The touch just made was answered with this sound.
Works answers(const std::string& file) {
  return [=](const Game& game, const Sight&) {
    return std::ranges::any_of(game.events(), [&](const Event& event) {
      return event.kind == Event::sound && event.text == file && event.time > game.time() - 0.2;
    });
  };
}
// The checklist has shown this row.
Works showsRow(int row) {
  return [=](const Game& game, const Sight&) { return std::ranges::count(game.rows(), row) > 0; };
}
// Lets the screen's player play until a sound has played so many times.
std::function<void(Game&)> playUntilPlayed(const std::string& pattern, int times) {
  return [=](Game& game) { game.playUntil([&] { return game.timesPlayed(pattern) >= times; }); };
}
// Waits, takes the front-most of these and carries it there in small moves until this holds, and lets it go.
std::function<void(Game&)> carryUntil(double start, const std::string& pattern, Vec2 to,
                                      std::function<bool(const Game&)> done) {
  return [=](Game& game) {
    game.wait(start);
    const Vec2 from = game.placeOf(pattern);
    game.down(from);
    for (int move = 1; move <= 100 && !done(game); ++move) game.move(glm::mix(from, to, move / 100.0f));
    EXPECT_TRUE(done(game));
    game.up();
  };
}
// The germs that fall well inside the window, each with whether it is of the kind that the poster asks for.
std::vector<std::pair<Seen, bool>> fallingGerms(const Game& game) {
  const Sight sight = game.look();
  const Rect poster = sight.any("DBM_PhotoFrame.png").box;
  const Rect inside{game.window().min + 60.0f, game.window().max - 100.0f};
  std::string asked;
  std::vector<Seen> falling;
  for (const Seen& germ : sight.all("FSB2_Jurms?.png")) {
    if (poster.contains(germ.centre())) {
      asked = germ.file;
    } else if (inside.contains(germ.centre())) {
      falling.push_back(germ);
    }
  }
  std::vector<std::pair<Seen, bool>> germs;
  for (const Seen& germ : falling) germs.emplace_back(germ, germ.file == asked);
  return germs;
}
// Taps the first germ that falls with this answer to whether it is asked for, or any.
void tapFallingGerm(Game& game, std::optional<bool> asked = std::nullopt) {
  for (const auto& [germ, wanted] : fallingGerms(game)) {
    if (!asked || wanted == *asked) return game.tap(germ.centre());
  }
  ADD_FAILURE() << "no falling germ to tap";
}
// A tap on a falling germ has been answered so many times, with a kill or a shake.
Works germsAnswered(int times) {
  return [=](const Game& game, const Sight&) {
    return game.timesPlayed("kill_germs_*") + game.timesPlayed("sfxZooCatch.mp3") >= times;
  };
}
// Lets the player give the glass, and turns the top pipe once the pipes have shown.
void turnTheTopPipe(Game& game) {
  game.playUntil([&] { return game.timesPlayed("PanelOut.mp3") > 0; });
  game.wait(1);
  game.tap({220.16, 725.4});
  EXPECT_EQ(game.timesPlayed("sfxFrameMove.mp3"), 1);
}

// Doses the left eye, and then the right once the bottle is back.
void doseBothEyes(Game& game) {
  game.wait(1.5);
  dropOnEye(game, {324.61, 575.71});
  game.up();
  game.wait(2.6);
  dropOnEye(game, {460.8, 575.71});
  game.up();
}
// Opens the settings panel once its button wakes, and taps one of its buttons once they are out.
std::function<void(Game&)> fromTheSettings(const std::string& button) {
  return [=](Game& game) {
    game.wait(2.1);
    game.tapOn("Btn_setting.png");
    game.wait(0.7);
    game.tapOn(button);
  };
}

// What is made again and again by a timer: the pictures of those made so far, showing or not. A pattern may hold
// alternatives, such as "@(a|b).png".
std::set<const void*> madeOf(const Sight& sight, const std::string& pattern) {
  std::set<const void*> made;
  for (const Seen& thing : sight.everything()) {
    if (!thing.isSlot && !fnmatch(pattern.c_str(), thing.file.c_str(), FNM_EXTMATCH)) made.insert(thing.node);
  }
  return made;
}
// A timer that makes one of these so often, untouched: the wait runs from one made to the next. Those that are
// already there once `before` has played, such as a lesson's own, do not count.
Lock repeats(std::string name, const Options& options, const std::string& pattern, double seconds,
             std::function<void(Game&)> before = fromTheStart) {
  const auto first = [=](Game& game) {
    before(game);
    const std::set<const void*> there = madeOf(game.look(), pattern);
    const auto madeSince = [&] {
      std::set<const void*> made = madeOf(game.look(), pattern);
      std::erase_if(made, [&](const void* node) { return there.contains(node); });
      return made.size();
    };
    const double start = game.time();
    while (madeSince() == 0 && game.time() < start + 60) game.step();
    EXPECT_EQ(madeSince(), 1u) << "one is made at a time";
  };
  const Works another = [=](const Game& game, const Sight& atStart) {
    return std::ranges::any_of(madeOf(game.look(), pattern),
                               [&](const void* node) { return !madeOf(atStart, pattern).contains(node); });
  };
  return {std::move(name), options, first, seconds, nullptr, another};
}

// The germ-tapping holes, four on the left and three on the right, whose tutorial germ is tapped at 1 s.
constexpr Vec2 kHoles[] = {{261.12, 745.36}, {247.81, 539.63}, {251.9, 276.34}, {234.5, 99.79},
                           {570.37, 733.84}, {516.1, 487.44},  {512, 172.71}};
// The germ of this side that is out of a hole, alive and whole, if one is.
std::optional<Seen> germOut(const Game& game, bool left) {
  for (const Seen& germ : game.look().all("FSB2_Jurms?.png")) {
    const bool atAHole = std::ranges::any_of(
        kHoles, [&](Vec2 hole) { return (hole.x < 384) == left && glm::distance(germ.place, hole) < 0.5f; });
    if (atAHole && germ.opacity == 255) return germ;
  }
  return std::nullopt;
}
// Taps the tutorial germ, and waits until a germ of this side comes out.
std::function<void(Game&)> untilAGermIsOut(bool left) {
  return [=](Game& game) {
    game.wait(1);
    game.tap(kHoles[1]);
    EXPECT_EQ(game.timesPlayed("kill_germs_*"), 1) << "the tutorial germ is killed";
    while (!germOut(game, left) && game.time() < 10) game.step();
    EXPECT_TRUE(germOut(game, left)) << "a germ came out";
  };
}
Works germComesOut(bool left) {
  return [=](const Game& game, const Sight&) { return germOut(game, left).has_value(); };
}
// More nits have begun to grow, which they do one after another from nothing.
Works moreNitsGrow() {
  return [](const Game& game, const Sight& atStart) {
    return game.look().all("HSV_ZooEgg.png").size() > atStart.all("HSV_ZooEgg.png").size();
  };
}
// The calcium catcher's lesson: the good sample is taken in and the bad one let fall, after which the game starts.
void throughTheCalciumLesson(Game& game) {
  game.wait(2.1);
  game.tapOn("BCM_BoneBox1.png");
  game.wait(2.2);
  game.tapOn("BCM_BoneBox1.png");
  EXPECT_FALSE(game.shows("BCM_BoneBox3.png")) << "the lid is shut again";
}

// A car of the race that has just come in at the top, where cars come 1250 high and go down 15 a frame.
bool carComingIn(const Game& game, const Sight&) {
  const Sight sight = game.look();
  return std::ranges::any_of(sight.everything(), [](const Seen& thing) {
    return !fnmatch("QV_MWCR_Car_*.png", thing.file.c_str(), 0) && thing.visible && thing.place.y > 1150;
  });
}

// The first thing with this picture, showing or not, is turned.
Works turned(const std::string& pattern) {
  return [=](const Game& game, const Sight&) { return std::abs(game.look().any(pattern).rotation) > 0.2f; };
}
// ... stands right of this.
Works rightOf(const std::string& pattern, float x) {
  return [=](const Game& game, const Sight&) { return game.look().any(pattern).place.x > x; };
}

// The first thing with this picture, showing or not, is taller than it was as the wait began.
Works taller(const std::string& pattern) {
  return [=](const Game& game, const Sight& atStart) {
    return game.look().any(pattern).box.size().y > atStart.any(pattern).box.size().y + 0.1f;
  };
}

// In the dark, from 4.5 s the finger keeps the lens, which floats 100 above it, on the eyes of a germ well inside the
// window, until a test of the lens picks that germ, which then stands still.
void lensOnAGerm(Game& game) {
  game.wait(4.5);
  const Rect inside{game.window().min + Vec2{60, 60}, game.window().max - Vec2{60, 160}};
  const auto eyes = [&] { return game.look().all("LJV1_JurmsEye?.png"); };
  const std::vector<Seen> now = eyes();
  const auto chosen = std::ranges::find_if(now, [&](const Seen& eye) { return inside.contains(eye.centre()); });
  ASSERT_NE(chosen, now.end()) << "a germ is well inside the window";
  const auto eyesOf = [&, node = chosen->node] {
    const std::vector<Seen> all = eyes();
    return *std::ranges::find_if(all, [&](const Seen& eye) { return eye.node == node; });
  };
  game.down(eyesOf().centre() - Vec2{0, 100});
  // The germ's own eyes and the glowing ones above the dark share a picture; these carry the pick.
  const auto picked = [&] { return std::ranges::any_of(eyes(), [](const Seen& eye) { return eye.tag == 10; }); };
  while (!picked() && game.time() < 8) game.move(eyesOf().centre() - Vec2{0, 100});
  EXPECT_TRUE(picked()) << "the lens picked the germ";
}

// The first thing with this name or picture, showing or not, is fainter than it was as the wait began.
Works fainter(const std::string& pattern) {
  return [=](const Game& game, const Sight& atStart) {
    return game.look().any(pattern).opacity < atStart.any(pattern).opacity;
  };
}
// More of these show a picture other than this one than did as the wait began, such as lice that have begun to walk.
Works moreLeave(const std::string& pattern, const std::string& first) {
  const auto moved = [=](const Sight& sight) {
    return std::ranges::count_if(sight.everything(), [&](const Seen& thing) {
      return !fnmatch(pattern.c_str(), thing.file.c_str(), 0) && thing.file != first;
    });
  };
  return [=](const Game& game, const Sight& atStart) { return moved(game.look()) > moved(atStart); };
}

// The germs in the dark wander to a new point every 10 s, the first time at 3 s. A look a second before the wait
// begins gives the line that each came along; once it has reached its point, a germ goes off that line.
Lock wandersAgain(std::string name) {
  constexpr const char* kGerms = "LJV1_Jurms?.png";
  const auto earlier = std::make_shared<std::vector<Seen>>();
  const auto reach = [=](Game& game) {
    game.wait(3 + 10 - 2);
    *earlier = game.look().all(kGerms);
    game.wait(1);
    EXPECT_EQ(earlier->size(), 5u) << "the five germs wander";
  };
  const Works offTheirLines = [=](const Game& game, const Sight& atStart) {
    const std::vector<Seen> now = game.look().all(kGerms);
    return std::ranges::any_of(atStart.all(kGerms), [&](const Seen& germ) {
      const auto before = std::ranges::find(*earlier, germ.node, &Seen::node);
      const auto after = std::ranges::find(now, germ.node, &Seen::node);
      if (before == earlier->end() || after == now.end() || glm::distance(germ.place, before->place) < 1) return false;
      const Vec2 along = glm::normalize(germ.place - before->place), moved = after->place - germ.place;
      return std::abs(along.x * moved.y - along.y * moved.x) > 0.5f;
    });
  };
  return {std::move(name), on("LabJurmKillView1"), reach, 1, nullptr, offTheirLines};
}

// The x-ray machine is switched on, and its head held on the first crack until half a second after the switch.
void xrayOnTheFirstCrack(Game& game) {
  game.wait(1);
  game.tap({630, 800});  // the lamp
  game.wait(2.1);
  game.tap({664, 313});  // the switch
  const auto switched = std::ranges::find(game.events(), "ScanMachineOn.mp3", &Event::text);
  ASSERT_NE(switched, game.events().end()) << "the machine is on";
  game.down({443.39, 310.88});
  game.move({443.39, 500.49 - 20});
  game.wait(switched->time + 0.5 - game.time());
}

const Lock kLocks[] = {
    // The hub.
    {"TitleVoice", Options(), fromTheStart, 1, nullptr, hears("Mediwinks.mp3", 1)},
    {"TitleVoiceAgain", Options(), waitUntilHeard("Mediwinks.mp3"), 1, tapAt({384, 843}), hears("Mediwinks.mp3", 2)},
    {"TitlePlay", Options(), after(0.6, tapOn("Btn_Play.png")), 1, nullptr, opens("MainRoom")},
    {"TitleMoreGames", Options(), after(0.6, tapOn("Btn_Moregame.png")), 2, tapOn("Btn_Moregame.png"),
     asksHost("moreApps", 2)},
    {"LobbyPhone", on("MainRoom", 1), fromTheStart, 4, tapAt({104.06, 385.97}), opens("QV_MW_CarRacing_View"),
     heard("sfxPhoneRing.mp3")},
    {"LobbyTelevision", on("MainRoom", 5), fromTheStart, 4, tapAt({619.5, 460.58}),
     opens("QV_MW_HelicopterRescue_View"), heard("sfxVoiceTv.mp3")},
    {"EntryRoomDoor", on("EntryRoomView", 2),
     [](Game& game) {
       game.wait(1.1);
       EXPECT_TRUE(game.shows("ER_DoorLock.png")) << "the door is locked";
       game.tap({514, 680});
     },
     2, tapOn("ER_Cancel.png"), hears("UiClick.mp3", 1)},
    {"EntryRoomUnlocked", on("EntryRoomView", 2),
     [](Game& game) {
       game.wait(1.1);
       game.tap({514, 680});
       game.wait(2.1);
       game.tapOn("ER_Done.png");
       EXPECT_EQ(game.timesPlayed("UiClick.mp3"), 1) << "the door was locked, and Done was pressed";
     },
     1.5, nullptr, leaves("EntryRoomView")},
    {"CuredPatientsStar", kCured, fromTheStart, 3, nullptr, hears("Coin collect.mp3", 1)},
    {"CuredPatientLeaves", kCured, fromTheStart, 5, nullptr, opens("MainRoom")},

    // The checklist and the settings panel.
    {"ChecklistTick", kThirdRow, toTheChecklist, 1, nullptr, shows("ChkRightIcon.png", 1)},
    {"ChecklistPraise", kThirdRow, toTheChecklist, 1, nullptr, hears("ItemRady.mp3", 1)},
    {"ChecklistHandsOver", kThirdRow,
     [](Game& game) {
       toTheChecklist(game);
       game.wait(1.2);
       game.tapOn("settingClose.png");
     },
     0.6, nullptr, opens("StomachMedicineView")},
    {"BackKeyAfterTwoSeconds", on("HairOilView"), fromTheStart, 2, backKey(), hears("tap button.mp3", 1)},
    {"SettingsOpening", on("HairOilView"), after(2.1, tapOn("Btn_setting.png")), 0.6, tapOn("Btn_setting.png"),
     hears("tap button.mp3", 2)},
    {"SettingsClosing", on("HairOilView"), fromTheSettings("Btn_setting.png"), 0.7, tapOn("Btn_setting.png"),
     hears("tap button.mp3", 3)},

    // More of the hub.
    {"TitleVoiceByTap", Options(), after(2.1, tapAt({384, 843})), 1, tapAt({384, 843}), hears("Mediwinks.mp3", 3)},
    {"TitleRate", Options(), after(0.6, tapOn("Btn_Rateus.png")), 2, tapOn("Btn_Rateus.png"),
     asksHost("launchMarket", 2)},
    {"TitleRateAfterMoreGames", Options(), after(0.6, tapOn("Btn_Moregame.png")), 2, tapOn("Btn_Rateus.png"),
     asksHost("launchMarket", 1)},
    {"TitleHelicopterAgain", Options(), waitUntilHeard("Helicopter_sfx.mp3"), 22 + 10, nullptr,
     hears("Helicopter_sfx.mp3", 2)},
    {"LobbyAmbulance", on("MainRoom"), fromTheStart, 0.8 + 1, nullptr, hears("sfxAmbulaceSmall.mp3", 1)},
    {"LobbyPhoneRingsAgain", on("MainRoom", 1), waitUntilHeard("sfxPhoneRing.mp3"), 2, nullptr,
     hears("sfxPhoneRing.mp3", 2)},
    // The doors close in 1 s and rest for 1 s before they slide open.
    {"LobbyDoorsRest", on("MainRoom"), [](Game& game) { game.wait(1.1); }, 2 - 1.1, nullptr, shifts("MR_DoorLeft.png")},
    {"EntryRoomDoorOpens", on("EntryRoomView", 1),
     [](Game& game) {
       game.wait(1.1);
       EXPECT_FALSE(game.shows("ER_DoorLock.png")) << "the door is open";
       game.tap({514, 680});
     },
     0.1 + 0.2 + 0.2 + 0.2, nullptr, leaves("EntryRoomView")},
    {"EntryRoomPopupComes", on("EntryRoomView", 2), after(1.1, tapAt({514, 680})), 0.5 + 0.3 + 0.3 + 0.5, nullptr,
     shows("ER_Done.png", 1)},
    {"EntryRoomCancelled", on("EntryRoomView", 2),
     [](Game& game) {
       game.wait(1.1);
       game.tap({514, 680});
       game.wait(2.1);
       game.tapOn("ER_Cancel.png");
       EXPECT_EQ(game.timesPlayed("UiClick.mp3"), 1) << "Cancel was pressed";
     },
     2, tapAt({514, 680}), hears("ClickSoft.mp3", 2)},
    {"UnlockStarsLand", on("EntryRoomView", 2), unlockTheDoor, 0.3 * 3 + 0.2, nullptr, hears("Coin collect.mp3", 3)},
    {"UnlockLockOpens", on("EntryRoomView", 2), unlockTheDoor, 1.3, nullptr, hears("ItemRady.mp3", 1)},
    {"SettingsHomeButton", on("HandBandageView"), after(2.1, tapOn("Btn_setting.png")), 0.6, tapOn("Btn_Menu.png"),
     hears("tap button.mp3", 2)},
    {"ExitPopupComes", on("HandBandageView"), fromTheSettings("Btn_Menu.png"), 0.1 + 0.1, nullptr,
     asksHost("showRectangleBanner", 1)},
    {"FullScreenAdvert", on("FaceSurgeryView"), fromTheStart, 0.2, nullptr, asksHost("interstitialAd", 1)},

    // The levels.
    // The face and the bone.
    {"FaceToolsArrive", on("FaceSurgeryView"), fromTheStart, 1, nullptr, hears("Panel_Entry.mp3", 1)},
    // From the moment the thermometer, held to the mouth, shows its reading side.
    {"ThermometerSounds", on("FaceSurgeryView"), [](Game& game) { game.playUntilShows("FSV_UseTool1_2.png"); },
     0.5 + 0.5, nullptr, hears("MeterUp.mp3", 1)},
    {"ThermometerReads", on("FaceSurgeryView"), [](Game& game) { game.playUntilShows("FSV_UseTool1_2.png"); }, 1 + 2,
     nullptr, showsARow()},
    {"FaceHintAfterRelease", on("FaceSurgeryView"), after(2.5, dragOn("FSV_ThmTool1.png", kAside)), 1, nullptr,
     shows("Hand_Indication.png", 1)},
    {"FaceClock", on("FaceSurgeryView"), playUntilHeard("Clock_Timer.mp3"), 3 + 1, nullptr, showsRows(2)},
    {"FaceSyringeFills", on("FaceSurgeryView"),
     [](Game& game) {
       game.playUntil([&] { return game.timesPlayed("InjectionIn.mp3") > 0; });
       game.forgetEvents();
     },
     5 - 1, tapAt({624.64, 492.04}), hears("ClickSoft.mp3", 1)},
    {"FaceInjectionHandOver", on("FaceSurgeryView"), playUntilHeard("injection.mp3"), 1 + 1, nullptr,
     leaves("FaceSurgeryView")},
    {"NetLetGo", on("FaceSurgeryBloodView1"),
     [](Game& game) {
       game.wait(1);
       game.drag({384, 100}, {264, 310});
     },
     0.5, tapAt({384, 100}), hears("ClickSoft.mp3", 2)},
    {"NetRow", on("FaceSurgeryBloodView1"), playUntilTagged("FSV1_NetUp.png", 10), 1, nullptr, showsARow()},
    {"HolesGermsPop", on("FaceSurgeryBloodView2"), after(1, tapAt({247.81, 539.63})), 0.5 + 1, nullptr,
     movesOn("FSB2_Jurms?.png")},
    // A germ on the left comes out of its hole, and can be hit half a second later.
    {"HolesGermOut", on("FaceSurgeryBloodView2"),
     [](Game& game) {
       game.wait(1);
       game.tap({247.81, 539.63});
       const Sight before = game.look();
       while (!movesOn("FSB2_Jurms?.png")(game, before) && game.time() < 10) game.step();
       EXPECT_LT(game.time(), 10) << "no germ came out";
     },
     0.5,
     [](Game& game) {
       for (const Seen& germ : game.look().all("FSB2_Jurms?.png")) {
         if (germ.centre().x < 384) return game.tap(germ.centre());
       }
     },
     shows("FSB2_JurmsKill?.png", 1)},
    {"HolesRow", on("FaceSurgeryBloodView2"), playUntilTagged("FSB2_Background.png", 100), 1, nullptr, showsARow()},
    {"SlicingDemonstration", on("fruit_ninja"), fromTheStart, 0.2 + 1 + 3, tapOn("Btn_setting.png"),
     hears("tap button.mp3", 1)},
    {"DropHandOver", on("DropBloodMinigame"), playUntilTagged("DBM_Tube.png", 100), 1 + 1 + 1, nullptr,
     opens("FaceSurgeryTubeView")},
    {"TubeGoesBack", on("FaceSurgeryTubeView"), after(1, dragOn("DBM_Tube.png", {250, 250})), 0.5,
     tapAt({92.16, 494.34}), hears("ClickSoft.mp3", 2)},
    {"TubeHint", on("FaceSurgeryTubeView"), after(1, dragOn("DBM_Tube.png", {250, 250})), 2, nullptr,
     shows("Hand_Indication.png", 1)},
    {"TubeRow", on("FaceSurgeryTubeView"), playUntilTagged("DBM_Tube.png", 100), 8 + 1.5, nullptr, showsARow()},
    {"XrayMachineComes", on("BoneSurgeryView"), after(1, tapAt({630.78, 802.93})), 1, nullptr,
     shifts("BS_XrayMachine2.png")},
    {"XrayFlash", on("BoneSurgeryView"), playUntilHeard("x_ray_revel.mp3"), 1 + 0.5, nullptr, hears("camera.mp3", 1)},
    {"XrayDone", on("BoneSurgeryView"),
     [](Game& game) { game.playUntil([&] { return game.timesPlayed("camera.mp3") == 4; }); }, 1, nullptr,
     showsARow()},
    {"BloodDrains", on("BoneSurgeryView"), playUntilHeard("MeterUp.mp3"), 3 + 1, nullptr, showsRows(2)},
    {"BoneInjectionGiven", on("BoneSurgeryView"), playUntilTagged("BS_Injection.png", 10), 1 + 1, nullptr,
     hears("injection.mp3", 1)},
    {"BoneInjectionHint", on("BoneSurgeryView"),
     [](Game& game) {
       game.playUntil([&] { return game.look().any("BS_PlateInjection.png").tag == 10; });
       game.closeChecklist();
       dragOn("BS_Injection.png", kAside)(game);
     },
     1.5, nullptr, shows("Hand_Indication.png", 1)},
    {"CalciumSampleRests", on("BoneCalciumMiniGame"), fromTheStart, 2, tapOn("BCM_BoneBox1.png"),
     shows("BCM_BoneBox3.png", 1)},
    {"CalciumBombRests", on("BoneCalciumMiniGame"), after(2.1, tapOn("BCM_BoneBox1.png")), 1 + 0.1 + 1,
     tapOn("BCM_BoneBox1.png"), gone("BCM_BoneBox3.png")},
    {"CalciumGameStarts", on("BoneCalciumMiniGame"),
     [](Game& game) {
       game.wait(2.1);
       game.tapOn("BCM_BoneBox1.png");
       game.wait(2.2);
       game.tapOn("BCM_BoneBox1.png");
       EXPECT_FALSE(game.shows("BCM_BoneBox3.png")) << "the lid is shut again";
     },
     2, pressAt({384, 8.94}), hears("OvenDoorOpenSFX.mp3", 1)},
    {"CalciumRow", on("BoneCalciumMiniGame"), playUntilTagged("BCM_BoneBox1.png", 1000), 1 + 1, nullptr,
     showsARow()},
    {"BandagePutOn", on("HandBandageView"),
     [](Game& game) {
       game.wait(1.2);
       dragOn("HBV_PanelItem?.png", {432.13, 437.54})(game);
       EXPECT_EQ(game.timesPlayed("Panel_Entry.mp3"), 1) << "the bandage is on";
     },
     0.6, kNextPage, hears("UiClick.mp3", 1)},
    {"BandageHint", on("HandBandageView"), after(1.2, dragOn("HBV_PanelItem?.png", kAside)), 2, nullptr,
     shows("Hand_Indication.png", 1)},
    // A Done that does not end the run, so that the checklist it shows can be closed and the screen stays.
    {"BandageDone", {.screen = "HandBandageView", .globals = {{"HowManyToolComplete", 5}}},
     [](Game& game) {
       game.wait(1.2);
       dragOn("HBV_PanelItem?.png", {432.13, 437.54})(game);
       game.wait(0.7);
       game.tapOn("setting_Next.png");
       EXPECT_THAT(game.rows(), ElementsAre(4));
     },
     2.5,
     [](Game& game) {
       if (game.shows("settingClose.png")) game.tapOn("settingClose.png");
       kNextPage(game);
     },
     hears("UiClick.mp3", 3)},
    {"BoneHandOver", on("BoneSurgeryView"),
     [](Game& game) { game.playUntil([&] { return game.look().any("BS_Injection.png").tag == 10; }); }, 4, nullptr,
     leaves("BoneSurgeryView")},
    {"CombedLiceHang", on("HairTreatView3"),
     [](Game& game) {
       constexpr Vec2 kComb{386.05, 757.64}, kBelowTheHair{384, 280};
       game.down(kComb);
       for (int move = 1; move <= 40 && game.shows("HTV3_CompUse2.png"); ++move) {
         game.move(glm::mix(kComb, kBelowTheHair, move / 40.0f));
       }
       game.wait(1);  // they drop out in 0.2 + 0.8 s, and hang
       EXPECT_EQ(game.look().all(kLouse).size(), 5);
     },
     5, nullptr, movesOn(kLouse)},
    {"LouseKill", on("HairTreatView1"),
     [](Game& game) {
       game.wait(2.5);
       game.tapOn(kLouse);
       EXPECT_EQ(game.timesPlayed("kill_germs_*"), 1);
     },
     1, tapOn(kLouse), hears("kill_germs_*", 2)},
    {"NitsRow", on("HairTreatView1"),
     [](Game& game) { game.playUntil([&] { return game.timesPlayed("ScanMachineOn.mp3") == 10; }); }, 3, nullptr,
     showsARow()},
    {"JumpingGermsRow", on("HairTreatView2"), playUntilTagged("HTV1_Background.png", 100), 1, nullptr, showsARow()},
    {"LungsGermsRow", on("LungsTreatmentView2"), playUntilTagged("LTV1_Background.png", 100), 1.5, nullptr,
     showsARow()},
    {"SyrupRow", on("HairSyrupDrink"), playUntilTagged("HSD_SpoonUse.png", 101), 3.5, nullptr, showsARow()},
    {"MouthSprayRow", on("LungMouthSprayView"), playUntilTagged("HSV_background.png", 100), 4, nullptr, showsARow()},
    {"HairOilRow", on("HairOilView"),
     [](Game& game) {
       game.wait(1.2);
       game.down(game.placeOf("HOV_PanelOil1.png"));
       game.move({390, 620});  // onto the hair
     },
     9.2, nullptr, showsARow()},
    {"FaceToolTaken", on("FaceSurgeryView"), after(2.5, tapAt(kToolHome)), 1, tapAt(kToolHome),
     hears("ClickSoft.mp3", 2)},
    {"HairToolTaken", on("HairSurgeryView"), after(2.1, tapAt(kToolHome)), 1, tapAt(kToolHome),
     hears("ClickSoft.mp3", 2)},
    {"EyeClock", on("EyeSurgeryView"), playUntilHeard("Clock_Timer.mp3"), 3 + 1, nullptr, showsARow()},
    {"EyeHandOver", on("EyeSurgeryView"), playUntilHeard("bone_Put.mp3"), 2, nullptr, leaves("EyeSurgeryView")},
    {"JigsawMiss", on("BoneJointJigshow"), after(0.5, dragOn("BS_PUpItem1.png", kAside)), 0.8, tapAt({186.37, 346.19}),
     hears("ClickSoft.mp3", 2)},
    {"LungsGermKill", on("LungsTreatmentView2"),
     [](Game& game) {
       game.wait(2.5);
       tapOneOf("LTV1_Jurm?.png")(game);
       EXPECT_EQ(game.timesPlayed("kill_germs_*"), 1);
     },
     1, tapOneOf("LTV1_Jurm?.png"), hears("kill_germs_*", 2)},
    {"DarkHuntStart", on("LabJurmKillView1"), fromTheStart, 2, pressAt({600, 150}), movesOn("LJV1_MirrorUp.png")},
    {"LungsOxygenTap", on("LungsSurgeryView"),
     [](Game& game) {
       game.playUntil([&] { return game.shows("LSV_OxygenUse?.png"); });
       game.wait(0.5);
       game.tap({575, 355});
       EXPECT_EQ(game.timesPlayed("sfxOxygenInOut.mp3"), 1);
     },
     1, tapAt({575, 355}), hears("sfxOxygenInOut.mp3", 2)},

    // The eye and the hair.
    {"EyeBottleBack", on("EyeSurgeryView"),
     [](Game& game) {
       game.wait(1.5);
       dropOnEye(game, {324.61, 575.71});
       game.up();
     },
     0.5 + 1.5 + 0.5, [](Game& game) { game.tap(game.placeOf("ESV_ThumbItem1.png")); }, hears("ClickSoft.mp3", 2)},
    {"EyeClockAfterDrops", on("EyeSurgeryView"), doseBothEyes, 0.5 + 1.5 + 0.5 + 0.5 + 1, nullptr,
     hears("Clock_Timer.mp3", 1)},
    {"EyeSponge", on("EyeSurgeryView"),
     [](Game& game) {
       doseBothEyes(game);
       game.wait(8.1);
       game.closeChecklist();
       game.down(game.placeOf("ESV_ThumbItem2.png"));
       game.move(Vec2{324.61, 545.71} - Vec2{0, 135});  // the pad wipes above the finger
       EXPECT_EQ(game.timesPlayed("CleaningSponge.mp3"), 1);
     },
     0.72, [](Game& game) { game.move(game.fingers().at(0) + Vec2{3, 0}); }, hears("CleaningSponge.mp3", 2)},
    whirrOn("EyeChartWhirr", "EyeLensView1", "ELV_ScaleMeterH.png"),
    {"EyeChartReminder", on("EyeLensView1"), fromTheStart, 2 + 4, nullptr, grows("ELV_ScaleMeter?.png")},
    {"EyeChartReminderAfterAGrab", on("EyeLensView1"), after(2.45, tapOn("ELV_ScaleMeterV.png")), 5 - 0.5, nullptr,
     grows("ELV_ScaleMeter?.png")},
    {"EyeChartHandOver", on("EyeLensView1"),
     [](Game& game) {
       game.wait(0.5);
       const auto knobs = [&](const char* picture) { return game.look().all(picture); };
       const std::vector<Seen> upright = knobs("ELV_ScaleMeterH.png"), sideways = knobs("ELV_ScaleMeterV.png");
       for (const Seen& knob : upright) game.drag(knob.centre(), {knob.centre().x, 598.74});
       game.drag(sideways.at(0).centre(), {264, sideways.at(0).centre().y});
       game.drag(sideways.at(1).centre(), {504, sideways.at(1).centre().y});
       EXPECT_TRUE(game.shows("ELV_letterBoard3.png")) << "the chart is done";
     },
     1, nullptr, leaves("EyeLensView1")},
    whirrOn("WatchesWhirr", "EyeLensView2", "ELV2_MeterButton1.png"),
    {"WatchPanelsUnfold", on("EyeLensView2"),
     [](Game& game) {
       game.wait(0.5);
       setTheWatchKnobs(game);
       EXPECT_EQ(game.timesPlayed("PanelOut.mp3"), 0);
     },
     4 * 0.25, nullptr, hears("PanelOut.mp3", 4)},
    {"WatchesHandOver", on("EyeLensView2"),
     [](Game& game) {
       game.wait(0.5);
       setTheWatchKnobs(game);
       game.wait(1.6);
       for (const Seen& watch : game.look().all("ELV2_Watch*")) {
         const int hour = std::stoi(watch.file.substr(std::string("ELV2_Watch").size()));
         const std::string time = (hour < 10 ? "0" : "") + std::to_string(hour) + ".00";
         const Sight sight = game.look();
         for (const Seen& label : sight.everything()) {
           if (label.showing && label.text == time) game.tap(label.centre());
         }
       }
       EXPECT_EQ(game.timesPlayed("ItemRady.mp3"), 2) << "both watches were read";
     },
     1, nullptr, leaves("EyeLensView2")},
    {"LensJudged", on("EyeLensView3"), after(1, dragOn("ELV3_PanelGlass1.png", {272, 556})), 0.5, nullptr,
     [](const Game& game, const Sight&) {
       return game.timesPlayed("Wrong 1.mp3") + game.timesPlayed("SpotRightTap.mp3") == 1;
     }},
    {"LensShowsAWhile", on("EyeLensView3"), after(1, dragOn("ELV3_PanelGlass1.png", {272, 556})), 0.5 + 1, nullptr,
     gone("ELV3_UseGlass?.png")},
    {"LensFittingHandOver", on("EyeLensView3"),
     [](Game& game) {
       game.wait(1);
       for (int lens = 1; lens <= 6 && game.timesPlayed("SpotRightTap.mp3") == 0; ++lens) {
         game.drag(game.placeOf("ELV3_PanelGlass" + std::to_string(lens) + ".png"), {272, 556});
         game.wait(0.6);
         if (game.timesPlayed("SpotRightTap.mp3") == 1) {
           game.drag(game.placeOf("ELV3_PanelGlass" + std::to_string(lens) + ".png"), {534, 556});
         }
       }
       while (game.timesPlayed("SpotRightTap.mp3") < 2 && game.time() < 60) game.step();
     },
     1, nullptr, leaves("EyeLensView3")},
    {"BalloonsComeOut", on("BalloonBlastMinigame"), fromTheStart, 2, nullptr, shows("ELV_Balloon?.png", 11)},
    {"BalloonTouchesOn", on("BalloonBlastMinigame"), fromTheStart, 2.5,
     [](Game& game) { game.tap(balloonsNumbered(game, true).at(0).centre()); }, hears("Blast?.mp3", 2)},
    {"BalloonsAfterAWrongTap", on("BalloonBlastMinigame"),
     [](Game& game) {
       game.wait(2.6);
       game.tap(balloonsNumbered(game, false).at(0).centre());
       EXPECT_EQ(game.screensOpened(), 2);  // the title, and then this game
     },
     4, nullptr, [](const Game& game, const Sight&) { return game.screensOpened() == 3; }},
    {"BalloonsPopInTurn", on("BalloonBlastMinigame"),
     [](Game& game) {
       game.wait(2.6);
       game.tap(balloonsNumbered(game, false).at(0).centre());
       EXPECT_EQ(game.look().all("ELV_Balloon?.png").size(), 11);
       EXPECT_EQ(game.timesPlayed("Blast?.mp3"), 1) << "only the big one at the start has popped";
     },
     11 * 0.25, nullptr, hears("Blast?.mp3", 1 + 11)},
    {"SpotBarFill", on("SpotTheDifference"), after(0.5, tapOn("STD?_DiffItem1_?.png")), 0.3,
     tapOn("STD?_DiffItem2_?.png"), hears("SpotRightTap.mp3", 2)},
    {"SpotMiss", on("SpotTheDifference"),
     [](Game& game) {
       game.wait(0.5);
       game.tap({450, 650});
       EXPECT_EQ(game.timesPlayed("Wrong 1.mp3"), 1) << "a miss in the upper copy";
     },
     1.5, tapAt({450, 650}), hears("Wrong 1.mp3", 2)},
    {"SpotTheDifferenceRow", on("SpotTheDifference"),
     [](Game& game) {
       for (int difference = 1; difference <= 5; ++difference) {
         game.wait(0.4);
         game.tapOn("STD?_DiffItem" + std::to_string(difference) + "_?.png");
       }
       EXPECT_EQ(game.timesPlayed("SpotRightTap.mp3"), 5);
     },
     1, nullptr, showsARow()},
    {"BalloonColourFirst", on("BalloonColorMinigame"), fromTheStart, 1, nullptr, shows("BallonColor[0-9]*", 1)},
    {"BalloonColourNext", on("BalloonColorMinigame"), after(1.6, tapTheBalloonsColour), 1 + 0.5,
     tapOn("BallonColorBox1.png"), hears("ClickSoft.mp3", 2)},
    {"BalloonColourBurst", on("BalloonColorMinigame"),
     [](Game& game) {
       game.wait(1.6);
       const bool firstIsRight = game.shows("BallonColor1.png");
       game.tapOn(firstIsRight ? "BallonColorBox2.png" : "BallonColorBox1.png");
       EXPECT_EQ(game.timesPlayed("SpotRightTap.mp3"), 0);
     },
     0.4 + 1.5 + 0.5, tapOn("BallonColorBox1.png"), hears("ClickSoft.mp3", 2)},
    {"BalloonColoursRow", on("BalloonColorMinigame"),
     [](Game& game) {
       for (int answer = 1; answer <= 5; ++answer) {
         game.wait(1.6);
         tapTheBalloonsColour(game);
       }
       EXPECT_EQ(game.timesPlayed("SpotRightTap.mp3"), 5);
     },
     0.5, nullptr, showsARow()},
    {"GogglesOnFace", on("EyeLensGogglesView"),
     [](Game& game) {
       game.wait(1.2);
       game.drag(game.placeOf("ESV_ThmGoggles1.png"), {388.1, 578.78});
       EXPECT_EQ(game.timesPlayed("ItemRady.mp3"), 1);
     },
     0.6, tapOn("setting_Next.png"), hears("UiClick.mp3", 1)},
    {"HairToolsArrive", on("HairSurgeryView"), fromTheStart, 1 + 0.5, tapAt(kToolHome), hears("ClickSoft.mp3", 1)},
    {"HairDustRow", on("HairSurgeryView"),
     [](Game& game) { game.playUntil([&] { return game.timesPlayed("PutItemInOvenSFX.mp3") == 4; }); }, 1, nullptr,
     showsARow()},
    {"HairSmokeRow", on("HairSurgeryView"),
     [](Game& game) { game.playUntil([&] { return game.rows().size() == 1 && !game.shows("Hair_Smoke_?"); }); }, 2,
     nullptr, [](const Game& game, const Sight&) { return game.rows().size() == 2; }},
    {"HairSurgeryHandOver", on("HairSurgeryView"), playUntilHeard("sfxZooCatch.mp3"), 0.5 + 3, nullptr,
     leaves("HairSurgeryView")},
    {"LouseHatches", on("HairTreatView1", 2),
     [](Game& game) {
       constexpr Vec2 kFirstSpot{391.17, 634.82};
       game.wait(2.5);
       const std::vector<Seen> nits = game.look().all("HSV_ZooEgg.png");
       EXPECT_TRUE(std::ranges::any_of(nits, [&](const Seen& nit) { return glm::distance(nit.place, kFirstSpot) < 1; }))
           << "the lice are in their first layout";
       for (const Seen& louse : game.look().all("HSV_ZooMove?.png")) {
         if (std::abs(louse.place.x - kFirstSpot.x) < 1) game.tap(louse.centre());  // the first, which stands still
       }
       EXPECT_EQ(game.timesPlayed("kill_germs_*"), 1);
     },
     1, tapAt({391.17, 634.82}), hears("kill_germs_*", 2)},
    {"VacuumComesDown", on("HairTreatView1"),
     [](Game& game) { game.playUntil([&] { return game.timesPlayed("kill_germs_*") == 10; }); }, 1,
     tapAt({384, 860}), hears("ClickSoft.mp3", 1)},
    {"VacuumFliesBack", on("HairTreatView1"),
     [](Game& game) {
       game.playUntil([&] { return game.timesPlayed("kill_germs_*") == 10; });
       game.wait(1.1);
       game.tap({384, 860});
       EXPECT_EQ(game.timesPlayed("ClickSoft.mp3"), 1);
     },
     0.4, tapAt({384, 860}), hears("ClickSoft.mp3", 2)},
    {"LouseHint", on("HairTreatView1"), fromTheStart, 1 + 1, nullptr, shows("Hand", 1)},
    {"CombRests", on("HairTreatView3"), strokeTheComb, 7.2, tapAt(kCombHome), hears("sfxcombMove.mp3", 2)},
    {"CombedLouseHint", on("HairTreatView3"), strokeTheComb, 2 + 0.1, nullptr, shows("Hand", 1)},
    {"CombedLouseHintGoes", on("HairTreatView3"),
     [](Game& game) {
       strokeTheComb(game);
       game.wait(2);
     },
     3, nullptr, gone("Hand")},
    {"HairOilGrowsIn", on("HairOilView"), fromTheStart, 3 * 0.25, tapAt({584, -72}), hears("ClickSoft.mp3", 1)},
    {"HairOilShampoo", on("HairOilView"),
     [](Game& game) {
       game.wait(1.2);
       game.down(game.placeOf("HOV_PanelOil1.png"));
       game.move({390, 620});  // onto the hair
     },
     1, nullptr, hears("sfxSampoo.mp3", 1)},

    // The arcade.
    {"RaceCountdown", on("QV_MW_CarRacing_View"), fromTheStart, 4, nullptr, gone("Tv_PopupBG.png")},

    // The laboratory, the lungs, the stomach and the arcade.
    // The laboratory's bench: a dropper at 222.21, 544.24 works at 306.18, 432.98; the next one is at 437.25, 544.24.
    {"LabDropperLifted", on("LaboratoryView"), after(0.5, tapAt({222.21, 544.24})), 1.5, tapAt({306.18, 432.98}),
     answers("ClickSoft.mp3")},
    {"LabDropperSqueezed", on("LaboratoryView"),
     [](Game& game) {
       game.wait(0.5);
       game.tap({222.21, 544.24});
       game.wait(1.6);
       game.tap({306.18, 432.98});
     },
     1, tapAt({306.18, 432.98}), answers("ClickSoft.mp3")},
    {"LabDropperEmptied", on("LaboratoryView"),
     [](Game& game) {
       game.wait(0.5);
       game.tap({222.21, 544.24});
       for (int squeeze = 0; squeeze < 3; ++squeeze) {
         game.wait(1.6);
         game.tap({306.18, 432.98});
       }
       EXPECT_EQ(game.timesPlayed("ClickSoft.mp3"), 4);
     },
     3, tapAt({437.25, 544.24}), answers("ClickSoft.mp3")},
    {"LabTubeTaken", on("LaboratoryView"),
     [](Game& game) {
       game.playUntil([&] { return game.look().any("LV_BloodTube.png").opacity == 255; });
       game.wait(1.1);  // the last dropper's lock ends 1 s after the tube is offered
       const int clicks = game.timesPlayed("ClickSoft.mp3");
       game.tap({143.36, 343.89});
       EXPECT_EQ(game.timesPlayed("ClickSoft.mp3"), clicks + 1) << "the tube is taken";
     },
     1, tapAt({143.36, 343.89}), answers("ClickSoft.mp3")},
    {"LabStickTaken", on("LaboratoryView"),
     [](Game& game) {
       toTheChecklist(game);
       game.closeChecklist();
       game.tap({650, 220});
     },
     1, tapAt({650, 220}), answers("ClickSoft.mp3")},
    {"LabStirringSound", on("LaboratoryView"),
     [](Game& game) {
       toTheChecklist(game);
       game.closeChecklist();
       game.down({650, 220});
       for (int move = 1; move <= 40 && game.timesPlayed("sfxSponge.mp3") == 0; ++move) {
         game.move(glm::mix(Vec2{650, 220}, Vec2{407, 394}, move / 40.0f));
       }
       EXPECT_EQ(game.timesPlayed("sfxSponge.mp3"), 1);
     },
     1.3, [](Game& game) { game.move(game.fingers().at(0) + Vec2{2, 0}); }, hears("sfxSponge.mp3", 2)},
    {"LabMachineRises", on("LaboratoryView"), playUntilHeard("sfxPutItem.mp3"), 1.5 + 1, nullptr,
     hears("Panel_Entry.mp3", 1)},
    {"LabHandOver", on("LaboratoryView"), playUntilPlayed("sfxPutItem.mp3", 2), 1, nullptr, leaves("LaboratoryView")},
    // The laboratory's germs.
    {"DarkHuntDemoKill", on("LabJurmKillView1"), fromTheStart, 1 + 1, nullptr, hears("kill_germs_*", 1)},
    {"DarkHuntGermsOut", on("LabJurmKillView1"), fromTheStart, 1 + 2, nullptr, shows("LJV1_Jurms?.png", 5)},
    {"DarkHuntRow", on("LabJurmKillView1"), playUntilPlayed("kill_germs_*", 6), 1 + 1.5, nullptr, showsARow()},
    {"PickingFirstGerm", on("LabJurmKillView2"), after(0.5, tapAt({384, 512})), 2, nullptr,
     shows("FSB2_Jurms?.png", 2)},
    {"PickingWrongGerm", on("LabJurmKillView2"),
     [](Game& game) {
       game.wait(0.5);
       game.tap({384, 512});
       while (std::ranges::none_of(fallingGerms(game), [](const auto& germ) { return !germ.second; }) &&
              game.time() < 60) {
         game.step();
       }
       tapFallingGerm(game, false);
       EXPECT_EQ(game.timesPlayed("sfxZooCatch.mp3"), 1);
     },
     1, [](Game& game) { tapFallingGerm(game); }, germsAnswered(3)},
    {"PickingRightGerm", on("LabJurmKillView2"),
     [](Game& game) {
       game.wait(0.5);
       game.tap({384, 512});
       while (!(fallingGerms(game).size() >= 3 &&
                std::ranges::any_of(fallingGerms(game), [](const auto& germ) { return germ.second; })) &&
              game.time() < 60) {
         game.step();
       }
       tapFallingGerm(game, true);
       EXPECT_EQ(game.timesPlayed("kill_germs_*"), 2);
     },
     2, [](Game& game) { tapFallingGerm(game); }, germsAnswered(3)},
    {"PickingRow", on("LabJurmKillView2"), playUntilPlayed("kill_germs_*", 21), 2, nullptr, showsARow()},
    {"GunFirstGerm", on("LabJurmKillView3"), fromTheStart, 2, nullptr, shows("FSB2_Jurms?.png", 1)},
    {"GunShotTakesTouch", on("LabJurmKillView3"), after(4, tapOneOf("FSB2_Jurms?.png")), 1.3 + 1,
     tapOn("Btn_setting.png"), hears("tap button.mp3", 1)},
    {"GunRow", on("LabJurmKillView3"), playUntilPlayed("kill_germs_*", 20), 2, nullptr, showsARow()},
    {"SyrupSpoonReady", on("HairSyrupDrink"),
     carryUntil(1.2, "HSD_PnlItem1.png", {388.1, 560.78}, heard("Popup_Out.mp3")), 0.5 + 3 + 0.5,
     tapAt({200.7, 373.83}), answers("ClickSoft.mp3")},
    // The lungs: the lamp at 630.78, 802.93 opens the tray, whose tools wait at 80.9, 227.98.
    {"LungsToolArrives", on("LungsSurgeryView"), after(0.5, tapAt({630.78, 802.93})), 1 + 0.5, nullptr,
     shows("LSV_PnlTool1.png", 1)},
    {"LungsToolMiss", on("LungsSurgeryView"),
     [](Game& game) {
       game.wait(0.5);
       game.tap({630.78, 802.93});
       game.wait(2);
       game.drag({80.9, 227.98}, kAside);
     },
     0.5, tapAt({80.9, 227.98}), answers("ClickSoft.mp3")},
    {"LungsMaskRow", on("LungsSurgeryView"), playUntilPlayed("sfxOxygenInOut.mp3", 10), 1, nullptr, showsARow()},
    {"LungsProbeRow", on("LungsSurgeryView"), playUntilHeard("sfxBeep.mp3"), 5 + 1, nullptr, showsRow(2)},
    {"LungsScanHandOver", on("LungsSurgeryView"), [](Game& game) { game.playUntilShows("LSV_UseTool3.png"); }, 1 + 1,
     nullptr, leaves("LungsSurgeryView")},
    {"LaserArrives", on("LungsTreatmentView1"), fromTheStart, 0.5, tapAt({672.77, 442.15}), answers("ClickSoft.mp3")},
    {"LaserReturns", on("LungsTreatmentView1"), after(1, tapAt({672.77, 442.15})), 0.4, tapAt({672.77, 442.15}),
     answers("ClickSoft.mp3")},
    {"LaserGermKill", on("LungsTreatmentView1"), playUntilPlayed("kill_germs_*", 1), 1, tapOneOf("LTV1_Jurm?.png"),
     hears("kill_germs_*", 2)},
    {"LaserRow", on("LungsTreatmentView1"), playUntilPlayed("kill_germs_*", 10), 2, nullptr, showsARow()},
    {"PaddleBullets", on("LungsTreatmentView3"), after(0.5, tapOn("LTV3_Paddle.png")), 3, nullptr,
     shows("LTV3_FireBullet.png", 1)},
    {"PaddleRow", on("LungsTreatmentView3"), playUntilPlayed("kill_germs_*", 20), 2, nullptr, showsARow()},
    {"MouthSprayItems", on("LungMouthSprayView"), fromTheStart, 0.25 * 3, nullptr, shows("LMV_PnlItem*.png", 3)},
    {"MouthSprayPuff", on("LungMouthSprayView"),
     carryUntil(1.2, "LMV_PnlItem1.png", {390.14, 490.46}, [](const Game& game) { return game.shows("LMV_UseItem?.png"); }),
     0.6, nullptr, hears("sfxMouthSpray.mp3", 1)},
    // The stomach.
    {"StomachInjectionRow", on("StomachSurgeryView"), playUntilHeard("injection.mp3"), 1 + 1, nullptr, showsRow(1)},
    {"StomachDripRow", on("StomachSurgeryView"), playUntilHeard("MeterUp.mp3"), 3 + 1, nullptr, showsRow(2)},
    {"StomachGelIn", on("StomachSurgeryView"), playUntilHeard("Glue_Drop.mp3"), 0.5 + 2.3, pressAt({300.03, 131.26}),
     answers("ClickSoft.mp3")},
    {"StomachScanBeeps", on("StomachSurgeryView"), playUntilHeard("sfxBeep.mp3"), 0.5, nullptr, hears("sfxBeep.mp3", 2)},
    {"StomachScanHandOver", on("StomachSurgeryView"), playUntilHeard("sfxBeep.mp3"), 3, nullptr,
     leaves("StomachSurgeryView")},
    {"StomachMedicineArrives", on("StomachTreatmentView1"), fromTheStart, 1 + 0.5, pressAt({82.94, 338.52}),
     answers("ClickSoft.mp3")},
    {"StomachTongsArrive", on("StomachTreatmentView1"), playUntilHeard("sfxWaterBubble.mp3"), 4 + 2.27 + 1 + 1,
     pressAt({82.94, 338.52}), answers("ClickSoft.mp3")},
    {"MatchingPopup", on("StomachTreatmentView1"), playUntilPlayed("PutItemInOvenSFX.mp3", 5), 3, nullptr,
     hears("PanelOut.mp3", 1)},
    {"ThumbnailMiss", on("StomachTreatmentView1"),
     [](Game& game) {
       playUntilHeard("PanelOut.mp3")(game);
       game.wait(1);
       game.drag(game.placeOf("STV1_ThumbItem1.png"), {384, 260});
     },
     0.5, tapOn("STV1_ThumbItem2.png"), answers("ClickSoft.mp3")},
    {"ThumbnailWrong", on("StomachTreatmentView1"),
     [](Game& game) {
       playUntilHeard("PanelOut.mp3")(game);
       game.wait(1);
       game.drag(game.placeOf("STV1_ThumbItem1.png"), {379.9, 758.9});  // onto the second outline
       EXPECT_EQ(game.timesPlayed("sfxWrong.mp3"), 1);
     },
     1, tapOn("STV1_ThumbItem2.png"), answers("ClickSoft.mp3")},
    {"MatchingRow", on("StomachTreatmentView1"), playUntilHeard("sfxsuccess.mp3"), 2, nullptr, showsARow()},
    {"GlassArrives", on("StomachTreatmentView2"), fromTheStart, 0.5 + 0.5, pressAt({158.72, 237.96}),
     answers("ClickSoft.mp3")},
    // The splash comes 1 s after the glass reaches the mouth, and the first bubble bursts 0.7 s after the last turn.
    {"PipesPopup", on("StomachTreatmentView2"), playUntilHeard("sfxWaterSplash.mp3"), 7 - 1, nullptr,
     hears("PanelOut.mp3", 1)},
    {"PipeTurn", on("StomachTreatmentView2"), turnTheTopPipe, 0.3, tapAt({220.16, 594.9}),
     answers("sfxFrameMove.mp3")},
    {"PipeStillTurning", on("StomachTreatmentView2"), turnTheTopPipe, 0.2 + 0.2, tapAt({220.16, 725.4}),
     answers("sfxFrameMove.mp3")},
    {"PipesRow", on("StomachTreatmentView2"), playUntilHeard("BubbleBlast1.mp3"), 6.2 + 2 + 11 - 0.7, nullptr,
     showsARow()},
    {"CapsuleFirstFight", on("StomachTreatmentView3"), fromTheStart, 2 + 3 + 2 + 0.5 + 0.5,
     tapEnd("STV3_BoxingPunch.png", false), hears("sfxFightPunch1.mp3", 1)},
    // After a knock-out the camera zooms out for 1 s, and the capsule rests 0.5 s before it walks on.
    {"CapsuleNextFight", on("StomachTreatmentView3"),
     [](Game& game) {
       game.wait(8.1);
       for (int punch = 0; punch < 12; ++punch) {
         if (punch > 0) game.wait(0.6);
         tapEnd("STV3_BoxingPunch.png", false)(game);
       }
       EXPECT_EQ(game.timesPlayed("kill_germs_*"), 1);
     },
     1 + 0.5 + 3.5, tapEnd("STV3_BoxingPunch.png", false), hears("sfxFightPunch?.mp3", 13)},
    {"CapsuleRow", on("StomachTreatmentView3"), playUntilPlayed("kill_germs_*", 7), 1 + 0.5 + 3, nullptr, showsARow()},
    {"MedicineDose", on("StomachMedicineView"),
     [](Game& game) {
       game.wait(1.2);
       game.down(game.placeOf("SMV_PnlBottle1.png"));
     },
     0.2, nullptr, shows("SMV_Medicine?.png", 1)},
    {"MedicineRow", on("StomachMedicineView"), after(1.2, dragOn("SMV_PnlBottle1.png", {391.17, 418.42})),
     0.3 + 0.5 + 1.5 + 1, nullptr, showsARow()},
    // The arcade's games.
    {"RaceCrashCoolDown", on("QV_MW_CarRacing_View"), waitUntilHeard("ambulance_horn.mp3"), 1.38,
     tapOn("Btn_BackButton.png"), answers("ClickSoft.mp3"), heard("ambulance_horn.mp3")},
    {"RaceFinish", on("QV_MW_CarRacing_View"), playUntilHeard("ambulance_crash.mp3"), 1.5, nullptr,
     leaves("QV_MW_CarRacing_View")},
    {"HelicopterFirstSink", on("QV_MW_HelicopterRescue_View"), fromTheStart, 735 / 120.0, nullptr,
     [](const Game& game, const Sight&) {
       return glm::distance(game.look().any("QV_MW_HR_Helicopter.png").place, Vec2(181, 242)) < 0.5f;
     }},
    {"RescueFinish", on("QV_MW_HelicopterRescue_View"), playUntilPlayed("sfx_kid_jump.mp3", 7), 2, nullptr,
     leaves("QV_MW_HelicopterRescue_View")},

    // The care trays' pages, and the items let go away from the patient.
    pageTurn("BandagePageTurn", "HandBandageView"),
    pageTurn("ColouringPageTurn", "ColorThePictureMiniGame", 1.5, 1),
    pageTurn("GogglesPageTurn", "EyeLensGogglesView"),
    pageTurn("HairOilPageTurn", "HairOilView"),
    pageTurn("SyrupPageTurn", "HairSyrupDrink"),
    pageTurn("MouthSprayPageTurn", "LungMouthSprayView"),
    pageTurn("MedicinePageTurn", "StomachMedicineView"),
    {"ColouringPencil", on("ColorThePictureMiniGame"), after(1.5, tapOn("Color_Pencil1.png")), 0.8, kNextPage,
     hears("UiClick.mp3", 1)},
    missOn("BandageMiss", "HandBandageView", "HBV_PanelItem?.png"),
    missOn("GogglesMiss", "EyeLensGogglesView", "ESV_ThmGoggles*"),
    missOn("HairOilMiss", "HairOilView", "HOV_PanelOil?.png"),
    missOn("SyrupMiss", "HairSyrupDrink", "HSD_PnlItem?.png"),
    missOn("MouthSprayMiss", "LungMouthSprayView", "LMV_PnlItem*.png"),
    missOn("MedicineMiss", "StomachMedicineView", "SMV_PnlBottle?.png"),

    // The timers that make something again and again, from one to the next.
    repeats("JumpingGermsRepeat", on("HairTreatView2"), "HTV2_UseZoo?.png", 0.7),
    repeats("OxygenBubblesRepeat", on("LungsTreatmentView2"), "LTV2_Oxygen.png", 2),
    repeats("NetCellsRepeat", on("FaceSurgeryBloodView1"), "FSV1_BloodShell?.png", 1),
    repeats("HoleCellsRepeat", on("FaceSurgeryBloodView2"), "FSV1_BloodShell?.png", 1.5),
    repeats("GunCellsRepeat", on("LabJurmKillView3"), "FSV1_BloodShell?.png", 2),
    repeats("GunGermsRepeat", on("LabJurmKillView3"), "FSB2_Jurms?.png", 3),
    // Those that come only once a lesson or a first tap is over.
    repeats("SlicingThrowsRepeat", on("fruit_ninja"), "MiniGameSlice_Head_use_@(?|?\?).png", 0.7,
            [](Game& game) { game.wait(0.2 + 1 + 3); }),
    repeats("DropsRepeat", on("DropBloodMinigame"), "DBM_ColorDrop*", 1.5),
    repeats("CalciumRepeat", on("BoneCalciumMiniGame"), "BCM_Calcium?.png", 1, throughTheCalciumLesson),
    repeats("PickingGermsRepeat", on("LabJurmKillView2"), "FSB2_Jurms?.png", 3, after(0.5, tapAt({384, 512}))),
    repeats("PickingCellsRepeat", on("LabJurmKillView2"), "@(FSV1_BloodShell?|LJV2_BloodShell).png", 2,
            after(0.5, tapAt({384, 512}))),
    repeats("PaddleBulletsRepeat", on("LungsTreatmentView3"), "LTV3_FireBullet.png", 2,
            after(0.5, tapOn("LTV3_Paddle.png"))),
    // A car that has passed is taken away, and the next may take its place in memory: the one coming in is told by
    // where it is.
    {"RaceCarsRepeat", on("QV_MW_CarRacing_View"),
     [](Game& game) {
       while (!carComingIn(game, game.look()) && game.time() < 60) game.step();
     },
     2, nullptr, carComingIn},

    // What comes back after a pause. A hole's germ is out for 0.5 + 2 + 0.3 s, and comes out again at its side's
    // next tick, 3 s after it came; one killed 1.55 s after it came is out of play for 0.4 + 0.8 s, and comes out at
    // the same tick.
    {"HolesLeftGermAgain", on("FaceSurgeryBloodView2"), untilAGermIsOut(true), 3, nullptr, germComesOut(true)},
    {"HolesRightGermAgain", on("FaceSurgeryBloodView2"), untilAGermIsOut(false), 3, nullptr, germComesOut(false)},
    {"HolesGermAfterAKill", on("FaceSurgeryBloodView2"),
     [](Game& game) {
       untilAGermIsOut(true)(game);
       game.wait(1.55);
       game.tap(germOut(game, true).value().centre());
       EXPECT_EQ(game.timesPlayed("kill_germs_*"), 2) << "the germ is killed";
     },
     3 - 1.55, nullptr, germComesOut(true)},
    {"NitsOneAfterAnother", on("HairTreatView1"),
     [](Game& game) {
       while (!game.shows("HSV_ZooEgg.png") && game.time() < 10) game.step();
       EXPECT_EQ(game.look().all("HSV_ZooEgg.png").size(), 1u) << "the first nit grows";
     },
     0.35, nullptr, moreNitsGrow()},
    // The comb's lice begin to walk one after another, each on its second picture 0.3 s after it starts.
    {"CombLiceOneAfterAnother", on("HairTreatView3"),
     [](Game& game) {
       const Sight atFirst = game.look();
       while (!moreLeave(kLouse, "HSV_ZooMove1.png")(game, atFirst) && game.time() < 10) game.step();
       EXPECT_LT(game.time(), 10) << "a louse began to walk";
     },
     0.25, nullptr, moreLeave(kLouse, "HSV_ZooMove1.png")},
    // Once the tube has poured, the marks fade a tenth at a time, 0.3 s apart.
    {"TubeMarksFadeInSteps", on("FaceSurgeryTubeView"),
     [](Game& game) {
       playUntilTagged("DBM_Tube.png", 100)(game);
       const Sight poured = game.look();
       while (!fainter("Pimple_Done_1")(game, poured) && game.time() < 60) game.step();
       EXPECT_LT(game.look().any("Pimple_Done_1").opacity, 255) << "the marks began to fade";
     },
     0.3, nullptr, fainter("Pimple_Done_1")},
    // The wanted pictures swing out and back in 1.5 + 1.1 s, and rest 2 s before they swing again.
    {"DropFrameSwingsAgain", on("DropBloodMinigame"), [](Game& game) { game.wait(1.5 + 1.1 + 0.1); }, 2 - 0.1,
     nullptr, turned("DBM_PhotoFrame.png")},
    {"PickingPosterSwingsAgain", on("LabJurmKillView2"), [](Game& game) { game.wait(1.5 + 1.1 + 0.1); }, 2 - 0.1,
     nullptr, turned("DBM_PhotoFrame.png")},
    // The lobby's handset rattles for 0.6 + 0.2 s as the phone rings, and rests 1 s.
    {"LobbyHandsetRattlesAgain", on("MainRoom", 1),
     [](Game& game) {
       waitUntilHeard("sfxPhoneRing.mp3")(game);
       game.wait(0.6 + 0.2 + 0.1);
     },
     1 - 0.1, nullptr, turned("MR_PhonePart2.png")},
    // The x-ray machine tests its head once a second from the switch: the first test on a crack arms it, the second
    // takes the picture.
    {"XrayPhotoAtTheSecondTest", on("BoneSurgeryView"), xrayOnTheFirstCrack, 2 - 0.5, nullptr,
     hears("x_ray_revel.mp3", 1)},
    wandersAgain("DarkHuntGermsWanderAgain"),
    // The lens in the dark is tested once a second: a germ that it picked is killed at the next test.
    {"DarkHuntKillAtTheNextTest", on("LabJurmKillView1"), lensOnAGerm, 1, nullptr, hears("kill_germs_*", 2)},
    // The chart's knobs: one pulses after 5 idle seconds, and the count starts again.
    {"EyeChartReminderAgain", on("EyeLensView1"), fromTheStart, 2 + 4 + 5, nullptr, grows("ELV_ScaleMeter?.png")},
    // The title's play button grows in for 0.5 s and then rests 2 s before each 0.6 s squeeze; its other buttons
    // shake for 0.4 s and rest; its clouds drift across in 15 s and rest 3 or 4 s before they come again, the second
    // after a first wait of 4 s. The lobby's doors, shut again 6 s after it opens, rest 8 s before they open again.
    {"TitlePlayPulsesAgain", Options(), [](Game& game) { game.wait(0.5 + 2 + 0.6 + 0.1); }, 2 - 0.1, nullptr,
     taller("Btn_Play.png")},
    {"TitleMoreGamesShakesAgain", Options(), fromTheStart, 0.2 + 0.2 + 2, nullptr, turned("Btn_Moregame.png")},
    {"TitleRateShakesAgain", Options(), fromTheStart, 0.2 + 0.2 + 3, nullptr, turned("Btn_Rateus.png")},
    {"TitleCloudAgain", Options(), fromTheStart, 15 + 3, nullptr, rightOf("MW_MS_Cloud_1.png", 1100)},
    {"TitleSecondCloudAgain", Options(), fromTheStart, 4 + 15 + 4, nullptr, rightOf("MW_MS_Cloud_2.png", 1100)},
    {"TitleThirdCloudAgain", Options(), fromTheStart, 15 + 4, nullptr, rightOf("MW_MS_Cloud_3.png", 1100)},
    {"LobbyDoorsAgain", on("MainRoom"), [](Game& game) { game.wait(1 + 1 + 1 + 2 + 1 + 0.1); }, 8 - 0.1, nullptr,
     shifts("MR_DoorLeft.png")},
};

INSTANTIATE_TEST_SUITE_P(Rows, HoldsItsTime, testing::ValuesIn(kLocks),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace stage
