// The title, the lobby, the entry room, and the layers that every play screen carries, moment by moment; and the
// draws that they make. The lobby's arcade games have their own file.
#include <memory>

#include "stage/storyboard.h"

namespace stage {
namespace {

using namespace story;

// ---- Screen-specific looks.

// The front-most one that shows is turned by about so many degrees (clockwise positive), or by more than `least`
// either way.
See turned(const std::string& pattern, float least, float most) {
  return {fmt::format("{} is turned by {} to {} degrees", pattern, least, most), [=](const Game& game) {
            const Seen thing = game.look().any(pattern);
            return thing.rotation >= least && thing.rotation <= most;
          }};
}
See upright(const std::string& pattern) {
  See see = turned(pattern, -0.01f, 0.01f);
  see.words = pattern + " stands upright";
  return see;
}

// A visible skeleton of this file stands there.
See skeletonAt(const std::string& file, Vec2 place) {
  return {fmt::format("{} stands at ({}, {})", file, place.x, place.y), [=](const Game& game) {
            const auto all = game.look().skeletons(file);
            return std::ranges::any_of(all, [&](const Animated& it) { return glm::distance(it.place, place) < 1; });
          }};
}

See noDoctor() {
  return {"no doctor shows", [](const Game& game) { return game.look().skeletons("JsonDoctor*").empty(); }};
}

// None of these shows: the patient's skeleton and every part of it are hidden.
See noPatient() {
  return {"no patient shows", [](const Game& game) {
            return game.look().skeletons("jsonCharacter*").empty() && !game.shows("Character_*_Body.png");
          }};
}

// The ill patient's marks, all of those of its ailment and none of another's.
See marksOf(int ailment) {
  return {fmt::format("the patient shows the marks of ailment {} and no others", ailment), [=](const Game& game) {
            const Sight sight = game.look();
            const auto count = [&](const std::string& pattern) { return sight.all(pattern).size(); };
            const bool face = ailment == 1, eye = ailment == 4, hair = ailment == 5;
            return count("Pimple_[0-9]*") == (face ? 12u : 0u) && count("Pimple_Done_*") == (face ? 12u : 0u) &&
                   count("Eye_Red") == (eye ? 1u : 0u) && count("Dray_Hair") == (hair ? 1u : 0u) &&
                   count("Zoo_*") == (hair ? 6u : 0u) && count("Hair_Dust_*") == (hair ? 4u : 0u) &&
                   count("Hair_Smoke_*") == (hair ? 5u : 0u) && (ailment == 3) == game.shows("Dentist_R");
          }};
}

// The patient's look, as its body and head show it.
See patientLook(int look) {
  return {fmt::format("the patient wears look {}", look), [=](const Game& game) {
            return game.shows(fmt::format("Character_{}_Body.png", look)) &&
                   game.look().all("Character_*_Body.png").size() == 1 &&
                   !game.look().skeletons(fmt::format("jsonCharacter{}*", look)).empty();
          }};
}

// Of the patient's arms, the left one is mirrored and the right one is not.
See armsFaceEachOther() {
  return {"the patient's left arm is the right one mirrored", [](const Game& game) {
            const auto parts = game.look().all("Char_?_HandPart[123].png");
            const auto left = std::ranges::count_if(parts, [](const Seen& part) { return part.flipX; });
            const auto leftmost = std::ranges::min_element(parts, {}, [](const Seen& part) { return part.place.x; });
            return parts.size() == 6 && left == 3 && leftmost->flipX;
          }};
}

// The exit popup's choices show over everything of the screen, which it covers.
See exitPopupOpen() {
  return {"the exit popup shows Yes, No and more games over the whole screen", [](const Game& game) {
            const Sight sight = game.look();
            const auto backdrop = sight.find("Tv_PopupBG.png");
            return backdrop && backdrop->box.contains(kTallScreen.min) && backdrop->box.contains(kTallScreen.max) &&
                   sight.find("UP_ExitYes.png") && sight.find("UP_ExitNo.png") && sight.find("UP_MoreGamesButon.png") &&
                   sight.find("Up_TextExitPopup.png") && sight.inFront("UP_Exit*.png", "Tv_PopupBG.png") &&
                   sight.inFront("Tv_PopupBG.png", "Btn_setting.png");
          }};
}
See exitPopupClosed() {
  return {"no exit popup shows", [](const Game& game) {
            return !game.shows("UP_Exit*.png") && !game.shows("Up_TextExitPopup.png") &&
                   !game.shows("UP_MoreGamesButon.png");
          }};
}

// The front-most one that shows stands somewhere else.
See awayFrom(const std::string& pattern, Vec2 place) {
  return {fmt::format("{} shows, away from ({}, {})", pattern, place.x, place.y), [=](const Game& game) {
            const auto thing = game.look().find(pattern);
            return thing && glm::distance(thing->place, place) > 5;
          }};
}

// Every one that shows is upside down.
See upsideDown(const std::string& pattern) {
  return {pattern + " is upside down", [=](const Game& game) {
            const auto all = game.look().all(pattern);
            return !all.empty() && std::ranges::all_of(all, [](const Seen& thing) { return thing.flipY; });
          }};
}

// The hint figure has come in: it shows fully opaque.
See hintFigureOpaque() {
  return {"the hint figure shows", [](const Game& game) {
            const auto figures = game.look().skeletons("Hand_Indicat*");
            return std::ranges::any_of(figures, [](const Animated& it) { return it.opacity == 255; });
          }};
}

// The first is so many times as wide as the second, which has a picture of the same size: it is pulsing.
See sizedAs(const std::string& pattern, const std::string& other, float ratio) {
  return {fmt::format("{} is {} times as wide as {}", pattern, ratio, other), [=](const Game& game) {
            const auto thing = game.look().find(pattern), reference = game.look().find(other);
            return thing && reference && std::abs(thing->box.size().x / reference->box.size().x - ratio) < 0.01f;
          }};
}

constexpr Vec2 kCentre{384, 512};

// The host has been asked for this since the screen opened.
bool askedFor(const Game& game, const std::string& method) {
  return std::ranges::count(game.texts(Event::host), method) > 0;
}

// ---- The patient's parts, where each stands in the patient for each look.

struct PartPlaces {
  Vec2 left1, left2, left3, right1, right2, right3, raised4, raised5, bandHand, bandage, bandArm, head;
};
// clang-format off
const PartPlaces kPartPlaces[] = {
    {{267.26, 562.66}, {221.18, 429.87}, {214.02, 341.59}, {488.45, 562.66}, {535.55, 429.87}, {535.55, 341.59},
     {531.46, 661.69}, {521.22, 584.92}, {446.46, 551.15}, {431.1, 557.29}, {421.89, 554.22}, {384, 661.69}},
    {{268.29, 564.2}, {232.45, 433.7}, {223.23, 346.19}, {491.52, 564.2}, {527.36, 432.17}, {531.46, 341.59},
     {527.36, 654.01}, {521.22, 584.92}, {447.49, 551.92}, {429.06, 554.99}, {433.15, 551.15}, {384, 661.69}},
    {{280.58, 564.97}, {226.3, 431.4}, {222.21, 343.12}, {478.21, 562.66}, {531.46, 426.79}, {531.46, 345.43},
     {531.46, 663.99}, {521.22, 584.92}, {446.46, 549.61}, {428.03, 556.52}, {416.77, 551.15}, {384, 661.69}},
    {{274.43, 572.64}, {218.11, 437.54}, {215.04, 351.57}, {480.26, 570.34}, {536.58, 432.94}, {535.55, 345.43},
     {526.34, 662.45}, {509.95, 584.16}, {453.63, 556.52}, {435.2, 568.04}, {437.25, 562.66}, {384, 661.69}},
    {{272.38, 567.27}, {219.14, 436.77}, {219.14, 345.43}, {480.26, 568.04}, {533.5, 437.54}, {536.58, 347.73},
     {531.46, 661.69}, {521.22, 584.92}, {446.46, 559.59}, {443.39, 577.25}, {421.89, 568.8}, {376.83, 665.52}},
};
// clang-format on

// Every part of the patient of this look as it is built, in its own place in the patient: the arms, the body and the
// head shown, the left arm mirrored; the shadow for the face and the hair; the long back hair for the fifth look; the
// raised arm and the bandages hidden.
std::vector<Place> patientParts(int look, int ailment) {
  const PartPlaces& at = kPartPlaces[look - 1];
  const auto arm = [&](int part) { return fmt::format("Char_{}_HandPart{}.png", look, part); };
  return {
      {.file = "CharacterShadow.png", .at = {391.17, 34.54}, .scale = 1, .visible = ailment == 1 || ailment == 5},
      {.file = "Character_5_HairBack.png", .at = kCentre, .scale = 1, .visible = look == 5},
      {.file = arm(1), .at = at.right1, .scale = 1, .flipX = false},
      {.file = arm(2), .at = at.right2, .scale = 1, .flipX = false},
      {.file = arm(1), .at = at.left1, .scale = 1, .flipX = true},
      {.file = arm(2), .at = at.left2, .scale = 1, .flipX = true},
      {.file = arm(5), .at = at.raised5, .scale = 1, .visible = false},
      {.file = fmt::format("Character_{}_Body.png", look), .at = kCentre, .scale = 1},
      {.file = arm(3), .at = at.right3, .scale = 1, .flipX = false},
      {.file = arm(3), .at = at.left3, .scale = 1, .flipX = true},
      {.file = "Char_Banded1.png", .at = at.bandage, .scale = 1, .visible = false},
      {.file = fmt::format("Char{}_BandHand.png", look), .at = at.bandArm, .scale = 1, .visible = false},
      {.file = "Char_BandedHand1.png", .at = at.bandHand, .scale = 1, .visible = false},
      {.file = fmt::format("jsonCharacter{}.json", look), .at = at.head, .scale = 1},
      {.file = arm(4), .at = at.raised4, .scale = 1, .visible = false},
  };
}
// Back to front: the shadow and the back hair where they show, the upper arms, the body, the hands.
See patientDrawnInOrder(int look, int ailment) {
  std::vector<std::string> order;
  if (ailment == 1 || ailment == 5) order.push_back("CharacterShadow.png");
  if (look == 5) order.push_back("Character_5_HairBack.png");
  for (const char* part : {"Char_{}_HandPart[12].png", "Character_{}_Body.png", "Char_{}_HandPart3.png"}) {
    order.push_back(fmt::format(fmt::runtime(part), look));
  }
  return drawnInOrder(order);
}
Storyboard patientOfLook(int look, int ailment) {
  return {
      fmt::format("EntryRoomViewWithLook{}", look),
      {.screen = "EntryRoomView",
       .globals = {{"isEnterFromLevel", 1}, {"SurgeryNo", ailment}, {"WhichCharacter", look}}},
      {{"the start", atStart, {patientLook(look), patientDrawnInOrder(look, ailment)}, patientParts(look, ailment)}}};
}

// ---- The hint layer's numbers.

constexpr Vec2 kFingertip{0.3f, 1};  // where the hand points, in its picture
constexpr Vec2 kPlate{0, 334.68}, kFaceTarget{393.22, 577.25};
constexpr Vec2 kStomachTarget{482.3, 462.1};
constexpr Vec2 kChartStart{336.9, 219.54}, kChartEnd{76.8, 221.84};
const Watch kRing{"Round_indication.png"};

// The next sound after this one is a praise voice.
See praisedAfter(const std::string& file) {
  return {"a praise voice follows " + file, [=](const Game& game) {
            const std::vector<std::string> sounds = game.sinceTheMoment(Event::sound);
            const auto before = std::ranges::find(sounds, file);
            return before != sounds.end() && std::next(before) != sounds.end() &&
                   kPraiseVoices.contains(*std::next(before));
          }};
}

// ---- The storyboards.

const Storyboard kBoard[] = {
    {"QV_MW_MainScreen",
     {.screen = "QV_MW_MainScreen"},
     {
         {"the start",
          atStart,
          {shows("MW_MS_Sky.png"), shows("MW_MS_BG.png"), inFront("MW_MS_BG.png", "MW_MS_Sky.png"),
           shows("Char_Strecher1.png"), shows("MW_CM_Rays.png"), hidden("Btn_Play.png"), shows("Btn_Moregame.png"),
           shows("Btn_Rateus.png"), plays("JsonDoctor*", "Animation_1", true),
           plays("json_Main_Screen*", "Animation_1", false), skeletonAt("json_Main_Screen*", {379, 530}),
           emits("Tool_Complete_Shine1.plist", false),
           drawnInOrder({"MW_MS_Sky.png", "MW_MS_Cloud_?.png", "MW_MS_helicopter.png", "MW_MS_BG.png",
                         "Char_Strecher1.png", "MW_CM_Rays.png", "Btn_Moregame.png", "Btn_Rateus.png"})},
          {{"MW_MS_Sky.png", {384, 512}, 1},
           {"MW_MS_helicopter.png", {-100, 611}, 1},
           {"MW_MS_BG.png", {384, 512}, 1},
           {"Char_Strecher1.png", {420, 55}, 0.7},
           {"json_Main_Screen.json", {379, 530}, 1},
           {.file = "DummyInterSect.png", .at = {384, 843}, .scale = engine::Scale{9, 5}, .visible = false},
           {"MW_CM_Rays.png", {379, 478}, 1},
           {.file = "Btn_Play.png", .at = {379, 478}, .scale = 0, .visible = true},
           {"Btn_Moregame.png", {301, 322}, 1, 0},
           {"Btn_Rateus.png", {460, 322}, 1, 0},
           {"Tool_Complete_Shine1.plist", {375, 324}, 1},
           // The second cloud waits at the corner until its turn comes.
           {.file = "MW_MS_Cloud_2.png", .at = {0, 0}, .scale = 1, .mayBeCovered = true},
           {"JsonDoctorGirl.json", {100, -148}, 0.6}}},
         {"the side buttons nod, and the rays turn",
          after(0.15),
          {turned("Btn_Moregame.png", -25, -1), turned("Btn_Rateus.png", 1, 25), turned("MW_CM_Rays.png", 15, 28),
           heard({"Helicopter_sfx.mp3"})},
          // The clouds cross from 1200 to -200 in 15 s, the helicopter from (-100, 611) to (1300, 646) in 22 s; the
          // side buttons swing out to 20 degrees in 0.2 s and overshoot on the way, the rays turn 720 degrees in 5 s,
          // and the Play button has grown three quarters of its 0.5 s.
          {{.file = "MW_MS_Cloud_1.png", .at = {1186, 614}, .within = 3},
           {.file = "MW_MS_Cloud_3.png", .at = {1186, 780}, .within = 3},
           {.file = "MW_MS_helicopter.png", .at = {-90.45, 611.24}, .within = 3},
           {.file = "Btn_Moregame.png", .at = {301, 322}, .rotation = -21.28f, .turnWithin = 1.5f},
           {.file = "Btn_Rateus.png", .at = {460, 322}, .rotation = 21.28f, .turnWithin = 1.5f},
           {.file = "MW_CM_Rays.png", .at = {379, 478}, .rotation = 21.6f, .turnWithin = 2.5f}}},
         // The Play button grows to 1 in 0.5 s and overshoots on the way: at 0.3 s it is a tenth too big.
         {"the Play button overshoots",
          after(0.15),
          {},
          {{.file = "Btn_Play.png", .at = {379, 478}, .scale = 1.0994f, .scaleWithin = 0.015f}}},
         {"the Play button has grown",
          after(0.2),
          {shows("Btn_Play.png"), at("Btn_Play.png", {379, 478}), inFront("Btn_Play.png", "MW_CM_Rays.png"),
           inFront("MW_CM_Rays.png", "MW_MS_BG.png"), upright("Btn_Moregame.png")},
          {{"Btn_Play.png", {379, 478}, 1}}},
         {"the title voice", after(0.5), {heard({"Mediwinks.mp3"})}},
         {"the logo bounces on",
          after(1.15),
          {plays("json_Main_Screen*", "Animation_2", true), plays("JsonDoctor*", "Animation_1", true)}},
         {"the Play button squashes",
          after(0.45),
          // After 2 s of rest it goes to (0.9, 1.1) in 0.2 s: halfway there.
          {},
          {{.file = "Btn_Play.png", .at = {379, 478}, .scale = engine::Scale{0.95f, 1.05f}, .scaleWithin = 0.015f}}},
         {"the doctor waves", after(2.05), {plays("JsonDoctor*", "Animation_2", false)}},
         {"the logo's second round, and the doctor stands again",
          after(2.5),
          {plays("json_Main_Screen*", "Animation_2", true), plays("JsonDoctor*", "Animation_1", true)}},
         {"the helicopter passes behind the hospital",
          after(2),
          {shows("MW_MS_helicopter.png"), inFront("MW_MS_BG.png", "MW_MS_helicopter.png"),
           plays("json_Main_Screen*", "Animation_2", true), showsCount("MW_MS_Cloud_?.png", 3),
           inFront("MW_MS_BG.png", "MW_MS_Cloud_?.png"), inFront("MW_MS_Cloud_?.png", "MW_MS_Sky.png")},
          // The second cloud waits 4 s, then crosses at 935.
          {{.file = "MW_MS_Cloud_1.png", .at = {346, 614}, .mayBeCovered = true, .within = 3},
           {.file = "MW_MS_Cloud_2.png", .at = {719.33, 935}, .within = 3},
           {.file = "MW_MS_helicopter.png", .at = {482.27, 625.56}, .within = 3}}},
         {"Play tapped",
          tapOn("Btn_Play.png"),
          {emits("Tool_Complete_Shine1.plist"), heard({"fix_success.mp3", "ClickSoft.mp3"}), asked({})},
          // The sparkle goes off on the Play button.
          {{"Tool_Complete_Shine1.plist", {379, 478}, 1}}},
         {"the lobby", after(2.1), {onScreen("MainRoom")}},
     }},

    {"QV_MW_MainScreenSideButtons",
     {.screen = "QV_MW_MainScreen"},
     {
         // As it is set up, the title asks for the top banner, which hides the other.
         {"the start", atStart, {asked({"bannerAdTop", "rectangleBannerHide"})}},
         {"more games", then({after(1), tapOn("Btn_Moregame.png")}), {asked({"moreApps"}), heard({"ClickSoft.mp3"})}},
         // The button shrinks by a tenth in 0.3 s, and comes back.
         {"it pulses", after(0.15), {}, {{.file = "Btn_Moregame.png", .at = {301, 322}, .scale = 0.95f}}},
         {"the rate button, while the lock of the side buttons lasts",
          tapOn("Btn_Rateus.png"),
          {asked({}), notHeard("ClickSoft.mp3")}},
         {"the rate button",
          then({after(1.9), tapOn("Btn_Rateus.png")}),
          {asked({"launchMarket"}), heard({"ClickSoft.mp3"})}},
         {"the back key", [](Game& game) { game.back(); }, {asked({"popup1"}), onScreen("QV_MW_MainScreen")}},
     }},

    {"MainRoom",  // the lungs: the patient comes on the stretcher
     {.seed = 1, .screen = "MainRoom"},
     {
         {"the start",
          atStart,
          {shows("MR_BackSky.png"),
           shows("MR_Ambulance.png"),
           at("MR_Ambulance.png", {604.39, 656.32}),
           inFront("MR_Backgorund.png", "MR_Ambulance.png"),
           inFront("MR_Backgorund.png", "MR_Door*.png"),
           shows("Btn_Home.png"),
           shows("MR_Table.png"),
           shows("MR_Computer.png"),
           hidden("MR_TVScreen?.png"),
           shows("MR_PlateNoPanel.png"),
           reads("000000"),
           shows("MR_PhonePart1.png"),
           shows("MR_PhonePart2.png"),
           shows("MR_PhonePart3.png"),
           showsCount("MR_BtnSurgery*.png", 7),
           hidden("MR_BtnSurgery3.png"),
           hidden("MR_BtnSurgery8.png"),
           hidden("MR_BtnSurgery10.png"),
           hidden("MR_ThinkPopup.png"),
           shows("Char_Strecher2.png"),
           mirrored("Char_Strecher2.png"),
           inFront("Char_Strecher2.png", "MR_Backgorund.png"),
           noPatient(),
           plays("JsonDoctorGirl*", "Animation_1", false),
           skeletonAt("JsonDoctorGirl*", {170.4, -100}),
           drawnInOrder({"MR_BackSky.png", "MR_Ambulance.png", "MR_DoorLeft.png", "MR_DoorRight.png",
                         "MR_Backgorund.png", "Btn_Home.png", "Char_Strecher2.png", "MR_Table.png", "MR_Computer.png",
                         "MR_TVScreen1.png", "MR_PlateNoPanel.png", "MR_PhonePart1.png", "MR_PhonePart2.png",
                         "MR_PhonePart3.png", "MR_BtnSurgery*.png", "MR_ThinkPopup.png", "MR_SurgeryItem7.png"})},
          {{"MR_BackSky.png", {385.22, 722.83}, 1},
           {"MR_Ambulance.png", {604.39, 656.32}, 1},
           {"MR_DoorLeft.png", {65.38, 694.96}, 1},
           {"MR_DoorRight.png", {706.27, 694.96}, 1},
           {"MR_Backgorund.png", {384, 584.97}, 1},
           {"Btn_Home.png", {68.61, 880.46}, 1},
           {.file = "Char_Strecher2.png", .at = {150, 425.64}, .scale = 1, .flipX = true},
           {"JsonDoctorGirl.json", {170.4, -100}, 1},
           {"MR_Table.png", {384, 154.8}, 1},
           {"MR_Computer.png", {619.5, 460.58}, 1},
           {.file = "MR_TVScreen1.png", .at = {127, 216}, .scale = 1, .opacity = 0},
           {"MR_PlateNoPanel.png", {338.97, 416.61}, 1},
           {.file = "", .at = {166, 31}, .scale = 1},
           {"MR_PhonePart1.png", {104.06, 385.97}, 1},
           {"MR_PhonePart2.png", {116.87, 448.72}, 1},
           {"MR_PhonePart3.png", {104.5, 386.88}, 1},
           {"MR_BtnSurgery1.png", {118.78, 190.56}, 1},
           {"MR_BtnSurgery2.png", {291.72, 190.56}, 1},
           {"MR_BtnSurgery3.png", {286.72, 19056}, 1},
           {"MR_BtnSurgery4.png", {470.23, 190.56}, 1},
           {"MR_BtnSurgery5.png", {650.29, 190.56}, 1},
           {"MR_BtnSurgery6.png", {201.73, 61.99}, 1},
           {"MR_BtnSurgery7.png", {384, 61.99}, 1},
           {"MR_BtnSurgery8.png", {562.18, 61990}, 1},
           {"MR_BtnSurgery9.png", {567.18, 61.99}, 1},
           {"MR_BtnSurgery10.png", {562.18, 61909}, 1},
           {.file = "MR_ThinkPopup.png", .at = {400, 700}, .scale = 0, .anchor = Vec2{0, 0}}}},
         // The doors close in 1 s, the bubble grows in 0.6 s and overshoots on the way.
         {"the bubble grows, and the doors close",
          after(0.3),
          {},
          {{.file = "MR_ThinkPopup.png", .at = {400, 700}, .scale = 1.0877f, .anchor = Vec2{0, 0}},
           {.file = "MR_DoorLeft.png", .at = {128.94, 694.96}, .within = 4},
           {.file = "MR_DoorRight.png", .at = {642.71, 694.96}, .within = 4}}},
         {"the bubble has grown",
          after(0.35),
          {shows("MR_ThinkPopup.png"), shows("MR_SurgeryItem7.png"), showsCount("MR_SurgeryItem*.png", 1),
           inFront("MR_SurgeryItem7.png", "MR_ThinkPopup.png")},
          // It grows from its lower left corner, and the ailment stands in its middle.
          {{.file = "MR_ThinkPopup.png", .at = {400, 700}, .scale = 1, .anchor = Vec2{0, 0}},
           {"MR_SurgeryItem7.png", {195, 220}, 1}}},
         {"the doors have closed",
          after(0.4),
          {at("MR_DoorLeft.png", {277.24, 694.96}), at("MR_DoorRight.png", {494.41, 694.96})}},
         // After 0.8 s the ambulance drives to the left edge in 1 s.
         {"the ambulance drives off",
          after(0.25),
          {},
          {{.file = "MR_Ambulance.png", .at = {302.7, 656.32}, .mayBeCovered = true, .within = 11}}},
         {"a wrong button",
          tapOn("MR_BtnSurgery1.png"),
          {turned("MR_BtnSurgery1.png", -10, -0.1), heard({"Wrong 1.mp3"}), asked({})}},
         {"it has wobbled",
          after(0.45),
          {upright("MR_BtnSurgery1.png"), shows("MR_SurgeryItem7.png"), onScreen("MainRoom")}},
         // 1 s after closing, the doors slide 212 apart in 1 s and wait 2 s.
         {"the doctor's next round, and the phone rings",
          after(2.35),
          {plays("JsonDoctorGirl*", "Animation_1", false), turned("MR_PhonePart2.png", -10, -1),
           hidden("MR_TVScreen?.png"), heard({"sfxAmbulaceSmall.mp3", "sfxPhoneRing.mp3"})},
          {{"MR_DoorLeft.png", {65.24, 694.96}, 1}, {"MR_DoorRight.png", {706.41, 694.96}, 1}}},
         {"the phone rings on", after(1.8), {turned("MR_PhonePart2.png", -10, -1), notHeard("sfxPhoneRing.mp3")}},
         {"the doctor waves",
          after(2.3),
          {plays("JsonDoctorGirl*", "Animation_2", false), heard({"sfxPhoneRing.mp3", "sfxPhoneRing.mp3"})}},
         {"the right button",
          tapOn("MR_BtnSurgery7.png"),
          {heard({"UiClick.mp3"}), notHeard("Wrong 1.mp3"), asked({})}},
         {"the entry room", after(0.6), {onScreen("EntryRoomView")}},
     }},
    {"MainRoomWithTheLaboratoryPatient",
     {.seed = 8, .screen = "MainRoom"},
     {
         {"the start",
          after(0.65),
          {shows("MR_SurgeryItem6.png"), patientLook(5), at("Character_5_Body.png", {354, 412}), patient(Face::sad),
           hidden("Char_Strecher?.png"), hidden("Eye_Red"), armsFaceEachOther(), noDoctor()},
          // The patient walks in at 0.57 of its size, 30 to the left and 100 down: the body's middle and the right
          // upper arm of the fifth look.
          {{.file = "Character_5_Body.png", .at = {354, 412}, .onScreen = true},
           {.file = "Char_5_HandPart1.png", .at = {408.87, 443.94}, .flipX = false, .onScreen = true},
           {.file = "Char_5_HandPart1.png", .at = {480.26, 568.04}, .scale = 1, .flipX = false}}},
         {"a while later", after(6), {patient(Face::sad), hidden("Char_Strecher?.png")}},
     }},
    {"MainRoomWithTheEyePatient",
     {.seed = 5, .screen = "MainRoom"},
     {
         {"the start",
          after(0.65),
          {shows("MR_SurgeryItem4.png"), patientLook(1), at("Character_1_Body.png", {354, 412}), patient(Face::idle),
           shows("Eye_Red"), hidden("Char_Strecher?.png"), noDoctor()},
          {{.file = "Character_1_Body.png", .at = {354, 412}, .onScreen = true},
           {.file = "Char_1_HandPart1.png", .at = {413.54, 440.88}, .flipX = false, .onScreen = true}}},
         {"the television comes on",
          after(3.45),
          {opacity("MR_TVScreen1.png", 255), inFront("MR_TVScreen1.png", "MR_Computer.png"),
           upright("MR_PhonePart2.png"), patient(Face::idle)}},
         {"the television plays", after(0.45), {shows("MR_TVScreen2.png"), hidden("MR_TVScreen1.png")}},
         {"and goes round again", after(0.85), {shows("MR_TVScreen1.png"), hidden("MR_TVScreen[23].png")}},
     }},

    {"MainRoomThePhone",
     {.seed = 1, .screen = "MainRoom"},
     {
         {"tapped before it rings", then({after(1), tapOn("MR_PhonePart1.png")}), {asked({}), notHeard("UiClick.mp3")}},
         {"tapped as it rings",
          then({after(3.1), tapOn("MR_PhonePart1.png")}),
          {asked({"hideBanner", "rectangleBannerHide"}), heard({"UiClick.mp3"})}},
         {"the race", after(0.6), {onScreen("QV_MW_CarRacing_View")}},
     }},
    {"MainRoomTheTelevision",
     {.seed = 5, .screen = "MainRoom"},
     {
         {"the television comes on", after(4.05), {heard({"sfxVoiceTv.mp3"}), notHeard("sfxPhoneRing.mp3")}},
         {"the computer tapped",
          tapOn("MR_Computer.png"),
          {asked({"hideBanner", "rectangleBannerHide"}), heard({"UiClick.mp3"})}},
         {"the rescue", after(0.6), {onScreen("QV_MW_HelicopterRescue_View")}},
     }},
    {"MainRoomHome",
     {.seed = 1, .screen = "MainRoom"},
     {
         // The title is built as the fade into it begins, and asks for the top banner.
         {"the home button",
          then({after(0.2), tapOn("Btn_Home.png")}),
          {heard({"UiClick.mp3"}), asked({"bannerAdTop", "rectangleBannerHide"})}},
         {"the title", after(0.6), {onScreen("QV_MW_MainScreen")}},
     }},

    {"MainRoomBackKey",
     {.seed = 1, .screen = "MainRoom"},
     {
         {"the back key",
          then({after(0.2), [](Game& game) { game.back(); }}),
          {notHeard("UiClick.mp3"), asked({"bannerAdTop", "rectangleBannerHide"})}},
         {"the title", after(0.6), {onScreen("QV_MW_MainScreen")}},
     }},
    {"EntryRoomViewBackKey",
     {.seed = 1, .screen = "EntryRoomView"},
     {
         {"the back key", then({after(0.2), [](Game& game) { game.back(); }}), {notHeard("ClickSoft.mp3"), asked({})}},
         {"the lobby", after(0.6), {onScreen("MainRoom")}},
     }},
    {"EntryRoomView",  // from the lobby, with the face's pimples, and the door open
     {.seed = 1, .screen = "EntryRoomView"},
     {
         {"the start",
          atStart,
          {shows("ER_Background.png"), shows("Btn_BackButton.png"), shows("ER_BoardItem1.png"),
           shows("ER_DoorItem1.png"), shows("ER_DoorItem2.png"), hidden("ER_DoorLock.png"), hidden("ER_DummyDoor.png"),
           hidden("ER_Popup.png"), hidden("Tv_PopupBG.png"), patient(Face::sad), showsCount("Pimple_*", 24),
           inFront("Character_?_Body.png", "ER_Background.png"),
           drawnInOrder({"ER_Background.png", "Btn_BackButton.png", "ER_BoardItem1.png", "ER_DoorItem1.png",
                         "ER_DoorItem2.png", "Character_?_Body.png", "cmnStarPanel.png"})},
          {{"ER_Background.png", kCentre, 1},
           {"Btn_BackButton.png", {68.61, 880.46}, 1},
           {"ER_BoardItem1.png", {384, 760}, 1},
           {.file = "ER_DoorItem1.png", .at = {514, 733}, .scale = 1, .anchor = Vec2{0.5, 1}},
           {.file = "ER_DoorLock.png", .at = {514, 572}, .scale = 1, .anchor = Vec2{0.5, 1}, .visible = false},
           {.file = "ER_DoorItem2.png", .at = {514, 563}, .scale = 1, .anchor = Vec2{1, 0.5}},
           {.file = "ER_DummyDoor.png", .at = {378.88, 589.53}, .scale = 1, .z = 12, .visible = false},
           // The star panel starts a window's width to the right of its place.
           {.file = "cmnStarPanel.png", .at = {1395.71, 893.51}, .scale = 1, .anchor = Vec2{0, 0.5}, .z = 12},
           {"cmnStarInPanel.png", {30, 42}, 1},
           {.file = "", .at = {90, 45}, .scale = 1},
           {"partStarAdd.plist", {30, 42}, 1},
           // The unlock popup, folded away, and its blocker.
           {"ER_Popup.png", kCentre, 1},
           {.file = "ER_Star.png", .at = {659.46, 896.77}, .scale = 1, .opacity = 0},
           {"ER_LockClose.png", kCentre, 1},
           {"ER_Cancel.png", {303.1, 432.94}, 1},
           {"ER_Done.png", {472.06, 432.94}, 1},
           {.file = "Tv_PopupBG.png", .at = kCentre, .z = 11, .opacity = 0},
           // The patient: a tenth over half its size, moved 180 to the left and 100 down.
           {.file = "Character_1_Body.png", .at = {204, 412}, .onScreen = true},
           {.file = "Char_1_HandPart1.png", .at = {263.54, 440.88}, .flipX = false, .onScreen = true}}},
         // It slides in in 1 s and overshoots its place by a tenth of the way.
         {"the star panel overshoots",
          after(0.5833),
          {},
          {{.file = "cmnStarPanel.png", .at = {550.91, 893.51}, .anchor = Vec2{0, 0.5}, .within = 2}}},
         {"the star panel has slid in",
          after(0.4667),
          {at("cmnStarPanel.png", {627.71, 893.51}), shows("cmnStarInPanel.png"), reads("10"),
           emits("partStarAdd.plist", false), patient(Face::sad)},
          {{.file = "cmnStarPanel.png", .at = {627.71, 893.51}, .anchor = Vec2{0, 0.5}, .z = 12}}},
         {"the door knocked on",
          then({tapOn("ER_DoorItem1.png"), after(0.05)}),
          {turned("ER_DoorItem1.png", 5, 20), heard({"ClickSoft.mp3"})}},
         {"the first scene", after(1.4), {onScreen("FaceSurgeryView")}},
     }},
    {"EntryRoomViewWithTheEyePatient",
     {.screen = "EntryRoomView", .globals = {{"isEnterFromLevel", 1}, {"SurgeryNo", 4}}},
     {{"the start", atStart, {patient(Face::sad), marksOf(4), hidden("Goggles_*")}}}},
    {"EntryRoomViewWithTheHairPatient",
     {.screen = "EntryRoomView", .globals = {{"isEnterFromLevel", 1}, {"SurgeryNo", 5}}},
     {{"the start", atStart, {patient(Face::sad), marksOf(5), shows("CharacterShadow.png")}}}},
    patientOfLook(1, 1),
    patientOfLook(2, 2),
    patientOfLook(3, 4),
    patientOfLook(4, 7),
    patientOfLook(5, 5),
    {"EntryRoomViewLocked",
     {.seed = 2, .screen = "EntryRoomView"},
     {
         {"the start", atStart, {shows("ER_DoorLock.png"), at("ER_DoorLock.png", {514, 572})}},
         // The locked door turns to 20 degrees in 0.5 s.
         {"the lock shaken",
          then({tapOn("ER_DoorLock.png"), after(0.45)}),
          {turned("ER_DoorLock.png", 10, 20), heard({"ClickSoft.mp3"})},
          {{.file = "ER_DoorLock.png", .at = {514, 572}, .rotation = 19.33f, .turnWithin = 1}}},
         // After a wobble of 1.6 s the popup opens, and its blocker darkens over 1 s.
         {"the unlock popup",
          after(1.6),
          {shows("ER_Popup.png"), shows("ER_LockClose.png"), shows("ER_Cancel.png"), shows("ER_Done.png"),
           hidden("ER_Star.png"), inFront("ER_Popup.png", "ER_DoorItem1.png"),
           inFront("Tv_PopupBG.png", "Character_?_Body.png"), inFront("ER_Done.png", "ER_Popup.png")},
          {{"ER_Popup.png", kCentre, 1},
           {"ER_LockClose.png", kCentre, 1},
           {"ER_Cancel.png", {303.1, 432.94}, 1},
           {"ER_Done.png", {472.06, 432.94}, 1},
           // Some 0.47 s into its fade.
           {.file = "Tv_PopupBG.png", .at = kCentre, .z = 11, .opacity = 119, .mayBeCovered = true}}},
         {"cancelled",
          then({tapOn("ER_Cancel.png"), after(0.3)}),
          {hidden("ER_Popup.png"), hidden("Tv_PopupBG.png"), shows("ER_DoorLock.png"), reads("10")}},
         {"the popup again", then({after(1.8), tapOn("ER_DoorLock.png"), after(2.1)}), {shows("ER_Done.png")}},
         {"paid",
          then({tapOn("ER_Done.png"), after(0.35)}),
          {showsCount("ER_Star.png", 3), reads("10"), heard({"UiClick.mp3"}), notHeard("Coin collect.mp3")}},
         {"the Done button has pulsed in", after(0.05), {sizedAs("ER_Done.png", "ER_Cancel.png", 0.9)}},
         {"the first star has landed", after(0.15), {reads("9")}},
         {"the lock opens",
          after(0.85),
          {shows("ER_LockOpen.png"), hidden("ER_LockClose.png"), reads("7"), sizedAs("ER_Done.png", "ER_Cancel.png", 1),
           heard({"Coin collect.mp3", "Coin collect.mp3", "ItemRady.mp3"}), soundHeard("Coin collect.mp3", 3)},
          // Each star has landed in its own socket over the door.
          {{.file = "ER_Star.png", .at = {289.79, 587.99}, .opacity = 255},
           {.file = "ER_Star.png", .at = {379.9, 607.95}, .opacity = 255},
           {.file = "ER_Star.png", .at = {473.09, 588.76}, .opacity = 255}}},
         {"the first scene", after(1.2), {onScreen("FaceSurgeryView")}},
     }},
    {"EntryRoomViewCuredBone",
     {.screen = "EntryRoomView",
      .globals = {{"isEnterFromLevel", 0}, {"SurgeryNo", 2}, {"whichColorBanded", 3}, {"WhichCharacter", 4}}},
     {
         {"the start",
          atStart,
          {patient(Face::happy), shows("Char_Banded3.png"), shows("Char_BandedHand3.png"), shows("Char?_BandHand.png"),
           showsCount("Char_?_HandPart[23].png", 2), hidden("ER_DoorLock.png")},
          // The fourth look's bandage in the third colour, in place of the forearm and the hand.
          {{"Char_Banded3.png", {435.2, 568.04}, 1},
           {"Char4_BandHand.png", {437.25, 562.66}, 1},
           {"Char_BandedHand3.png", {453.63, 556.52}, 1},
           {.file = "Char_4_HandPart1.png", .at = {480.26, 570.34}, .flipX = false},
           {.file = "Char_4_HandPart2.png", .at = {536.58, 432.94}, .flipX = false, .visible = false},
           {.file = "Char_4_HandPart3.png", .at = {535.55, 345.43}, .flipX = false, .visible = false}}},
         // 1.5 s after the cure a star grows in the middle in 0.5 s, bouncing as it lands on its size.
         {"the star grows",
          after(1.75),
          {showsCount("cmnStarInPanel.png", 2), oneAt("cmnStarInPanel.png", kCentre), reads("10")},
          {{.file = "cmnStarInPanel.png", .at = kCentre, .scale = 0.7656f, .z = 10, .scaleWithin = 0.03f}}},
         {"a tap does nothing",
          then({after(0.05), tapOn("ER_DoorItem1.png"), tapOn("Btn_BackButton.png"), after(0.1)}),
          {upright("ER_DoorItem1.png"), onScreen("EntryRoomView"), notHeard("ClickSoft.mp3")},
          {{.file = "cmnStarInPanel.png", .at = kCentre, .z = 10}}},
         // It flies to the star panel in 1 s, first drawing back a little from it.
         {"the star draws back",
          after(0.55),
          {},
          {{.file = "cmnStarInPanel.png", .at = {363.32, 476.73}, .scale = 1, .z = 10, .within = 3}}},
         // It lands 20 to the left of the panel's place.
         {"the star lands",
          after(0.55),
          {heard({"Coin collect.mp3"})},
          {{.file = "cmnStarInPanel.png", .at = {607.71, 893.51}, .scale = 1, .z = 10}}},
         {"the star has landed", after(0.2), {reads("11"), emits("partStarAdd.plist"), patient(Face::happy)}},
         {"it has gone", after(0.3), {showsCount("cmnStarInPanel.png", 1)}},
         {"the lobby", after(2.6), {onScreen("MainRoom")}},
     }},
    {"EntryRoomViewCuredEye",
     {.screen = "EntryRoomView", .globals = {{"isEnterFromLevel", 0}, {"SurgeryNo", 4}, {"WhichGooglesSelected", 7}}},
     {{"the start",
       atStart,
       {patient(Face::happy), shows("Goggles_7"), showsCount("Goggles_*", 1), hidden("Eye_Red"),
        hidden("ER_DoorLock.png")}}}},
    {"EntryRoomViewCuredFace",
     {.screen = "EntryRoomView", .globals = {{"isEnterFromLevel", 0}, {"SurgeryNo", 1}}},
     {{"the start", atStart, {patient(Face::happy), hidden("Pimple_*")}}}},
    {"EntryRoomViewCuredHair",
     {.screen = "EntryRoomView", .globals = {{"isEnterFromLevel", 0}, {"SurgeryNo", 5}}},
     {{"the start",
       atStart,
       {patient(Face::happy), hidden("Zoo_*"), hidden("Hair_Smoke_*"), hidden("Hair_Dust_*"), hidden("Dray_Hair")}}}},

    {"SettingsOnFaceSurgeryBloodView1",
     {.screen = "FaceSurgeryBloodView1"},
     {
         {"the start",
          atStart,
          {settingsAtRest({60, 840}), exitPopupClosed(), emits("fallingstar.plist", false),
           drawnInOrder({"Btn_sound_on.png", "Btn_Menu.png", "Btn_setting.png"})},
          {{.file = "Btn_setting.png", .at = {60, 840}, .scale = 1, .onScreen = true},
           {.file = "Btn_Menu.png", .at = {60, 840}, .scale = 1, .onScreen = true, .mayBeCovered = true},
           {.file = "Btn_sound_on.png", .at = {60, 840}, .scale = 1, .onScreen = true, .mayBeCovered = true},
           {.file = "fallingstar.plist", .at = {559, 383}, .scale = 1, .z = 1000},
           // The exit popup, folded away.
           {.file = "Tv_PopupBG.png", .at = kCentre, .scale = 1.2f, .z = 300},
           {.file = "UP_ExitYes.png", .at = {184, 212}, .scale = 1, .z = 300},
           {.file = "UP_ExitNo.png", .at = {384, 212}, .scale = 1, .z = 300},
           {.file = "UP_MoreGamesButon.png", .at = {584, 212}, .scale = 1, .z = 300},
           {.file = "Up_TextExitPopup.png", .at = {384, 352}, .scale = 0.7f, .z = 300}}},
         // The home and sound buttons slide out in 0.5 s, bouncing on their places; at 0.27 s they are at the top
         // of the first bounce, three quarters of the way out.
         {"opening",
          then({tapOn("Btn_setting.png"), after(0.25)}),
          {heard({"tap button.mp3"})},
          {{.file = "Btn_Menu.png", .at = {141, 840}, .onScreen = true, .within = 1.5},
           {.file = "Btn_sound_on.png", .at = {222, 840}, .onScreen = true, .within = 3}}},
         // A play screen that is not the first of its ailment asks for no advertisement.
         {"opened",
          after(0.35),
          {at("Btn_Menu.png", {168, 840}), at("Btn_sound_on.png", {276, 840}), at("Btn_setting.png", {60, 840}),
           asked({})},
          {{.file = "Btn_Menu.png", .at = {168, 840}, .onScreen = true},
           {.file = "Btn_sound_on.png", .at = {276, 840}, .onScreen = true}}},
         // The home button pulses for 0.2 s, then the popup grows in 0.2 s from the middle of the window.
         {"the exit popup grows",
          then({tapOn("Btn_Menu.png"), after(0.29)}),
          {heard({"tap button.mp3"}), asked({"showRectangleBanner(4)", "hideBanner"})},
          {{.file = "UP_ExitYes.png", .at = {284, 362}, .onScreen = true, .within = 12},
           {.file = "UP_MoreGamesButon.png", .at = {484, 362}, .onScreen = true, .within = 12}}},
         {"the exit popup",
          after(0.16),
          {exitPopupOpen()},
          {{.file = "Tv_PopupBG.png", .at = kCentre, .scale = 1.2f, .z = 300, .onScreen = true},
           {.file = "UP_ExitYes.png", .at = {184, 212}, .scale = 1, .z = 300, .onScreen = true},
           {.file = "UP_ExitNo.png", .at = {384, 212}, .scale = 1, .z = 300, .onScreen = true},
           {.file = "UP_MoreGamesButon.png", .at = {584, 212}, .scale = 1, .z = 300, .onScreen = true},
           {.file = "Up_TextExitPopup.png", .at = {384, 352}, .scale = 0.7f, .z = 300, .onScreen = true}}},
         {"more games",
          tapOn("UP_MoreGamesButon.png"),
          {asked({"moreApps"}), heard({"tap button.mp3"}), exitPopupOpen()}},
         {"No",
          then({tapOn("UP_ExitNo.png"), after(0.25)}),
          {exitPopupClosed(), at("Btn_Menu.png", {168, 840}), onScreen("FaceSurgeryBloodView1"),
           asked({"bannerAdTop", "rectangleBannerHide"}), heard({"tap button.mp3"})}},
         {"the sound switched off",
          tapOn("Btn_sound_on.png"),
          {at("Btn_sound_off.png", {276, 840}), hidden("Btn_sound_on.png"), heard({"tap button.mp3"})}},
         // They slide back under the settings button in 0.5 s, first drawing back a little further out.
         {"closing",
          then({after(0.3), tapOn("Btn_setting.png"), after(0.25)}),
          {heard({"tap button.mp3"})},
          {{.file = "Btn_Menu.png", .at = {177.47, 840}, .onScreen = true, .within = 2},
           {.file = "Btn_sound_off.png", .at = {294.94, 840}, .onScreen = true, .within = 3}}},
         {"closed", after(0.35), {settingsAtRest({60, 840}), shows("Btn_sound_off.png")}},
     }},
    // The first screen of an ailment asks for a full-screen advertisement; the back key opens and closes the popup,
    // and Yes leaves for the lobby.
    {"SettingsOnFaceSurgeryView",
     {.screen = "FaceSurgeryView"},
     {
         {"the advertisement", after(0.25), {asked({"interstitialAd"})}},
         {"the back key too soon", then({after(1), [](Game& game) { game.back(); }}), {asked({}), exitPopupClosed()}},
         {"the back key",
          then({after(1), [](Game& game) { game.back(); }, after(0.45)}),
          {asked({"showRectangleBanner(4)", "hideBanner"}), exitPopupOpen(), heard({"tap button.mp3"})}},
         {"the back key again",
          then({[](Game& game) { game.back(); }, after(0.25)}),
          {asked({"bannerAdTop", "rectangleBannerHide"}), exitPopupClosed(), notHeard("tap button.mp3")}},
         {"Yes",
          then({[](Game& game) { game.back(); }, after(0.45), tapOn("UP_ExitYes.png")}),
          {asked({"showRectangleBanner(4)", "hideBanner", "bannerAdTop", "rectangleBannerHide"})}},
         {"the lobby", after(0.6), {onScreen("MainRoom")}},
     }},
    {"SettingsOnFaceSurgeryBloodView2",  // the buttons slide downwards, and the sound was switched off before
     {.screen = "FaceSurgeryBloodView2", .globals = {{"isMusic", 0}}},
     {
         {"the start", atStart, {settingsAtRest({60, 840}), shows("Btn_sound_off.png"), hidden("Btn_sound_on.png")}},
         {"opened",
          then({tapOn("Btn_setting.png"), after(0.6)}),
          {at("Btn_Menu.png", {60, 730}), at("Btn_sound_off.png", {60, 620}), at("Btn_setting.png", {60, 840})}},
     }},

    // The face's first screen: the hand glides from the tool plate at (0, 334.68) to the target box at
    // (393.22, 577.25) at half its size, 1 s after the plate has unfolded, in 1 s, fades in 0.5 s, and comes again.
    {"HintsAndChecklistOnFaceSurgeryView",
     {.screen = "FaceSurgeryView", .globals = {{"WhichCharacter", 3}}},
     {
         {"the start",
          atStart,
          {hidden("Hand_Indication.png"), hidden("Round_indication.png"), hidden("arrow.png"), noHintFigure(),
           hidden("Common_checkList.png"), hidden("ChkRightIcon.png"), hidden("Tv_PopupBG.png")},
          {{.file = "Hand_Indicat.json", .at = {1e8, 1e8}, .scale = 0, .opacity = 0},
           {.file = "Hand_Indication.png", .at = {10000, 10000}, .scale = 0, .anchor = kFingertip, .opacity = 0},
           {.file = "Round_indication.png", .at = {10000, 10000}, .scale = 1, .opacity = 0},
           {.file = "Round_indication.png", .at = {10000, 10000}, .scale = 0, .opacity = 0},
           {.file = "arrow.png", .at = {10000, 10000}, .scale = 1, .anchor = Vec2{0.5, 0}, .visible = false}}},
         {"the hand waits for its delay",
          after(1.95),
          {hidden("Hand_Indication.png")},
          {{.file = "Hand_Indication.png",
            .at = kPlate,
            .scale = 0.5f,
            .rotation = 0,
            .anchor = kFingertip,
            .opacity = 0}}},
         {"the hand shows the way",
          after(0.2),
          {opacity("Hand_Indication.png", 255), handOnTheWay(kPlate, kFaceTarget)},
          {{.file = "Hand_Indication.png", .at = {58.98, 371.07}, .scale = 0.5f, .opacity = 255, .within = 8}}},
         {"halfway",
          after(0.35),
          {handOnTheWay(kPlate, kFaceTarget)},
          {{.file = "Hand_Indication.png", .at = {196.61, 455.97}, .scale = 0.5f, .opacity = 255, .within = 8}}},
         {"it has come, and fades",
          after(0.75),
          {},
          {{.file = "Hand_Indication.png", .at = kFaceTarget, .scale = 0.5f, .within = 1}}},
         {"it comes again from the plate",
          after(0.35),
          {handOnTheWay(kPlate, kFaceTarget)},
          {{.file = "Hand_Indication.png", .at = {39.32, 358.94}, .scale = 0.5f, .opacity = 255, .within = 8}}},
         {"the first step done", playUntilRows(1), {hidden("Hand_Indication.png")}},
         // The checklist swings in from up and to the left in 0.6 s, turning upright.
         {"the checklist swings in",
          after(0.3),
          {awayFrom("Common_checkList.png", kCentre), opacity("Tv_PopupBG.png", 1, 255)},
          {{.file = "Common_checkList.png", .at = {0, 1024}, .onScreen = true, .within = 40}}},
         {"it has swung in",
          after(0.35),
          {at("Common_checkList.png", kCentre), shows("CmnCharacter3.png"), hidden("ChkRightIcon.png"),
           inFront("Tv_PopupBG.png", "Btn_setting.png"), inFront("Common_checkList.png", "Tv_PopupBG.png"),
           inFront("Chk1Icon*.png", "Common_checkList.png")},
          {{"Common_checkList.png", kCentre, 1, 0},
           {.file = "Common_checkList.png", .at = kCentre, .onScreen = true},
           {"CmnCharacter3.png", {266.24, 731.54}, 0.8f, 9},
           {"cmn_SuregeryIcon1.png", {576.51, 675.5}, 1},
           {"Chk1Icon1.png", {239.62, 591.83}, 1},
           {"Chk1Icon2.png", {231.42, 525.05}, 1},
           {"Chk1Icon3.png", {223.23, 467.48}, 1},
           {"Chk1Icon4.png", {216.06, 403.77}, 1},
           {.file = "ChkRightIcon.png", .at = {566.27, 561.13}, .visible = false},
           {.file = "ChkRightIcon.png", .at = {561.15, 495.88}, .visible = false},
           {.file = "ChkRightIcon.png", .at = {552.96, 436.01}, .visible = false},
           {.file = "ChkRightIcon.png", .at = {545.79, 372.29}, .visible = false},
           {"settingClose.png", {660, 860}, 1},
           {.file = "Tv_PopupBG.png", .at = kCentre, .opacity = 255}}},
         // 1 s after it is shown the tick grows in 0.2 s and bounces: at the top of its first bounce it is three
         // quarters of its size.
         {"the tick pops in",
          after(0.4583),
          {heard({"ItemRady.mp3"}), praisedAfter("ItemRady.mp3")},
          {{.file = "ChkRightIcon.png", .at = {566.27, 561.13}, .scale = 0.758f, .scaleWithin = 0.02f}}},
         {"the first tick", after(0.19), {checklist(1)}, {{"ChkRightIcon.png", {566.27, 561.13}, 1}}},
         {"closed",
          closeChecklist,
          {hidden("Common_checkList.png"), hidden("Tv_PopupBG.png"), shows("Btn_setting.png"), heard({"UiClick.mp3"})}},
         {"the second tick",
          then({playUntilRows(2), after(1.3)}),
          {checklist(2)},
          {{"ChkRightIcon.png", {566.27, 561.13}, 1}, {"ChkRightIcon.png", {561.15, 495.88}, 1}}},
         // The hint figure taps on the third tool's thumbnail, at a fifth of its size.
         {"closed again, and the hint figure shows",
          closeChecklist,
          {hintFigureOpaque(), plays("Hand_Indicat*", "Animation_2", true)},
          {{.file = "Hand_Indicat.json", .at = {107.52, 356.17}, .scale = 0.2f, .opacity = 255}}},
         // The arrow, upside down at two fifths of its size, hops 5 high twice in 0.5 s after 0.2 s and a 0.1 s fade.
         {"the syringe taken, and the arrow shows where it goes",
          then({after(1), holdOver("FSV_ThmTool3.png", {500, 400}), after(0.35)}),
          {upsideDown("arrow.png"), at("arrow.png", {659.46, 510.48}, 6), noHintFigure()},
          {{.file = "arrow.png",
            .at = {659.46, 515.28},
            .scale = 0.4f,
            .rotation = 0,
            .anchor = Vec2{0.5, 0},
            .opacity = 255,
            .flipY = true,
            .within = 1.5},
           {.file = "Hand_Indicat.json", .at = {1e8, 1e8}, .opacity = 0}}},
         {"let go",
          then({lift(), after(0.05)}),
          {hidden("arrow.png")},
          {{.file = "arrow.png", .at = {1e8, 1e8}, .opacity = 0}}},
     }},
    // The eye chart: the hand goes from (336.9, 219.54) to (76.8, 221.84) and back, 1 s each way, at 0.6 of its size,
    // after 2 s.
    {"HintHandOnEyeLensView1",
     {.screen = "EyeLensView1"},
     {
         {"the hand waits",
          after(1.9),
          {hidden("Hand_Indication.png")},
          {{.file = "Hand_Indication.png", .at = kChartStart, .scale = 0.6f, .anchor = kFingertip, .opacity = 0}}},
         {"it goes",
          after(0.6),
          {handOnTheWay(kChartStart, kChartEnd)},
          {{.file = "Hand_Indication.png", .at = {206.85, 220.69}, .scale = 0.6f, .opacity = 255, .within = 5}}},
         {"it has come",
          after(0.5),
          {},
          {{.file = "Hand_Indication.png", .at = kChartEnd, .opacity = 255, .within = 5}}},
         {"it comes back, unfaded",
          after(0.5),
          {handOnTheWay(kChartStart, kChartEnd)},
          {{.file = "Hand_Indication.png", .at = {206.85, 220.69}, .opacity = 255, .within = 5}}},
         {"and goes again",
          after(1),
          {handOnTheWay(kChartStart, kChartEnd)},
          {{.file = "Hand_Indication.png", .at = {206.85, 220.69}, .opacity = 255, .within = 5}}},
     }},
    // The stomach's first screen: the hand from (76.8, 267.13) to (476.16, 464.41) after 0.5 s, and the ring on the
    // target box at (482.3, 462.1) once the syringe is taken, after 0.2 s and a 0.1 s fade, stretching to 1.1 of its
    // height and squashing to 0.9 in 0.4 s each.
    {"HintRingOnStomachSurgeryView",
     {.screen = "StomachSurgeryView"},
     {
         {"the hand halfway",
          after(1),
          {handOnTheWay({76.8, 267.13}, {476.16, 464.41})},
          {{.file = "Hand_Indication.png", .at = {276.48, 365.77}, .scale = 0.5f, .opacity = 255, .within = 8}}},
         {"the syringe taken",
          then({after(1), [](Game& game) { game.down(game.placeOf("BS_Injection.png")); }}),
          {},
          {{.file = "Round_indication.png", .at = kStomachTarget, .scale = 1, .opacity = 0},
           {.file = "Hand_Indication.png", .at = {10000, 10000}, .opacity = 0}}},
         {"the ring stretches",
          after(0.4833),
          {},
          {{.file = "Round_indication.png",
            .at = kStomachTarget,
            .scale = engine::Scale{1, 1.05f},
            .opacity = 255,
            .mayBeCovered = true}}},
         {"and squashes",
          after(0.5),
          {},
          {{.file = "Round_indication.png",
            .at = kStomachTarget,
            .scale = engine::Scale{1, 0.95f},
            .opacity = 255,
            .mayBeCovered = true}}},
         {"the syringe let go elsewhere",
          then({lift(), after(0.05)}),
          {hidden("Round_indication.png")},
          {{.file = "Round_indication.png", .at = {10000, 10000}, .opacity = 0}}},
         {"taken again, the ring pulses again",
          then({after(0.6), [](Game& game) { game.down(game.placeOf("BS_Injection.png")); }, kRing.over(1.2)}),
          {kRing.pulses(8), oneAt("Round_indication.png", kStomachTarget)}},
     }},
};
INSTANTIATE_STORYBOARDS(Hub, kBoard);

// ---- The draws.

// The number in a picture's name, such as 7 in "MR_SurgeryItem7.png".
std::string numberIn(const std::string& file) {
  const auto digits = file.find_first_of("0123456789");
  return file.substr(digits, file.find_first_not_of("0123456789", digits) - digits);
}

// The doctor, by the skeleton that shows, or that is there when it is hidden, and where it stands.
std::vector<std::string> doctorOf(const Sight& sight) {
  std::vector<std::string> doctors;
  for (const Animated& doctor : sight.skeletons()) {
    if (fits("JsonDoctorBoy*", doctor.file)) doctors.push_back("boy");
    if (fits("JsonDoctorGirl*", doctor.file)) doctors.push_back("girl");
  }
  return doctors;
}
std::string doctorMisplaced(const Sight& sight, Vec2 boys, Vec2 girls) {
  for (const Animated& doctor : sight.skeletons()) {
    const Vec2 place = fits("JsonDoctorBoy*", doctor.file) ? boys : girls;
    if (fits("JsonDoctor*", doctor.file) && glm::distance(doctor.place, place) > 1) {
      return fmt::format("{} stands at ({}, {})", doctor.file, doctor.place.x, doctor.place.y);
    }
  }
  return "";
}

// The lobby's patient: on the stretcher, or walking in for the ailments that need no stretcher.
bool walksIn(int ailment) { return ailment == 3 || ailment == 4 || ailment == 6; }
std::string lobbyLook(const Sight& sight) {
  if (const auto stretcher = sight.find("Char_Strecher?.png")) return numberIn(stretcher->file);
  if (const auto body = sight.find("Character_?_Body.png")) return numberIn(body->file);
  return "";
}

std::string lobbyMismatch(const Game& game, int ailment) {
  const Sight sight = game.look();
  const int drawn = globals().at("SurgeryNo");
  if (drawn != ailment) return fmt::format("the bubble shows {}, and {} was drawn", ailment, drawn);
  const bool stretcher = sight.find("Char_Strecher?.png").has_value();
  const bool doctor = !sight.skeletons("JsonDoctor*").empty();
  const bool walking = !sight.skeletons("jsonCharacter*").empty() && sight.find("Character_?_Body.png");
  if (walksIn(ailment) != walking || walksIn(ailment) == stretcher || walksIn(ailment) == doctor) {
    return fmt::format("ailment {}: the patient {}, the stretcher {}, the doctor {}", ailment, walking, stretcher,
                       doctor);
  }
  if (!walksIn(ailment)) return mirrored("Char_Strecher?.png").holds(game) ? "" : "the stretcher faces its own way";
  if (!at("Character_?_Body.png", {354, 412}).holds(game)) return "the patient does not stand at the stretcher's side";
  const Face face = ailment == 6 ? Face::sad : Face::idle;
  if (!patient(face).holds(game)) return patient(face).words + " not";
  if (game.shows("Eye_Red") != (ailment == 4)) return "red eyes, or none, against the ailment";
  return "";
}

// What the lobby, the entry room and the checklist showed of the patient on one way through.
struct Route {
  std::string lobbyAilment, lobbyLook, entryLook;
};

Draw routeToTheFirstChecklist() {
  const auto route = std::make_shared<Route>();
  return {
      "TheLobbysPatientReachesTheFirstChecklist",
      {.screen = "MainRoom"},
      [=](Game& game) {
        game.wait(0.7);
        const Sight lobby = game.look();
        route->lobbyAilment = numberIn(lobby.find("MR_SurgeryItem?.png").value().file);
        route->lobbyLook = lobbyLook(lobby);
        playUntilScreen("EntryRoomView")(game);
        game.wait(0.1);
        const auto body = game.look().find("Character_?_Body.png");
        route->entryLook = body ? numberIn(body->file) : "";
        playUntilRows(1)(game);
        game.wait(1.3);
      },
      [](Game& game) {
        const auto patient = game.look().find("CmnCharacter?.png");
        return patient ? std::vector{numberIn(patient->file)} : std::vector<std::string>{};
      },
      {"1", "2", "3", "4", "5"},
      false,
      [=](Game& game, const std::vector<std::string>& drawn) -> std::string {
        const auto icon = game.look().find("cmn_SuregeryIcon*.png");
        const std::string ailment = icon ? numberIn(icon->file) : "";
        if (route->lobbyLook != drawn[0] || route->entryLook != drawn[0] || route->lobbyAilment != ailment) {
          return fmt::format(
              "the lobby showed look {} with ailment {}, the entry room look {}, the checklist look {} "
              "with ailment {}",
              route->lobbyLook, route->lobbyAilment, route->entryLook, drawn[0], ailment);
        }
        return checklist(1).holds(game) ? "" : checklist(1).words + " not";
      },
      10,
  };
}

// The ambulance behind the lobby's window: how long it takes to cross, and how long it waits before the next time.
std::vector<std::string> ambulanceTimes(Game& game) {
  const auto x = [&] { return game.look().any("MR_Ambulance.png").place.x; };
  game.wait(1.8);
  while (x() < 800) game.step();
  const double start = game.time();
  while (x() > -98.5) game.step();
  const double crossed = game.time();
  while (x() < 800) game.step();
  return {fmt::format("crosses in {:.0f} s", crossed - start), fmt::format("waits {:.0f} s", game.time() - crossed)};
}

// The praise voices heard so far, in turn.
std::vector<std::string> praiseHeard(Game& game) {
  std::vector<std::string> heard;
  for (const std::string& file : game.texts(Event::sound))
    if (kPraiseVoices.contains(file)) heard.push_back(file);
  return heard;
}

const Draw kDraws[] = {
    // Each praise is drawn afresh: a germ game praises every third kill, and the checklist its tick.
    {"ThePraiseVoice",
     {.screen = "FaceSurgeryBloodView2"},
     then({playUntilRows(1), after(1.3)}),
     praiseHeard,
     kPraiseVoices,
     true,
     nullptr,
     6},
    {"TheTitlesDoctor",
     {.screen = "QV_MW_MainScreen"},
     atStart,
     [](Game& game) { return doctorOf(game.look()); },
     {"boy", "girl"},
     false,
     [](Game& game, const std::vector<std::string>&) {
       return doctorMisplaced(game.look(), {134, -128}, {100, -148});
     },
     2},
    {"TheLobbysAilment",
     {.screen = "MainRoom"},
     after(0.65),
     [](Game& game) {
       const auto thought = game.look().find("MR_SurgeryItem*.png");
       return thought ? std::vector{numberIn(thought->file)} : std::vector<std::string>{};
     },
     {"1", "2", "4", "5", "6", "7", "9"},
     false,
     [](Game& game, const std::vector<std::string>& drawn) { return lobbyMismatch(game, std::stoi(drawn[0])); },
     32},
    // One in ten each for 1, 2 and 9; the never-drawn 3, 8 and 10 are drawn again among 4 to 7, which come up three
    // times in ten more.
    {"TheLobbysAilmentMoreOftenFourToSeven",
     {.screen = "MainRoom"},
     atStart,
     [](Game& game) {
       const std::string ailment = numberIn(game.look().any("MR_SurgeryItem*.png").file);
       return std::vector<std::string>{ailment == "1" || ailment == "2" || ailment == "9" ? "1, 2 or 9" : "4 to 7"};
     },
     {"1, 2 or 9", "4 to 7"},
     false,
     nullptr,
     120,
     {{"1, 2 or 9", 0.3}, {"4 to 7", 0.7}}},
    {"TheLobbysLook",
     {.screen = "MainRoom"},
     after(0.65),
     [](Game& game) { return std::vector{lobbyLook(game.look())}; },
     {"1", "2", "3", "4", "5"},
     false,
     [](Game&, const std::vector<std::string>& drawn) {
       const std::string look = std::to_string(globals().at("WhichCharacter"));
       return look == drawn[0] ? "" : "the patient wears look " + drawn[0] + ", and " + look + " was drawn";
     },
     10},
    {"TheLobbysDoctor",
     {.screen = "MainRoom"},
     atStart,
     [](Game& game) { return doctorOf(game.look()); },
     {"boy", "girl"},
     false,
     [](Game& game, const std::vector<std::string>&) {
       return doctorMisplaced(game.look(), {200.4, -100}, {170.4, -100});
     },
     2},
    {"TheLobbysCall",
     {.screen = "MainRoom"},
     after(4.1),
     [](Game& game) {
       std::vector<std::string> calls;
       if (!upright("MR_PhonePart2.png").holds(game)) calls.push_back("phone");
       if (game.shows("MR_TVScreen?.png")) calls.push_back("television");
       return calls;
     },
     {"phone", "television"},
     false,
     [](Game&, const std::vector<std::string>& drawn) {
       return drawn.size() == 1 ? "" : "the phone rings and the television plays at once";
     },
     // Each comes up as often as the other.
     100,
     {{"phone", 0.5}, {"television", 0.5}},
     0.1},
    {"TheLobbysAmbulance",
     {.screen = "MainRoom"},
     atStart,
     ambulanceTimes,
     {"crosses in 2 s", "crosses in 3 s", "crosses in 4 s", "waits 2 s", "waits 3 s", "waits 4 s"},
     false,
     nullptr,
     7},
    {"TheEntryRoomsLock",
     {.screen = "EntryRoomView"},
     atStart,
     [](Game& game) { return std::vector<std::string>{game.shows("ER_DoorLock.png") ? "locked" : "open"}; },
     {"locked", "open"},
     false,
     [](Game& game, const std::vector<std::string>& drawn) -> std::string {
       return drawn[0] == "open" || at("ER_DoorLock.png", {514, 572}).holds(game) ? "" : "the lock is not on the door";
     },
     // With ten stars the door is locked two times in five.
     60,
     {{"locked", 0.4}, {"open", 0.6}},
     0.1},
    routeToTheFirstChecklist(),
};
INSTANTIATE_DRAWS(Hub, kDraws);

const Reach kToTheExitPopup = then({tapOn("Btn_setting.png"), after(0.6), tapOn("Btn_Menu.png"), after(0.45)});

const TouchBox kBoxes[] = {
    // The hidden area near the top, 64 units square at scale 9 by 5 about (384, 843), replays the title voice once the
    // voice's own lock is over.
    {"TitleVoiceArea",
     {.screen = "QV_MW_MainScreen"},
     after(2.5),
     Rect::around({384, 843}, {576, 320}),
     tapThere,
     [](Game& game) { return game.timesPlayed("Mediwinks.mp3") == 2; }},
    // The door, the lock and the door's second part lie within the hidden box over the doorway.
    {"EntryRoomDoor",
     {.seed = 1, .screen = "EntryRoomView"},
     atStart,
     Rect::around({378.88, 589.53}, {420, 604}),
     tapThere,
     [](Game& game) { return game.timesPlayed("ClickSoft.mp3") == 1; }},
    {"EntryRoomBack",
     {.seed = 1, .screen = "EntryRoomView"},
     atStart,
     Rect::around({68.61, 880.46}, {104, 104}),
     tapThere,
     [](Game& game) {
       game.wait(0.6);
       return game.screen() == "MainRoom";
     }},
    // The popup of the locked door.
    {"EntryRoomCancel",
     {.seed = 2, .screen = "EntryRoomView"},
     then({tapOn("ER_DoorLock.png"), after(2.1)}),
     Rect::around({303.1, 432.94}, {104, 104}),
     tapThere,
     [](Game& game) { return game.timesPlayed("UiClick.mp3") == 1; }},
    {"EntryRoomDone",
     {.seed = 2, .screen = "EntryRoomView"},
     then({tapOn("ER_DoorLock.png"), after(2.1)}),
     Rect::around({472.06, 432.94}, {104, 104}),
     tapThere,
     [](Game& game) {
       game.wait(0.6);
       return game.timesPlayed("Coin collect.mp3") == 1;
     }},
    // The settings panel of a play screen, and its exit popup.
    {"SettingsButton",
     {.screen = "FaceSurgeryBloodView1"},
     after(0.1),
     Rect::around({60, 840}, {104, 104}),
     tapThere,
     [](Game& game) { return game.timesPlayed("tap button.mp3") == 1; }},
    {"ExitPopupYes",
     {.screen = "FaceSurgeryBloodView1"},
     kToTheExitPopup,
     Rect::around({184, 212}, {168, 168}),
     tapThere,
     [](Game& game) {
       game.wait(0.6);
       return game.screen() == "MainRoom";
     }},
    {"ExitPopupNo",
     {.screen = "FaceSurgeryBloodView1"},
     kToTheExitPopup,
     Rect::around({384, 212}, {168, 168}),
     tapThere,
     [](Game& game) { return askedFor(game, "bannerAdTop"); }},
    {"ExitPopupMoreGames",
     {.screen = "FaceSurgeryBloodView1"},
     kToTheExitPopup,
     Rect::around({584, 212}, {168, 168}),
     tapThere,
     [](Game& game) { return askedFor(game, "moreApps"); }},
    // The checklist's close button, once it has swung in.
    {"ChecklistClose",
     {.screen = "FaceSurgeryView"},
     then({playUntilRows(1), after(0.7)}),
     Rect::around({660, 860}, {120, 120}),
     tapThere,
     [](Game& game) { return game.timesPlayed("UiClick.mp3") == 1; }},
    {"TitlePlay",
     {.screen = "QV_MW_MainScreen"},
     after(1),
     Rect::around({379, 478}, {196, 196}),
     tapThere,
     [](Game& game) { return game.timesPlayed("fix_success.mp3") == 1; }},
    {"TitleMoreGames",
     {.screen = "QV_MW_MainScreen"},
     after(1),
     Rect::around({301, 322}, {112, 112}),
     tapThere,
     [](Game& game) { return askedFor(game, "moreApps"); }},
    {"TitleRate",
     {.screen = "QV_MW_MainScreen"},
     after(1),
     Rect::around({460, 322}, {112, 112}),
     tapThere,
     [](Game& game) { return askedFor(game, "launchMarket"); }},
    {"LobbyHome",
     {.screen = "MainRoom"},
     after(0.2),
     Rect::around({68.61, 880.46}, {104, 104}),
     tapThere,
     [](Game& game) { return game.timesPlayed("UiClick.mp3") == 1; }},
    // The phone rings with the first seed, and the television comes on with the fifth.
    {"LobbyPhone",
     {.seed = 1, .screen = "MainRoom"},
     after(4.1),
     Rect::around({104.06, 385.97}, {170, 190}),
     tapThere,
     [](Game& game) { return askedFor(game, "hideBanner"); }},
    {"LobbyComputer",
     {.seed = 5, .screen = "MainRoom"},
     after(4.1),
     Rect::around({619.5, 460.58}, {254, 310}),
     tapThere,
     [](Game& game) { return askedFor(game, "hideBanner"); }},
    // The lungs are drawn with the first seed.
    {"LobbyRightSurgery",
     {.seed = 1, .screen = "MainRoom"},
     after(0.7),
     Rect::around({384, 61.99}, {160, 124}),
     tapThere,
     [](Game& game) { return game.timesPlayed("UiClick.mp3") == 1; }},
    {"LobbyWrongSurgery",
     {.seed = 1, .screen = "MainRoom"},
     after(0.7),
     Rect::around({118.78, 190.56}, {160, 124}),
     tapThere,
     [](Game& game) { return game.timesPlayed("Wrong 1.mp3") == 1; }},
};
INSTANTIATE_TOUCH_BOXES(Hub, kBoxes);

}  // namespace
}  // namespace stage
