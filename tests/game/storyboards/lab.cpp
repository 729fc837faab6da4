// The laboratory's screens, moment by moment, and what they draw.
#include "stage/storyboard.h"

namespace stage {
namespace {

using namespace story;

// ---- What the laboratory's screens show besides.

// The hint layer's figure taps here.
See hintTaps(Vec2 place) {
  return {fmt::format("the hint figure taps at ({}, {})", place.x, place.y), [=](const Game& game) {
            return std::ranges::any_of(game.look().skeletons("Hand_Indicat*"), [&](const Animated& figure) {
              return figure.opacity > 0 && figure.animation == "Animation_2" && figure.loops &&
                     glm::distance(figure.place, place) < 1;
            });
          }};
}
const See kNoHintFigure{"the hint figure has gone", [](const Game& game) {
                          return std::ranges::none_of(game.look().skeletons("Hand_Indicat*"),
                                                      [](const Animated& figure) { return figure.opacity > 0; });
                        }};

// The hint layer's hand shows somewhere on its way from one place to the other.
See hintGlides(Vec2 from, Vec2 to) {
  return {fmt::format("the hint hand glides from ({}, {}) to ({}, {})", from.x, from.y, to.x, to.y),
          [=](const Game& game) {
            const auto hand = game.look().find("Hand_Indication.png");
            if (!hand) return false;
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
  return {fmt::format("{} at ({}, {}) shows over {}", front, place.x, place.y, behind), [=](const Game& game) {
            const Sight sight = game.look();
            const std::vector<Seen>& things = sight.everything();
            const auto isFront = [&](const Seen& thing) {
              return thing.showing && fits(front, thing.file) && glm::distance(thing.place, place) < 1;
            };
            const auto first = std::ranges::find_if(things, isFront);
            if (first == things.end()) return false;
            bool overlaps = false;
            for (auto thing = things.begin(); thing != things.end(); ++thing) {
              if (!thing->showing || !fits(behind, thing->file) || thing->box.overlap(first->box).empty()) continue;
              if (thing > first) return false;
              overlaps = true;
            }
            return overlaps;
          }};
}

// Some one that shows stands there.
See standsAt(const std::string& pattern, Vec2 place) {
  return {fmt::format("a {} stands at ({}, {})", pattern, place.x, place.y), [=](const Game& game) {
            return std::ranges::any_of(game.look().all(pattern),
                                       [&](const Seen& thing) { return glm::distance(thing.place, place) < 1; });
          }};
}

// Takes what lies here, and lets it go over there.
Reach dragFrom(Vec2 from, Vec2 to) {
  return [=](Game& game) { game.drag(from, to); };
}

See screenIs(std::set<std::string> screens) {
  return {fmt::format("one of {} screens runs", screens.size()),
          [=](const Game& game) { return screens.contains(game.screen()); }};
}

// ---- The laboratory bench.

constexpr Vec2 kDropperHomes[] = {{222.21, 544.24}, {437.25, 544.24}, {649.22, 544.24}};
constexpr Vec2 kFirstWorkPlace{306.18, 432.98};
constexpr Vec2 kTubeHome{143.36, 343.89}, kTubeTarget{433.15, 278.64};
constexpr Vec2 kStickHome{650, 220}, kDishPlace{391.17, 277.88}, kFrontOfBench{391.17, 191.9};
constexpr Vec2 kUnderTheDish{391, 165};  // on the second dish, clear of the first
constexpr Vec2 kStirring{410, 393};      // where the stick's end lies in the dish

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
          hidden("Common_checkList.png")}},
        {"the dim tube tapped", tapAt(kTubeHome), {hidden("LV_TubeUse1.png"), shows("LV_BloodTube.png")}},
        {"the hint", after(1.05), {hintTaps(kDropperHomes[0] + Vec2{40, 0})}},
        {"the first dropper out at work",
         then({tapAt(kDropperHomes[0]), after(1.55)}),
         {at("LV_BottleFunnel.png", kFirstWorkPlace), overAt("LV_BottleFunnel.png", kFirstWorkPlace, "LV_Bottle?.png"),
          hintTaps(kFirstWorkPlace + Vec2{40, 10})}},
        {"another dropper tapped meanwhile",
         then({tapAt(kDropperHomes[1]), after(0.6)}),
         {standsAt("LV_BottleFunnel.png", kDropperHomes[1]), at("LV_BottleFunnel.png", kFirstWorkPlace)}},
        {"one squeeze",
         then({tapAt(kFirstWorkPlace), after(0.55)}),
         {filled(66, "LV_BottleDropColor1.png"), shows("LV_BottleDrop1.png"), hidden("LV_Drop1.png")}},
        {"the third squeeze",
         then({after(0.5), tapAt(kFirstWorkPlace), after(1.05), tapAt(kFirstWorkPlace), after(0.55)}),
         {filled(0, "LV_BottleDropColor1.png"), shows("LV_BottleDrop1.png"), kNoHintFigure}},
        {"the drop has fallen into the dish",
         after(1.1),
         {hidden("LV_BottleDrop1.png"), shows("LV_Drop1.png"), hidden("LV_Drop[2-4].png")}},
        {"the dropper back in its bottle",
         after(1.5),
         {standsAt("LV_BottleFunnel.png", kDropperHomes[0]), showsCount("LV_BottleFunnel.png", 3),
          inFront("LV_Bottle?.png", "LV_BottleFunnel.png"), hidden("LV_BloodMachine.png")}},
        {"the third dropper has dripped",
         playUntil("the tube clear",
                   [](const Game& game) { return game.look().any("LV_BloodTube.png").opacity == 255; }),
         {showsCount("LV_Drop[1-3].png", 3), hidden("LV_Drop4.png"), opacity("LV_BloodTube.png", 255),
          filled(0, "LV_BottleDropColor3.png"), hidden("Common_checkList.png")}},
        {"the tube's hint", after(1.3), {hintGlides(kTubeHome, kTubeTarget), kNoHintFigure}},
        {"the tube held wide of the dish",
         holdOver("LV_BloodTube.png", {250, 600}),
         {shows("LV_TubeUse1.png"), at("LV_TubeUse1.png", {250, 600}), turned("LV_TubeUse1.png", 0),
          hidden("LV_BloodTube.png"), kNoHintHand}},
        {"the tube back in its place",
         then({lift(), after(0.6)}),
         {at("LV_BloodTube.png", kTubeHome), hidden("LV_TubeUse1.png"), hidden("LV_Drop4.png")}},
        {"the tube tipped over the dish",
         then({after(0.5), dragOn("LV_BloodTube.png", kTubeTarget), after(0.55)}),
         {at("LV_TubeUse1.png", {363.52, 369.22}), turned("LV_TubeUse1.png", 90), shows("LV_TubeUse2_1.png"),
          hidden("LV_TubeUse2.png"), hidden("LV_BloodTube.png")}},
        {"the blood has dropped", after(1.5), {shows("LV_Drop4.png"), hidden("LV_BottleDrop4.png")}},
        {"row 1", then({playUntilRows(1), after(1.3)}), {checklist(1), hidden("LV_TubeUse1.png")}},
        {"the stick has come",
         closeChecklist,
         {at("LV_StickUse1.png", kStickHome), turned("LV_StickUse1.png", 0), hidden("Common_checkList.png")}},
        {"the stick's hint", after(1), {hintGlides({646.14, 227.98}, {393.22, 284.02})}},
        {"half stirred",
         stirTo(120),
         {opacity("LV_PlateColorDrops.png", 120, 120), opacity("LV_Drop?.png", 195, 195), shows("LV_StickUse1.png"),
          turned("LV_StickUse1.png", 20), hintGlides({272.38, 260.99}, {512, 264.83})}},
        {"the stick stained", stirTo(160), {shows("LV_StickUse2.png"), hidden("LV_StickUse1.png")}},
        {"the stick let go",
         then({lift(), after(0.55)}),
         {at("LV_StickUse2.png", kStickHome), turned("LV_StickUse2.png", 0),
          opacity("LV_PlateColorDrops.png", 160, 160)}},
        {"stirred",
         then({stirTo(255), lift(), after(0.55)}),
         {opacity("LV_PlateColorDrops.png", 255), hidden("LV_StickUse?.png"), opacity("LV_Drop?.png", 130, 130)}},
        {"row 2", after(1.3), {checklist(2)}},
        {"the second dish's hint",
         then({closeChecklist, after(1.2)}),
         {hintGlides({389.12, 191.14}, {385.02, 281.72})}},
        {"the second dish let go short",
         then({dragFrom(kUnderTheDish, {600, 100}), after(0.55)}),
         {at("LV_PlateDrop.png", kFrontOfBench), showsCount("LV_PlateDrop.png", 2), hidden("LV_PlateMix.png")}},
        {"the dishes mixed",
         then({after(0.5), dragFrom(kUnderTheDish, kDishPlace), after(0.55)}),
         {shows("LV_PlateMix.png"), at("LV_PlateMix.png", kDishPlace), hidden("LV_PlateDrop.png"),
          hidden("LV_PlateColorDrops.png"), showsCount("LV_Bottle?.png", 3)}},
        {"the machine up",
         after(3),
         {shows("LV_BloodMachine.png"), at("LV_PlateMix.png", kFrontOfBench), hidden("LV_Bottle?.png"),
          hidden("LV_BottleBack?.png"), hidden("LV_BottleFunnel.png")}},
        {"the machine's hint", after(1.5), {hintGlides({381.95, 201.12}, {396.29, 469.01})}},
        {"the mixed dish let go short",
         then({dragOn("LV_PlateMix.png", {600, 300}), after(0.55)}),
         {at("LV_PlateMix.png", kFrontOfBench), sized("LV_PlateMix.png", {250, 96})}},
        {"the mixed dish in the machine",
         then({dragOn("LV_PlateMix.png", {390, 460}), after(0.55)}),
         {at("LV_PlateMix.png", {393.22, 476}), sized("LV_PlateMix.png", {175, 67.2}),
          inFront("LV_PlateMix.png", "LV_BloodMachine.png"), kNoHintHand}},
        {"a treatment", after(1.1), {screenIs({"LabJurmKillView1", "LabJurmKillView2", "LabJurmKillView3"})}},
    }};

const Storyboard kBoards[] = {kBench};
INSTANTIATE_STORYBOARDS(Lab, kBoards);

}  // namespace
}  // namespace stage
