#include "stage/player.h"

namespace stage {
namespace {

void title(Hand& hand) {
  if (const auto play = hand.find("Btn_Play.png")) hand.tap(play->centre());
}

// The button whose picture goes with the one in the bubble.
void lobby(Hand& hand) {
  const auto thought = hand.find("MR_SurgeryItem?.png");
  if (!thought) return;
  hand.wait(0.6f);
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

}  // namespace
}  // namespace stage
