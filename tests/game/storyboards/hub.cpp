// The title, the lobby, the entry room, the two arcade games of the lobby, and the layers that every play screen
// carries, moment by moment; and the draws that they make.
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

See noDoctor() {
  return {"no doctor shows", [](const Game& game) { return game.look().skeletons("JsonDoctor*").empty(); }};
}

// None of these shows: the patient's skeleton and every part of it are hidden.
See noPatient() {
  return {"no patient shows", [](const Game& game) {
            return game.look().skeletons("jsonCharacter*").empty() && !game.shows("Character_*_Body.png");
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

// The race's bar, whichever picture it has, is full.
See raceBarFull() {
  return {"the race's bar is full", [](const Game& game) {
            const Sight sight = game.look();
            return std::ranges::any_of(sight.everything(), [](const Seen& thing) {
              return thing.percent && thing.file.starts_with("QV_MWCR_Progress") && *thing.percent > 99.5f;
            });
          }};
}

// ---- Screen-specific ways.

// Untouched, until this sound has been heard so many times.
Reach waitUntilHeard(const std::string& pattern, int times = 1, double seconds = 60) {
  return [=](Game& game) {
    const double end = game.time() + seconds;
    while (game.timesPlayed(pattern) < times && game.time() < end) game.step();
    EXPECT_GE(game.timesPlayed(pattern), times) << pattern << " was not heard in " << seconds << " s";
  };
}
Reach press(Vec2 point) {
  return [=](Game& game) { game.down(point); };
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
           emits("Tool_Complete_Shine1.plist", false)}},
         {"the side buttons nod", after(0.15), {turned("Btn_Moregame.png", -25, -1), turned("Btn_Rateus.png", 1, 25)}},
         {"the Play button has grown",
          after(0.5),
          {shows("Btn_Play.png"), at("Btn_Play.png", {379, 478}), inFront("Btn_Play.png", "MW_CM_Rays.png"),
           inFront("MW_CM_Rays.png", "MW_MS_BG.png"), upright("Btn_Moregame.png")}},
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
           plays("json_Main_Screen*", "Animation_2", true)}},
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
         {"a wrong button", tapOn("MR_BtnSurgery1.png"), {turned("MR_BtnSurgery1.png", -10, -0.1)}},
         {"it has wobbled",
          after(0.45),
          {upright("MR_BtnSurgery1.png"), shows("MR_SurgeryItem7.png"), onScreen("MainRoom")}},
         {"the doctor's next round, and the phone rings",
          after(2.6),
          {plays("JsonDoctorGirl*", "Animation_1", false), turned("MR_PhonePart2.png", -10, -1),
           hidden("MR_TVScreen?.png")}},
         {"the doctor waves", after(4.1), {plays("JsonDoctorGirl*", "Animation_2", false)}},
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
         {"the first star has landed", after(0.2), {reads("9")}},
         {"the lock opens", after(0.85), {shows("ER_LockOpen.png"), hidden("ER_LockClose.png"), reads("7")}},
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

    {"QV_MW_CarRacing_View",
     {.screen = "QV_MW_CarRacing_View"},
     {
         {"the start",
          atStart,
          {shows("Tv_PopupBG.png"), hidden("QV_MWCR_Number_*.png"), shows("QV_MWCR_BG.png"),
           hidden("QV_MWCR_Finishing.png"), hidden("QV_MWCR_Hartpanel.png"), shows("QV_MWCR_ProgressBG.png"),
           filled(0, "QV_MWCR_Progress.png"), shows("QV_MWCR_Ambulance_0.png"), shows("QV_MWCR_Ambulance_Light.png"),
           at("QV_MWCR_Ambulance_0.png", {384, 153}), hidden("QV_MWCR_Ambulance_Dummy.png"),
           inFront("Tv_PopupBG.png", "QV_MWCR_Ambulance_0.png"), shows("Btn_BackButton.png")}},
         {"3", after(0.5), {shows("QV_MWCR_Number_3.png"), showsCount("QV_MWCR_Number_*.png", 1)}},
         {"2", after(1), {shows("QV_MWCR_Number_2.png"), showsCount("QV_MWCR_Number_*.png", 1)}},
         {"1", after(1), {shows("QV_MWCR_Number_1.png"), showsCount("QV_MWCR_Number_*.png", 1)}},
         {"go", after(1), {shows("QV_MWCR_Number_0.png"), showsCount("QV_MWCR_Number_*.png", 1)}},
         {"a swerve to the left lane",
          then({tapAt({200, 100}), after(0.05)}),
          {turned("QV_MWCR_Ambulance_Dummy.png", -20, -1)}},
         {"in the left lane",
          after(0.3),
          {at("QV_MWCR_Ambulance_0.png", {199, 153}), upright("QV_MWCR_Ambulance_Dummy.png")}},
         {"the race is on",
          after(0.3),
          {hidden("Tv_PopupBG.png"), hidden("QV_MWCR_Number_*.png"), opacity("QV_MWCR_Ambulance_Light.png", 60, 200)}},
         {"the ambulance's wheels turn",
          atStart,
          {shows("QV_MWCR_Ambulance_1.png"), filled(1, "QV_MWCR_Progress.png")}},
         {"the light comes back", after(0.65), {opacity("QV_MWCR_Ambulance_Light.png", 60, 200)}},
         {"a car comes down", after(1.6), {shows("QV_MWCR_Car_*.png")}},
         {"a crash",
          then({waitUntilHeard("ambulance_horn.mp3"), after(0.05)}),
          {shows("QV_MWCR_Progress_Red.png"), opacity("QV_MWCR_Ambulance_?.png", 150, 254)}},
         {"after the crash",
          after(0.7),
          {shows("QV_MWCR_Progress.png"), hidden("QV_MWCR_Progress_Red.png"), opacity("QV_MWCR_Ambulance_?.png", 255)}},
         {"the bar is full",
          playUntil("the bar full", [](const Game& game) { return raceBarFull().holds(game); }),
          {hidden("QV_MWCR_Finishing.png")}},
         {"the finish line comes", after(0.3), {shows("QV_MWCR_Finishing.png")}},
         {"past the finish line",
          playUntilHeard("ambulance_crash.mp3"),
          {shows("QV_MWCR_Finishing.png"), shows("QV_MWCR_Ambulance_?.png")}},
         {"the ambulance has driven off the top",
          after(1.2),
          {hidden("QV_MWCR_Ambulance_?.png"), onScreen("QV_MW_CarRacing_View")}},
         {"the lobby", after(0.4), {onScreen("MainRoom")}},
     }},

    {"QV_MW_HelicopterRescue_View",
     {.screen = "QV_MW_HelicopterRescue_View"},
     {
         {"the start",
          atStart,
          {at("QV_MW_HR_Helicopter.png", {181, 735}), shows("QV_MW_HR_BG_1.png"), shows("QV_MW_HR_Home_1.png"),
           inFront("QV_MW_HR_Home_1.png", "QV_MW_HR_BG_1.png"), plays("Json_Fire1*", "Animation", true),
           plays("Json_Fire2*", "Animation", true), plays("Json_Fire3*", "Animation", true),
           showsCount("QV_MWHR_RescuHint.png", 7), marksLeft(7), aboard(0), shows("QV_MW_HR_Topfan_1.png"),
           inFront("QV_MW_HR_Helicopter.png", "QV_MW_Helicopter_Trolly.png"),
           inFront("QV_MW_HR_Fan.png", "QV_MW_HR_Helicopter.png"), shows("Btn_BackButton.png")}},
         {"the rotor turns", after(0.15), {shows("QV_MW_HR_Topfan_2.png"), hidden("QV_MW_HR_Topfan_1.png")}},
         {"sinking, and the first person waits behind a parapet",
          after(0.85),
          {at("QV_MW_HR_Helicopter.png", {181, 654.5}, 2), inFront("QV_MW_HR_Home_2.png", "QV_MWHR_Character_1.png")}},
         {"climbing while held", then({press({600, 300}), after(1)}), {at("QV_MW_HR_Helicopter.png", {181, 776.5}, 3)}},
         {"sinking when let go", then({lift(), after(1)}), {at("QV_MW_HR_Helicopter.png", {181, 654.5}, 3)}},
         {"the first rescue", playUntilHeard("sfx_kid_jump.mp3"), {aboard(1), marksLeft(6)}},
         {"the fourth", playUntilHeard("sfx_kid_jump.mp3", 4), {aboard(4), marksLeft(3)}},
         {"the seventh", playUntilHeard("sfx_kid_jump.mp3", 7), {aboard(7), marksLeft(0)}},
         {"the lobby", after(2.05), {onScreen("MainRoom")}},
     }},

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
};
INSTANTIATE_STORYBOARDS(Hub, kBoard);

}  // namespace
}  // namespace stage
