/*
 * Plays the game from its main room through one ailment and its treatment and back. A table lists
 * the ways to go, each as the two numbers to be drawn and the screens it passes. The screens
 * choose at random, so a play loads the dice twice, for the ailment and then on the first screen
 * for the treatment, and solves the rest with the dice as they fall.
 */
#include "stage/routes.h"

#include "engine/random.h"

namespace stage {
namespace {

// Solves the running screen while every step starts from a seed whose first draw, from 1 to `highest`, is `wanted`.
bool solveWithLoadedDice(Stage& stage, int wanted, int highest) {
  // The search ends only if `wanted` lies from 1 to `highest`.
  std::uint32_t seed = stage.seed();
  do {
    engine::seedRandom(++seed);
  } while (engine::randomInt(1, highest) != wanted);

  const std::function<void()> afterStep = stage.afterStep;
  stage.afterStep = [&] {
    if (afterStep) afterStep();
    // Seeding comes after the earlier hook, so that nothing drawn there uses up the wanted number.
    engine::seedRandom(seed);
  };
  const bool solved = stage.solve();
  // The hook refers to locals of this call, so it must not outlive it.
  stage.afterStep = afterStep;
  return solved;
}

}  // namespace

const std::vector<Route>& routes() {
  static const std::vector<Route> routes{
      // Face.
      {1, 1, {"FaceSurgeryView", "FaceSurgeryBloodView1", "DropBloodMinigame", "FaceSurgeryTubeView"}},
      {1, 2, {"FaceSurgeryView", "FaceSurgeryBloodView2", "DropBloodMinigame", "FaceSurgeryTubeView"}},
      {1, 3, {"FaceSurgeryView", "fruit_ninja", "DropBloodMinigame", "FaceSurgeryTubeView"}},

      // Bone.
      {2, 1, {"BoneSurgeryView", "BoneJointJigshow", "HandBandageView"}},
      {2, 2, {"BoneSurgeryView", "BoneCalciumMiniGame", "HandBandageView"}},
      {2, 3, {"BoneSurgeryView", "ColorThePictureMiniGame", "HandBandageView"}},

      // Eye.
      {4, 1, {"EyeSurgeryView", "EyeLensView1", "BalloonBlastMinigame", "EyeLensGogglesView"}},
      {4, 2, {"EyeSurgeryView", "EyeLensView2", "SpotTheDifference", "EyeLensGogglesView"}},
      {4, 3, {"EyeSurgeryView", "EyeLensView3", "BalloonColorMinigame", "EyeLensGogglesView"}},

      // Hair.
      {5, 1, {"HairSurgeryView", "HairTreatView1", "HairOilView"}},
      {5, 2, {"HairSurgeryView", "HairTreatView2", "HairOilView"}},
      {5, 3, {"HairSurgeryView", "HairTreatView3", "HairOilView"}},

      // Laboratory.
      {6, 1, {"LaboratoryView", "LabJurmKillView1", "HairSyrupDrink"}},
      {6, 2, {"LaboratoryView", "LabJurmKillView2", "HairSyrupDrink"}},
      {6, 3, {"LaboratoryView", "LabJurmKillView3", "HairSyrupDrink"}},

      // Lungs.
      {7, 1, {"LungsSurgeryView", "LungsTreatmentView1", "LungMouthSprayView"}},
      {7, 2, {"LungsSurgeryView", "LungsTreatmentView2", "LungMouthSprayView"}},
      {7, 3, {"LungsSurgeryView", "LungsTreatmentView3", "LungMouthSprayView"}},

      // Stomach.
      {9, 1, {"StomachSurgeryView", "StomachTreatmentView1", "StomachMedicineView"}},
      {9, 2, {"StomachSurgeryView", "StomachTreatmentView2", "StomachMedicineView"}},
      {9, 3, {"StomachSurgeryView", "StomachTreatmentView3", "StomachMedicineView"}},
  };
  return routes;
}

bool playRoute(Stage& stage, const Route& route, const std::function<void()>& atFirstScreen) {
  // Solves nothing if the screen already shows, and gives up at the first screen that can't be
  // solved.
  const auto solveUpTo = [&stage](const std::string& screen) {
    while (stage.screen() != screen && stage.solve()) continue;
    return stage.screen() == screen;
  };
  if (stage.screen() == "MainRoom") {
    stage.wait(1);
    stage.back();
  }
  // For the row {4, 2}, the dice give 4 of 10 here and 2 of 3 below.
  if (!solveWithLoadedDice(stage, route.ailment, 10) || !solveUpTo(route.screens[0])) return false;
  // Called with the ailment settled and the treatment still open.
  if (atFirstScreen) atFirstScreen();
  return solveWithLoadedDice(stage, route.treatment, 3) && solveUpTo("MainRoom");
}

}  // namespace stage
