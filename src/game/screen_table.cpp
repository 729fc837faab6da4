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
#include "game/levels/bone/bone_surgery_view.h"

// Eye.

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

// Stomach.
#include "game/levels/stomach/magnify_demo.h"
#include "game/levels/stomach/stomach_medicine_view.h"
#include "game/levels/stomach/stomach_surgery_view.h"
#include "game/levels/stomach/stomach_treatment_view1.h"
#include "game/levels/stomach/stomach_treatment_view2.h"
#include "game/levels/stomach/stomach_treatment_view3.h"

// The arcade.

namespace game {
namespace {

#define SCREEN(id, Class) \
  { ScreenId::id, #Class, &Class::createScene }

constexpr ScreenEntry kScreens[] = {
    // The hub.
    SCREEN(title, QV_MW_MainScreen), SCREEN(lobby, MainRoom), SCREEN(entryRoom, EntryRoomView),

    // Face.
    SCREEN(faceFirst, FaceSurgeryView), SCREEN(virusNet, FaceSurgeryBloodView1),
    SCREEN(germHoles, FaceSurgeryBloodView2), SCREEN(slicing, fruit_ninja), SCREEN(dropCatching, DropBloodMinigame),
    SCREEN(tubeCare, FaceSurgeryTubeView),

    // Bone and dental.
    SCREEN(boneFirst, BoneSurgeryView),

    // Eye.

    // Hair.
    SCREEN(hairFirst, HairSurgeryView), SCREEN(liceAndNits, HairTreatView1), SCREEN(jumpingGerms, HairTreatView2),
    SCREEN(combAndLice, HairTreatView3), SCREEN(hairOilCare, HairOilView),

    // Laboratory.
    SCREEN(laboratoryBench, LaboratoryView), SCREEN(darkHunt, LabJurmKillView1), SCREEN(germPicking, LabJurmKillView2),
    SCREEN(germGun, LabJurmKillView3), SCREEN(syrupCare, HairSyrupDrink),

    // Lungs.

    // Stomach.
    SCREEN(stomachFirst, StomachSurgeryView), SCREEN(dirtAndMatching, StomachTreatmentView1),
    SCREEN(pipePuzzle, StomachTreatmentView2), SCREEN(capsuleFight, StomachTreatmentView3),
    SCREEN(medicineCare, StomachMedicineView), SCREEN(magnifier, MagnifyDemo),

    // The arcade.
};

#undef SCREEN

}  // namespace

std::span<const ScreenEntry> allScreens() { return kScreens; }

const ScreenEntry* findScreen(ScreenId id) {
  const auto found = std::ranges::find(kScreens, id, &ScreenEntry::id);
  return found == std::end(kScreens) ? nullptr : found;
}

}  // namespace game
