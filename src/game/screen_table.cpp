// The one file that knows every screen.
#include "game/app/screens.h"

// The hub.
#include "game/hub/entry_room_view.h"
#include "game/hub/main_room.h"
#include "game/hub/main_screen.h"

// Face.
#include "game/levels/face/drop_blood_minigame.h"
#include "game/levels/face/face_surgery_blood_view1.h"
#include "game/levels/face/face_surgery_blood_view2.h"
#include "game/levels/face/face_surgery_tube_view.h"
#include "game/levels/face/face_surgery_view.h"
#include "game/levels/face/fruit_ninja.h"

// Bone and dental.
#include "game/levels/bone/bone_calcium_mini_game.h"
#include "game/levels/bone/bone_joint_jigshow.h"
#include "game/levels/bone/bone_surgery_view.h"
#include "game/levels/bone/color_the_picture_mini_game.h"
#include "game/levels/bone/hand_bandage_view.h"
#include "game/levels/dental/dental_surgery_view.h"

// Eye.
#include "game/levels/eye/balloon_blast_minigame.h"
#include "game/levels/eye/balloon_color_minigame.h"
#include "game/levels/eye/eye_lens_goggles_view.h"
#include "game/levels/eye/eye_lens_view1.h"
#include "game/levels/eye/eye_lens_view2.h"
#include "game/levels/eye/eye_lens_view3.h"
#include "game/levels/eye/eye_surgery_view.h"
#include "game/levels/eye/spot_the_difference.h"

// Hair.
#include "game/levels/hair/hair_oil_view.h"
#include "game/levels/hair/hair_surgery_view.h"
#include "game/levels/hair/hair_treat_view1.h"
#include "game/levels/hair/hair_treat_view2.h"
#include "game/levels/hair/hair_treat_view3.h"

// Laboratory.
#include "game/levels/lab/hair_syrup_drink.h"
#include "game/levels/lab/lab_jurm_kill_view1.h"
#include "game/levels/lab/lab_jurm_kill_view2.h"
#include "game/levels/lab/lab_jurm_kill_view3.h"
#include "game/levels/lab/laboratory_view.h"

// Lungs.
#include "game/levels/lungs/lung_mouth_spray_view.h"
#include "game/levels/lungs/lungs_surgery_view.h"
#include "game/levels/lungs/lungs_treatment_view1.h"
#include "game/levels/lungs/lungs_treatment_view2.h"
#include "game/levels/lungs/lungs_treatment_view3.h"

// Stomach.
#include "game/levels/stomach/magnify_demo.h"
#include "game/levels/stomach/stomach_medicine_view.h"
#include "game/levels/stomach/stomach_surgery_view.h"
#include "game/levels/stomach/stomach_treatment_view1.h"
#include "game/levels/stomach/stomach_treatment_view2.h"
#include "game/levels/stomach/stomach_treatment_view3.h"

// The arcade.
#include "game/arcade/car_racing_view.h"
#include "game/arcade/helicopter_rescue_view.h"

namespace game {
namespace {

// Builds a whole row from two words, so the stored name cannot drift from the class. SCREEN(lobby,
// MainRoom) becomes ScreenId::lobby, the text "MainRoom" and the address of MainRoom::createScene.
// Only a macro can turn the class name into text here, and each class needs a static createScene
// whose type matches the entry's pointer. Renaming a class therefore changes its text too.
#define SCREEN(id, Class) \
  { ScreenId::id, #Class, &Class::createScene }

// The rows hold addresses of functions, so the table itself creates no screen; a scene comes into
// being only when someone calls its row's function. A new screen needs its header included above,
// an id in ScreenId and a row here. The compiler does not notice an id without a row: findScreen
// then simply finds nothing. Ids should stay unique, because a search stops at the first match and
// a second row with the same id would never be found by it.
constexpr ScreenEntry kScreens[] = {
    // The hub.
    SCREEN(title, QV_MW_MainScreen),
    SCREEN(lobby, MainRoom),
    SCREEN(entryRoom, EntryRoomView),

    // Face.
    SCREEN(faceFirst, FaceSurgeryView),
    SCREEN(virusNet, FaceSurgeryBloodView1),
    SCREEN(germHoles, FaceSurgeryBloodView2),
    SCREEN(slicing, fruit_ninja),
    SCREEN(dropCatching, DropBloodMinigame),
    SCREEN(tubeCare, FaceSurgeryTubeView),

    // Bone and dental.
    SCREEN(boneFirst, BoneSurgeryView),
    SCREEN(boneJigsaw, BoneJointJigshow),
    SCREEN(calciumCatcher, BoneCalciumMiniGame),
    SCREEN(colouring, ColorThePictureMiniGame),
    SCREEN(bandageCare, HandBandageView),
    SCREEN(dental, DentalSurgeryView),

    // Eye.
    SCREEN(eyeFirst, EyeSurgeryView),
    SCREEN(eyeChart, EyeLensView1),
    SCREEN(watches, EyeLensView2),
    SCREEN(lensFitting, EyeLensView3),
    SCREEN(balloonPopping, BalloonBlastMinigame),
    SCREEN(spotTheDifference, SpotTheDifference),
    SCREEN(balloonColours, BalloonColorMinigame),
    SCREEN(gogglesCare, EyeLensGogglesView),

    // Hair.
    SCREEN(hairFirst, HairSurgeryView),
    SCREEN(liceAndNits, HairTreatView1),
    SCREEN(jumpingGerms, HairTreatView2),
    SCREEN(combAndLice, HairTreatView3),
    SCREEN(hairOilCare, HairOilView),

    // Laboratory.
    SCREEN(laboratoryBench, LaboratoryView),
    SCREEN(darkHunt, LabJurmKillView1),
    SCREEN(germPicking, LabJurmKillView2),
    SCREEN(germGun, LabJurmKillView3),
    SCREEN(syrupCare, HairSyrupDrink),

    // Lungs.
    SCREEN(lungsFirst, LungsSurgeryView),
    SCREEN(laserCleaning, LungsTreatmentView1),
    SCREEN(oxygenBubbles, LungsTreatmentView2),
    SCREEN(paddleGame, LungsTreatmentView3),
    SCREEN(mouthSprayCare, LungMouthSprayView),

    // Stomach.
    SCREEN(stomachFirst, StomachSurgeryView),
    SCREEN(dirtAndMatching, StomachTreatmentView1),
    SCREEN(pipePuzzle, StomachTreatmentView2),
    SCREEN(capsuleFight, StomachTreatmentView3),
    SCREEN(medicineCare, StomachMedicineView),
    SCREEN(magnifier, MagnifyDemo),

    // The arcade.
    SCREEN(ambulanceRace, QV_MW_CarRacing_View),
    SCREEN(helicopterRescue, QV_MW_HelicopterRescue_View),
};

#undef SCREEN

}  // namespace

// A view of the table in row order, without a copy. The table lives as long as the program, so the
// span may be kept.
std::span<const ScreenEntry> allScreens() { return kScreens; }

// Returns null for an id that has no row, so callers must test the result before using it.
// Otherwise the pointer leads into the constant table: nobody has to free it, and it stays valid
// throughout.
const ScreenEntry* findScreen(ScreenId id) {
  // Compares the id member of each row in turn. For ScreenId::lobby it passes the title row and
  // stops at the second.
  const auto found = std::ranges::find(kScreens, id, &ScreenEntry::id);
  // A failed search ends one past the last row, an address that must not be read, so it is turned
  // into null. An iterator of a plain array is already a pointer, and a hit can be returned as it
  // is.
  return found == std::end(kScreens) ? nullptr : found;
}

}  // namespace game
