// The lobby's two arcade games, the ambulance race and the helicopter rescue, moment by moment; and the draws that
// they make.
#include "stage/storyboard.h"

namespace stage {
namespace {

using namespace story;

// ---- What shows.

// The scenery's tiles carry their numbers, 1 to so many, hidden: the numbers are there to check the joins by, and
// never show.
See tileNumbersHidden(int tiles) {
  return {fmt::format("the tiles' numbers 1 to {} are there, hidden", tiles), [=](const Game& game) {
            const Sight sight = game.look();
            for (int number = 1; number <= tiles; ++number) {
              const std::string text = std::to_string(number);
              const auto label =
                  std::ranges::find_if(sight.everything(), [&](const Seen& thing) { return thing.text == text; });
              if (label == sight.everything().end() || label->visible) return false;
            }
            return true;
          }};
}

// The people in the helicopter, and the rescue marks still waiting, from the left.
std::vector<Seen> passengers(const Sight& sight) {
  const auto helicopter = sight.find("QV_MW_HR_Helicopter.png");
  const auto trolley = sight.find("QV_MW_Helicopter_Trolly.png");
  std::vector<Seen> inside;
  for (const Seen& person : sight.all("QV_MWHR_Character_*.png")) {
    if (helicopter && trolley && helicopter->box.joined(trolley->box).contains(person.centre())) {
      inside.push_back(person);
    }
  }
  return inside;
}
See aboard(std::size_t count) {
  return {fmt::format("{} people sit in the helicopter", count),
          [=](const Game& game) { return passengers(game.look()).size() == count; }};
}
// The marks that remain are the left-most ones: they go from the right.
See marksLeft(std::size_t count) {
  return {fmt::format("the {} left-most rescue marks remain", count), [=](const Game& game) {
            const auto marks = game.look().all("QV_MWHR_RescuHint.png");
            return marks.size() == count && std::ranges::all_of(marks, [&](const Seen& mark) {
                     return mark.centre().x < 275 + 40 * count - 20;
                   });
          }};
}

// The race's bar, whichever picture it has, at how far it is filled.
std::optional<float> raceBar(const Sight& sight) {
  for (const Seen& thing : sight.everything()) {
    if (thing.percent && thing.file.starts_with("QV_MWCR_Progress")) return thing.percent;
  }
  return {};
}
// The race's bar, which has filled since the race began at `start`, was set back by 5 points `ago` seconds before.
See raceBarSetBack(double start, double ago) {
  return {"the race's bar has been set back by 5 points", [=](const Game& game) {
            const double filled = (game.time() - ago - start) / 15 * 100;
            const auto bar = raceBar(game.look());
            return bar && std::abs(*bar - (filled - 5)) < 1.5;
          }};
}
// The race's road has rolled on from where it lay at the start.
See roadRolledOn() {
  return {"the road has rolled on", [](const Game& game) {
            return game.shows("QV_MWCR_BG.png") && !oneAt("QV_MWCR_BG.png", {384, 512}, 5).holds(game);
          }};
}

// ---- Ways.

// Untouched, until this sound has been heard so many times.
Reach waitUntilHeard(const std::string& pattern, int times = 1, double seconds = 60) {
  return [=](Game& game) {
    const double end = game.time() + seconds;
    while (game.timesPlayed(pattern) < times && game.time() < end) game.step();
    EXPECT_GE(game.timesPlayed(pattern), times) << pattern << " was not heard in " << seconds << " s";
  };
}
// Untouched, until one of these is there, showing or not.
Reach waitUntilThere(const std::string& pattern, double seconds = 10) {
  return [=](Game& game) {
    const auto there = [&] {
      return std::ranges::any_of(game.look().everything(),
                                 [&](const Seen& thing) { return fits(pattern, thing.file); });
    };
    const double end = game.time() + seconds;
    while (!there() && game.time() < end) game.step();
    EXPECT_TRUE(there()) << "no " << pattern << " came in " << seconds << " s";
  };
}
Reach press(Vec2 point) {
  return [=](Game& game) { game.down(point); };
}

// ---- The race.

// Speeds in units a step: the road and the finish line come down at 20, the cars at 15, and once the race is over
// the ambulance drives off the top at 20 and the cars at 30.
constexpr float kRoad = 20, kCars = 15;
// The dashboard and the back button stand 130 higher in the tall layout.
constexpr float kRaised = 130;
constexpr Vec2 kBackButton{68.61, 940.46 + kRaised};

// Where the race sets its things up, in their parents.
const std::vector<Place> kRaceSetUp = {
    {"QV_MWCR_BG.png", {384, 512}, 1},
    {"QV_MWCR_BG.png", {384, 1812}, 1},
    {"QV_MWCR_BG.png", {384, 3112}, 1},
    {.file = "QV_MWCR_Finishing.png", .at = {384, 1150 + kRaised}, .scale = 1},
    {.file = "QV_MWCR_Hartpanel.png", .at = {222, 1003 + kRaised}, .scale = 1, .z = 3, .visible = false},
    {.file = "QV_MWCR_Hart.png", .at = {51, 30}, .scale = 1, .visible = false},
    {.file = "QV_MWCR_Hart.png", .at = {103, 30}, .scale = 1, .visible = false},
    {.file = "QV_MWCR_Hart.png", .at = {155, 30}, .scale = 1, .visible = false},
    {.file = "QV_MWCR_ProgressBG.png", .at = {487, 1003 + kRaised}, .scale = 1, .z = 3},
    {.file = "QV_MWCR_Ambulance_Dummy.png", .at = {384, 153}, .scale = 1, .z = 2, .opacity = 0},
    // At the middle of the 104 by 220 dummy.
    {"QV_MWCR_Ambulance_0.png", {52, 110}, 1},
    {.file = "QV_MWCR_Ambulance_Light.png", .at = {52, 110}, .scale = 1, .z = 2},
    {.file = "Tv_PopupBG.png", .at = {384, 512}, .scale = 1, .z = 5},
    {.file = "QV_MWCR_Number_3.png", .at = {384, 512}, .scale = 0, .z = 5},
    {"Btn_BackButton.png", kBackButton, 1},
};

// ---- The rescue.

// The buildings go left 10 units a step, the sky behind them 5.
constexpr float kBuildings = 10, kSky = 5;
// The helicopter's first sink takes 735 / 120 s from 735 to 242; later climbs and sinks go at 120 units a second.
constexpr float kFirstSink = (735 - 242) / (735 / 120.f), kClimb = 120;
constexpr Vec2 kToPickBox{36, -229};

const std::vector<Place> kRescueSetUp = {
    {"QV_MW_HR_BG_1.png", {384, 512}, 1},
    {"QV_MW_HR_BG_2.png", {1152, 512}, 1},
    {"QV_MW_HR_BG_3.png", {1920, 512}, 1},
    {.file = "QV_MW_HR_Home_1.png", .at = {384, 512}, .scale = 1, .z = 1},
    {.file = "QV_MW_HR_Home_2.png", .at = {1152, 512}, .scale = 1, .z = 1},
    {.file = "QV_MW_HR_Home_3.png", .at = {1920, 512}, .scale = 1, .z = 1},
    {.file = "QV_MW_HR_Home_4.png", .at = {2688, 512}, .scale = 1, .z = 1},
    {.file = "QV_MW_HR_Home_5.png", .at = {3456, 512}, .scale = 1, .z = 1},
    {.file = "QV_MW_HR_Home_6.png", .at = {4224, 512}, .scale = 1, .z = 1},
    {.file = "QV_MW_HR_Home_7.png", .at = {4992, 512}, .scale = 1, .z = 1},
    {.file = "QV_MW_HR_Home_8.png", .at = {5760, 512}, .scale = 1, .z = 1},
    {.file = "QV_MW_HR_Home_9.png", .at = {6528, 512}, .scale = 1, .z = 1},
    // The fires, in their buildings.
    {"Json_Fire1.json", {496, 302}, 1},
    {"Json_Fire2.json", {125, 80}, 1},
    {"Json_Fire3.json", {414, 80}, 0.5},
    {"Json_Fire1.json", {154, 452}, 0.8},
    {"Json_Fire2.json", {584, 156}, 1},
    {"Json_Fire3.json", {181, 110}, 0.4},
    {"Json_Fire1.json", {438, 80}, 0.6},
    {"Json_Fire2.json", {197, 219}, 0.6},
    {"Json_Fire3.json", {284, 476}, 0.3},
    {"Json_Fire1.json", {489, 265}, 0.8},
    {"Json_Fire2.json", {154, 450}, 0.8},
    {"Json_Fire3.json", {284, 275}, 0.3},
    {"Json_Fire1.json", {372, 70}, 0.6},
    {"Json_Fire2.json", {209, 219}, 0.5},
    {"Json_Fire3.json", {211, 359}, 0.3},
    {"Json_Fire1.json", {573, 285}, 0.6},
    {"Json_Fire2.json", {177, 230}, 0.5},
    {"Json_Fire3.json", {601, 424}, 0.3},
    {"Json_Fire1.json", {727, 176}, 1},
    {"Json_Fire2.json", {198, 311}, 0.8},
    {"Json_Fire3.json", {722, 545}, 0.2},
    {"Json_Fire1.json", {356, 173}, 1},
    {"Json_Fire2.json", {516, 516}, 0.8},
    {"Json_Fire3.json", {112, 539}, 0.2},
    {"Json_Fire1.json", {372, 40}, 1},
    {"Json_Fire2.json", {48, 305}, 1},
    {"Json_Fire3.json", {438, 337}, 0.4},
    // The people, in their buildings; the first two wait behind a parapet.
    {.file = "QV_MWHR_Character_1.png", .at = {417, 398}, .scale = 1, .z = -1, .mayBeCovered = true},
    {.file = "QV_MWHR_Character_2.png", .at = {466, 318}, .scale = 1, .z = -1, .mayBeCovered = true},
    {.file = "QV_MWHR_Character_3.png", .at = {141, 705}, .scale = 1, .z = 0},
    {.file = "QV_MWHR_Character_4.png", .at = {640, 707}, .scale = 1, .z = 0},
    {.file = "QV_MWHR_Character_5.png", .at = {478, 324}, .scale = 1, .z = 0},
    {.file = "QV_MWHR_Character_2.png", .at = {379, 572}, .scale = 1, .z = 0},
    {.file = "QV_MWHR_Character_4.png", .at = {443, 669}, .scale = 1, .z = 0},
    // The seven marks along the top, raised with it.
    {.file = "QV_MWHR_RescuHint.png", .at = {275, 1003 + kRaised}, .scale = 1, .z = 2},
    {.file = "QV_MWHR_RescuHint.png", .at = {315, 1003 + kRaised}, .scale = 1, .z = 2},
    {.file = "QV_MWHR_RescuHint.png", .at = {355, 1003 + kRaised}, .scale = 1, .z = 2},
    {.file = "QV_MWHR_RescuHint.png", .at = {395, 1003 + kRaised}, .scale = 1, .z = 2},
    {.file = "QV_MWHR_RescuHint.png", .at = {435, 1003 + kRaised}, .scale = 1, .z = 2},
    {.file = "QV_MWHR_RescuHint.png", .at = {475, 1003 + kRaised}, .scale = 1, .z = 2},
    {.file = "QV_MWHR_RescuHint.png", .at = {515, 1003 + kRaised}, .scale = 1, .z = 2},
    {.file = "QV_MW_HR_Helicopter.png", .at = {181, 735}, .scale = 1, .z = 2},
    // In the helicopter.
    {.file = "QV_MW_Helicopter_Trolly.png", .at = {158, 32}, .anchor = Vec2{0.5, 1}, .z = -1},
    {"QV_MW_HR_Fan.png", {17, 87}},
    {"QV_MW_HR_Topfan_1.png", {160, 151}},
    {.file = "QV_MWHR_Character_1.png", .at = {138, -103}, .scale = 0.7, .visible = false},
    {.file = "QV_MWHR_Character_1.png", .at = {172, -101}, .scale = 0.7, .visible = false},
    {.file = "QV_MWHR_Character_1.png", .at = {201, -103}, .scale = 0.7, .visible = false},
    {.file = "QV_MWHR_Character_1.png", .at = {106, -105}, .scale = 0.7, .visible = false},
    {.file = "QV_MWHR_Character_1.png", .at = {129, -106}, .scale = 0.7, .visible = false},
    {.file = "QV_MWHR_Character_1.png", .at = {159, -108}, .scale = 0.7, .visible = false},
    {.file = "QV_MWHR_Character_1.png", .at = {185, -104}, .scale = 0.7, .visible = false},
    // A clear picture: nothing of it shows.
    {.file = "QV_MW_TrollyDummy.png", .at = Vec2{181, 735} + kToPickBox, .scale = 1, .mayBeCovered = true},
    {"Btn_BackButton.png", kBackButton, 1},
};

// ---- The storyboards.

const Storyboard kBoard[] = {
    {"QV_MW_CarRacing_View",
     {.screen = "QV_MW_CarRacing_View"},
     {
         {"the start",
          atStart,
          {shows("Tv_PopupBG.png"), hidden("QV_MWCR_Number_*.png"), shows("QV_MWCR_BG.png"),
           hidden("QV_MWCR_Finishing.png"), hidden("QV_MWCR_Hartpanel.png"), shows("QV_MWCR_ProgressBG.png"),
           filled(0, "QV_MWCR_Progress.png"), shows("QV_MWCR_Ambulance_0.png"), shows("QV_MWCR_Ambulance_Light.png"),
           at("QV_MWCR_Ambulance_0.png", {384, 153}), hidden("QV_MWCR_Ambulance_Dummy.png"),
           inFront("Tv_PopupBG.png", "QV_MWCR_Ambulance_0.png"), shows("Btn_BackButton.png"), tileNumbersHidden(3),
           drawnInOrder({"QV_MWCR_BG.png", "QV_MWCR_Ambulance_0.png", "QV_MWCR_Ambulance_Light.png",
                         "QV_MWCR_ProgressBG.png", "QV_MWCR_Progress.png", "Tv_PopupBG.png"})},
          kRaceSetUp},
         // Each number grows in 0.5 s, is called out, and shrinks in 0.5 s.
         {"3 grows",
          after(0.25),
          {shows("QV_MWCR_Number_3.png"), notHeard("*.mp3")},
          {{.file = "QV_MWCR_Number_3.png", .at = {384, 512}, .scale = 0.5, .scaleWithin = 0.05}}},
         {"3 called out, and shrinking",
          after(0.5),
          {shows("QV_MWCR_Number_3.png"), showsCount("QV_MWCR_Number_*.png", 1), heard({"3.mp3"})},
          {{.file = "QV_MWCR_Number_3.png", .at = {384, 512}, .scale = 0.5, .scaleWithin = 0.05}}},
         {"2", after(1), {shows("QV_MWCR_Number_2.png"), showsCount("QV_MWCR_Number_*.png", 1), heard({"2.mp3"})}},
         {"1", after(1), {shows("QV_MWCR_Number_1.png"), showsCount("QV_MWCR_Number_*.png", 1), heard({"1.mp3"})}},
         {"go",
          after(1),
          {shows("QV_MWCR_Number_0.png"), showsCount("QV_MWCR_Number_*.png", 1), heard({"go.mp3"}),
           notHeard("ambulance_siren.mp3")}},
         // It turns to -20 degrees in 0.1 s as it sets off for the left lane.
         {"a swerve to the left lane",
          then({tapAt({200, 100}), after(0.05)}),
          {},
          {{.file = "QV_MWCR_Ambulance_Dummy.png", .at = {384, 153}, .rotation = -20, .opacity = 0, .turnWithin = 8}}},
         {"in the left lane, as the race begins",
          after(0.3),
          {heard({"ambulance_siren.mp3"})},
          {{.file = "QV_MWCR_Ambulance_Dummy.png", .at = {199, 153}, .rotation = 0, .opacity = 0}}},
         {"the race is on",
          after(0.05),
          {hidden("Tv_PopupBG.png"), hidden("QV_MWCR_Number_*.png"), opacity("QV_MWCR_Ambulance_Light.png", 60, 200),
           roadRolledOn()}},
         {"the ambulance's wheels turn",
          atStart,
          {shows("QV_MWCR_Ambulance_1.png"), filled(1, "QV_MWCR_Progress.png")},
          // At the middle of its 548 by 152 back.
          {{"QV_MWCR_Progress.png", {274, 76}, 1}}},
         {"and go round again", after(0.4), {shows("QV_MWCR_Ambulance_1.png")}},
         {"the light comes back", after(0.25), {opacity("QV_MWCR_Ambulance_Light.png", 60, 200)}},
         // The first car comes 2 s into the race, at the top of its lane; with this seed, the right one.
         {"a car comes", waitUntilThere("QV_MWCR_Car_*.png"), {}, {{"QV_MWCR_Car_*.png", {568, 1250}, 0.5}}},
         {"it comes down the road",
          after(0.5),
          {shows("QV_MWCR_Car_*.png")},
          {{.file = "QV_MWCR_Car_*.png", .at = {568, 1250 - 30 * kCars}, .scale = 0.5, .within = kCars + 2}}},
         {"a crash",
          then({waitUntilHeard("ambulance_horn.mp3"), after(0.05)}),
          {shows("QV_MWCR_Progress_Red.png"), opacity("QV_MWCR_Ambulance_?.png", 150, 254), raceBarSetBack(4, 0.05)}},
         {"after the crash",
          after(0.7),
          {shows("QV_MWCR_Progress.png"), hidden("QV_MWCR_Progress_Red.png"), opacity("QV_MWCR_Ambulance_?.png", 255),
           notHeard("ambulance_horn.mp3")}},
         {"the bar is full",
          playUntil("the bar full", [](const Game& game) { return raceBar(game.look()) >= 100.f; }),
          {hidden("QV_MWCR_Finishing.png")}},
         // The finish line comes down 20 units a step from 1280.
         {"the finish line comes",
          after(0.3),
          {shows("QV_MWCR_Finishing.png")},
          {{.file = "QV_MWCR_Finishing.png", .at = {384, 1280 - 18 * kRoad}, .within = kRoad + 2}}},
         {"past the finish line",
          playUntilHeard("ambulance_crash.mp3"),
          {shows("QV_MWCR_Finishing.png"), shows("QV_MWCR_Ambulance_?.png"), heard({"ambulance_crash.mp3"})}},
         // Steered into the middle lane, if it is not there already.
         {"the ambulance drives off the top",
          then({tapAt({384, 300}), after(0.5)}),
          {},
          {{.file = "QV_MWCR_Ambulance_Dummy.png", .at = {384, 153 + 32 * kRoad}, .opacity = 0, .within = kRoad + 2}}},
         {"it has gone", after(0.7), {hidden("QV_MWCR_Ambulance_?.png"), onScreen("QV_MW_CarRacing_View")}},
         {"the lobby", after(0.4), {onScreen("MainRoom"), asked({"bannerAdTop", "rectangleBannerHide"})}},
     }},
    {"QV_MW_CarRacing_ViewLeftByItsButton",
     {.screen = "QV_MW_CarRacing_View"},
     {
         {"the button", tapAt(kBackButton), {heard({"ClickSoft.mp3"}), asked({"bannerAdTop", "rectangleBannerHide"})}},
         {"the lobby", after(0.6), {onScreen("MainRoom"), asked({})}},
     }},

    {"QV_MW_HelicopterRescue_View",
     {.screen = "QV_MW_HelicopterRescue_View"},
     {
         {"the start",
          atStart,
          {heard({"sfx_helicopter_fly.mp3"}), looping("sfx_helicopter_fly.mp3"),
           at("QV_MW_HR_Helicopter.png", {181, 735}), shows("QV_MW_HR_BG_1.png"), shows("QV_MW_HR_Home_1.png"),
           inFront("QV_MW_HR_Home_1.png", "QV_MW_HR_BG_1.png"), plays("Json_Fire1*", "Animation", true),
           plays("Json_Fire2*", "Animation", true), plays("Json_Fire3*", "Animation", true),
           showsCount("QV_MWHR_RescuHint.png", 7), marksLeft(7), aboard(0), shows("QV_MW_HR_Topfan_1.png"),
           inFront("QV_MW_HR_Helicopter.png", "QV_MW_Helicopter_Trolly.png"),
           inFront("QV_MW_HR_Fan.png", "QV_MW_HR_Helicopter.png"), shows("Btn_BackButton.png"), tileNumbersHidden(3),
           drawnInOrder(
               {"QV_MW_HR_BG_?.png", "QV_MW_HR_Home_?.png", "QV_MW_Helicopter_Trolly.png", "QV_MW_HR_Helicopter.png"})},
          kRescueSetUp},
         // The tail fan turns 720 degrees a second.
         {"the rotor turns, and the tail fan",
          after(0.15),
          {shows("QV_MW_HR_Topfan_2.png"), hidden("QV_MW_HR_Topfan_1.png")},
          {{.file = "QV_MW_HR_Fan.png", .at = {17, 87}, .rotation = 0.15f * 720, .turnWithin = 13}}},
         {"the rotor goes round again", after(0.1), {shows("QV_MW_HR_Topfan_1.png"), hidden("QV_MW_HR_Topfan_2.png")}},
         // A second in: the sky has gone 60 steps of 5 units to the left, the buildings 60 of 10, and the helicopter
         // has sunk for a second, and its pick box with it.
         {"sinking, and the first person waits behind a parapet",
          after(0.75),
          {inFront("QV_MW_HR_Home_2.png", "QV_MWHR_Character_1.png")},
          {{.file = "QV_MW_HR_BG_1.png", .at = {384 - 60 * kSky, 512}, .within = kSky + 1},
           {.file = "QV_MW_HR_BG_2.png", .at = {1152 - 60 * kSky, 512}, .within = kSky + 1},
           {.file = "QV_MW_HR_Home_1.png", .at = {384 - 60 * kBuildings, 512}, .within = kBuildings + 1},
           {.file = "QV_MW_HR_Home_2.png", .at = {1152 - 60 * kBuildings, 512}, .within = kBuildings + 1},
           {.file = "QV_MW_HR_Helicopter.png", .at = {181, 735 - kFirstSink}, .within = 2},
           {.file = "QV_MW_TrollyDummy.png",
            .at = Vec2{181, 735 - kFirstSink} + kToPickBox,
            .mayBeCovered = true,
            .within = 2}}},
         {"climbing while held",
          then({press({600, 300}), after(1)}),
          {},
          {{.file = "QV_MW_HR_Helicopter.png", .at = {181, 735 - kFirstSink + kClimb}, .within = 3}}},
         {"sinking when let go",
          then({lift(), after(1)}),
          {},
          {{.file = "QV_MW_HR_Helicopter.png", .at = {181, 735 - kFirstSink}, .within = 3}}},
         // The first pick puts whoever it is in the first seat, and takes the right-most mark away.
         {"the first rescue",
          playUntilHeard("sfx_kid_jump.mp3"),
          {aboard(1), marksLeft(6), heard({"sfx_kid_jump.mp3"})},
          {{.file = "QV_MWHR_Character_?.png", .at = {138, -103}, .scale = 0.7},
           {.file = "QV_MWHR_RescuHint.png", .at = {515, 1003 + kRaised}, .visible = false}}},
         {"the fourth", playUntilHeard("sfx_kid_jump.mp3", 4), {aboard(4), marksLeft(3)}},
         {"the seventh",
          playUntilHeard("sfx_kid_jump.mp3", 7),
          {aboard(7), marksLeft(0)},
          {{.file = "QV_MWHR_Character_?.png", .at = {185, -104}, .scale = 0.7}}},
         {"the lobby", after(2.05), {onScreen("MainRoom"), asked({"bannerAdTop", "rectangleBannerHide"})}},
     }},
    {"QV_MW_HelicopterRescue_ViewLeftByTheBackKey",
     {.screen = "QV_MW_HelicopterRescue_View"},
     {
         {"the back key", [](Game& game) { game.back(); }, {asked({}), notHeard("ClickSoft.mp3")}},
         {"the lobby", after(1.1), {onScreen("MainRoom"), asked({})}},
     }},
};
INSTANTIATE_STORYBOARDS(Arcade, kBoard);

// ---- The draws.

// The cars that come down the road, each read off when it has just come: its picture's number, or its lane.
std::vector<std::string> carsComing(Game& game, int cars, bool lanes) {
  std::vector<std::string> drawn;
  for (int car = 0; car < cars; ++car) {
    game.wait(2);
    const auto all = game.look().everything();
    const Seen* newest = nullptr;
    for (const Seen& thing : all) {
      if (fits("QV_MWCR_Car_*.png", thing.file) && (!newest || thing.place.y > newest->place.y)) newest = &thing;
    }
    if (!newest) return drawn;
    if (!lanes) {
      drawn.push_back(newest->file.substr(std::string("QV_MWCR_Car_").size(),
                                          newest->file.size() - std::string("QV_MWCR_Car_.png").size()));
      continue;
    }
    const float x = newest->place.x;
    drawn.push_back(x == 211 ? "1" : x == 393 ? "2" : x == 568 ? "3" : fmt::format("at x {}", x));
  }
  return drawn;
}

const Draw kDraws[] = {
    // The twelve cars come up alike.
    {.name = "TheRacesCars",
     .options = {.screen = "QV_MW_CarRacing_View"},
     .reach = after(4.1),
     .drawn = [](Game& game) { return carsComing(game, 6, false); },
     .values = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"},
     .eachItem = true,
     .seeds = 48,
     .shares = {{"1", 1 / 12.},
                {"2", 1 / 12.},
                {"3", 1 / 12.},
                {"4", 1 / 12.},
                {"5", 1 / 12.},
                {"6", 1 / 12.},
                {"7", 1 / 12.},
                {"8", 1 / 12.},
                {"9", 1 / 12.},
                {"10", 1 / 12.},
                {"11", 1 / 12.},
                {"12", 1 / 12.}},
     .shareWithin = 0.06},
    // Each lane comes up as often as the others.
    {.name = "TheRacesLanes",
     .options = {.screen = "QV_MW_CarRacing_View"},
     .reach = after(4.1),
     .drawn = [](Game& game) { return carsComing(game, 6, true); },
     .values = {"1", "2", "3"},
     .eachItem = true,
     .seeds = 12,
     .shares = {{"1", 1 / 3.}, {"2", 1 / 3.}, {"3", 1 / 3.}},
     .shareWithin = 0.1},
};
INSTANTIATE_DRAWS(Arcade, kDraws);

// ---- The touch boxes.

// The race's lanes are strips of the screen, open at their ends, that steer the ambulance there; the back buttons are
// their 104 unit square pictures.
std::function<void(Game&, Vec2)> steerThere() {
  return [](Game& game, Vec2 point) {
    game.tap(point);
    game.wait(0.4);
  };
}
std::function<bool(Game&)> inLane(int lane, float x) {
  return [=](Game& game) {
    const Seen ambulance = game.look().any("QV_MWCR_Ambulance_Dummy.png");
    return ambulance.tag == lane && std::abs(ambulance.position.x - x) < 0.5f;
  };
}
bool leftWithAClick(Game& game) { return game.timesPlayed("ClickSoft.mp3") == 1; }
constexpr std::array<bool, 4> kAcross{true, true, false, false};

const TouchBox kBoxes[] = {
    {"TheRacesLeftLane",
     {.screen = "QV_MW_CarRacing_View"},
     atStart,
     Rect{{140, 0}, {287, 400}},
     steerThere(),
     inLane(1, 199),
     3,
     kAcross},
    {"TheRacesMiddleLane",
     {.screen = "QV_MW_CarRacing_View"},
     then({tapAt({200, 100}), after(0.4)}),
     Rect{{303, 0}, {469, 400}},
     steerThere(),
     inLane(2, 384),
     3,
     kAcross},
    {"TheRacesRightLane",
     {.screen = "QV_MW_CarRacing_View"},
     atStart,
     Rect{{482, 0}, {627, 400}},
     steerThere(),
     inLane(3, 562),
     3,
     kAcross},
    {"TheRacesBackButton",
     {.screen = "QV_MW_CarRacing_View"},
     atStart,
     Rect::around(kBackButton, {104, 104}),
     tapThere,
     leftWithAClick},
    {"TheRescuesBackButton",
     {.screen = "QV_MW_HelicopterRescue_View"},
     atStart,
     Rect::around(kBackButton, {104, 104}),
     tapThere,
     leftWithAClick},
};
INSTANTIATE_TOUCH_BOXES(Arcade, kBoxes);

}  // namespace
}  // namespace stage
