#include "stage/routes.h"

#include <fmt/core.h>

namespace stage {
namespace {

constexpr int kMostPatients = 400;

void press(Stage& stage, const std::string& picture) { stage.tap(stage.look().any(picture).centre()); }

}  // namespace

const std::vector<Route>& routes() {
  static const std::vector<Route> routes{
      // Face.
      {1, {"FaceSurgeryView", "FaceSurgeryBloodView1", "DropBloodMinigame", "FaceSurgeryTubeView"}},
      {1, {"FaceSurgeryView", "FaceSurgeryBloodView2", "DropBloodMinigame", "FaceSurgeryTubeView"}},
      {1, {"FaceSurgeryView", "fruit_ninja", "DropBloodMinigame", "FaceSurgeryTubeView"}},

      // Bone.
      {2, {"BoneSurgeryView", "BoneJointJigshow", "HandBandageView"}},
      {2, {"BoneSurgeryView", "BoneCalciumMiniGame", "HandBandageView"}},
      {2, {"BoneSurgeryView", "ColorThePictureMiniGame", "HandBandageView"}},

      // Eye.
      {4, {"EyeSurgeryView", "EyeLensView1", "BalloonBlastMinigame", "EyeLensGogglesView"}},
      {4, {"EyeSurgeryView", "EyeLensView2", "SpotTheDifference", "EyeLensGogglesView"}},
      {4, {"EyeSurgeryView", "EyeLensView3", "BalloonColorMinigame", "EyeLensGogglesView"}},

      // Hair.
      {5, {"HairSurgeryView", "HairTreatView1", "HairOilView"}},
      {5, {"HairSurgeryView", "HairTreatView2", "HairOilView"}},
      {5, {"HairSurgeryView", "HairTreatView3", "HairOilView"}},

      // Laboratory.
      {6, {"LaboratoryView", "LabJurmKillView1", "HairSyrupDrink"}},
      {6, {"LaboratoryView", "LabJurmKillView2", "HairSyrupDrink"}},
      {6, {"LaboratoryView", "LabJurmKillView3", "HairSyrupDrink"}},

      // Lungs.
      {7, {"LungsSurgeryView", "LungsTreatmentView1", "LungMouthSprayView"}},
      {7, {"LungsSurgeryView", "LungsTreatmentView2", "LungMouthSprayView"}},
      {7, {"LungsSurgeryView", "LungsTreatmentView3", "LungMouthSprayView"}},

      // Stomach.
  };
  return routes;
}

bool playRoute(Stage& stage, const Route& route, const std::function<void()>& atFirstScreen) {
  const auto solveUpTo = [&stage](const std::string& screen) {
    while (stage.screen() != screen && stage.solve()) continue;
    return stage.screen() == screen;
  };
  for (int patient = 0; patient < kMostPatients && solveUpTo("MainRoom"); ++patient) {
    stage.wait(1.1);
    if (!stage.look().find(fmt::format("MR_SurgeryItem{}.png", route.ailment))) {
      press(stage, "Btn_Home.png");
      continue;
    }
    if (!solveUpTo(route.screens[0])) return false;
    if (atFirstScreen) atFirstScreen();
    if (!stage.solve()) return false;
    if (stage.screen() == route.screens[1]) return solveUpTo("MainRoom");

    stage.wait(5);  // some treatments begin with a demonstration, and take no keys until it is over
    stage.back();
    stage.wait(0.5);
    press(stage, "UP_ExitYes.png");
  }
  return false;
}

}  // namespace stage
