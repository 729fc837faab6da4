#include <utility>

#include "stage/facts.h"
#include "stage/player.h"

namespace stage {
namespace {

void title(Hand& hand) {
  if (const auto play = hand.find("Btn_Play.png")) hand.tap(play->centre());
}

// The button whose picture goes with the one in the bubble, tapped as the phone starts a ring or while the television
// speaks, if either comes soon.
void lobby(Hand& hand) {
  constexpr int kStepsForTheCall = 270;
  const auto thought = hand.find("MR_SurgeryItem?.png");
  if (!thought) return;
  hand.wait(0.6f);
  for (int step = 0, rang = hand.hears("sfxPhoneRing.mp3"); step < kStepsForTheCall && !hand.hears("sfxVoiceTv.mp3");
       ++step) {
    hand.wait(1 / 60.f);
    if (!std::exchange(rang, hand.hears("sfxPhoneRing.mp3")) && rang) break;
  }
  hand.tap(hand.look().any("MR_BtnSurgery" + thought->file.substr(std::string("MR_SurgeryItem").size())).centre());
}

void entryRoom(Hand& hand) {
  const auto pay = hand.find("ER_Done.png");
  hand.tap((pay ? *pay : hand.look().any("ER_DoorItem1.png")).centre());
  hand.wait(0.5f);
}

const Player kPlayers[] = {
    {"QV_MW_MainScreen", {}, {}, title},
    {"MainRoom", {}, {}, lobby},
    {"EntryRoomView", {.ailment = 1}, {}, entryRoom},
};

// What sets these screens apart from the rules that every screen keeps.
const Facts kFacts[] = {
    {.screen = "MainRoom",
     // It stops the passing ambulance on the way to the games and the entry room, the phone on the way to the race
     // and the entry room, and the television's voice on the way to the entry room.
     .stopsAsItLeaves = {{"EntryRoomView", "sfxAmbulaceSmall.mp3"},
                         {"EntryRoomView", "sfxPhoneRing.mp3"},
                         {"EntryRoomView", "sfxVoiceTv.mp3"},
                         {"QV_MW_CarRacing_View", "sfxAmbulaceSmall.mp3"},
                         {"QV_MW_CarRacing_View", "sfxPhoneRing.mp3"},
                         {"QV_MW_HelicopterRescue_View", "sfxAmbulaceSmall.mp3"}},
     // Tapping the computer stops only the ambulance: the television's voice goes on into the game that it
     // announced, and back to the lobby, since nothing there stops it. The home button stops the passing ambulance on
     // the way to the title, but the back key stops nothing.
     .runsOn = {{"QV_MW_HelicopterRescue_View", "sfxVoiceTv.mp3"},
                {"MainRoom", "sfxVoiceTv.mp3"},
                {"QV_MW_MainScreen", "*"}}},
};
const FactsSignUp kSignUp(kFacts);

}  // namespace
}  // namespace stage
