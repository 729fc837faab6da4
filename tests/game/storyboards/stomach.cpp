// The stomach's screens, moment by moment, and the draws that they make.
#include <array>

#include "stage/storyboard.h"

namespace stage {
namespace {

using namespace story;

// ---- What shows on these screens.

// The hint hand is out on the screen.
See hintHand(bool out = true) { return out ? shows("Hand_Indication.png") : hidden("Hand_Indication.png"); }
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

// What the x-ray view shows, each time it is looked at: a few of its pixels.
using XrayPictures = std::shared_ptr<std::vector<std::vector<engine::Bitmap::Pixel>>>;
Reach lookIntoTheXray(XrayPictures pictures, bool first = false) {
  return [=](Game& game) {
    if (first) pictures->clear();
    const std::vector<Seen> views = xrayViews(game);
    ASSERT_EQ(views.size(), 1u) << "no x-ray view to look into";
    std::vector<engine::Bitmap::Pixel> pixels;
    for (const float across : {0.3f, 0.5f, 0.7f}) {
      for (const float up : {0.3f, 0.5f, 0.7f})
        pixels.push_back(game.pixel(views[0].box.min + views[0].box.size() * Vec2{across, up}));
    }
    pictures->push_back(pixels);
  };
}
// The magnifier's view at a grid of points about its middle, moved by so much.
using XrayGrid = std::shared_ptr<std::vector<engine::Bitmap::Pixel>>;
Reach lookAtTheXrayGrid(XrayGrid grid, Vec2 by = {}) {
  return [=](Game& game) {
    grid->clear();
    for (float across = -40; across <= 40; across += 20) {
      for (float up = -80; up <= 80; up += 40) grid->push_back(game.pixel(Vec2{100, 512} + Vec2{across, up} + by));
    }
  };
}
// What one grid saw, the other sees moved.
See xrayShifted(XrayGrid before, XrayGrid after, const std::string& how) {
  return {"what the x-ray view shows has moved " + how, [=](const Game&) {
            std::set<std::uint32_t> colours;
            for (const engine::Bitmap::Pixel& pixel : *before)
              colours.insert(std::uint32_t(pixel.red) << 16 | pixel.green << 8 | pixel.blue);
            // Not all one colour, so that it could be told where it was.
            return colours.size() > 3 && *before == *after;
          }};
}

// It shows another part of the body than the last time it was looked into.
See xrayMoved(XrayPictures pictures) {
  return {"the x-ray view shows another part of the body",
          [=](const Game&) { return pictures->size() >= 2 && pictures->back() != (*pictures)[pictures->size() - 2]; }};
}

See turnedTo(const std::string& pattern, float angle) {
  return {fmt::format("{} is turned to {}", pattern, angle), [=](const Game& game) {
            const auto thing = game.look().find(pattern);
            return thing && std::abs(thing->rotation - angle) < 0.5f;
          }};
}

// The first bar of this picture stands between these percentages.
See filledBetween(const std::string& pattern, float least, float most) {
  return {fmt::format("{} is {} to {} % full", pattern, least, most), [=](const Game& game) {
            const float percent = game.percentOf(pattern);
            return percent >= least && percent <= most;
          }};
}
// Turned by an angle in this range.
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

// The left glove faces its own way, and the right one the other way.
See gloveFacing() {
  return {"the right glove is the left one mirrored", [](const Game& game) {
            const std::vector<Seen> gloves = game.look().all("STV3_BoxingPunch.png");
            return gloves.size() == 2 && gloves[0].flipX != gloves[1].flipX &&
                   (gloves[0].centre().x < gloves[1].centre().x) == gloves[1].flipX;
          }};
}
// The camera is zoomed in on a fight, or out.
See zoomed(bool in) {
  return {in ? "the camera is zoomed in" : "the camera is zoomed out", [=](const Game& game) {
            const Seen background = game.look().any("STV3_Background.png");
            return std::abs(background.box.size().x / game.window().size().x - (in ? 1.4f : 1)) < 0.02f;
          }};
}

// Particles of this file are in the air.
See sparksFly(const std::string& file) {
  return {file + " has particles in the air", [=](const Game& game) {
            return std::ranges::any_of(game.look().emitters(file),
                                       [](const Emitter& emitter) { return emitter.particles > 0; });
          }};
}

// The fight's sparks are sent out beside the capsule that fights, within so many units of it.
See sparksBesideTheFighter(float within) {
  return {"the sparks fly beside the fighting capsule", [=](const Game& game) {
            const Sight sight = game.look();
            const auto fighter = sight.find("STV3_CapsFight?.png");
            const auto sparks = sight.emitters("partJurmMove.plist");
            return fighter && sparks.size() == 1 && glm::distance(sparks[0].place, fighter->place) < within;
          }};
}

// So many of the bottles that show have their caps on them.
See capsOn(std::size_t count) {
  return {fmt::format("{} bottles have their caps on", count), [=](const Game& game) {
            const Sight sight = game.look();
            const std::vector<Seen> caps = sight.all("SMV_BottleUp.png");
            return std::size_t(std::ranges::count_if(sight.all("SMV_PnlBottle?.png"), [&](const Seen& bottle) {
                     return std::ranges::any_of(caps,
                                                [&](const Seen& cap) { return bottle.box.contains(cap.centre()); });
                   })) == count;
          }};
}

// The punches heard so far alternate, the first one first.
See punchesAlternate() {
  return {"the two punch sounds take turns, the first one first", [](const Game& game) {
            int count = 0;
            for (const std::string& file : game.texts(Event::sound)) {
              if (!fits("sfxFightPunch?.mp3", file)) continue;
              if (file != fmt::format("sfxFightPunch{}.mp3", count++ % 2 + 1)) return false;
            }
            return count > 1;
          }};
}
// The checklist has been shown so many times.
See rowsShown(std::size_t count) {
  return {fmt::format("the checklist has been shown {} times", count),
          [=](const Game& game) { return game.rows().size() == count; }};
}

// This screen runs.
See runs(const std::string& pattern) {
  return {pattern + " runs", [=](const Game& game) { return fits(pattern, game.screen()); }};
}

// The pipe pieces in their order of creation, hidden or not.
std::vector<Seen> pipesInOrder(const Game& game) {
  std::vector<Seen> pipes;
  const Sight sight = game.look();
  std::ranges::copy_if(sight.everything(), std::back_inserter(pipes),
                       [](const Seen& seen) { return seen.file.starts_with("STV2_PipePart"); });
  return pipes;
}

// A tap on one pipe piece, and how far it has turned since.
struct PipeTurn {
  Reach tap() const {
    return [piece = piece, before = before](Game& game) {
      const Seen pipe = pipesInOrder(game).at(piece - 1);
      *before = pipe.rotation;
      game.tap(pipe.centre());
    };
  }
  See turnedBy(float degrees, float within) const {
    return {fmt::format("pipe piece {} has turned by {}", piece, degrees),
            [=, piece = piece, before = before](const Game& game) {
              const float turned = std::fmod(pipesInOrder(game).at(piece - 1).rotation - *before + 720, 360.f);
              return std::abs(turned - degrees) <= within;
            }};
  }
  int piece;
  std::shared_ptr<float> before = std::make_shared<float>();
};

// ---- Ways to a moment on these screens.

// The probe is held this far to the right of its picture's middle, as its picture is mostly empty.
constexpr Vec2 kProbeGrip{320, 0};
Reach holdProbeOver(Vec2 to) {
  return [=](Game& game) {
    game.down(game.placeOf("SSV_UseSonoMove.png") + kProbeGrip);
    game.slide(to, 10);
  };
}
Reach untilLogged(const std::string& line) {
  return playUntil(line, [=](const Game& game) { return std::ranges::count(game.logLines(), line) > 0; });
}

// The page buttons share a picture: the next one is on the right.
Reach tapPageButton(bool next) {
  return [=](Game& game) {
    std::vector<Seen> both = game.look().all("HBV_NextButton.png");
    std::ranges::sort(both, {}, [](const Seen& button) { return button.centre().x; });
    game.tap((next ? both.back() : both.front()).centre());
  };
}

const XrayPictures kProbeXray = std::make_shared<XrayPictures::element_type>(),
                   kMagnifierXray = std::make_shared<XrayPictures::element_type>();
const Watch kMatched{"STV1_UseItem?.png"};
const PipeTurn kFirstPipe{1};
const XrayGrid kXrayGrid = std::make_shared<XrayGrid::element_type>(),
               kXrayGridRight = std::make_shared<XrayGrid::element_type>(),
               kXrayGridDown = std::make_shared<XrayGrid::element_type>(),
               kProbeGrid = std::make_shared<XrayGrid::element_type>(),
               kProbeGridRight = std::make_shared<XrayGrid::element_type>(),
               kProbeGridDown = std::make_shared<XrayGrid::element_type>();
const Watch kStomachGerms{"STV2_StomachJurm1.png"}, kGloves{"STV3_BoxingPunch.png"}, kDose{"SMV_Medicine?.png"};

const Storyboard kBoard[] = {
    {"StomachSurgeryView",
     {.screen = "StomachSurgeryView"},
     {
         {"the set-up",
          atStart,
          {drawnInOrder({"SSV_Background.png", "BS_Light.png", "Character_1_Shadow.png", "Character_1_Body.png",
                         "BS_PlateInjection.png", "BS_Injection.png", "BS_BottleStand.png", "BS_BloodInBottle.png",
                         "BS_BloodBottleEmpty.png", "BS_BloodFillEmpty1.png", "SSV_PnlTube.png",
                         "SSV_PnlScanMachin.png", "SSV_UseTv1.png", "SSV_UseTv[23].png"})},
          {{"SSV_Background.png", {384, 512}, 1},
           {"BS_Light.png", {630.78, 802.93}, 1},
           {"Character_1_Shadow.png", {390.14, 473.62}, 0.6},
           // The patient at 0.6 of its size about the window's middle, 10 to the right and 40 down.
           {.file = "Character_1_Body.png", .at = {394, 472}, .scale = 1, .onScreen = true},
           {.file = "jsonCharacter1*", .at = {394, 561.81}, .onScreen = true},
           {.file = "BS_PlateInjection.png", .at = {-5, 222.61}, .scale = engine::Scale{0, 1}, .anchor = Vec2{0, 0.5}},
           {.file = "DummyInterSect.png", .at = {482.3, 462.1}, .scale = 1, .opacity = 255, .visible = false},
           {.file = "DummyInterSect.png", .at = {482.3, 462.1}, .scale = 1, .opacity = 150, .visible = false},
           {.file = "BS_Injection.png", .at = {65.51, 235.66}, .scale = engine::Scale{1, 0}},
           {.file = "BS_InjectionUp.png", .at = {513.02, 404.53}, .scale = 1, .rotation = -30, .visible = false},
           {.file = "BS_InjectionFill.png", .at = {20, 69}, .scale = 1, .z = -1, .visible = false},
           {.file = "BS_InjectionPush.png", .at = {20, 68}, .scale = 1, .z = -1, .visible = false},
           {"BS_BottleStand.png", {74.75 - 768, 691.43}, 1},
           {"BS_BloodInBottle.png", {130, 273}, 1},
           {"BS_BloodBottleEmpty.png", {95, 270}, 1},
           {"BS_BloodFillEmpty1.png", {214.02 - 768, 514.3}, 1},
           {.file = "SSV_PnlTube.png", .at = {83.56, 354.64}, .scale = 0, .opacity = 150},
           {.file = "SSV_UseSonoMove.png", .at = {-10, 508.16}, .scale = 1, .visible = false},
           {"SSV_PnlScanMachin.png", {-28.37, 163.5}, 0},
           {.file = "SSV_UseTv1.png", .at = {-76.56, 677.8}, .scale = engine::Scale{0, 1}, .anchor = Vec2{0, 0.5}},
           {"SSV_UseTv2.png", {165, 210}, 1},
           {"SSV_UseTv3.png", {165, 210}, 1},
           {.file = "SSV_UseSonoMachine.png", .at = {300.03, 131.26}, .scale = 1, .visible = false},
           {.file = "SSV_UseCream.png", .at = {637, 648}, .scale = 1, .visible = false},
           {.file = "SSV_UseTube.png", .at = {596.99, 441.38}, .scale = 1, .visible = false}}},
         {"the start",
          after(0.7),
          {shows("SSV_Background.png"), at("BS_Light.png", {630.78, 802.93}),
           at("Character_1_Shadow.png", {390.14, 473.62}), patient(Face::sad),
           shows("BS_PlateInjection.png"), shows("BS_Injection.png"), at("BS_Injection.png", {65.51, 235.66}),
           hidden("BS_InjectionUp.png"), hidden("BS_BottleStand.png"), hidden("BS_BloodFillEmpty1.png"),
           hidden("SSV_PnlScanMachin.png"), hidden("SSV_PnlTube.png"), hidden("SSV_UseSonoMachine.png"),
           hidden("SSV_UseSonoMove.png"), hidden("SSV_UseTv1.png"), hidden("SSV_UseTube.png"), hintHand(),
           xrayViewsShow(0), inFront("BS_Injection.png", "BS_PlateInjection.png"), heard({"Popup_Out.mp3"}),
           asked({"interstitialAd"})},
          {{.file = "BS_PlateInjection.png", .at = {-5, 222.61}, .scale = 1, .anchor = Vec2{0, 0.5}},
           {"BS_Injection.png", {65.51, 235.66}, 1}}},
         // The hand glides from the tray to the arm in 1 s, after half a second.
         {"the hint on its way",
          after(0.3),
          {handOnTheWay({76.8, 267.13}, {476.16, 464.41})},
          {{.file = "Hand_Indication.png", .at = {276.48, 365.77}, .scale = 0.5, .rotation = 0, .within = 8}}},
         {"the syringe held away from the arm",
          holdOver("BS_Injection.png", {200, 700}),
          {at("BS_Injection.png", {200, 700}), hintHand(false), shows("Round_indication.png"),
           heard({"ClickSoft.mp3"})},
          {{"BS_Injection.png", {200, 700}, 1}, {"Round_indication.png", {482.3, 462.1}}}},
         // It flies home in 0.4 s.
         {"the syringe on its way home",
          then({lift(), after(0.2)}),
          {},
          {{.file = "BS_Injection.png", .at = {132.76, 467.83}, .within = 22}}},
         {"the syringe let go there",
          after(0.3),
          {at("BS_Injection.png", {65.51, 235.66}), hidden("Round_indication.png"), patient(Face::sad)}},
         {"the hint again", after(1.1), {hintHand(), handOnTheWay({76.8, 267.13}, {476.16, 464.41})}},
         {"the syringe reaches the arm",
          [](Game& game) {
            game.down(game.placeOf("BS_Injection.png"));
            game.move({480, 430});
          },
          {heard({"ClickSoft.mp3", "Panel Entry.mp3"}), patient(Face::sick)}},
         // In 1 s it goes to the arm, shrinks to 0.55 and leans to -30.
         {"the syringe on its way into the arm",
          after(0.5),
          {},
          {{.file = "BS_Injection.png", .at = {497.54, 415.73}, .scale = 0.775f, .rotation = -15, .within = 1.5f}}},
         {"the syringe in the arm",
          then({lift(), after(1.6)}),
          {at("BS_Injection.png", {515.07, 401.46}, 3), turnedTo("BS_Injection.png", -30), patient(Face::sick),
           hidden("BS_InjectionUp.png"), hintFigure({535.07, 401.46})},
          {{"BS_Injection.png", {515.07, 401.46}, 0.55f, -30}}},
         // The plunger goes in by 30 in 1 s, as the syringe empties.
         {"the injection",
          then({playUntilHeard("injection.mp3"), after(0.5)}),
          {shows("BS_InjectionUp.png"), turnedTo("BS_InjectionUp.png", -30), hidden("BS_Injection.png"),
           filledBetween("BS_InjectionFill.png", 45, 55), noHintFigure(), heard({"injection.mp3"})},
          {{"BS_InjectionUp.png", {513.02, 404.53}, 1, -30},
           {.file = "BS_InjectionPush.png", .at = {20, 83}, .z = -1, .mayBeCovered = true, .within = 1}}},
         {"the syringe emptied", after(0.6), {hidden("BS_InjectionUp.png"), hidden("BS_InjectionFill.png")}},
         // The drip comes in from the left in 1 s.
         {"the drip on its way",
          then({playUntilRows(1), after(0.5)}),
          {},
          {{.file = "BS_BottleStand.png", .at = {-309.25, 691.43}, .within = 14},
           {.file = "BS_BloodFillEmpty1.png", .at = {-169.98, 514.3}, .within = 14}}},
         {"the first row",
          after(0.8),
          {checklist(1), hidden("BS_PlateInjection.png"), shows("BS_BottleStand.png")},
          {{.file = "BS_PlateInjection.png", .at = {-5, 222.61}, .scale = engine::Scale{0, 1}},
           {.file = "BS_BottleStand.png", .at = {74.75, 691.43}, .mayBeCovered = true},
           {.file = "BS_BloodFillEmpty1.png", .at = {214.02, 514.3}, .mayBeCovered = true}}},
         {"the drip in its place",
          closeChecklist,
          {at("BS_BottleStand.png", {74.75, 691.43}), at("BS_BloodFillEmpty1.png", {214.02, 514.3}),
           filled(100, "BS_BloodInBottle.png"), hintFigure({236.33, 395.32}), patient(Face::sick)}},
         {"the drip running",
          then({playUntilHeard("MeterUp.mp3"), after(1.5)}),
          {shows("BS_BloodFill.png"), hidden("BS_BloodFillEmpty1.png"), patient(Face::sick), noHintFigure(),
           filledBetween("BS_BloodInBottle.png", 45, 55), heard({"ClickSoft.mp3", "MeterUp.mp3"})},
          {{"BS_BloodFill.png", {214.02, 514.3}, 1}}},
         {"the bag drained",
          after(1.6),
          {shows("BS_BloodFillEmpty.png"), hidden("BS_BloodFill.png"), filled(0, "BS_BloodInBottle.png"),
           patient(Face::sad)},
          {{"BS_BloodFillEmpty.png", {214.02, 514.3}, 1}}},
         {"the second row",
          then({playUntilRows(2), after(1.3)}),
          {checklist(2)},
          {{.file = "BS_BottleStand.png", .at = {74.75 - 768, 691.43}},
           {.file = "BS_BloodFillEmpty.png", .at = {214.02 - 768, 514.3}},
           {.file = "BS_PlateInjection.png", .at = {-5, 222.61}, .scale = 1, .mayBeCovered = true},
           {.file = "SSV_PnlTube.png", .at = {83.56, 354.64}, .scale = 1, .opacity = 150, .mayBeCovered = true},
           {.file = "SSV_PnlScanMachin.png", .at = {-28.37, 163.5}, .scale = 1, .mayBeCovered = true},
           {.file = "DummyInterSect.png", .at = {617.47, 399.93}, .scale = 1, .opacity = 255, .visible = false},
           {.file = "DummyInterSect.png",
            .at = {482.3, 462.1},
            .scale = engine::Scale{3, 6},
            .opacity = 150,
            .visible = false}}},
         {"the scanner's panels",
          closeChecklist,
          {hidden("BS_BottleStand.png"), shows("BS_PlateInjection.png"), shows("SSV_PnlScanMachin.png"),
           shows("SSV_PnlTube.png"), opacity("SSV_PnlTube.png", 150, 150), hidden("SSV_UseSonoMachine.png"),
           inFront("SSV_PnlScanMachin.png", "BS_PlateInjection.png"), hintHand(),
           handOnTheWay({-28.37, 163.5}, {617.47, 399.93})}},
         // The machine hangs 320 to the left of the finger and 20 below it, and the finger's box 120 above it.
         {"the scan machine held away from its stand",
          holdOver("SSV_PnlScanMachin.png", {500, 700}),
          {hidden("SSV_PnlScanMachin.png"), at("SSV_UseSonoMachine.png", {180, 680}, 3), hintHand(false),
           heard({"ClickSoft.mp3"})},
          {{"SSV_UseSonoMachine.png", {180, 680}, 1},
           {.file = "DummyInterSect.png", .at = {500, 820}, .scale = engine::Scale{3, 6}, .visible = false}}},
         {"the scan machine let go there",
          then({lift(), after(0.5)}),
          {shows("SSV_PnlScanMachin.png"), hidden("SSV_UseSonoMachine.png")},
          {{.file = "SSV_UseSonoMachine.png", .at = {-148.37, 163.5}, .visible = false}}},
         {"the hint to the stand again", after(0.6), {handOnTheWay({-28.37, 163.5}, {617.47, 399.93})}},
         {"the scan machine on its stand",
          then({playUntilHeard("sfxPutItem.mp3"), after(0.6)}),
          {hidden("SSV_PnlScanMachin.png"), at("SSV_UseSonoMachine.png", {300.03, 131.26}),
           opacity("SSV_PnlTube.png", 255, 255), filled(0, "SSV_UseCream.png"), heard({"sfxPutItem.mp3"})},
          {{"SSV_UseSonoMachine.png", {300.03, 131.26}, 1},
           {.file = "SSV_PnlTube.png", .at = {83.56, 354.64}, .scale = 1, .opacity = 255},
           {.file = "SSV_UseCream.png", .at = {637, 648}, .scale = 1, .mayBeCovered = true}}},  // still empty
         {"the hint to the gel", after(1.5), {hintHand(), handOnTheWay({83.56, 354.64}, {617.47, 399.93})}},
         // The tube hangs 30 above the finger.
         {"the gel held away from the machine",
          holdOver("SSV_PnlTube.png", {300, 800}),
          {hidden("SSV_PnlTube.png"), heard({"ClickSoft.mp3"}), hintHand(false)},
          {{"SSV_UseTube.png", {300, 830}, 1}}},
         // Let go, it goes back to its panel in 0.5 s and hides, and the panel shows again after 0.5 s.
         {"the gel on its way back",
          then({lift(), after(0.25)}),
          {hidden("SSV_PnlTube.png")},
          {{.file = "SSV_UseTube.png", .at = {191.78, 592.32}, .within = 25}}},
         {"the gel back on its panel",
          after(0.35),
          {shows("SSV_PnlTube.png"), hidden("SSV_UseTube.png")},
          {{.file = "SSV_UseTube.png", .at = {83.56, 354.64}, .visible = false},
           {.file = "SSV_PnlTube.png", .at = {83.56, 354.64}, .scale = 1, .opacity = 255}}},
         {"the hint to the gel again", after(1.6), {hintHand(), handOnTheWay({83.56, 354.64}, {617.47, 399.93})}},
         {"the gel squeezed in",
          then({playUntilHeard("Glue_Drop.mp3"), after(0.6)}),
          {shows("SSV_UseTube.png"), hidden("SSV_PnlTube.png"), hidden("BS_PlateInjection.png"),
           inFront("SSV_UseTube.png", "SSV_UseSonoMachine.png"), heard({"ClickSoft.mp3", "Glue_Drop.mp3"})},
          {{.file = "DummyInterSect.png", .at = {275.46, 487.44}, .scale = 1, .opacity = 255, .visible = false}}},
         // The tube goes to the machine's top in 0.5 s and down its side in 2.3 s; the gel waits 0.4 s and rises in
         // 2 s.
         {"the machine filling",
          after(0.8),
          {filledBetween("SSV_UseCream.png", 45, 55)},
          {{.file = "SSV_UseTube.png", .at = {595.39, 512.57}, .within = 3}}},
         {"the machine full of gel",
          after(2.3),
          {filled(100, "SSV_UseCream.png"), hidden("SSV_UseTube.png"), shows("SSV_UseSonoMachine.png"),
           handOnTheWay({586.75, 402.23}, {275.46, 487.44})}},
         // Where the gel was, the machine is taken now: it hangs 320 left of the finger and 20 below it, and the
         // finger's box 140 above it.
         {"the machine taken where the gel was",
          [](Game& game) {
            game.down({83.56, 354.64});
            game.slide({100, 300}, 5);
          },
          {hidden("SSV_UseTube.png"), hidden("SSV_PnlTube.png"), heard({"ClickSoft.mp3"}), notHeard("Glue_Drop.mp3"),
           hintHand(false)},
          {{"SSV_UseSonoMachine.png", {-220, 280}, 1},
           {.file = "DummyInterSect.png", .at = {100, 440}, .scale = engine::Scale{3, 6}, .visible = false}}},
         {"the machine back on its stand",
          then({lift(), after(0.6)}),
          {},
          {{"SSV_UseSonoMachine.png", {300.03, 131.26}, 1}}},
         {"the hint to the belly again", after(1.1), {hintHand(), handOnTheWay({586.75, 402.23}, {275.46, 487.44})}},
         {"the machine on the belly",
          then({playUntilHeard("sfxPutItem.mp3", 2), after(0.6)}),
          {hidden("SSV_UseSonoMachine.png"), shows("SSV_UseSonoMove.png"), at("SSV_UseSonoMove.png", {-10, 508.16}),
           shows("SSV_UseTv1.png"), shows("SSV_UseTv2.png"), shows("SSV_UseTv3.png"), xrayViewsShow(0)},
          {{"SSV_UseSonoMove.png", {-10, 508.16}, 1},
           {.file = "SSV_UseTv1.png", .at = {-76.56, 677.8}, .scale = 1, .anchor = Vec2{0, 0.5}},
           {.file = "DummyInterSect.png", .at = {398.34, 436.77}, .scale = 1, .opacity = 255, .visible = false}}},
         {"the hint over the belly",
          after(1.5),
          {hintHand(), handOnTheWay({288.77, 465.18}, {459.78, 395.32})}},
         // The probe hangs 320 to the left of the finger and 40 above it, and so does the finger's box, unscaled.
         {"the probe on the belly",
          then({holdProbeOver({300, 600}), lookIntoTheXray(kProbeXray, true)}),
          {xrayViewAt({120, 628.16}), xrayOver("SSV_UseTv?.png"), xrayOver("SSV_UseSonoMove.png"),
           at("SSV_UseSonoMove.png", {-20, 640}, 3), hintHand(false), heard({"ClickSoft.mp3", "x_ray_revel.mp3"})},
          {{"SSV_UseSonoMove.png", {-20, 640}, 1},
           {"", {120, 628.16}, 1},
           {.file = "DummyInterSect.png", .at = {300, 640}, .scale = 1, .opacity = 150, .visible = false}}},
         // What the monitor shows follows the finger on the window: 20 to the right, and 20 down, which the squashed
         // screen makes 16 on the window.
         {"the probe 20 to the right",
          then({lookAtTheXrayGrid(kProbeGrid, {20, 116.16}), [](Game& game) { game.move({320, 600}); },
                lookAtTheXrayGrid(kProbeGridRight, {0, 116.16})}),
          {xrayShifted(kProbeGrid, kProbeGridRight, "20 to the left")}},
         {"the probe 20 down",
          then({[](Game& game) { game.move({320, 580}); }, lookAtTheXrayGrid(kProbeGridDown, {0, 132.16})}),
          {xrayShifted(kProbeGrid, kProbeGridDown, "20 to the left and 16 up")}},
         {"the probe moved over the belly",
          then({[](Game& game) { game.slide({250, 700}, 5); }, lookIntoTheXray(kProbeXray)}),
          {xrayViewAt({120, 628.16}), xrayMoved(kProbeXray)}},
         {"the probe let go off the spot",
          then({lift(), after(0.6)}),
          {xrayViewsShow(0), at("SSV_UseSonoMove.png", {-10, 508.16}), shows("SSV_UseTv1.png")}},
         {"the spot found",
          then({playUntilHeard("sfxBeep.mp3"), after(0.6)}),
          {xrayViewsShow(1), at("SSV_UseSonoMove.png", {70.64, 435}), shows("SSV_UseTv1.png"),
           soundHeard("sfxBeep.mp3", 2)},
          {{"SSV_UseSonoMove.png", {70.64, 435}, 1}}},
         {"the beeps", after(1.2), {xrayViewsShow(1), soundHeard("sfxBeep.mp3", 3)}},
         {"just before the hand-over", after(1.1), {xrayViewsShow(1), soundHeard("sfxBeep.mp3", 3), runs("StomachSurgeryView")}},
         {"the hand-over", after(0.2), {runs("StomachTreatmentView*")}},
     }},
    {"StomachTreatmentView1",
     {.screen = "StomachTreatmentView1"},
     {
         {"the set-up",
          atStart,
          {drawnInOrder({"STV1_Background.png", "STV1_Dirt?.png", "FSV_Plate.png", "HSV_UseTool1_1.png",
                         "HSV_UseTool1.png", "STV1_DustbinBack.png", "STV1_DustbinFront.png",
                         "STV1_StomachLiquid.png", "STV1_Medicine.png", "STV1_Popup.png", "STV1_UseItem?_1.png",
                         "STV1_ThumbItem?.png"})},
          {{.file = "STV1_Background.png", .at = {384, 512}, .scale = 1, .z = 0},
           {.file = "STV1_Dirt1.png", .at = {634.88, 383.04}, .scale = 1, .z = 0, .mayBeCovered = true},
           {.file = "STV1_Dirt2.png", .at = {414.72, 251.78}, .scale = 1, .z = 0, .mayBeCovered = true},
           {.file = "STV1_Dirt3.png", .at = {526.34, 479.76}, .scale = 1, .z = 0, .mayBeCovered = true},
           {.file = "STV1_Dirt4.png", .at = {684.03, 539.63}, .scale = 1, .z = 0, .mayBeCovered = true},
           {.file = "STV1_Dirt5.png", .at = {548.86, 268.67}, .scale = 1, .z = 0, .mayBeCovered = true},
           {.file = "partBubbleStomach.plist", .at = {606.21, 462.1}, .scale = 1, .z = 0},
           {.file = "STV1_StomachLiquid.png", .at = {529.41, 425.26}, .scale = 1, .z = 3},
           {.file = "FSV_Plate.png", .at = {0, 334.68}, .scale = engine::Scale{0, 1}, .anchor = Vec2{0, 0.5}, .z = 0},
           {.file = "STV1_Medicine.png", .at = {82.94, 338.52}, .scale = 0, .z = 4},
           {.file = "Soap_Particle.plist", .at = {55, 75}, .scale = 1},
           {.file = "HSV_UseTool1.png", .at = {82.94 - 768, 338.52}, .scale = 1, .z = 0},
           // The jaw hangs from its top left corner, 70 left of the tongs' middle and 75 above it.
           {.file = "HSV_UseTool1_1.png", .at = {0, 150}, .scale = 1, .rotation = -10, .anchor = Vec2{0, 1}, .z = -1},
           {.file = "DummyInterSect.png", .at = {595.97, 642.49}, .scale = 1, .z = 0, .visible = false},
           {.file = "DummyInterSect.png", .at = {204.8, 178.09}, .scale = 1, .z = 10, .visible = false},
           {.file = "STV1_DustbinFront.png", .at = {207.87 - 768, 125.12}, .scale = 1, .z = 2},
           {.file = "STV1_DustbinBack.png", .at = {98, 95}, .scale = 1, .z = -2},
           {.file = "STV1_Dirt[1-5].png", .at = {115, 65}, .scale = 1, .z = -1, .visible = false},
           {.file = "Tv_PopupBG.png", .at = {384, 512}, .scale = 1, .z = 1, .opacity = 0},
           {"STV1_Popup.png", {384, 597.21}, 1},
           {.file = "STV1_UseItem1_1.png", .at = {194.56, 778.9}, .scale = 1, .z = 0},
           {.file = "STV1_UseItem2_1.png", .at = {379.9, 778.9}, .scale = 1, .z = 0},
           {.file = "STV1_UseItem3_1.png", .at = {566.3, 778.9}, .scale = 1, .z = 0},
           {.file = "STV1_UseItem4_1.png", .at = {194.51, 594.13}, .scale = 1, .z = 0},
           {.file = "STV1_UseItem5_1.png", .at = {379.9, 594.13}, .scale = 1, .z = 0},
           {.file = "STV1_UseItem6_1.png", .at = {566.3, 594.13}, .scale = 1, .z = 0},
           {.file = "STV1_UseItem7_1.png", .at = {194.51, 409.91}, .scale = 1, .z = 0},
           {.file = "STV1_UseItem8_1.png", .at = {379.9, 409.91}, .scale = 1, .z = 0},
           {.file = "STV1_UseItem9_1.png", .at = {566.3, 409.91}, .scale = 1, .z = 0},
           // The slots along the bottom, lowered by the tall layout's 130.
           {.file = "STV1_ThumbItem1.png", .at = {137.22, 5.87}, .scale = 0, .z = 1},
           {.file = "STV1_ThumbItem2.png", .at = {384, 7.4}, .scale = 0, .z = 1},
           {.file = "STV1_ThumbItem3.png", .at = {631.95, 12.78}, .scale = 0, .z = 1},
           {.file = "STV1_ThumbItem4.png", .at = {137.22, 5.87}, .scale = 0, .z = 1},
           {.file = "STV1_ThumbItem5.png", .at = {384, 7.4}, .scale = 0, .z = 1},
           {.file = "STV1_ThumbItem6.png", .at = {631.95, 12.78}, .scale = 0, .z = 1},
           {.file = "STV1_ThumbItem7.png", .at = {137.22, 5.87}, .scale = 0, .z = 1},
           {.file = "STV1_ThumbItem8.png", .at = {384, 7.4}, .scale = 0, .z = 1},
           {.file = "STV1_ThumbItem9.png", .at = {631.95, 12.78}, .scale = 0, .z = 1},
           {.file = "STV1_PopupBG.png", .at = {384, 597.21}, .scale = 1, .visible = false}}},
         // The first row of thumbnails grows in 0.5 s each, a quarter of a second apart.
         {"the thumbnails growing",
          after(0.4),
          {asked({})},
          {{.file = "STV1_ThumbItem1.png", .at = {137.22, 5.87}, .scale = 0.3f, .scaleWithin = 0.07f},
           {.file = "STV1_ThumbItem2.png", .at = {384, 7.4}, .scale = 0, .scaleWithin = 0.04f},
           {.file = "STV1_ThumbItem3.png", .at = {631.95, 12.78}, .scale = 0}}},
         // The plate bounces open after half a second; the medicine waits a second and grows in 0.5 s.
         {"the medicine growing",
          after(0.85),
          {heard({"Popup_Out.mp3"})},
          {{.file = "STV1_Medicine.png", .at = {82.94, 338.52}, .scale = 0.5f, .scaleWithin = 0.07f},
           {.file = "FSV_Plate.png", .at = {0, 334.68}, .scale = 1, .mayBeCovered = true},
           {"STV1_ThumbItem1.png", {137.22, 5.87}, 1},
           {"STV1_ThumbItem2.png", {384, 7.4}, 1},
           {"STV1_ThumbItem3.png", {631.95, 12.78}, 1},
           {"STV1_ThumbItem4.png", {137.22, 5.87}, 0}}},
         {"the start",
          after(0.85),
          {shows("STV1_Background.png"), showsCount("STV1_Dirt[1-5].png", 5), emits("partBubbleStomach.plist"),
           filled(100, "STV1_StomachLiquid.png"), shows("FSV_Plate.png"), at("STV1_Medicine.png", {82.94, 338.52}),
           emits("Soap_Particle.plist", false), hidden("HSV_UseTool1.png"), hidden("STV1_DustbinFront.png"),
           hidden("STV1_Popup.png"), hidden("STV1_ThumbItem?.png"), hidden("STV1_UseItem*"), hintHand(),
           inFront("STV1_Medicine.png", "FSV_Plate.png"), inFront("STV1_StomachLiquid.png", "STV1_Dirt?.png"),
           handOnTheWay({82.94, 338.52}, {595.97, 642.49})},
          {{.file = "STV1_Medicine.png", .at = {82.94, 338.52}, .scale = 1, .z = 4}}},
         {"the medicine held off the mouth",
          holdOver("STV1_Medicine.png", {300, 700}),
          {heard({"ClickSoft.mp3"}), hintHand(false)},
          {{"STV1_Medicine.png", {300, 720}, 1}}},
         {"the medicine let go off the mouth",
          then({lift(), after(0.6)}),
          {at("STV1_Medicine.png", {82.94, 338.52}), filled(100, "STV1_StomachLiquid.png")},
          {{"STV1_Medicine.png", {82.94, 338.52}, 1}}},
         {"the hint again", after(0.6), {handOnTheWay({82.94, 338.52}, {595.97, 642.49})}},
         // It goes into the mouth in 0.5 s, and down into the stomach in 2 s, behind the liquid from 0.5 s on.
         {"the medicine in the mouth",
          then({playUntilHeard("sfxWaterBubble.mp3"), after(1)}),
          {shows("STV1_Medicine.png"), emits("Soap_Particle.plist"), hidden("FSV_Plate.png"), hintHand(false),
           inFront("STV1_StomachLiquid.png", "STV1_Medicine.png"), heard({"sfxWaterBubble.mp3"})},
          {{.file = "STV1_Medicine.png", .at = {589.06, 565.54}, .z = 1, .mayBeCovered = true, .within = 6},
           {.file = "STV1_StomachLiquid.png", .at = {529.41, 425.26}, .z = 1},
           {.file = "FSV_Plate.png", .at = {0, 334.68}, .scale = engine::Scale{0, 1}}}},
         {"the medicine sunk in",
          after(2.7),
          {hidden("STV1_Medicine.png"), emits("Soap_Particle.plist", false), emits("partBubbleStomach.plist"),
           filled(100, "STV1_StomachLiquid.png")}},
         // The liquid waits 4 s, and drains in 2.27 s.
         {"the stomach draining",
          after(1.5),
          {emits("partBubbleStomach.plist", false), showsCount("STV1_Dirt[1-5].png", 5), hidden("HSV_UseTool1.png"),
           filledBetween("STV1_StomachLiquid.png", 44, 50), heard({"MeterUp.mp3"}), praised()}},
         // A second after it has drained, the tongs and the bin come in from the left in 1 s.
         {"the tongs on their way",
          after(2.57),
          {},
          {{.file = "HSV_UseTool1.png", .at = {-301.06, 338.52}, .within = 14},
           {.file = "STV1_DustbinFront.png", .at = {-176.13, 125.12}, .within = 14}}},
         {"the tongs and the bin",
          after(0.93),
          {filled(0, "STV1_StomachLiquid.png"), at("HSV_UseTool1.png", {82.94, 338.52}),
           at("STV1_DustbinFront.png", {207.87, 125.12}), shows("STV1_DustbinBack.png"),
           turnedTo("HSV_UseTool1_1.png", -10), inFront("STV1_DustbinFront.png", "STV1_DustbinBack.png"), hintHand(),
           handOnTheWay({82.94, 338.52}, {634.88, 383.04})},
          {{.file = "HSV_UseTool1.png", .at = {82.94, 338.52}, .scale = 1, .z = 0},
           {.file = "STV1_DustbinFront.png", .at = {207.87, 125.12}, .scale = 1, .z = 2}}},
         // The tongs hang 80 to the right of the finger and 10 below it, their tips' box 110 to the right and 30 below.
         {"a bit in the tongs",
          then({after(1), holdOver("HSV_UseTool1.png", {305, 280}), after(0.7)}),
          {showsCount("STV1_Dirt[1-5].png", 5), carried("STV1_Dirt2.png", {414.72, 251.78}), shows("arrow.png"),
           hintHand(false), turnedTo("HSV_UseTool1_1.png", 0), inFront("HSV_UseTool1.png", "STV1_Dirt?.png"),
           heard({"ClickSoft.mp3", "ItemPickSFX.mp3"})},
          {{.file = "HSV_UseTool1.png", .at = {385, 270}, .z = 10},
           {.file = "DummyInterSect.png", .at = {415, 250}, .scale = 1, .visible = false},
           {.file = "STV1_Dirt2.png", .at = {115, 65}, .scale = 1, .z = -1},
           {.file = "STV1_Dirt2.png", .at = {414.72, 251.78}, .visible = false},
           {.file = "HSV_UseTool1_1.png", .at = {0, 150}, .rotation = 0},
           {.file = "arrow.png", .at = {201.73, 255.62}, .scale = 0.5f, .rotation = 0, .within = 6}}},
         {"the bit let go off the bin",
          then({lift(), after(0.4)}),
          {at("STV1_Dirt2.png", {414.72, 251.78}), hidden("arrow.png"), at("HSV_UseTool1.png", {82.94, 338.52}),
           turnedTo("HSV_UseTool1_1.png", -10)},
          {{"STV1_Dirt2.png", {414.72, 251.78}, 1}, {.file = "STV1_Dirt2.png", .at = {115, 65}, .visible = false}}},
         // The bit drops into the bin in one jump of 180 in 0.8 s, between its back and its front, and the bin swells
         // to 1.02 in 0.5 s.
         // The first bit taken, and dropped into the bin.
         {"the first bit in the bin",
          then({[](Game& game) {
                  game.down(game.placeOf("HSV_UseTool1.png"));
                  game.move(Vec2{634.88, 383.04} - Vec2{110, -30});
                  game.move(Vec2{204.8, 178.09} - Vec2{110, -30});
                  game.up();
                },
                after(0.4)}),
          {hidden("arrow.png"), inFront("STV1_DustbinFront.png", "STV1_Dirt?.png"),
           inFront("STV1_Dirt?.png", "STV1_DustbinBack.png"), heard({"Popup_Come.mp3", "PutItemInOvenSFX.mp3"})},
          {{.file = "STV1_Dirt?.png", .at = {106.5, 240}, .scale = 1, .z = -1, .within = 3},
           {.file = "STV1_DustbinFront.png", .at = {207.87, 125.12}, .scale = 1.016f, .scaleWithin = 0.003f}}},
         {"that bit gone", after(0.7), {showsCount("STV1_Dirt[1-5].png", 4), hidden("STV1_Dirt1.png")}},
         // Once the tongs are home, the hand points at the next bit that is not in the bin.
         {"the hint to the next bit", after(0.8), {hintHand(), handOnTheWay({82.94, 338.52}, {414.72, 251.78})}},
         {"the fifth bit in the bin",
          then({playUntilHeard("PutItemInOvenSFX.mp3", 5), after(1.1)}),
          {showsCount("STV1_Dirt[1-5].png", 0)}},
         // A second after the last bit, the tongs and the bin go off to the left in 1 s.
         {"the bin on its way off",
          after(0.4),
          {},
          // It covers 16 units a step.
          {{.file = "STV1_DustbinFront.png", .at = {-280.07, 125.12}, .within = 40}}},
         {"the tongs and the bin gone",
          after(0.7),
          {hidden("HSV_UseTool1.png"), hidden("STV1_DustbinFront.png"), hidden("STV1_Popup.png")},
          {{"STV1_DustbinFront.png", {-768, 125.12}}}},
         {"the matching",
          then({playUntilShows("STV1_Popup.png"), after(0.5)}),
          {shows("STV1_Popup.png"), opacity("Tv_PopupBG.png", 200, 200), showsCount("STV1_UseItem?_1.png", 9),
           showsCount("STV1_ThumbItem[1-3].png", 3), hidden("STV1_ThumbItem[4-9].png"), hidden("STV1_PopupBG.png"),
           inFront("STV1_UseItem?_1.png", "STV1_Popup.png"), inFront("STV1_Popup.png", "Tv_PopupBG.png"),
           inFront("STV1_ThumbItem?.png", "STV1_Popup.png"), heard({"PanelOut.mp3"})},
          {{"STV1_Popup.png", {384, 597.21}, 1}, {.file = "Tv_PopupBG.png", .at = {384, 512}, .opacity = 200}}},
         {"an item on another's outline",
          [](Game& game) { game.drag(game.placeOf("STV1_ThumbItem1.png"), game.placeOf("STV1_UseItem5_1.png")); },
          {showsCount("STV1_UseItem?_1.png", 9), hidden("STV1_UseItem?.png"), heard({"ClickSoft.mp3", "sfxWrong.mp3"})},
          {{"STV1_ThumbItem1.png", {379.9, 614.13}, 1}}},
         // It turns by 20 and back, 0.2 s each, twice, and slides home in 0.5 s.
         {"it shakes",
          after(0.1),
          {tilted("STV1_ThumbItem1.png", 5, 20)},
          {{.file = "STV1_ThumbItem1.png", .at = {379.9, 614.13}, .rotation = 10, .turnWithin = 3}}},
         {"it has slid home",
          after(1.3),
          {at("STV1_ThumbItem1.png", {137.22, 5.87}), tilted("STV1_ThumbItem1.png", 0, 0)},
          {{"STV1_ThumbItem1.png", {137.22, 5.87}, 1, 0}}},
         // Held 20 below its middle, the first thumbnail is let go over its own outline.
         {"the first match",
          [](Game& game) { game.drag(game.placeOf("STV1_ThumbItem1.png"), {194.56, 758.9}); },
          {showsCount("STV1_UseItem?_1.png", 8), showsCount("STV1_UseItem?.png", 1),
           showsCount("STV1_ThumbItem?.png", 2), heard({"ClickSoft.mp3", "sfxPutItem.mp3"})},
          {{"STV1_UseItem1.png", {194.56, 778.9}}}},
         {"its picture grown",
          after(0.3),
          {},
          {{.file = "STV1_UseItem1.png", .at = {194.56, 778.9}, .scale = 1.1f, .scaleWithin = 0.03f}}},
         {"its picture bounces", kMatched.over(0.5), {kMatched.pulses(8)}, {{"STV1_UseItem1.png", {194.56, 778.9}, 1}}},
         {"the third match",
          then({playUntilHeard("sfxPutItem.mp3", 3), after(1.3)}),
          {showsCount("STV1_UseItem?.png", 3), showsCount("STV1_ThumbItem[4-6].png", 3),
           hidden("STV1_ThumbItem[1-37-9].png")},
          {{"STV1_ThumbItem4.png", {137.22, 5.87}, 1},
           {"STV1_ThumbItem5.png", {384, 7.4}, 1},
           {"STV1_ThumbItem6.png", {631.95, 12.78}, 1},
           {"STV1_ThumbItem7.png", {137.22, 5.87}, 0}}},
         {"the sixth match",
          then({playUntilHeard("sfxPutItem.mp3", 6), after(1.3)}),
          {showsCount("STV1_UseItem?.png", 6), showsCount("STV1_ThumbItem[7-9].png", 3),
           hidden("STV1_ThumbItem[1-6].png")},
          {{"STV1_ThumbItem7.png", {137.22, 5.87}, 1},
           {"STV1_ThumbItem8.png", {384, 7.4}, 1},
           {"STV1_ThumbItem9.png", {631.95, 12.78}, 1}}},
         // The picture of them all grows to 1.1 in 0.2 s, and back in 0.2 s.
         {"the ninth match",
          then({playUntilHeard("sfxPutItem.mp3", 9), after(0.2)}),
          {heard({"sfxPutItem.mp3", "sfxPutItem.mp3", "sfxPutItem.mp3", "sfxsuccess.mp3"})},
          {{"STV1_PopupBG.png", {384, 597.21}, 1.1f}}},
         {"all matched",
          after(0.3),
          {showsCount("STV1_UseItem?.png", 9), hidden("STV1_UseItem?_1.png"), hidden("STV1_ThumbItem?.png"),
           showsEach("STV1_UseItem{}.png", 9), shows("STV1_PopupBG.png"), inFront("STV1_PopupBG.png", "STV1_Popup.png")},
          {{"STV1_PopupBG.png", {384, 597.21}, 1}}},
         {"the checklist", then({playUntilRows(1), after(1.3)}), {checklist(3), shows("STV1_PopupBG.png")}},
     }},
    {"StomachTreatmentView2",
     {.screen = "StomachTreatmentView2"},
     {
         {"the set-up",
          atStart,
          {drawnInOrder({"STV1_Background.png", "STV2_StomachGreen.png", "STV2_StomachRed.png", "STV2_StomachJurm1.png",
                         "FruitJugPanel.png", "STV2_GlassWater.png", "STV2_GlassFront.png", "STV2_GlassBack.png",
                         "STV2_StomachWater.png", "STV2_PopupBG.png", "STV2_Progress?.png", "STV2_PipePart?.png",
                         "STV2_StomachJurm2.png"})},
          {{.file = "STV1_Background.png", .at = {384, 512}, .scale = 1, .z = 0},
           {.file = "STV2_StomachRed.png", .at = {422.91, 439.08}, .scale = 1, .z = 0},
           {.file = "STV2_StomachGreen.png", .at = {422.91, 439.08}, .scale = 1, .z = 0, .mayBeCovered = true},
           {.file = "STV2_StomachJurm1.png", .at = {557.06, 361.55}, .scale = 1, .z = 0},
           {.file = "STV2_StomachJurm1.png", .at = {557.06, 462.87}, .scale = 1, .z = 0},
           {.file = "STV2_StomachJurm1.png", .at = {651.26, 511.23}, .scale = 1, .z = 0},
           {.file = "STV2_StomachJurm1.png", .at = {646.14, 412.98}, .scale = 1, .z = 0},
           {.file = "STV2_StomachWater.png", .at = {422.91, 439.08}, .scale = 1, .z = 3, .mayBeCovered = true},  // empty
           {.file = "FruitJugPanel.png", .at = {0, 134.68}, .scale = engine::Scale{0, 1}, .anchor = Vec2{0, 0.5}, .z = 0},
           {.file = "STV2_GlassFront.png", .at = {158.72 - 768, 237.96}, .scale = 1, .z = 0},
           {.file = "STV2_GlassWater.png", .at = {65, 115}, .scale = 1, .z = -1},
           {.file = "STV2_GlassBack.png", .at = {65, 115}, .scale = 1, .z = 0},
           {.file = "DummyInterSect.png", .at = {609.28, 581.09}, .scale = 1, .z = 10, .visible = false},
           {.file = "partWaterGlass.plist", .at = {532.48, 613.33}, .scale = 1, .z = 1},
           {.file = "Tv_PopupBG.png", .at = {384, 512}, .scale = 1, .z = 0, .opacity = 0},
           {"STV2_PopupBG.png", {381.95, 535.03}, 1},
           {"STV2_Progress1.png", {220.16, 596.44}, 1, 0},
           {"STV2_Progress2.png", {303.1, 399.93}, 1, 0},
           {"STV2_Progress3.png", {385.02, 530.42}, 1, 0},
           {"STV2_Progress2.png", {470.02, 659.38}, 1, 180},
           {"STV2_Progress1.png", {551.94, 466.71}, 1, 0},
           {"STV2_PipePart1.png", {220.16, 725.4}, 1},
           {"STV2_PipePart1.png", {220.16, 594.9}, 1},
           {"STV2_PipePart1.png", {220.16, 464.41}, 1},
           {"STV2_PipePart2.png", {242.69, 339.29}, 1},
           {"STV2_PipePart2.png", {363, 339.29}, 1},
           {"STV2_PipePart1.png", {386.05, 465.24}, 1},
           {"STV2_PipePart1.png", {386.05, 596.44}, 1},
           {"STV2_PipePart2.png", {409.58, 722.03}, 1},
           {"STV2_PipePart2.png", {528.38, 722.33}, 1},
           {"STV2_PipePart1.png", {550.91, 597.97}, 1},
           {"STV2_PipePart1.png", {550.91, 467.48}, 1},
           {"STV2_PipePart1.png", {550.91, 336.98}, 1},
           {.file = "STV2_StomachJurm2.png", .at = {0, 0}, .scale = 0, .opacity = 150}}},
         // Each germ waits a quarter of a second for its number, then steps 5 to the left in 0.5 s and back, and so on.
         {"the germs wobbling",
          after(0.45),
          {asked({})},
          {{.file = "STV2_StomachJurm1.png", .at = {555.06, 361.55}, .within = 0.6f},
           {.file = "STV2_StomachJurm1.png", .at = {557.06, 462.87}, .within = 0.6f}}},
         // As the plate bounces open, after half a second, the glass comes in from the left in 0.5 s.
         {"the glass coming",
          after(0.35),
          {heard({"Popup_Out.mp3"})},
          {{.file = "STV2_GlassFront.png", .at = {-148.48, 237.96}, .within = 14}}},
         {"the germs' second round",
          after(0.95),
          {},
          {{.file = "STV2_StomachJurm1.png", .at = {554.56, 361.55}, .within = 0.6f},
           {.file = "STV2_StomachJurm1.png", .at = {557.06, 462.87}, .within = 0.6f},
           {.file = "STV2_StomachJurm1.png", .at = {651.26, 511.23}, .within = 0.6f},
           {.file = "STV2_StomachJurm1.png", .at = {643.64, 412.98}, .within = 0.6f},
           {.file = "FruitJugPanel.png", .at = {0, 134.68}, .scale = 1, .mayBeCovered = true},
           {"STV2_GlassFront.png", {158.72, 237.96}, 1}}},
         {"the start",
          then({after(0.1), kStomachGerms.over(2)}),
          {shows("STV1_Background.png"), shows("STV2_StomachRed.png"), kStomachGerms.moves(3),
           inFront("STV2_StomachRed.png", "STV2_StomachGreen.png"), showsCount("STV2_StomachJurm1.png", 4),
           hidden("STV2_StomachJurm2.png"), filled(0, "STV2_StomachWater.png"), shows("FruitJugPanel.png"),
           at("STV2_GlassFront.png", {158.72, 237.96}), filled(100, "STV2_GlassWater.png"),
           inFront("STV2_GlassFront.png", "STV2_GlassWater.png"), inFront("STV2_GlassBack.png", "STV2_GlassFront.png"),
           emits("partWaterGlass.plist", false), hidden("STV2_PopupBG.png"), hidden("STV2_PipePart?.png"), hintHand(),
           handOnTheWay({155.65, 201.88}, {587.78, 513.54})}},
         {"the glass held off the mouth",
          holdOver("STV2_GlassFront.png", {300, 800}),
          {heard({"ClickSoft.mp3"}), hintHand(false)},
          {{"STV2_GlassFront.png", {300, 800}, 1}}},
         {"the glass let go off the mouth",
          then({lift(), after(0.5)}),
          {at("STV2_GlassFront.png", {158.72, 237.96}), filled(100, "STV2_GlassWater.png")},
          {{"STV2_GlassFront.png", {158.72, 237.96}, 1}}},
         {"the hint again", after(2.1), {hintHand(), handOnTheWay({155.65, 201.88}, {587.78, 513.54})}},
         {"the glass at the mouth",
          [](Game& game) {
            game.down(game.placeOf("STV2_GlassFront.png"));
            game.move({520, 580});
          },
          {heard({"ClickSoft.mp3"}), hintHand(false)}},
         // In 1 s it leans to 60 as it goes over the mouth.
         {"the glass tipping",
          after(0.5),
          {},
          {{.file = "STV2_GlassFront.png", .at = {463.27, 588.99}, .rotation = 30, .within = 3, .turnWithin = 3}}},
         {"the water pouring",
          then({lift(), after(0.6)}),
          {at("STV2_GlassFront.png", {406.53, 597.97}), turnedTo("STV2_GlassFront.png", 60),
           emits("partWaterGlass.plist"), hidden("FruitJugPanel.png"), hintHand(false),
           showsCount("STV2_StomachJurm1.png", 4), opacity("STV2_StomachRed.png", 255), heard({"sfxWaterSplash.mp3"})},
          {{"STV2_GlassFront.png", {406.53, 597.97}, 1, 60}}},
         // The glass empties in 3 s, and the stomach fills in 4 s.
         {"half the glass poured",
          after(1.4),
          {filledBetween("STV2_GlassWater.png", 45, 55), filledBetween("STV2_StomachWater.png", 34, 41)}},
         // After 3 s of water the glass stands up again in 1 s, as the red stomach fades in 1 s.
         {"the water in",
          after(2),
          {emits("partWaterGlass.plist", false), filled(0, "STV2_GlassWater.png"),
           showsCount("STV2_StomachJurm2.png", 4), hidden("STV2_StomachJurm1.png"),
           opacity("STV2_StomachRed.png", 1, 254), inFront("STV2_StomachWater.png", "STV2_StomachGreen.png")},
          {{.file = "STV2_GlassFront.png", .at = {406.53, 597.97}, .rotation = 30, .turnWithin = 6},
           {.file = "STV2_StomachJurm2.png", .at = {557.06, 361.55}, .scale = 1, .within = 5}}},  // where it wobbles
         // Then it goes off to the left in 1 s.
         {"the stomach green",
          after(1.1),
          {hidden("STV2_StomachRed.png"), shows("STV2_StomachGreen.png"), filled(100, "STV2_StomachWater.png")},
          {{.file = "STV2_GlassFront.png", .at = {-298.19, 597.97}, .rotation = 0, .within = 45}}},
         {"the pipes",
          then({playUntilShows("STV2_PopupBG.png"), after(0.5)}),
          {hidden("STV2_GlassFront.png"), opacity("Tv_PopupBG.png", 200, 200), showsCount("STV2_PipePart1.png", 8),
           showsCount("STV2_PipePart2.png", 4), inFront("STV2_PipePart?.png", "STV2_PopupBG.png"),
           inFront("STV2_PopupBG.png", "Tv_PopupBG.png"), filled(0, "STV2_Progress1.png"), heard({"PanelOut.mp3"})},
          {{.file = "Tv_PopupBG.png", .at = {384, 512}, .opacity = 200}, {"STV2_PopupBG.png", {381.95, 535.03}, 1}}},
         // A tapped piece turns by a quarter in 0.2 s.
         {"a piece tapped", kFirstPipe.tap(), {heard({"sfxFrameMove.mp3"})}},
         {"the piece half turned", after(0.1), {kFirstPipe.turnedBy(45, 16)}},
         {"the piece turned", after(0.4), {kFirstPipe.turnedBy(90, 0.5f)}},
         {"the water let into the pipes",
          playUntil("the water running", [](const Game& game) { return game.percentOf("STV2_Progress1.png") > 0; }),
          {showsCount("STV2_PipePart?.png", 12), filled(0, "STV2_Progress3.png")}},
         // Each stretch fills in 2 s, the first at once; a bubble bursts every 0.7 s.
         {"the first stretch half full",
          after(1),
          {filledBetween("STV2_Progress1.png", 45, 55), heard({"BubbleBlast1.mp3"})}},
         {"the last stretch full",
          after(7.5),
          {filled(100, "STV2_Progress3.png"), filled(100, "STV2_Progress1.png"),
           inFront("STV2_PipePart?.png", "STV2_Progress1.png"),
           heard({"BubbleBlast2.mp3", "BubbleBlast3.mp3", "BubbleBlast4.mp3", "BubbleBlast5.mp3", "BubbleBlast6.mp3",
                  "BubbleBlast7.mp3", "BubbleBlast8.mp3", "BubbleBlast9.mp3", "BubbleBlast10.mp3",
                  "BubbleBlast11.mp3", "BubbleBlast12.mp3"})}},
         // A second after the last stretch is full, the first germ comes in at the top of the pipes, grows in 0.4 s,
         // and goes down the first pipe in 1 s.
         {"a germ flushed in",
          after(1.0),
          {at("STV2_StomachJurm2.png", {221.18, 764.55}, 30), opacity("STV2_StomachJurm2.png", 150, 255)},
          {{.file = "STV2_StomachJurm2.png", .at = {221.18, 764.55}, .scale = 0.75f, .opacity = 150, .scaleWithin = 0.1f}}},
         {"a germ flushed down",
          after(0.6),
          {},
          {{.file = "STV2_StomachJurm2.png", .at = {222.21, 572.65}, .scale = 1, .opacity = 150, .within = 14}}},
         {"the checklist", then({playUntilRows(1), after(1.3)}), {checklist(3), shows("STV2_PopupBG.png")}},
     }},
    {"StomachTreatmentView3",
     {.screen = "StomachTreatmentView3"},
     {
         {"the set-up",
          atStart,
          {drawnInOrder({"STV3_Background.png", "STV3_BG2.png", "STV3_Jurms?.png", "STV3_CapsFight1.png",
                         "STV3_Capsule1.png", "STV3_BoxingPunch.png"})},
          {{.file = "STV3_Background.png", .at = {384, 512}, .scale = 1, .z = 0, .mayBeCovered = true},
           {.file = "STV3_BG2.png", .at = {384, 512}, .scale = 1, .z = 5},
           {.file = "STV3_BGDummy.png", .at = {384, 512}, .scale = 1, .z = 6, .visible = false},
           {.file = "STV3_Jurms1.png", .at = {310.27, 578.01}, .scale = 1, .z = 5, .opacity = 255},
           {.file = "STV3_Jurms2.png", .at = {563.2, 422.96}, .scale = 1, .z = 5, .opacity = 255},
           {.file = "STV3_Jurms3.png", .at = {284.67, 388.41}, .scale = 1, .z = 5, .opacity = 255},
           {.file = "STV3_Jurms4.png", .at = {92.16, 277.11}, .scale = 1, .z = 5, .opacity = 255},
           {.file = "STV3_Jurms5.png", .at = {147.46, 579.55}, .scale = 1, .z = 5, .opacity = 255},
           {.file = "STV3_Jurms6.png", .at = {664.57, 592.6}, .scale = 1, .z = 5, .opacity = 255},
           {.file = "STV3_Jurms7.png", .at = {667.65, 265.6}, .scale = 1, .z = 5, .opacity = 255},
           {.file = "STV3_Capsule1.png", .at = {508.17, 1224}, .scale = 0.8f, .z = 5},
           {.file = "STV3_CapsFight1.png", .at = {508.17, 1224}, .scale = 1, .rotation = -90, .z = 5},
           // The gloves stand on their bottom edges, lowered by the tall layout's 130.
           {.file = "STV3_BoxingPunch.png",
            .at = {108.54, -93.15},
            .scale = 1.3f,
            .anchor = Vec2{0.5, 0},
            .z = 5,
            .opacity = 150,
            .flipX = false},
           {.file = "STV3_BoxingPunch.png",
            .at = {293.89, -93.15},
            .scale = 1.3f,
            .anchor = Vec2{0.5, 0},
            .z = 5,
            .opacity = 150,
            .flipX = true},
           {.file = "STV3_BoxingEffect.png", .at = {100.35, 9.71}, .scale = 1.3f, .z = 5, .visible = false},
           {.file = "STV3_BoxingEffect.png", .at = {292.86, 7.4}, .scale = 1.3f, .z = 5, .visible = false}}},
         {"the start",
          after(1),
          {shows("STV3_Background.png"), shows("STV3_BG2.png"), hidden("STV3_BGDummy.png"),
           showsCount("STV3_Jurms[1-7].png", 7), opacity("STV3_Jurms?.png", 255, 255), hidden("STV3_Capsule?.png"),
           hidden("STV3_CapsFight?.png"), showsCount("STV3_BoxingPunch.png", 2),
           opacity("STV3_BoxingPunch.png", 150, 150), gloveFacing(), hidden("STV3_BoxingEffect.png"),
           emits("partJurmMove.plist", false), zoomed(false), asked({})}},
         // After 2 s the capsule walks down to (476.16, 658.61) in 3 s, across to (330.75, 656.31) in 2 s, turns to -90
         // in 0.5 s and steps to (317.44, 618.7) in 0.5 s.
         {"walking in",
          after(2.45),
          {shows("STV3_Capsule3.png"), showsCount("STV3_Capsule[1-5].png", 1), hidden("STV3_CapsFight?.png"),
           heard({"sfxCharRun.mp3"})},
          {{.file = "STV3_Capsule3.png", .at = {492.70, 950.74}, .scale = 0.8f, .within = 7}}},
         {"a step on", after(0.2), {shows("STV3_Capsule4.png"), showsCount("STV3_Capsule[1-5].png", 1)}},
         {"across", after(2.35), {}, {{.file = "STV3_Capsule?.png", .at = {403.46, 657.46}, .within = 3}}},
         {"turning",
          after(1.25),
          {},
          {{.file = "STV3_Capsule?.png", .at = {330.75, 656.31}, .rotation = -45, .within = 1, .turnWithin = 8}}},
         // The camera zooms to 1.4 in 1 s, as it moves by the fight's offset.
         {"zooming in",
          then({untilLogged("setFightCapsule. 1!!"), after(0.5)}),
          {},
          {{.file = "STV3_Background.png", .at = {369, 487}, .onScreen = true, .mayBeCovered = true, .within = 2},
           {.file = "STV3_Jurms1.png", .at = {280.52, 566.21}, .onScreen = true, .within = 2}}},
         {"the first fight",
          after(0.6),
          {zoomed(true), hidden("STV3_Capsule?.png"), shows("STV3_CapsFight1.png"),
           mirrored("STV3_CapsFight1.png", false), turnedTo("STV3_CapsFight1.png", -90),
           opacity("STV3_BoxingPunch.png", 255, 255)},
          {{.file = "STV3_CapsFight1.png", .at = {323.58, 612.56}, .rotation = -90, .flipX = false},
           {.file = "partJurmMove.plist", .at = {310.27, 578.01}, .z = 10},
           {.file = "STV3_Background.png", .at = {354, 462}, .onScreen = true, .mayBeCovered = true},
           {.file = "STV3_Jurms1.png", .at = {250.78, 554.41}, .onScreen = true},
           {.file = "STV3_BoxingPunch.png", .at = {108.54, -93.15}, .opacity = 255},
           {.file = "STV3_BoxingPunch.png", .at = {293.89, -93.15}, .opacity = 255}}},
         {"a punch",
          then({tapOn("STV3_BoxingPunch.png"), kGloves.over(0.15)}),
          {shows("STV3_BoxingEffect.png"), shows("STV3_CapsFight1.png"), sparksFly("partJurmMove.plist"),
           opacity("STV3_Jurms1.png", 235, 235), kGloves.pulses(10), sparksBesideTheFighter(80),
           heard({"sfxFightPunch1.mp3"})},
          {{"STV3_BoxingEffect.png", {292.86, 7.4}, 1.3f}}},
         // The glove squashes to (1.3, 1) in 0.3 s, and grows back to 1.3 in 0.2 s.
         {"the glove squashed",
          after(0.15),
          {},
          {{.file = "STV3_BoxingPunch.png", .at = {293.89, -93.15}, .scale = engine::Scale{1.3f, 1}, .scaleWithin = 0.03f}}},
         {"the glove grown back", after(0.25), {}, {{"STV3_BoxingPunch.png", {293.89, -93.15}, 1.3f}}},
         {"the next punch",
          then({after(0.2), tapOn("STV3_BoxingPunch.png")}),
          {shows("STV3_CapsFight2.png"), hidden("STV3_CapsFight1.png"), opacity("STV3_Jurms1.png", 215, 215),
           heard({"sfxFightPunch2.mp3"})}},
         {"the first germ beaten",
          then({playUntilHeard("kill_germs_*"), after(0.1)}),
          {hidden("STV3_Jurms1.png"), showsCount("STV3_Jurms[2-7].png", 6), opacity("STV3_BoxingPunch.png", 150, 150),
           punchesAlternate()}},
         {"the camera on its way back",
          after(0.4),
          {},
          {{.file = "STV3_Background.png", .at = {369, 487}, .onScreen = true, .mayBeCovered = true, .within = 2}}},
         {"the camera back",
          after(0.7),
          {zoomed(false), showsCount("STV3_Capsule[1-5].png", 1), hidden("STV3_CapsFight?.png")},
          {{.file = "STV3_Background.png", .at = {384, 512}, .onScreen = true, .mayBeCovered = true}}},
         // From the first germ: down to (317.44, 476.69) in 1 s.
         {"walking to the second germ",
          then({untilLogged("MoveCapsule. 1!!"), after(0.5)}),
          {},
          {{.file = "STV3_Capsule?.png", .at = {317.44, 547.7}, .rotation = -90, .flipX = false, .within = 5}}},
         {"the second fight",
          then({untilLogged("setFightCapsule. 2!!"), after(1.1)}),
          {zoomed(true), mirrored("STV3_CapsFight?.png"), turnedTo("STV3_CapsFight?.png", 45),
           sparksBesideTheFighter(80)},
          {{.file = "STV3_CapsFight?.png", .at = {538, 450}, .rotation = 45, .flipX = true},
           {.file = "partJurmMove.plist", .at = {564, 422}, .z = 10},
           {.file = "STV3_Background.png", .at = {354, 452}, .onScreen = true, .mayBeCovered = true}}},
         {"the third fight",
          then({untilLogged("setFightCapsule. 3!!"), after(1.1)}),
          {mirrored("STV3_CapsFight?.png", false), punchesAlternate()},
          {{.file = "STV3_CapsFight?.png", .at = {320, 380}, .rotation = 0, .flipX = false},
           {.file = "partJurmMove.plist", .at = {284.67, 388.41}, .z = 10},
           {.file = "STV3_Background.png", .at = {374, 562}, .onScreen = true, .mayBeCovered = true}}},
         {"the fourth fight",
          then({untilLogged("setFightCapsule. 4!!"), after(1.1)}),
          {zoomed(true)},
          {{.file = "STV3_CapsFight?.png", .at = {122, 272}, .rotation = 0, .flipX = false},
           {.file = "partJurmMove.plist", .at = {90, 310}, .z = 10},
           {.file = "STV3_Background.png", .at = {494, 692}, .onScreen = true, .mayBeCovered = true}}},
         // From the fourth germ: it turns to -45 in 0.2 s and goes to (76.8, 287.09) in 1 s.
         {"walking to the fifth germ",
          then({untilLogged("MoveCapsule. 4!!"), after(0.7)}),
          {},
          {{.file = "STV3_Capsule?.png", .at = {100.35, 277.88}, .rotation = -45, .flipX = false, .within = 3}}},
         {"the fifth fight", then({untilLogged("setFightCapsule. 5!!"), after(1.1)}), {zoomed(true)},
          {{.file = "STV3_CapsFight?.png", .at = {112, 550}, .rotation = -45, .flipX = true},
           {.file = "partJurmMove.plist", .at = {147.46, 579.55}, .z = 10},
           {.file = "STV3_Background.png", .at = {494, 462}, .onScreen = true, .mayBeCovered = true}}},
         // Through the tunnel, behind the passage: to (154.62, 576.48) in 0.5 s, then to (306.18, 551.15) in 1 s.
         {"under the passage",
          then({untilLogged("MoveCapsule. 5!!"), after(1.2)}),
          {shows("STV3_BGDummy.png"), mirrored("STV3_Capsule?.png"), inFront("STV3_BGDummy.png", "STV3_Capsule?.png")},
          {{.file = "STV3_Capsule?.png", .at = {230.4, 563.82}, .rotation = 0, .z = 4, .flipX = true, .mayBeCovered = true, .within = 5},
           {.file = "STV3_BGDummy.png", .at = {384, 512}, .scale = 1, .z = 6}}},
         {"the sixth fight",
          then({untilLogged("setFightCapsule. 6!!"), after(0.1)}),
          {hidden("STV3_BGDummy.png")},
          {{.file = "STV3_CapsFight?.png", .at = {635, 590}, .rotation = 0, .flipX = true},
           {.file = "partJurmMove.plist", .at = {664.57, 592.6}, .z = 10}}},
         {"zoomed on the sixth", after(1), {zoomed(true)},
          {{.file = "STV3_Background.png", .at = {274, 462}, .onScreen = true, .mayBeCovered = true}}},
         // From the sixth germ: to (669.7, 573.41) in 1 s, a turn to 90 in 0.2 s, and down to (663.55, 327) in 2 s.
         {"walking to the last germ",
          then({untilLogged("MoveCapsule. 6!!"), after(2.2)}),
          {},
          {{.file = "STV3_Capsule?.png", .at = {666.63, 450.21}, .rotation = 90, .z = 4, .flipX = true, .within = 5}}},
         {"the last fight", then({untilLogged("setFightCapsule. 7!!"), after(1.1)}), {zoomed(true)},
          {{.file = "STV3_CapsFight?.png", .at = {663, 336}, .rotation = 90, .flipX = true},
           {.file = "partJurmMove.plist", .at = {667.65, 265.6}, .z = 10},
           {.file = "STV3_Background.png", .at = {294, 592}, .onScreen = true, .mayBeCovered = true}}},
         // Off it goes: it turns to 0 in 0.2 s, goes to (657, 247) in 1 s and to (490, 234) in 1 s.
         {"walking off",
          then({untilLogged("MoveCapsule. 7!!"), after(0.5)}),
          {showsCount("STV3_Capsule[1-5].png", 1), mirrored("STV3_Capsule?.png", false), hidden("STV3_Jurms?.png")}},
         {"on the way out",
          after(1.2),
          {},
          {{.file = "STV3_Capsule?.png", .at = {573.5, 240.5}, .rotation = 0, .flipX = false, .within = 5}}},
         {"just before the row", after(1.1), {rowsShown(0)}},
         {"the row, 3 s after it set off", after(0.3), {rowsShown(1)}},
         {"the checklist",
          then({playUntilRows(1), after(1.3)}),
          {checklist(3), hidden("STV3_Capsule?.png"), punchesAlternate()}},
     }},
    {"StomachMedicineView",
     {.screen = "StomachMedicineView"},
     {
         {"the set-up",
          atStart,
          {drawnInOrder({"SMV_Background.png", "Character_1_Body.png", "HBV_Panel.png", "SMV_PnlBottle1.png",
                         "SMV_PnlBottle2.png", "SMV_PnlBottle3.png", "SMV_PnlBottle4.png", "SMV_PnlBottle5.png",
                         "HBV_NextButton.png"})},
          {{"SMV_Background.png", {384, 512}, 1},
           // The patient at its full size, 10 to the right and 270 down.
           {.file = "Character_1_Body.png", .at = {394, 242}, .scale = 1, .onScreen = true},
           {.file = "jsonCharacter1.json", .at = {394, 391.69}, .onScreen = true},
           // Along the bottom, lowered by the tall layout's 130; the bottles stand on their bottom edges.
           {"HBV_Panel.png", {384, -73.49}, 1},
           {.file = "SMV_PnlBottle1.png", .at = {184, -74.25}, .scale = 1, .anchor = Vec2{0.5, 0}},
           {.file = "SMV_PnlBottle2.png", .at = {384.26, -74.25}, .scale = 1, .anchor = Vec2{0.5, 0}},
           {.file = "SMV_PnlBottle3.png", .at = {584, -74.25}, .scale = 1, .anchor = Vec2{0.5, 0}},
           {.file = "SMV_PnlBottle4.png", .at = {226.3, -74.25}, .scale = engine::Scale{1, 0}, .anchor = Vec2{0.5, 0}},
           {.file = "SMV_PnlBottle5.png", .at = {523.26, -74.25}, .scale = engine::Scale{1, 0}, .anchor = Vec2{0.5, 0}},
           {"SMV_BottleUp.png", {72, 142}, 1},
           {.file = "ESV_UseGoggles1.png", .at = {388.1, 571.87}, .scale = 1, .visible = false},
           {.file = "HBV_NextButton.png", .at = {717.82, -4.11}, .scale = 1, .opacity = 255, .flipX = false},
           {.file = "HBV_NextButton.png", .at = {58.37, -4.11}, .scale = 1, .opacity = 150, .flipX = true},
           {.file = "DummyInterSect.png", .at = {391.17, 478.42}, .scale = 3, .visible = false}}},
         {"the start",
          after(2.1),
          {shows("SMV_Background.png"), patient(Face::sad), shows("HBV_Panel.png"),
           showsCount("SMV_PnlBottle[1-3].png", 3), hidden("SMV_PnlBottle[45].png"), showsCount("SMV_BottleUp.png", 3),
           inFront("SMV_BottleUp.png", "SMV_PnlBottle?.png"), hidden("SMV_Medicine?.png"),
           hidden("ESV_UseGoggles1.png"), arrows(150, 255), hintHand(), handOnTheWay({184, -74.25}, {391.17, 478.42}),
           asked({})}},
         // The arrow that was pressed shrinks by 0.1 in 0.3 s after 0.1 s, and back.
         {"the next arrow pressed", then({tapPageButton(true), after(0.4)}), {heard({"UiClick.mp3"})},
          {{.file = "HBV_NextButton.png", .at = {717.82, -4.11}, .scale = 0.9f, .opacity = 150, .scaleWithin = 0.03f}}},
         {"the next page",
          after(0.2),
          {showsCount("SMV_PnlBottle[45].png", 2), hidden("SMV_PnlBottle[1-3].png"), showsCount("SMV_BottleUp.png", 2),
           arrows(255, 150)},
          {{"SMV_PnlBottle4.png", {226.3, -74.25}, 1},
           {"SMV_PnlBottle5.png", {523.26, -74.25}, 1},
           {.file = "SMV_PnlBottle1.png", .at = {184, -74.25}, .scale = engine::Scale{1, 0}}}},
         {"the first page again",
          then({tapPageButton(false), after(0.6)}),
          {showsCount("SMV_PnlBottle[1-3].png", 3), hidden("SMV_PnlBottle[45].png"), arrows(150, 255),
           heard({"UiClick.mp3"})},
          {{"SMV_PnlBottle1.png", {184, -74.25}, 1},
           {.file = "SMV_PnlBottle4.png", .at = {226.3, -74.25}, .scale = engine::Scale{1, 0}}}},
         // The dose waits 0.2 s, hidden, 60 above the finger; the cap jumps off by (50, -160) in 0.2 s, 80 high.
         {"the second bottle taken",
          [](Game& game) { game.down(game.placeOf("SMV_PnlBottle2.png")); },
          {heard({"ClickSoft.mp3"}), hintHand(false)},
          {{.file = "SMV_Medicine2.png", .at = {384.26, 67.75}, .scale = 1, .visible = false}}},
         {"its cap at the top of its jump", after(0.05), {}, {{.file = "SMV_BottleUp.png", .at = {84.5, 162}, .within = 6}}},
         {"a dose taken from the second bottle",
          then({[](Game& game) { game.slide({300, 700}); }, after(0.3)}),
          {at("SMV_Medicine2.png", {300, 760}), showsCount("SMV_Medicine?.png", 1), capsOn(2), hintHand(false),
           patient(Face::sad)},
          {{"SMV_Medicine2.png", {300, 760}, 1}, {"SMV_BottleUp.png", {122, -18}, 1}}},
         {"the dose dropped off the mouth",
          then({lift(), kDose.over(0.2), after(0.4)}),
          {hidden("SMV_Medicine?.png"), kDose.moves(100), capsOn(3), patient(Face::sad), hintHand(false),
           heard({"PanelOut.mp3"})},
          {{.file = "SMV_Medicine2.png", .at = {300, 760 - 1024}, .visible = false},
           {"SMV_BottleUp.png", {72, 142}, 1}}},
         {"the hint again", after(1.6), {hintHand(), handOnTheWay({184, -74.25}, {391.17, 478.42})}},
         {"a dose on the mouth",
          then({dragOn("SMV_PnlBottle3.png", {391, 418}), after(0.1)}),
          {shows("SMV_Medicine3.png"), patient(Face::mouthOpen), hintHand(false)}},
         // It goes to the mouth in 0.3 s, and shrinks away in 0.5 s.
         {"the dose at the mouth", after(0.25), {at("SMV_Medicine3.png", {391.17, 478.42})}},
         {"the dose shrinking",
          after(0.2),
          {},
          {{.file = "SMV_Medicine3.png", .at = {391.17, 478.42}, .scale = 0.5f, .scaleWithin = 0.07f}}},
         {"swallowed", after(0.35), {hidden("SMV_Medicine?.png"), patient(Face::mouthOpen), capsOn(2)}},
         {"the smile", after(1.5), {patient(Face::happy)}},
         {"just before the row", after(0.8), {rowsShown(0)}},
         {"the row, 3.3 s after the dose was let go", after(0.2), {rowsShown(1)}},
         {"the checklist", then({playUntilRows(1), after(1.3)}), {checklist(4), patient(Face::happy)}},
     }},
    {"MagnifyDemo",
     {.screen = "MagnifyDemo"},
     {
         {"the set-up",
          atStart,
          {},
          {{.file = "Common_checkList.png", .at = {384, 512}, .scale = 1, .z = 0, .mayBeCovered = true},
           {.file = "SSV_Background.png", .at = {384, 512}, .scale = 1, .z = 0}}},
         {"the start",
          after(0.5),
          {shows("SSV_Background.png"), inFront("SSV_Background.png", "Common_checkList.png"), xrayViewsShow(0),
           asked({})}},
         {"a finger down",
          then({[](Game& game) { game.down({394, 620}); }, lookIntoTheXray(kMagnifierXray, true)}),
          {xrayViewAt({100, 512}), xrayOver("SSV_Background.png")},
          {{.file = "", .at = {100, 512}, .scale = 1, .z = 0}}},
         // The body under the finger: as the finger goes 20 to the right, what the view shows goes 20 to the left, and
         // as it goes 20 down, the picture goes 20 up, the right way up.
         {"the finger 20 to the right",
          then({lookAtTheXrayGrid(kXrayGrid), [](Game& game) { game.move({414, 620}); },
                lookAtTheXrayGrid(kXrayGridRight, {-20, 0})}),
          {xrayShifted(kXrayGrid, kXrayGridRight, "20 to the left")}},
         {"the finger 20 down",
          then({[](Game& game) { game.move({414, 600}); }, lookAtTheXrayGrid(kXrayGridDown, {-20, 20})}),
          {xrayShifted(kXrayGrid, kXrayGridDown, "20 to the left and 20 up")}},
         {"the finger moved",
          then({[](Game& game) { game.slide({394, 440}, 10); }, lookIntoTheXray(kMagnifierXray)}),
          {xrayViewAt({100, 512}), xrayMoved(kMagnifierXray)}},
         {"the finger lifted", lift(), {xrayViewsShow(0)}},
         {"another touch", [](Game& game) { game.down({200, 300}); }, {xrayViewAt({100, 512})}},
         {"that one lifted", lift(), {xrayViewsShow(0)}},
     }},
    {"StomachSurgeryViewLookThree",
     {.screen = "StomachSurgeryView", .globals = {{"WhichCharacter", 3}}},
     {
         {"the start",
          after(0.6),
          {at("Character_3_Shadow.png", {393.22, 470.74}), hidden("Character_1_Shadow.png"), patient(Face::sad)},
          {{"Character_3_Shadow.png", {393.22, 470.74}, 0.6f}}},
         {"the first row",
          [](Game& game) {
            game.drag(game.placeOf("BS_Injection.png"), {480, 430});
            game.wait(1.1);
            game.tapOn("BS_Injection.png");
            game.wait(3.1);
          },
          {checklist(1)}},
         // This patient's arm is 10 further to the right.
         {"the drip in its place",
          closeChecklist,
          {at("BS_BottleStand.png", {84.75, 691.43}), at("BS_BloodFillEmpty1.png", {224.02, 514.3})},
          {{"BS_BottleStand.png", {84.75, 691.43}, 1}, {"BS_BloodFillEmpty1.png", {224.02, 514.3}, 1}}},
     }},
};
INSTANTIATE_STORYBOARDS(Stomach, kBoard);

// The treatment scenes, by what each shows first.
const std::map<std::string, std::string> kTreatments = {
    {"StomachTreatmentView1", "STV1_Dirt1.png"},
    {"StomachTreatmentView2", "STV2_StomachRed.png"},
    {"StomachTreatmentView3", "STV3_Jurms1.png"},
};

// The first scene's steps by fixed touches, each as soon as it may be taken.
void injected(Game& game) {
  game.wait(0.6);
  game.drag(game.placeOf("BS_Injection.png"), {480, 430});
  game.wait(1.1);
  game.tapOn("BS_Injection.png");
  game.wait(3.1);
  game.closeChecklist();
}
void dripped(Game& game) {
  injected(game);
  game.tapOn("BS_BloodFillEmpty1.png");
  game.wait(4.1);
  game.closeChecklist();
}
void machineStood(Game& game) {
  dripped(game);
  game.drag({100, game.placeOf("SSV_PnlScanMachin.png").y}, {617, 300});
  game.wait(0.5);
}
void gelApplied(Game& game) {
  machineStood(game);
  game.drag(game.placeOf("SSV_PnlTube.png"), {617, 400});
  game.wait(2.9);
}
void machineOnTheBelly(Game& game) {
  gelApplied(game);
  game.drag({600, 400}, {300, 450});
  game.wait(0.5);
}
// To the treatment scene and its start.
void scanTheBelly(Game& game) {
  machineOnTheBelly(game);
  game.down(game.placeOf("SSV_UseSonoMove.png") + kProbeGrip);
  game.slide({398, 400}, 10);
  game.up();
  game.wait(3.6);
}

// The scanner's probe sounds while it is held over the belly, and stops as it finds the spot, though the finger stays
// down.
const Storyboard kHeld[] = {
    {"StomachSurgeryViewScanHeld",
     {.screen = "StomachSurgeryView"},
     {
         {"the probe on the belly", then({machineOnTheBelly, holdProbeOver({300, 600})}), {looping("x_ray_revel.mp3")}},
         {"the spot found, the finger still down",
          then({slideTo({398, 400}), after(0.3)}),
          {soundHeard("sfxBeep.mp3", 1), looping("x_ray_revel.mp3", false)}},
     }},
};
INSTANTIATE_STORYBOARDS(StomachHeld, kHeld);

// The medicine swallowed by fixed touches, and the tongs come.
void tongsReady(Game& game) {
  game.wait(1.6);
  game.drag(game.placeOf("STV1_Medicine.png"), {596, 600});
  game.wait(9);
}

// Takes what is at `from` and brings it to the point from well outside the box, straight over the edge nearest to the
// point, so that what it carries is tested only on its way in over that edge; then lets go, unless told to hold on.
std::function<void(Game&, Vec2)> bringOver(Rect box, std::function<Vec2(const Game&)> from,
                                           std::function<void(Game&)> first = nullptr, bool letGo = true) {
  return [=](Game& game, Vec2 point) {
    const float gaps[] = {std::abs(point.x - box.min.x), std::abs(point.x - box.max.x), std::abs(point.y - box.min.y),
                          std::abs(point.y - box.max.y)};
    const auto edge = std::ranges::min_element(gaps) - std::begin(gaps);
    Vec2 outside = point;
    outside[edge / 2] += edge % 2 ? 120.f : -120.f;
    const Rect window = game.window();
    outside = glm::clamp(outside, window.min + 2.f, window.max - 2.f);
    game.down(from(game));
    if (first) first(game);
    game.move(outside);
    game.slide(point, 10);
    if (letGo) game.up();
    game.wait(0.1);
  };
}
std::function<Vec2(const Game&)> placeOf(const std::string& pattern, Vec2 grip = {}) {
  return [=](const Game& game) { return game.placeOf(pattern) + grip; };
}
std::function<bool(Game&)> heardOnce(const std::string& file) {
  return [=](Game& game) { return game.timesPlayed(file) == 1; };
}
// The dropped thing's box, about the target's box: each is the picture's size times its scale.
Rect dropBox(Vec2 target, Vec2 targetSize, Vec2 droppedSize, Vec2 offset = {}) {
  return Rect::around(target - offset, targetSize + droppedSize);
}
constexpr Vec2 kHitBox{64, 64};  // the hit boxes' picture

// Touches that count only within the boxes that the screens test them against.
const TouchBox kBoxes[] = {
    // The syringe, 100 by 248, follows the finger; it must meet the hit box on the arm.
    {"SyringeOntoTheArm",
     {.screen = "StomachSurgeryView"},
     after(0.7),
     dropBox({482.3, 462.1}, kHitBox, {100, 248}),
     bringOver(dropBox({482.3, 462.1}, kHitBox, {100, 248}), placeOf("BS_Injection.png")),
     heardOnce("Panel Entry.mp3")},
    // The drip line's picture is 240 by 320.
    {"DripLine",
     {.screen = "StomachSurgeryView"},
     injected,
     Rect::around({214.02, 514.3}, {240, 320}),
     tapThere,
     heardOnce("MeterUp.mp3")},
    // The finger's box, 3 by 6 hit boxes, rides 120 above the finger; it follows the finger only left of 650.
    {"ScanMachineOntoItsStand",
     {.screen = "StomachSurgeryView"},
     dripped,
     dropBox({617.47, 399.93}, kHitBox, {192, 384}, {0, 120}),
     bringOver(dropBox({617.47, 399.93}, kHitBox, {192, 384}, {0, 120}),
               [](const Game& game) {
                 return Vec2{100, game.placeOf("SSV_PnlScanMachin.png").y};
               }),
     heardOnce("sfxPutItem.mp3"),
     3,
     {true, false, true, true}},
    // The tube, 150 by 240, hangs 30 above the finger and must meet the box on the machine.
    {"GelOntoTheMachine",
     {.screen = "StomachSurgeryView"},
     machineStood,
     dropBox({617.47, 399.93}, kHitBox, {150, 240}, {0, 30}),
     bringOver(dropBox({617.47, 399.93}, kHitBox, {150, 240}, {0, 30}), placeOf("SSV_PnlTube.png")),
     heardOnce("Glue_Drop.mp3")},
    // Now the finger's box rides 140 above the finger.
    {"ScanMachineOntoTheBelly",
     {.screen = "StomachSurgeryView"},
     gelApplied,
     dropBox({275.46, 487.44}, kHitBox, {192, 384}, {0, 140}),
     bringOver(dropBox({275.46, 487.44}, kHitBox, {192, 384}, {0, 140}),
               [](const Game&) {
                 return Vec2{600, 400};
               }),
     [](Game& game) { return game.timesPlayed("sfxPutItem.mp3") == 2; }},
    // The finger's box, one hit box, rides 40 above the finger with the probe; it must meet the box on the sore spot.
    {"ProbeOverTheSoreSpot",
     {.screen = "StomachSurgeryView"},
     machineOnTheBelly,
     dropBox({398.34, 436.77}, kHitBox, kHitBox, {0, 40}),
     bringOver(dropBox({398.34, 436.77}, kHitBox, kHitBox, {0, 40}), placeOf("SSV_UseSonoMove.png", kProbeGrip)),
     [](Game& game) { return game.timesPlayed("sfxBeep.mp3") > 0; }},

    // The medicine, 110 by 150, hangs 20 above the finger and must meet the box on the mouth.
    {"MedicineIntoTheMouth",
     {.screen = "StomachTreatmentView1"},
     after(1.6),
     dropBox({595.97, 642.49}, kHitBox, {110, 150}, {0, 20}),
     bringOver(dropBox({595.97, 642.49}, kHitBox, {110, 150}, {0, 20}), placeOf("STV1_Medicine.png")),
     heardOnce("sfxWaterBubble.mp3")},
    // The tongs' tips, one hit box 110 to the right of the finger and 30 below it, must meet the second bit, 104 by
    // 120. To its right the fifth bit is taken instead.
    {"TongsOnTheSecondBit",
     {.screen = "StomachTreatmentView1"},
     tongsReady,
     dropBox({414.72, 251.78}, kHitBox, {104, 120}, {110, -30}),
     // Held: let go, the tongs would put it back.
     bringOver(dropBox({414.72, 251.78}, kHitBox, {104, 120}, {110, -30}), placeOf("HSV_UseTool1.png"), nullptr, false),
     [](Game& game) {
       return game.timesPlayed("ItemPickSFX.mp3") == 1 && !oneAt("STV1_Dirt2.png", {414.72, 251.78}).holds(game);
     },
     3,
     {true, false, true, true}},
    // With a bit held, the tips must meet the bin's hit box.
    {"TongsOverTheBin",
     {.screen = "StomachTreatmentView1"},
     tongsReady,
     dropBox({204.8, 178.09}, kHitBox, kHitBox, {110, -30}),
     bringOver(dropBox({204.8, 178.09}, kHitBox, kHitBox, {110, -30}), placeOf("HSV_UseTool1.png"),
               [](Game& game) {
                 game.slide({304.72, 281.78}, 5);
               }),
     heardOnce("PutItemInOvenSFX.mp3")},
    // The thumbnail, 160 by 160, hangs 20 above the finger, and is judged as it is let go against a box of 10 by 10
    // in the middle of each outline.
    {"FirstThumbnailOntoItsOutline",
     {.screen = "StomachTreatmentView1"},
     then({playUntilShows("STV1_Popup.png"), after(1)}),
     dropBox({194.56, 778.9}, {10, 10}, {160, 160}, {0, 20}),
     dropThere("STV1_ThumbItem1.png"),
     heardOnce("sfxPutItem.mp3")},

    // The glass, 130 by 230, follows the finger and must meet the box on the mouth; then it leans to pour.
    {"GlassToTheMouth",
     {.screen = "StomachTreatmentView2"},
     after(1.1),
     dropBox({609.28, 581.09}, kHitBox, {130, 230}),
     bringOver(dropBox({609.28, 581.09}, kHitBox, {130, 230}), placeOf("STV2_GlassFront.png")),
     [](Game& game) { return game.look().any("STV2_GlassFront.png").rotation > 1; }},
    // The fourth piece, a corner of 136 by 136 that is as wide as it is high however it is turned. Above it the third
    // piece is tested first; to its right the fifth piece turns instead.
    {"FourthPipePiece",
     {.screen = "StomachTreatmentView2"},
     then({playUntilShows("STV2_PopupBG.png"), after(0.5)}),
     Rect::around({242.69, 339.29}, {136, 136}),
     [](Game& game, Vec2 point) {
       game.tap(point);
       game.wait(0.1);
     },
     [](Game& game) {
       const float turned = std::fmod(pipesInOrder(game).at(3).rotation, 90.f);
       return turned > 10 && turned < 80;
     },
     3,
     {true, true, true, false}},

    // The gloves, 132 by 156 at 1.3 times, stand on their bottom edges, lowered by 130. A tap on either hurts the germ.
    {"LeftGlove",
     {.screen = "StomachTreatmentView3"},
     after(9.2),
     Rect{{22.74, -93.15}, {194.34, 109.65}},
     tapThere,
     [](Game& game) { return game.look().any("STV3_Jurms1.png").opacity == 235; }},
    {"RightGlove",
     {.screen = "StomachTreatmentView3"},
     after(9.2),
     Rect{{208.09, -93.15}, {379.69, 109.65}},
     tapThere,
     [](Game& game) { return game.look().any("STV3_Jurms1.png").opacity == 235; }},

    // The dose, 104 by 104, hangs 60 above the finger; let go, it is judged against the mouth's box, three hit boxes
    // wide and high.
    {"DoseOntoTheMouth",
     {.screen = "StomachMedicineView"},
     after(0.5),
     dropBox({391.17, 478.42}, {192, 192}, {104, 104}, {0, 60}),
     dropThere("SMV_PnlBottle1.png"),
     [](Game& game) { return patient(Face::mouthOpen).holds(game); }},
    // The second bottle, 144 by 164, stands on its bottom edge, lowered by 130.
    {"SecondBottle",
     {.screen = "StomachMedicineView"},
     after(0.5),
     Rect{{312.26, -74.25}, {456.26, 89.75}},
     tapThere,
     heardOnce("ClickSoft.mp3")},
    // The next arrow, 96 by 96, lowered by 130; its right edge is the window's.
    {"NextArrow",
     {.screen = "StomachMedicineView"},
     after(0.5),
     Rect::around({717.82, -4.11}, {96, 96}),
     tapThere,
     heardOnce("UiClick.mp3"),
     3,
     {true, false, true, true}},
};
INSTANTIATE_TOUCH_BOXES(Stomach, kBoxes);

Draw withShares(Draw draw, std::map<std::string, double> shares, double within) {
  draw.shares = std::move(shares);
  draw.shareWithin = within;
  return draw;
}

const Draw kDraws[] = {
    // The three treatments are drawn with equal chance.
    withShares(
        treatmentAfter("StomachSurgeryView", kTreatments, 30, scanTheBelly),
        {{"StomachTreatmentView1", 1 / 3.}, {"StomachTreatmentView2", 1 / 3.}, {"StomachTreatmentView3", 1 / 3.}},
        0.12),
    // Each piece draws its own angle: over the seeds, each takes both of its two.
    {"PipesStartingAngles",
     {.screen = "StomachTreatmentView2"},
     playUntilShows("STV2_PopupBG.png"),
     [](Game& game) {
       std::vector<std::string> angles;
       for (const Seen& pipe : pipesInOrder(game))
         angles.push_back(fmt::format("{}:{}", angles.size() + 1, std::lround(pipe.rotation)));
       return angles;
     },
     [] {
       // Odd pieces start at 0 or 270, even ones at 90 or 180.
       std::set<std::string> values;
       for (int piece = 1; piece <= 12; ++piece) {
         for (const int angle : piece % 2 ? std::array{0, 270} : std::array{90, 180})
           values.insert(fmt::format("{}:{}", piece, angle));
       }
       return values;
     }(),
     false,
     [](Game& game, const std::vector<std::string>&) -> std::string {
       const std::size_t pipes = pipesInOrder(game).size();
       return pipes == 12 ? "" : fmt::format("{} pipes show", pipes);
     },
     10},
    {"GermKnockOutSound",
     {.screen = "StomachTreatmentView3"},
     playUntilRows(1),
     [](Game& game) {
       std::vector<std::string> kills;
       for (const std::string& sound : game.texts(Event::sound)) {
         if (fits("kill_germs_*.mp3", sound)) kills.push_back(sound.substr(std::size("kill_germs_") - 1, 1));
       }
       return kills;
     },
     {"1", "2", "3", "4"},
     true,
     [](Game& game, const std::vector<std::string>& drawn) -> std::string {
       return drawn.size() == 7 && !game.shows("STV3_Jurms?.png") ? "" : fmt::format("{} knock-outs", drawn.size());
     },
     16,
     // Each of the four voices is as likely as the others.
     {{"1", 0.25}, {"2", 0.25}, {"3", 0.25}, {"4", 0.25}},
     0.12},
};
INSTANTIATE_DRAWS(Stomach, kDraws);

}  // namespace
}  // namespace stage
