// The title, the lobby, the entry room, and the layers that every play screen carries, moment by moment; and the
// draws that they make. The lobby's arcade games have their own file.
#include <memory>

#include "stage/storyboard.h"

namespace stage {
namespace {

using namespace story;

// ---- Screen-specific looks.

See onScreen(const std::string& screen) {
  return {screen + " runs", [=](const Game& game) { return game.screen() == screen; }};
}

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

// This sound has been heard so many times since the screen opened.
See heard(const std::string& pattern, int times = 1) {
  return {fmt::format("{} has been heard {} times", pattern, times),
          [=](const Game& game) { return game.timesPlayed(pattern) == times; }};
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
           {"Tool_Complete_Shine1.plist", {375, 324}, 1}}},
         {"the side buttons nod, and the rays turn",
          after(0.15),
          {turned("Btn_Moregame.png", -25, -1), turned("Btn_Rateus.png", 1, 25), turned("MW_CM_Rays.png", 15, 28)},
          // The clouds cross from 1200 to -200 in 15 s, the helicopter from (-100, 611) to (1300, 646) in 22 s.
          {{.file = "MW_MS_Cloud_1.png", .at = {1186, 614}, .within = 3},
           {.file = "MW_MS_Cloud_3.png", .at = {1186, 780}, .within = 3},
           {.file = "MW_MS_helicopter.png", .at = {-90.45, 611.24}, .within = 3}}},
         {"the Play button has grown",
          after(0.5),
          {shows("Btn_Play.png"), at("Btn_Play.png", {379, 478}), inFront("Btn_Play.png", "MW_CM_Rays.png"),
           inFront("MW_CM_Rays.png", "MW_MS_BG.png"), upright("Btn_Moregame.png")},
          {{"Btn_Play.png", {379, 478}, 1}}},
         {"the logo bounces on",
          after(1.5),
          {plays("json_Main_Screen*", "Animation_2", true), plays("JsonDoctor*", "Animation_1", true)}},
         {"the doctor waves", after(2.5), {plays("JsonDoctor*", "Animation_2", false)}},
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
         {"Play tapped", tapOn("Btn_Play.png"), {emits("Tool_Complete_Shine1.plist")}},
         {"the lobby", after(2.1), {onScreen("MainRoom")}},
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
           skeletonAt("JsonDoctorGirl*", {170.4, -100})}},
         {"the bubble has grown",
          after(0.65),
          {shows("MR_ThinkPopup.png"), shows("MR_SurgeryItem7.png"), showsCount("MR_SurgeryItem*.png", 1),
           inFront("MR_SurgeryItem7.png", "MR_ThinkPopup.png")}},
         {"the doors have closed",
          after(0.4),
          {at("MR_DoorLeft.png", {277.24, 694.96}), at("MR_DoorRight.png", {494.41, 694.96})}},
         {"a wrong button",
          tapOn("MR_BtnSurgery1.png"),
          {turned("MR_BtnSurgery1.png", -10, -0.1), heard("Wrong 1.mp3")}},
         {"it has wobbled",
          after(0.45),
          {upright("MR_BtnSurgery1.png"), shows("MR_SurgeryItem7.png"), onScreen("MainRoom")}},
         {"the doctor's next round, and the phone rings",
          after(2.6),
          {plays("JsonDoctorGirl*", "Animation_1", false), turned("MR_PhonePart2.png", -10, -1),
           hidden("MR_TVScreen?.png")}},
         {"the phone rings on", after(1.8), {turned("MR_PhonePart2.png", -10, -1)}},
         {"the doctor waves", after(2.3), {plays("JsonDoctorGirl*", "Animation_2", false)}},
         {"the right button", tapOn("MR_BtnSurgery7.png"), {}},
         {"the entry room", after(0.6), {onScreen("EntryRoomView")}},
     }},
    {"MainRoomWithTheLaboratoryPatient",
     {.seed = 8, .screen = "MainRoom"},
     {
         {"the start",
          after(0.65),
          {shows("MR_SurgeryItem6.png"), patientLook(5), at("Character_5_Body.png", {354, 412}), patient(Face::sad),
           hidden("Char_Strecher?.png"), hidden("Eye_Red"), armsFaceEachOther(), noDoctor()}},
         {"a while later", after(6), {patient(Face::sad), hidden("Char_Strecher?.png")}},
     }},
    {"MainRoomWithTheEyePatient",
     {.seed = 5, .screen = "MainRoom"},
     {
         {"the start",
          after(0.65),
          {shows("MR_SurgeryItem4.png"), patientLook(1), at("Character_1_Body.png", {354, 412}), patient(Face::idle),
           shows("Eye_Red"), hidden("Char_Strecher?.png"), noDoctor()}},
         {"the television comes on",
          after(3.45),
          {opacity("MR_TVScreen1.png", 255), inFront("MR_TVScreen1.png", "MR_Computer.png"),
           upright("MR_PhonePart2.png"), patient(Face::idle)}},
         {"the television plays", after(0.45), {shows("MR_TVScreen2.png"), hidden("MR_TVScreen1.png")}},
         {"and goes round again", after(0.85), {shows("MR_TVScreen1.png"), hidden("MR_TVScreen[23].png")}},
     }},

    {"EntryRoomView",  // from the lobby, with the face's pimples, and the door open
     {.seed = 1, .screen = "EntryRoomView"},
     {
         {"the start",
          atStart,
          {shows("ER_Background.png"), shows("Btn_BackButton.png"), shows("ER_BoardItem1.png"),
           shows("ER_DoorItem1.png"), shows("ER_DoorItem2.png"), hidden("ER_DoorLock.png"), hidden("ER_DummyDoor.png"),
           hidden("ER_Popup.png"), hidden("Tv_PopupBG.png"), patient(Face::sad), showsCount("Pimple_*", 24),
           inFront("Character_?_Body.png", "ER_Background.png")}},
         {"the star panel has slid in",
          after(1.05),
          {at("cmnStarPanel.png", {627.71, 893.51}), shows("cmnStarInPanel.png"), reads("10"),
           emits("partStarAdd.plist", false), patient(Face::sad)}},
         {"the door knocked on", then({tapOn("ER_DoorItem1.png"), after(0.05)}), {turned("ER_DoorItem1.png", 5, 20)}},
         {"the first scene", after(1.4), {onScreen("FaceSurgeryView")}},
     }},
    {"EntryRoomViewWithTheEyePatient",
     {.screen = "EntryRoomView", .globals = {{"isEnterFromLevel", 1}, {"SurgeryNo", 4}}},
     {{"the start", atStart, {patient(Face::sad), marksOf(4), hidden("Goggles_*")}}}},
    {"EntryRoomViewWithTheHairPatient",
     {.screen = "EntryRoomView", .globals = {{"isEnterFromLevel", 1}, {"SurgeryNo", 5}}},
     {{"the start", atStart, {patient(Face::sad), marksOf(5), shows("CharacterShadow.png")}}}},
    {"EntryRoomViewLocked",
     {.seed = 2, .screen = "EntryRoomView"},
     {
         {"the start", atStart, {shows("ER_DoorLock.png"), at("ER_DoorLock.png", {514, 572})}},
         {"the lock shaken", then({tapOn("ER_DoorLock.png"), after(0.45)}), {turned("ER_DoorLock.png", 10, 20)}},
         {"the unlock popup",
          after(1.6),
          {shows("ER_Popup.png"), shows("ER_LockClose.png"), shows("ER_Cancel.png"), shows("ER_Done.png"),
           hidden("ER_Star.png"), inFront("ER_Popup.png", "ER_DoorItem1.png"),
           inFront("Tv_PopupBG.png", "Character_?_Body.png"), inFront("ER_Done.png", "ER_Popup.png")}},
         {"cancelled",
          then({tapOn("ER_Cancel.png"), after(0.3)}),
          {hidden("ER_Popup.png"), hidden("Tv_PopupBG.png"), shows("ER_DoorLock.png"), reads("10")}},
         {"the popup again", then({after(1.8), tapOn("ER_DoorLock.png"), after(2.1)}), {shows("ER_Done.png")}},
         {"paid", then({tapOn("ER_Done.png"), after(0.35)}), {showsCount("ER_Star.png", 3), reads("10")}},
         {"the Done button has pulsed in", after(0.05), {sizedAs("ER_Done.png", "ER_Cancel.png", 0.9)}},
         {"the first star has landed", after(0.15), {reads("9")}},
         {"the lock opens",
          after(0.85),
          {shows("ER_LockOpen.png"), hidden("ER_LockClose.png"), reads("7"),
           sizedAs("ER_Done.png", "ER_Cancel.png", 1)}},
         {"the first scene", after(1.2), {onScreen("FaceSurgeryView")}},
     }},
    {"EntryRoomViewCuredBone",
     {.screen = "EntryRoomView", .globals = {{"isEnterFromLevel", 0}, {"SurgeryNo", 2}, {"whichColorBanded", 3}}},
     {
         {"the start",
          atStart,
          {patient(Face::happy), shows("Char_Banded3.png"), shows("Char_BandedHand3.png"), shows("Char?_BandHand.png"),
           showsCount("Char_?_HandPart[23].png", 2), hidden("ER_DoorLock.png")}},
         {"the star grows",
          after(1.8),
          {showsCount("cmnStarInPanel.png", 2), oneAt("cmnStarInPanel.png", kCentre), reads("10")}},
         {"a tap does nothing",
          then({tapOn("ER_DoorItem1.png"), tapOn("Btn_BackButton.png"), after(0.1)}),
          {upright("ER_DoorItem1.png"), onScreen("EntryRoomView")}},
         {"the star has landed", after(1.3), {reads("11"), emits("partStarAdd.plist"), patient(Face::happy)}},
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
         {"the start", atStart, {settingsAtRest({60, 840}), exitPopupClosed(), emits("fallingstar.plist", false)}},
         {"opened",
          then({tapOn("Btn_setting.png"), after(0.6)}),
          {at("Btn_Menu.png", {168, 840}), at("Btn_sound_on.png", {276, 840}), at("Btn_setting.png", {60, 840})}},
         {"the exit popup", then({tapOn("Btn_Menu.png"), after(0.45)}), {exitPopupOpen()}},
         {"No",
          then({tapOn("UP_ExitNo.png"), after(0.25)}),
          {exitPopupClosed(), at("Btn_Menu.png", {168, 840}), onScreen("FaceSurgeryBloodView1")}},
         {"the sound switched off",
          tapOn("Btn_sound_on.png"),
          {at("Btn_sound_off.png", {276, 840}), hidden("Btn_sound_on.png")}},
         {"closed",
          then({after(0.3), tapOn("Btn_setting.png"), after(0.6)}),
          {settingsAtRest({60, 840}), shows("Btn_sound_off.png")}},
     }},
    {"SettingsOnFaceSurgeryBloodView2",  // the buttons slide downwards, and the sound was switched off before
     {.screen = "FaceSurgeryBloodView2", .globals = {{"isMusic", 0}}},
     {
         {"the start", atStart, {settingsAtRest({60, 840}), shows("Btn_sound_off.png"), hidden("Btn_sound_on.png")}},
         {"opened",
          then({tapOn("Btn_setting.png"), after(0.6)}),
          {at("Btn_Menu.png", {60, 730}), at("Btn_sound_off.png", {60, 620}), at("Btn_setting.png", {60, 840})}},
     }},

    {"HintsAndChecklistOnFaceSurgeryView",
     {.screen = "FaceSurgeryView", .globals = {{"WhichCharacter", 3}}},
     {
         {"the start",
          atStart,
          {hidden("Hand_Indication.png"), hidden("Round_indication.png"), hidden("arrow.png"), noHintFigure(),
           hidden("Common_checkList.png"), hidden("ChkRightIcon.png"), hidden("Tv_PopupBG.png")}},
         {"the hand waits for its delay", after(1.95), {hidden("Hand_Indication.png")}},
         {"the hand shows the way", after(0.2), {opacity("Hand_Indication.png", 255)}},
         {"the first step done", playUntilRows(1), {hidden("Hand_Indication.png")}},
         {"the checklist swings in",
          after(0.3),
          {awayFrom("Common_checkList.png", kCentre), opacity("Tv_PopupBG.png", 1, 255)}},
         {"it has swung in",
          after(0.35),
          {at("Common_checkList.png", kCentre), shows("CmnCharacter3.png"), hidden("ChkRightIcon.png"),
           inFront("Tv_PopupBG.png", "Btn_setting.png"), inFront("Common_checkList.png", "Tv_PopupBG.png"),
           inFront("Chk1Icon*.png", "Common_checkList.png")}},
         {"the first tick", after(0.65), {checklist(1)}},
         {"closed",
          closeChecklist,
          {hidden("Common_checkList.png"), hidden("Tv_PopupBG.png"), shows("Btn_setting.png")}},
         {"the second tick", then({playUntilRows(2), after(1.3)}), {checklist(2)}},
         {"closed again, and the hint figure shows",
          closeChecklist,
          {hintFigureOpaque(), plays("Hand_Indicat*", "Animation_2", true)}},
         {"the syringe taken, and the arrow shows where it goes",
          then({after(1), holdOver("FSV_ThmTool3.png", {500, 400}), after(0.35)}),
          {upsideDown("arrow.png"), at("arrow.png", {659.46, 510.48}, 6), noHintFigure()}},
         {"let go", then({lift(), after(0.05)}), {hidden("arrow.png")}},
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
const std::set<std::string> kPraise{"amzing.mp3",  "Excellent.mp3", "GOOD_JOB.mp3", "owsome.mp3",
                                    "perfect.mp3", "Vary_Good.mp3", "Well_Done.mp3"};
std::vector<std::string> praiseHeard(Game& game) {
  std::vector<std::string> heard;
  for (const std::string& file : game.texts(Event::sound))
    if (kPraise.contains(file)) heard.push_back(file);
  return heard;
}

const Draw kDraws[] = {
    // Each praise is drawn afresh: a germ game praises every third kill, and the checklist its tick.
    {"ThePraiseVoice",
     {.screen = "FaceSurgeryBloodView2"},
     then({playUntilRows(1), after(1.3)}),
     praiseHeard,
     kPraise,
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
     5},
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
     2},
    routeToTheFirstChecklist(),
};
INSTANTIATE_DRAWS(Hub, kDraws);

const TouchBox kBoxes[] = {
    // The hidden area near the top, 64 units square at scale 9 by 5 about (384, 843), replays the title voice once the
    // voice's own lock is over.
    {"TitleVoiceArea",
     {.screen = "QV_MW_MainScreen"},
     after(2.5),
     Rect::around({384, 843}, {576, 320}),
     tapThere,
     [](Game& game) { return game.timesPlayed("Mediwinks.mp3") == 2; }},
};
INSTANTIATE_TOUCH_BOXES(Hub, kBoxes);

}  // namespace
}  // namespace stage
