// The stomach's screens, moment by moment, and the draws that they make.
#include "stage/storyboard.h"

namespace stage {
namespace {

using namespace story;

// ---- What shows on these screens.

// The hint hand is out on the screen.
See hintHand(bool out = true) { return out ? shows("Hand_Indication.png") : hidden("Hand_Indication.png"); }
// The hint figure that asks for a tap, looping there.
See tapHint(Vec2 place) {
  return {fmt::format("the tap hint shows at ({}, {})", place.x, place.y), [=](const Game& game) {
            return std::ranges::any_of(game.look().skeletons("Hand_Indicat*"), [&](const Animated& figure) {
              return figure.animation == "Animation_2" && figure.loops && figure.opacity > 0 &&
                     glm::distance(figure.place, place) < 2;
            });
          }};
}
See noTapHint() {
  return {"no tap hint shows", [](const Game& game) {
            return std::ranges::none_of(game.look().skeletons("Hand_Indicat*"), [&](const Animated& figure) {
              return figure.opacity > 0 && game.window().contains(figure.place);
            });
          }};
}

// The x-ray views: they have no file, and the mask's width.
std::vector<Seen> xrayViews(const Game& game) {
  std::vector<Seen> views;
  std::ranges::copy_if(game.look().all(""), std::back_inserter(views),
                       [](const Seen& seen) { return std::lround(seen.box.size().x) == 196; });
  return views;
}
See xrayViewsShow(std::size_t count) {
  return {fmt::format("{} x-ray views show", count), [=](const Game& game) { return xrayViews(game).size() == count; }};
}
See xrayViewAt(Vec2 place) {
  return {fmt::format("an x-ray view stands at ({}, {})", place.x, place.y), [=](const Game& game) {
            const std::vector<Seen> views = xrayViews(game);
            return views.size() == 1 && glm::distance(views.front().centre(), place) < 1;
          }};
}
// The x-ray view is drawn over everything of this picture that shows.
See xrayOver(const std::string& behind) {
  return {"the x-ray view shows over " + behind, [=](const Game& game) {
            const Sight sight = game.look();
            const std::vector<Seen>& all = sight.everything();
            std::optional<std::size_t> view, last;
            for (std::size_t k = 0; k < all.size(); ++k) {
              if (!all[k].showing) continue;
              if (all[k].file.empty() && std::lround(all[k].box.size().x) == 196) view = k;
              if (fits(behind, all[k].file)) last = k;
            }
            return view && last && *view > *last;
          }};
}

// A picture shows at so much of its full width, as it unfolds from its left edge.
[[maybe_unused]] See widthOf(const std::string& pattern, float width, float within = 2) {
  return {fmt::format("{} shows {} wide", pattern, width), [=](const Game& game) {
            const auto thing = game.look().find(pattern);
            return thing && std::abs(thing->box.size().x - width) <= within;
          }};
}
See turnedTo(const std::string& pattern, float angle) {
  return {fmt::format("{} is turned to {}", pattern, angle), [=](const Game& game) {
            const auto thing = game.look().find(pattern);
            return thing && std::abs(thing->rotation - angle) < 0.5f;
          }};
}

See tilted(const std::string& pattern, float least, float most) {
  return {fmt::format("{} is turned by {} to {}", pattern, least, most), [=](const Game& game) {
            const auto thing = game.look().find(pattern);
            return thing && thing->rotation >= least - 0.01f && thing->rotation <= most + 0.01f;
          }};
}

// The only one that shows has been taken from its place.
See carried(const std::string& pattern, Vec2 from) {
  return {fmt::format("{} has been taken from ({}, {})", pattern, from.x, from.y), [=](const Game& game) {
            const std::vector<Seen> all = game.look().all(pattern);
            return all.size() == 1 && glm::distance(all.front().place, from) > 10;
          }};
}

// ---- Ways to a moment on these screens.

// The probe is held this far to the right of its picture's middle, as its picture is mostly empty.
constexpr Vec2 kProbeGrip{320, 0};
Reach holdProbeOver(Vec2 to) {
  return [=](Game& game) {
    game.down(game.placeOf("SSV_UseSonoMove.png") + kProbeGrip);
    game.slide(to, 10);
  };
}
[[maybe_unused]] Reach untilLogged(const std::string& line) {
  return playUntil(line, [=](const Game& game) { return std::ranges::count(game.logLines(), line) > 0; });
}

const Storyboard kBoard[] = {
    {"StomachSurgeryView",
     {.screen = "StomachSurgeryView"},
     {
         {"the start",
          after(0.7),
          {shows("SSV_Background.png"), shows("BS_Light.png"), shows("Character_1_Shadow.png"), patient(Face::sad),
           shows("BS_PlateInjection.png"), shows("BS_Injection.png"), at("BS_Injection.png", {65.51, 235.66}),
           hidden("BS_InjectionUp.png"), hidden("BS_BottleStand.png"), hidden("BS_BloodFillEmpty1.png"),
           hidden("SSV_PnlScanMachin.png"), hidden("SSV_PnlTube.png"), hidden("SSV_UseSonoMachine.png"),
           hidden("SSV_UseSonoMove.png"), hidden("SSV_UseTv1.png"), hidden("SSV_UseTube.png"), hintHand(),
           xrayViewsShow(0), inFront("BS_Injection.png", "BS_PlateInjection.png")}},
         {"the syringe held away from the arm",
          holdOver("BS_Injection.png", {200, 700}),
          {at("BS_Injection.png", {200, 700}), hintHand(false), shows("Round_indication.png")}},
         {"the syringe let go there",
          then({lift(), after(0.5)}),
          {at("BS_Injection.png", {65.51, 235.66}), hidden("Round_indication.png"), patient(Face::sad)}},
         {"the syringe in the arm",
          then({playUntilHeard("Panel Entry.mp3"), after(2.1)}),
          {at("BS_Injection.png", {515.07, 401.46}, 3), turnedTo("BS_Injection.png", -30), patient(Face::sick),
           hidden("BS_InjectionUp.png"), tapHint({535.07, 401.46})}},
         {"the injection",
          then({playUntilHeard("injection.mp3"), after(0.5)}),
          {shows("BS_InjectionUp.png"), turnedTo("BS_InjectionUp.png", -30), hidden("BS_Injection.png"),
           shows("BS_InjectionFill.png"), noTapHint()}},
         {"the syringe emptied", after(0.6), {hidden("BS_InjectionUp.png"), hidden("BS_InjectionFill.png")}},
         {"the first row",
          then({playUntilRows(1), after(1.3)}),
          {checklist(1), hidden("BS_PlateInjection.png"), shows("BS_BottleStand.png")}},
         {"the drip in its place",
          closeChecklist,
          {at("BS_BottleStand.png", {74.75, 691.43}), at("BS_BloodFillEmpty1.png", {214.02, 514.3}),
           filled(100, "BS_BloodInBottle.png"), tapHint({236.33, 395.32}), patient(Face::sick)}},
         {"the drip running",
          then({playUntilHeard("MeterUp.mp3"), after(1.5)}),
          {shows("BS_BloodFill.png"), hidden("BS_BloodFillEmpty1.png"), patient(Face::sick), noTapHint()}},
         {"the bag drained",
          after(1.6),
          {shows("BS_BloodFillEmpty.png"), hidden("BS_BloodFill.png"), filled(0, "BS_BloodInBottle.png"),
           patient(Face::sad)}},
         {"the second row", then({playUntilRows(2), after(1.3)}), {checklist(2)}},
         {"the scanner's panels",
          closeChecklist,
          {hidden("BS_BottleStand.png"), shows("BS_PlateInjection.png"), shows("SSV_PnlScanMachin.png"),
           shows("SSV_PnlTube.png"), opacity("SSV_PnlTube.png", 150, 150), hidden("SSV_UseSonoMachine.png"),
           inFront("SSV_PnlScanMachin.png", "BS_PlateInjection.png"), hintHand()}},
         {"the scan machine held away from its stand",
          holdOver("SSV_PnlScanMachin.png", {500, 700}),
          {hidden("SSV_PnlScanMachin.png"), at("SSV_UseSonoMachine.png", {180, 680}, 3), hintHand(false)}},
         {"the scan machine let go there",
          then({lift(), after(0.5)}),
          {shows("SSV_PnlScanMachin.png"), hidden("SSV_UseSonoMachine.png")}},
         {"the scan machine on its stand",
          then({playUntilHeard("sfxPutItem.mp3"), after(0.6)}),
          {hidden("SSV_PnlScanMachin.png"), at("SSV_UseSonoMachine.png", {300.03, 131.26}),
           opacity("SSV_PnlTube.png", 255, 255), filled(0, "SSV_UseCream.png")}},
         {"the gel squeezed in",
          then({playUntilHeard("Glue_Drop.mp3"), after(0.6)}),
          {shows("SSV_UseTube.png"), hidden("SSV_PnlTube.png"), hidden("BS_PlateInjection.png"),
           inFront("SSV_UseTube.png", "SSV_UseSonoMachine.png")}},
         {"the machine full of gel",
          after(2.3),
          {filled(100, "SSV_UseCream.png"), hidden("SSV_UseTube.png"), shows("SSV_UseSonoMachine.png")}},
         {"the machine on the belly",
          then({playUntilHeard("sfxPutItem.mp3", 2), after(0.6)}),
          {hidden("SSV_UseSonoMachine.png"), shows("SSV_UseSonoMove.png"), at("SSV_UseSonoMove.png", {-10, 508.16}),
           shows("SSV_UseTv1.png"), shows("SSV_UseTv2.png"), shows("SSV_UseTv3.png"), xrayViewsShow(0)}},
         {"the probe on the belly",
          holdProbeOver({300, 600}),
          {xrayViewAt({120, 628.16}), xrayOver("SSV_UseTv?.png"), xrayOver("SSV_UseSonoMove.png"),
           at("SSV_UseSonoMove.png", {-20, 640}, 3), hintHand(false)}},
         {"the probe let go off the spot",
          then({lift(), after(0.6)}),
          {xrayViewsShow(0), at("SSV_UseSonoMove.png", {-10, 508.16}), shows("SSV_UseTv1.png")}},
         {"the spot found",
          then({playUntilHeard("sfxBeep.mp3"), after(0.6)}),
          {xrayViewsShow(1), at("SSV_UseSonoMove.png", {70.64, 435}), shows("SSV_UseTv1.png")}},
         {"the beeps", after(1.2), {xrayViewsShow(1)}},
     }},
    {"StomachTreatmentView1",
     {.screen = "StomachTreatmentView1"},
     {
         {"the start",
          after(2.1),
          {shows("STV1_Background.png"), showsCount("STV1_Dirt[1-5].png", 5), emits("partBubbleStomach.plist"),
           filled(100, "STV1_StomachLiquid.png"), shows("FSV_Plate.png"), at("STV1_Medicine.png", {82.94, 338.52}),
           emits("Soap_Particle.plist", false), hidden("HSV_UseTool1.png"), hidden("STV1_DustbinFront.png"),
           hidden("STV1_Popup.png"), hidden("STV1_ThumbItem?.png"), hidden("STV1_UseItem*"), hintHand(),
           inFront("STV1_Medicine.png", "FSV_Plate.png"), inFront("STV1_StomachLiquid.png", "STV1_Dirt?.png")}},
         {"the medicine let go off the mouth",
          then({dragOn("STV1_Medicine.png", {300, 700}), after(0.6)}),
          {at("STV1_Medicine.png", {82.94, 338.52}), filled(100, "STV1_StomachLiquid.png")}},
         {"the medicine in the mouth",
          then({playUntilHeard("sfxWaterBubble.mp3"), after(1)}),
          {shows("STV1_Medicine.png"), emits("Soap_Particle.plist"), hidden("FSV_Plate.png"), hintHand(false),
           inFront("STV1_StomachLiquid.png", "STV1_Medicine.png")}},
         {"the medicine sunk in",
          after(2.7),
          {hidden("STV1_Medicine.png"), emits("Soap_Particle.plist", false), emits("partBubbleStomach.plist"),
           filled(100, "STV1_StomachLiquid.png")}},
         {"the stomach draining",
          after(1.5),
          {emits("partBubbleStomach.plist", false), showsCount("STV1_Dirt[1-5].png", 5), hidden("HSV_UseTool1.png")}},
         {"the tongs and the bin",
          after(3.5),
          {filled(0, "STV1_StomachLiquid.png"), at("HSV_UseTool1.png", {82.94, 338.52}),
           at("STV1_DustbinFront.png", {207.87, 125.12}), shows("STV1_DustbinBack.png"), shows("HSV_UseTool1_1.png"),
           inFront("STV1_DustbinFront.png", "STV1_DustbinBack.png"), hintHand()}},
         {"a bit in the tongs",
          then({after(1), holdOver("HSV_UseTool1.png", {305, 280}), after(0.7)}),
          {showsCount("STV1_Dirt[1-5].png", 5), carried("STV1_Dirt2.png", {414.72, 251.78}), shows("arrow.png"),
           hintHand(false), inFront("HSV_UseTool1.png", "STV1_Dirt?.png")}},
         {"the bit let go off the bin",
          then({lift(), after(0.4)}),
          {at("STV1_Dirt2.png", {414.72, 251.78}), hidden("arrow.png"), at("HSV_UseTool1.png", {82.94, 338.52})}},
         {"the first bit in the bin",
          then({playUntilHeard("PutItemInOvenSFX.mp3"), after(0.4)}),
          {hidden("arrow.png"), inFront("STV1_DustbinFront.png", "STV1_Dirt?.png"),
           inFront("STV1_Dirt?.png", "STV1_DustbinBack.png")}},
         {"that bit gone", after(0.7), {showsCount("STV1_Dirt[1-5].png", 4)}},
         {"the fifth bit in the bin",
          then({playUntilHeard("PutItemInOvenSFX.mp3", 5), after(1.1)}),
          {showsCount("STV1_Dirt[1-5].png", 0)}},
         {"the tongs and the bin gone",
          after(1.1),
          {hidden("HSV_UseTool1.png"), hidden("STV1_DustbinFront.png"), hidden("STV1_Popup.png")}},
         {"the matching",
          then({playUntilShows("STV1_Popup.png"), after(0.5)}),
          {shows("STV1_Popup.png"), opacity("Tv_PopupBG.png", 200, 200), showsCount("STV1_UseItem?_1.png", 9),
           showsCount("STV1_ThumbItem[1-3].png", 3), hidden("STV1_ThumbItem[4-9].png"), hidden("STV1_PopupBG.png"),
           inFront("STV1_UseItem?_1.png", "STV1_Popup.png"), inFront("STV1_Popup.png", "Tv_PopupBG.png"),
           inFront("STV1_ThumbItem?.png", "STV1_Popup.png")}},
         {"an item on another's outline",
          [](Game& game) { game.drag(game.placeOf("STV1_ThumbItem1.png"), game.placeOf("STV1_UseItem5_1.png")); },
          {showsCount("STV1_UseItem?_1.png", 9), hidden("STV1_UseItem?.png")}},
         {"it shakes", after(0.1), {tilted("STV1_ThumbItem1.png", 5, 20)}},
         {"it has slid home",
          after(1.3),
          {at("STV1_ThumbItem1.png", {137.22, 5.87}), tilted("STV1_ThumbItem1.png", 0, 0)}},
         {"the first match",
          playUntilHeard("sfxPutItem.mp3"),
          {showsCount("STV1_UseItem?_1.png", 8), showsCount("STV1_UseItem?.png", 1),
           showsCount("STV1_ThumbItem?.png", 2)}},
         {"the third match",
          then({playUntilHeard("sfxPutItem.mp3", 3), after(1.3)}),
          {showsCount("STV1_UseItem?.png", 3), showsCount("STV1_ThumbItem[4-6].png", 3),
           hidden("STV1_ThumbItem[1-37-9].png")}},
         {"the sixth match",
          then({playUntilHeard("sfxPutItem.mp3", 6), after(1.3)}),
          {showsCount("STV1_UseItem?.png", 6), showsCount("STV1_ThumbItem[7-9].png", 3),
           hidden("STV1_ThumbItem[1-6].png")}},
         {"the ninth match",
          then({playUntilHeard("sfxPutItem.mp3", 9), after(0.5)}),
          {showsCount("STV1_UseItem?.png", 9), hidden("STV1_UseItem?_1.png"), hidden("STV1_ThumbItem?.png"),
           shows("STV1_PopupBG.png"), inFront("STV1_PopupBG.png", "STV1_Popup.png")}},
         {"the checklist", then({playUntilRows(1), after(1.3)}), {checklist(3), shows("STV1_PopupBG.png")}},
     }},
};
INSTANTIATE_STORYBOARDS(Stomach, kBoard);

}  // namespace
}  // namespace stage
