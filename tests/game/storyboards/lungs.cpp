// The lungs' screens, moment by moment.
#include "stage/storyboard.h"

namespace stage {
namespace {

using namespace story;

constexpr Vec2 kLamp{630.78, 802.93}, kToolHome{80.9, 227.98}, kHeart{410, 515};
constexpr Vec2 kNext{717.82, -4.11};  // the tray's arrow, lowered with it in the tall layout

// Carries the front-most of these there in a few quick moves, so that it arrives within a step or two of the touch.
Reach carry(const std::string& pattern, Vec2 to) {
  return [=](Game& game) { game.drag(game.placeOf(pattern), to, 4); };
}
// Lets the game run, untouched, until this holds.
Reach waitUntil(std::string what, std::function<bool(const Game&)> done, double seconds = 20) {
  return [=](Game& game) {
    for (int steps = 0; steps < seconds * 60 && !done(game); ++steps) game.step();
    EXPECT_TRUE(done(game)) << "it did not come to " << what;
  };
}

See turned(const std::string& pattern, float degrees) {
  return {fmt::format("{} is turned to {} degrees", pattern, degrees), [=](const Game& game) {
            const auto thing = game.look().find(pattern);
            return thing && std::abs(thing->rotation - degrees) < 0.5f;
          }};
}
See higherThan(const std::string& pattern, float y) {
  return {fmt::format("{} is higher than {}", pattern, y), [=](const Game& game) {
            const auto thing = game.look().find(pattern);
            return thing && thing->place.y > y;
          }};
}
// The screen's player plays until this sound is heard once more.
Reach playUntilAnother(const std::string& sound) {
  return [=](Game& game) { playUntilHeard(sound, game.timesPlayed(sound) + 1)(game); };
}
// A bubble has gone back beyond the right edge, to drift across again.
See aBubbleStartsAgain() {
  return {"a bubble starts again from beyond the right edge", [](const Game& game) {
            const Sight sight = game.look();
            return std::ranges::any_of(sight.everything(), [](const Seen& bubble) {
              return bubble.file == "LTV2_Oxygen.png" && bubble.place.x > 890.5f && bubble.place.x <= 1290 &&
                     bubble.place.y >= 704 && bubble.place.y <= 880;
            });
          }};
}
// The paddle game's bar stands at five percent for each germ killed.
See aStepForEachKill() {
  return {"the bar shows 5 % for each kill", [](const Game& game) {
            return std::abs(game.percentOf() - 5.f * game.timesPlayed("kill_germs_?.mp3")) < 0.5f;
          }};
}
// The dirt spots have grown to sizes of their own, from half their picture's size to all of it.
See dirtOfSizesOfItsOwn() {
  return {"the dirt spots are of many sizes", [](const Game& game) {
            std::vector<float> widths;
            for (const Seen& spot : game.look().all("LTV1_Dirt.png")) widths.push_back(spot.box.size().x);
            if (widths.size() < 2) return false;
            const auto [least, most] = std::ranges::minmax(widths);
            return most > least * 1.3f && most <= least * 2.01f;
          }};
}
// The first three germs are bigger than the rest, at 1.2, 1.5 and 1.4 times their picture's size.
See bigLeaders() {
  return {"the first three germs are 1.2, 1.5 and 1.4 times as big", [](const Game& game) {
            static const Vec2 kPlaces[] = {{372.74, 469.78}, {302.08, 517.37}, {382.98, 384.58}};
            std::vector<float> widths;
            for (const Vec2 place : kPlaces) {
              for (const Seen& germ : game.look().all("LTV1_Jurm2.png")) {
                if (glm::distance(germ.place, place) < 12) widths.push_back(germ.box.size().x);
              }
            }
            return widths.size() == 3 && std::abs(widths[1] / widths[0] - 1.5f / 1.2f) < 0.02f &&
                   std::abs(widths[2] / widths[0] - 1.4f / 1.2f) < 0.02f;
          }};
}
// The germs that are not leaders, each of a size of its own.
See othersOfSizesOfTheirOwn() {
  return {"the other germs are of sizes of their own", [](const Game& game) {
            std::set<int> widths;
            for (const Seen& germ : game.look().all("LTV1_Jurm2.png")) widths.insert(int(germ.box.size().x * 10));
            return widths.size() >= 6;
          }};
}
// The germs that the ball is to hit, who walk to and fro for as long as they stand.
const Watch kPatrols{"LTV1_Jurm?.png"};

bool paddlePaused(const Game& game) { return game.look().any("LTV3_Paddle.png").name == "Paused"; }

const Storyboard kBoard[] = {
    {"LungsSurgeryView",
     {.screen = "LungsSurgeryView", .globals = {{"WhichCharacter", 2}}},
     {
         {"the start",
          atStart,
          {shows("LSV_Background.png"), shows("Character_2_Shadow.png"), opacity("Tv_PopupBG.png", 100, 100),
           hidden("BS_Light.png"), patient(Face::sad), hidden("BS_PlateInjection.png"), hidden("LSV_PnlTool?.png"),
           hidden("LSV_HeartbirMachine.png"), hidden("BCM_Progressback.png"), noHintFigure()}},
         {"the hint at the lamp", after(2.1), {hintFigure(kLamp)}},
         {"the lamp lit", tapAt({630, 800}), {shows("BS_Light.png"), hidden("Tv_PopupBG.png"), noHintFigure()}},
         {"the mask offered",
          after(2.1),
          {shows("BS_PlateInjection.png"), at("LSV_PnlTool1.png", kToolHome), hidden("LSV_PnlTool[23].png"),
           shows("Hand_Indication.png")}},
         {"the mask dropped away from the face",
          then({dragOn("LSV_PnlTool1.png", {700, 300}), after(0.3)}),
          {at("LSV_PnlTool1.png", kToolHome), hidden("LSV_OxygenUse?.png")}},
         {"the mask on the face",
          then({after(0.3), dragOn("LSV_PnlTool1.png", {394, 618})}),
          {at("LSV_OxygenUse1.png", {479.23, 464.41}), hidden("LSV_PnlTool1.png")}},
         {"the oxygen bar in",
          after(1.1),
          {hidden("BS_PlateInjection.png"), at("BCM_Progressback.png", {730, 540}), turned("BCM_Progressback.png", -90),
           filled(0), hintFigure({600.49, 355.41})}},
         {"a squeeze", then({tapAt({575, 355}), after(0.25)}), {shows("LSV_OxygenUse3.png")}},
         {"its breath out", after(0.6), {shows("LSV_OxygenUse1.png"), filled(10)}},
         {"row 1",
          then({playUntilRows(1), after(1.3)}),
          {checklist(1), hidden("LSV_OxygenUse?.png"), hidden("BCM_Progressback.png")}},
         {"the probe offered",
          then({closeChecklist, after(0.3)}),
          {shows("BS_PlateInjection.png"), at("LSV_PnlTool2.png", kToolHome), hidden("LSV_PnlTool[13].png"),
           handOnTheWay(kToolHome, {429.06, 513.54})}},
         {"the probe on the chest",
          carry("LSV_PnlTool2.png", kHeart),
          {at("LSV_UseTool2.png", {543.74, 537.33}), hidden("LSV_PnlTool2.png")}},
         {"the monitor out",
          after(0.35),
          {shows("LSV_HeartbirMachine.png"), shows("LSV_HeartbirMachine1.png"), shows("LSV_Heartbit1.png"),
           hidden("LSV_Heartbit2.png")}},
         {"the trace beats", after(0.6), {shows("LSV_Heartbit2.png"), hidden("LSV_Heartbit1.png")}},
         {"and beats again", after(0.6), {shows("LSV_Heartbit1.png")}},
         {"row 2",
          then({playUntilRows(2), after(1.3)}),
          {checklist(2), hidden("LSV_HeartbirMachine.png"), hidden("LSV_UseTool2.png")}},
         {"the scanner offered",
          then({closeChecklist, after(0.3)}),
          {at("LSV_PnlTool3.png", kToolHome), hidden("LSV_PnlTool[12].png")}},
         {"the scanner on the body",
          carry("LSV_PnlTool3.png", kHeart),
          {patient(Face::sick), shows("LSV_UseTool3.png"), hidden("LSV_PnlTool3.png")}},
         {"the sweep out", after(1), {at("LSV_UseTool3.png", {287.74, 449.06}, 8)}},
         {"and back", after(0.9), {at("LSV_UseTool3.png", {432.13, 454.43}, 20), hidden("Common_checkList.png")}},
     }},
    {"LungsTreatmentView1",
     {.screen = "LungsTreatmentView1"},
     {
         {"the start",
          atStart,
          {shows("LTV1_Background.png"), shows("LTV1_LungsPart1.png"), shows("LTV1_LungsPart2.png"),
           hidden("LTV1_Dirt.png"), hidden("LTV1_Jurm?.png"), hidden("LTV1_LaserTool.png"),
           hidden("BCM_Progressback.png")}},
         {"the dirt and the laser",
          after(2.95),
          {showsCount("LTV1_Dirt.png", 25), dirtOfSizesOfItsOwn(), at("LTV1_LaserTool.png", {672.77, 442.15}),
           turned("LTV1_LaserTool.png", 0), hidden("LTV1_LaserLight.png"), hidden("LTV1_Jurm?.png"),
           shows("Hand_Indication.png")}},
         {"the laser taken to a spot",
          then({holdOver("LTV1_LaserTool.png", {362.93, 779.15}, 1), after(0.5)}),
          {shows("LTV1_LaserLight.png"), inFront("LTV1_LaserTool.png", "LTV1_LaserLight.png"),
           turned("LTV1_LaserTool.png", 45), showsCount("LTV1_Dirt.png", 24), hidden("Hand_Indication.png")}},
         {"the laser let go",
          then({lift(), after(0.5)}),
          {hidden("LTV1_LaserLight.png"), at("LTV1_LaserTool.png", {672.77, 442.15}), turned("LTV1_LaserTool.png", 0)}},
         {"the last spot cleaned", playUntilShows("LTV1_Jurm?.png"), {}},
         {"the germs out",
          after(1.1),
          {hidden("LTV1_Dirt.png"), hidden("LTV1_LaserTool.png"), showsCount("LTV1_Jurm?.png", 4),
           at("BCM_Progressback.png", {730, 540}), filled(0)}},
         {"a germ tapped", tapOn("LTV1_Jurm?.png"), {shows("LJV1_Kill?Anim1.png"), showsCount("LTV1_Jurm?.png", 3)}},
         {"the puff is over", after(0.6), {hidden("LJV1_Kill?Anim?.png"), filled(10)}},
         {"row 3",
          then({playUntilRows(1), after(1.3)}),
          {checklist(3), hidden("LTV1_Jurm?.png"), hidden("BCM_Progressback.png")}},
     }},
    {"LungsTreatmentView2",
     {.screen = "LungsTreatmentView2"},
     {
         {"the start",
          atStart,
          {shows("LTV1_Background.png"), shows("LTV2_BgPart.png"), showsCount("LTV1_Jurm2.png", 8),
           hidden("LTV2_Oxygen.png"), at("BCM_Progressback.png", {384, 874.31}), filled(0), noHintFigure(),
           bigLeaders(), othersOfSizesOfTheirOwn()}},
         {"the hint at the first germ", after(2.1), {hintFigure({372.74, 469.78}, 12)}},
         {"a bubble drifts in", after(1), {shows("LTV2_Oxygen.png")}},
         {"a bubble pops on a germ",
          waitUntil("a pop", [](const Game& game) { return game.timesPlayed("sfxBubbleBlast.mp3") > 0; }),
          {aBubbleStartsAgain()}},
         {"a germ tapped",
          tapOn("LTV1_Jurm2.png"),
          {showsCount("LTV1_Jurm2.png", 7), shows("LJV1_Kill2Anim1.png"), noHintFigure()}},
         {"the next germ walked in", after(2.2), {showsCount("LTV1_Jurm2.png", 8), filled(6.6)}},
         {"row 3", then({playUntilRows(1), after(1.3)}), {checklist(3), filled(100), hidden("LTV1_Jurm2.png")}},
     }},
    {"LungsTreatmentView3",
     {.screen = "LungsTreatmentView3"},
     {
         {"the start",
          after(1.2),
          {at("LTV3_Paddle.png", {384, 80}), at("LTV3_Ball.png", {384, 140}), showsCount("LTV1_Jurm?.png", 2),
           hidden("LTV3_WallSides.png"), hidden("LTV3_DummyWall.png"), inFront("LTV3_Ball.png", "LTV3_LungsBG.png"),
           filled(0)}},
         // Past the longest first walk there and back.
         {"the germs walk on", then({after(14.5), kPatrols.over(2)}), {kPatrols.moves(40)}},
         {"the ball launched", then({tapOn("LTV3_Paddle.png"), after(0.3)}), {higherThan("LTV3_Ball.png", 200)}},
         {"a bullet", after(3), {shows("LTV3_FireBullet.png")}},
         {"the ball lost",
          waitUntil("a lost ball", paddlePaused),
          {at("LTV3_Ball.png", {384, 140}), at("LTV3_Paddle.png", {384, 80})}},
         {"a kill", playUntilAnother("kill_germs_?.mp3"), {shows("LJV1_Kill?Anim1.png")}},
         {"the next germ in",
          then({lift(), after(0.6)}),
          {showsCount("LTV1_Jurm?.png", 2), hidden("LJV1_Kill*.png"), aStepForEachKill()}},
         {"row 3", then({playUntilRows(1), after(1.3)}), {checklist(3), filled(100), hidden("LTV1_Jurm?.png")}},
     }},
    {"LungMouthSprayView",
     {.screen = "LungMouthSprayView"},
     {
         {"the start",
          atStart,
          {shows("HSV_background.png"), patient(Face::sick), hidden("LMV_PnlItem*.png"), arrows(150, 255),
           hidden("LMV_UseItem*.png")}},
         {"the first page",
          after(1.2),
          {showsCount("LMV_PnlItem[123].png", 3), showsCount("LMV_PnlItmShadow.png", 3), hidden("LMV_PnlItem[4-9].png"),
           inFront("LMV_PnlItem[123].png", "LMV_PnlItmShadow.png"), handOnTheWay({184, -74.25}, {391.17, 540})}},
         {"the second page",
          then({tapAt(kNext), after(0.4)}),
          {showsCount("LMV_PnlItem[456].png", 3), showsCount("LMV_PnlItem*.png", 3), arrows(255, 255)}},
         {"the last page",
          then({after(0.2), tapAt(kNext), after(0.6), tapAt(kNext), after(0.6)}),
          {shows("LMV_PnlItem10.png"), showsCount("LMV_PnlItem*.png", 1), arrows(255, 150)}},
         {"a spray held", holdOver("LMV_PnlItem10.png", {700, 150}), {hidden("LMV_PnlItmShadow.png")}},
         {"it is let go away from the mouth",
          then({lift(), after(0.4)}),
          {at("LMV_PnlItem10.png", {384, -74.25}), shows("LMV_PnlItmShadow.png"), hidden("LMV_UseItem*.png"),
           hidden("Hand_Indication.png")}},
         {"the hand shows the way again", after(1), {shows("Hand_Indication.png")}},
         {"the spray at the mouth",
          dragOn("LMV_PnlItem10.png", {390, 480}),
          {at("LMV_UseItem10.png", {373.76, 556.52}), hidden("LMV_PnlItem10.png"), patient(Face::sick)}},
         {"the patient better", after(3.1), {patient(Face::happy)}},
         {"the spray put back",
          after(0.6),
          {hidden("LMV_UseItem10.png"), shows("LMV_PnlItem10.png"), shows("LMV_PnlItmShadow.png")}},
         {"row 4", after(1.6), {checklist(4)}},
     }},
};
INSTANTIATE_STORYBOARDS(Lungs, kBoard);

// ---- Draws.

// The kind of each germ as it comes into sight, again after each time it is beaten, while the player plays on.
std::function<std::vector<std::string>(Game&)> germsAsTheyComeIn(std::size_t count) {
  return [=](Game& game) {
    std::vector<std::string> kinds;
    std::set<const void*> inSight;
    game.playUntil(
        [&] {
          std::set<const void*> now;
          for (const Seen& germ : game.look().all("LTV1_Jurm?.png")) {
            now.insert(germ.node);
            if (!inSight.contains(germ.node)) kinds.push_back(germ.file.substr(std::string("LTV1_Jurm").size(), 1));
          }
          inSight = std::move(now);
          return kinds.size() >= count;
        },
        120);
    return kinds;
  };
}
// A germ's tag is its kind; and a germ that is tapped leaves a puff of its own kind.
std::string puffsOfItsKind(Game& game, const std::vector<std::string>&) {
  for (const Seen& germ : game.look().all("LTV1_Jurm?.png")) {
    if (std::to_string(germ.tag) != germ.file.substr(9, 1)) return germ.file + " is tagged " + std::to_string(germ.tag);
  }
  if (game.screen() != "LungsTreatmentView1") return "";
  while (!game.fingers().empty()) game.up(game.fingers().begin()->first);
  game.wait(1.1);
  const auto germ = game.look().find("LTV1_Jurm?.png");
  if (!germ) return "no germ was left to tap";
  game.tap(germ->centre());
  const std::string puff = fmt::format("LJV1_Kill{}Anim1.png", germ->file.substr(9, 1));
  return game.shows(puff) ? "" : germ->file + " was tapped, and no " + puff + " shows";
}

std::vector<std::string> killSounds(Game& game) {
  game.playUntil([&] { return !game.rows().empty(); });
  std::vector<std::string> drawn;
  for (const std::string& sound : game.texts(Event::sound)) {
    if (fits("kill_germs_*.mp3", sound)) drawn.push_back(sound);
  }
  return drawn;
}

const Draw kDraws[] = {
    treatmentAfter("LungsSurgeryView",
                   {{"LungsTreatmentView1", "LTV1_LungsPart1.png"},
                    {"LungsTreatmentView2", "LTV2_BgPart.png"},
                    {"LungsTreatmentView3", "LTV3_LungsBG.png"}},
                   5),
    {"LungsTreatmentView1_GermKinds",
     {.screen = "LungsTreatmentView1"},
     atStart,
     germsAsTheyComeIn(8),
     {"1", "2"},
     true,
     puffsOfItsKind,
     2},
    {"LungsTreatmentView2_KillSounds",
     {.screen = "LungsTreatmentView2"},
     atStart,
     killSounds,
     {"kill_germs_1.mp3", "kill_germs_2.mp3", "kill_germs_3.mp3", "kill_germs_4.mp3"},
     true,
     nullptr,
     1},
    {"LungsTreatmentView3_GermKinds",
     {.screen = "LungsTreatmentView3"},
     atStart,
     germsAsTheyComeIn(8),
     {"1", "2"},
     true,
     puffsOfItsKind,
     2},
};
INSTANTIATE_DRAWS(Lungs, kDraws);

}  // namespace
}  // namespace stage
