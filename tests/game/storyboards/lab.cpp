// The laboratory's screens, moment by moment, and what they draw.
#include "stage/storyboard.h"

namespace stage {
namespace {

using namespace story;

// ---- What the laboratory's screens show besides.

// The hint layer's figure taps here.
See hintTaps(Vec2 place) {
  const See figure = hintFigure(place, 1), tapping = plays("Hand_Indicat*", "Animation_2", true);
  return {figure.words, [=](const Game& game) { return figure.holds(game) && tapping.holds(game); }};
}
const See kNoHintFigure = noHintFigure();

// The hint layer's hand shows at this size, somewhere on its way from one place to the other.
See hintGlides(Vec2 from, Vec2 to, float scale) {
  constexpr Vec2 kHandSize{220, 260};  // its picture's
  return {fmt::format("the hint hand glides from ({}, {}) to ({}, {}) at {}", from.x, from.y, to.x, to.y, scale),
          [=](const Game& game) {
            const auto hand = game.look().find("Hand_Indication.png");
            if (!hand || glm::distance(hand->box.size(), kHandSize * scale) > 1) return false;
            const float along =
                std::clamp(glm::dot(hand->place - from, to - from) / glm::dot(to - from, to - from), 0.f, 1.f);
            return glm::distance(hand->place, from + along * (to - from)) < 2;
          }};
}
const See kNoHintHand = hidden("Hand_Indication.png");

// The front-most that shows is turned so far.
See turned(const std::string& pattern, float degrees) {
  return {fmt::format("{} is turned {} degrees", pattern, degrees), [=](const Game& game) {
            const auto thing = game.look().find(pattern);
            return thing && std::abs(thing->rotation - degrees) < 0.5f;
          }};
}

// The front-most that shows is of this size.
See sized(const std::string& pattern, Vec2 size) {
  return {fmt::format("{} is {} by {}", pattern, size.x, size.y), [=](const Game& game) {
            const auto thing = game.look().find(pattern);
            return thing && glm::distance(thing->box.size(), size) < 1;
          }};
}

// The one that shows there is drawn over each of the others that it overlaps, and overlaps one.
See overAt(const std::string& front, Vec2 place, const std::string& behind) {
  return {
      fmt::format("{} at ({}, {}) shows over {}", front, place.x, place.y, behind), [=](const Game& game) {
        const Sight sight = game.look();
        const std::vector<Seen>& things = sight.everything();
        const auto isFront = [&](const Seen& thing) {
          return thing.showing && fits(front, thing.file) && glm::distance(thing.place, place) < 1;
        };
        const auto first = std::ranges::find_if(things, isFront);
        if (first == things.end()) return false;
        bool overlaps = false;
        for (auto thing = things.begin(); thing != things.end(); ++thing) {
          if (thing == first || !thing->showing || !fits(behind, thing->file) || thing->box.overlap(first->box).empty())
            continue;
          if (thing > first) return false;
          overlaps = true;
        }
        return overlaps;
      }};
}

// Takes what lies here, and lets it go over there.
Reach dragFrom(Vec2 from, Vec2 to) {
  return [=](Game& game) { game.drag(from, to); };
}

// The front-most that shows is turned within these degrees.
See turnedWithin(const std::string& pattern, float least, float most) {
  return {fmt::format("{} is turned from {} to {} degrees", pattern, least, most), [=](const Game& game) {
            const auto thing = game.look().find(pattern);
            return thing && thing->rotation >= least && thing->rotation <= most;
          }};
}

// Neither the hint layer's figure nor any of its pictures is there at all.
const See kNoHintLayer{"the screen has no hint layer", [](const Game& game) {
                         const Sight sight = game.look();
                         return sight.skeletons("Hand_Indicat*").empty() &&
                                std::ranges::none_of(sight.everything(), [](const Seen& thing) {
                                  return fits("Hand_Indication.png", thing.file) ||
                                         fits("Round_indication.png", thing.file);
                                });
                       }};

See screenIs(std::set<std::string> screens) {
  return {fmt::format("one of {} screens runs", screens.size()),
          [=](const Game& game) { return screens.contains(game.screen()); }};
}

// The hint layer's hand, so far along its glide from one place to the other: it glides in 1 s, at this size,
// hanging from its fingertip.
Place handAlong(Vec2 from, Vec2 to, float scale, float along, float within = 6) {
  return {.file = "Hand_Indication.png",
          .at = from + along * (to - from),
          .scale = scale,
          .rotation = 0,
          .anchor = Vec2{0.3, 1},
          .within = within};
}

// What is left of a while after a touch, which takes a step of its own.
constexpr double kStep = 1 / 60.;
Reach afterTouch(double seconds) { return after(seconds - kStep); }

// Halfway from one place to another.
constexpr Vec2 halfway(Vec2 from, Vec2 to) { return from + 0.5f * (to - from); }

// ---- The laboratory bench.

constexpr Vec2 kDropperHomes[] = {{222.21, 544.24}, {437.25, 544.24}, {649.22, 544.24}};
constexpr Vec2 kBottlePlaces[] = {{222.21, 494.34}, {437.25, 494.34}, {647.17, 494.34}};
constexpr Vec2 kFirstWorkPlace{306.18, 432.98};
constexpr Vec2 kTubeHome{143.36, 343.89}, kTubeTarget{433.15, 278.64}, kPouringPlace{363.52, 369.22};
constexpr Vec2 kStickHome{650, 220}, kDishPlace{391.17, 277.88}, kFrontOfBench{391.17, 191.9};
constexpr Vec2 kUnderTheDish{391, 165};  // on the second dish, clear of the first
constexpr Vec2 kStirring{410, 393};      // a finger here holds the stick's end in the dish
constexpr engine::Scale kFlat{1, 0};
constexpr Vec2 kTopMiddle{0.5, 1}, kBottomMiddle{0.5, 0};

// The bench as it is set: the bottles with their droppers, the dishes, the tube, and what waits off screen or hidden.
std::vector<Place> benchSetUp() {
  std::vector<Place> rows = {
      {"LV_Background.png", game::kCentre, 1},
      {"LV_PlateDrop.png", kDishPlace, 1},
      {.file = "LV_PlateColorDrops.png", .at = {388.1, 274.04}, .scale = 1, .opacity = 0},
      {"LV_PlateDrop.png", kFrontOfBench, 1},
      {.file = "LV_BloodTube.png", .at = kTubeHome, .scale = 1, .z = 4, .opacity = 150},
      {.file = "LV_TubeUse1.png", .at = kPouringPlace, .scale = 1, .z = 4, .visible = false},
      {.file = "LV_TubeUse2.png", .at = {48, 102}, .scale = 1, .visible = false},  // in the middle of the tube
      {.file = "LV_BottleDrop4.png", .at = {459.78, 348.5}, .scale = kFlat, .anchor = kTopMiddle},
      {.file = "LV_StickUse1.png", .at = {2186, 220}, .scale = 1, .z = 4},
      {.file = "LV_BloodMachine.png", .at = {361.47, 258.69}, .scale = kFlat, .anchor = kBottomMiddle},
      {.file = "LV_PlateMix.png", .at = kDishPlace, .scale = 1, .visible = false},
      {.file = "BS_XrayLine.png", .at = {387.07, 278.64}, .scale = engine::Scale{0.5, 1}, .visible = false},
      {.file = "DummyInterSect.png", .at = kTubeTarget, .scale = 1, .visible = false},
  };
  for (int number = 1; number <= 3; ++number) {
    const Vec2 bottle = kBottlePlaces[number - 1];
    rows.push_back({fmt::format("LV_BottleBack{}.png", number), bottle, 1});
    rows.push_back({fmt::format("LV_Bottle{}.png", number), bottle, 1, 0, {}, 2});
    rows.push_back({"LV_BottleFunnel.png", kDropperHomes[number - 1], 1});
    // In their parents: the shadow in the middle of its bottle's back, the dropper's colour a little below the
    // middle of the dropper, and its drop at the dropper's tip.
    rows.push_back({.file = "LV_BottleShadow.png", .at = {90, 92}, .scale = 1, .z = -1});
    rows.push_back({.file = fmt::format("LV_BottleDropColor{}.png", number),
                    .at = {82, 75},
                    .scale = 1,
                    .z = -1,
                    .mayBeCovered = true});  // it shows through its bottle's glass
    rows.push_back(
        {.file = fmt::format("LV_BottleDrop{}.png", number), .at = {42, 1}, .scale = kFlat, .anchor = kTopMiddle});
  }
  for (int number = 1; const float x : {39, 95, 155, 213}) {
    rows.push_back({.file = fmt::format("LV_Drop{}.png", number++),
                    .at = {x, 27},
                    .scale = kFlat,
                    .anchor = kBottomMiddle});  // on the dish
  }
  return rows;
}

// Carries the tube slowly across to the box beside the dish: the tube (96 wide) touches the box (64 wide) once the
// finger comes within 80 of the box's middle.
constexpr Vec2 kTubeTouchesTheBox{354, 278.64};
const Reach kTubeToTheBox = [](Game& game) {
  game.down(kTubeHome);
  game.slide({340, 278.64});
  game.slide(kTubeTouchesTheBox, 14);
};
// Brings the second dish slowly up to the line over the full dish: the finger's box (64 high) touches the line
// (12 high) when the finger is 38 below the line's middle.
constexpr Vec2 kDishTouchesTheLine{391, 241};
const Reach kDishToTheLine = [](Game& game) {
  game.down(kUnderTheDish);
  game.slide({391, 235});
  game.slide(kDishTouchesTheLine, 6);
};
// Brings the mixed dish slowly up to the line in the machine, 20 above the finger: its box touches the line when
// the finger is 58 below the line's middle.
constexpr Vec2 kMixTouchesTheLine{391.17, 440};  // the dish's place then
const Reach kMixToTheLine = [](Game& game) {
  game.down(kFrontOfBench);
  game.slide({391.17, 410});
  game.slide(kMixTouchesTheLine - Vec2{0, 20}, 10);
};

// Takes the stick, and stirs until the colour has come up so far.
Reach stirTo(int opacity) {
  return [=](Game& game) {
    game.down(game.placeOf("LV_StickUse?.png"));
    game.wait(1);
    for (int moves = 0; game.look().any("LV_PlateColorDrops.png").opacity < opacity && moves < 200; ++moves) {
      game.move(kStirring + Vec2{moves % 2, 0});
    }
  };
}

const Storyboard kBench{
    "LaboratoryView",
    {.screen = "LaboratoryView"},
    {
        {"the start",
         atStart,
         {showsCount("LV_BottleBack?.png", 3),
          showsCount("LV_BottleShadow.png", 3),
          showsCount("LV_Bottle?.png", 3),
          showsCount("LV_BottleFunnel.png", 3),
          showsCount("LV_BottleDropColor?.png", 3),
          filled(100, "LV_BottleDropColor1.png"),
          filled(100, "LV_BottleDropColor3.png"),
          inFront("LV_BottleBack?.png", "LV_BottleShadow.png"),
          inFront("LV_Bottle?.png", "LV_BottleFunnel.png"),
          inFront("LV_BottleFunnel.png", "LV_BottleDropColor?.png"),
          hidden("LV_BottleDrop?.png"),
          showsCount("LV_PlateDrop.png", 2),
          hidden("LV_Drop?.png"),
          hidden("LV_PlateColorDrops.png"),
          opacity("LV_BloodTube.png", 150, 150),
          hidden("LV_TubeUse1.png"),
          hidden("LV_StickUse?.png"),
          hidden("LV_BloodMachine.png"),
          hidden("LV_PlateMix.png"),
          hidden("BS_XrayLine.png"),
          hidden("DummyInterSect.png"),
          kNoHintFigure,
          hidden("Common_checkList.png"),
          drawnInOrder({"LV_Background.png", "LV_BottleFunnel.png", "LV_Bottle?.png", "LV_BloodTube.png"}),
          drawnInOrder({"LV_Background.png", "LV_BottleBack?.png", "LV_Bottle?.png"}),
          drawnInOrder({"LV_Background.png", "LV_PlateDrop.png", "LV_BloodTube.png"})},
         benchSetUp()},
        {"the dim tube tapped",
         tapAt(kTubeHome),
         {hidden("LV_TubeUse1.png"), shows("LV_BloodTube.png"), notHeard("ClickSoft.mp3")}},
        {"the hint",
         after(1.05),
         {hintTaps(kDropperHomes[0] + Vec2{40, 0}), asked({"interstitialAd"})},
         {{"Hand_Indicat.json", kDropperHomes[0] + Vec2{40, 0}, 0.3}}},
        // A dropper rises 200 out of its bottle in 0.5 s, and comes to its place over the dish in 0.5 s more.
        {"the first dropper rises",
         then({tapAt(kDropperHomes[0]), afterTouch(0.25)}),
         {heard({"ClickSoft.mp3"})},
         {{.file = "LV_BottleFunnel.png", .at = kDropperHomes[0] + Vec2{0, 100}, .z = 0, .within = 8}}},
        {"it comes forward",
         after(0.5),
         {},
         {{.file = "LV_BottleFunnel.png",
           .at = halfway(kDropperHomes[0] + Vec2{0, 200}, kFirstWorkPlace),
           .z = 3,
           .within = 12}}},
        {"the first dropper out at work",
         after(0.8),
         {at("LV_BottleFunnel.png", kFirstWorkPlace), overAt("LV_BottleFunnel.png", kFirstWorkPlace, "LV_Bottle?.png"),
          hintTaps(kFirstWorkPlace + Vec2{40, 10})},
         {{"Hand_Indicat.json", kFirstWorkPlace + Vec2{40, 10}, 0.2}}},
        {"another dropper tapped meanwhile",
         then({tapAt(kDropperHomes[1]), after(0.6)}),
         {oneAt("LV_BottleFunnel.png", kDropperHomes[1]), at("LV_BottleFunnel.png", kFirstWorkPlace)}},
        // Each squeeze swells the hanging drop by 0.34 of its height in 0.5 s.
        {"one squeeze",
         then({tapAt(kFirstWorkPlace), afterTouch(0.25)}),
         {heard({"ClickSoft.mp3"})},
         {{.file = "LV_BottleDrop1.png", .at = {42, 1}, .scale = engine::Scale{1, 0.17}, .scaleWithin = 0.03}}},
        {"the squeeze done",
         after(0.3),
         {filled(66, "LV_BottleDropColor1.png"), shows("LV_BottleDrop1.png"), sized("LV_BottleDrop1.png", {112, 12.9}),
          hidden("LV_Drop1.png")}},
        {"the third squeeze",
         then({after(0.5), tapAt(kFirstWorkPlace), after(1.05), tapAt(kFirstWorkPlace), after(0.55)}),
         {filled(0, "LV_BottleDropColor1.png"), shows("LV_BottleDrop1.png"), kNoHintFigure, notHeard("sfxDrop.mp3")}},
        // The full drop falls 30 in 0.5 s, half a second after the last squeeze.
        {"the drop falls",
         after(0.2),
         {},
         {{.file = "LV_BottleDrop1.png", .at = {42, -14}, .scale = 1, .anchor = kTopMiddle, .within = 2}}},
        {"the drop has fallen into the dish",
         after(0.9),
         {hidden("LV_BottleDrop1.png"), shows("LV_Drop1.png"), hidden("LV_Drop[2-4].png"), heard({"sfxDrop.mp3"})}},
        // Half a second after the fall the dish's drop swells in 0.5 s; the dropper, 1.5 s after the last squeeze,
        // rises to 200 above its bottle in 0.5 s and sinks back into it in 0.5 s.
        {"the drop spreads in the dish, and the dropper goes back",
         after(0.1),
         {},
         {{.file = "LV_Drop1.png", .at = {39, 27}, .scale = engine::Scale{1, 0.5}, .scaleWithin = 0.04},
          {.file = "LV_BottleFunnel.png",
           .at = halfway(kFirstWorkPlace, kDropperHomes[0] + Vec2{0, 200}),
           .z = 3,
           .within = 12}}},
        {"the dropper sinks into its bottle",
         after(0.5),
         {},
         {{.file = "LV_BottleFunnel.png", .at = kDropperHomes[0] + Vec2{0, 100}, .z = 0, .within = 8},
          {"LV_Drop1.png", {39, 27}, 1}}},
        {"the dropper back in its bottle",
         after(0.9),
         {oneAt("LV_BottleFunnel.png", kDropperHomes[0]), showsCount("LV_BottleFunnel.png", 3),
          inFront("LV_Bottle?.png", "LV_BottleFunnel.png"), hidden("LV_BloodMachine.png")}},
        {"the third dropper has dripped",
         playUntil("the tube clear",
                   [](const Game& game) { return game.look().any("LV_BloodTube.png").opacity == 255; }),
         {showsCount("LV_Drop[1-3].png", 3), hidden("LV_Drop4.png"), opacity("LV_BloodTube.png", 255),
          filled(0, "LV_BottleDropColor3.png"), hidden("Common_checkList.png")}},
        {"the tube's hint shows on the tube",
         after(1.05),
         {inFront("Hand_Indication.png", "LV_BloodTube.png")},
         {handAlong(kTubeHome, kTubeTarget, 0.4, 0.05)}},
        {"the tube's hint",
         after(0.25),
         {hintGlides(kTubeHome, kTubeTarget, 0.4), kNoHintFigure},
         {handAlong(kTubeHome, kTubeTarget, 0.4, 0.3)}},
        {"the tube held wide of the dish",
         holdOver("LV_BloodTube.png", {250, 600}),
         {shows("LV_TubeUse1.png"), at("LV_TubeUse1.png", {250, 600}), turned("LV_TubeUse1.png", 0),
          hidden("LV_BloodTube.png"), kNoHintHand, heard({"ClickSoft.mp3"}),
          overAt("LV_TubeUse1.png", {250, 600}, "LV_Bottle?.png"),
          overAt("LV_TubeUse1.png", {250, 600}, "LV_BottleFunnel.png")},
         {{"LV_TubeUse1.png", {250, 600}, 1, 0, {}, 4}}},
        // Let go, it goes back to its place in 0.5 s.
        {"the tube on its way back",
         then({lift(), afterTouch(0.25)}),
         {},
         {{.file = "LV_TubeUse1.png", .at = halfway({250, 600}, kTubeHome), .within = 10}}},
        {"the tube back in its place",
         after(0.35),
         {at("LV_BloodTube.png", kTubeHome), hidden("LV_TubeUse1.png"), hidden("LV_Drop4.png")}},
        // It tips over the dish as soon as it touches the box there, turning and going to its place in 0.5 s.
        {"the tube tipping over the dish",
         then({after(0.5), kTubeToTheBox, afterTouch(0.25)}),
         {notHeard("sfxDrop.mp3")},
         {{.file = "LV_TubeUse1.png",
           .at = halfway(kTubeTouchesTheBox, kPouringPlace),
           .rotation = 45,
           .within = 4,
           .turnWithin = 4},
          {.file = "DummyInterSect.png", .at = {1e8, 1e8}, .visible = false}}},
        {"the tube tipped over the dish",
         after(0.3),
         {at("LV_TubeUse1.png", kPouringPlace), turned("LV_TubeUse1.png", 90), shows("LV_TubeUse2_1.png"),
          hidden("LV_TubeUse2.png"), hidden("LV_BloodTube.png"), inFront("LV_TubeUse1.png", "LV_PlateDrop.png"),
          heard({"sfxDrop.mp3"})}},
        // As it pours, its drop swells in 0.5 s and falls 30 in 0.5 s; the dish's fourth drop swells 1 s after the
        // pouring began.
        {"the blood drop swells",
         after(0.2),
         {},
         {{.file = "LV_BottleDrop4.png", .at = {459.78, 348.5}, .scale = engine::Scale{1, 0.5}, .scaleWithin = 0.04}}},
        {"the blood drop falls", after(0.5), {}, {{.file = "LV_BottleDrop4.png", .at = {459.78, 333.5}, .within = 2}}},
        {"the dish's fourth drop swells",
         after(0.5),
         {},
         {{.file = "LV_Drop4.png", .at = {213, 27}, .scale = engine::Scale{1, 0.5}, .scaleWithin = 0.04}}},
        {"the blood has dropped", after(0.3), {shows("LV_Drop4.png"), hidden("LV_BottleDrop4.png")}},
        // 2.5 s after it poured, the tube leaves to the right in 0.5 s.
        {"the tube leaves",
         after(1.2),
         {},
         {{.file = "LV_TubeUse1.png", .at = halfway(kPouringPlace, {1536, 369.22}), .rotation = 90, .within = 20}}},
        // The stick comes in 1 s from twice the width off to the right.
        {"the stick coming",
         then({playUntilRows(1), after(0.5)}),
         {},
         {{.file = "LV_StickUse1.png", .at = {1418, 220}, .within = 26}}},
        {"row 1",
         after(0.8),
         {checklist(1), hidden("LV_TubeUse1.png"), inFront("Common_checkList.png", "LV_Bottle?.png")}},
        {"the stick has come",
         closeChecklist,
         {at("LV_StickUse1.png", kStickHome), turned("LV_StickUse1.png", 0), hidden("Common_checkList.png")},
         {{"LV_StickUse1.png", kStickHome, 1, 0, {}, 4}}},
        {"the stick's hint", after(1), {hintGlides({646.14, 227.98}, {393.22, 284.02}, 0.4)}},
        // The stick hangs 30 below the finger, turned; the box that stirs, 20 to the left of the finger and 115 below.
        {"half stirred",
         stirTo(120),
         {opacity("LV_PlateColorDrops.png", 120, 120), opacity("LV_Drop?.png", 195, 195), shows("LV_StickUse1.png"),
          turned("LV_StickUse1.png", 20), inFront("LV_StickUse1.png", "LV_PlateDrop.png"),
          hintGlides({272.38, 260.99}, {512, 264.83}, 0.5), heard({"ClickSoft.mp3", "sfxSponge.mp3"})},
         {{.file = "LV_StickUse1.png", .at = kStirring + Vec2{0.5, -30}, .rotation = 20, .z = 4, .within = 1},
          {.file = "DummyInterSect.png", .at = kStirring + Vec2{-19.5, -115}, .visible = false, .within = 1},
          // Half a second after the stick was taken, the hand swings across in 1 s and back in 1 s: a little over
          // 2 s after, it is halfway back.
          handAlong({272.38, 260.99}, {512, 264.83}, 0.5, 1 - (0.5 + 2 * kStep))}},
        {"the stick stained", stirTo(160), {shows("LV_StickUse2.png"), hidden("LV_StickUse1.png")}},
        // Let go, it stands up again and goes back in 0.5 s.
        {"the stick on its way back",
         then({lift(), afterTouch(0.25)}),
         {},
         {{.file = "LV_StickUse2.png", .at = halfway(kStirring + Vec2{0.5, -30}, kStickHome), .rotation = 0,
           .within = 10},
          {.file = "DummyInterSect.png", .at = {1e8, 1e8}, .visible = false}}},
        {"the stick let go",
         after(0.3),
         {at("LV_StickUse2.png", kStickHome), turned("LV_StickUse2.png", 0),
          opacity("LV_PlateColorDrops.png", 160, 160)}},
        {"stirred",
         then({stirTo(255), lift(), after(0.55)}),
         {opacity("LV_PlateColorDrops.png", 255), hidden("LV_StickUse?.png"), opacity("LV_Drop?.png", 130, 130)},
         {{.file = "LV_PlateColorDrops.png", .at = {388.1, 274.04}, .opacity = 255}}},
        {"row 2", after(1.3), {checklist(2)}},
        {"the second dish's hint",
         then({closeChecklist, after(1.2)}),
         {hintGlides({389.12, 191.14}, {385.02, 281.72}, 0.4)}},
        {"the second dish carried up over a bottle",
         [](Game& game) {
           game.down(kUnderTheDish);
           game.slide({650, 165});
           game.slide({650, 450});
         },
         {overAt("LV_PlateDrop.png", {650, 450}, "LV_Bottle?.png"), hidden("LV_PlateMix.png"),
          heard({"ClickSoft.mp3"})},
         {{.file = "LV_PlateDrop.png", .at = {650, 450}, .z = 5}}},
        // Let go short, it goes back in 0.5 s, under the other things again.
        {"the second dish on its way back",
         then({lift(), afterTouch(0.25)}),
         {},
         {{.file = "LV_PlateDrop.png", .at = halfway({650, 450}, kFrontOfBench), .z = 0, .within = 12}}},
        {"the second dish let go short",
         after(0.3),
         {at("LV_PlateDrop.png", kFrontOfBench), showsCount("LV_PlateDrop.png", 2), hidden("LV_PlateMix.png")}},
        // Laid on the full dish as soon as its box touches the line over it, it goes onto it in 0.5 s.
        {"the second dish laid on",
         then({after(0.5), kDishToTheLine, afterTouch(0.25)}),
         {heard({"ClickSoft.mp3", "sfxPutItem.mp3"})},
         {{.file = "LV_PlateDrop.png", .at = halfway(kDishTouchesTheLine, kDishPlace), .z = 5, .within = 2}}},
        {"the dishes mixed",
         after(0.3),
         {shows("LV_PlateMix.png"), at("LV_PlateMix.png", kDishPlace), hidden("LV_PlateDrop.png"),
          hidden("LV_PlateColorDrops.png"), showsCount("LV_Bottle?.png", 3)}},
        // 1.5 s after the dishes met, the bench clears to the right in 1 s and the mixed dish comes forward in 1 s;
        // 1 s later the machine rises in 1 s, overshooting as it comes.
        {"the bench clearing",
         after(1.45),
         {notHeard("Panel_Entry.mp3")},
         {{.file = "LV_PlateMix.png", .at = halfway(kDishPlace, kFrontOfBench), .within = 2},
          {.file = "LV_Bottle1.png", .at = halfway(kBottlePlaces[0], {1536, 494.34}), .within = 23},
          {.file = "BS_XrayLine.png", .at = {389.12, 477.46}, .visible = false}}},
        {"the machine rising",
         after(1),
         {heard({"Panel_Entry.mp3"})},
         {{.file = "LV_BloodMachine.png",
           .at = {361.47, 258.69},
           .scale = engine::Scale{1, 1.0877},
           .anchor = kBottomMiddle,
           .scaleWithin = 0.03}}},
        {"the machine up",
         after(0.55),
         {shows("LV_BloodMachine.png"), at("LV_PlateMix.png", kFrontOfBench), hidden("LV_Bottle?.png"),
          hidden("LV_BottleBack?.png"), hidden("LV_BottleFunnel.png")},
         {{"LV_BloodMachine.png", {361.47, 258.69}, 1}, {"LV_PlateMix.png", kFrontOfBench, 1}}},
        {"the machine's hint",
         after(1.5),
         {hintGlides({381.95, 201.12}, {396.29, 469.01}, 0.5)},
         {handAlong({381.95, 201.12}, {396.29, 469.01}, 0.5, 0.55, 8)}},
        {"the mixed dish let go short",
         then({dragOn("LV_PlateMix.png", {600, 300}), after(0.55)}),
         {at("LV_PlateMix.png", kFrontOfBench), sized("LV_PlateMix.png", {250, 96})}},
        // It hangs 20 above the finger; put in, it goes to its slot in 0.5 s, shrinking to 0.7.
        {"the mixed dish going into the machine",
         then({kMixToTheLine, afterTouch(0.25)}),
         {heard({"ClickSoft.mp3", "sfxPutItem.mp3"})},
         {{.file = "LV_PlateMix.png", .at = halfway(kMixTouchesTheLine, {393.22, 476}), .scale = 0.85, .within = 2}}},
        {"the mixed dish in the machine",
         after(0.3),
         {at("LV_PlateMix.png", {393.22, 476}), sized("LV_PlateMix.png", {175, 67.2}),
          inFront("LV_PlateMix.png", "LV_BloodMachine.png"), kNoHintHand},
         {{"LV_PlateMix.png", {393.22, 476}, 0.7}}},
        {"a treatment", after(1.1), {screenIs({"LabJurmKillView1", "LabJurmKillView2", "LabJurmKillView3"})}},
    }};

// ---- The germ hunt in the dark.

constexpr Vec2 kAboveTheGerms{384, 1040};  // the lens floats over the room's top, where no germ wanders

// So many germs show under the darkness, and each one's glowing eyes show over it, on the germ.
See glowingEyes(std::size_t germs) {
  return {fmt::format("{} germs' eyes glow over the darkness", germs), [=](const Game& game) {
            const Sight sight = game.look();
            const std::vector<Seen>& things = sight.everything();
            const auto dark = std::ranges::find_if(
                things, [](const Seen& thing) { return thing.showing && thing.file == "LJV1_BlackMask.png"; });
            std::size_t found = 0;
            for (int kind = 1; kind <= 5; ++kind) {
              const auto germ = sight.find(fmt::format("LJV1_Jurms{}.png", kind));
              if (!germ) continue;
              ++found;
              const bool glowing = std::any_of(dark, things.end(), [&](const Seen& thing) {
                return thing.showing && thing.file == fmt::format("LJV1_JurmsEye{}.png", kind) &&
                       glm::distance(thing.centre(), germ->centre()) < 2;
              });
              if (dark == things.end() || !glowing) return false;
            }
            return found == germs;
          }};
}

// The kinds of the germs in the dark that show.
std::set<char> darkGermsShowing(const Game& game) {
  std::set<char> kinds;
  for (const Seen& germ : game.look().all("LJV1_Jurms?.png")) kinds.insert(germ.file[10]);
  return kinds;
}
// The player plays until the kill sound has been heard so many times, and notes the kind of the germ that went last.
const auto kLastKilled = std::make_shared<std::set<char>>();
Reach playUntilKill(int times) {
  return [=](Game& game) {
    auto before = std::make_shared<std::set<char>>(darkGermsShowing(game));
    EXPECT_TRUE(game.playUntil([&] {
      const std::set<char> now = darkGermsShowing(game);
      if (now != *before) {
        kLastKilled->clear();
        std::ranges::set_difference(*before, now, std::inserter(*kLastKilled, kLastKilled->end()));
        *before = now;
      }
      return game.timesPlayed("kill_germs_*") >= times;
    })) << "the player did not kill "
        << times - 1 << " germs";
  };
}
// The puff of a kill is that of the germ that went last.
const See kPuffOfTheKilled{"the kill's puff is that of the germ that has just gone", [](const Game& game) {
                             const auto puff = game.look().find("LJV1_Kill?Anim?.png");
                             return puff && kLastKilled->size() == 1 && puff->file[9] == *kLastKilled->begin();
                           }};

const Watch kLitCells{"FSV1_BloodShell2.png"};
const Watch kFirstGerm{"LJV1_Jurms1.png"};

// The bar at the top, empty, with its back.
const Place kBarBack{.file = "BCM_Progressback.png", .at = {384, 874.31}, .scale = 1, .z = 25};
const Place kBar{.file = "BCM_Progressbar.png",
                 .at = {220, 28},  // in the middle of its back
                 .scale = 1,
                 .mayBeCovered = true};  // empty as yet

const Storyboard kDarkHunt{
    "LabJurmKillView1",
    {.screen = "LabJurmKillView1"},
    {
        {"the start",
         atStart,
         {shows("LJV1_BlackMask.png"), at("LJV1_Mirror.png", game::kCentre), at("LJV1_MirrorUp.png", game::kCentre),
          inFront("LJV1_Mirror.png", "LJV1_BlackMask.png"), inFront("LJV1_MirrorUp.png", "LJV1_Mirror.png"),
          inFront("BCM_Progressback.png", "LJV1_BlackMask.png"), filled(0), hidden("LJV1_Jurms?.png"),
          hidden("LJV1_JurmsEye?.png"), kNoHintLayer, hidden("Common_checkList.png"),
          drawnInOrder({"LJV1_Background.png", "LJV1_BlackMask.png", "LJV1_Mirror.png", "LJV1_MirrorUp.png",
                        "BCM_Progressback.png", "BCM_Progressbar.png"})},
         {{"LJV1_Background.png", game::kCentre, 1},
          {"LJV1_BlackMask.png", game::kCentre, 1},
          {.file = "LJV1_Mirror.png", .at = game::kCentre, .scale = 1, .z = 21},
          {.file = "LJV1_MirrorUp.png", .at = game::kCentre, .scale = 1, .z = 22},
          {.file = "DummyInterSect.png", .at = game::kCentre, .scale = 1, .visible = false},
          // The hole in the darkness, which is not drawn but cuts the darkness away.
          {.file = "LJV1_Mirror.png", .at = game::kCentre, .scale = 1, .visible = false, .onScreen = true},
          {.file = "LJV1_JurmsEye1.png", .at = {80, 80}, .scale = 1, .z = 20, .visible = false},  // on its germ
          {.file = "LJV1_JurmsEye5.png", .scale = 1, .z = 20, .visible = false, .within = 1e4},   // somewhere
          kBarBack,
          kBar}},
        {"the first germ shows how",
         after(1.05),
         {at("LJV1_Jurms1.png", game::kCentre), showsCount("LJV1_Jurms?.png", 1),
          at("LJV1_JurmsEye1.png", game::kCentre), inFront("LJV1_Jurms1.png", "LJV1_BlackMask.png"),
          inFront("LJV1_JurmsEye1.png", "LJV1_Jurms1.png")},
         {{"LJV1_Jurms1.png", game::kCentre, 1}, {.file = "LJV1_JurmsEye1.png", .at = {80, 80}, .scale = 1, .z = 20}}},
        // It pulses: 0.1 s later it shrinks by 0.1 in 0.3 s.
        {"the first germ pulses",
         after(0.2),
         {},
         {{.file = "LJV1_Jurms1.png", .at = game::kCentre, .scale = 0.95, .scaleWithin = 0.01}}},
        {"it is killed",
         then({kFirstGerm.over(0.7), after(0.08)}),
         {hidden("LJV1_Jurms?.png"), at("LJV1_Kill1Anim1.png", game::kCentre), filled(0), kFirstGerm.pulses(8)}},
        {"its puff", after(0.12), {at("LJV1_Kill1Anim2.png", game::kCentre), hidden("LJV1_Kill1Anim1.png")}},
        {"the five germs in the dark",
         after(1),
         {glowingEyes(5), inFront("LJV1_BlackMask.png", "LJV1_Jurms?.png"), hidden("LJV1_Kill?Anim?.png")}},
        // The lens goes to 100 above the finger at 1000 a second; the box under it glides there in 1 s.
        {"the lens on its way",
         then({[](Game& game) { game.down(kAboveTheGerms); }, afterTouch(0.3)}),
         {},
         {{.file = "LJV1_MirrorUp.png", .at = {384, 812}, .z = 22, .within = 17},
          {.file = "LJV1_Mirror.png", .at = {384, 812}, .z = 21, .within = 17},
          {.file = "LJV1_Mirror.png", .at = {384, 812}, .visible = false, .onScreen = true, .within = 17},
          {.file = "DummyInterSect.png",
           .at = game::kCentre + 0.3f * (kAboveTheGerms + Vec2{0, 100} - game::kCentre),
           .visible = false,
           .within = 11}}},
        {"the lens held where no germ goes",
         after(2.2),
         {at("LJV1_MirrorUp.png", kAboveTheGerms + Vec2{0, 100}), at("LJV1_Mirror.png", kAboveTheGerms + Vec2{0, 100}),
          glowingEyes(5), filled(0)}},
        {"the finger lifted as the lens goes to it",
         then({lift(),
               [](Game& game) {
                 game.down({384, 100});
               },
               after(0.3), lift(), after(0.5)}),
         {at("LJV1_MirrorUp.png", {384, 840}, 20), at("LJV1_Mirror.png", {384, 840}, 20), filled(0)}},
        {"the first kill",
         playUntilKill(2),
         {glowingEyes(4), kPuffOfTheKilled, inFront("LJV1_Kill?Anim?.png", "LJV1_BlackMask.png")}},
        {"its step on the bar", after(0.6), {filled(20), hidden("LJV1_Kill?Anim?.png")}},
        {"the last kill", playUntilKill(6), {glowingEyes(0), kPuffOfTheKilled, shows("LJV1_BlackMask.png")}},
        {"the darkness lifted",
         after(1.05),
         {filled(100), hidden("LJV1_BlackMask.png"), hidden("LJV1_Mirror.png"), hidden("LJV1_MirrorUp.png"),
          showsCount("FSV1_BloodShell2.png", 5), hidden("LJV1_JurmsEye?.png"), hidden("Common_checkList.png")}},
        {"row 3", kLitCells.over(2.8), {checklist(3), showsCount("FSV1_BloodShell2.png", 5), kLitCells.moves(10)}},
    }};

// ---- The falling germs.

constexpr const char* kGerms = "FSB2_Jurms?.png";
constexpr const char* kCells = "[FL][SJ]V[12]_BloodShell*.png";  // the three blood cells' pictures
const See kNoCells = hidden(kCells);
const See kCellsFall = shows(kCells);

// The germ on the poster: the one drawn over its frame.
std::optional<Seen> wantedOf(const Sight& sight) {
  const auto frame = sight.find("DBM_PhotoFrame.png");
  if (!frame) return {};
  const std::vector<Seen>& things = sight.everything();
  const auto after = std::ranges::find_if(things, [&](const Seen& thing) { return thing.node == frame->node; });
  const auto germ = std::find_if(after, things.end(), [&](const Seen& thing) {
    return thing.showing && fits(kGerms, thing.file) && !thing.box.overlap(frame->box).empty();
  });
  return germ == things.end() ? std::nullopt : std::optional(*germ);
}

See wanted(int kind) {
  return {fmt::format("the poster shows germ {}", kind), [=](const Game& game) {
            const auto germ = wantedOf(game.look());
            return germ && germ->file == fmt::format("FSB2_Jurms{}.png", kind);
          }};
}
// The germ on the poster is drawn at 0.7 of a falling germ's 148 units, however the poster has swung.
const See kSmallOnThePoster{"the poster's germ is smaller than those that fall", [](const Game& game) {
                              const auto germ = wantedOf(game.look());
                              return germ && germ->box.size().x > 103 && germ->box.size().x < 134;
                            }};
const See kNoneWanted{"the poster shows no germ", [](const Game& game) { return !wantedOf(game.look()); }};

// The germs that fall, as they show below the top of the window.
std::vector<Seen> fallingGerms(const Sight& sight) {
  const auto poster = wantedOf(sight);
  std::vector<Seen> germs;
  for (const Seen& germ : sight.all(kGerms)) {
    if ((!poster || germ.node != poster->node) && germ.centre().y < 1024) germs.push_back(germ);
  }
  return germs;
}

// Waits until a germ of this picture has sunk clear of the bar, and taps it.
Reach tapFalling(std::string picture) {
  return [=](Game& game) {
    for (double waited = 0; waited < 60; waited += 0.1) {
      for (const Seen& germ : fallingGerms(game.look())) {
        if (germ.file == picture && germ.centre().y > 100 && germ.centre().y < 700) return game.tap(germ.centre());
      }
      game.wait(0.1);
    }
    ADD_FAILURE() << "no " << picture << " fell";
  };
}

const Watch kUnwanted{"FSB2_Jurms4.png"};

const Storyboard kGermPicking{
    "LabJurmKillView2",
    {.screen = "LabJurmKillView2"},
    {
        {"the start",
         atStart,
         {
             shows("DBM_PhotoFrame.png"),
             wanted(1),
             kSmallOnThePoster,
             oneAt("FSB2_Jurms1.png", game::kCentre),
             showsCount(kGerms, 2),
             filled(0),
             kNoCells,
             kNoHintFigure,
             hidden("FSB2_JurmsKill?.png"),
             drawnInOrder({"LJV1_Background.png", "BCM_Progressback.png", "BCM_Progressbar.png"}),
         },
         {{"LJV1_Background.png", game::kCentre, 1},
          {.file = "DBM_PhotoFrame.png", .at = {710.65, 933.42}, .scale = 1, .anchor = Vec2{0.65, 1}, .z = 25},
          {"FSB2_Jurms1.png", {78, 85}, 0.7},  // on the poster
          {"FSB2_Jurms1.png", game::kCentre, 1},
          kBarBack,
          kBar}},
        // It turns by 20 degrees in 1.5 s.
        {"the poster swings",
         after(0.75),
         {turnedWithin("DBM_PhotoFrame.png", 5, 15), wanted(1), asked({})},  // only a first screen asks
         {{.file = "DBM_PhotoFrame.png", .at = {710.65, 933.42}, .rotation = 10}}},
        {"the hint", after(1.35), {hintTaps({424, 512})}, {{"Hand_Indicat.json", {424, 512}, 0.2}}},
        {"nothing falls before the first germ is tapped", after(4), {showsCount(kGerms, 2), kNoCells}},
        {"a tap beside the first germ",
         tapAt({150, 300}),
         {oneAt("FSB2_Jurms1.png", game::kCentre), hidden("FSB2_JurmsKill?.png"), hintTaps({424, 512})}},
        {"still nothing falls", after(3), {showsCount(kGerms, 2), kNoCells}},
        {"the first germ tapped",
         tapAt(game::kCentre),
         {showsCount(kGerms, 1), wanted(1), at("FSB2_JurmsKill1.png", game::kCentre), kNoHintFigure, filled(0),
          soundHeard("kill_germs_[1-4].mp3", 1)},
         {{"FSB2_JurmsKill1.png", game::kCentre, 1}, {.file = "FSB2_Jurms1.png", .at = {1e8, 1e8}, .visible = false}}},
        // It fades out in 1 s.
        {"its picture fades",
         afterTouch(0.5),
         {opacity("FSB2_JurmsKill1.png", 100, 160)},
         {{.file = "FSB2_JurmsKill1.png", .at = game::kCentre, .opacity = 128}}},
        {"germs and blood cells fall", after(4), {showsCount(kGerms, 2), kCellsFall, hidden("FSB2_JurmsKill?.png")}},
        {"a germ that is not wanted tapped",
         then({tapFalling("FSB2_Jurms4.png"), kUnwanted.over(0.3)}),
         {wanted(1), shows("FSB2_Jurms4.png"), hidden("FSB2_JurmsKill?.png"), filled(0), kUnwanted.pulses(8),
          heard({"sfxZooCatch.mp3"}), notHeard("kill_germs_*")}},
        {"a wanted germ tapped",
         then({after(0.8), tapFalling("FSB2_Jurms1.png")}),
         {shows("FSB2_JurmsKill1.png"), wanted(1), soundHeard("kill_germs_[1-4].mp3", 2), notHeard("sfxZooCatch.mp3")}},
        // The poster's germ shrinks away in 0.2 s; the next one grows there in 1 s, 1 s later.
        {"the poster empties",
         after(0.25),
         {kNoneWanted},
         {{.file = "FSB2_Jurms?.png", .at = {78, 85}, .scale = 0, .visible = true}}},
        {"the next wanted germ grows", after(1.45), {}, {{.file = "FSB2_Jurms?.png", .at = {78, 85}, .scale = 0.35}}},
        {"a new germ is wanted",
         after(0.55),
         {filled(5), shows("DBM_PhotoFrame.png"), kSmallOnThePoster},
         {{"FSB2_Jurms?.png", {78, 85}, 0.7}}},
        {"the bar full",
         playUntil("a full bar", [](const Game& game) { return game.percentOf() == 100; }),
         {hidden("Common_checkList.png")}},
        {"row 3", after(2.8), {checklist(3), inFront("Common_checkList.png", "DBM_PhotoFrame.png")}},
    }};

// Taps where no germ is.
Reach tapClearOf(std::string pattern) {
  return [=](Game& game) {
    const std::vector<Seen> germs = game.look().all(pattern);
    for (float y = 300; y <= 700; y += 50) {
      for (float x = 150; x <= 650; x += 50) {
        if (std::ranges::none_of(germs, [&](const Seen& germ) { return germ.box.contains({x, y}); })) {
          return game.tap({x, y});
        }
      }
    }
    ADD_FAILURE() << "germs everywhere";
  };
}

constexpr Vec2 kGunFoot{384, -310};  // on the tall screen

// Taps the lowest germ clear of the bar, and keeps where it was.
Reach shootLowest(std::shared_ptr<Seen> shot) {
  return [=](Game& game) {
    std::optional<Seen> lowest;
    for (const Seen& germ : game.look().all(kGerms)) {
      if (germ.centre().y > 300 && germ.centre().y < 750 && (!lowest || germ.centre().y < lowest->centre().y)) {
        lowest = germ;
      }
    }
    ASSERT_TRUE(lowest) << "no germ to shoot";
    *shot = *lowest;
    game.tap(lowest->centre());
  };
}

// The gun has turned towards the germ that was shot, which stands still.
See aimsAt(std::shared_ptr<Seen> shot) {
  return {"the gun has turned towards the germ that was shot", [=](const Game& game) {
            const auto gun = game.look().find("LBV3_GunUse.png");
            const Vec2 way = shot->centre() - kGunFoot;
            // It aims by the touch in the window, which the tall screen squashes: near enough.
            return gun && std::abs(gun->rotation - glm::degrees(std::atan2(way.x, way.y))) < 2 &&
                   gun->rotation * way.x > 0 && oneAt(shot->file, shot->place).holds(game);
          }};
}

// The shot flies from the gun towards the germ, turned as the gun is.
See shotAt(std::shared_ptr<Seen> shot) {
  return {"the shot flies towards the germ", [=](const Game& game) {
            const Sight sight = game.look();
            const auto fire = sight.find("LBV3_GunFire.png");
            const auto gun = sight.find("LBV3_GunUse.png");
            return fire && gun && std::abs(fire->rotation - gun->rotation) < 0.5f &&
                   glm::distance(fire->place, shot->place) < glm::distance(kGunFoot, shot->place);
          }};
}

See killedAt(std::shared_ptr<Seen> shot) {
  return {"the shot germ has gone, and its dizzy picture shows in its place", [=](const Game& game) {
            const std::string dizzy = "FSB2_JurmsKill" + shot->file.substr(10);
            return oneAt(dizzy, shot->place).holds(game) && !oneAt(shot->file, shot->place).holds(game);
          }};
}

const auto kShot = std::make_shared<Seen>();

const Watch kGun{"LBV3_GunUse.png"};

const Storyboard kGermGun{
    "LabJurmKillView3",
    {.screen = "LabJurmKillView3"},
    {
        {"the start",
         atStart,
         {at("LBV3_GunUse.png", kGunFoot), turned("LBV3_GunUse.png", 0), filled(0), hidden(kGerms), kNoCells,
          kNoHintFigure, kNoHintHand, drawnInOrder({"LJV1_Background.png", "LBV3_GunUse.png", "BCM_Progressback.png"})},
         {{"LJV1_Background.png", game::kCentre, 1},
          {.file = "LBV3_GunUse.png", .at = kGunFoot, .scale = 1, .rotation = 0, .anchor = kBottomMiddle, .z = 2},
          kBarBack,
          kBar}},
        {"germs and blood cells fall",
         after(6),
         {showsCount(kGerms, 2), kCellsFall, inFront("BCM_Progressback.png", kGerms), turned("LBV3_GunUse.png", 0)}},
        {"a tap beside every germ",
         then({tapClearOf(kGerms), after(0.3)}),
         {turned("LBV3_GunUse.png", 0), hidden("LBV3_GunFire.png"), filled(0)}},
        {"a germ shot at", then({shootLowest(kShot), after(0.3)}), {aimsAt(kShot), hidden("LBV3_GunFire.png")}},
        // Turned in 0.25 s, the gun squashes to 0.7 of its height in 0.3 s.
        {"the gun squashes",
         after(0.1),
         {},
         {{.file = "LBV3_GunUse.png", .at = kGunFoot, .scale = engine::Scale{1, 0.85}, .scaleWithin = 0.03}}},
        {"the shot",
         kGun.over(0.4),
         {shotAt(kShot), inFront("LBV3_GunUse.png", "LBV3_GunFire.png"), kGun.pulses(50), heard({"sfxShotGun.mp3"})}},
        {"the germ hit", after(0.6), {killedAt(kShot), hidden("LBV3_GunFire.png")}},
        {"its step on the bar", after(1.1), {filled(5), hidden("FSB2_JurmsKill?.png")}},
        {"the last germ hit", playUntilHeard("kill_germs_*", 20), {shows("LBV3_GunUse.png")}},
        // It folds away in 0.3 s, first stretching a little.
        {"the gun folding away",
         after(0.15),
         {},
         {{.file = "LBV3_GunUse.png", .at = kGunFoot, .scale = engine::Scale{1, 1.0877}, .scaleWithin = 0.03}}},
        {"the gun folded away", after(0.2), {hidden("LBV3_GunUse.png"), hidden("Common_checkList.png")}},
        {"row 3", after(2.95), {checklist(3), filled(100), inFront("Common_checkList.png", "BCM_Progressback.png")}},
    }};

// ---- The syrup care.

constexpr Vec2 kNext{717.82, -4.11}, kPrevious{58.37, -4.11};  // on the tall screen
constexpr Vec2 kFourthHome{221.73, -64.75}, kPouring{539.65, 492.04}, kSpoonPlace{200.7, 373.83};
constexpr Vec2 kTarget{388.1, 560.78}, kMouth{391.17, 489.74};

See page(int page) {
  const bool first = page == 0;
  return {fmt::format("page {} of the syrups", page + 1), [=](const Game& game) {
            return game.look().all(first ? "HSD_PnlItem[123].png" : "HSD_PnlItem[45].png").size() ==
                       (first ? 3u : 2u) &&
                   !game.shows(first ? "HSD_PnlItem[45].png" : "HSD_PnlItem[123].png") &&
                   arrows(first ? 150 : 255, first ? 255 : 150).holds(game);
          }};
}

const Watch kSpoon{"HSD_SpoonUse.png"};

// The pixels a little below the middle of the stream's picture and three quarters of the way up it, clear of the
// spoon: as the stream comes down, and once it is full.
constexpr Vec2 kStreamLow{289.79, 418.33}, kStreamHigh{289.79, 464.33};  // its picture is 144 high
const auto kStreamPixels = std::make_shared<std::vector<engine::Bitmap::Pixel>>();
Reach lookAtTheStream() {
  return [](Game& game) {
    for (const Vec2 point : {kStreamLow, kStreamHigh}) kStreamPixels->push_back(game.pixel(point));
  };
}
Reach untilHalfPoured() {
  return playUntil("the stream half poured",
                   [](const Game& game) { return game.percentOf("HSD_SyrupAnim?.png") >= 40; });
}
// The stream came down from the top: its upper part showed as it does when full, and its lower not yet.
const See kStreamFromTheTop{"the stream came down from the top", [](const Game&) {
                              const auto& pixels = *kStreamPixels;
                              return pixels.size() == 4 && pixels[1] == pixels[3] && pixels[0] != pixels[2];
                            }};

// When something carried up slowly first touched its box: the step in which it did began then.
using Mark = std::shared_ptr<double>;
void markTheTouch(Game& game, const Mark& mark) { *mark = game.time() - kStep; }
// Until so long after that.
Reach untilSince(Mark mark, double seconds) {
  return [=](Game& game) { game.wait(*mark + seconds - game.time()); };
}
const Mark kPouredAt = std::make_shared<double>(), kDrankAt = std::make_shared<double>();
Reach untilTheSpoonFills(double seconds) { return untilSince(kPouredAt, seconds); }
Reach untilDrunk(double seconds) { return untilSince(kDrankAt, seconds); }

constexpr Vec2 kHomes[] = {{201.73, -64.75}, {390.14, -64.75}, {572.42, -64.75}, kFourthHome, {552.42, -64.75}};

// The care as it is set: the bench's tray with the first page of syrups, the spoon off to the left, the empty stream
// and the hidden box of the pouring place.
std::vector<Place> syrupSetUp() {
  std::vector<Place> rows = {
      {"ESV_Background.png", game::kCentre, 1},
      {"HBV_Panel.png", {384, -73.49}, 1},
      {"HSD_PnlItemOpen.png", {82, 234}, 1},  // on its bottle
      {"HSD_SpoonUse.png", {-567.3, 373.83}, 1},
      {"HSD_SpoonDrink1.png", {192, 22}, 0},  // on the spoon
      // Empty as yet.
      {.file = "HSD_SyrupAnim1.png", .at = {289.79, 428.33}, .scale = 1, .mayBeCovered = true},
      {.file = "HBV_NextButton.png", .at = kNext, .scale = 1, .opacity = 255, .flipX = false},
      {.file = "HBV_NextButton.png", .at = kPrevious, .scale = 1, .opacity = 150, .flipX = true},
      {.file = "DummyInterSect.png", .at = kTarget, .scale = 0.5, .visible = false},
  };
  for (int number = 1; number <= 5; ++number) {
    rows.push_back({.file = fmt::format("HSD_PnlItem{}.png", number),
                    .at = kHomes[number - 1],
                    .scale = number <= 3 ? engine::Scale{1} : kFlat,
                    .anchor = kBottomMiddle});
  }
  return rows;
}

// Carries the fourth syrup slowly up to the pouring place: the bottle, 244 high and standing on the finger, touches
// its box (32 high) when the finger is 260 below the box's middle.
constexpr Vec2 kBottleTouchesTheBox{388.1, 301};
const Reach kBottleToTheBox = [](Game& game) {
  game.down(kFourthHome + Vec2{0, 122});
  game.slide({388.1, 290});
  game.slide(kBottleTouchesTheBox, 11);
  markTheTouch(game, kPouredAt);
};
// Carries the spoon slowly up to the mouth: the spoon, 88 high, touches the box there (32 high) when its middle is 60
// below the box's.
constexpr Vec2 kSpoonTouchesTheMouth{391.17, 430};
const Reach kSpoonToTheMouth = [](Game& game) {
  game.down(kSpoonPlace);
  game.slide({391.17, 420});
  game.slide(kSpoonTouchesTheMouth, 10);
  markTheTouch(game, kDrankAt);
};

const Storyboard kSyrup{
    "HairSyrupDrink",
    {.screen = "HairSyrupDrink"},
    {
        {"the start",
         atStart,
         {patient(Face::sad), page(0), showsCount("HSD_PnlItemOpen.png", 3), hidden("HSD_SpoonUse.png"),
          hidden("HSD_SpoonDrink?.png"), filled(0, "HSD_SyrupAnim1.png"), inFront("HSD_PnlItem?.png", "HBV_Panel.png"),
          inFront("HSD_PnlItemOpen.png", "HSD_PnlItem?.png"), inFront("HBV_Panel.png", "Character_1_Body.png"),
          kNoHintHand, drawnInOrder({"ESV_Background.png", "HBV_Panel.png", "HSD_PnlItem?.png", "HBV_NextButton.png"})},
         syrupSetUp()},
        {"the hint",
         after(2.3),
         {hintGlides(kHomes[0], kTarget, 0.4), patient(Face::sad)},
         {handAlong(kHomes[0], kTarget, 0.4, 0.3)}},
        // The page's bottles pop up in 0.3 s, overshooting; the button pulses 0.1 s after the tap.
        {"the next page opening",
         then({tapAt(kNext), afterTouch(0.15)}),
         {heard({"UiClick.mp3"})},
         {{.file = "HSD_PnlItem4.png", .at = kFourthHome, .scale = engine::Scale{1, 1.0877}, .scaleWithin = 0.03},
          {.file = "HSD_PnlItem1.png", .at = kHomes[0], .scale = kFlat}}},
        {"the next button pulses",
         after(0.1),
         {},
         {{.file = "HBV_NextButton.png", .at = kNext, .scale = 0.95, .opacity = 150, .scaleWithin = 0.01}}},
        {"the next page",
         after(0.1),
         {page(1), showsCount("HSD_PnlItemOpen.png", 2)},
         {{.file = "HBV_NextButton.png", .at = kPrevious, .scale = 1, .opacity = 255, .flipX = true},
          {"HSD_PnlItem5.png", kHomes[4], 1}}},
        {"the dim next button tapped",
         then({after(0.3), tapAt(kNext), after(0.35)}),
         {page(1), notHeard("UiClick.mp3")}},
        {"the first page again", then({tapAt(kPrevious), after(0.35)}), {page(0), heard({"UiClick.mp3"})}},
        {"a syrup taken",
         then({after(0.3), tapAt(kNext), after(0.6), holdOver("HSD_PnlItem4.png", {650, 150})}),
         {at("HSD_PnlItem4.png", {650, 150}), overAt("HSD_PnlItem4.png", {650, 150}, "HSD_PnlItem5.png"),
          showsCount("HSD_PnlItemOpen.png", 1), kNoHintHand, heard({"UiClick.mp3", "ClickSoft.mp3"})},
         {{.file = "HSD_PnlItem4.png", .at = {650, 150}, .scale = 1, .z = 2},
          {.file = "HSD_PnlItemOpen.png", .at = {82, 234}, .visible = false}}},
        // Let go short, it glides home in 0.2 s and then shows its top again.
        {"it let go short",
         then({lift(), after(0.25)}),
         {oneAt("HSD_PnlItem4.png", kFourthHome), showsCount("HSD_PnlItemOpen.png", 2)},
         {{.file = "HSD_PnlItem4.png", .at = kFourthHome, .z = 0}}},
        {"its hint again",
         after(2.6),
         {hintGlides(kHomes[0], kTarget, 0.4)},
         {handAlong(kHomes[0], kTarget, 0.4, 0.85 + kStep)}},
        // It tips over the spoon's place as soon as it touches the pouring place's box, turning and going there in
        // 0.5 s, as the spoon comes in from the left in 0.5 s.
        {"it tipping over",
         then({kBottleToTheBox, afterTouch(0.25)}),
         {heard({"ClickSoft.mp3", "Popup_Out.mp3"}), notHeard("sfxSampoo.mp3")},
         {{.file = "HSD_PnlItem4.png",
           .at = halfway(kBottleTouchesTheBox, kPouring),
           .rotation = -45,
           .within = 8,
           .turnWithin = 4},
          {.file = "HSD_SpoonUse.png", .at = halfway({-567.3, 373.83}, kSpoonPlace), .within = 26},
          {.file = "DummyInterSect.png", .at = kTarget, .scale = 0.5, .visible = false}}},
        {"it poured",
         after(0.3),
         {at("HSD_PnlItem4.png", kPouring), turned("HSD_PnlItem4.png", -90), showsCount("HSD_PnlItemOpen.png", 1),
          at("HSD_SpoonUse.png", kSpoonPlace), kNoHintHand, heard({"sfxSampoo.mp3"})},
         {{"HSD_PnlItem4.png", kPouring, 1, -90}, {"HSD_SpoonUse.png", kSpoonPlace, 1}}},
        {"the stream pours down", then({untilHalfPoured(), lookAtTheStream()}), {}},
        {"its stream",
         then({after(0.3), lookAtTheStream()}),
         {filled(100, "HSD_SyrupAnim4.png"), shows("HSD_SyrupAnim4.png"), hidden("HSD_SyrupAnim[1235].png"),
          shows("HSD_SpoonDrink4.png"), hidden("HSD_SpoonDrink[1235].png"), kStreamFromTheTop},
         {{"HSD_SyrupAnim4.png", {289.79, 428.33}, 1}}},
        // Half a second after the spoon has come, its syrup swells in 2 s.
        {"the spoon half full",
         untilTheSpoonFills(2),
         {},
         {{.file = "HSD_SpoonDrink4.png", .at = {192, 22}, .scale = 0.5, .scaleWithin = 0.03}}},
        {"the other page's button tapped, as the spoon fills",
         then({tapAt(kPrevious), after(0.4)}),
         {shows("HSD_PnlItem4.png"), notHeard("UiClick.mp3")}},
        // 3 s after it turned, the bottle goes home in 0.5 s, turning back.
        {"the bottle going home",
         untilTheSpoonFills(3.75),
         {},
         {{.file = "HSD_PnlItem4.png",
           .at = halfway(kPouring, kFourthHome),
           .rotation = -45,
           .within = 20,
           .turnWithin = 4}}},
        // Then the spoon pulses: 0.1 s later it shrinks by 0.1 in 0.3 s; the box waits at the mouth.
        {"the spoon offered",
         untilTheSpoonFills(4.25),
         {},
         {{.file = "HSD_SpoonUse.png", .at = kSpoonPlace, .scale = 0.95, .scaleWithin = 0.01},
          {.file = "DummyInterSect.png", .at = kMouth, .scale = 0.5, .visible = false}}},
        {"the spoon filled",
         untilTheSpoonFills(4.5),
         {at("HSD_PnlItem4.png", kFourthHome), turned("HSD_PnlItem4.png", 0), showsCount("HSD_PnlItemOpen.png", 2),
          filled(0, "HSD_SyrupAnim4.png"), shows("HSD_SpoonDrink4.png"), page(1)},
         {{"HSD_PnlItem4.png", kFourthHome, 1, 0}, {"HSD_SpoonDrink4.png", {192, 22}, 1}}},
        {"the spoon's hint",
         then({untilTheSpoonFills(5.3), kSpoon.over(1.3)}),
         {hintGlides(kSpoonPlace, kMouth, 0.4), kSpoon.pulses(10)}},
        {"the spoon's hint, on its way", untilTheSpoonFills(6.9), {}, {handAlong(kSpoonPlace, kMouth, 0.4, 0.4)}},
        // Let go short of the mouth, it goes back in 0.5 s, under the tray again, and pulses once more.
        {"the spoon on its way back",
         then({dragFrom(kSpoonPlace, {150, 200}), after(0.25)}),
         {heard({"ClickSoft.mp3"})},
         {{.file = "HSD_SpoonUse.png", .at = halfway({150, 200}, kSpoonPlace), .z = 2, .within = 7}}},
        {"the spoon let go short",
         after(0.35),
         {at("HSD_SpoonUse.png", kSpoonPlace), shows("HSD_SpoonDrink4.png"), patient(Face::sad),
          plays("jsonCharacter*", "Sad", true)}},
        {"the spoon pulses again", kSpoon.over(1), {kSpoon.pulses(10)}},
        // It goes to the mouth in 0.5 s as soon as it touches the box there.
        {"the spoon going to the mouth",
         then({kSpoonToTheMouth, untilDrunk(0.25)}),
         {heard({"ClickSoft.mp3"}), notHeard("snd_drink_syrup.mp3"), kNoHintHand},
         {{.file = "HSD_SpoonUse.png", .at = halfway(kSpoonTouchesTheMouth, {307.2, 472.08}), .z = 5, .within = 3}}},
        {"the spoon at the mouth",
         untilDrunk(0.55),
         {at("HSD_SpoonUse.png", {307.2, 472.08}), inFront("HSD_SpoonUse.png", "Character_1_Body.png"),
          patient(Face::mouthOpen), plays("jsonCharacter*", "Mouth_Open", true), shows("HSD_SpoonDrink4.png"),
          kNoHintHand, heard({"snd_drink_syrup.mp3"})},
         {{.file = "HSD_SpoonUse.png", .at = {307.2, 472.08}, .scale = 1, .z = 5}}},
        // Once there, its syrup shrinks away in 1 s as the patient drinks.
        {"drinking",
         untilDrunk(1),
         {},
         {{.file = "HSD_SpoonDrink4.png", .at = {192, 22}, .scale = 0.5, .scaleWithin = 0.03}}},
        {"drunk", untilDrunk(1.6), {hidden("HSD_SpoonDrink?.png"), patient(Face::mouthOpen)}},
        // 2 s after that the spoon leaves to the left in 1 s.
        {"the spoon leaving",
         untilDrunk(3),
         {},
         {{.file = "HSD_SpoonUse.png", .at = halfway({307.2, 472.08}, {-768, 22}), .within = 20}}},
        {"the spoon gone",
         untilDrunk(3.6),
         {hidden("HSD_SpoonUse.png"), patient(Face::happy), plays("jsonCharacter*", "Happy", true)}},
        {"row 4",
         after(1.3),
         {checklist(4), patient(Face::happy), inFront("Common_checkList.png", "HBV_Panel.png"),
          inFront("Common_checkList.png", "Character_1_Body.png")}},
    }};

const Storyboard kBoards[] = {kBench, kDarkHunt, kGermPicking, kGermGun, kSyrup};
INSTANTIATE_STORYBOARDS(Lab, kBoards);

// ---- What the screens draw.

// Which quarter of the room a place lies in.
std::string quarterOf(Vec2 place) {
  return fmt::format("{} {}", place.x < game::kCentre.x ? "left" : "right", place.y < 450 ? "low" : "high");
}
const std::set<std::string> kQuarters{"left low", "left high", "right low", "right high"};

// Where each of the five germs in the dark stands.
std::vector<std::string> darkGermQuarters(Game& game) {
  std::vector<std::string> quarters;
  for (int kind = 1; kind <= 5; ++kind) {
    if (const auto germ = game.look().find(fmt::format("LJV1_Jurms{}.png", kind))) {
      quarters.push_back(quarterOf(germ->centre()));
    }
  }
  return quarters;
}

// The germs wander only within the room.
std::string outOfTheRoom(Game& game, const std::vector<std::string>&) {
  for (const Seen& germ : game.look().all("LJV1_Jurms?.png")) {
    const Vec2 place = germ.centre();
    if (place.x < -5 || place.x > 773 || place.y < -5 || place.y > 905) {
      return fmt::format("{} stands at ({}, {})", germ.file, place.x, place.y);
    }
  }
  return glowingEyes(5).holds(game) ? "" : "not every germ's eyes glow on it";
}

// A germ's or a blood cell's way down lies between its lanes at the top and at the bottom.
std::string outOfTheLanes(Game& game, const std::vector<std::string>&) {
  const Sight sight = game.look();
  std::vector<Seen> falling = fallingGerms(sight);
  std::ranges::copy(sight.all(kCells), std::back_inserter(falling));
  for (const Seen& thing : falling) {
    if (thing.centre().x < 99 || thing.centre().x > 671) {
      return fmt::format("{} falls at x {}", thing.file, thing.centre().x);
    }
  }
  return "";
}

// Where each of the blood cells that the lifted darkness shows has come.
std::vector<std::string> litCellQuarters(Game& game) {
  std::vector<std::string> quarters;
  for (const Seen& cell : game.look().all("FSV1_BloodShell2.png")) quarters.push_back(quarterOf(cell.centre()));
  return quarters;
}

std::string outOfTheLitRoom(Game& game, const std::vector<std::string>&) {
  for (const Seen& cell : game.look().all("FSV1_BloodShell2.png")) {
    const Vec2 place = cell.centre();
    if (place.x < 89 || place.x > 669 || place.y < 99 || place.y > 801) {
      return fmt::format("a blood cell comes at ({}, {})", place.x, place.y);
    }
  }
  return "";
}

std::vector<std::string> files(const std::vector<Seen>& things) {
  std::vector<std::string> files;
  for (const Seen& thing : things) files.push_back(thing.file);
  return files;
}

// How a germ in the dark flees when the lens leaves it, twice: the lens picks it up at 5 s and is taken away; the
// germ flees at the next tick, 6 s, while the finger is down; and again at 9 s, with the finger down once more.
const auto kFlights = std::make_shared<std::vector<Vec2>>();
void fleeTwice(Game& game) {
  kFlights->clear();
  const auto until = [&](double time) { game.wait(time - game.time()); };
  const auto picked = [&]() -> std::optional<Seen> {
    for (const Seen& eyes : game.look().all("LJV1_JurmsEye?.png")) {
      if (eyes.tag == 10) return eyes;  // picked by the lens
    }
    return {};
  };
  until(4.5);
  const std::string eyes = game.look().all("LJV1_JurmsEye?.png").at(0).file;
  game.down(game.placeOf(eyes) - Vec2{0, 100});
  until(4.95);
  game.move(game.placeOf(eyes) - Vec2{0, 100});
  until(5.05);
  ASSERT_TRUE(picked()) << "the lens picked up no germ";
  const std::string file = picked()->file;
  game.move(kAboveTheGerms);
  for (const double tick : {6, 9}) {
    if (tick == 9) game.down(kAboveTheGerms);
    until(tick - 0.1);
    const Vec2 before = game.placeOf(file);
    until(tick + 0.1);
    game.up();
    until(tick + 2.1);
    kFlights->push_back(game.placeOf(file) - before);
  }
}
std::vector<std::string> fleeingWays(Game&) {
  std::vector<std::string> ways;
  for (const Vec2 way : *kFlights)
    ways.push_back(fmt::format("{} {}", way.x < 0 ? "left" : "right", way.y < 0 ? "down" : "up"));
  return ways;
}
// Each flight goes up to 100 each way, and somewhere.
std::string tooFar(Game&, const std::vector<std::string>&) {
  for (const Vec2 way : *kFlights) {
    if (std::abs(way.x) > 100.5f || std::abs(way.y) > 100.5f || glm::length(way) < 0.5f) {
      return fmt::format("a germ fled by ({}, {})", way.x, way.y);
    }
  }
  return "";
}

// The newest of the falling germs, each as it comes: 1 s after each one starts, every 3 s from 2 s after the first
// germ is tapped, it is the highest.
const auto kNewGerms = std::make_shared<std::vector<std::string>>();
void watchTheGermsCome(Game& game) {
  kNewGerms->clear();
  game.tap(game::kCentre);
  const double tapped = game.time() - 2 * kStep;  // a tap is a touch down and up, a step each
  for (int germ = 0; germ < 20; ++germ) {
    game.wait(tapped + 3 + 3 * germ - game.time());
    std::optional<Seen> highest;
    for (const Seen& each : fallingGerms(game.look())) {
      if (!highest || each.centre().y > highest->centre().y) highest = each;
    }
    ASSERT_TRUE(highest) << "no germ fell";
    kNewGerms->push_back(highest->file);
  }
}

const Draw kDraws[] = {
    treatmentAfter("LaboratoryView",
                   {{"LabJurmKillView1", "LJV1_BlackMask.png"},
                    {"LabJurmKillView2", "DBM_PhotoFrame.png"},
                    {"LabJurmKillView3", "LBV3_GunUse.png"}},
                   5),
    {"DarkGermPlaces", {.screen = "LabJurmKillView1"}, after(3.05), darkGermQuarters, kQuarters, true, outOfTheRoom, 2},
    {"DarkGermGoals", {.screen = "LabJurmKillView1"}, after(12.9), darkGermQuarters, kQuarters, true, outOfTheRoom, 4},
    {"LitBloodCells",
     {.screen = "LabJurmKillView1"},
     playUntilShows("FSV1_BloodShell2.png"),
     litCellQuarters,
     kQuarters,
     true,
     outOfTheLitRoom,
     2},
    {"WantedGerm",
     {.screen = "LabJurmKillView2"},
     then({tapAt(game::kCentre), tapFalling("FSB2_Jurms1.png"), after(2.3)}),
     [](Game& game) {
       const auto germ = wantedOf(game.look());
       return germ ? std::vector{germ->file} : std::vector<std::string>{};
     },
     {"FSB2_Jurms1.png", "FSB2_Jurms2.png", "FSB2_Jurms3.png", "FSB2_Jurms4.png"},
     false,
     nullptr,
     7},
    {"FleeingWays",
     {.screen = "LabJurmKillView1"},
     fleeTwice,
     fleeingWays,
     {"left down", "left up", "right down", "right up"},
     false,
     tooFar,
     8,
     {{"left down", 0.25}, {"left up", 0.25}, {"right down", 0.25}, {"right up", 0.25}},
     0.2},
    // Three in four of the germs that fall are of the wanted kind, the first; the others, of the fourth.
    {"WantedShare",
     {.screen = "LabJurmKillView2"},
     watchTheGermsCome,
     [](Game&) { return *kNewGerms; },
     {"FSB2_Jurms1.png", "FSB2_Jurms4.png"},
     true,
     nullptr,
     4,
     {{"FSB2_Jurms1.png", 0.75}, {"FSB2_Jurms4.png", 0.25}},
     0.12},
    {"PickedGermKinds",
     {.screen = "LabJurmKillView2"},
     then({tapAt(game::kCentre), after(12)}),
     [](Game& game) { return files(fallingGerms(game.look())); },
     {"FSB2_Jurms1.png", "FSB2_Jurms4.png"},
     false,
     outOfTheLanes,
     6},
    {"BloodCells",
     {.screen = "LabJurmKillView2"},
     then({tapAt(game::kCentre), after(9.1)}),
     [](Game& game) { return files(game.look().all(kCells)); },
     {"FSV1_BloodShell2.png", "FSV1_BloodShell4.png", "LJV2_BloodShell.png"},
     true,
     outOfTheLanes,
     1},
    {"ShotGermKinds",
     {.screen = "LabJurmKillView3"},
     after(11.2),
     [](Game& game) { return files(game.look().all(kGerms)); },
     {"FSB2_Jurms1.png", "FSB2_Jurms2.png", "FSB2_Jurms3.png", "FSB2_Jurms4.png"},
     true,
     outOfTheLanes,
     4},
};
INSTANTIATE_DRAWS(Lab, kDraws);

// ---- The boxes that the laboratory's drops are tested against.

// Takes what lies there and carries it to the point, coming in from the left or, going round over the top, from the
// right, so that on its way it touches nothing that it would not touch there; lets it go, and waits a while.
enum class Side { left, right };
// First it holds it there so long, where its screen waits before it may be carried.
std::function<void(Game&, Vec2)> carryFrom(Vec2 from, Side side, double settle, double hold = 0) {
  return [=](Game& game, Vec2 point) {
    game.down(from);
    game.wait(hold);
    const std::vector<Vec2> way = side == Side::left
                                      ? std::vector<Vec2>{{50, from.y}, {50, point.y}, point}
                                      : std::vector<Vec2>{{50, from.y}, {50, 900}, {740, 900}, {740, point.y}, point};
    for (const Vec2 stop : way) game.slide(stop);
    game.up();
    game.wait(settle);
  };
}

Reach untilTheTubeClears() {
  return then(
      {playUntil("the tube clear", [](const Game& game) { return game.look().any("LV_BloodTube.png").opacity == 255; }),
       after(1.1)});
}
Reach untilTheStickComes() { return then({playUntilRows(1), closeChecklist}); }
Reach untilTheMachineIsUp() { return then({playUntilHeard("Panel_Entry.mp3"), after(1.1)}); }
Reach untilTheSpoonIsOffered() { return then({kBottleToTheBox, lift(), untilTheSpoonFills(4.6)}); }

const auto kPoured = [](Game& game) { return game.timesPlayed("sfxDrop.mp3") == 4; };
const auto kStirred = [](Game& game) { return game.look().any("LV_PlateColorDrops.png").opacity > 0; };
const auto kInTheMachine = [](Game& game) { return game.timesPlayed("sfxPutItem.mp3") == 2; };
const auto kSyrupPoured = [](Game& game) { return game.timesPlayed("Popup_Out.mp3") == 1; };
const auto kSpoonAtTheMouth = [](Game& game) { return game.timesPlayed("snd_drink_syrup.mp3") == 1; };

// Taps there, and sees whether the tap was heard.
const auto kHeardBefore = std::make_shared<int>();
std::function<void(Game&, Vec2)> tapHearing(std::string sound) {
  return [=](Game& game, Vec2 point) {
    *kHeardBefore = game.timesPlayed(sound);
    game.tap(point);
  };
}
std::function<bool(Game&)> heardAgain(std::string sound) {
  return [=](Game& game) { return game.timesPlayed(sound) > *kHeardBefore; };
}
const auto kTapClicks = tapHearing("ClickSoft.mp3"), kTapClicksUi = tapHearing("UiClick.mp3");
const auto kClicked = heardAgain("ClickSoft.mp3"), kClickedUi = heardAgain("UiClick.mp3");

constexpr std::array<bool, 4> kAllButRight{true, false, true, true}, kRightOnly{false, true, false, false};
const Options kOnTheBench{.screen = "LaboratoryView"}, kAtTheSyrups{.screen = "HairSyrupDrink"};

const TouchBox kBoxes[] = {
    // Each thing is taken by a touch in its picture's box: a dropper 164 by 220, the tube 96 by 204, the stick 96
    // by 224, a dish 250 by 96.
    {"FirstDropper", kOnTheBench, after(0.1), Rect::around(kDropperHomes[0], {164, 220}), kTapClicks, kClicked},
    {"DropperAtWork", kOnTheBench, then({tapAt(kDropperHomes[0]), after(1.6)}),
     Rect::around(kFirstWorkPlace, {164, 220}), kTapClicks, kClicked},
    {"Tube", kOnTheBench, untilTheTubeClears(), Rect::around(kTubeHome, {96, 204}), kTapClicks, kClicked},
    {"Stick", kOnTheBench, untilTheStickComes(), Rect::around(kStickHome, {96, 224}), kTapClicks, kClicked},
    {"SecondDish", kOnTheBench, then({playUntilRows(2), closeChecklist}), Rect::around(kFrontOfBench, {250, 96}),
     kTapClicks, kClicked},
    {"MixedDish", kOnTheBench, untilTheMachineIsUp(), Rect::around(kFrontOfBench, {250, 96}), kTapClicks, kClicked},
    // The tube (96 by 204) pours once it touches the 64-unit box beside the dish at (433.15, 278.64).
    {"TubeOverTheDish", kOnTheBench, untilTheTubeClears(), Rect::around(kTubeTarget, {96 + 64, 204 + 64}),
     carryFrom(kTubeHome, Side::left, 0.7), kPoured, 3, kAllButRight},
    {"TubeOverTheDishFromTheRight", kOnTheBench, untilTheTubeClears(), Rect::around(kTubeTarget, {96 + 64, 204 + 64}),
     carryFrom(kTubeHome, Side::right, 0.7), kPoured, 3, kRightOnly},
    // The stick stirs while its 64-unit box, 20 to the left of the finger and 115 below it, touches the line over
    // the dish, 170 by 12 at (387.07, 278.64).
    {"StickInTheDish", kOnTheBench, untilTheStickComes(),
     Rect::around(Vec2{387.07, 278.64} + Vec2{20, 115}, {170 + 64, 12 + 64}), carryFrom(kStickHome, Side::left, 0, 1),
     kStirred, 3, kAllButRight},
    {"StickInTheDishFromTheRight", kOnTheBench, untilTheStickComes(),
     Rect::around(Vec2{387.07, 278.64} + Vec2{20, 115}, {170 + 64, 12 + 64}), carryFrom(kStickHome, Side::right, 0, 1),
     kStirred, 3, kRightOnly},
    // The mixed dish goes in once the 64-unit box on it, 20 above the finger, touches the line in the machine, 170 by
    // 12 at (389.12, 477.46).
    {"MixedDishIntoTheMachine", kOnTheBench, untilTheMachineIsUp(),
     Rect::around(Vec2{389.12, 477.46} - Vec2{0, 20}, {170 + 64, 12 + 64}), carryFrom(kFrontOfBench, Side::left, 0.2),
     kInTheMachine, 3, kAllButRight},
    {"MixedDishIntoTheMachineFromTheRight", kOnTheBench, untilTheMachineIsUp(),
     Rect::around(Vec2{389.12, 477.46} - Vec2{0, 20}, {170 + 64, 12 + 64}), carryFrom(kFrontOfBench, Side::right, 0.2),
     kInTheMachine, 3, kRightOnly},
    // The page buttons are 96 square; a syrup, 164 by 244, stands on its home; the spoon is 250 by 88, taken as its
    // pulse begins again.
    {"NextButton", kAtTheSyrups, after(0.1), Rect::around(kNext, {96, 96}), kTapClicksUi, kClickedUi},
    {"PreviousButton", kAtTheSyrups, then({tapAt(kNext), after(0.6)}), Rect::around(kPrevious, {96, 96}), kTapClicksUi,
     kClickedUi},
    {"FirstSyrup", kAtTheSyrups, after(0.1), Rect{kHomes[0] - Vec2{82, 0}, kHomes[0] + Vec2{82, 244}}, kTapClicks,
     kClicked},
    {"Spoon", kAtTheSyrups, then({kBottleToTheBox, lift(), untilTheSpoonFills(4.7 - kStep)}),
     Rect::around(kSpoonPlace, {250, 88}), kTapClicks, kClicked},
    // The first germ, 148 square, in the middle of the room.
    {"FirstGerm",
     {.screen = "LabJurmKillView2"},
     after(0.1),
     Rect::around(game::kCentre, {148, 148}),
     tapThere,
     [](Game& game) { return game.timesPlayed("kill_germs_*") == 1; }},
    // A syrup (164 by 244, standing on the finger) pours once it touches the 32-unit box at (388.1, 560.78).
    {"SyrupOverTheSpoon", kAtTheSyrups, after(0.5),
     Rect{{388.1 - 16 - 82, 560.78 - 16 - 244}, {388.1 + 16 + 82, 576.78}},
     carryFrom(kHomes[0] + Vec2{0, 122}, Side::left, 0.2), kSyrupPoured, 3, kAllButRight},
    {"SyrupOverTheSpoonFromTheRight", kAtTheSyrups, after(0.5),
     Rect{{388.1 - 16 - 82, 560.78 - 16 - 244}, {388.1 + 16 + 82, 576.78}},
     carryFrom(kHomes[0] + Vec2{0, 122}, Side::right, 0.2), kSyrupPoured, 3, kRightOnly},
    // The spoon (250 by 88) goes to the mouth once it touches the 32-unit box there, at (391.17, 489.74).
    {"SpoonToTheMouth", kAtTheSyrups, untilTheSpoonIsOffered(), Rect::around(kMouth, {250 + 32, 88 + 32}),
     carryFrom(kSpoonPlace, Side::left, 0.6), kSpoonAtTheMouth, 3, kAllButRight},
    {"SpoonToTheMouthFromTheRight", kAtTheSyrups, untilTheSpoonIsOffered(), Rect::around(kMouth, {250 + 32, 88 + 32}),
     carryFrom(kSpoonPlace, Side::right, 0.6), kSpoonAtTheMouth, 3, kRightOnly},
};
INSTANTIATE_TOUCH_BOXES(Lab, kBoxes);

}  // namespace
}  // namespace stage
