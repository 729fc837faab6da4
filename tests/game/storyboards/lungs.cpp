// The lungs' screens, moment by moment.
#include "stage/storyboard.h"

namespace stage {
namespace {

using namespace story;
using engine::Scale;

constexpr Vec2 kLamp{630.78, 802.93}, kToolHome{80.9, 227.98}, kHeart{410, 515};
constexpr Vec2 kNext{717.82, -4.11};  // the tray's arrow, lowered with it in the tall layout
constexpr Vec2 kParked{100000000, 100000000};

// The pictures' sizes.
constexpr Vec2 kHitBox{64, 64};  // DummyInterSect.png
constexpr Vec2 kLampSize{440, 440}, kMaskSize{160, 170}, kBarBackSize{440, 56}, kMonitorSize{250, 290};
constexpr Vec2 kPaddleSize{300, 96}, kArrowSize{96, 96}, kSpraySize{150, 236};
constexpr Vec2 kSettingsSize{104, 104}, kChecklistSize{680, 880}, kLaserSize{260, 300}, kGermSize{116, 96};

// Where the first screen's target box waits for each tool, and for the squeezes of the bulb.
constexpr Vec2 kMaskTarget{394.24, 618.7}, kBulb{575.49, 355.41}, kProbeTarget{429.06, 513.54};
constexpr Vec2 kScannerTarget{395.26, 520.44};

// The laser's screen.
constexpr Vec2 kLaserHome{672.77, 442.15}, kDen{295, 462};
constexpr Vec2 kDirt[] = {{252.93, 669.15}, {271.36, 699.86}, {287.74, 672.99}, {300.03, 648.43}, {417.79, 632.52},
                          {440.32, 617.16}, {405.5, 607.95},  {425.98, 587.99}, {451.58, 581.85}, {466.94, 602.58},
                          {220.16, 383.81}, {190.46, 360.78}, {223.23, 357.71}, {214.02, 339.29}, {235.52, 340.05},
                          {249.86, 364.62}, {219.14, 360.01}, {215.04, 330.84}, {398.34, 189.6},  {419.84, 173.48},
                          {427.01, 198.05}, {447.49, 176.55}, {440.32, 154.29}, {454.66, 201.12}, {473.09, 174.25}};
constexpr Vec2 kGermSpots[] = {{303.1, 649.4}, {449.54, 455.2}, {448.51, 308.58}, {242.69, 276.34}};
// The cleaning box sits this far below and left of the finger.
constexpr Vec2 kBeamReach{110, 110};

// The bubbles' screen.
constexpr Vec2 kGermPlaces[] = {{372.74, 469.78}, {302.08, 517.37}, {382.98, 384.58}, {195.58, 433.7},
                                {264.19, 351.57}, {158.72, 344.66}, {92.16, 398.39},  {133.12, 260.99},
                                {132.1, 320.1},   {128, 246.4},     {242.69, 451.36}, {286.72, 418.35},
                                {277.5, 357.71},  {146.43, 391.48}, {185.34, 300.14}};
constexpr Vec2 kEntrance{-36.86, 190.81};

// The paddle game's five places for its germs.
constexpr Vec2 kCourtPlaces[] = {{203.78, 783.74}, {567.3, 667.06}, {295.94, 719.26}, {508.93, 811.37}, {384, 726.16}};
constexpr float kUnitsAMetre = 32;

// What a touch starts has already run for one step when the touch is over; and what a tool's drop starts, two, as the
// finger lifts in the step after the move that drops it.
constexpr double kStep = 1 / 60.;

// The sprays' homes, lowered with the tray in the tall layout.
constexpr float kTrayY = 55.75 - 130;
constexpr float kSprayX[] = {184, 384.26, 584, 184, 384.26, 584, 184, 384.26, 584, 384};
constexpr Vec2 kMouth{390.14, 510.46};

// How far a back-out easing has come at this share of its time.
float backOut(float share) {
  const float rest = 1 - share;
  return 1 - rest * rest * (2.70158f * rest - 1.70158f);
}

// Takes the front-most of these there in one move, so that it arrives one step before the finger lifts.
Reach bring(const std::string& pattern, Vec2 to) {
  return [=](Game& game) { game.drag(game.placeOf(pattern), to, 1); };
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
// The paddle game's bar stands at five percent for each germ killed, but for so much that it has still to fill.
See aStepForEachKill(float toCome = 0) {
  return {fmt::format("the bar shows 5 % for each kill, less {} %", toCome), [=](const Game& game) {
            return std::abs(game.percentOf() - (5.f * game.timesPlayed("kill_germs_?.mp3") - toCome)) < 0.5f;
          }};
}
// After so many kills, the germ two beyond them stands at its place, of the five in turn, at this scale.
See theNextGerm(float scale) {
  return {fmt::format("the next germ stands at its place at scale {}", scale), [=](const Game& game) {
            const int kills = game.timesPlayed("kill_germs_?.mp3");
            const Vec2 place = kCourtPlaces[(kills + 1) % std::size(kCourtPlaces)];
            const Sight sight = game.look();
            return kills > 0 && std::ranges::any_of(sight.everything(), [&](const Seen& germ) {
                     return fits("LTV1_Jurm?.png", germ.file) && germ.visible &&
                            glm::distance(germ.position, place) < 0.5f && std::abs(germ.scale.x - scale) < 0.05f;
                   });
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

// Some one of these that shows stands on the way from there to there, so far along it.
See partWay(const std::string& pattern, Vec2 from, Vec2 to, float least, float most) {
  return {fmt::format("one of {} stands {:.2f} to {:.2f} of the way from ({}, {}) to ({}, {})", pattern, least, most,
                      from.x, from.y, to.x, to.y),
          [=](const Game& game) {
            const Vec2 way = to - from;
            return std::ranges::any_of(game.look().all(pattern), [&](const Seen& thing) {
              const float along = glm::dot(thing.place - from, way) / glm::dot(way, way);
              return along >= least && along <= most && glm::distance(thing.place, from + way * along) <= 2;
            });
          }};
}
// Some one of these that shows stands so far across.
See across(const std::string& pattern, float x, float within) {
  return {fmt::format("one of {} stands {} across", pattern, x), [=](const Game& game) {
            return std::ranges::any_of(game.look().all(pattern),
                                       [&](const Seen& thing) { return std::abs(thing.place.x - x) <= within; });
          }};
}
// The front-most of these shows squashed upright by so much, for its picture is of this size.
See squashed(const std::string& pattern, Vec2 picture, float by) {
  return {fmt::format("{} shows squashed upright to {} of its height", pattern, by), [=](const Game& game) {
            const auto thing = game.look().find(pattern);
            if (!thing) return false;
            const Vec2 size = thing->box.size();
            return std::abs(size.y / size.x - by * picture.y / picture.x) < 0.01f;
          }};
}
// This sound has started looping.
See loops(const std::string& file) {
  return {file + " loops", [=](const Game& game) {
            return std::ranges::any_of(game.events(), [&](const Event& event) {
              return event.kind == Event::sound && event.text == file && std::get<bool>(event.value);
            });
          }};
}
// In the moment just come to, one voice of praise was heard, and none of a wrong answer.

// Remembers where each one of these stands, showing or not, to see later where they have gone.
struct Remember {
  Reach now() const {
    return [places = places, pattern = pattern](Game& game) {
      places->clear();
      const Sight sight = game.look();
      for (const Seen& thing : sight.everything()) {
        if (fits(pattern, thing.file)) places->emplace_back(thing.node, thing.place);
      }
    };
  }
  // The first of them, back to front, has moved so far across and up since, give or take.
  See movedBy(std::optional<float> x, std::optional<float> y, float within) const {
    return {fmt::format("{} has moved by ({}, {})", pattern, x ? fmt::format("{}", *x) : "any",
                        y ? fmt::format("{}", *y) : "any"),
            [=, places = places, pattern = pattern](const Game& game) {
              if (places->empty()) return false;
              const auto [node, before] = places->front();
              const Sight sight = game.look();
              for (const Seen& thing : sight.everything()) {
                if (thing.node != node) continue;
                const Vec2 moved = thing.place - before;
                return (!x || std::abs(moved.x - *x) <= within) && (!y || std::abs(moved.y - *y) <= within);
              }
              return false;
            }};
  }
  // Each of them stands where it stood.
  See stayed() const {
    return {pattern + " stand still", [places = places](const Game& game) {
              const Sight sight = game.look();
              return !places->empty() && std::ranges::all_of(*places, [&](const auto& remembered) {
                return std::ranges::any_of(sight.everything(), [&](const Seen& thing) {
                  return thing.node == remembered.first && glm::distance(thing.place, remembered.second) < 0.01f;
                });
              });
            }};
  }
  std::string pattern;
  std::shared_ptr<std::vector<std::pair<const void*, Vec2>>> places =
      std::make_shared<std::vector<std::pair<const void*, Vec2>>>();
};

// Takes the laser and brings the cleaning box over each spot still dirty, one move a spot, and lets go: each move
// cleans the spot that it comes to, for those before it are clean, and so the last is cleaned with spot 25.
void cleanEverySpot(Game& game) {
  game.down(game.placeOf("LTV1_LaserTool.png"));
  for (const Vec2 spot : kDirt) {
    const Sight sight = game.look();
    const bool dirty = std::ranges::any_of(sight.everything(), [&](const Seen& thing) {
      return thing.file == "LTV1_Dirt.png" && glm::distance(thing.position, spot) < 0.5f && thing.tag != 10;
    });
    if (dirty) game.move(spot + kBeamReach);
  }
  game.up();
}
// The front-most bullet stands on the first germ in play, whatever it is.
See aBulletOnTheFirstGerm() {
  return {"a bullet comes from the first germ in play", [](const Game& game) {
            const Sight sight = game.look();
            const auto bullet = sight.find("LTV3_FireBullet.png");
            const auto germ = std::ranges::find_if(sight.everything(), [](const Seen& thing) {
              return fits("LTV1_Jurm?.png", thing.file) && thing.name == "Showed";
            });
            return bullet && germ != sight.everything().end() && glm::distance(bullet->place, germ->place) < 2;
          }};
}
// Takes the paddle, which serves the ball, carries it to the right at so many metres a second for half a second, long
// enough to keep the finger's pace, and lets it go.
Reach swingPaddle(float metresASecond) {
  return [=](Game& game) {
    Vec2 finger = game.placeOf("LTV3_Paddle.png");
    game.down(finger);
    for (int step = 0; step < 30; ++step) game.move(finger += Vec2{metresASecond * kUnitsAMetre / 60, 0});
    game.up();
  };
}
bool won(const Game& game, const std::string& background) { return game.look().any(background).tag == 100; }

// The dirt spots of the laser's screen, each where it waits at scale 0 to grow.
std::vector<Place> dirtWaiting() {
  std::vector<Place> rows;
  for (const Vec2 spot : kDirt) rows.push_back({.file = "LTV1_Dirt.png", .at = spot, .scale = 0});
  return rows;
}
// The germs of the bubbles' screen at the start: the first three large, the next five from 1 to 1.3 times their
// picture's size, and the rest waiting at scale 0.
std::vector<Place> bubbleGermsAtStart() {
  constexpr float kLeaders[] = {1.2, 1.5, 1.4};
  std::vector<Place> rows;
  for (int number = 1; number <= 15; ++number) {
    const Vec2 place = kGermPlaces[number - 1];
    if (number <= 3) {
      rows.push_back({.file = "LTV1_Jurm2.png", .at = place, .scale = kLeaders[number - 1]});
    } else if (number <= 8) {
      rows.push_back({.file = "LTV1_Jurm2.png", .at = place, .scale = 1.15f, .within = 1.5f, .scaleWithin = 0.151f});
    } else {
      rows.push_back({.file = "LTV1_Jurm2.png", .at = place, .scale = 0, .within = 1.5f});
    }
  }
  return rows;
}
// The sprays at the start: flat at their homes, stood on their feet, in front of the tray.
std::vector<Place> spraysAtStart() {
  std::vector<Place> rows;
  for (int number = 1; number <= 10; ++number) {
    rows.push_back({.file = fmt::format("LMV_PnlItem{}.png", number),
                    .at = {kSprayX[number - 1], kTrayY},
                    .scale = Scale{1, 0},
                    .anchor = Vec2{0.5, 0},
                    .z = 1});
  }
  return rows;
}
std::vector<Place> withAll(std::vector<Place> rows, const std::vector<Place>& more) {
  rows.insert(rows.end(), more.begin(), more.end());
  return rows;
}

const Remember kPaddle{"LTV3_Paddle.png"}, kBall{"LTV3_Ball.png"}, kBullet{"LTV3_FireBullet.png"};
const Remember kBubbles{"LTV2_Oxygen.png"};

const Storyboard kBoard[] = {
    {"LungsSurgeryView",
     {.screen = "LungsSurgeryView", .globals = {{"WhichCharacter", 2}}},
     {
         {"the start",
          atStart,
          {shows("LSV_Background.png"), shows("Character_2_Shadow.png"), opacity("Tv_PopupBG.png", 100, 100),
           hidden("BS_Light.png"), patient(Face::sad), hidden("BS_PlateInjection.png"), hidden("LSV_PnlTool?.png"),
           hidden("LSV_HeartbirMachine.png"), hidden("BCM_Progressback.png"), noHintFigure(),
           inFront("Tv_PopupBG.png", "Character_2_Body.png"),
           drawnInOrder({"LSV_Background.png", "Character_2_Shadow.png", "Character_2_Body.png",
                         "BS_PlateInjection.png", "LSV_PnlTool?.png", "BCM_Progressback.png", "LSV_HeartbirMachine.png",
                         "Btn_setting.png"})},
          {{"LSV_Background.png", {384, 512}, 1},
           {"Character_2_Shadow.png", {394.24, 473.62}, 0.6},
           {.file = "BS_Light.png", .at = kLamp, .scale = 1, .visible = false},
           {.file = "Tv_PopupBG.png", .at = {384, 512}, .scale = 1, .opacity = 100},
           {.file = "BS_PlateInjection.png", .at = {-2, 222.61}, .scale = Scale{0, 1}, .anchor = Vec2{0, 0.5}},
           {"LSV_PnlTool1.png", kToolHome, 0},
           {"LSV_PnlTool2.png", kToolHome, 0},
           {"LSV_PnlTool3.png", kToolHome, 0},
           {.file = "LSV_OxygenUse1.png", .at = {479.23, 464.41}, .scale = 1, .visible = false},
           {.file = "LSV_UseTool2.png", .at = {543.74, 537.33}, .scale = 1, .visible = false},
           {.file = "LSV_UseTool3.png", .at = {368.64, 439.08}, .scale = 1, .visible = false},
           {"BCM_Progressback.png", {1498, 540}, 1, -90},
           {"BCM_Progressbar.png", kBarBackSize / 2.f, 1},
           {.file = "LSV_HeartbirMachine.png", .at = {-2, 722.33}, .scale = Scale{0, 1}, .anchor = Vec2{0, 0.5}},
           {"LSV_HeartbirMachine1.png", kMonitorSize / 2.f, 1},
           {"LSV_Heartbit1.png", kMonitorSize / 2.f - Vec2{10, 40}, 1},
           {.file = "DummyInterSect.png", .at = kParked, .scale = 2, .visible = false},
           {.file = "DummyInterSect.png", .at = kMaskTarget, .scale = 1, .visible = false}}},
         // A first screen asks for a full-screen advertisement 0.2 s after it starts.
         {"the advertisement", after(0.25), {asked({"interstitialAd"})}},
         {"the hint at the lamp",
          after(1.85),
          {hintFigure(kLamp)},
          {{.file = "Hand_Indicat.json", .at = kLamp, .scale = 0.2, .opacity = 255}}},
         {"the lamp lit",
          tapAt({630, 800}),
          {shows("BS_Light.png"), hidden("Tv_PopupBG.png"), noHintFigure(), heard({"sfx_LightOn.mp3"})},
          {{"BS_Light.png", kLamp, 1}, {.file = "Hand_Indicat.json", .at = kParked, .opacity = 0}}},
         // The tray waits 1 s, and opens in 0.5 s with a little overshoot.
         {"the tray opens",
          after(1.25),
          {heard({"PanelOut.mp3"})},
          {{.file = "BS_PlateInjection.png",
            .at = {-2, 222.61},
            .scale = Scale{backOut(0.5), 1},
            .anchor = Vec2{0, 0.5},
            .scaleWithin = 0.03f}}},
         {"the mask grows on it",
          after(0.45),
          {},
          {{.file = "LSV_PnlTool1.png", .at = kToolHome, .scale = 0.5, .scaleWithin = 0.05f}}},
         {"the mask offered",
          after(0.4),
          {shows("BS_PlateInjection.png"), at("LSV_PnlTool1.png", kToolHome), hidden("LSV_PnlTool[23].png"),
           shows("Hand_Indication.png")},
          {{.file = "BS_PlateInjection.png", .at = {-2, 222.61}, .scale = 1, .anchor = Vec2{0, 0.5}},
           {"LSV_PnlTool1.png", kToolHome, 1}}},
         // 2 s after the lamp the hand glides from the tray to the mouth in 1 s.
         {"the hand halfway",
          after(0.4 - kStep),
          {},
          {{.file = "Hand_Indication.png",
            .at = (kToolHome + kMaskTarget) / 2.f,
            .scale = 0.4,
            .rotation = 0,
            .anchor = Vec2{0.3, 1},
            .within = 8}}},
         {"the mask dropped away from the face", then({after(0.6), bring("LSV_PnlTool1.png", {700, 300})}), {}},
         // It glides home in 0.2 s.
         {"the mask on its way home",
          after(0.1 - kStep),
          {},
          {{.file = "LSV_PnlTool1.png", .at = (Vec2{700, 300} + kToolHome) / 2.f, .within = 6}}},
         {"the mask home", after(0.2), {at("LSV_PnlTool1.png", kToolHome), hidden("LSV_OxygenUse?.png")}},
         {"the mask on the face",
          then({after(0.3), bring("LSV_PnlTool1.png", {394, 618})}),
          {at("LSV_OxygenUse1.png", {479.23, 464.41}), hidden("LSV_PnlTool1.png"),
           heard({"ClickSoft.mp3", "ClickSoft.mp3"})},
          {{"LSV_OxygenUse1.png", {479.23, 464.41}, 1},
           {.file = "LSV_PnlTool1.png", .at = kParked, .visible = false},
           {.file = "DummyInterSect.png", .at = kBulb, .scale = 3, .visible = false}}},
         // The bar slides in from the right in 0.5 s.
         {"the oxygen bar on its way",
          after(0.25 - 2 * kStep),
          {},
          {{.file = "BCM_Progressback.png", .at = {(1498 + 730) / 2., 540}, .rotation = -90, .within = 14}}},
         {"the oxygen bar in",
          after(0.85 + 2 * kStep),
          {hidden("BS_PlateInjection.png"), at("BCM_Progressback.png", {730, 540}), turned("BCM_Progressback.png", -90),
           filled(0), hintFigure({600.49, 355.41})},
          {{"BCM_Progressback.png", {730, 540}, 1, -90},
           {.file = "BS_PlateInjection.png", .at = {-2, 222.61}, .scale = Scale{0, 1}, .anchor = Vec2{0, 0.5}},
           {.file = "Hand_Indicat.json", .at = {600.49, 355.41}, .scale = 0.2, .opacity = 255}}},
         {"a squeeze",
          then({tapAt({575, 355}), after(0.25)}),
          {shows("LSV_OxygenUse3.png"), heard({"sfxOxygenInOut.mp3"}), filled(5)}},
         // The hint figure comes back to the bulb 3 s after each squeeze.
         {"its breath out",
          after(0.6),
          {shows("LSV_OxygenUse1.png"), filled(10)},
          {{.file = "Hand_Indicat.json", .at = {600.49, 355.41}, .scale = 0.2, .opacity = 0}}},
         {"row 1",
          then({playUntilRows(1), after(1.3)}),
          {checklist(1), hidden("LSV_OxygenUse?.png"), hidden("BCM_Progressback.png")}},
         {"the probe offered",
          then({closeChecklist, after(0.3)}),
          {shows("BS_PlateInjection.png"), at("LSV_PnlTool2.png", kToolHome), hidden("LSV_PnlTool[13].png"),
           handOnTheWay(kToolHome, kProbeTarget)},
          {{.file = "LSV_OxygenUse?.png", .at = kParked, .visible = false},
           {"BCM_Progressback.png", {1536, 540}, 1, -90},
           {.file = "BS_PlateInjection.png", .at = {-2, 222.61}, .scale = 1, .anchor = Vec2{0, 0.5}},
           {"LSV_PnlTool2.png", kToolHome, 1},
           {.file = "DummyInterSect.png", .at = kProbeTarget, .scale = 1, .visible = false}}},
         {"the probe on the chest",
          then({after(0.3), bring("LSV_PnlTool2.png", kHeart)}),
          {at("LSV_UseTool2.png", {543.74, 537.33}), hidden("LSV_PnlTool2.png"),
           heard({"ClickSoft.mp3", "sfxBeep.mp3"})},
          {{"LSV_UseTool2.png", {543.74, 537.33}, 1},
           {.file = "LSV_PnlTool2.png", .at = kParked, .visible = false},
           {.file = "DummyInterSect.png", .at = kHeart, .scale = 2, .visible = false},
           {.file = "DummyInterSect.png", .at = kBulb, .scale = 3, .visible = false}}},
         // The monitor opens in 0.3 s with a little overshoot.
         {"the monitor opening",
          after(0.15),
          {},
          {{.file = "LSV_HeartbirMachine.png",
            .at = {-2, 722.33},
            .scale = Scale{backOut(0.5), 1},
            .anchor = Vec2{0, 0.5},
            .scaleWithin = 0.04f}}},
         {"the monitor out",
          after(0.2),
          {shows("LSV_HeartbirMachine.png"), shows("LSV_HeartbirMachine1.png"), shows("LSV_Heartbit1.png"),
           hidden("LSV_Heartbit2.png")},
          {{.file = "LSV_HeartbirMachine.png", .at = {-2, 722.33}, .scale = 1, .anchor = Vec2{0, 0.5}}}},
         {"the trace beats",
          after(0.6),
          {shows("LSV_Heartbit2.png"), hidden("LSV_Heartbit1.png")},
          {{.file = "BS_PlateInjection.png", .at = {-2, 222.61}, .scale = Scale{0, 1}, .anchor = Vec2{0, 0.5}}}},
         {"and beats again", after(0.6), {shows("LSV_Heartbit1.png"), soundHeard("sfxBeep.mp3", 3)}},
         // 5 s after the probe, the monitor folds and the probe slides off to the right in 1 s.
         {"the probe slides away",
          after(3.95 - 2 * kStep),
          {soundHeard("sfxBeep.mp3", 8)},
          {{.file = "LSV_UseTool2.png", .at = {(543.74 + 1536) / 2, 537.33}, .within = 10},
           {.file = "LSV_HeartbirMachine.png", .at = {-2, 722.33}, .scale = Scale{0, 1}, .anchor = Vec2{0, 0.5}}}},
         {"row 2",
          then({playUntilRows(2), after(1.3)}),
          {checklist(2), hidden("LSV_HeartbirMachine.png"), hidden("LSV_UseTool2.png"), soundHeard("sfxBeep.mp3", 8)}},
         {"the scanner offered",
          then({closeChecklist, after(0.3)}),
          {at("LSV_PnlTool3.png", kToolHome), hidden("LSV_PnlTool[12].png"), handOnTheWay(kToolHome, kScannerTarget)},
          {{"LSV_PnlTool3.png", kToolHome, 1},
           {.file = "LSV_UseTool2.png", .at = kParked, .visible = false, .within = 20},
           {.file = "DummyInterSect.png", .at = kScannerTarget, .scale = 0.5, .visible = false}}},
         {"the scanner on the body",
          then({after(0.3), bring("LSV_PnlTool3.png", kHeart)}),
          {patient(Face::sick), shows("LSV_UseTool3.png"), hidden("LSV_PnlTool3.png")},
          {{.file = "DummyInterSect.png", .at = kHeart + Vec2{10, 10}, .scale = 2, .visible = false},
           {.file = "LSV_PnlTool3.png", .at = kParked, .visible = false}}},
         // It sweeps to one side in 1 s and to the other in 1 s.
         {"the sweep halfway out",
          after(0.5 - 2 * kStep),
          {},
          {{.file = "LSV_UseTool3.png", .at = {328.19, 444.07}, .within = 2}}},
         {"the sweep out", after(0.5), {}, {{.file = "LSV_UseTool3.png", .at = {287.74, 449.06}, .within = 2}}},
         {"halfway back", after(0.5), {}, {{.file = "LSV_UseTool3.png", .at = {359.94, 451.75}, .within = 3}}},
         {"and back", after(0.4), {at("LSV_UseTool3.png", {432.13, 454.43}, 20), hidden("Common_checkList.png")}},
     }},
    {"LungsTreatmentView1",
     {.screen = "LungsTreatmentView1"},
     {
         {"the start",
          atStart,
          {shows("LTV1_Background.png"), shows("LTV1_LungsPart1.png"), shows("LTV1_LungsPart2.png"),
           hidden("LTV1_Dirt.png"), hidden("LTV1_Jurm?.png"), hidden("LTV1_LaserTool.png"),
           hidden("BCM_Progressback.png"),
           drawnInOrder({"LTV1_Background.png", "LTV1_LungsPart1.png", "LTV1_LungsPart2.png", "LTV1_LungsPart3.png",
                         "LTV1_Dirt.png", "LTV1_LaserTool.png", "BCM_Progressback.png", "Btn_setting.png"})},
          withAll(dirtWaiting(), {{"LTV1_Background.png", {384, 512}, 1},
                                  {"LTV1_LungsPart1.png", {234.5, 517.37}, 1},
                                  {"LTV1_LungsPart2.png", {234.5, 517.37}, 1},
                                  {"LTV1_LungsPart3.png", {46.08, 1111.7}, 1},
                                  {"LTV1_Jurm?.png", kDen, 0},
                                  {"LTV1_LaserTool.png", {768 + 672.77, 442.15}, 0.6, 0},
                                  {.file = "LTV1_LaserLight.png",
                                   .at = {34, 10},
                                   .scale = 1,
                                   .anchor = Vec2{0.5, 1},
                                   .z = -1,
                                   .visible = false},
                                  {.file = "DummyInterSect.png", .at = kLaserHome, .scale = 0.2, .visible = false},
                                  {"BCM_Progressback.png", {1498, 540}, 1, -90},
                                  {"BCM_Progressbar.png", kBarBackSize / 2.f, 1}})},
         // It slides in from the right in 0.5 s.
         {"the laser slides in",
          after(0.25),
          {heard({"PanelOut.mp3"}), asked({})},
          {{.file = "LTV1_LaserTool.png", .at = {(768 + 672.77 + 672.77) / 2, 442.15}, .within = 14}}},
         // Spot n waits 0.1 s times n before it grows.
         {"the last spot still waits",
          after(2.2),
          {},
          {{.file = "LTV1_Dirt.png", .at = kDirt[24], .scale = 0}, {"LTV1_LaserTool.png", kLaserHome, 0.6, 0}}},
         // 2 s after the start the hand glides from the laser to the first spot in 1 s.
         {"the hand halfway",
          after(0.05),
          {},
          {{.file = "Hand_Indication.png",
            .at = (kLaserHome + kDirt[0]) / 2.f,
            .scale = 0.5,
            .rotation = 0,
            .anchor = Vec2{0.3, 1},
            .within = 8}}},
         {"the dirt and the laser",
          after(0.45),
          {showsCount("LTV1_Dirt.png", 25), dirtOfSizesOfItsOwn(), at("LTV1_LaserTool.png", {672.77, 442.15}),
           turned("LTV1_LaserTool.png", 0), hidden("LTV1_LaserLight.png"), hidden("LTV1_Jurm?.png"),
           shows("Hand_Indication.png")}},
         {"the laser taken to a spot",
          holdOver("LTV1_LaserTool.png", kDirt[0] + kBeamReach, 1),
          {heard({"ClickSoft.mp3", "sfxLaser.mp3"}), loops("sfxLaser.mp3"), hidden("Hand_Indication.png"),
           inFront("LTV1_LaserTool.png", "LTV1_Dirt.png")},
          {{"LTV1_LaserTool.png", kDirt[0] + kBeamReach, 0.6, 45},
           {.file = "LTV1_LaserLight.png", .at = {34, 10}, .scale = 1, .anchor = Vec2{0.5, 1}, .z = -1},
           {.file = "DummyInterSect.png", .at = kDirt[0], .scale = 0.2, .visible = false}}},
         {"the spot cleaned",
          after(0.5),
          {shows("LTV1_LaserLight.png"), inFront("LTV1_LaserTool.png", "LTV1_LaserLight.png"),
           turned("LTV1_LaserTool.png", 45), showsCount("LTV1_Dirt.png", 24), hidden("Hand_Indication.png")},
          {{.file = "LTV1_Dirt.png", .at = kDirt[0], .scale = 0}}},
         // It goes home and turns upright in 0.4 s.
         {"the laser on its way home",
          then({lift(), after(0.2 - kStep)}),
          {},
          {{.file = "LTV1_LaserTool.png",
            .at = (kDirt[0] + kBeamReach + kLaserHome) / 2.f,
            .rotation = 22.5,
            .within = 6,
            .turnWithin = 2},
           {.file = "DummyInterSect.png", .at = kParked, .scale = 0.2, .visible = false}}},
         {"the laser let go",
          after(0.3),
          {hidden("LTV1_LaserLight.png"), at("LTV1_LaserTool.png", {672.77, 442.15}), turned("LTV1_LaserTool.png", 0)}},
         // The hand shows the way to the next spot still dirty.
         {"the hand points at the next spot",
          after(2),
          {},
          {{.file = "Hand_Indication.png", .at = (kLaserHome + kDirt[1]) / 2.f, .scale = 0.5, .within = 8}}},
         {"the last spot cleaned",
          cleanEverySpot,
          {praised()},
          {{.file = "DummyInterSect.png", .at = kParked, .scale = 0.2, .visible = false}}},
         // Germ n waits 0.25 s times n and grows in 0.2 s.
         {"the first germ grows",
          after(0.35 - 2 * kStep),
          {},
          {{.file = "LTV1_Jurm?.png", .at = kDen, .scale = 0.5, .scaleWithin = 0.06f}}},
         // The laser goes off to the right and the bar comes in from there, each in 1 s.
         {"the laser slides away",
          after(0.15),
          {},
          {{.file = "LTV1_LaserTool.png",
            .at = {(kDirt[24].x + kBeamReach.x + 1536) / 2, kDirt[24].y + kBeamReach.y},
            .rotation = 45,
            .within = 10},
           {.file = "BCM_Progressback.png", .at = {(1498 + 730) / 2., 540}, .rotation = -90, .within = 8}}},
         {"the germs out",
          after(0.6),
          {hidden("LTV1_Dirt.png"), hidden("LTV1_LaserTool.png"), showsCount("LTV1_Jurm?.png", 4),
           at("BCM_Progressback.png", {730, 540}), filled(0)},
          {{"BCM_Progressback.png", {730, 540}, 1, -90}}},
         // Each germ walks to its spot in 3 to 6 s, once it has grown.
         {"the germs on their way",
          after(1.1),
          {partWay("LTV1_Jurm?.png", kDen, kGermSpots[0], 1.75 / 6, 1.75 / 3),
           partWay("LTV1_Jurm?.png", kDen, kGermSpots[1], 1.5 / 6, 1.5 / 3),
           partWay("LTV1_Jurm?.png", kDen, kGermSpots[2], 1.25 / 6, 1.25 / 3),
           partWay("LTV1_Jurm?.png", kDen, kGermSpots[3], 1.0 / 6, 1.0 / 3)}},
         {"a germ tapped",
          tapOn("LTV1_Jurm?.png"),
          {shows("LJV1_Kill?Anim1.png"), showsCount("LTV1_Jurm?.png", 3), soundHeard("kill_germs_[1-4].mp3", 1)},
          {{"LTV1_Jurm?.png", kDen, 0}}},
         {"the bar fills", after(0.25), {filled(5)}},
         {"the puff is over", after(0.35), {hidden("LJV1_Kill?Anim?.png"), filled(10)}},
         {"the tenth germ",
          playUntil("the tenth germ", [](const Game& game) { return won(game, "LTV1_Background.png"); }),
          {soundHeard("kill_germs_[1-4].mp3", 10)}},
         // The bar goes off to the right in 1 s.
         {"the bar slides away",
          after(0.5 - 2 * kStep),
          {},
          {{.file = "BCM_Progressback.png", .at = {(1498 + 730) / 2., 540}, .rotation = -90, .within = 8}}},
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
           bigLeaders(), othersOfSizesOfTheirOwn(),
           drawnInOrder({"LTV1_Background.png", "LTV2_BgPart.png", "LTV1_Jurm2.png", "BCM_Progressback.png",
                         "Btn_setting.png"})},
          withAll(bubbleGermsAtStart(),
                  // The lungs cover it all.
                  {{.file = "LTV1_Background.png", .at = {384, 512}, .scale = 1, .mayBeCovered = true},
                   {"LTV2_BgPart.png", {384, 512}, 1},
                   {"BCM_Progressback.png", {384, 874.31}, 1, 0},
                   // An empty bar draws nothing.
                   {.file = "BCM_Progressbar.png", .at = kBarBackSize / 2.f, .scale = 1, .mayBeCovered = true}})},
         // The first three sway by (10, -10) in 2 s and back.
         {"the first germ sways",
          after(1),
          {},
          {{.file = "LTV1_Jurm2.png", .at = kGermPlaces[0] + Vec2{5, -5}, .scale = 1.2, .within = 0.5}}},
         {"the hint at the first germ",
          after(1.1),
          {hintFigure({372.74, 469.78}, 12)},
          {{.file = "Hand_Indicat.json", .at = kGermPlaces[0], .scale = 0.3, .opacity = 255}}},
         // The first bubble comes at 1 s from 890 across, and crosses to -100 in 10 s.
         {"a bubble drifts in",
          after(1),
          {shows("LTV2_Oxygen.png"), across("LTV2_Oxygen.png", 890 - 99 * 2.1, 2),
           drawnInOrder({"LTV2_BgPart.png", "LTV1_Jurm2.png", "BCM_Progressback.png", "LTV2_Oxygen.png"})}},
         {"a bubble pops on a germ",
          waitUntil("a pop", [](const Game& game) { return game.timesPlayed("sfxBubbleBlast.mp3") > 0; }),
          {aBubbleStartsAgain(), heard({"sfxBubbleBlast.mp3"})}},
         {"a germ tapped",
          tapOn("LTV1_Jurm2.png"),
          {showsCount("LTV1_Jurm2.png", 7), shows("LJV1_Kill2Anim1.png"), noHintFigure(),
           soundHeard("kill_germs_[1-4].mp3", 1)},
          {{.file = "LTV1_Jurm2.png", .at = kParked},
           {.file = "LTV1_Jurm2.png", .at = kEntrance, .scale = 0, .within = 1}}},
         {"the bar fills", after(0.25), {filled(3.3)}},
         // The next germ waits 1 s at the way in, still unseen, while it goes on wiggling.
         {"the next germ waits",
          after(0.5),
          {showsCount("LTV1_Jurm2.png", 7)},
          {{.file = "LTV1_Jurm2.png", .at = kEntrance, .scale = 0, .within = 40}}},
         {"the next germ walked in", after(1.45), {showsCount("LTV1_Jurm2.png", 8), filled(6.6)}},
         {"the fifteenth germ",
          playUntil("the fifteenth germ", [](const Game& game) { return won(game, "LTV1_Background.png"); }),
          {filled(100), soundHeard("kill_germs_[1-4].mp3", 15), hidden("LTV1_Jurm2.png")}},
         {"row 3", then({playUntilRows(1), kBubbles.now()}), {}},
         {"the bubbles made stand still",
          after(1.3),
          {checklist(3), filled(100), hidden("LTV1_Jurm2.png"), kBubbles.stayed()}},
     }},
    {"LungsTreatmentView3",
     {.screen = "LungsTreatmentView3"},
     {
         {"the set-up",
          atStart,
          {drawnInOrder({"LTV1_Background.png", "LTV3_LungsBG.png", "LTV3_DummyWall.png", "LTV3_WallSides.png",
                         "BCM_Progressback.png", "LTV1_Jurm?.png", "LTV3_Paddle.png", "LTV3_Ball.png",
                         "Btn_setting.png"}),
           squashed("Btn_setting.png", kSettingsSize, 0.8)},
          // The lungs cover it all.
          {{.file = "LTV1_Background.png", .at = {384, 512}, .scale = 1, .mayBeCovered = true},
           {"LTV3_LungsBG.png", {384, 512}, Scale{1, 0.8}},
           {.file = "LTV3_Paddle.png", .at = {384, 80}, .scale = 1, .z = 4},
           {.file = "LTV3_Ball.png", .at = {384, 140}, .scale = 1, .z = 4},
           {.file = "LTV3_DummyWall.png", .at = {384, -75}, .scale = Scale{1.5, 1}, .opacity = 0},
           {.file = "LTV3_WallSides.png", .at = {-38, 50}, .scale = 1, .opacity = 0},
           {.file = "LTV3_WallSides.png", .at = {808, 50}, .scale = 1, .opacity = 0},
           {.file = "LTV1_Jurm?.png", .at = kCourtPlaces[0], .scale = 1, .z = 2},
           {.file = "LTV1_Jurm?.png", .at = kCourtPlaces[1], .scale = 1, .z = 2},
           {.file = "LTV1_Jurm?.png", .at = kParked, .scale = 0, .z = 2},
           {"BCM_Progressback.png", {384, 874.31}, 1, 0},
           // An empty bar draws nothing.
           {.file = "BCM_Progressbar.png", .at = kBarBackSize / 2.f, .scale = 1, .mayBeCovered = true}}},
         {"the start",
          after(1.2),
          {at("LTV3_Paddle.png", {384, 80}), at("LTV3_Ball.png", {384, 140}), showsCount("LTV1_Jurm?.png", 2),
           hidden("LTV3_WallSides.png"), hidden("LTV3_DummyWall.png"), inFront("LTV3_Ball.png", "LTV3_LungsBG.png"),
           filled(0)}},
         // The first two start at 0.35 s and 0.7 s, grow for 0.4 s, and walk to the left edge in 4 to 7 s.
         {"the germs on their way",
          after(1.55),
          {partWay("LTV1_Jurm?.png", kCourtPlaces[0], {40, kCourtPlaces[0].y}, 2 / 7.f, 2 / 4.f),
           partWay("LTV1_Jurm?.png", kCourtPlaces[1], {40, kCourtPlaces[1].y}, 1.65f / 7, 1.65f / 4)}},
         // Past the longest first walk there and back.
         {"the germs walk on", then({after(12.95), kPatrols.over(2)}), {kPatrols.moves(40)}},
         // The ball is served at (5, 25) metres a second.
         {"the ball launched",
          then({tapOn("LTV3_Paddle.png"), after(0.3)}),
          {higherThan("LTV3_Ball.png", 200), heard({"ClickSoft.mp3"})},
          {{.file = "LTV3_Ball.png", .at = Vec2{384, 140} + Vec2{5, 25} * kUnitsAMetre * (19 / 60.f), .within = 3}}},
         {"a bullet",
          then({waitUntil("a bullet", [](const Game& game) { return game.shows("LTV3_FireBullet.png"); }),
                kBullet.now()}),
          {aBulletOnTheFirstGerm()}},
         // It falls by 1000 in 3 s.
         {"the bullet falls", after(1.5), {kBullet.movedBy(0, -500, 6)}},
         {"the next bullet", after(0.52), {showsCount("LTV3_FireBullet.png", 2)}},
         {"the ball lost",
          waitUntil("a lost ball", paddlePaused),
          {at("LTV3_Ball.png", {384, 140}), at("LTV3_Paddle.png", {384, 80})},
          {{"LTV3_Ball.png", {384, 140}, 1}, {"LTV3_Paddle.png", {384, 80}, 1}}},
         // Let go at 6 metres a second, the paddle slows by its damping of 2: of the 96 units that it still has to go,
         // it covers about half in 0.35 s.
         {"the paddle let go", then({swingPaddle(6), kPaddle.now()}), {}},
         {"the paddle slows", after(0.35), {kPaddle.movedBy(46.5f, 0, 1.5f)}},
         // Whatever way the ball comes, it leaves the paddle to the right at 15 metres a second.
         {"a bounce", then({playUntilAnother("sfxBallBounce.mp3"), kBall.now()}), {heard({"sfxBallBounce.mp3"})}},
         {"the ball leaves the paddle", after(0.1), {kBall.movedBy(15 * kUnitsAMetre * 0.1f, {}, 2)}},
         // After k kills germ k + 2 comes to its place, where it grows in 0.4 s, while the bar fills by 5 % in 0.5 s.
         {"a kill",
          playUntilAnother("kill_germs_?.mp3"),
          {shows("LJV1_Kill?Anim1.png"), theNextGerm(0)},
          {{.file = "LTV1_Jurm?.png", .at = kParked, .scale = 0, .visible = false}}},
         {"the next germ grows", after(0.2 - kStep), {theNextGerm(0.5), aStepForEachKill(3)}},
         {"the next germ in",
          then({lift(), after(0.4)}),
          {showsCount("LTV1_Jurm?.png", 2), hidden("LJV1_Kill*.png"), aStepForEachKill()}},
         {"row 3",
          then({playUntilRows(1), after(1.3)}),
          {checklist(3), filled(100), hidden("LTV1_Jurm?.png"), squashed("Common_checkList.png", kChecklistSize, 0.8)}},
     }},
    {"LungMouthSprayView",
     {.screen = "LungMouthSprayView"},
     {
         {"the start",
          atStart,
          {shows("HSV_background.png"), patient(Face::sick), hidden("LMV_PnlItem*.png"), arrows(150, 255),
           hidden("LMV_UseItem*.png"),
           drawnInOrder({"HSV_background.png", "Character_?_Body.png", "HBV_Panel.png", "HBV_NextButton.png",
                         "LMV_PnlItem1.png", "LMV_PnlItem2.png", "LMV_PnlItem3.png", "LMV_PnlItem10.png",
                         "Btn_setting.png"})},
          withAll(spraysAtStart(),
                  {{"HSV_background.png", {384, 512}, 1},
                   {"HBV_Panel.png", {384, 56.51 - 130}, 1},
                   {.file = "LMV_PnlItmShadow.png", .at = kSpraySize / 2.f, .scale = 1, .z = -1},
                   {.file = "HBV_NextButton.png", .at = kNext, .scale = 1, .opacity = 255, .flipX = false},
                   {.file = "HBV_NextButton.png", .at = {58.37, kNext.y}, .scale = 1, .opacity = 150, .flipX = true},
                   {.file = "LMV_UseItem1.png", .at = {373.76, 556.52}, .scale = 1, .visible = false},
                   {.file = "DummyInterSect.png", .at = kMouth, .scale = 2, .visible = false},
                   {.file = "DummyInterSect.png", .at = {391.17, 733.07}, .scale = 2, .visible = false}})},
         // Spray n waits 0.25 s times n, and stands up in 0.4 s.
         {"the first spray stands up",
          after(0.45),
          {},
          {{.file = "LMV_PnlItem1.png", .at = {kSprayX[0], kTrayY}, .scale = Scale{1, 0.5}, .scaleWithin = 0.05f},
           {.file = "LMV_PnlItem2.png", .at = {kSprayX[1], kTrayY}, .scale = Scale{1, 0}}}},
         {"the first page",
          after(0.75),
          {showsCount("LMV_PnlItem[123].png", 3), showsCount("LMV_PnlItmShadow.png", 3), hidden("LMV_PnlItem[4-9].png"),
           inFront("LMV_PnlItem[123].png", "LMV_PnlItmShadow.png"), handOnTheWay({184, -74.25}, {391.17, 540})},
          {{"LMV_PnlItem3.png", {kSprayX[2], kTrayY}, 1}}},
         // 1 s after the start the hand glides from the first spray's home to the mouth in 1 s.
         {"the hand halfway",
          after(0.3),
          {},
          {{.file = "Hand_Indication.png",
            .at = (Vec2{kSprayX[0], kTrayY} + Vec2{391.17, 540}) / 2.f,
            .scale = 0.5,
            .rotation = 0,
            .within = 11}}},
         {"a spray carried over its neighbour",
          holdOver("LMV_PnlItem1.png", {kSprayX[1], kTrayY + 20}),
          {heard({"ClickSoft.mp3"}), showsCount("LMV_PnlItmShadow.png", 2),
           inFront("LMV_PnlItem1.png", "LMV_PnlItem2.png"), hidden("Hand_Indication.png"),
           drawnInOrder({"HBV_Panel.png", "HBV_NextButton.png", "LMV_PnlItem[23].png", "LMV_PnlItem1.png"})},
          {{.file = "LMV_PnlItem1.png", .at = {kSprayX[1], kTrayY + 20}, .z = 5},
           {.file = "LMV_PnlItmShadow.png", .at = kSpraySize / 2.f, .visible = false},
           {.file = "DummyInterSect.png", .at = {kSprayX[1], kTrayY + 40}, .scale = 2, .visible = false}}},
         // It glides home in 0.2 s.
         {"it glides home",
          then({lift(), after(0.1 - kStep)}),
          {},
          {{.file = "LMV_PnlItem1.png",
            .at = (Vec2{kSprayX[1], kTrayY + 20} + Vec2{kSprayX[0], kTrayY}) / 2.f,
            .within = 9}}},
         {"it is home",
          after(0.2),
          {showsCount("LMV_PnlItmShadow.png", 3)},
          {{.file = "LMV_PnlItem1.png", .at = {kSprayX[0], kTrayY}, .scale = 1, .z = 1}}},
         // The arrow shrinks by a tenth in 0.3 s after 0.1 s, and back; the page's sprays stand up in 0.3 s with a
         // little overshoot.
         {"the second page comes up",
          then({after(0.4), tapAt(kNext), after(0.15)}),
          {heard({"UiClick.mp3"})},
          {{.file = "LMV_PnlItem4.png",
            .at = {kSprayX[3], kTrayY},
            .scale = Scale{1, backOut(0.5)},
            .scaleWithin = 0.05f},
           {.file = "LMV_PnlItem1.png", .at = {kSprayX[0], kTrayY}, .scale = Scale{1, 0}}}},
         {"the arrow pulses",
          after(0.1),
          {},
          {{.file = "HBV_NextButton.png", .at = kNext, .scale = 0.95, .scaleWithin = 0.01f}}},
         {"the second page",
          after(0.15),
          {showsCount("LMV_PnlItem[456].png", 3), showsCount("LMV_PnlItem*.png", 3), arrows(255, 255)}},
         {"the last page",
          then({after(0.2), tapAt(kNext), after(0.6), tapAt(kNext), after(0.6)}),
          {shows("LMV_PnlItem10.png"), showsCount("LMV_PnlItem*.png", 1), arrows(255, 150)},
          {{.file = "LMV_PnlItem10.png", .at = {kSprayX[9], kTrayY}, .scale = 1, .z = 1}}},
         {"a spray held",
          holdOver("LMV_PnlItem10.png", {700, 150}),
          {hidden("LMV_PnlItmShadow.png")},
          {{.file = "LMV_PnlItem10.png", .at = {700, 150}, .z = 5}}},
         {"it is let go away from the mouth",
          then({lift(), after(0.4)}),
          {at("LMV_PnlItem10.png", {384, -74.25}), shows("LMV_PnlItmShadow.png"), hidden("LMV_UseItem*.png"),
           hidden("Hand_Indication.png")},
          {{.file = "LMV_PnlItem10.png", .at = {kSprayX[9], kTrayY}, .z = 1}}},
         {"the hand shows the way again", after(1), {shows("Hand_Indication.png")}},
         {"the spray at the mouth",
          bring("LMV_PnlItem10.png", {390, 480}),
          {at("LMV_UseItem10.png", {373.76, 556.52}), hidden("LMV_PnlItem10.png"), patient(Face::sick)},
          {{"LMV_UseItem10.png", {373.76, 556.52}, 1},
           {.file = "LMV_PnlItem10.png", .at = {kSprayX[9], kTrayY}, .visible = false},
           {.file = "DummyInterSect.png", .at = kParked, .scale = 2, .visible = false}}},
         // Three puffs, 0.6 s apart.
         {"the first puff", after(0.62), {heard({"sfxMouthSpray.mp3"})}},
         {"three puffs", after(1.3), {soundHeard("sfxMouthSpray.mp3", 3), patient(Face::sick)}},
         {"the patient better", after(1.1), {patient(Face::happy)}},
         // After 3 s the spray goes back to its home in 0.5 s.
         {"the spray on its way back",
          after(0.23 - 2 * kStep),
          {},
          {{.file = "LMV_UseItem10.png", .at = (Vec2{373.76, 556.52} + Vec2{kSprayX[9], kTrayY}) / 2.f, .within = 12}}},
         {"the spray put back",
          after(0.45),
          {hidden("LMV_UseItem10.png"), shows("LMV_PnlItem10.png"), shows("LMV_PnlItmShadow.png"),
           soundHeard("sfxMouthSpray.mp3", 3)},
          {{"LMV_PnlItem10.png", {kSprayX[9], kTrayY}, 1}}},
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

// Which half of its range a value drawn from there to there falls in.
std::string halfOf(float value, float from, float to) {
  if (value < from - 0.01f || value > to + 0.01f) return fmt::format("{} is outside {} to {}", value, from, to);
  return value < (from + to) / 2 ? "the lower half" : "the upper half";
}
// Each dirt spot's size once it has grown: from half its picture's size to all of it.
std::vector<std::string> dirtSizes(Game& game) {
  std::vector<std::string> halves;
  for (const Seen& spot : game.look().all("LTV1_Dirt.png")) halves.push_back(halfOf(spot.scale.x, 0.5, 1));
  return halves;
}
// The germs that are not leaders, of the eight on show at the start: from 1 to 1.3 times their picture's size.
std::vector<std::string> germSizes(Game& game) {
  std::vector<std::string> halves;
  const Sight sight = game.look();
  for (const Seen& germ : sight.everything()) {
    for (int number = 4; number <= 8; ++number) {
      if (germ.file == "LTV1_Jurm2.png" && glm::distance(germ.position, kGermPlaces[number - 1]) < 1) {
        halves.push_back(halfOf(germ.scale.x, 1, 1.3));
      }
    }
  }
  return halves;
}
// Each of the nine bubbles as it is made, 890 across: its height, from 604 to 880, or its size, from 0.7 to 1.3 times
// its picture's.
std::function<std::vector<std::string>(Game&)> bubblesAsTheyCome(bool bySize) {
  return [=](Game& game) {
    std::vector<std::string> drawn;
    std::set<const void*> made;
    for (const double end = game.time() + 17.2; game.time() < end;) {
      game.step();
      const Sight sight = game.look();
      for (const Seen& bubble : sight.everything()) {
        if (bubble.file != "LTV2_Oxygen.png" || !made.insert(bubble.node).second) continue;
        if (std::abs(bubble.position.x - 890) > 2) drawn.push_back(fmt::format("made {} across", bubble.position.x));
        drawn.push_back(bySize ? halfOf(bubble.scale.x, 0.7, 1.3) : halfOf(bubble.position.y, 604, 880));
      }
    }
    return drawn;
  };
}
const std::set<std::string> kHalves{"the lower half", "the upper half"};
const std::map<std::string, double> kEvenly{{"the lower half", 0.5}, {"the upper half", 0.5}};

// Each of its values comes up as often as the others, give or take.
Draw evenly(Draw draw, double within) {
  for (const std::string& value : draw.values) draw.shares[value] = 1.0 / draw.values.size();
  draw.shareWithin = within;
  return draw;
}

const Draw kDraws[] = {
    evenly(treatmentAfter("LungsSurgeryView",
                          {{"LungsTreatmentView1", "LTV1_LungsPart1.png"},
                           {"LungsTreatmentView2", "LTV2_BgPart.png"},
                           {"LungsTreatmentView3", "LTV3_LungsBG.png"}},
                          30),
           0.2),
    {"LungsTreatmentView1_GermKinds",
     {.screen = "LungsTreatmentView1"},
     atStart,
     germsAsTheyComeIn(8),
     {"1", "2"},
     true,
     puffsOfItsKind,
     2},
    {.name = "LungsTreatmentView1_DirtSizes",
     .options = {.screen = "LungsTreatmentView1"},
     .reach = after(2.95),
     .drawn = dirtSizes,
     .values = kHalves,
     .eachItem = true,
     .seeds = 2,
     .shares = kEvenly,
     .shareWithin = 0.15},
    {.name = "LungsTreatmentView2_KillSounds",
     .options = {.screen = "LungsTreatmentView2"},
     .reach = atStart,
     .drawn = killSounds,
     .values = {"kill_germs_1.mp3", "kill_germs_2.mp3", "kill_germs_3.mp3", "kill_germs_4.mp3"},
     .eachItem = true,
     .seeds = 20,
     .shares = {{"kill_germs_1.mp3", 0.25},
                {"kill_germs_2.mp3", 0.25},
                {"kill_germs_3.mp3", 0.25},
                {"kill_germs_4.mp3", 0.25}},
     .shareWithin = 0.08},
    {.name = "LungsTreatmentView2_GermSizes",
     .options = {.screen = "LungsTreatmentView2"},
     .reach = atStart,
     .drawn = germSizes,
     .values = kHalves,
     .eachItem = true,
     .seeds = 6,
     .shares = kEvenly,
     .shareWithin = 0.2},
    {.name = "LungsTreatmentView2_BubbleHeights",
     .options = {.screen = "LungsTreatmentView2"},
     .reach = atStart,
     .drawn = bubblesAsTheyCome(false),
     .values = kHalves,
     .eachItem = true,
     .seeds = 3,
     .shares = kEvenly,
     .shareWithin = 0.18},
    {.name = "LungsTreatmentView2_BubbleSizes",
     .options = {.screen = "LungsTreatmentView2"},
     .reach = atStart,
     .drawn = bubblesAsTheyCome(true),
     .values = kHalves,
     .eachItem = true,
     .seeds = 3,
     .shares = kEvenly,
     .shareWithin = 0.18},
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

// ---- Touch boxes.

// Lights the lamp, and waits for the mask to be offered.
void maskOffered(Game& game) {
  game.tap({630, 800});
  game.wait(2.1);
}
// The mask on the face, ready to be squeezed.
void maskOn(Game& game) {
  maskOffered(game);
  bring("LSV_PnlTool1.png", kMaskTarget)(game);
  game.wait(0.1);
}
// Plays on until the tool after these rows is offered.
Reach offeredAfterRows(std::size_t rows) {
  return [=](Game& game) {
    playUntilRows(rows)(game);
    game.closeChecklist();
    game.wait(0.6);
  };
}
// Takes the front-most of these from where it stands, and lets go with the finger there, in one move.
std::function<void(Game&, Vec2)> dropThereAtOnce(const std::string& pattern) { return dropThere(pattern, 1); }
// The paddle has been taken and carried 60 to the left.
bool paddleFollowed(Game& game) { return game.look().any("LTV3_Paddle.png").place.x < 384 - 30; }

const TouchBox kBoxes[] = {
    // The unlit lamp's picture, about its place; its right side lies off the window.
    {"LungsSurgeryView_Lamp",
     {.screen = "LungsSurgeryView"},
     atStart,
     Rect::around(kLamp, kLampSize),
     tapThere,
     [](Game& game) { return game.timesPlayed("sfx_LightOn.mp3") == 1; },
     3,
     {true, false, true, true}},
    {"LungsSurgeryView_MaskOnTray",
     {.screen = "LungsSurgeryView"},
     maskOffered,
     Rect::around(kToolHome, kMaskSize),
     tapThere,
     [](Game& game) { return game.timesPlayed("ClickSoft.mp3") == 1; }},
    // The mask's own box against the target's at the mouth.
    {"LungsSurgeryView_MaskToTheMouth",
     {.screen = "LungsSurgeryView"},
     maskOffered,
     Rect::around(kMaskTarget, kHitBox + kMaskSize),
     dropThereAtOnce("LSV_PnlTool1.png"),
     [](Game& game) { return game.shows("LSV_OxygenUse1.png"); }},
    // The target box, three times its size, on the bulb.
    {"LungsSurgeryView_Bulb",
     {.screen = "LungsSurgeryView"},
     maskOn,
     Rect::around(kBulb, kHitBox * 3.f),
     tapThere,
     [](Game& game) { return game.timesPlayed("sfxOxygenInOut.mp3") == 1; }},
    // The finger's box, twice its size, at the finger, against the target's on the chest.
    {"LungsSurgeryView_ProbeToTheChest",
     {.screen = "LungsSurgeryView"},
     offeredAfterRows(1),
     Rect::around(kProbeTarget, kHitBox*(2 + 1.f)),
     dropThereAtOnce("LSV_PnlTool2.png"),
     [](Game& game) { return game.shows("LSV_UseTool2.png"); }},
    // The finger's box 10 to the right of the finger and 10 above, against the target's at half its size.
    {"LungsSurgeryView_ScannerToTheBody",
     {.screen = "LungsSurgeryView"},
     offeredAfterRows(2),
     Rect::around(kScannerTarget - Vec2{10, 10}, kHitBox*(2 + 0.5f)),
     dropThereAtOnce("LSV_PnlTool3.png"),
     [](Game& game) { return game.shows("LSV_UseTool3.png"); }},
    // The laser's picture, at 0.6 times its size, once it has come in.
    {"LungsTreatmentView1_Laser",
     {.screen = "LungsTreatmentView1"},
     after(0.6),
     Rect::around(kLaserHome, kLaserSize * 0.6f),
     tapThere,
     [](Game& game) { return game.timesPlayed("ClickSoft.mp3") == 1; }},
    // The first germ's picture at 1.2 times its size, a second into its sway by (10, -10) in 2 s. It is tried before
    // the others, which stand about it.
    {"LungsTreatmentView2_FirstGerm",
     {.screen = "LungsTreatmentView2"},
     after(1),
     Rect::around(kGermPlaces[0] + Vec2{5, -5}, kGermSize * 1.2f),
     tapThere,
     [](Game& game) {
       return std::ranges::none_of(game.look().all("LTV1_Jurm2.png"),
                                   [](const Seen& germ) { return glm::distance(germ.place, kGermPlaces[0]) < 15; });
     }},
    // The paddle's picture serves the ball.
    {"LungsTreatmentView3_Serve",
     {.screen = "LungsTreatmentView3"},
     after(0.1),
     Rect::around({384, 80}, kPaddleSize),
     tapThere,
     [](Game& game) { return game.timesPlayed("ClickSoft.mp3") == 1; }},
    // The paddle's body, as wide as its picture and half as tall, is what the finger takes hold of.
    {"LungsTreatmentView3_Grip",
     {.screen = "LungsTreatmentView3"},
     after(0.1),
     Rect::around({384, 80}, kPaddleSize* Vec2{1, 0.5}),
     [](Game& game, Vec2 point) {
       game.down(point);
       game.slide(point - Vec2{60, 0}, 30);
       game.wait(0.2);
     },
     paddleFollowed},
    // The finger's box 20 above the finger, twice its size, against the mouth's, twice its size: a spray let go on the
    // chin, below it, misses.
    {"LungMouthSprayView_Mouth",
     {.screen = "LungMouthSprayView"},
     after(1.2),
     Rect::around(kMouth - Vec2{0, 20}, kHitBox*(2 + 2.f)),
     dropThereAtOnce("LMV_PnlItem1.png"),
     [](Game& game) { return game.shows("LMV_UseItem1.png"); }},
    // A spray stands on its feet at its home.
    {"LungMouthSprayView_FirstSpray",
     {.screen = "LungMouthSprayView"},
     after(1.2),
     Rect::at({kSprayX[0] - kSpraySize.x / 2, kTrayY}, kSpraySize),
     tapThere,
     [](Game& game) { return game.timesPlayed("ClickSoft.mp3") == 1; }},
    // The arrows' pictures; the next arrow's right side is at the window's edge.
    {"LungMouthSprayView_Next",
     {.screen = "LungMouthSprayView"},
     after(1.2),
     Rect::around(kNext, kArrowSize),
     tapThere,
     [](Game& game) { return game.timesPlayed("UiClick.mp3") == 1; },
     3,
     {true, false, true, true}},
    {"LungMouthSprayView_Previous",
     {.screen = "LungMouthSprayView"},
     [](Game& game) {
       game.wait(1.2);
       game.tap(kNext);
       game.wait(0.6);
     },
     Rect::around({58.37, kNext.y}, kArrowSize),
     tapThere,
     [](Game& game) { return game.timesPlayed("UiClick.mp3") == 2; }},
};
INSTANTIATE_TOUCH_BOXES(Lungs, kBoxes);

}  // namespace
}  // namespace stage
