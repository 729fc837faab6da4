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
// Each shows, and each is drawn over the ones before it.
See drawnInOrder(std::vector<std::string> files) {
  return {fmt::format("{} are drawn in this order, back to front", fmt::join(files, ", ")), [=](const Game& game) {
            const Sight sight = game.look();
            const std::vector<Seen>& everything = sight.everything();
            auto from = everything.begin();
            for (const std::string& file : files) {
              from = std::find_if(from, everything.end(),
                                  [&](const Seen& thing) { return thing.showing && fits(file, thing.file); });
              if (from == everything.end()) return false;
            }
            return true;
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
See noHintFigure() {
  return {"the hint's figure has gone", [](const Game& game) {
            return std::ranges::none_of(game.look().skeletons("Hand_Indicat*"),
                                        [](const Animated& hint) { return hint.opacity > 0; });
          }};
}
See onScreen(const std::string& screen) {
  return {screen + " runs", [=](const Game& game) { return game.screen() == screen; }};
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
  const auto marks = [](std::size_t dust, std::size_t smoke) {
    return std::vector<See>{showsCount("Hair_Dust_?", dust), showsCount("Hair_Smoke_?", smoke)};
  };
  const auto with = [](std::vector<See> sees, const std::vector<See>& more) {
    sees.insert(sees.end(), more.begin(), more.end());
    return sees;
  };
  return {
      "HairSurgeryView",
      {.screen = "HairSurgeryView", .globals = {{"WhichCharacter", 3}}},
      {
          {"the start", atStart,
           with({shows("HSV_background.png"), shows("Character_3_Body.png"), patient(Face::sad), showsCount("Zoo_?", 6),
                 shows("Dray_Hair"), shows("CharacterShadow.png"), hidden("FSV_Plate.png"),
                 hidden("HSV_PanelTool?.png"), hidden("HSV_UseTool*.png"), hidden(kLouse), hidden(kHintHand)},
                marks(4, 5))},
          {"the plate has unfolded",
           after(2.1),
           {showsCount("FSV_Plate.png", 1), shows("HSV_PanelTool1.png"), hidden("HSV_PanelTool[23].png"),
            shows(kHintHand)}},
          {"the tweezers taken",
           holdOver("HSV_PanelTool1.png", {560, 250}),
           {at("HSV_UseTool1_1.png", {640, 310}), shows("HSV_UseTool1.png"), hidden("HSV_PanelTool1.png"),
            hidden(kHintHand)}},
          {"the tray has unfolded", after(0.6), {showsCount("FSV_Plate.png", 2), mirroredOnThe(true, "FSV_Plate.png")}},
          {"the tweezers let go early", then({lift(), after(0.35)}),
           with({hidden("HSV_UseTool1*.png"), shows("HSV_PanelTool1.png"), hidden(kHintHand)}, marks(4, 5))},
          {"the hint again", after(1), {shows(kHintHand)}},
          {"a piece of dust in the tweezers", then({holdAt(kToolHome), moveOnto("Hair_Dust_1", -kTips)}),
           with({patient(Face::sick), showsCount("HSV_HairDust?.png", 1),
                 inFront("HSV_HairDust?.png", "HSV_UseTool1_1.png"), inFront("HSV_UseTool1.png", "HSV_HairDust?.png"),
                 hidden(kHintHand)},
                marks(3, 5))},
          {"the tweezers have pinched", after(0.25), {turned("HSV_UseTool1.png", -10)}},
          {"the first piece on the tray", slideTo(kTray - kTips),
           with({patient(Face::sad), showsCount("HSV_HairDust?.png", 1), inFront("HSV_HairDust?.png", "FSV_Plate.png")},
                marks(3, 5))},
          {"the tweezers have opened", after(0.25), {turned("HSV_UseTool1.png", 0)}},
          {"the fourth piece on the tray", then({lift(), playUntilHeard("PutItemInOvenSFX.mp3", 4)}),
           with({patient(Face::sad), showsCount("HSV_HairDust?.png", 4), showsEach("HSV_HairDust{}.png", 4)},
                marks(0, 5))},
          {"row 1",
           then({playUntilRows(1), after(1.3)}),
           {checklist(1), showsCount("FSV_Plate.png", 1), hidden("HSV_HairDust?.png"), hidden("HSV_UseTool1*.png"),
            hidden("HSV_PanelTool1.png"), shows("HSV_PanelTool2.png"), shows(kHintHand)}},
          {"the spray taken",
           then({closeChecklist, holdOver("HSV_PanelTool2.png", {200, 300}), kSprayStill.note(), kBottleStill.note()}),
           with({patient(Face::asleep), shows("HSV_SprayAnim?.png"), inFront("HSV_SprayAnim?.png", "HSV_UseTool2*.png"),
                 hidden("HSV_PanelTool2.png"), hidden(kHintHand)},
                marks(0, 5))},
          {"the spray plays", after(0.25), {kSprayStill.moved(), kBottleStill.moved()}},
          {"the first stroke",
           moveOnto("Hair_Smoke_3", -kJet),
           {showsAtOpacity("Hair_Smoke_?", 178, 179, 1), showsAtOpacity("Hair_Smoke_?", 255, 255, 4),
            patient(Face::asleep)}},
          {"a patch cleared", moveOnto("Hair_Smoke_3", -kJet, 3),
           with({showsAtOpacity("Hair_Smoke_?", 255, 255, 4), patient(Face::asleep)}, marks(0, 4))},
          {"the spray let go", then({lift(), after(0.35)}),
           with({patient(Face::sad), hidden("HSV_UseTool2*.png"), shows("HSV_PanelTool2.png")}, marks(0, 4))},
          {"the last patch cleared",
           then({playUntilSees(hidden("Hair_Smoke_?")), kSprayStill.note(), kBottleStill.note()}),
           {patient(Face::sad), shows("HSV_SprayAnim?.png"), shows("HSV_UseTool2*.png")}},
          {"the spray has stopped", after(0.5), {kSprayStill.same(), kBottleStill.same()}},
          {"row 2",
           then({playUntilRows(2), after(1.3)}),
           {checklist(2), hidden("HSV_UseTool2*.png"), hidden("HSV_PanelTool2.png"), shows("HSV_PanelTool3.png"),
            shows(kHintHand), patient(Face::sad)}},
          {"the louse caught",
           then({closeChecklist, playUntilHeard("sfxZooCatch.mp3")}),
           {patient(Face::sick), shows("HSV_UseTool3.png"), hidden("HSV_PanelTool3.png"), hidden(kLouse)}},
          {"the louse walks out",
           then({after(1.6), kLouseWalk.note()}),
           {opacity(kLouse, 255), at("HSV_UseTool3.png", {334.85, 772.24}), inFront("HSV_UseTool3.png", kLouse),
            patient(Face::sick)}},
          {"its legs move", after(0.45), {kLouseWalk.moved()}},
      }};
}

// ---- Lice and nits.

Storyboard liceAndNits() {
  constexpr const char* kLayers = "HTV1_Char2Hair?.png";
  constexpr const char* kTube = "HTV1_UseTool1.png";
  constexpr Vec2 kTubeHome{384, 1374.31}, kHandle{384, 860};
  // The lice's and the nits' pictures are 160 and 80 wide, and drawn at 0.6 to 1 of that from the back to the front.
  const std::vector<int> kLiceWidths{96, 112, 128, 144, 160};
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
            widths(kLouse, kLiceWidths), shows("BCM_Progressback.png"), filled(0), hidden(kTube), noHintFigure()}},
          {"the nits have grown",
           after(2.3),
           {showsCount(kNit, 5), showsCount(kLouse, 5), widths(kNit, {48, 56, 64, 72, 80}),
            hintFigureBeside(kLouse, {40, 0}, kLayers, 1)}},
          {"the first louse, the smallest, beaten",
           tapNarrowest(kLouse),
           {shows("HTV_ZooKill.png"), showsCount(kLouse, 4), noHintFigure()}},
          {"it has laid a nit, and the next has hatched",
           after(1.05),
           {hidden("HTV_ZooKill.png"), showsCount(kNit, 6), showsCount(kLouse, 5), widths(kLouse, kLiceWidths),
            widths(kNit, {48, 48, 56, 64, 72, 80}), filled(10)}},
          {"the tenth louse beaten", playUntilHeard("kill_germs_*", 10), {shows("HTV_ZooKill.png")}},
          {"the tube has come down",
           after(1.1),
           {hidden(kLouse), showsCount(kNit, 10), filled(100), hidden("BCM_Progressback.png"), at(kTube, kTubeHome)}},
          {"the tube taken",
           holdAt(kHandle),
           {emits("partAbsorber.plist"), at(kTube, kHandle + Vec2{0, 400}), showsCount(kNit, 10)}},
          {"a nit sucked up",
           then({moveOnto(kNit, {0, 230}), after(0.55)}),
           {showsCount(kNit, 9), emits("partAbsorber.plist")}},
          {"the tube let go",
           then({lift(), after(0.45)}),
           {at(kTube, kTubeHome), emits("partAbsorber.plist", false), showsCount(kNit, 9)}},
          {"the last nit sucked up",
           then({playUntilHeard("ScanMachineOn.mp3", 10), after(0.55)}),
           {hidden(kNit), shows(kTube)}},
          {"the tube flies away", after(1), {hidden(kNit), emits("partAbsorber.plist")}},
          {"row 3", then({playUntilRows(1), after(1.3)}), {checklist(3), hidden(kTube)}},
          {"the care", then({closeChecklist, after(1.1)}), {onScreen("HairOilView")}},
      }};
}

// ---- Jumping germs.

Storyboard jumpingGerms() {
  constexpr const char* kParts = "HTV2_BG4HairPart?.png";
  return {"HairTreatView2",
          {.screen = "HairTreatView2", .globals = {{"WhichCharacter", 4}}},
          {
              {"the start",
               atStart,
               {shows("HTV1_Background.png"), showsAtOpacity("Tv_PopupBG.png", 150, 150, 1), showsCount(kParts, 6),
                drawnInOrder({"HTV2_BG4HairPart1.png", "HTV2_BG4HairPart2.png", "HTV2_BG4HairPart3.png",
                              "HTV2_BG4HairPart4.png", "HTV2_BG4HairPart5.png", "HTV2_BG4HairPart6.png"}),
                shows("BCM_Progressback.png"), filled(0), hidden(kGerm)}},
              {"the first germ", after(2.6), {showsCount(kGerm, 1)}},
              {"a tap on a germ through the front of the hair",
               tapOnAGermIn("HTV2_BG4HairPart6.png"),
               {hidden("ELV_BalloonPop.png"), hidden("HTV1_ZooPart?.png"), filled(0)}},
              {"a germ burst",
               playUntilHeard("kill_germs_*"),
               {shows("ELV_BalloonPop.png"), showsCount("HTV1_ZooPart?.png", 8),
                inFront("ELV_BalloonPop.png", "HTV1_ZooPart?.png"), drawnOver("HTV1_ZooPart?.png", kParts, 6),
                drawnOver("ELV_BalloonPop.png", kParts, 6)}},
              {"its pop has faded", after(0.45), {hidden("ELV_BalloonPop.png"), filled(5)}},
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
  return {
      "HairTreatView3",
      {.screen = "HairTreatView3", .globals = {{"WhichCharacter", 5}}},
      {
          {"the start",
           atStart,
           {shows("HTV3_background.png"), shows("HTV3_Shadow.png"), shows("HTV3_Char5Hair.png"), at(kComb, kCombHome),
            opacity(kComb, 255, 255), inFront(kComb, "HTV3_Char5Hair.png"), hidden(kLouse), hidden(kHintHand)}},
          {"the hint", after(2.1), {shows(kHintHand)}},
          {"the comb taken",
           holdOver(kComb, {384, 600}),
           {at("HTV3_CompUse2.png", {384, 600}), hidden(kComb), hidden(kHintHand)}},
          {"the comb let go early",
           then({lift(), after(0.55)}),
           {at(kComb, kCombHome), opacity(kComb, 255, 255), hidden("HTV3_CompUse2.png"), hidden(kLouse)}},
          {"the hint again", after(1), {shows(kHintHand)}},
          {"a whole stroke", playUntilShows(kLouse), {shows(kComb), hidden("HTV3_CompUse2.png"), hidden(kHintHand)}},
          {"the lice hang out",
           after(1.6),
           {showsCount(kLouse, 5), widths(kLouse, {128, 128, 128, 128, 128}), inFront("HTV3_Char5Hair.png", kLouse),
            at(kComb, kCombHome), opacity(kComb, 150, 150)}},
          {"their legs move", then({kCombedLice.note(), after(0.45)}), {kCombedLice.moved()}},
          {"the hint points at the first", after(0.05), {hintFigureBeside(kLouse, {30, 0})}},
          {"a louse beaten", playUntilHeard("kill_germs_*"), {shows("HTV_ZooKill.png"), noHintFigure()}},
          {"it has faded", after(0.45), {hidden("HTV_ZooKill.png"), showsCount(kLouse, 4)}},
          {"the lice are back in the hair", after(6), {hidden(kLouse), opacity(kComb, 255, 255)}},
          {"a second stroke", then({dragIn(kComb, {384, 280}, 20), after(1)}), {showsCount(kLouse, 5)}},
          {"no hint the second time", after(1.2), {noHintFigure(), showsCount(kLouse, 5), opacity(kComb, 150, 150)}},
          {"the twentieth louse beaten", playUntilHeard("kill_germs_*", 20), {shows("HTV_ZooKill.png")}},
          {"the comb has gone", after(1.05), {hidden("HTV3_CompUse?.png")}},
          {"row 3", then({playUntilRows(1), after(1.3)}), {checklist(3)}},
      }};
}

// ---- Hair-oil care.

Storyboard hairOilCare() {
  constexpr const char* kButton = "HBV_NextButton.png";
  constexpr Vec2 kNext{717.82, 125.89 - 130}, kPrevious{58.37, 125.89 - 130};
  constexpr const char *kFirstPage = "HOV_PanelOil[123].png", *kSecondPage = "HOV_PanelOil[45].png";
  const std::vector<See> onTheFirstPage = {showsCount(kFirstPage, 3), hidden(kSecondPage),
                                           opacityOnThe(true, kButton, 255), opacityOnThe(false, kButton, 150)};
  const std::vector<See> onTheSecondPage = {showsCount(kSecondPage, 2), hidden(kFirstPage),
                                            opacityOnThe(true, kButton, 150), opacityOnThe(false, kButton, 255)};
  return {"HairOilView",
          {.screen = "HairOilView"},
          {
              {"the start",
               atStart,
               {shows("HSV_background.png"), patient(Face::idle), hidden("Hair_Dust_?"), hidden("Hair_Smoke_?"),
                hidden("Zoo_?"), hidden("Dray_Hair"), shows("HBV_Panel.png"), hidden("HOV_PanelOil?.png"),
                mirroredOnThe(false, kButton), opacityOnThe(true, kButton, 255), opacityOnThe(false, kButton, 150),
                emits("Soap_Particle.plist", false), emits("partSparkle3.plist", false)}},
              {"the oils have grown", after(1.2), onTheFirstPage},
              {"the next page", then({tapAt(kNext), after(0.35)}), onTheSecondPage},
              {"the next page again", then({after(0.2), tapAt(kNext), after(0.35)}), onTheSecondPage},
              {"back a page", then({tapAt(kPrevious), after(0.35)}), onTheFirstPage},
              {"an oil let go away from the hair",
               then({after(0.2), dragOn("HOV_PanelOil2.png", {100, 400}), after(0.25)}),
               {at("HOV_PanelOil2.png", {384.26, 55.75 - 130}), showsCount(kFirstPage, 3)}},
              {"an oil over the hair",
               then({after(0.4), dragIn("HOV_PanelOil2.png", {390, 620}, 1), after(1)}),
               {at("HOV_PanelOil2.png", {588.8, 887.36}, 4), turned("HOV_PanelOil2.png", -120),
                emits("Soap_Particle.plist"), patient(Face::idle)}},
              {"the oil goes to and fro", after(1), {at("HOV_PanelOil2.png", {688.8, 887.36}, 4)}},
              {"the oil has gone",
               after(3.3),
               {hidden("HOV_PanelOil2.png"), emits("Soap_Particle.plist", false), emits("partSparkle3.plist", false)}},
              {"the hair shines", after(1), {emits("partSparkle3.plist"), patient(Face::happy)}},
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
    treatmentAfter("HairSurgeryView",
                   {{"HairTreatView1", "HSV_ZooEgg.png"},
                    {"HairTreatView2", "HTV2_BG1HairPart1.png"},
                    {"HairTreatView3", "HTV3_background.png"}},
                   4),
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
     3},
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
     3},
    {"StartOfEachGerm",
     {.screen = "HairTreatView2"},
     watchGerms(kFlights, 7),
     eachFlight(kFlights, startOf),
     {"384", "256", "340"},
     true,
     nullptr,
     2},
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
     2},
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
     2},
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
     2},
};
INSTANTIATE_DRAWS(Hair, kDraws);

}  // namespace
}  // namespace stage
