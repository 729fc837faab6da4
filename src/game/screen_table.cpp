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

// Eye.

// Hair.

// Laboratory.
#include "game/levels/lab/hair_syrup_drink.h"
#include "game/levels/lab/lab_jurm_kill_view1.h"
#include "game/levels/lab/lab_jurm_kill_view2.h"
#include "game/levels/lab/lab_jurm_kill_view3.h"
#include "game/levels/lab/laboratory_view.h"

// Lungs.

// Stomach.

// The arcade.
#include "game/arcade/car_racing_view.h"
#include "game/arcade/helicopter_rescue_view.h"

namespace game {
namespace {

#define SCREEN(id, Class) \
  { ScreenId::id, #Class, &Class::createScene }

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

    // Eye.

    // Hair.

    // Laboratory.
    SCREEN(laboratoryBench, LaboratoryView),
    SCREEN(darkHunt, LabJurmKillView1),
    SCREEN(germPicking, LabJurmKillView2),
    SCREEN(germGun, LabJurmKillView3),
    SCREEN(syrupCare, HairSyrupDrink),

    // Lungs.

    // Stomach.

    // The arcade.
    SCREEN(ambulanceRace, QV_MW_CarRacing_View),
    SCREEN(helicopterRescue, QV_MW_HelicopterRescue_View),
};

#undef SCREEN

}  // namespace

std::span<const ScreenEntry> allScreens() { return kScreens; }

const ScreenEntry* findScreen(ScreenId id) {
  const auto found = std::ranges::find(kScreens, id, &ScreenEntry::id);
  return found == std::end(kScreens) ? nullptr : found;
}

}  // namespace game
