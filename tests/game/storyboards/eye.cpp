// The eye's screens, moment by moment, and the draws that they make.
#include <fmt/core.h>

#include "stage/storyboard.h"

namespace stage {
namespace {

using namespace story;

constexpr Vec2 kParked{1e8, 1e8};
constexpr Vec2 kBottomEdge{0.5, 0}, kTopEdge{0.5, 1};
// The tray along the bottom, lowered by the tall layout's 130.
constexpr Vec2 kTray{384, 56.51 - 130};
constexpr Vec2 kLeftEye{324.61, 575.71}, kRightEye{460.8, 575.71};
constexpr Vec2 kClockHands{359.42, 475.15};
constexpr Vec2 kBetweenTheEyes{392.19, 592.6};
// Where the finger wipes the left eye from: its box, once it has come down for the pad, is 135 above the finger.
constexpr Vec2 kUnderLeftEye = kLeftEye - Vec2{0, 30 + 135};

constexpr Vec2 kChart{384, 598.74};
constexpr Vec2 kKnob1{43.01, 531.96}, kKnob3{142.34, 239.5};
constexpr Vec2 kLeftYLamp{44.03, 357.52}, kLeftXLamp{58.37, 280.76};

constexpr Vec2 kLeftWatch{273.41, 548.85}, kRightWatch{538.74, 548.85};
constexpr Vec2 kRightEdge{1, 0.5};
constexpr Vec2 kTimes[] = {{420.86, 908.09}, {420.86, 789.11}, {744.45, 908.09}, {744.45, 789.11}};

constexpr Vec2 kLeftFrame{262.14, 545.78}, kRightFrame{524.29, 545.78}, kLeftGlass{258.05, 569.57};
constexpr float kLensY = 155.06 - 130;
// A lens let go here meets the left frame's target, the 20 units square above and to the right of its middle.
constexpr Vec2 kOnLeftFrame = kLeftFrame + Vec2{10, 10};

constexpr Vec2 kFirstBalloon{121.86, 849.75}, kEighthBalloon{421.89, 197.28};
// Where a balloon flies in a second, at 150 a second up and to the right, as the first push sends it.
const Vec2 kBalloonFlight = Vec2{150, 150} / std::sqrt(2.f);

constexpr Vec2 kColourBalloon{375.81, 438.31};

// The goggles' homes on the tray, odd pairs on the left, and what else the tray and the face hold.
constexpr Vec2 kGogglesHome[] = {{226.3, 55.75 - 130}, {523.26, 55.75 - 130}};
constexpr engine::Scale kFoldedUp{1, 0};
constexpr Vec2 kNextArrow{717.82, 125.89 - 130}, kDone{678.91, 740.89 + 130}, kFaceMiddle{388.1, 578.78};

// How far an ease out past the end and back has come half way: 1 - 0.5^3 x 2.70158 + 0.5^2 x 1.70158.
constexpr float kBackOutHalfWay = 1.0877f;

// The first difference of the second picture set.
constexpr Vec2 kFirstDifference[] = {{309.25, 269.43}, {308.22, 698.53}};

// Where a pair of goggles is put on.
constexpr Vec2 kOnTheFace{388, 540};
// In the upper copy of the first picture set, away from its differences.
constexpr Vec2 kBlankInTheUpperCopy{450, 700};

// ---- What these screens show.

See global(const std::string& name, int value) {
  return {fmt::format("{} is {}", name, value), [=](const Game&) { return globals().at(name) == value; }};
}
// A burst of particles of this file is in the air.
See sparkles(const std::string& file) {
  return {file + " sparkles", [=](const Game& game) {
            return std::ranges::any_of(game.look().emitters(file),
                                       [](const Emitter& emitter) { return emitter.particles > 0; });
          }};
}
See sparklesAt(const std::string& file, Vec2 place) {
  return {fmt::format("{} sparkles at ({}, {})", file, place.x, place.y), [=](const Game& game) {
            return std::ranges::any_of(game.look().emitters(file), [&](const Emitter& emitter) {
              return emitter.particles > 0 && glm::distance(emitter.place, place) < 3;
            });
          }};
}
// A balloon's pop stands where a balloon that is no longer seen stood.
See popWhereABalloonWas() {
  return {"the pop stands where a balloon was", [](const Game& game) {
            const Sight sight = game.look();
            const auto pop = sight.find("ELV_BalloonPop.png");
            return pop && std::ranges::any_of(sight.everything(), [&](const Seen& balloon) {
                     return fits("ELV_BalloonDummy.png", balloon.file) && !balloon.showing &&
                            glm::distance(balloon.place, pop->place) < 3;
                   });
          }};
}
See turned(const std::string& pattern, float degrees) {
  return {fmt::format("{} is turned {} degrees", pattern, degrees), [=](const Game& game) {
            const auto thing = game.look().find(pattern);
            return thing && std::abs(thing->rotation - degrees) < 0.5f;
          }};
}
// The clock's second hand has moved on from the other.
See clockRunning() {
  return {"the clock's two hands point apart", [](const Game& game) {
            const auto hands = game.look().all("ESV_ClockItem1.png");
            return hands.size() == 2 && std::abs(hands[0].rotation - hands[1].rotation) > 10;
          }};
}
See hintHand() { return shows("Hand_Indication.png"); }
See noHintHand() { return hidden("Hand_Indication.png"); }
// The patient's head keeps its pose and plays nothing.
See headStill() {
  return {"the patient's head is still", [](const Game& game) {
            const auto heads = game.look().skeletons("jsonCharacter*");
            return !heads.empty() &&
                   std::ranges::all_of(heads, [](const Animated& head) { return head.animation.empty(); });
          }};
}
// Of these, the one on the left faces the other way and the one on the right its own way.
See leftOneMirrored(const std::string& pattern) {
  return {pattern + " on the left faces the other way", [=](const Game& game) {
            const auto all = game.look().all(pattern);
            return all.size() == 2 &&
                   std::ranges::all_of(all, [](const Seen& thing) { return thing.flipX == (thing.centre().x < 384); });
          }};
}
// So many of these show at exactly this opacity.
See showsAtOpacity(const std::string& pattern, int opacity, std::size_t count) {
  return {fmt::format("{} of {} show at opacity {}", count, pattern, opacity), [=](const Game& game) {
            return std::ranges::count(game.look().all(pattern), opacity, &Seen::opacity) == std::ptrdiff_t(count);
          }};
}

// The number in a picture's name after this prefix.
int numberAfter(const std::string& prefix, const std::string& file) { return std::stoi(file.substr(prefix.size())); }
std::vector<Seen> labels(const Sight& sight) {
  std::vector<Seen> found;
  for (const Seen& thing : sight.everything()) {
    if (thing.showing && !thing.text.empty()) found.push_back(thing);
  }
  return found;
}
std::string timeOf(int hour) { return fmt::format("{:02}.00", hour); }

// ---- Ways to a moment on these screens.

// Takes the pad, if it is not held yet, and strokes the left eye so many times, coming to rest under it.
Reach wipeLeftEye(int strokes) {
  return [=](Game& game) {
    if (game.fingers().empty()) game.down(game.placeOf("ESV_ThumbItem2.png"));
    for (int stroke = strokes - 1; stroke >= 0; --stroke) game.move(kUnderLeftEye + Vec2{stroke % 2 ? 4.f : 0.f, 0});
  };
}
// The game runs on untouched until this is heard, and no longer; for 10 s at most.
Reach untilHeard(const std::string& file) {
  return [=](Game& game) {
    const int before = game.timesPlayed(file);
    for (const double end = game.time() + 10; game.timesPlayed(file) == before; game.step()) {
      if (game.time() > end) return ADD_FAILURE() << file << " is not heard";
    }
  };
}
// Each of the watches' knobs is slid level with its mark.
void setEveryKnob(Game& game) {
  const Sight sight = game.look();
  const std::vector<Seen> knobs = sight.all("ELV2_MeterButton1.png"), marks = sight.all("ELV2_MeterButton2.png");
  for (std::size_t knob = 0; knob < knobs.size(); ++knob) {
    game.drag(knobs[knob].centre(), {knobs[knob].centre().x, marks.at(knob).centre().y}, 4);
  }
}
// As that, but the finger goes on past the last knob's mark before it lets go.
void setEveryKnobAndSlideOn(Game& game) {
  const Sight sight = game.look();
  const std::vector<Seen> knobs = sight.all("ELV2_MeterButton1.png"), marks = sight.all("ELV2_MeterButton2.png");
  for (std::size_t knob = 0; knob < knobs.size(); ++knob) {
    const Vec2 from = knobs[knob].centre(), mark{from.x, marks.at(knob).centre().y};
    game.down(from);
    game.slide(mark, 4);
    if (knob + 1 == knobs.size()) game.slide(mark + Vec2{0, 90}, 4);
    game.up();
  }
}
// The time panels of a watch, upper first: those left of the middle answer for the left watch.
std::vector<Seen> timesFor(const Sight& sight, bool leftWatch) {
  std::vector<Seen> times;
  for (const Seen& label : labels(sight)) {
    if (label.text.ends_with(".00") && (label.centre().x < 430) == leftWatch) times.push_back(label);
  }
  std::ranges::sort(times, std::greater{}, [](const Seen& label) { return label.centre().y; });
  return times;
}
int leftHour(const Sight& sight) { return numberAfter("ELV2_Watch", sight.any("ELV2_Watch[1-6].png").file); }
int rightHour(const Sight& sight) {
  for (const Seen& watch : sight.all("ELV2_Watch*.png")) {
    if (!watch.file.ends_with("_1.png") && watch.centre().x > 384) return numberAfter("ELV2_Watch", watch.file);
  }
  return 0;
}
// Taps the left watch's time panel that reads its hour, or the other.
Reach tapLeftTime(bool right) {
  return [=](Game& game) {
    const Sight sight = game.look();
    for (const Seen& time : timesFor(sight, true)) {
      if ((time.text == timeOf(leftHour(sight))) == right) return game.tap(time.centre());
    }
    ADD_FAILURE() << "no such time shows";
  };
}

// The balloon's colour, by its picture.
int balloonColour(const Sight& sight) {
  const auto balloon = sight.find("BallonColor[0-9]*.png");
  return balloon ? numberAfter("BallonColor", balloon->file) : 0;
}
// Taps the box of the balloon's colour, or the next one.
Reach tapColourBox(bool right) {
  return [=](Game& game) {
    const int colour = balloonColour(game.look());
    game.tapOn(fmt::format("BallonColorBox{}.png", right ? colour : colour % 16 + 1));
  };
}
See hintOnTheBalloonsBox() {
  return {"the hint figure taps the box of the balloon's colour", [](const Game& game) {
            const Sight sight = game.look();
            const Vec2 box = sight.any(fmt::format("BallonColorBox{}.png", balloonColour(sight))).centre();
            return hintFigure(box).holds(game) && plays("Hand_Indicat*", "Animation_2").holds(game);
          }};
}

// The number in the frame, which is drawn behind every other.
std::string targetNumber(const Sight& sight) { return labels(sight).front().text; }
std::vector<Seen> balloons(const Sight& sight) { return sight.all("ELV_BalloonDummy.png"); }
// What is written on a balloon.
std::string textOn(const Sight& sight, const Seen& balloon) {
  for (const Seen& label : labels(sight)) {
    if (glm::distance(label.centre(), balloon.centre()) < 2) return label.text;
  }
  return "";
}
// Taps a balloon that does not carry the number in the frame.
void tapDecoy(Game& game) {
  const Sight sight = game.look();
  for (const Seen& balloon : balloons(sight)) {
    if (balloon.name != targetNumber(sight)) return game.tap(balloon.centre());
  }
  ADD_FAILURE() << "every balloon carries the number";
}
See balloonsCarryingTheNumber(std::size_t count) {
  return {fmt::format("{} balloons carry the number in the frame", count), [=](const Game& game) {
            const Sight sight = game.look();
            const std::string wanted = targetNumber(sight);
            return std::ranges::count_if(labels(sight), [&](const Seen& label) { return label.text == wanted; }) ==
                   std::ptrdiff_t(count) + 1;
          }};
}

// The finished frames are of the empty ones' style.
See framesOfOneStyle() {
  return {"every frame is of one style", [](const Game& game) {
            std::set<char> styles;
            for (const Seen& frame : game.look().all("ELV3_Frame*.png")) styles.insert(frame.file[10]);
            return styles.size() == 1;
          }};
}

const Storyboard kBoards[] = {
    {"EyeSurgeryView",
     {.screen = "EyeSurgeryView"},
     {
         {"the start",
          atStart,
          {shows("ESV_Background.png"), patient(Face::sad), plays("jsonCharacter*", "Sad", false), shows("Eye_Red"),
           hidden("Eye_Drop_?"), shows("HBV_Panel.png"), hidden("ESV_ThumbItem[23].png"), hidden("ESV_UseItem?.png"),
           noHintHand()},
          {{"ESV_Background.png", {384, 512}, 1},
           // The patient sits 10 across and 270 down from where it rests, its head at (384, 661.69).
           {.file = "jsonCharacter[1-4].json", .at = {394, 391.69}, .scale = 1, .onScreen = true},
           {.file = "DummyInterSect.png", .at = kLeftEye, .scale = 1, .visible = false},
           {.file = "DummyInterSect.png", .at = kRightEye, .scale = 1, .visible = false},
           {"HBV_Panel.png", kTray, 1},
           {.file = "ESV_ThumbItem1.png", .at = kTray, .scale = 1, .anchor = kBottomEdge},
           {.file = "ESV_ThumbItem2.png", .at = kTray, .scale = 1, .anchor = kBottomEdge, .visible = false},
           {.file = "ESV_ThumbItem3.png", .at = kTray, .scale = 1, .anchor = kBottomEdge, .visible = false},
           {"ESV_UseItem1.png", kParked, 1, 60},
           {"ESV_UseItem2.png", kParked, 1, 0},
           {"ESV_UseItem3.png", kParked, 1, 0},
           {.file = "ESV_EyeDrop.png", .at = {324.61, 628.72}, .scale = engine::Scale{1, 0}, .anchor = kTopEdge},
           {.file = "DummyInterSect.png", .at = kParked, .scale = 1, .visible = false},
           {.file = "toolComplete.plist", .at = kParked, .scale = 1, .z = 2}}},
         {"the full-screen advertisement", after(0.25), {asked({"interstitialAd"})}},
         {"the bottle has come up",
          after(1.95),
          {shows("ESV_ThumbItem1.png"), inFront("ESV_ThumbItem1.png", "HBV_Panel.png"),
           handOnTheWay({384, -73.49}, {324.61, 575.71})},
          // The hand set off 0.2 s ago on its 1 s way from the bottle to the left eye.
          {{.file = "ESV_ThumbItem1.png", .at = kTray, .scale = 1, .anchor = kBottomEdge},
           {.file = "Hand_Indication.png", .at = {372.12, 56.35}, .scale = 0.6, .within = 6}}},
         {"the bottle carried",
          holdOver("ESV_ThumbItem1.png", {150, 250}),
          {at("ESV_UseItem1.png", {150, 300}), turned("ESV_UseItem1.png", 60), hidden("ESV_ThumbItem1.png"),
           noHintHand(), heard({"ClickSoft.mp3"})},
          {{"ESV_UseItem1.png", {150, 300}, 1, 60}}},
         // It goes back in 0.5 s to 70 above the tray's middle, some 13 units a step.
         {"let go short of the eyes, on its way back",
          then({lift(), after(0.25)}),
          {},
          {{.file = "ESV_UseItem1.png", .at = {267, 148.26}, .scale = 1, .rotation = 60, .within = 13}}},
         {"it is back on the tray",
          after(0.35),
          {shows("ESV_ThumbItem1.png"), hidden("ESV_UseItem1*.png")},
          {{.file = "ESV_UseItem1.png", .at = {384, -3.49}, .scale = 1, .rotation = 60, .visible = false}}},
         {"the first drop",
          playUntilHeard("Glue_Drop.mp3"),
          {at("ESV_EyeDrop.png", {324.61, 628.72}, 3), shows("ESV_UseItem1_1.png"), turned("ESV_UseItem1_1.png", 0),
           hidden("ESV_ThumbItem1.png"), inFront("ESV_UseItem1_1.png", "Head"), heard({"Glue_Drop.mp3"})},
          {{"ESV_UseItem1_1.png", {428.03, 638.7}, 1, 0},
           {.file = "ESV_EyeDrop.png", .at = {324.61, 628.72}, .scale = 1, .anchor = kTopEdge},
           {.file = "DummyInterSect.png", .at = kParked, .visible = false}}},
         // It runs 40 down in 1 s.
         {"the drop runs down",
          after(0.5),
          {},
          {{.file = "ESV_EyeDrop.png", .at = {324.61, 608.72}, .scale = 1, .anchor = kTopEdge, .within = 1.5}}},
         // 1.5 s after the drop came out, the bottle turns back to 60 degrees on its 0.5 s way to the tray.
         {"the bottle on its way back",
          after(0.85),
          {},
          {{.file = "ESV_UseItem1.png",
            .at = {406.02, 317.6},
            .scale = 1,
            .rotation = 30,
            .within = 12,
            .turnWithin = 3}}},
         {"the bottle is back",
          after(0.75),
          {shows("ESV_ThumbItem1.png"), hidden("ESV_EyeDrop.png"), patient(Face::sad)}},
         {"the hand shows the way to the other eye", after(2), {handOnTheWay({384, -73.49}, {460.8, 575.71})}},
         {"the second drop",
          playUntilHeard("Glue_Drop.mp3", 2),
          {at("ESV_EyeDrop.png", {470.02, 628.72}, 3)},
          {{"ESV_UseItem1_1.png", {572.42, 638.7}, 1, 0},
           {.file = "ESV_EyeDrop.png", .at = {470.02, 628.72}, .scale = 1, .anchor = kTopEdge}}},
         {"the clock, while the patient sleeps",
          playUntilShows("ESV_Clock.png"),
          {plays("jsonCharacter*", "Sad_Sleep_2", true), shows("ESV_ClockItem1.png"), hidden("ESV_ThumbItem1.png"),
           inFront("ESV_ClockItem1.png", "ESV_Clock.png"), heard({"Clock_Timer.mp3"})},
          {{"ESV_Clock.png", {384, 512}, 1},
           {.file = "ESV_ClockItem1.png", .at = kClockHands, .scale = 1, .rotation = 0, .anchor = kBottomEdge},
           {.file = "ESV_ThumbItem1.png", .at = kTray, .scale = engine::Scale{1, 0}, .anchor = kBottomEdge}}},
         // The second hand goes round once in 3 s.
         {"the clock's backdrop",
          after(0.6),
          {shows("Tv_PopupBG.png"), inFront("ESV_Clock.png", "Head"), clockRunning()},
          {{.file = "ESV_ClockItem1.png", .at = kClockHands, .scale = 1, .rotation = 0, .anchor = kBottomEdge},
           {.file = "ESV_ClockItem1.png",
            .at = kClockHands,
            .scale = 1,
            .rotation = 72,
            .anchor = kBottomEdge,
            .turnWithin = 3},
           {.file = "Tv_PopupBG.png", .at = {384, 512}, .opacity = 255, .mayBeCovered = true}}},
         {"the first row",
          then({playUntilRows(1), after(1.3)}),
          {checklist(1), patient(Face::sad), hidden("ESV_Clock.png"), hidden("ESV_ClockItem1.png")},
          // The eyes' boxes come 30 down, for the pad.
          {{.file = "DummyInterSect.png", .at = kLeftEye - Vec2{0, 30}, .scale = 1, .visible = false},
           {.file = "DummyInterSect.png", .at = kRightEye - Vec2{0, 30}, .scale = 1, .visible = false},
           {.file = "ESV_ThumbItem2.png", .at = kTray, .scale = 1, .anchor = kBottomEdge, .mayBeCovered = true},
           {.file = "ESV_ThumbItem1.png", .at = kParked, .anchor = kBottomEdge, .visible = false}}},
         {"the cotton pad, and wet eyes",
          closeChecklist,
          {shows("ESV_ThumbItem2.png"), showsCount("Eye_Drop_?", 2), hidden("ESV_ThumbItem[13].png")}},
         // The pad is held 50 above the finger, and the box that wipes 135 above it.
         {"the left eye wiped but for one stroke",
          wipeLeftEye(42),
          {showsCount("Eye_Drop_?", 2), heard({"ClickSoft.mp3", "CleaningSponge.mp3"}), notHeard("tool_particle.mp3")},
          {{"ESV_UseItem2.png", kUnderLeftEye + Vec2{0, 50}, 1},
           {.file = "DummyInterSect.png", .at = kUnderLeftEye + Vec2{0, 135}, .scale = 1, .visible = false}}},
         {"one eye wiped",
          wipeLeftEye(1),
          {showsCount("Eye_Drop_?", 1), sparkles("toolComplete.plist"), shows("ESV_UseItem2_1.png"),
           shows("ESV_ThumbItem2.png"), heard({"tool_particle.mp3"}), notHeard("CleaningSponge.mp3")},
          {{.file = "toolComplete.plist", .at = kLeftEye - Vec2{0, 30}, .scale = 1, .z = 2},
           {.file = "DummyInterSect.png", .at = kParked, .scale = 1, .visible = false}}},
         {"the second row",
          then({lift(), playUntilRows(2), after(1.3)}),
          {checklist(2), hidden("Eye_Drop_?"), hidden("ESV_UseItem2*.png")},
          {{.file = "DummyInterSect.png", .at = kBetweenTheEyes, .scale = 1, .opacity = 255, .visible = false},
           {.file = "ESV_ThumbItem3.png", .at = kTray, .scale = 1, .anchor = kBottomEdge, .mayBeCovered = true},
           {.file = "ESV_ThumbItem2.png", .at = kParked, .anchor = kBottomEdge, .visible = false}}},
         {"the third tool", closeChecklist, {shows("ESV_ThumbItem3.png"), hidden("ESV_ThumbItem[12].png")}},
         {"it is put between the eyes",
          then({playUntilHeard("bone_Put.mp3"), after(0.6)}),
          {at("ESV_UseItem3.png", {390.14, 621}), inFront("ESV_UseItem3.png", "Head"),
           sparklesAt("toolComplete.plist", {390.14, 621}), headStill(), noHintHand(),
           heard({"bone_Put.mp3", "tool_particle.mp3"})},
          {{"ESV_UseItem3.png", {390.14, 621}, 1}, {.file = "toolComplete.plist", .at = {390.14, 621}, .z = 2}}},
     }},
    {"EyeLensView1",
     {.screen = "EyeLensView1"},
     {
         {"the start",
          atStart,
          {showsCount("ELV_letterBoard1.png", 3), showsAtOpacity("ELV_letterBoard1.png", 100, 2),
           inFront("ELV_LensMachine.png", "ELV_letterBoard1.png"), leftOneMirrored("ELV_ScaleVerticle.png"),
           leftOneMirrored("ELV_ScaleMeterH.png"), mirrored("ELV_ScaleMeterV.png", false),
           inFront("ELV_ScaleMeter?.png", "ELV_Scale[VH]*.png"), showsCount("ELV2_ProgressBack.png", 4),
           hidden("ELV2_Progres.png"), hidden("ELV_letterBoard3.png"),
           drawnInOrder({"ELV_Background.png", "ELV_letterBoard1.png", "ELV_LensMachine.png"})},
          {{"ELV_Background.png", {384, 512}, 1},
           {.file = "ELV_letterBoard1.png", .at = kChart, .scale = 1, .opacity = 255},
           {.file = "ELV_letterBoard1.png", .at = {262.34, 531.96}, .scale = 1, .opacity = 100},
           {.file = "ELV_letterBoard1.png", .at = {535.36, 634.05}, .scale = 1, .opacity = 100},
           {"ELV_LensMachine.png", {384, 512}, 1},
           {.file = "ELV_ScaleVerticle.png", .at = {34.82, 581.09}, .scale = 1, .flipX = true},
           {.file = "ELV_ScaleVerticle.png", .at = {736.25, 581.09}, .scale = 1, .flipX = false},
           {"ELV_ScaleHorizontal.png", {198.75, 232.59}, 1},
           {"ELV_ScaleHorizontal.png", {578.61, 232.89}, 1},
           {.file = "ELV_ScaleMeterH.png", .at = kKnob1, .scale = 1, .z = 1, .flipX = true},
           {.file = "ELV_ScaleMeterH.png", .at = {727.04, 634.05}, .scale = 1, .z = 1, .flipX = false},
           {.file = "ELV_ScaleMeterV.png", .at = kKnob3, .scale = 1, .z = 1},
           {.file = "ELV_ScaleMeterV.png", .at = {655.36, 239.5}, .scale = 1, .z = 1},
           {"ELV2_ProgressBack.png", kLeftYLamp, 1},
           {"ELV2_ProgressBack.png", {728.06, 355.6}, 1},
           {"ELV2_ProgressBack.png", kLeftXLamp, 1},
           {"ELV2_ProgressBack.png", {723.97, 281.72}, 1}}},
         // The hand goes along the lower left bar and back, 1 s each way, from 2 s on.
         {"the hint",
          after(2.2),
          {handOnTheWay({336.9, 219.54}, {76.8, 221.84})},
          {{.file = "Hand_Indication.png", .at = {284.88, 220}, .scale = 0.6, .within = 5}}},
         // The left copy stands 120 to the right of the lower knob.
         {"a knob brings the left copy level",
          holdOver("ELV_ScaleMeterV.png", {264, 240}),
          {showsCount("ELV2_Progres.png", 1), noHintHand(), heard({"sfxMeterScale.mp3"})},
          {{"ELV_ScaleMeterV.png", {264, 239.5}, 1},
           {.file = "ELV_letterBoard1.png", .at = {384, 531.96}, .opacity = 100},
           {"ELV2_Progres.png", kLeftXLamp, 1}}},
         {"and takes it away again",
          then({slideTo({100, 240}), lift()}),
          {hidden("ELV2_Progres.png")},
          {{"ELV_ScaleMeterV.png", {100, 239.5}, 1},
           {.file = "ELV_letterBoard1.png", .at = {220, 531.96}, .opacity = 100},
           {"ELV2_ProgressBack.png", kLeftXLamp, 1}}},
         {"the upright knob brings the left copy level",
          holdOver("ELV_ScaleMeterH.png", {43.01, kChart.y}),
          {showsCount("ELV2_Progres.png", 1)},
          {{"ELV_ScaleMeterH.png", {43.01, kChart.y}, 1},
           {.file = "ELV_letterBoard1.png", .at = {220, kChart.y}, .opacity = 100},
           {"ELV2_Progres.png", kLeftYLamp, 1}}},
         // It keeps below 740: the last move inside comes 739.6 high, the next 749.7.
         {"and slides up past the end of its bar",
          then({slideTo({43.01, 800}), lift()}),
          {hidden("ELV2_Progres.png")},
          {{"ELV_ScaleMeterH.png", {43.01, 739.6}, 1},
           {.file = "ELV_letterBoard1.png", .at = {220, 739.6}, .opacity = 100},
           {"ELV2_ProgressBack.png", kLeftYLamp, 1}}},
         {"the hint does not come back", after(2.5), {noHintHand()}},
         {"the copies are on the chart",
          playUntilShows("ELV_letterBoard3.png"),
          {hidden("ELV_letterBoard1.png"), showsCount("ELV2_Progres.png", 4), hidden("ELV2_ProgressBack.png"),
           inFront("ELV_LensMachine.png", "ELV_letterBoard3.png")},
          {{"ELV_letterBoard3.png", kChart, 1},
           {"ELV2_Progres.png", kLeftYLamp, 1},
           {"ELV2_Progres.png", {728.06, 355.6}, 1},
           {"ELV2_Progres.png", kLeftXLamp, 1},
           {"ELV2_Progres.png", {723.97, 281.72}, 1}}},
         {"the balloons", after(1.2), {onScreen("BalloonBlastMinigame")}},
     }},
    {"EyeLensView2",
     {.screen = "EyeLensView2"},
     {
         {"the start",
          atStart,
          {showsCount("ELV2_Watch?_1.png", 2), opacity("ELV2_Watch?_1.png", 255),
           inFront("ELV2_Watch1_1.png", "ELV2_Watch[1-6].png"), inFront("ELV_LensMachine.png", "ELV2_Watch[1-6].png"),
           hidden("ELV2_TimePanel.png"), showsCount("ELV2_ProgressBack.png", 4), showsCount("ELV2_MeterButton1.png", 4),
           inFront("ELV2_MeterButton1.png", "ELV2_MeterBack.png")},
          {{"ELV_Background.png", {384, 512}, 1},
           {.file = "ELV2_Watch[1-6].png", .at = kLeftWatch, .scale = 1, .mayBeCovered = true},
           {.file = "ELV2_Watch[17-9]*.png", .at = kRightWatch, .scale = 1, .mayBeCovered = true},
           {.file = "ELV2_Watch1_1.png", .at = kLeftWatch, .scale = 1, .opacity = 255},
           {.file = "ELV2_Watch2_1.png", .at = kRightWatch, .scale = 1, .opacity = 255},
           {"ELV_LensMachine.png", {384, 512}, 1},
           {"ELV2_MeterBack.png", {120.83, 155.83}, 1},
           {"ELV2_MeterBack.png", {301.06, 155.83}, 1},
           {"ELV2_MeterBack.png", {477.18, 155.83}, 1},
           {"ELV2_MeterBack.png", {660.48, 155.83}, 1},
           {"ELV2_MeterButton2.png", {161.79, 168.11}, 1},
           {"ELV2_MeterButton2.png", {338.94, 89.04}, 1},
           {"ELV2_MeterButton2.png", {517.12, 207.26}, 1},
           {"ELV2_MeterButton2.png", {699.39, 109}, 1},
           {"ELV2_MeterButton1.png", {102.4, 110}, 1},
           {"ELV2_MeterButton1.png", {283.65, 210}, 1},
           {"ELV2_MeterButton1.png", {459.78, 60}, 1},
           {"ELV2_MeterButton1.png", {642.05, 215}, 1},
           {"ELV2_ProgressBack.png", {120.83, 310}, 1},
           {"ELV2_ProgressBack.png", {301.06, 310}, 1},
           {"ELV2_ProgressBack.png", {477.18, 310}, 1},
           {"ELV2_ProgressBack.png", {660.48, 310}, 1},
           // Folded to their right edges.
           {.file = "ELV2_TimePanel.png", .at = kTimes[0], .scale = engine::Scale{0, 1}, .anchor = kRightEdge},
           {.file = "ELV2_TimePanel.png", .at = kTimes[1], .scale = engine::Scale{0, 1}, .anchor = kRightEdge},
           {.file = "ELV2_TimePanel.png", .at = kTimes[2], .scale = engine::Scale{0, 1}, .anchor = kRightEdge},
           {.file = "ELV2_TimePanel.png", .at = kTimes[3], .scale = engine::Scale{0, 1}, .anchor = kRightEdge},
           {.file = "ChkWrongIcon.png", .at = {245, 45}, .scale = 0, .visible = false}}},
         // The hand goes up along the first knob's meter and back, 1 s each way, from 2 s on.
         {"the hint",
          after(2.2),
          {hintHand()},
          {{.file = "Hand_Indication.png", .at = {79.46, 85.97}, .scale = 0.6, .within = 5}}},
         {"the first knob level with its mark",
          dragOn("ELV2_MeterButton1.png", {102.4, 168.11}),
          {opacity("ELV2_Watch1_1.png", 127, 127), opacity("ELV2_Watch2_1.png", 255), showsCount("ELV2_Progres.png", 1),
           noHintHand(), heard({"ClickSoft.mp3", "sfxMeterScale.mp3"})},
          {{"ELV2_MeterButton1.png", {102.4, 168.11}, 1},
           {"ELV2_Progres.png", {120.83, 310}, 1},
           {.file = "ELV2_Watch1_1.png", .at = kLeftWatch, .opacity = 127}}},
         // It keeps from 60 to 255: the last move inside comes at 255, the next at 259.5.
         {"the second knob pushed past the top of its meter",
          [](Game& game) { game.drag({283.65, 210}, {283.65, 300}); },
          {showsCount("ELV2_Progres.png", 1)},
          {{"ELV2_MeterButton1.png", {283.65, 255}, 1}}},
         {"the hint moves on to the next knob",
          after(2.2),
          {handOnTheWay({266, 41.45}, {266, 264.06})},
          {{.file = "Hand_Indication.png", .at = {266, 85.97}, .scale = 0.6, .within = 5}}},
         // The finger goes on past the last knob's mark once both watches are sharp: the knob stays.
         {"both watches sharp",
          setEveryKnobAndSlideOn,
          {hidden("ELV2_Watch?_1.png"), showsCount("ELV2_Progres.png", 4)},
          {{"ELV2_MeterButton1.png", {642.05, 109}, 1},
           {"ELV2_Progres.png", {660.48, 310}, 1},
           {.file = "ELV2_Watch1_1.png", .at = kParked, .opacity = 0},
           {.file = "ELV2_Watch2_1.png", .at = kParked, .opacity = 0}}},
         // Each unfolds 0.25 s after the one before, as it is heard, in 0.5 s, easing out past its size and back.
         {"the first time is half way out",
          then({untilHeard("PanelOut.mp3"), after(0.25)}),
          {},
          {{.file = "ELV2_TimePanel.png",
            .at = kTimes[0],
            .scale = engine::Scale{kBackOutHalfWay, 1},
            .anchor = kRightEdge,
            .scaleWithin = 0.03f},
           {.file = "ELV2_TimePanel.png",
            .at = kTimes[1],
            .scale = engine::Scale{0, 1},
            .anchor = kRightEdge,
            .scaleWithin = 0.03f}}},
         {"the panels have unfolded",
          after(1.5),
          {showsCount("ELV2_TimePanel.png", 4), hidden("ChkWrongIcon.png"), hintFigure({420.86, 908.09}),
           plays("Hand_Indicat*", "Animation_2"), soundHeard("PanelOut.mp3", 4)},
          {{.file = "ELV2_TimePanel.png", .at = kTimes[0], .scale = 1, .anchor = kRightEdge},
           {.file = "ELV2_TimePanel.png", .at = kTimes[1], .scale = 1, .anchor = kRightEdge},
           {.file = "ELV2_TimePanel.png", .at = kTimes[2], .scale = 1, .anchor = kRightEdge},
           {.file = "ELV2_TimePanel.png", .at = kTimes[3], .scale = 1, .anchor = kRightEdge},
           // Each time stands 30 left of its panel's middle.
           {.file = "", .at = {118, 48}, .scale = 1},
           {.file = "Hand_Indicat*", .at = kTimes[0], .scale = 0.3f}}},
         {"a wrong time",
          then({tapLeftTime(false), after(0.5)}),
          {showsCount("ChkWrongIcon.png", 1), hidden("ChkRightIcon.png"), noHintFigure(),
           showsAtOpacity("ELV2_TimePanel.png", 200, 1), heard({"ClickSoft.mp3", "Wrong 1.mp3"})},
          {{"ChkWrongIcon.png", {245, 45}, 1}}},
         {"the right time",
          then({tapLeftTime(true), after(0.5)}),
          {showsCount("ChkRightIcon.png", 1), showsAtOpacity("ELV2_TimePanel.png", 254, 1),
           heard({"ClickSoft.mp3", "ItemRady.mp3"}), notHeard("Wrong 1.mp3")},
          {{"ChkRightIcon.png", {245, 45}, 1}}},
         {"both watches answered",
          then({playUntilHeard("ItemRady.mp3", 2), after(0.5)}),
          {showsCount("ChkRightIcon.png", 2), showsCount("ChkWrongIcon.png", 1)}},
         {"the differences", after(1), {onScreen("SpotTheDifference")}},
     }},
    {"EyeLensView3",
     {.screen = "EyeLensView3"},
     {
         {"the start",
          atStart,
          {showsCount("ELV3_Frame?_1.png", 2), hidden("ELV3_Frame?.png"), showsCount("ELV3_PanelGlass?.png", 6),
           hidden("ELV3_UseGlass?.png"), inFront("ELV_LensMachine.png", "ELV3_Frame?_1.png"),
           inFront("ELV3_UpPart.png", "ELV_LensMachine.png"), inFront("ELV3_PanelGlass?.png", "HBV_Panel.png"),
           hidden("Chk*Icon.png"),
           drawnInOrder({"ELV_Background.png", "ELV3_Frame?_1.png", "ELV_LensMachine.png", "HBV_Panel.png",
                         "ELV3_UpPart.png", "ELV3_PanelGlass?.png"})},
          {{"ELV_Background.png", {384, 512}, 1},
           {"ELV3_Frame?_1.png", kLeftFrame, 1},
           {"ELV3_Frame?_1.png", kRightFrame, 1},
           {"ELV_LensMachine.png", {384, 512}, 1},
           {"HBV_Panel.png", kTray, 1},
           {.file = "ELV3_UseGlass1.png", .at = kLeftGlass, .scale = 1, .visible = false},
           {.file = "ELV3_UseGlass1.png", .at = {527.36, 564.2}, .scale = 1, .visible = false},
           {"ELV3_UpPart.png", {384, 512}, 1},
           {"ELV3_PanelGlass1.png", {108.54, kLensY}, 1},
           {"ELV3_PanelGlass2.png", {212.99, kLensY}, 1},
           {"ELV3_PanelGlass3.png", {316, kLensY}, 1},
           {"ELV3_PanelGlass4.png", {420.01, kLensY}, 1},
           {"ELV3_PanelGlass5.png", {524.48, kLensY}, 1},
           {"ELV3_PanelGlass6.png", {628.31, kLensY}, 1},
           {"ELV3_PanelGlass1.png", kParked, 1},
           {"ChkWrongIcon.png", kParked, 0}}},
         // From the first lens to the left frame in 1 s, from 2 s on.
         {"the hint",
          after(2.2),
          {handOnTheWay({108.54, 25.06}, {262.14, 545.78})},
          {{.file = "Hand_Indication.png", .at = {139.26, 129.2}, .scale = 0.6, .within = 10}}},
         {"a lens carried",
          holdOver("ELV3_PanelGlass4.png", {384, 800}),
          {showsCount("ELV3_PanelGlass4.png", 2), heard({"ClickSoft.mp3"})},
          {{"ELV3_PanelGlass4.png", {384, 800}, 1}, {"ELV3_PanelGlass4.png", {420.01, kLensY}, 1}}},
         {"and let go away from the frames",
          lift(),
          {showsCount("ELV3_PanelGlass?.png", 6)},
          {{"ELV3_PanelGlass4.png", kParked, 1}}},
         // It hops 50 high in 0.5 s, and is at the top of its hop half way.
         {"a lens let go on the left frame hops",
          then({dragOn("ELV3_PanelGlass3.png", kOnLeftFrame), after(0.25)}),
          {showsCount("ELV3_UseGlass3.png", 1), inFront("ELV3_UpPart.png", "ELV3_UseGlass?.png")},
          {{"ELV3_UseGlass3.png", kLeftGlass + Vec2{0, 50}, 1}}},
         {"it was wrong", after(0.3), {heard({"Wrong 1.mp3"}), notHeard("SpotRightTap.mp3")}},
         {"its cross",
          after(0.3),
          {at("ChkWrongIcon.png", {262.14, 545.78}), showsCount("ELV3_Frame?_1.png", 2)},
          // It grows to full size in 0.5 s from when the lens lands, 0.85 s ago: 0.35 s in, give or take a step.
          {{.file = "ChkWrongIcon.png", .at = kLeftFrame, .scale = 0.7f, .scaleWithin = 0.04f}}},
         {"it has gone", after(1.3), {hidden("ELV3_UseGlass?.png"), hidden("ChkWrongIcon.png")}},
         {"the right lens in one frame",
          then({playUntilHeard("SpotRightTap.mp3"), after(0.3)}),
          {shows("ChkRightIcon.png"), hidden("ChkWrongIcon.png"), showsCount("ELV3_Frame?.png", 1),
           showsCount("ELV3_Frame?_1.png", 1), framesOfOneStyle()}},
         {"in both",
          then({playUntilHeard("SpotRightTap.mp3", 2), after(0.3)}),
          {showsCount("ELV3_Frame?.png", 2), hidden("ELV3_Frame?_1.png"), framesOfOneStyle()},
          // The tick has grown for 0.3 s of its 0.5 s over the right frame, and the lens sits in its glass.
          {{"ELV3_Frame?.png", kLeftFrame, 1},
           {"ELV3_Frame?.png", kRightFrame, 1},
           {"ELV3_UseGlass?.png", {527.36, 564.2}, 1},
           {.file = "ChkRightIcon.png", .at = kRightFrame, .scale = 0.6f, .scaleWithin = 0.04f}}},
         {"the balloon colours", after(1.2), {onScreen("BalloonColorMinigame")}},
     }},
    {"BalloonBlastMinigame",
     {.screen = "BalloonBlastMinigame"},
     {
         {"the start",
          atStart,
          {shows("ELV_FrameBack.png"), hidden("ELV_Balloon?.png"), hidden("ELV_BalloonDummy.png")},
          {{"ELV_Background.png", {384, 512}, 1},
           {"ELV_FrameBack.png", {384, 618.7}, 1},
           // The number in the middle of its frame, and in the middle of the big balloon.
           {.file = "", .at = {170, 230}, .scale = 1},
           {.file = "", .at = {88, 110}, .scale = 1},
           {.file = "Tv_PopupBG.png", .at = {384, 512}, .scale = 1, .opacity = 0},
           {"ELV_Balloon?.png", {384, 512}, 0},
           {.file = "ELV_BalloonPop.png", .at = kParked, .scale = 1, .z = 10, .visible = false}}},
         // It grows to twice its size in 1 s, and the backdrop has come in 0.2 s.
         {"the big balloon grows",
          after(0.5),
          {},
          {{.file = "ELV_Balloon?.png", .at = {384, 512}, .scale = 1, .scaleWithin = 0.035f},
           {.file = "Tv_PopupBG.png", .at = {384, 512}, .scale = 1, .opacity = 255, .mayBeCovered = true}}},
         {"the big balloon with the number",
          after(0.1),
          {showsCount("ELV_Balloon?.png", 1), shows("Tv_PopupBG.png"), balloonsCarryingTheNumber(1),
           inFront("ELV_Balloon?.png", "ELV_FrameBack.png")}},
         {"it pops",
          after(0.5),
          {shows("ELV_BalloonPop.png"), soundHeard("Blast[1-6].mp3", 1)},
          {{"ELV_Balloon?.png", {384, 512}, 2}, {"ELV_BalloonPop.png", {88, 110}, 1}}},
         // They are let go at 2 s, and each flies at 150 a second, the first ones up and to the right.
         {"the balloons",
          after(1.1),
          {showsCount("ELV_BalloonDummy.png", 11), showsCount("ELV_Balloon?.png", 11), balloonsCarryingTheNumber(5),
           hidden("Tv_PopupBG.png"), hidden("ELV_BalloonPop.png")},
          {{.file = "ELV_BalloonDummy.png",
            .at = kFirstBalloon + kBalloonFlight * 0.2f,
            .scale = 1,
            .z = 4,
            .mayBeCovered = true,
            .within = 3},
           {"ELV_Balloon?.png", {78, 68}, 1},
           {.file = "", .at = {78, 78}, .scale = 1}}},
         // Were it felt, the balloon, which carries no number, would pop a quarter of a second later.
         {"a touch before 2.5 s is not felt",
          then({tapAt(kFirstBalloon + kBalloonFlight * 0.2f), after(0.26)}),
          {notHeard("Blast*.mp3"), showsCount("ELV_BalloonDummy.png", 11)}},
         {"the balloons fly",
          [](Game& game) { game.wait(2.5 - game.time()); },
          {},
          {{.file = "ELV_BalloonDummy.png",
            .at = kFirstBalloon + kBalloonFlight * 0.5f,
            .z = 4,
            .mayBeCovered = true,
            .within = 3},
           {.file = "ELV_BalloonDummy.png",
            .at = kEighthBalloon + kBalloonFlight * 0.5f,
            .z = 4,
            .mayBeCovered = true,
            .within = 3}}},
         {"a balloon that lacks the number",
          then({after(0.2), tapDecoy, after(0.3)}),
          {showsCount("ELV_BalloonDummy.png", 11), shows("ELV_BalloonPop.png"), soundHeard("Blast[1-6].mp3", 2)}},
         // Balloon n pops n quarters of a second after the tap, and is gone when its flash has faded in 0.2 s.
         {"the first has gone", after(0.2), {showsCount("ELV_BalloonDummy.png", 10), soundHeard("Blast[1-6].mp3", 3)}},
         {"three have gone", after(0.5), {showsCount("ELV_BalloonDummy.png", 8), soundHeard("Blast[1-6].mp3", 5)}},
         {"they all pop",
          after(2.3),
          {hidden("ELV_BalloonDummy.png"), hidden("ELV_Balloon?.png"), soundHeard("Blast[1-6].mp3", 12)}},
         {"a fresh game", after(2.8), {showsCount("ELV_BalloonDummy.png", 11), balloonsCarryingTheNumber(5)}},
         {"a balloon with the number",
          playUntilHeard("Blast?.mp3", 14),
          {showsCount("ELV_BalloonDummy.png", 10), balloonsCarryingTheNumber(4), popWhereABalloonWas(),
           inFront("ELV_BalloonPop.png", "ELV_BalloonDummy.png")}},
         {"the fifth",
          then({playUntilRows(1), after(1.3)}),
          {checklist(3), showsCount("ELV_BalloonDummy.png", 6), balloonsCarryingTheNumber(0)}},
     }},
    {"SpotTheDifference",
     {.screen = "SpotTheDifference"},
     {
         {"the start",
          atStart,
          {reads("Find The Differences"), showsCount("SpotTheDiffBG.png", 2), showsCount("STD_UseBG?.png", 2),
           inFront("STD_UseBG?.png", "SpotTheDiffBG.png"), inFront("STD?_DiffItem*.png", "STD_UseBG?.png"),
           opacity("Tv_PopupBG.png", 150, 150), filled(0), hidden("STD_Circle.png"), hidden("ChkWrongIcon.png"),
           drawnInOrder({"ELV_Background.png", ""}),
           drawnInOrder({"SpotTheDiffBG.png", "STD_UseBG?.png", "STD?_DiffItem*.png"})},
          {{"ELV_Background.png", {384, 512}, 1},
           {.file = "Tv_PopupBG.png", .at = {384, 512}, .scale = 1, .opacity = 150},
           // The title, a label.
           {.file = "", .at = {384, 891.97}, .scale = 1},
           {"SpotTheDiffBG.png", {384, 647.87}, 1},
           {"SpotTheDiffBG.png", {384, 216.47}, 1},
           {.file = "BCM_Progressback.png", .at = {384, 435}, .scale = 1, .z = 1}}},
         {"a tap on no difference",
          then({tapAt(kBlankInTheUpperCopy), after(0.2)}),
          {at("ChkWrongIcon.png", kBlankInTheUpperCopy), soundHeard("Wrong 1.mp3", 1), hidden("STD_Circle.png"),
           filled(0), heard({"Wrong 1.mp3"})},
          // It grows to 1.3 in 0.2 s, then shrinks back to its own size in 0.3 s.
          {{"ChkWrongIcon.png", kBlankInTheUpperCopy, 1.3f}}},
         {"it shrinks",
          after(0.15),
          {},
          {{.file = "ChkWrongIcon.png", .at = kBlankInTheUpperCopy, .scale = 1.15f, .scaleWithin = 0.025f}}},
         {"a second tap on the same copy is not a miss again",
          then({tapAt(kBlankInTheUpperCopy + Vec2{20, 0}), after(0.1)}),
          {notHeard("Wrong 1.mp3"), showsCount("ChkWrongIcon.png", 1)}},
         {"the cross has gone", after(0.15), {hidden("ChkWrongIcon.png")}},
         // The first seed draws the second set: its first difference has an item in each copy.
         {"the first difference",
          then({tapAt(kFirstDifference[0]), after(0.1)}),
          {heard({"SpotRightTap.mp3"}), notHeard("Wrong 1.mp3"), shows("STD_UseBG2.png")}},
         {"a tap while the bar fills is not taken",
          then({tapAt({631.81, 547.31}), after(0.1)}),
          {notHeard("SpotRightTap.mp3"), notHeard("Wrong 1.mp3")}},
         // Each circle swells to 1.3 in 0.5 s, then settles to its size in 0.5 s.
         {"the circles have swollen",
          after(0.3),
          {inFront("STD_Circle.png", "STD_UseBG?.png")},
          {{.file = "STD_Circle.png", .at = kFirstDifference[0], .scale = 1.3f, .scaleWithin = 0.05f},
           {.file = "STD_Circle.png", .at = kFirstDifference[1], .scale = 1.3f, .scaleWithin = 0.05f}}},
         {"and settled",
          after(0.6),
          {showsCount("STD_Circle.png", 2), filled(20)},
          {{"STD_Circle.png", kFirstDifference[0], 1},
           {"STD_Circle.png", kFirstDifference[1], 1},
           // In the middle of its back, 440 by 56.
           {"BCM_Progressbar.png", {220, 28}, 1}}},
         {"a difference found already is a miss",
          then({tapAt(kFirstDifference[0]), after(0.1)}),
          {heard({"Wrong 1.mp3"}), notHeard("SpotRightTap.mp3"), at("ChkWrongIcon.png", kFirstDifference[0]),
           showsCount("STD_Circle.png", 2), filled(20)}},
         {"the fifth",
          then({playUntilHeard("SpotRightTap.mp3", 5), after(0.4)}),
          {showsCount("STD_Circle.png", 10), filled(100), praised()}},
         {"the checklist", after(2.3), {checklist(3)}},
     }},
    {"BalloonColorMinigame",
     {.screen = "BalloonColorMinigame"},
     {
         {"the start",
          atStart,
          {showsCount("BallonColorBox*.png", 16), inFront("BallonColorBox*.png", "BallonPopupBG.png"),
           opacity("Tv_PopupBG.png", 150, 150), hidden("BallonColor[0-9]*.png"), filled(0), noHintFigure(),
           drawnInOrder({"ELV_Background.png", "BallonPopupBG.png", "BallonColorBox*.png"})},
          {{"ELV_Background.png", {384, 512}, 1},
           {.file = "Tv_PopupBG.png", .at = {384, 512}, .scale = 1, .opacity = 150},
           {"BallonPopupBG.png", {384, 475.92}, 1},
           {"BallonColorBox1.png", {157.7, 677.8}, 1},
           {"BallonColorBox2.png", {271.36, 677.8}, 1},
           {"BallonColorBox3.png", {382.98, 677.8}, 1},
           {"BallonColorBox4.png", {495.62, 677.8}, 1},
           {"BallonColorBox5.png", {607.23, 677.8}, 1},
           {"BallonColorBox6.png", {607.23, 565.73}, 1},
           {"BallonColorBox7.png", {607.23, 452.89}, 1},
           {"BallonColorBox8.png", {607.23, 341.59}, 1},
           {"BallonColorBox9.png", {607.23, 228.75}, 1},
           {"BallonColorBox10.png", {495.62, 228.75}, 1},
           {"BallonColorBox11.png", {384, 228.75}, 1},
           {"BallonColorBox12.png", {272.38, 228.75}, 1},
           {"BallonColorBox13.png", {157.7, 228.75}, 1},
           {"BallonColorBox14.png", {157.7, 340.05}, 1},
           {"BallonColorBox15.png", {157.7, 452.13}, 1},
           {"BallonColorBox16.png", {157.7, 565.73}, 1},
           {"BallonColor1.png", kColourBalloon, 0},
           {.file = "BCM_Progressback.png", .at = {384, 761.48}, .scale = 1, .z = 1},
           {.file = "ELV_BalloonPop.png", .at = kParked, .scale = 1, .z = 10, .visible = false},
           {"ChkWrongIcon.png", kParked, 0}}},
         // From 1 s on it grows to its size in 0.5 s.
         {"the balloon grows",
          after(1.25),
          {},
          {{.file = "BallonColor[0-9]*.png", .at = kColourBalloon, .scale = 0.5f, .scaleWithin = 0.04f}}},
         {"the balloon",
          after(0.35),
          {showsCount("BallonColor[0-9]*.png", 1), inFront("BallonColor[0-9]*.png", "BallonPopupBG.png"),
           drawnInOrder({"BallonPopupBG.png", "BallonColorBox*.png", "BallonColor[0-9]*.png", "BCM_Progressback.png"})},
          {{"BallonColor[0-9]*.png", kColourBalloon, 1}}},
         {"the hint on its box", after(0.5), {hintOnTheBalloonsBox()}},
         // It bursts 0.4 s after the tap, and its cross grows to full size in 0.5 s.
         {"a wrong box",
          then({tapColourBox(false), after(0.5)}),
          {hidden("BallonColor[0-9]*.png"), at("ChkWrongIcon.png", {375.81, 438.31}), hidden("ChkRightIcon.png"),
           shows("ELV_BalloonPop.png"), filled(0), noHintFigure(), heard({"ClickSoft.mp3"}),
           soundHeard("Blast[1-6].mp3", 1), notHeard("SpotRightTap.mp3")},
          {{.file = "ChkWrongIcon.png", .at = kColourBalloon, .scale = 0.2f, .scaleWithin = 0.04f},
           {.file = "ELV_BalloonPop.png", .at = kColourBalloon, .scale = 1, .z = 10}}},
         {"a new balloon, at its full size at once",
          after(1.45),
          {showsCount("BallonColor[0-9]*.png", 1), noHintFigure()},
          {{"BallonColor[0-9]*.png", kColourBalloon, 1}}},
         {"its hint", after(1.05), {hintOnTheBalloonsBox()}},
         {"the right box",
          then({tapColourBox(true), after(0.3)}),
          {at("ChkRightIcon.png", {375.81, 438.31}), hidden("ChkWrongIcon.png"), hidden("ELV_BalloonPop.png"),
           noHintFigure(), heard({"ClickSoft.mp3", "SpotRightTap.mp3"}), notHeard("Blast*.mp3")},
          // The tick grows to full size in 0.5 s; the balloon waits 0.3 s, then shrinks away in 0.4 s.
          {{.file = "ChkRightIcon.png", .at = kColourBalloon, .scale = 0.6f, .scaleWithin = 0.04f},
           {.file = "BallonColor[0-9]*.png", .at = kColourBalloon, .scale = 1, .scaleWithin = 0.05f}}},
         {"the balloon shrinks",
          after(0.2),
          {},
          {{.file = "BallonColor[0-9]*.png", .at = kColourBalloon, .scale = 0.5f, .scaleWithin = 0.05f}}},
         {"the balloon has shrunk away", after(0.3), {hidden("BallonColor[0-9]*.png"), filled(20)}},
         {"the next balloon has no hint", after(2), {showsCount("BallonColor[0-9]*.png", 1), noHintFigure()}},
         {"the second right answer",
          then({tapColourBox(true), after(0.1)}),
          {heard({"ClickSoft.mp3", "SpotRightTap.mp3"}), praised(0)}},
         {"the third is praised",
          then({after(1.6), tapColourBox(true), after(0.1)}),
          {heard({"ClickSoft.mp3", "SpotRightTap.mp3"}), praised()}},
         {"the fifth", then({playUntilRows(1), after(1.3)}), {checklist(3), filled(100)}},
     }},
    {"EyeLensGogglesView",
     {.screen = "EyeLensGogglesView"},
     {
         {"the start",
          atStart,
          {patient(Face::happy), plays("jsonCharacter*", "Happy", true), hidden("Eye_Red"), hidden("Goggles_*"),
           showsCount("ESV_ThmGoggles*.png", 2), shows("ESV_ThmGoggles1.png"), shows("ESV_ThmGoggles2.png"),
           opacity("setting_Next.png", 150, 150), arrows(150, 255), inFront("ESV_ThmGoggles*.png", "HBV_Panel.png")},
          {{"ESV_Background.png", {384, 512}, 1},
           {.file = "jsonCharacter[1-4].json", .at = {394, 391.69}, .scale = 1, .onScreen = true},
           {"HBV_Panel.png", kTray, 1},
           {.file = "ESV_ThmGoggles1.png", .at = kGogglesHome[0], .scale = 1, .anchor = kBottomEdge},
           {.file = "ESV_ThmGoggles2.png", .at = kGogglesHome[1], .scale = 1, .anchor = kBottomEdge},
           {.file = "ESV_ThmGoggles3.png", .at = kGogglesHome[0], .scale = kFoldedUp, .anchor = kBottomEdge},
           {.file = "ESV_ThmGoggles4.png", .at = kGogglesHome[1], .scale = kFoldedUp, .anchor = kBottomEdge},
           {.file = "ESV_ThmGoggles5.png", .at = kGogglesHome[0], .scale = kFoldedUp, .anchor = kBottomEdge},
           {.file = "ESV_ThmGoggles6.png", .at = kGogglesHome[1], .scale = kFoldedUp, .anchor = kBottomEdge},
           {.file = "ESV_ThmGoggles7.png", .at = kGogglesHome[0], .scale = kFoldedUp, .anchor = kBottomEdge},
           {.file = "ESV_ThmGoggles8.png", .at = kGogglesHome[1], .scale = kFoldedUp, .anchor = kBottomEdge},
           {.file = "ESV_ThmGoggles9.png", .at = kGogglesHome[0], .scale = kFoldedUp, .anchor = kBottomEdge},
           {.file = "ESV_ThmGoggles10.png", .at = kGogglesHome[1], .scale = kFoldedUp, .anchor = kBottomEdge},
           {.file = "HBV_NextButton.png", .at = kNextArrow, .scale = 1, .opacity = 255, .flipX = false},
           {.file = "HBV_NextButton.png", .at = {58.37, 125.89 - 130}, .scale = 1, .opacity = 150, .flipX = true},
           {.file = "setting_Next.png", .at = kDone, .scale = 1, .opacity = 150},
           {.file = "DummyInterSect.png", .at = kFaceMiddle, .scale = 3, .visible = false}}},
         {"the dimmed arrow takes no tap", tapAt({58.37, -4.11}), {notHeard("UiClick.mp3"), arrows(150, 255)}},
         // From the first pair to the face in 1 s, from 2 s on; a step went by with the tap.
         {"the hint",
          after(2.2),
          {handOnTheWay({226.3, -74.25}, {388.1, 578.78})},
          {{.file = "Hand_Indication.png", .at = {261.36, 67.24}, .scale = 0.5, .within = 6}}},
         {"a pair carried over the patient",
          holdOver("ESV_ThmGoggles1.png", {394, 200}),
          {noHintHand(), heard({"ClickSoft.mp3"}), inFront("ESV_ThmGoggles1.png", "Character_?_Body.png")},
          {{.file = "ESV_ThmGoggles1.png", .at = {394, 200}, .scale = 1, .anchor = kBottomEdge, .z = 5}}},
         {"let go off the face, it glides home",
          then({lift(), after(0.3)}),
          {hidden("Goggles_*"), notHeard("ItemRady.mp3")},
          {{.file = "ESV_ThmGoggles1.png", .at = kGogglesHome[0], .scale = 1, .anchor = kBottomEdge, .z = 0}}},
         {"the hint is back", after(2), {shows("ESV_ThmGoggles1.png"), hintHand()}},
         // The next pair grows up from the tray in 0.3 s, easing out past its size and back.
         {"the next page opens",
          then({tapAt({718, -4}), after(0.15)}),
          {heard({"UiClick.mp3"})},
          {{.file = "ESV_ThmGoggles3.png",
            .at = kGogglesHome[0],
            .scale = engine::Scale{1, kBackOutHalfWay},
            .anchor = kBottomEdge,
            .scaleWithin = 0.04f}}},
         {"the next page",
          after(0.45),
          {shows("ESV_ThmGoggles3.png"), shows("ESV_ThmGoggles4.png"), showsCount("ESV_ThmGoggles*.png", 2),
           arrows(255, 255)},
          {{.file = "ESV_ThmGoggles3.png", .at = kGogglesHome[0], .scale = 1, .anchor = kBottomEdge},
           {.file = "ESV_ThmGoggles4.png", .at = kGogglesHome[1], .scale = 1, .anchor = kBottomEdge},
           {.file = "ESV_ThmGoggles1.png", .at = kGogglesHome[0], .scale = kFoldedUp, .anchor = kBottomEdge},
           {.file = "ESV_ThmGoggles2.png", .at = kGogglesHome[1], .scale = kFoldedUp, .anchor = kBottomEdge}}},
         {"a pair of the second page let go off the face", dragOn("ESV_ThmGoggles4.png", {650, 300}), {noHintHand()}},
         // It sets off 2 s after the pair is let go, and goes 11 units a step.
         {"the hint comes back from that pair",
          after(2.4),
          {handOnTheWay({523.26, -74.25}, {388.1, 578.78})},
          {{.file = "Hand_Indication.png", .at = {469.2, 186.96}, .scale = 0.5, .within = 12}}},
         {"a pair on the face",
          then({dragOn("ESV_ThmGoggles3.png", kOnTheFace), after(0.7)}),
          {shows("Goggles_3"), showsCount("Goggles_*", 1), opacity("setting_Next.png", 255, 255),
           global("WhichGooglesSelected", 3), patient(Face::happy), noHintHand(),
           heard({"ClickSoft.mp3", "ItemRady.mp3"})},
          // It is home at once; Done pulses from 0.2 s on, down to 0.9 in 0.3 s and back, and is on its way back.
          {{.file = "ESV_ThmGoggles3.png", .at = kGogglesHome[0], .scale = 1, .anchor = kBottomEdge, .z = 0},
           {.file = "setting_Next.png", .at = kDone, .scale = 0.967f, .opacity = 255, .scaleWithin = 0.01f}}},
         {"another pair",
          then({dragOn("ESV_ThmGoggles4.png", kOnTheFace), after(0.7)}),
          {shows("Goggles_4"), showsCount("Goggles_*", 1), global("WhichGooglesSelected", 4)}},
         {"no hint follows", after(1.6), {noHintHand(), shows("ESV_ThmGoggles4.png")}},
         {"the last page",
          then({tapAt({718, -4}), after(0.6), tapAt({718, -4}), after(0.6), tapAt({718, -4}), after(0.6)}),
          {shows("ESV_ThmGoggles9.png"), shows("ESV_ThmGoggles10.png"), showsCount("ESV_ThmGoggles*.png", 2),
           arrows(255, 150), heard({"UiClick.mp3", "UiClick.mp3", "UiClick.mp3"})}},
         {"the dimmed next arrow takes no tap", tapAt({718, -4}), {notHeard("UiClick.mp3"), arrows(255, 150)}},
         {"done",
          then({after(0.5), tapOn("setting_Next.png"), after(1.3)}),
          {checklist(4), opacity("setting_Next.png", 150, 150), heard({"UiClick.mp3"})}},
         {"the patient goes home in them",
          then({closeChecklist, after(1.2)}),
          {onScreen("EntryRoomView"), shows("Goggles_4"), showsCount("Goggles_*", 1), hidden("Eye_Red")}},
     }},
};
INSTANTIATE_STORYBOARDS(Eye, kBoards);

// ---- Touch boxes.

// Whether a box of this picture stands there, showing or not.
bool standsAt(const Game& game, const std::string& file, Vec2 place) {
  return std::ranges::any_of(game.look().everything(), [&](const Seen& thing) {
    return thing.file == file && glm::distance(thing.position, place) < 0.5f;
  });
}
// Takes the front-most of these and jumps the finger straight there, so that nothing on the way is met.
std::function<void(Game&, Vec2)> takeThere(const std::string& tool) {
  return [=](Game& game, Vec2 point) {
    game.down(game.placeOf(tool));
    game.move(point);
  };
}
// Takes what is there and moves the finger 30 to the right, or up.
std::function<void(Game&, Vec2)> slideFrom(Vec2 by) {
  return [=](Game& game, Vec2 point) {
    game.down(point);
    game.move(point + by);
  };
}

// The bottle, 220 by 168, is turned 60 degrees: its box is 255.49 across and 274.53 high.
constexpr Vec2 kTurnedBottle{220 * 0.5f + 168 * 0.866025f, 220 * 0.866025f + 168 * 0.5f};

const TouchBox kBoxes[] = {
    // The bottle is held 50 above the finger, and its box meets the left eye's, 64 square; the right eye's box is
    // met just beyond its right edge.
    {"BottleOverTheLeftEye",
     {.screen = "EyeSurgeryView"},
     after(2.2),
     Rect::around(kLeftEye - Vec2{0, 50}, Vec2{64, 64} + kTurnedBottle),
     takeThere("ESV_ThumbItem1.png"),
     [](Game& game) { return !standsAt(game, "DummyInterSect.png", kLeftEye); },
     3,
     {true, false, true, true}},
    // The box that wipes, 64 square, is 135 above the finger, and meets the left eye's, as big, come 30 down.
    {"PadOverTheLeftEye",
     {.screen = "EyeSurgeryView"},
     then({playUntilRows(1), after(1.3), closeChecklist}),
     Rect::around(kUnderLeftEye, {128, 128}),
     takeThere("ESV_ThumbItem2.png"),
     [](Game& game) { return game.timesPlayed("CleaningSponge.mp3") == 1; }},
    // The lower left knob, 100 square, carries the left copy across.
    {"EyeChartLowerLeftKnob",
     {.screen = "EyeLensView1"},
     atStart,
     Rect::around(kKnob3, {100, 100}),
     slideFrom({30, 0}),
     [](Game& game) { return !standsAt(game, "ELV_ScaleMeterV.png", kKnob3); }},
    // The first watch knob, 100 by 96.
    {"WatchFirstKnob",
     {.screen = "EyeLensView2"},
     atStart,
     Rect::around({102.4, 110}, {100, 96}),
     slideFrom({0, 30}),
     [](Game& game) { return game.timesPlayed("ClickSoft.mp3") == 1; }},
    // The upper left time, 296 by 96, unfolds from its right edge.
    {"WatchUpperLeftTime",
     {.screen = "EyeLensView2"},
     then({setEveryKnob, after(1.6)}),
     Rect::at(kTimes[0] - Vec2{296, 48}, {296, 96}),
     tapThere,
     [](Game& game) {
       return std::ranges::any_of(game.look().all("ELV2_TimePanel.png"),
                                  [](const Seen& time) { return time.opacity != 255; });
     }},
    // A lens, 100 by 128, is let go where its box meets the left frame's target, 20 square.
    {"LensOnTheLeftFrame",
     {.screen = "EyeLensView3"},
     atStart,
     Rect::around(kOnLeftFrame, {20 + 100, 20 + 128}),
     dropThere("ELV3_PanelGlass1.png"),
     [](Game& game) { return game.shows("ELV3_UseGlass?.png"); }},
    // The first seed draws the second picture set: the first difference, 104 square, in the lower copy, and the
    // third, of which only the item in the upper copy shows.
    {"FirstDifference",
     {.screen = "SpotTheDifference"},
     atStart,
     Rect::around(kFirstDifference[0], {104, 104}),
     tapThere,
     [](Game& game) { return game.shows("STD_UseBG2.png") && game.timesPlayed("SpotRightTap.mp3") == 1; }},
    {"HiddenDifference",
     {.screen = "SpotTheDifference"},
     atStart,
     Rect::around({131.07, 177.32}, {104, 104}),
     tapThere,
     [](Game& game) { return game.shows("STD_UseBG2.png") && game.timesPlayed("SpotRightTap.mp3") == 1; }},
    // The first balloon, 156 square, flies up and to the right at 150 a second from 2 s on; a touch counts from
    // 2.5 s on, and the balloon is taken by the touch that the tap begins with, a step after 2.55 s. It carries no
    // number, and all the balloons pop.
    {"FirstBalloon",
     {.screen = "BalloonBlastMinigame"},
     after(2.55),
     Rect::around(kFirstBalloon + kBalloonFlight * (0.55f + 1 / 60.f), {156, 156}),
     [](Game& game, Vec2 point) {
       game.tap(point);
       game.wait(0.3);
     },
     [](Game& game) { return game.timesPlayed("Blast[1-6].mp3") == 2; }},
    // The first colour box, 108 square.
    {"FirstColourBox",
     {.screen = "BalloonColorMinigame"},
     after(1.6),
     Rect::around({157.7, 677.8}, {108, 108}),
     tapThere,
     [](Game& game) { return game.timesPlayed("ClickSoft.mp3") == 1; }},
    // A pair, 252 by 129 and standing on its lower edge, follows the finger; its box meets the face's, three times
    // 64 square.
    {"GogglesOnTheFace",
     {.screen = "EyeLensGogglesView"},
     atStart,
     Rect::at(kFaceMiddle - Vec2{96 + 126, 96 + 129}, {2 * (96 + 126), 192 + 129}),
     dropThere("ESV_ThmGoggles1.png"),
     [](Game& game) { return game.timesPlayed("ItemRady.mp3") == 1; }},
    // The next arrow, 96 square.
    {"NextPage",
     {.screen = "EyeLensGogglesView"},
     atStart,
     Rect::around(kNextArrow, {96, 96}),
     tapThere,
     [](Game& game) { return game.timesPlayed("UiClick.mp3") == 1; }},
};
INSTANTIATE_TOUCH_BOXES(Eye, kBoxes);

// ---- Draws.

std::set<std::string> numbers(int from, int to) {
  std::set<std::string> all;
  for (int number = from; number <= to; ++number) all.insert(std::to_string(number));
  return all;
}
std::vector<std::string> picturesAfter(const std::string& prefix, const std::vector<Seen>& things) {
  std::vector<std::string> found;
  for (const Seen& thing : things) found.push_back(std::to_string(numberAfter(prefix, thing.file)));
  return found;
}

// The panels are unfolded over the sharp watches.
const Reach kWatchesSharp = then({setEveryKnob, after(1.6)});

// Which knob swells, numbered from 1 as the screen numbers them, or none if not just one does.
std::vector<std::string> swellingKnob(Game& game) {
  const Sight sight = game.look();
  std::vector<std::string> swelling;
  for (const char* pair : {"ELV_ScaleMeterH.png", "ELV_ScaleMeterV.png"}) {
    const std::vector<Seen> knobs = sight.all(pair);
    for (std::size_t knob = 0; knob < knobs.size(); ++knob) {
      if (knobs[knob].box.size().x > knobs[1 - knob].box.size().x * 1.02f) {
        swelling.push_back(std::to_string(int(knob) + 1 + (std::string(pair).ends_with("V.png") ? 2 : 0)));
      }
    }
  }
  return swelling.size() == 1 ? swelling : std::vector<std::string>{};
}

std::string hoursMismatch(Game& game, const std::vector<std::string>& drawn) {
  const Sight sight = game.look();
  for (const bool left : {true, false}) {
    const int hour = left ? leftHour(sight) : rightHour(sight), first = left ? 1 : 7;
    if (hour < first || hour > first + 5) return fmt::format("a watch shows hour {}", hour);
    std::set<std::string> times;
    for (const Seen& time : timesFor(sight, left)) times.insert(time.text);
    const std::set<std::string> wanted = {timeOf(hour), timeOf(hour == first ? first + 1 : first)};
    if (times != wanted)
      return fmt::format("the panels by the watch that shows {} do not read {} and {}", hour, *wanted.begin(),
                         *wanted.rbegin());
  }
  if (drawn.size() != 4) return "not two watches, each with its two panels";
  return drawn[2] == drawn[3] ? "" : "the right times are not on one row";
}

// The hours of the two watches, then the row of the panel with the right time by each.
std::vector<std::string> hoursAndRows(Game& game) {
  const Sight sight = game.look();
  std::vector<std::string> rows = {std::to_string(leftHour(sight)), std::to_string(rightHour(sight))};
  for (const bool left : {true, false}) {
    const std::vector<Seen> times = timesFor(sight, left);
    const std::string right = timeOf(left ? leftHour(sight) : rightHour(sight));
    if (times.size() == 2) rows.push_back(times[0].text == right ? "upper" : "lower");
  }
  return rows;
}

std::set<std::string> framesLensesAndColours() {
  std::set<std::string> all;
  for (const std::string& style : numbers(1, 4)) all.insert("frame " + style);
  for (const std::string& lens : numbers(1, 6)) all.insert("lens " + lens);
  for (const std::string& colour : numbers(1, 16)) all.insert("colour " + colour);
  return all;
}

std::vector<std::string> decoys(Game& game) {
  const Sight sight = game.look();
  std::vector<std::string> found;
  for (const Seen& balloon : balloons(sight)) {
    if (balloon.tag % 2 == 1) found.push_back(textOn(sight, balloon));
  }
  return found;
}
// The picture of the big balloon that first shows the number, half a second into a game.
std::string introBalloon(const Game& game) {
  const std::vector<Seen> shown = game.look().all("ELV_Balloon?.png");
  return shown.size() == 1 ? "balloon " + picturesAfter("ELV_Balloon", shown).front() : "no one big balloon";
}
// The big balloon and the number of each of three games, the first two lost by a tap on a balloon without the
// number.
std::vector<std::string> targetsOfThreeGames(Game& game) {
  std::vector<std::string> drawn;
  for (int played = 1; played <= 3; ++played) {
    drawn.push_back(introBalloon(game));
    game.wait(1.7);  // the balloons are out
    drawn.push_back(targetNumber(game.look()));
    if (played == 3) break;
    const int screens = game.screensOpened();
    game.wait(0.4);  // touches come on at 2.5 s
    tapDecoy(game);
    game.wait(4.6 + 0.5);
    if (game.screensOpened() != screens + 1) return {"no fresh game"};
  }
  return drawn;
}

// Balloons 2, 4, 6, 8 and 10 carry the number in the frame, and the others do not; each is named by its text.
std::string numbersMismatch(Game& game, const std::vector<std::string>&) {
  const Sight sight = game.look();
  for (const Seen& balloon : balloons(sight)) {
    const std::string text = textOn(sight, balloon);
    if ((balloon.tag % 2 == 0) != (text == targetNumber(sight)) || balloon.name != text)
      return fmt::format("balloon {} named {} carries {}", balloon.tag, balloon.name, text);
  }
  return "";
}

// Where each pair of each picture set stands, its first item usually in the upper copy, and which is hidden.
struct Difference {
  Vec2 first, second;
  bool firstShown = true, secondShown = true;
};
constexpr Difference kDifferences[3][5] = {
    {{{260.1, 611.79}, {261.12, 178.85}},
     {{214.02, 694.69}, {216.06, 262.52}},
     {{483.33, 384.58}, {484.35, 815.98}},
     {{226.3, 517.37}, {227.33, 83.67}},
     {{556.03, 546.54}, {556.03, 116.68}, false}},
    {{{309.25, 269.43}, {308.22, 698.53}},
     {{631.81, 547.31}, {628.74, 116.68}},
     {{129.02, 608.72}, {131.07, 177.32}, true, false},
     {{339.97, 86.74}, {337.92, 516.61}, true, false},
     {{627.71, 726.93}, {627.71, 296.3}, true, false}},
    {{{126.98, 802.93}, {130.05, 365.39}, true, false},
     {{374.78, 490.51}, {374.78, 60.64}, false},
     {{591.87, 744.59}, {590.85, 310.12}, true, false},
     {{305.15, 630.98}, {300.03, 194.97}, false},
     {{624.64, 545.01}, {627.71, 115.91}, false}},
};

std::string setMismatch(Game& game, const std::vector<std::string>& drawn) {
  static const std::map<std::string, std::size_t> kItemsShown = {{"1", 9}, {"2", 7}, {"3", 5}};
  const Sight sight = game.look();
  const std::string set = drawn.at(0);
  const std::vector<Seen> copies = sight.all("STD_UseBG" + set + ".png");
  if (copies.size() != 2) return "the copies are not both of set " + set;
  const float upper = set == "1" ? 625.87f : 647.87f;
  if (std::abs(copies[0].place.y - upper) > 1 || std::abs(copies[1].place.y - (upper - 431.4f)) > 1)
    return "the copies are out of place";
  if (sight.all("STD?_DiffItem*").size() != kItemsShown.at(set) ||
      sight.all("STD" + set + "_DiffItem*").size() != kItemsShown.at(set))
    return "the items shown are not those of set " + set;
  const int number = std::stoi(set);
  // The first set's copies stand 22 lower in their frames.
  const float lower = number == 1 ? 22 : 0;
  std::vector<Place> rows = {{"STD_UseBG" + set + ".png", {384, 647.87f - lower}, 1},
                             {"STD_UseBG" + set + ".png", {384, 216.47f - lower}, 1}};
  for (int pair = 1; const Difference& difference : kDifferences[number - 1]) {
    const std::string item = fmt::format("STD{}_DiffItem{}", set, pair++);
    rows.push_back({.file = item + "_1.png", .at = difference.first, .scale = 1, .visible = difference.firstShown});
    rows.push_back({.file = item + "_2.png", .at = difference.second, .scale = 1, .visible = difference.secondShown});
  }
  for (const Place& row : rows) {
    if (std::string words = story::misplaced(game, row); !words.empty()) return words;
  }
  return "";
}

// The colours of the five balloons that the game shows, each answered by the box of its colour; the hint stands on
// the first one's box.
std::vector<std::string> balloonColours(Game& game) {
  std::vector<std::string> colours;
  game.wait(2.05);
  if (!hintOnTheBalloonsBox().holds(game)) return {"the hint is not on the box of the balloon's colour"};
  for (int balloon = 0; balloon < 5; ++balloon) {
    const int colour = balloonColour(game.look());
    colours.push_back(std::to_string(colour));
    if (colour == 0) break;
    game.tapOn(fmt::format("BallonColorBox{}.png", colour));
    game.wait(1.55);
  }
  return colours;
}
// In one play: the style of each empty frame, the lens that each frame takes in turn, and then, on the balloon screen
// that follows, the colours of its five balloons, each answered by the box of its colour.
std::vector<std::string> lensesThenBalloonColours(Game& game) {
  std::vector<std::string> drawn;
  for (const std::string& style : picturesAfter("ELV3_Frame", game.look().all("ELV3_Frame?_1.png")))
    drawn.push_back("frame " + style);
  for (int right = 1; right <= 2; ++right) {
    game.playUntil([&] { return game.timesPlayed("SpotRightTap.mp3") >= right; }, 60);
    const auto glass = game.look().find("ELV3_UseGlass?.png");
    drawn.push_back(glass ? fmt::format("lens {}", numberAfter("ELV3_UseGlass", glass->file)) : "no lens");
  }
  game.wait(0.2);
  if (game.look().all("ELV3_Frame?.png").size() != 2) drawn.push_back("a frame is not finished");
  if (!game.playUntil([&] { return game.screen() == "BalloonColorMinigame"; }, 10)) return drawn;
  const int rightTaps = game.timesPlayed("SpotRightTap.mp3");
  const std::vector<std::string> colours = balloonColours(game);
  for (const std::string& colour : colours) drawn.push_back(colours.size() == 1 ? colour : "colour " + colour);
  if (colours.size() == 5 && game.timesPlayed("SpotRightTap.mp3") - rightTaps != 5)
    drawn.push_back("a box of the balloon's colour was wrong");
  if (game.timesPlayed("Blast?.mp3") > 0) drawn.push_back("a balloon burst");
  return drawn;
}

const Draw kDraws[] = {
    treatmentAfter("EyeSurgeryView",
                   {{"EyeLensView1", "ELV_letterBoard1.png"},
                    {"EyeLensView2", "ELV2_MeterButton1.png"},
                    {"EyeLensView3", "ELV3_PanelGlass?.png"}},
                   5),
    // The fifth idle second, at 6 s, swells a knob to 1.1 in 0.4 s.
    {.name = "EyeChartReminder",
     .options = {.screen = "EyeLensView1"},
     .reach = after(6.4),
     .drawn = swellingKnob,
     .values = numbers(1, 4),
     .mismatch = [](Game& game, const std::vector<std::string>& drawn) -> std::string {
       static const Place kSwollen[] = {
           {.file = "ELV_ScaleMeterH.png", .at = kKnob1, .scale = 1.1f, .scaleWithin = 0.01f},
           {.file = "ELV_ScaleMeterH.png", .at = {727.04, 634.05}, .scale = 1.1f, .scaleWithin = 0.01f},
           {.file = "ELV_ScaleMeterV.png", .at = kKnob3, .scale = 1.1f, .scaleWithin = 0.01f},
           {.file = "ELV_ScaleMeterV.png", .at = {655.36, 239.5}, .scale = 1.1f, .scaleWithin = 0.01f}};
       return drawn.size() == 1 ? story::misplaced(game, kSwollen[std::stoi(drawn[0]) - 1]) : "";
     },
     .seeds = 7},
    {.name = "WatchHoursAndPanelLayout",
     .options = {.screen = "EyeLensView2"},
     .reach = kWatchesSharp,
     .drawn = hoursAndRows,
     .values =
         [] {
           std::set<std::string> all = numbers(1, 12);
           all.insert({"upper", "lower"});
           return all;
         }(),
     .mismatch = hoursMismatch,
     .seeds = 22,
     // Of the four drawn in each play, the two rows are one: the right times are above in half the plays.
     .shares = {{"upper", 0.25}, {"lower", 0.25}},
     .shareWithin = 0.12},
    {.name = "FrameStyleRightLensAndBalloonColours",
     .options = {.screen = "EyeLensView3"},
     .reach = atStart,
     .drawn = lensesThenBalloonColours,
     .values = framesLensesAndColours(),
     .mismatch = [](Game&, const std::vector<std::string>& drawn) -> std::string {
       if (drawn.size() < 4) return "";  // what went wrong is in what was drawn
       if (drawn[0] != drawn[1]) return "the frames differ";
       return drawn[2] == drawn[3] ? "" : "the other frame took another lens";
     },
     .seeds = 22},
    {.name = "IntroBalloonAndTargetNumber",
     .options = {.screen = "BalloonBlastMinigame"},
     .reach = after(0.5),
     .drawn = targetsOfThreeGames,
     .values =
         [] {
           std::set<std::string> all = numbers(1, 9);
           for (const std::string& picture : numbers(1, 5)) all.insert("balloon " + picture);
           return all;
         }(),
     .mismatch = numbersMismatch,
     .seeds = 21},
    {.name = "Decoys",
     .options = {.screen = "BalloonBlastMinigame"},
     .reach = after(2.2),
     .drawn = decoys,
     .values = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "A", "B", "C", "D", "E", "F", "G", "H", "I", "J"},
     .eachItem = true,
     .mismatch = numbersMismatch,
     .seeds = 14},
    {.name = "BalloonPictures",
     .options = {.screen = "BalloonBlastMinigame"},
     .reach = after(2.2),
     .drawn = [](Game& game) { return picturesAfter("ELV_Balloon", game.look().all("ELV_Balloon?.png")); },
     .values = numbers(1, 5),
     .eachItem = true,
     .seeds = 2},
    {.name = "PictureSet",
     .options = {.screen = "SpotTheDifference"},
     .reach = atStart,
     .drawn = [](Game& game) { return picturesAfter("STD_UseBG", {game.look().all("STD_UseBG?.png").at(0)}); },
     .values = numbers(1, 3),
     .mismatch = setMismatch,
     .seeds = 3},
};
INSTANTIATE_DRAWS(Eye, kDraws);

}  // namespace
}  // namespace stage
