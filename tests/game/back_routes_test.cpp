// Where the device's back key and each back button lead, screen by screen.
#include "game/app/screens.h"
#include "game/app/state.h"
#include "stage/testing.h"

namespace stage {
namespace {

// What a press leads to.
struct Way {
  enum Kind { exitPopup, screen, host } kind;
  std::string name = {};  // the screen that opens, or the host's method that is called
};

const Way kExitPopup{Way::exitPopup};
Way opens(const std::string& screen) { return {Way::screen, screen}; }
Way asks(const std::string& method) { return {Way::host, method}; }

struct BackRoute {
  std::string screen;
  Way key;
  std::string button = {};  // the picture of its back button, if it has one
  Way buttonWay = {};
  double settle = 2.1;  // past the locks at its start: the settings panel takes the back key only from 2 s
};

void PrintTo(const BackRoute& route, std::ostream* out) { *out << route.screen; }

const std::string kTitle = "QV_MW_MainScreen", kLobby = "MainRoom";

const BackRoute kRoutes[] = {
    // The hub.
    {kTitle, asks("popup1")},
    {kLobby, opens(kTitle), "Btn_Home.png", opens(kTitle)},
    {"EntryRoomView", opens(kLobby), "Btn_BackButton.png", opens(kLobby)},

    // Face.
    {"FaceSurgeryView", kExitPopup},
    {"FaceSurgeryBloodView1", kExitPopup},
    {"FaceSurgeryBloodView2", kExitPopup},
    {"fruit_ninja", kExitPopup, {}, {}, 4.3},  // nothing reaches it during the demonstration
    {"DropBloodMinigame", kExitPopup},
    {"FaceSurgeryTubeView", kExitPopup},

    // Bone and dental.
    {"BoneSurgeryView", kExitPopup},
    {"BoneJointJigshow", kExitPopup},
    {"BoneCalciumMiniGame", kExitPopup},
    {"ColorThePictureMiniGame", kExitPopup},
    {"HandBandageView", kExitPopup},
    {"DentalSurgeryView", kExitPopup},

    // Eye.
    {"EyeSurgeryView", kExitPopup},
    {"EyeLensView1", kExitPopup},
    {"EyeLensView2", kExitPopup},
    {"EyeLensView3", kExitPopup},
    {"BalloonBlastMinigame", kExitPopup, {}, {}, 2.6},  // nor for 2.5 s here
    {"SpotTheDifference", kExitPopup},
    {"BalloonColorMinigame", kExitPopup},
    {"EyeLensGogglesView", kExitPopup},

    // Hair.
    {"HairSurgeryView", kExitPopup},
    {"HairTreatView1", kExitPopup},
    {"HairTreatView2", kExitPopup},
    {"HairTreatView3", kExitPopup},
    {"HairOilView", kExitPopup},

    // Laboratory.
    {"LaboratoryView", kExitPopup},
    {"LabJurmKillView1", kExitPopup},
    {"LabJurmKillView2", kExitPopup},
    {"LabJurmKillView3", kExitPopup},
    {"HairSyrupDrink", kExitPopup},

    // Lungs.
    {"LungsSurgeryView", kExitPopup},
    {"LungsTreatmentView1", kExitPopup},
    {"LungsTreatmentView2", kExitPopup},
    {"LungsTreatmentView3", kExitPopup},
    {"LungMouthSprayView", kExitPopup},

    // Stomach.
    {"StomachSurgeryView", kExitPopup},
    {"StomachTreatmentView1", kExitPopup},
    {"StomachTreatmentView2", kExitPopup},
    {"StomachTreatmentView3", kExitPopup},
    {"StomachMedicineView", kExitPopup},
    {"MagnifyDemo", kExitPopup},

    // The arcade.
    {"QV_MW_CarRacing_View", opens(kLobby), "Btn_BackButton.png", opens(kLobby)},
    {"QV_MW_HelicopterRescue_View", opens(kLobby), "Btn_BackButton.png", opens(kLobby)},
};

TEST(BackRoutes, NameEveryScreenOnce) {
  std::vector<std::string> named, screens;
  for (const BackRoute& route : kRoutes) named.push_back(route.screen);
  for (const game::ScreenEntry& entry : game::allScreens()) screens.emplace_back(entry.name);
  EXPECT_THAT(named, testing::UnorderedElementsAreArray(screens));
}

// Says whether the press led its way, after it has been made on a screen that was left alone until then.
void expectLeads(Game& game, const Way& way) {
  game.wait(1.5);  // the slowest way out fades for a second
  switch (way.kind) {
    case Way::screen: EXPECT_THAT(game.texts(Event::screen), ElementsAre(way.name)); break;
    case Way::host:
      EXPECT_THAT(game.texts(Event::host), ElementsAre(way.name));
      EXPECT_THAT(game.texts(Event::screen), IsEmpty());
      break;
    case Way::exitPopup:
      EXPECT_TRUE(game::isExitPopupVisible && game.shows("UP_ExitYes.png")) << "the first press opens the popup";
      game.back();
      game.wait(0.5);
      EXPECT_FALSE(game::isExitPopupVisible || game.shows("UP_ExitYes.png")) << "and a second closes it";
      EXPECT_THAT(game.texts(Event::screen), IsEmpty());
      break;
  }
}

class BackFrom : public testing::TestWithParam<BackRoute> {};

TEST_P(BackFrom, TheBackKeyAndTheBackButtonLeadTheirWay) {
  const BackRoute& route = GetParam();
  {
    SCOPED_TRACE("the back key");
    Game game({.screen = route.screen});
    game.wait(route.settle);
    ASSERT_EQ(game.screen(), route.screen) << "it has not left by itself";
    game.forgetEvents();
    game.back();
    expectLeads(game, route.key);
  }
  if (route.button.empty()) return;
  SCOPED_TRACE("the back button");
  Game game({.screen = route.screen});
  game.wait(route.settle);
  game.forgetEvents();
  game.tapOn(route.button);
  expectLeads(game, route.buttonWay);
}

INSTANTIATE_TEST_SUITE_P(, BackFrom, testing::ValuesIn(kRoutes), [](const auto& info) { return info.param.screen; });

}  // namespace
}  // namespace stage
