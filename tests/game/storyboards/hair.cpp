// The hair's screens, moment by moment, and the draws that they make.
#include <fmt/core.h>
#include <fmt/ranges.h>

#include <memory>

#include "stage/storyboard.h"

namespace stage {
namespace {

using namespace story;

constexpr const char* kLouse = "HSV_ZooMove?.png";
constexpr const char* kNit = "HSV_ZooEgg.png";
constexpr const char* kGerm = "HTV2_UseZoo?.png";
constexpr const char* kHintHand = "Hand_Indication.png";
constexpr const char* kHitBox = "DummyInterSect.png";
constexpr const char* kKill = "kill_germs_[1-4].mp3";

constexpr Vec2 kCentre{384, 512}, kTopEdge{0.5f, 1}, kBottomEdge{0.5f, 0};
// Where a thing that is done with waits, far off the screen.
constexpr Vec2 kParked{1e8f, 1e8f};
// The bar's back across the top, and the bar in the middle of its 440 x 56 picture.
constexpr Vec2 kBarBack{384, 874.31}, kInTheBack{220, 28};

// So far along the way from there to there.
Vec2 along(Vec2 from, Vec2 to, float share) { return glm::mix(from, to, share); }

// The hint hand, upright, held at its finger's tip, where it glides so far along its way.
Place handAt(Vec2 at, float scale, float within) {
  return {.file = kHintHand, .at = at, .scale = scale, .rotation = 0, .anchor = Vec2{0.3f, 1}, .within = within};
}
// A hit box, placed hidden and clear.
Place hitBox(Vec2 at, engine::Scale scale = 1) {
  return {.file = kHitBox, .at = at, .scale = scale, .opacity = 0, .visible = false};
}

// ---- What these screens show.

// Of the layers that show, how many are drawn before this one.
int layersBehind(const Sight& sight, const Seen& thing, const std::string& layers) {
  int behind = 0;
  for (const Seen& other : sight.everything()) {
    if (other.node == thing.node) return behind;
    if (other.showing && fits(layers, other.file)) ++behind;
  }
  return behind;
}
// Every one of these that shows is drawn over so many of the layers, and under the others.
See drawnOver(const std::string& pattern, const std::string& layers, int count) {
  return {fmt::format("{} is drawn over {} of {}", pattern, count, layers), [=](const Game& game) {
            const Sight sight = game.look();
            const std::vector<Seen> all = sight.all(pattern);
            return !all.empty() && std::ranges::all_of(all, [&](const Seen& thing) {
              return layersBehind(sight, thing, layers) == count;
            });
          }};
}
// So many of these show at an opacity in this range.
See showsAtOpacity(const std::string& pattern, int least, int most, std::size_t count) {
  return {fmt::format("{} of {} show at an opacity from {} to {}", count, pattern, least, most), [=](const Game& game) {
            return std::ranges::count_if(game.look().all(pattern), [&](const Seen& thing) {
                     return thing.opacity >= least && thing.opacity <= most;
                   }) == std::ptrdiff_t(count);
          }};
}
// Those that show are so wide, to the unit, in some order.
See widths(const std::string& pattern, std::vector<int> wide) {
  std::ranges::sort(wide);
  return {fmt::format("{} show {} wide", pattern, fmt::join(wide, ", ")), [=](const Game& game) {
            std::vector<int> now;
            for (const Seen& thing : game.look().all(pattern)) now.push_back(std::lround(thing.box.size().x));
            std::ranges::sort(now);
            return now == wide;
          }};
}
// The front-most one that shows is turned so far.
See turned(const std::string& pattern, float degrees) {
  return {fmt::format("{} is turned {} degrees", pattern, degrees), [=](const Game& game) {
            const auto thing = game.look().find(pattern);
            return thing && std::abs(thing->rotation - degrees) < 0.5f;
          }};
}
// Two of these show: the one on this side faces the other way, the other its own way.
See mirroredOnThe(bool right, const std::string& pattern) {
  return {fmt::format("of {}, the one on the {} faces the other way", pattern, right ? "right" : "left"),
          [=](const Game& game) {
            const std::vector<Seen> all = game.look().all(pattern);
            return all.size() == 2 && std::ranges::all_of(all, [&](const Seen& thing) {
                     return thing.flipX == ((thing.centre().x > 384) == right);
                   });
          }};
}
// The one of these on this side shows at this opacity.
See opacityOnThe(bool right, const std::string& pattern, int opacity) {
  return {fmt::format("the {} on the {} shows at opacity {}", pattern, right ? "right" : "left", opacity),
          [=](const Game& game) {
            return std::ranges::any_of(game.look().all(pattern), [&](const Seen& thing) {
              return (thing.centre().x > 384) == right && thing.opacity == opacity;
            });
          }};
}
// The hint's figure taps beside one that shows: the first of these drawn over so many layers, or, with no layers, the
// first of these.
See hintFigureBeside(const std::string& pattern, Vec2 offset, const std::string& layers = "", int depth = 0) {
  return {fmt::format("the hint's figure taps beside {}", pattern), [=](const Game& game) {
            const Sight sight = game.look();
            const std::vector<Seen> all = sight.all(pattern);
            const auto thing = std::ranges::find_if(
                all, [&](const Seen& one) { return layers.empty() || layersBehind(sight, one, layers) == depth; });
            return thing != all.end() &&
                   std::ranges::any_of(sight.skeletons("Hand_Indicat*"), [&](const Animated& hint) {
                     return hint.opacity > 0 && hint.animation == "Animation_2" && hint.loops &&
                            glm::distance(hint.place, thing->place + offset) < 2;
                   });
          }};
}

// This sound has been started looping.
See heardLooping(const std::string& file) {
  return {file + " has been heard looping", [=](const Game& game) {
            return std::ranges::any_of(game.events(), [&](const Event& event) {
              return event.kind == Event::sound && event.text == file && std::get<bool>(event.value);
            });
          }};
}
// No wrong-answer voice in the moment just come to: these screens have none.
std::vector<See> noWrongVoice() {
  return {notHeard("No.mp3"), notHeard("ohono.mp3"), notHeard("wrong_ans123.mp3"), notHeard("girl-oops-try-again.mp3")};
}

// Half way through their 0.6 s leap of 120 from there, by 50 to 100 down and up to 140 to either side, the pieces of a
// germ stand 70 to 95 higher and up to 70 across; they leapt in the tap's own step, and are a step further on.
See piecesLeapt(Vec2 from) {
  return {"the germ's pieces are half way through their leap", [=](const Game& game) {
            const std::vector<Seen> pieces = game.look().all("HTV1_ZooPart?.png");
            return pieces.size() == 8 && std::ranges::all_of(pieces, [&](const Seen& piece) {
                     const Vec2 by = piece.place - from;
                     return by.y >= 66 && by.y <= 96 && std::abs(by.x) <= 75;
                   });
          }};
}

// Notes what these show at one moment, to see at a later one that they show the same.
struct Still {
  Reach note() const {
    return [files = files, pattern = pattern](Game& game) {
      files->clear();
      for (const Seen& thing : game.look().all(pattern)) files->push_back(thing.file);
    };
  }
  See same() const {
    return {pattern + " shows the same pictures as before", [files = files, pattern = pattern](const Game& game) {
              std::vector<std::string> now;
              for (const Seen& thing : game.look().all(pattern)) now.push_back(thing.file);
              return !now.empty() && now == *files;
            }};
  }
  // It plays on: what shows now is not what showed.
  See moved() const {
    return {pattern + " shows other pictures than before", [files = files, pattern = pattern](const Game& game) {
              std::vector<std::string> now;
              for (const Seen& thing : game.look().all(pattern)) now.push_back(thing.file);
              return !now.empty() && now != *files;
            }};
  }
  std::string pattern;
  std::shared_ptr<std::vector<std::string>> files = std::make_shared<std::vector<std::string>>();
};

// ---- Ways to a moment.

Reach playUntilSees(const See& see) { return playUntil(see.words, see.holds); }
// The finger stays down there.
Reach holdAt(Vec2 point) {
  return [=](Game& game) { game.down(point); };
}
// The finger, already down, slides there; or goes in so many moves to the front-most of these that shows, so far off.
Reach slideTo(Vec2 point) {
  return [=](Game& game) { game.slide(point); };
}
// The finger, already down, jumps there in one move.
Reach moveTo(Vec2 point) {
  return [=](Game& game) { game.move(point); };
}
Reach moveOnto(const std::string& pattern, Vec2 offset, int moves = 1) {
  return [=](Game& game) {
    for (int move = 0; move < moves; ++move) game.move(game.placeOf(pattern) + offset + Vec2{move % 2, 0});
  };
}
// Waits for a germ to fly into the box of this picture, and taps it there.
Reach tapOnAGermIn(const std::string& front) {
  return [=](Game& game) {
    for (int steps = 0; steps < 600; game.step(), ++steps) {
      const Sight sight = game.look();
      for (const Seen& germ : sight.all(kGerm)) {
        if (sight.any(front).box.contains(germ.centre())) return game.tap(germ.centre());
      }
    }
    ADD_FAILURE() << "no germ flew into " << front;
  };
}
// Waits for two germs to cross, away from the front of the hair, and taps where only they are.
Reach tapWhereGermsMeet(const std::string& front) {
  return [=](Game& game) {
    for (int steps = 0; steps < 1800; game.step(), ++steps) {
      const Sight sight = game.look();
      const Rect shield = sight.any(front).box;
      const std::vector<Seen> germs = sight.all(kGerm);
      for (std::size_t one = 0; one < germs.size(); ++one) {
        for (std::size_t other = one + 1; other < germs.size(); ++other) {
          const Rect both = germs[one].box.overlap(germs[other].box);
          if (both.empty()) continue;
          const Vec2 point = both.centre();
          const auto under = std::ranges::count_if(germs, [&](const Seen& germ) { return germ.box.contains(point); });
          if (under == 2 && !shield.contains(point) && game.window().contains(point)) return game.tap(point);
        }
      }
    }
    ADD_FAILURE() << "no two germs crossed";
  };
}
// Waits for one germ, and only one, to fly over this point, and taps it there.
Reach tapWhenAGermCovers(Vec2 point) {
  return [=](Game& game) {
    for (int steps = 0; steps < 1800; game.step(), ++steps) {
      const std::vector<Seen> germs = game.look().all(kGerm);
      if (std::ranges::count_if(germs, [&](const Seen& germ) { return germ.box.contains(point); }) == 1) {
        return game.tap(point);
      }
    }
    ADD_FAILURE() << "no germ flew over (" << point.x << ", " << point.y << ")";
  };
}
// Beats every louse that hangs out of the hair, and strokes again once the comb can be taken, until twenty have been
// beaten: the moment is the twentieth, with the finger still down.
Reach beatEveryLouse(Vec2 aboveTheStop, Vec2 strokeEnd) {
  return [=](Game& game) {
    for (int strokes = 0; strokes < 10; ++strokes) {
      // Each is pressed for a moment, once the comb is back home.
      for (const Seen& louse : game.look().all(kLouse)) {
        game.down(louse.centre());
        if (game.timesPlayed(kKill) == 20) return;
        game.up();
      }
      for (int steps = 0; steps < 600 && game.look().any("HTV3_CompUse1.png").opacity != 255; ++steps) game.step();
      game.down(game.placeOf("HTV3_CompUse1.png"));
      game.slide(aboveTheStop);
      game.move(strokeEnd);
      game.up();
      game.wait(2.1);
    }
    ADD_FAILURE() << "twenty lice were not beaten in ten strokes";
  };
}
// Taps the narrowest of these that shows.
Reach tapNarrowest(const std::string& pattern) {
  return [=](Game& game) {
    const std::vector<Seen> all = game.look().all(pattern);
    ASSERT_FALSE(all.empty()) << "no " << pattern << " to tap";
    game.tap(std::ranges::min(all, {}, [](const Seen& thing) { return thing.box.size().x; }).centre());
  };
}
Reach dragIn(const std::string& pattern, Vec2 to, int moves) {
  return [=](Game& game) { game.drag(game.placeOf(pattern), to, moves); };
}

// ---- The first screen.

const Still kSprayStill{"HSV_*Anim?.png"};
const Still kBottleStill{"HSV_UseTool2*.png"};
const Still kLouseWalk{kLouse};
const Still kCombedLice{kLouse};

Storyboard firstScreen() {
  // Both tools are aimed by their pictures: the tweezers by their tips, the spray by the middle of its jet.
  constexpr Vec2 kToolHome{107.52, 356.17}, kTips{115, 12}, kTray{660, 435}, kJet{100, 180};
  constexpr Vec2 kSprayHome{95.52, 386.17}, kPlate{0, 334.68}, kTrayPlace{768, 434.68}, kHairline{387.07, 751.5};
  constexpr Vec2 kBoxes{393.22, 577.25}, kLouseHideout{389.12, 769.92}, kCatch{334.85, 772.24};
  constexpr Vec2 kLouseStart{353.28, 767.62}, kLouseEnd{400.38, 805.23};
  // The tweezers' hinge, from the middle of their 140 x 150 picture; the dust that they hold; the spray's nozzle.
  constexpr Vec2 kHinge{0, 150}, kInTheTips{110, 80}, kNozzle{155, 210};
  // Where the tweezers and the spray are taken to, and where they and their boxes ride from the finger.
  constexpr Vec2 kTweezersTo{560, 250}, kSprayTo{200, 300}, kCatcherTo{200, 300};
  // The catcher's box, 90 right and 100 up of the finger, on the louse's at (389.12, 769.92).
  constexpr Vec2 kCatchAt = kLouseHideout - Vec2{90, 100};
  const auto marks = [](std::size_t dust, std::size_t smoke) {
    return std::vector<See>{showsCount("Hair_Dust_?", dust), showsCount("Hair_Smoke_?", smoke)};
  };
  const auto with = [](std::vector<See> sees, const std::vector<See>& more) {
    sees.insert(sees.end(), more.begin(), more.end());
    return sees;
  };
  const auto plate = [](Vec2 at, engine::Scale scale, bool right) {
    return Place{.file = "FSV_Plate.png",
                 .at = at,
                 .scale = scale,
                 .anchor = Vec2{right ? 1.f : 0.f, 0.5f},
                 .z = 0,
                 .flipX = right,
                 .scaleWithin = 0.03f};
  };
  const auto hinge = [=](float degrees, bool visible = true) {
    return Place{.file = "HSV_UseTool1.png",
                 .at = kHinge,
                 .scale = 1,
                 .rotation = degrees,
                 .anchor = Vec2{0, 1},
                 .visible = visible};
  };
  std::vector<Place> start{
      {"HSV_background.png", kCentre, 1},
      // The patient sits at 0.7, moved by (10, -100): its body about the window's centre, its shadow and head about
      // their own places.
      {.file = "Character_3_Body.png", .at = {394, 412}, .onScreen = true},
      {.file = "CharacterShadow.png", .at = {399.02, 77.78}, .onScreen = true},
      {.file = "jsonCharacter3*", .at = {394, 516.78}, .onScreen = true},
      plate(kPlate, {0, 1}, false),
      plate(kTrayPlace, {0, 1}, true),
      {"HSV_PanelTool1.png", kToolHome, 0},
      {"HSV_PanelTool2.png", kSprayHome, 0},
      {"HSV_PanelTool3.png", kToolHome, 0},
      {.file = "HSV_UseTool1_1.png", .at = kParked, .scale = 1, .visible = false},
      {.file = "HSV_UseTool2*.png", .at = kParked, .scale = 0.7f, .visible = false},
      {.file = "HSV_UseTool3.png", .at = kParked, .scale = 1, .visible = false},
      hinge(0, false),
      {.file = "HSV_SprayAnim?.png", .at = kNozzle, .scale = 1, .anchor = Vec2{0, 0.4f}, .visible = false},
      hitBox(kBoxes),
      hitBox(kBoxes, 1.2f),
      {.file = "HSV_ZooMove1.png", .at = kLouseStart, .scale = 0.6f, .opacity = 0},
  };
  for (int piece = 1; piece <= 4; ++piece) {
    start.push_back({.file = fmt::format("HSV_HairDust{}.png", piece), .at = kInTheTips, .scale = 1, .visible = false});
  }
  return {
      "HairSurgeryView",
      {.screen = "HairSurgeryView", .globals = {{"WhichCharacter", 3}}},
      {
          {"the start", atStart,
           with({shows("HSV_background.png"), shows("Character_3_Body.png"), patient(Face::sad), showsCount("Zoo_?", 6),
                 shows("Dray_Hair"), shows("CharacterShadow.png"), hidden("FSV_Plate.png"),
                 hidden("HSV_PanelTool?.png"), hidden("HSV_UseTool*.png"), hidden(kLouse), hidden(kHintHand)},
                marks(4, 5)),
           start},
          {"the advertisement asked for", after(0.25), {asked({"interstitialAd"})}},
          // The plate unfolds from 1 s in 0.5 s, overshooting as it comes: half way it stands at 1.09 of its width.
          {"the plate unfolds",
           after(1),
           {heard({"Panel_Entry.mp3"})},
           {plate(kPlate, {1.088f, 1}, false), {"HSV_PanelTool1.png", kToolHome, 0}}},
          {"the tweezers grow on the plate",
           after(0.5),
           {},
           {plate(kPlate, 1, false),
            {.file = "HSV_PanelTool1.png", .at = kToolHome, .scale = 0.5f, .scaleWithin = 0.03f}}},
          // The hand glides from the plate to the hair in 1 s, from 2 s.
          {"the plate has unfolded",
           after(0.35),
           {showsCount("FSV_Plate.png", 1), shows("HSV_PanelTool1.png"), hidden("HSV_PanelTool[23].png"),
            shows(kHintHand),
            drawnInOrder(
                {"HSV_background.png", "Character_3_Body.png", "FSV_Plate.png", "HSV_PanelTool1.png", kHintHand})},
           {{"HSV_PanelTool1.png", kToolHome, 1}, handAt(along(kPlate, kHairline, 0.1f), 0.5f, 10)}},
          {"the hint hand half way",
           after(0.4),
           {handOnTheWay(kPlate, kHairline)},
           {handAt(along(kPlate, kHairline, 0.5f), 0.5f, 10)}},
          // The tray has been unfolding for a third of its 0.5 s.
          {"the tweezers taken",
           holdOver("HSV_PanelTool1.png", kTweezersTo),
           {at("HSV_UseTool1_1.png", {640, 310}), shows("HSV_UseTool1.png"), hidden("HSV_PanelTool1.png"),
            hidden(kHintHand), heard({"ClickSoft.mp3"})},
           {{"HSV_UseTool1_1.png", kTweezersTo + Vec2{80, 60}, 1},
            hitBox(kTweezersTo + Vec2{110, -30}, 1.2f),
            hinge(0),
            {.file = "HSV_PanelTool1.png", .at = kToolHome, .visible = false},
            plate(kTrayPlace, {1.085f, 1}, true)}},
          {"the tray has unfolded",
           after(0.6),
           {showsCount("FSV_Plate.png", 2), mirroredOnThe(true, "FSV_Plate.png")},
           {plate(kTrayPlace, 1, true)}},
          // Let go, they fly back in 0.3 s, from the step of the lift: within a step, 30 units, of half way.
          {"the tweezers fly back",
           then({lift(), after(0.15)}),
           noWrongVoice(),
           {{.file = "HSV_UseTool1_1.png", .at = along(kTweezersTo + Vec2{80, 60}, kToolHome, 0.5f), .within = 32}}},
          {"the tweezers let go early",
           after(0.2),
           with({hidden("HSV_UseTool1*.png"), shows("HSV_PanelTool1.png"), hidden(kHintHand)}, marks(4, 5)),
           {{"HSV_PanelTool1.png", kToolHome, 1},
            {.file = "HSV_UseTool1_1.png", .at = kToolHome, .visible = false},
            hitBox(kParked, 1.2f)}},
          {"the hint again", after(1), {shows(kHintHand)}, {handAt(along(kPlate, kHairline, 0.35f), 0.5f, 10)}},
          {"a piece of dust in the tweezers",
           then({holdAt(kToolHome), moveOnto("Hair_Dust_1", -kTips)}),
           with({patient(Face::sick), showsCount("HSV_HairDust?.png", 1),
                 inFront("HSV_HairDust?.png", "HSV_UseTool1_1.png"), inFront("HSV_UseTool1.png", "HSV_HairDust?.png"),
                 hidden(kHintHand), heard({"ItemPickSFX.mp3"})},
                marks(3, 5)),
           {{"HSV_HairDust1.png", kInTheTips, 1}}},
          // The tweezers close by 10 degrees in 0.2 s.
          {"the tweezers pinch", after(0.1), {}, {hinge(-5)}},
          {"the tweezers have pinched", after(0.15), {turned("HSV_UseTool1.png", -10)}, {hinge(-10)}},
          // The piece keeps its place in the tweezers as it goes onto the tray, and then slides on it.
          {"the first piece on the tray",
           moveTo(kTray - kTips),
           with({patient(Face::sad), showsCount("HSV_HairDust?.png", 1), inFront("HSV_HairDust?.png", "FSV_Plate.png"),
                 heard({"PutItemInOvenSFX.mp3"})},
                marks(3, 5)),
           {{.file = "HSV_HairDust1.png", .at = kInTheTips, .scale = 1, .z = 10, .within = 2}}},
          {"the tweezers have opened", after(0.25), {turned("HSV_UseTool1.png", 0)}, {hinge(0)}},
          {"the fourth piece on the tray", then({lift(), playUntilHeard("PutItemInOvenSFX.mp3", 4)}),
           with({patient(Face::sad), showsCount("HSV_HairDust?.png", 4), showsEach("HSV_HairDust{}.png", 4)},
                marks(0, 5))},
          {"the first row", playUntilRows(1), {}},
          // The tray folds in 0.1 s; the spray grows to 0.7 in 0.5 s.
          {"the spray grows on the plate",
           after(0.25),
           {},
           {plate(kTrayPlace, {0, 1}, true),
            {.file = "HSV_PanelTool2.png", .at = kSprayHome, .scale = 0.35f, .scaleWithin = 0.03f}}},
          {"row 1",
           after(1.05),
           {checklist(1), showsCount("FSV_Plate.png", 1), hidden("HSV_HairDust?.png"), hidden("HSV_UseTool1*.png"),
            hidden("HSV_PanelTool1.png"), shows("HSV_PanelTool2.png"), shows(kHintHand)},
           {{"HSV_PanelTool2.png", kSprayHome, 0.7f},
            {.file = "HSV_PanelTool1.png", .at = kParked, .visible = false},
            hitBox(kParked, 1.2f)}},
          {"the spray taken",
           then({closeChecklist, holdOver("HSV_PanelTool2.png", kSprayTo), kSprayStill.note(), kBottleStill.note()}),
           with({patient(Face::asleep), shows("HSV_SprayAnim?.png"), inFront("HSV_SprayAnim?.png", "HSV_UseTool2*.png"),
                 hidden("HSV_PanelTool2.png"), hidden(kHintHand), heard({"ClickSoft.mp3", "cleaningSpray.mp3"}),
                 heardLooping("cleaningSpray.mp3")},
                marks(0, 5)),
           {{"HSV_UseTool2*.png", kSprayTo + Vec2{0, 60}, 0.7f},
            hitBox(kSprayTo + Vec2{100, 120}, 1.2f),
            {.file = "HSV_SprayAnim?.png", .at = kNozzle, .scale = 1, .anchor = Vec2{0, 0.4f}}}},
          {"the spray plays", after(0.25), {kSprayStill.moved(), kBottleStill.moved()}},
          {"the first stroke",
           moveOnto("Hair_Smoke_3", -kJet),
           {showsAtOpacity("Hair_Smoke_?", 178, 179, 1), showsAtOpacity("Hair_Smoke_?", 255, 255, 4),
            patient(Face::asleep)}},
          {"a patch cleared", moveOnto("Hair_Smoke_3", -kJet, 3),
           with({showsAtOpacity("Hair_Smoke_?", 255, 255, 4), patient(Face::asleep)}, marks(0, 4))},
          {"the spray let go",
           then({lift(), after(0.35)}),
           with({patient(Face::sad), hidden("HSV_UseTool2*.png"), shows("HSV_PanelTool2.png")}, marks(0, 4)),
           {{"HSV_PanelTool2.png", kSprayHome, 0.7f},
            {.file = "HSV_UseTool2*.png", .at = kSprayHome, .visible = false},
            hitBox(kParked, 1.2f)}},
          // Once the spray is back the hand glides from beside the plate.
          {"the hint from beside the plate",
           after(1.15),
           {handOnTheWay({81.92, 363.27}, kHairline)},
           {handAt(along({81.92, 363.27}, kHairline, 0.5f), 0.5f, 10)}},
          {"the last patch cleared",
           then({playUntilSees(hidden("Hair_Smoke_?")), kSprayStill.note(), kBottleStill.note()}),
           {patient(Face::sad), shows("HSV_SprayAnim?.png"), shows("HSV_UseTool2*.png")},
           {hitBox(kParked, 1.2f)}},
          {"the spray has stopped", after(0.5), {kSprayStill.same(), kBottleStill.same()}},
          {"row 2",
           then({playUntilRows(2), after(1.3)}),
           {checklist(2), hidden("HSV_UseTool2*.png"), hidden("HSV_PanelTool2.png"), shows("HSV_PanelTool3.png"),
            shows(kHintHand), patient(Face::sad)},
           {{"HSV_PanelTool3.png", kToolHome, 1},
            {.file = "HSV_PanelTool2.png", .at = kParked, .visible = false},
            hitBox(kLouseHideout),
            hitBox(kParked, 1.2f)}},
          {"the catcher taken",
           then({closeChecklist, holdOver("HSV_PanelTool3.png", kCatcherTo)}),
           {hidden("HSV_PanelTool3.png"), hidden(kLouse), notHeard("sfxZooCatch.mp3")},
           {{"HSV_UseTool3.png", kCatcherTo + Vec2{50, 100}, 1}, hitBox(kCatcherTo + Vec2{90, 100}, 1.2f)}},
          // Its box comes onto the louse's.
          {"the louse caught",
           moveTo(kCatchAt),
           {patient(Face::sick), shows("HSV_UseTool3.png"), hidden("HSV_PanelTool3.png"), hidden(kLouse),
            heard({"sfxZooCatch.mp3"})},
           {{.file = "HSV_UseTool3.png", .at = kCatchAt + Vec2{50, 100}, .z = 1}}},
          // The catcher takes 0.5 s to come to the hair; then the louse fades in over 1 s as it walks out in 3 s.
          {"the catcher comes to the hair",
           after(0.25),
           {},
           {{.file = "HSV_UseTool3.png", .at = along(kCatchAt + Vec2{50, 100}, kCatch, 0.5f), .z = 1, .within = 1}}},
          {"the louse walks out",
           then({after(1.35), kLouseWalk.note()}),
           {opacity(kLouse, 255), at("HSV_UseTool3.png", {334.85, 772.24}), inFront("HSV_UseTool3.png", kLouse),
            patient(Face::sick)},
           {{.file = "HSV_UseTool3.png", .at = kCatch, .scale = 1, .z = 1},
            {.file = kLouse,
             .at = along(kLouseStart, kLouseEnd, 1.1f / 3),
             .scale = 0.6f,
             .opacity = 255,
             .within = 1.5f}}},
          {"its legs move", after(0.45), {kLouseWalk.moved()}},
      }};
}

// ---- Lice and nits.

Storyboard liceAndNits() {
  constexpr const char* kLayers = "HTV1_Char2Hair?.png";
  constexpr const char* kTube = "HTV1_UseTool1.png";
  constexpr Vec2 kTubeHome{384, 1374.31}, kHandle{384, 860}, kMouth{393.22, 577.25};
  // Twice the window's height above its home, where it waits and where it goes.
  constexpr Vec2 kTubeAway{384, 3422.31};
  // This seed draws the second layout.
  constexpr Vec2 kSpots[] = {{159.74, 625.61}, {447.49, 591.83}, {624.64, 371.53}, {199.68, 301.67}, {458.75, 225.68}};
  constexpr float kSizes[] = {0.6f, 0.7f, 0.8f, 0.9f, 1};
  // The first louse has walked up for 0.15 s before it stops: by 4 to 6 units.
  constexpr float kFirstStop = 7;
  // Where the tube is taken to, clear of every nit: low down it only slides across.
  constexpr Vec2 kClear{300, 700}, kLow{320, 150};
  // The lice's and the nits' pictures are 160 and 80 wide, and drawn at 0.6 to 1 of that from the back to the front.
  const std::vector<int> kLiceWidths{96, 112, 128, 144, 160};
  std::vector<Place> start{
      {.file = "HTV1_Background.png", .at = kCentre, .scale = 1, .z = 0},
      {.file = "Tv_PopupBG.png", .at = kCentre, .scale = 1, .z = 0, .opacity = 150},
      {.file = "BCM_Progressback.png", .at = kBarBack, .scale = 1, .z = 10},
      // Empty, the bar draws nothing.
      {.file = "BCM_Progressbar.png", .at = kInTheBack, .scale = 1, .mayBeCovered = true},
      {.file = kTube, .at = kTubeAway, .scale = 1, .z = 10},
      {.file = "partAbsorber.plist", .at = {60, 35}, .scale = 1, .z = -1},
      {.file = kHitBox, .at = kMouth, .scale = 0.4f, .z = 500, .opacity = 0, .visible = false},
  };
  std::vector<Place> grown;
  for (int spot = 1; spot <= 5; ++spot) {
    const Vec2 at = kSpots[spot - 1];
    const float size = kSizes[spot - 1];
    if (spot <= 4) {
      start.push_back({.file = fmt::format("HTV1_Char2Hair{}.png", spot), .at = kCentre, .scale = 1, .z = spot});
    }
    // Each spot has a nit and a louse, and another of each that hatch later.
    for (int twice = 0; twice < 2; ++twice) {
      start.push_back({.file = kNit, .at = at, .scale = 0, .anchor = kTopEdge, .z = spot});
      start.push_back({.file = fmt::format("HSV_ZooMove{}.png", spot), .at = at, .scale = twice ? 0 : size, .z = spot});
    }
    grown.push_back({.file = kNit, .at = at, .scale = size, .anchor = kTopEdge, .z = spot});
  }
  grown.push_back({.file = "HSV_ZooMove?.png", .at = kSpots[0], .scale = 0.6f, .z = 1, .within = kFirstStop});
  grown.push_back({.file = "Hand_Indicat*", .at = kSpots[0] + Vec2{40, 0}, .scale = 0.2f, .within = kFirstStop});
  return {
      "HairTreatView1",
      {.screen = "HairTreatView1", .globals = {{"WhichCharacter", 2}}},
      {
          {"the start",
           atStart,
           {shows("HTV1_Background.png"), showsAtOpacity("Tv_PopupBG.png", 150, 150, 1),
            drawnInOrder({"HTV1_Char2Hair1.png", "HTV1_Char2Hair2.png", "HTV1_Char2Hair3.png", "HTV1_Char2Hair4.png"}),
            showsCount(kLayers, 4), showsCount(kLouse, 5), hidden(kNit), drawnOver("HSV_ZooMove1.png", kLayers, 1),
            drawnOver("HSV_ZooMove2.png", kLayers, 2), drawnOver("HSV_ZooMove3.png", kLayers, 3),
            drawnOver("HSV_ZooMove4.png", kLayers, 4), drawnOver("HSV_ZooMove5.png", kLayers, 4),
            widths(kLouse, kLiceWidths), shows("BCM_Progressback.png"), filled(0), hidden(kTube), noHintFigure()},
           start},
          // The first nit waits 0.35 s and grows to 0.6 in 0.5 s.
          {"the first nit grows",
           after(0.6),
           {asked({})},
           {{.file = kNit,
             .at = kSpots[0],
             .scale = 0.3f,
             .anchor = kTopEdge,
             .mayBeCovered = true,
             .scaleWithin = 0.03f}}},
          {"the nits have grown",
           after(1.7),
           {showsCount(kNit, 5), showsCount(kLouse, 5), widths(kNit, {48, 56, 64, 72, 80}),
            hintFigureBeside(kLouse, {40, 0}, kLayers, 1)},
           grown},
          {"the first louse, the smallest, beaten",
           tapNarrowest(kLouse),
           {shows("HTV_ZooKill.png"), showsCount(kLouse, 4), noHintFigure()},
           {{.file = "HTV_ZooKill.png", .at = kSpots[0], .scale = 0.6f, .z = 1, .within = kFirstStop}}},
          // Where it died a nit grows in 0.5 s, and the bar fills by 10 in 1 s.
          {"a nit grows where it died",
           after(0.25),
           {},
           {{.file = kNit,
             .at = kSpots[0],
             .scale = 0.3f,
             .anchor = kTopEdge,
             .within = kFirstStop,
             .scaleWithin = 0.03f}}},
          // For a second after a kill no louse can be beaten.
          {"the bar half way, and a louse tapped in vain",
           then({tapOn(kLouse), after(0.25 - 1 / 60.)}),
           {filled(5), notHeard(kKill), showsCount(kLouse, 4)}},
          {"it has laid a nit, and the next has hatched",
           after(0.55),
           {hidden("HTV_ZooKill.png"), showsCount(kNit, 6), showsCount(kLouse, 5), widths(kLouse, kLiceWidths),
            widths(kNit, {48, 48, 56, 64, 72, 80}), filled(10)},
           {{.file = kNit, .at = kSpots[0], .scale = 0.6f, .anchor = kTopEdge, .within = kFirstStop},
            {.file = "HSV_ZooMove?.png", .at = kSpots[0], .scale = 0.6f, .z = 1, .within = 3},
            {.file = "HTV_ZooKill.png", .at = kParked, .opacity = 0}}},
          {"the third louse beaten", playUntilHeard(kKill, 3), {praised()}},
          {"the fourth louse beaten", playUntilHeard(kKill, 4), {praised(0)}},
          {"the ninth louse beaten", playUntilHeard(kKill, 9), {praised(2)}},  // at the sixth and the ninth,
          {"the tenth louse beaten",
           then({after(1.1), tapOn(kLouse)}),
           {shows("HTV_ZooKill.png"), soundHeard(kKill, 10), praised(0)}},
          // The tube comes down in 1 s, and the bar's back goes up as far, overshooting as it goes.
          {"the tube comes down",
           after(0.5),
           {},
           {{.file = kTube, .at = along(kTubeAway, kTubeHome, 0.5f), .within = 35},
            {.file = "BCM_Progressback.png", .at = kBarBack + Vec2{0, 2048 * 1.0877f}, .within = 12}}},
          {"the tube has come down",
           after(0.6),
           {hidden(kLouse), showsCount(kNit, 10), filled(100), hidden("BCM_Progressback.png"), at(kTube, kTubeHome)},
           {{.file = kTube, .at = kTubeHome, .scale = 1, .z = 10}, {"BCM_Progressback.png", kBarBack + Vec2{0, 2048}}}},
          {"the tube taken",
           holdAt(kHandle),
           {emits("partAbsorber.plist"), at(kTube, kHandle + Vec2{0, 400}), showsCount(kNit, 10),
            heard({"ClickSoft.mp3"})},
           {{kTube, kHandle + Vec2{0, 400}},
            {.file = "partAbsorber.plist", .at = {60, 35}, .z = -1},
            {.file = kHitBox, .at = kMouth, .scale = 0.4f, .visible = false}}},
          {"the tube follows the finger",
           moveTo(kClear),
           {showsCount(kNit, 10)},
           {{kTube, kClear + Vec2{0, 500}}, {.file = kHitBox, .at = kClear - Vec2{0, 230}, .visible = false}}},
          {"low down the tube only slides across",
           moveTo(kLow),
           {showsCount(kNit, 10)},
           {{kTube, {kLow.x, kClear.y + 500}}, {.file = kHitBox, .at = {kLow.x, kClear.y - 230}, .visible = false}}},
          // The mouth over the middle of the third nit, 100 high at 0.8 below its spot: it shrinks away in 0.5 s.
          {"a nit sucked up",
           moveTo(kSpots[2] + Vec2{0, 230 - 40}),
           {heard({"ScanMachineOn.mp3"})},
           {{.file = kHitBox, .at = kSpots[2] - Vec2{0, 40}, .visible = false}}},
          {"the nit shrinks",
           after(0.25),
           {},
           // The hair in front of it may hide it; it began to shrink in the step of the move, one step on.
           {{.file = kNit,
             .at = kSpots[2],
             .scale = 0.4f,
             .anchor = kTopEdge,
             .mayBeCovered = true,
             .scaleWithin = 0.035f}}},
          {"the nit has gone",
           after(0.3),
           {showsCount(kNit, 9), emits("partAbsorber.plist")},
           {{.file = kNit, .at = kParked, .scale = 0}}},
          // Let go, it flies home in 0.4 s.
          {"the tube flies back",
           then({moveTo(kClear), lift(), after(0.2)}),
           {},
           {{.file = kTube, .at = along(kClear + Vec2{0, 500}, kTubeHome, 0.5f), .within = 10}}},
          {"the tube let go",
           after(0.25),
           {at(kTube, kTubeHome), emits("partAbsorber.plist", false), showsCount(kNit, 9)},
           {{kTube, kTubeHome}}},
          {"the last nit sucked up",
           then({playUntilHeard("ScanMachineOn.mp3", 10), after(0.55)}),
           {hidden(kNit), shows(kTube), praised()}},
          {"the tube flies away", after(1), {hidden(kNit), emits("partAbsorber.plist")}},
          {"row 3", then({playUntilRows(1), after(1.3)}), {checklist(3), hidden(kTube)}},
          {"the care", then({closeChecklist, after(1.1)}), {onScreen("HairOilView")}},
      }};
}

// ---- Jumping germs.

Storyboard jumpingGerms() {
  constexpr const char* kParts = "HTV2_BG4HairPart?.png";
  constexpr Vec2 kPartPlaces[] = {{384, 534.26}, {461.82, 389.95}, {247.81, 423.72},
                                  {384, 243.33}, {384, 126.66},    {385.02, 12.28}};
  // Where a germ is burst by a tap of its own.
  constexpr Vec2 kBurst{384, 450};
  std::vector<Place> start{
      {.file = "HTV1_Background.png", .at = kCentre, .scale = 1, .z = 0},
      {.file = "Tv_PopupBG.png", .at = kCentre, .scale = 1, .z = 0, .opacity = 150},
      {.file = "BCM_Progressback.png", .at = kBarBack, .scale = 1, .z = 10},
      // Empty, the bar draws nothing.
      {.file = "BCM_Progressbar.png", .at = kInTheBack, .scale = 1, .mayBeCovered = true},
  };
  for (int part = 1; part <= 6; ++part) {
    start.push_back(
        {.file = fmt::format("HTV2_BG4HairPart{}.png", part), .at = kPartPlaces[part - 1], .scale = 1, .z = part});
  }
  // The pop, over everything, and the pieces under it, each a step into its jump.
  std::vector<Place> burst{{.file = "ELV_BalloonPop.png", .at = kBurst, .z = 10}};
  for (int piece = 1; piece <= 8; ++piece) {
    burst.push_back({.file = fmt::format("HTV1_ZooPart{}.png", piece), .at = kBurst, .scale = 1, .z = 9, .within = 12});
  }
  return {"HairTreatView2",
          {.screen = "HairTreatView2", .globals = {{"WhichCharacter", 4}}},
          {
              {"the start",
               atStart,
               {shows("HTV1_Background.png"), showsAtOpacity("Tv_PopupBG.png", 150, 150, 1), showsCount(kParts, 6),
                drawnInOrder({"HTV2_BG4HairPart1.png", "HTV2_BG4HairPart2.png", "HTV2_BG4HairPart3.png",
                              "HTV2_BG4HairPart4.png", "HTV2_BG4HairPart5.png", "HTV2_BG4HairPart6.png"}),
                shows("BCM_Progressback.png"), filled(0), hidden(kGerm)},
               start},
              {"the first germ", after(2.6), {showsCount(kGerm, 1), asked({})}},
              {"a tap on a germ through the front of the hair",
               tapOnAGermIn("HTV2_BG4HairPart6.png"),
               {hidden("ELV_BalloonPop.png"), hidden("HTV1_ZooPart?.png"), filled(0), notHeard(kKill)}},
              {"two germs burst by one tap",
               tapWhereGermsMeet("HTV2_BG4HairPart6.png"),
               {showsCount("ELV_BalloonPop.png", 2), showsCount("HTV1_ZooPart?.png", 16), soundHeard(kKill, 2)}},
              // Both began from nothing, so the bar shows one step.
              {"their pops have faded",
               after(1.05),
               {hidden("ELV_BalloonPop.png"), hidden("HTV1_ZooPart?.png"), filled(5)}},
              {"a germ burst",
               tapWhenAGermCovers(kBurst),
               {shows("ELV_BalloonPop.png"), showsCount("HTV1_ZooPart?.png", 8),
                inFront("ELV_BalloonPop.png", "HTV1_ZooPart?.png"), drawnOver("HTV1_ZooPart?.png", kParts, 6),
                drawnOver("ELV_BalloonPop.png", kParts, 6), soundHeard(kKill, 3)},
               burst},
              // The bar fills by 5 in 0.4 s.
              {"the bar rises", after(0.2), {filled(7.5)}},
              {"the pieces at the top of their leap", after(0.1), {piecesLeapt(kBurst)}},
              {"its pop has faded", after(0.15), {hidden("ELV_BalloonPop.png"), filled(10)}},
              {"its pieces have faded", after(0.6), {hidden("HTV1_ZooPart?.png")}},
              {"the bar full", playUntilSees(filled(100)), {filled(100)}},
              {"row 3", then({playUntilRows(1), after(1.3)}), {checklist(3)}},
              {"the last germs have gone", after(4), {hidden(kGerm), checklist(3)}},
          }};
}

// ---- Comb and lice.

Storyboard combAndLice() {
  constexpr const char* kComb = "HTV3_CompUse1.png";
  constexpr Vec2 kCombHome{386.05, 757.64};
  // Let go early, the hand shows the stroke again, from the top of the hair downwards.
  constexpr Vec2 kStrokeFrom{409.6, 771.45}, kStrokeTo{409.6, 330};
  // Where the comb is taken to; where a stroke is finished, once the comb is as low as the stop box's place.
  constexpr Vec2 kTaken{384, 600}, kAboveTheStop{384, 330}, kStrokeEnd{384, 300};
  const auto comb = [](const std::string& file, Vec2 at, float within = 0.5f, engine::Scale scale = 1) {
    return Place{.file = file, .at = at, .scale = scale, .z = 3, .within = within};
  };
  return {
      "HairTreatView3",
      {.screen = "HairTreatView3", .globals = {{"WhichCharacter", 5}}},
      {
          {"the start",
           atStart,
           {shows("HTV3_background.png"), shows("HTV3_Shadow.png"), shows("HTV3_Char5Hair.png"), at(kComb, kCombHome),
            opacity(kComb, 255, 255), inFront(kComb, "HTV3_Char5Hair.png"), hidden(kLouse), hidden(kHintHand)},
           {{.file = "HTV3_background.png", .at = kCentre, .scale = 1, .z = 0},
            {.file = "HTV3_Shadow.png", .at = kCentre, .scale = 1, .z = 0},
            {.file = "HTV3_Char5Hair.png", .at = kCentre, .scale = 1, .z = 2},
            {.file = kComb, .at = kCombHome, .scale = 1, .z = 3, .opacity = 255},
            {.file = "HTV3_Dummy.png", .at = {380.93, 310.12}, .scale = 1, .visible = false}}},
          // From 2 s the hand glides from the comb to the middle in 1 s.
          {"the hint", after(2.1), {shows(kHintHand), asked({})}, {handAt(along(kCombHome, kCentre, 0.1f), 0.4f, 3)}},
          {"the hint hand half way",
           after(0.4),
           {handOnTheWay(kCombHome, kCentre)},
           {handAt(along(kCombHome, kCentre, 0.5f), 0.4f, 3)}},
          {"the comb taken",
           holdOver(kComb, kTaken),
           {at("HTV3_CompUse2.png", kTaken), hidden(kComb), hidden(kHintHand), heard({"sfxcombMove.mp3"}),
            heardLooping("sfxcombMove.mp3")},
           {comb("HTV3_CompUse2.png", kTaken)}},
          // Let go, it flies home in 0.5 s.
          {"the comb flies home",
           then({lift(), after(0.25)}),
           noWrongVoice(),
           {comb(kComb, along(kTaken, kCombHome, 0.5f), 6)}},
          {"the comb let go early",
           after(0.3),
           {at(kComb, kCombHome), opacity(kComb, 255, 255), hidden("HTV3_CompUse2.png"), hidden(kLouse)},
           {comb(kComb, kCombHome)}},
          // A second after the let-go the hand strokes down in 1 s.
          {"the hint again",
           after(1),
           {shows(kHintHand), handOnTheWay(kStrokeFrom, kStrokeTo)},
           {handAt(along(kStrokeFrom, kStrokeTo, 0.55f), 0.4f, 9)}},
          {"a whole stroke",
           then({holdOver(kComb, kAboveTheStop), moveTo(kStrokeEnd)}),
           {shows(kComb), hidden("HTV3_CompUse2.png"), hidden(kHintHand)},
           {comb(kComb, kStrokeEnd, 4)}},
          // The comb dips by 100 in 0.5 s, then goes home in 1 s.
          {"the comb dips", after(0.25), {}, {comb(kComb, kStrokeEnd - Vec2{0, 50}, 4)}},
          {"the comb goes home", after(0.5), {}, {comb(kComb, along(kStrokeEnd - Vec2{0, 100}, kCombHome, 0.25f), 10)}},
          // The lice drop for 0.8 s after 0.2 s, and each squeaks as it has dropped.
          {"the lice hang out",
           after(0.85),
           {showsCount(kLouse, 5), widths(kLouse, {128, 128, 128, 128, 128}), inFront("HTV3_Char5Hair.png", kLouse),
            at(kComb, kCombHome), opacity(kComb, 150, 150),
            drawnInOrder({"HTV3_background.png", "HTV3_Shadow.png", kLouse, "HTV3_Char5Hair.png", kComb}),
            heard(
                {"sfxJurmVoice.mp3", "sfxJurmVoice.mp3", "sfxJurmVoice.mp3", "sfxJurmVoice.mp3", "sfxJurmVoice.mp3"})},
           {comb(kComb, kCombHome)}},
          {"their legs move", then({kCombedLice.note(), after(0.45)}), {kCombedLice.moved()}},
          {"the hint points at the first", after(0.05), {hintFigureBeside(kLouse, {30, 0})}},
          {"a louse beaten", tapOn(kLouse), {shows("HTV_ZooKill.png"), noHintFigure(), soundHeard(kKill, 1)}},
          {"it has faded",
           after(0.45),
           {hidden("HTV_ZooKill.png"), showsCount(kLouse, 4)},
           {{.file = "HTV_ZooKill.png", .at = kParked, .opacity = 0}}},
          {"the lice are back in the hair", after(6), {hidden(kLouse), opacity(kComb, 255, 255)}},
          {"a second stroke", then({dragIn(kComb, {384, 280}, 20), after(1)}), {showsCount(kLouse, 5)}},
          {"no hint the second time", after(1.2), {noHintFigure(), showsCount(kLouse, 5), opacity(kComb, 150, 150)}},
          {"the twentieth louse beaten",
           beatEveryLouse(kAboveTheStop, kStrokeEnd),
           {shows("HTV_ZooKill.png"), soundHeard(kKill, 20)},
           // It leaves from home, and has gone a step of its way.
           {comb(kComb, kCombHome + Vec2{1536 / 60.f, 0}, 2)}},
          // It goes off to the right, twice the window's width in 1 s: half a second after the kill it is half way.
          {"the comb leaves", then({lift(), after(0.5 - 1 / 60.)}), {}, {comb(kComb, kCombHome + Vec2{768, 0}, 26)}},
          {"the comb has gone",
           after(0.55),
           {hidden("HTV3_CompUse?.png")},
           {comb(kComb, kCombHome + Vec2{1536, 0}, 0.5f, 0)}},
          {"row 3", then({playUntilRows(1), after(1.3)}), {checklist(3)}},
      }};
}

// ---- Hair-oil care.

Storyboard hairOilCare() {
  constexpr const char* kButton = "HBV_NextButton.png";
  // Along the bottom edge, lowered by the tall layout's 130.
  constexpr Vec2 kNext{717.82, 125.89 - 130}, kPrevious{58.37, 125.89 - 130};
  constexpr float kFeet = 55.75 - 130;
  constexpr float kHomes[] = {184, 384.26, 584, 230, 524.3};
  constexpr Vec2 kHair{391.17, 733.07}, kPour{588.8, 887.36};
  // Where the second oil is held away from the hair, and where it is brought over the hair.
  constexpr Vec2 kAway{100, 400}, kOver{390, 620};
  constexpr const char *kFirstPage = "HOV_PanelOil[123].png", *kSecondPage = "HOV_PanelOil[45].png";
  const std::vector<See> onTheFirstPage = {showsCount(kFirstPage, 3), hidden(kSecondPage),
                                           opacityOnThe(true, kButton, 255), opacityOnThe(false, kButton, 150)};
  const std::vector<See> onTheSecondPage = {showsCount(kSecondPage, 2), hidden(kFirstPage),
                                            opacityOnThe(true, kButton, 150), opacityOnThe(false, kButton, 255)};
  // An oil stands on its feet, as tall as it has grown.
  const auto oil = [=](int number, float tall, float within = 0.5f) {
    return Place{.file = fmt::format("HOV_PanelOil{}.png", number),
                 .at = {kHomes[number - 1], kFeet},
                 .scale = engine::Scale{1, tall},
                 .anchor = kBottomEdge,
                 .z = 1,
                 .within = within,
                 .scaleWithin = 0.03f};
  };
  std::vector<Place> start{
      {"HSV_background.png", kCentre, 1},
      // The patient sits at full size, moved by (10, -270).
      {.file = "Character_2_Body.png", .at = {394, 242}, .onScreen = true},
      {.file = "jsonCharacter2*", .at = {394, 391.69}, .onScreen = true},
      {"HBV_Panel.png", {384, 56.51 - 130}, 1},
      {.file = kButton, .at = kNext, .scale = 1, .opacity = 255, .flipX = false},
      {.file = kButton, .at = kPrevious, .scale = 1, .opacity = 150, .flipX = true},
      {.file = kHitBox, .at = kHair, .scale = 1, .visible = false},
      {"Soap_Particle.plist", kHair, 1},
      {"partSparkle3.plist", kHair, 1},
  };
  for (int number = 1; number <= 5; ++number) start.push_back(oil(number, 0));
  return {
      "HairOilView",
      {.screen = "HairOilView", .globals = {{"WhichCharacter", 2}}},
      {
          {"the start",
           atStart,
           {shows("HSV_background.png"), patient(Face::idle), hidden("Hair_Dust_?"), hidden("Hair_Smoke_?"),
            hidden("Zoo_?"), hidden("Dray_Hair"), shows("HBV_Panel.png"), hidden("HOV_PanelOil?.png"),
            mirroredOnThe(false, kButton), opacityOnThe(true, kButton, 255), opacityOnThe(false, kButton, 150),
            emits("Soap_Particle.plist", false), emits("partSparkle3.plist", false)},
           start},
          // The first three grow one after another, each in 0.4 s, from 0.25 s.
          {"the first oil grows", after(0.45), {asked({})}, {oil(1, 0.5f), oil(2, 0)}},
          {"a touch where the third oil will stand", tapAt({584, kFeet + 100}), {notHeard("ClickSoft.mp3")}},
          {"the oils have grown",
           after(0.75),
           [&] {
             std::vector<See> sees = onTheFirstPage;
             sees.push_back(
                 drawnInOrder({"HSV_background.png", "Character_2_Body.png", "HBV_Panel.png", kButton, kFirstPage}));
             return sees;
           }(),
           {oil(1, 1), oil(2, 1), oil(3, 1)}},
          // The next page's oils grow in 0.3 s, overshooting as they come; after 0.1 s the button shrinks by a
          // tenth in 0.3 s, and grows back.
          {"the page turns",
           then({tapAt(kNext), after(0.15)}),
           {heard({"UiClick.mp3"})},
           {oil(4, 1.088f), oil(1, 0), {.file = kButton, .at = kNext, .scale = 0.983f, .scaleWithin = 0.01f}}},
          {"the next page", after(0.2), onTheSecondPage, {oil(4, 1), oil(5, 1)}},
          {"the next page again", then({after(0.2), tapAt(kNext), after(0.35)}),
           [&] {
             std::vector<See> sees = onTheSecondPage;
             sees.push_back(notHeard("UiClick.mp3"));
             return sees;
           }()},
          {"back a page",
           then({tapAt(kPrevious), after(0.35)}),
           [&] {
             std::vector<See> sees = onTheFirstPage;
             sees.push_back(heard({"UiClick.mp3"}));
             return sees;
           }(),
           {oil(1, 1), oil(4, 0)}},
          {"an oil held away from the hair",
           then({after(0.2), holdAt({kHomes[1], kFeet + 100}), slideTo(kAway)}),
           {heard({"ClickSoft.mp3"})},
           {{.file = "HOV_PanelOil2.png", .at = kAway, .z = 3}}},
          // Let go, it flies home in 0.2 s.
          {"an oil let go away from the hair",
           then({lift(), after(0.25)}),
           {at("HOV_PanelOil2.png", {384.26, 55.75 - 130}), showsCount(kFirstPage, 3)},
           {oil(2, 1)}},
          // For 0.6 s after the let-go the panel takes no touch.
          {"the page stays", then({tapAt(kNext), after(0.1)}), {notHeard("UiClick.mp3"), showsCount(kFirstPage, 3)}},
          // Over the hair it flies to above the head and tilts in 1 s: half way there half a second after the drop,
          // the finger's lifting included.
          {"the oil flies over the head",
           then({after(0.4), dragIn("HOV_PanelOil2.png", kOver, 1), after(0.5 - 1 / 60.)}),
           {},
           {{.file = "HOV_PanelOil2.png",
             .at = along(kOver, kPour, 0.5f),
             .rotation = -60,
             .within = 6,
             .turnWithin = 2.5f},
            {.file = kHitBox, .at = kParked, .visible = false}}},
          {"an oil over the hair",
           after(0.5),
           {at("HOV_PanelOil2.png", {588.8, 887.36}, 4), turned("HOV_PanelOil2.png", -120),
            emits("Soap_Particle.plist"), patient(Face::idle),
            heard({"sfxSampoo.mp3", "sfxSampoo.mp3", "sfxSampoo.mp3", "sfxSampoo.mp3", "sfxSampoo.mp3"})},
           // The foam rises on the hair, not at the bottle.
           {{.file = "HOV_PanelOil2.png", .at = kPour, .rotation = -120, .within = 2},
            {"Soap_Particle.plist", kHair, 1},
            {.file = "Soap_Particle.plist", .at = kHair, .onScreen = true}}},
          {"the oil goes to and fro",
           after(1),
           {at("HOV_PanelOil2.png", {688.8, 887.36}, 4), notHeard("sfxSampoo.mp3")},
           {{.file = "HOV_PanelOil2.png", .at = kPour + Vec2{100, 0}, .within = 2}}},
          {"the oil comes back",
           after(1.5),
           {},
           {{.file = "HOV_PanelOil2.png", .at = kPour + Vec2{50, 0}, .within = 2}}},
          {"the oil has gone",
           after(1.8),
           {hidden("HOV_PanelOil2.png"), emits("Soap_Particle.plist", false), emits("partSparkle3.plist", false)}},
          {"the hair shines",
           after(1),
           {emits("partSparkle3.plist"), patient(Face::happy), heard({"sfxSparkle.mp3"})},
           {{"partSparkle3.plist", kHair, 1}, {.file = "partSparkle3.plist", .at = kHair, .onScreen = true}}},
          {"row 4", then({playUntilRows(1), after(1.3)}), {checklist(4), patient(Face::happy)}},
          {"the entry room", playUntilScreen("EntryRoomView"), {onScreen("EntryRoomView")}},
      }};
}

const Storyboard kBoards[] = {firstScreen(), liceAndNits(), jumpingGerms(), combAndLice(), hairOilCare()};
INSTANTIATE_STORYBOARDS(Hair, kBoards);

// ---- Draws.

// The germs of one play, each watched from the step in which it is launched until it has gone.
struct Flight {
  float start;                 // across, as it is launched
  std::optional<float> later;  // across, once it has moved on
  int depth;                   // how many hair parts it is drawn over
  float width;                 // as it is launched, still upright
  float rotation = 0;          // as last seen
  std::string picture;
  int steps = 0, changes = 0;  // of its picture
};
using Flights = std::shared_ptr<std::vector<Flight>>;

Reach watchGerms(Flights flights, double seconds) {
  return [=](Game& game) {
    flights->clear();
    std::map<const void*, std::size_t> inAir;
    for (const double end = game.time() + seconds; game.time() < end;) {
      game.step();
      const Sight sight = game.look();
      std::map<const void*, std::size_t> now;
      for (const Seen& germ : sight.everything()) {
        if (!fits(kGerm, germ.file)) continue;
        const auto known = inAir.find(germ.node);
        if (known == inAir.end()) {
          now[germ.node] = flights->size();
          flights->push_back(
              {germ.place.x, {}, layersBehind(sight, germ, "HTV2_BG?HairPart?.png"), germ.box.size().x, 0, germ.file});
          continue;
        }
        now[germ.node] = known->second;
        Flight& flight = (*flights)[known->second];
        flight.rotation = germ.rotation;
        ++flight.steps;
        if (germ.file != std::exchange(flight.picture, germ.file)) ++flight.changes;
        if (!flight.later && std::abs(germ.place.x - flight.start) > 20) flight.later = germ.place.x;
      }
      inAir = std::move(now);
    }
    // Those still about to show which way they go are left out.
    std::erase_if(*flights, [](const Flight& flight) { return !flight.later; });
  };
}
std::function<std::vector<std::string>(Game&)> eachFlight(Flights flights,
                                                          std::function<std::string(const Flight&)> value) {
  return [=](Game&) {
    std::vector<std::string> values;
    for (const Flight& flight : *flights) values.push_back(value(flight));
    return values;
  };
}
std::string startOf(const Flight& flight) {
  for (const int x : {384, 256, 340}) {
    if (std::abs(flight.start - x) < 8) return std::to_string(x);
  }
  return fmt::format("{:.1f}", flight.start);
}

// The lice of one play, each watched from when it first moves until it turns upside down and back, and has rested.
struct Walk {
  double began, turned = 0, back = 0, again = 0;
  float from, turnedAt = 0;
};
using Walks = std::shared_ptr<std::map<const void*, Walk>>;

Reach watchLice(Walks walks, double seconds) {
  return [=](Game& game) {
    walks->clear();
    std::map<const void*, float> rest;
    for (const Seen& louse : game.look().all(kLouse)) rest[louse.node] = louse.place.y;
    for (const double end = game.time() + seconds; game.time() < end;) {
      game.step();
      for (const Seen& louse : game.look().all(kLouse)) {
        if (!rest.contains(louse.node)) continue;
        const bool moved = std::abs(louse.place.y - rest[louse.node]) > 0.1f;
        auto walk = walks->find(louse.node);
        if (walk == walks->end()) {
          if (moved) walks->emplace(louse.node, Walk{game.time() - 1 / 60.0, 0, 0, 0, rest[louse.node]});
        } else if (!walk->second.turned && louse.flipY) {
          walk->second.turned = game.time();
          walk->second.turnedAt = louse.place.y;
        } else if (walk->second.turned && !walk->second.back && !louse.flipY) {
          walk->second.back = game.time();
        } else if (walk->second.back && !walk->second.again && moved) {
          walk->second.again = game.time() - 1 / 60.0;
        }
      }
    }
  };
}
// How long each louse took to rise, to come down and to rest.
struct Pace {
  long up, down, rest;
};
std::vector<Pace> pacesOf(const Walks& walks) {
  std::vector<Pace> paces;
  for (const auto& [node, walk] : *walks) {
    if (!walk.again) continue;
    paces.push_back({std::lround(walk.turned - walk.began), std::lround(walk.back - walk.turned),
                     std::lround(walk.again - walk.back)});
  }
  return paces;
}

// Which of the two layouts the nits stand in.
std::vector<std::string> nitLayout(Game& game) {
  constexpr std::array<Vec2, 5> kLayouts[] = {
      {{{391.17, 634.82}, {654.34, 551.92}, {145.41, 376.9}, {291.84, 211.09}, {589.82, 307.05}}},
      {{{159.74, 625.61}, {447.49, 591.83}, {624.64, 371.53}, {199.68, 301.67}, {458.75, 225.68}}},
  };
  const std::vector<Seen> nits = game.look().all(kNit);
  for (int layout = 1; const auto& spots : kLayouts) {
    const bool all = nits.size() == spots.size() && std::ranges::all_of(nits, [&](const Seen& nit) {
                       return std::ranges::any_of(spots, [&](Vec2 spot) { return glm::distance(nit.place, spot) < 1; });
                     });
    if (all) return {std::to_string(layout)};
    ++layout;
  }
  return {"neither"};
}

// The third of the lice's range in which each that has come out stands.
std::vector<std::string> thirdsOfTheLice(Game& game) {
  std::vector<std::string> thirds;
  for (const Seen& louse : game.look().all(kLouse)) {
    thirds.push_back(louse.place.x < 260 ? "left" : louse.place.x < 460 ? "middle" : "right");
  }
  return thirds;
}

// Where each piece of dust has come to rest on the tray, in the tray's own units.
std::vector<Vec2> onTheTray(const Sight& sight) {
  const Rect tray = sight.all("FSV_Plate.png").back().box;
  std::vector<Vec2> spots;
  for (const Seen& dust : sight.all("HSV_HairDust?.png")) spots.push_back(dust.place - tray.min);
  return spots;
}
std::vector<std::string> quartersOfTheTray(Game& game) {
  std::vector<std::string> quarters;
  for (const Vec2 spot : onTheTray(game.look())) {
    quarters.push_back(fmt::format("{}, {}", spot.x <= 110 ? "left" : "right", spot.y <= 84 ? "low" : "high"));
  }
  return quarters;
}

const Flights kFlights = std::make_shared<std::vector<Flight>>();
const Walks kWalks = std::make_shared<std::map<const void*, Walk>>();

const Draw kDraws[] = {
    // Each treatment with equal chance.
    [] {
      Draw draw = treatmentAfter("HairSurgeryView",
                                 {{"HairTreatView1", "HSV_ZooEgg.png"},
                                  {"HairTreatView2", "HTV2_BG1HairPart1.png"},
                                  {"HairTreatView3", "HTV3_background.png"}},
                                 30);
      draw.shares = {{"HairTreatView1", 1 / 3.}, {"HairTreatView2", 1 / 3.}, {"HairTreatView3", 1 / 3.}};
      draw.shareWithin = 0.2;
      return draw;
    }(),
    {"SpotOfEachPieceOnTheTray",
     {.screen = "HairSurgeryView"},
     then({playUntilHeard("PutItemInOvenSFX.mp3", 4), after(0.85)}),
     quartersOfTheTray,
     {"left, low", "left, high", "right, low", "right, high"},
     true,
     // Each stands at whole units within the tray's part for dust.
     [](Game& game, const std::vector<std::string>&) -> std::string {
       for (const Vec2 spot : onTheTray(game.look())) {
         if (spot.x < 60 || spot.x > 160 || spot.y < 68 || spot.y > 100 ||
             glm::distance(spot, glm::round(spot)) > 0.01f) {
           return fmt::format("a piece of dust stands at ({}, {}) on the tray", spot.x, spot.y);
         }
       }
       return "";
     },
     2},
    {"LayoutOfTheNits",
     {.screen = "HairTreatView1"},
     after(2.3),
     nitLayout,
     {"1", "2"},
     false,
     // Lice walk up and down beside their nits.
     [](Game& game, const std::vector<std::string>&) -> std::string {
       const Sight sight = game.look();
       for (const Seen& louse : sight.all(kLouse)) {
         const auto nits = sight.all(kNit);
         if (std::ranges::none_of(nits, [&](const Seen& nit) { return std::abs(nit.place.x - louse.place.x) < 1; })) {
           return fmt::format("a louse at ({}, {}) has no nit below or above it", louse.place.x, louse.place.y);
         }
       }
       return "";
     },
     20,
     // One in two.
     {{"1", 0.5}, {"2", 0.5}},
     0.2},
    {"PaceOfTheLice",
     {.screen = "HairTreatView1"},
     watchLice(kWalks, 20),
     [](Game&) {
       std::vector<std::string> paces;
       for (const Pace& pace : pacesOf(kWalks)) {
         paces.push_back(fmt::format("up in {} s", pace.up));
         paces.push_back(fmt::format("down in {} s", pace.down));
         paces.push_back(fmt::format("rests {} s", pace.rest));
       }
       return paces;
     },
     {"up in 4 s", "up in 5 s", "up in 6 s", "down in 4 s", "down in 5 s", "down in 6 s", "rests 2 s", "rests 3 s",
      "rests 4 s"},
     false,
     // Each turns upside down once it has risen the whole way; each louse draws its own paces, and each of its legs
     // its own.
     [](Game&, const std::vector<std::string>&) -> std::string {
       for (const auto& [node, walk] : *kWalks) {
         if (walk.turned && std::abs(walk.turnedAt - walk.from - 160) > 3) {
           return fmt::format("a louse turned over after rising {}", walk.turnedAt - walk.from);
         }
       }
       const std::vector<Pace> paces = pacesOf(kWalks);
       if (paces.size() < 3) return fmt::format("only {} lice walked the whole way round", paces.size());
       const auto allAlike = [&](auto leg) {
         return std::ranges::all_of(paces, [&](const Pace& pace) { return leg(pace) == leg(paces.front()); });
       };
       if (allAlike([](const Pace& pace) { return pace.up; })) return "every louse rose at the same pace";
       if (allAlike([](const Pace& pace) { return pace.down; })) return "every louse came down at the same pace";
       if (allAlike([](const Pace& pace) { return pace.rest; })) return "every louse rested as long";
       if (std::ranges::all_of(paces, [](const Pace& pace) { return pace.up == pace.down; })) {
         return "every louse came down as fast as it rose";
       }
       return "";
     },
     3},
    {"DepthOfEachGerm",
     {.screen = "HairTreatView2"},
     watchGerms(kFlights, 7),
     eachFlight(kFlights, [](const Flight& flight) { return std::to_string(flight.depth); }),
     {"1", "2", "3", "4", "5", "6"},
     true,
     nullptr,
     40,
     // One in six.
     {{"1", 1 / 6.}, {"2", 1 / 6.}, {"3", 1 / 6.}, {"4", 1 / 6.}, {"5", 1 / 6.}, {"6", 1 / 6.}},
     0.06},
    {"StartOfEachGerm",
     {.screen = "HairTreatView2"},
     watchGerms(kFlights, 7),
     eachFlight(kFlights, startOf),
     {"384", "256", "340"},
     true,
     nullptr,
     12,
     {{"384", 1 / 3.}, {"256", 1 / 3.}, {"340", 1 / 3.}},
     0.1},
    {"TurnOfEachGerm",
     {.screen = "HairTreatView2"},
     watchGerms(kFlights, 7),
     eachFlight(kFlights, [](const Flight& flight) { return flight.rotation > 0 ? "one way" : "the other way"; }),
     {"one way", "the other way"},
     true,
     // Each flaps all the way, a picture a tenth of a second.
     [](Game&, const std::vector<std::string>&) -> std::string {
       for (const Flight& flight : *kFlights) {
         if (flight.changes < flight.steps / 6 - 1) {
           return fmt::format("a germ changed its picture {} times in {} steps", flight.changes, flight.steps);
         }
       }
       return "";
     },
     10,
     {{"one way", 0.5}, {"the other way", 0.5}},
     0.12},
    {"SizeOfEachGerm",
     {.screen = "HairTreatView2"},
     watchGerms(kFlights, 7),
     // Its picture is 176 units wide, and it is drawn at 0.6 to 1 of that.
     eachFlight(kFlights, [](const Flight& flight) { return flight.width < 0.8f * 176 ? "smaller" : "larger"; }),
     {"smaller", "larger"},
     true,
     [](Game&, const std::vector<std::string>&) -> std::string {
       for (const Flight& flight : *kFlights) {
         if (flight.width < 0.6f * 176 - 1 || flight.width > 176 + 1)
           return fmt::format("a germ is {} wide", flight.width);
       }
       return "";
     },
     2},
    {"LandingOfEachGerm",
     {.screen = "HairTreatView2"},
     watchGerms(kFlights, 7),
     eachFlight(kFlights, [](const Flight& flight) { return *flight.later > flight.start ? "right" : "left"; }),
     {"right", "left"},
     true,
     nullptr,
     10,
     {{"right", 0.5}, {"left", 0.5}},
     0.12},
    {"PlaceOfEachLouseInTheComb",
     {.screen = "HairTreatView3"},
     then({dragIn("HTV3_CompUse1.png", {384, 280}, 20), after(1)}),
     thirdsOfTheLice,
     {"left", "middle", "right"},
     true,
     // Each stands where it was drawn, at a whole number across the range, and hangs as far as it drew.
     [](Game& game, const std::vector<std::string>&) -> std::string {
       std::set<int> depths;
       for (const Seen& louse : game.look().all(kLouse)) {
         if (louse.place.x < 60 || louse.place.x > 660 || louse.place.x != std::round(louse.place.x)) {
           return fmt::format("a louse stands at {} across", louse.place.x);
         }
         const float drop = 331 - louse.place.y;
         if (drop < 99 || drop > 211) return fmt::format("a louse hangs {} below the hair", drop);
         depths.insert(int(drop));
       }
       return depths.size() > 1 ? "" : "every louse hangs as far below the hair";
     },
     12,
     // 200, 200 and 201 of the 601 places.
     {{"left", 200 / 601.}, {"middle", 200 / 601.}, {"right", 201 / 601.}},
     0.15},
};
INSTANTIATE_DRAWS(Hair, kDraws);

// ---- Touch boxes.

// The finger, already down, jumps there in one move, and the game plays on a moment.
void moveThere(Game& game, Vec2 point) {
  game.move(point);
  game.wait(0.1);
}
// Taps there once a germ, and only one, flies over that point.
void tapThereOnAGerm(Game& game, Vec2 point) { tapWhenAGermCovers(point)(game); }
std::function<bool(Game&)> heardTimes(const std::string& pattern, int times) {
  return [=](Game& game) { return game.timesPlayed(pattern) == times; };
}

// The first screen's tool homes, the tube's home and the comb's, and the oils' feet, as the screens place them.
constexpr Vec2 kToolHome{107.52, 356.17}, kTubeHome{384, 1374.31}, kCombHome{386.05, 757.64};
constexpr float kOilFeet = 55.75 - 130;

const TouchBox kBoxes[] = {
    // The tweezers' thumbnail, 170 x 150, once it has grown.
    {"TheTweezersOnThePlate",
     {.screen = "HairSurgeryView"},
     after(2.1),
     Rect::around(kToolHome, {170, 150}),
     tapThere,
     heardTimes("ClickSoft.mp3", 1)},
    // A piece of dust goes onto the tray, 220 x 176 from its right edge at (768, 434.68), when the tweezers' box, 1.2
    // of 64 units about the finger and (110, -30), meets it.
    {"TheTrayUnderTheTweezers",
     {.screen = "HairSurgeryView", .globals = {{"WhichCharacter", 3}}},
     then({after(2.1), holdAt(kToolHome), after(0.6), moveOnto("Hair_Dust_1", {-115, -12})}),
     Rect{{548 - 110 - 38.4, 346.68 + 30 - 38.4}, {768 - 110 + 38.4, 522.68 + 30 + 38.4}},
     moveThere,
     heardTimes("PutItemInOvenSFX.mp3", 1)},
    // The catcher's box, 1.2 of 64 units about the finger and (90, 100), meets the louse's, 64 units about
    // (389.12, 769.92).
    {"TheLouseUnderTheCatcher",
     {.screen = "HairSurgeryView"},
     then({playUntilRows(2), closeChecklist, after(0.6), holdAt(kToolHome)}),
     Rect::around(Vec2{389.12, 769.92} - Vec2{90, 100}, Vec2{1.2f * 64 + 64}),
     moveThere,
     heardTimes("sfxZooCatch.mp3", 1)},
    // The tube, 120 x 1530 about its home, is taken once it has come down; its top is above the window.
    {"TheTubeAtHome",
     {.screen = "HairTreatView1"},
     then({playUntilHeard(kKill, 10), after(1.1)}),
     Rect::around(kTubeHome, {120, 1530}),
     tapThere,
     heardTimes("ClickSoft.mp3", 1),
     3,
     {true, true, true, false},
     0.125f},
    // The tube's mouth, 0.4 of 64 units, rides 230 below the finger; the third nit, 80 x 100 at 0.8, hangs from its
    // spot at (624.64, 371.53). Above it may hang the nit that its louse laid.
    {"TheNitUnderTheTubesMouth",
     {.screen = "HairTreatView1"},
     then({playUntilHeard(kKill, 10), after(1.1), holdAt({384, 860})}),
     Rect{{624.64f - 32 - 12.8f, 371.53f - 80 + 230 - 12.8f}, {624.64f + 32 + 12.8f, 371.53f + 230 + 12.8f}},
     moveThere,
     heardTimes("ScanMachineOn.mp3", 1),
     3,
     {true, true, true, false}},
    // The front of the hair, 772 x 284 about (385.02, 12.28), keeps a touch from the germs behind it: a germ under the
    // finger there lives. Only its top edge lies in the window.
    {"TheFrontOfTheHairShieldsTheGerms",
     {.screen = "HairTreatView2"},
     after(2),
     Rect::around({385.02, 12.28}, {772, 284}),
     tapThereOnAGerm,
     heardTimes(kKill, 0),
     3,
     {false, false, false, true}},
    // The comb, 330 x 190 about its home.
    {"TheComb",
     {.screen = "HairTreatView3"},
     atStart,
     Rect::around(kCombHome, {330, 190}),
     tapThere,
     heardTimes("sfxcombMove.mp3", 1)},
    // A stroke is finished once the comb is as low as the stop box's (380.93, 310.12) and meets its 700 x 760: the
    // comb's 330 x 190 meets it anywhere across the window, and below the window's foot.
    {"TheEndOfAStroke",
     {.screen = "HairTreatView3"},
     holdAt(kCombHome),
     Rect{{380.93f - 515, 310.12f - 475}, {380.93f + 515, 310.12f}},
     [](Game& game, Vec2 point) {
       game.slide({point.x, 400}, 10);
       moveThere(game, point);
     },
     [](Game& game) { return game.shows("HTV3_CompUse1.png") && !game.shows("HTV3_CompUse2.png"); },
     3,
     {false, false, false, true}},
    // The page buttons, 96 units square; the next one's right edge is at the window's.
    {"TheNextPageButton",
     {.screen = "HairOilView"},
     after(1.2),
     Rect::around({717.82, 125.89 - 130}, {96, 96}),
     tapThere,
     heardTimes("UiClick.mp3", 1),
     3,
     {true, false, true, true}},
    {"ThePreviousPageButton",
     {.screen = "HairOilView"},
     then({after(1.2), tapAt({717.82, 125.89 - 130}), after(0.6)}),
     Rect::around({58.37, 125.89 - 130}, {96, 96}),
     tapThere,
     heardTimes("UiClick.mp3", 2)},
    // The second oil, 140 x 200 standing on its feet.
    {"AnOilOnThePanel",
     {.screen = "HairOilView"},
     after(1.2),
     Rect{{384.26f - 70, kOilFeet}, {384.26f + 70, kOilFeet + 200}},
     tapThere,
     heardTimes("ClickSoft.mp3", 1)},
    // The oil, 140 x 200 standing on the finger, meets the hair's box, 64 units about (391.17, 733.07).
    {"AnOilOverTheHair",
     {.screen = "HairOilView"},
     then({after(1.2), holdAt({384.26, kOilFeet + 100})}),
     Rect{{391.17f - 32 - 70, 733.07f - 32 - 200}, {391.17f + 32 + 70, 733.07f + 32}},
     [](Game& game, Vec2 point) {
       game.move(point);
       game.wait(1.1);
     },
     heardTimes("sfxSampoo.mp3", 5)},
};
INSTANTIATE_TOUCH_BOXES(Hair, kBoxes);

}  // namespace
}  // namespace stage
