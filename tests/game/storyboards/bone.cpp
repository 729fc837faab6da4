// The bone's screens, moment by moment.
#include "stage/storyboard.h"

namespace stage {
namespace {

using namespace story;

const Storyboard kBoard[] = {
    {"BoneJointJigshow",
     {.screen = "BoneJointJigshow"},
     {
         {"the start",
          atStart,
          {shows("BS_Popup1.png"), shows("BS_PBoneBroken.png"), hidden("BS_PBoneDone.png"),
           showsCount("BS_PUpItem[1-5].png", 5), showsCount("BS_PBackItem[1-5].png", 5),
           inFront("BS_PUpItem4.png", "BS_PBoneBroken.png")}},
         {"a piece dropped off its outline",
          dragOn("BS_PUpItem1.png", {400, 900}),
          {showsCount("BS_PUpItem[1-5].png", 5), showsCount("BS_PBackItem[1-5].png", 5)}},
         {"it has slid back", after(0.6), {at("BS_PUpItem1.png", {584.7, 353.1})}},
         {"the first snap",
          playUntilHeard("bone_Put.mp3"),
          {showsCount("BS_PUpItem[1-5].png", 5), shows("BS_PBoneBroken.png")}},
         {"the fifth snap",
          playUntilHeard("bone_Put.mp3", 5),
          {shows("BS_PBoneDone.png"), hidden("BS_PBoneBroken.png"), hidden("BS_PUpItem?.png"),
           hidden("BS_PBackItem?.png")}},
         {"the checklist", after(1.3), {checklist(3), shows("BS_PBoneDone.png")}},
     }},
};
INSTANTIATE_STORYBOARDS(Bone, kBoard);

}  // namespace
}  // namespace stage
