/*
 * Shows finished steps on a clipboard and chooses the next screen when it is closed. showCheckList
 * counts the step, swings the panel in and ticks the row; CloseAction swings it out and then calls
 * checkToolCompleteNo. HowManyToolComplete and SurgeryNo are shared with the rest of the game, and
 * together they decide where the player goes.
 */
#include "game/common/checklist_view.h"

#include "engine/engine.h"

namespace game {
namespace {

constexpr std::array kRowsByAilment{0, 4, 4, 3, 4, 4, 4, 4, 4, 4, 4};
constexpr Vec2 kIconPlaces[] = {{239.62, 591.83}, {231.42, 525.05}, {223.23, 467.48}, {216.06, 403.77}};
constexpr Vec2 kTickPlaces[] = {{566.27, 561.13}, {561.15, 495.88}, {552.96, 436.01}, {545.79, 372.29}};

// One window to the left and one up, so the resting panel is out of sight.
constexpr Vec2 kAway{-kWindow.x, kWindow.y};
constexpr float kAwayAngle = -45, kSwingSeconds = 0.6f;

constexpr int kTreated = 3, kCaredFor = 4;  // counts of showings
const std::map<int, ScreenId> kCareByAilment{
    {kFace, ScreenId::dropCatching},    {kBone, ScreenId::bandageCare},     {kEye, ScreenId::gogglesCare},
    {kHair, ScreenId::hairOilCare},     {kLaboratory, ScreenId::syrupCare}, {kLungs, ScreenId::mouthSprayCare},
    {kStomach, ScreenId::medicineCare},
};

// A SurgeryNo outside the table gives 0 rows, and so a clipboard with neither icons nor ticks.
int rowCount() { return SurgeryNo >= 0 && SurgeryNo < std::ssize(kRowsByAilment) ? kRowsByAilment[SurgeryNo] : 0; }

}  // namespace

ChecklistView::ChecklistView() {
  isTaskListOpen = false;
  if (WhichCharacter == 0) WhichCharacter = 1;

  panel_ = place(std::make_unique<Layer>(), kAway, {.z = 1, .rotation = kAwayAngle, .hidden = true});
  clipboard_ = panel_->addSprite("Common_checkList.png", kCentre);
  panel_->addSprite(fmt::format("CmnCharacter{}.png", WhichCharacter), {266.24, 731.54},
                    {.scale = 0.8f, .rotation = 9});
  if (rowCount() > 0) panel_->addSprite(fmt::format("cmn_SuregeryIcon{}.png", SurgeryNo), {576.51, 675.5});
  for (int row = 1; row <= rowCount(); ++row) {
    panel_->addSprite(fmt::format("Chk{}Icon{}.png", SurgeryNo, row), kIconPlaces[row - 1]);
    ticks_.push_back(panel_->addSprite("ChkRightIcon.png", kTickPlaces[row - 1], {.hidden = true}));
  }
  // Disabled until EntryOfCheckList brings the panel in.
  close_ = addButton(panel_, "settingClose.png", {660, 860}, [this] { CloseAction(); });
  close_->setEnabled(false);
}

void ChecklistView::showCheckList(int row) {
  ++HowManyToolComplete;
  rowsShown_.insert(row);
  Engine::get().platform().milestoneReached("checklist", row);
  EntryOfCheckList();

  // For row 3, ticks 1 and 2 show at once, tick 3 pops up after a second, and a later one stays
  // hidden. The second's wait outlasts the 0.6 second swing, so the pop is seen on a panel at
  // rest.
  for (int number = 1; Sprite * tick : ticks_) {
    if (number < row) tick->show();
    if (number++ != row) continue;
    tick->setScale(0);
    tick->run(wait(1), showSelf(), scaleTo(0.2f, 1, bounceOut));
  }
  clipboard_->run(wait(1), sound("ItemRady.mp3"), appriciation);
}

// The set of shown rows belongs to this object, so a new checklist starts with none.
void ChecklistView::showRowOnce(int row) {
  if (!rowsShown_.contains(row)) showCheckList(row);
}

void ChecklistView::EntryOfCheckList() {
  isTaskListOpen = true;
  blocker_->setEnabled(true);
  blocker_->run(fadeIn(0.2f));
  close_->setEnabled(true);
  // Moves add up, so a swing that is still under way would carry the panel past its place.
  panel_->stopActions();
  panel_->show();
  panel_->run(turnTo(kSwingSeconds, 0) & moveTo(kSwingSeconds, {0, 0}));
}

void ChecklistView::CloseAction() {
  isTaskListOpen = false;
  playEffect("UiClick.mp3");
  // A fade-in still under way would darken the screen again after the opacity is set to 0.
  blocker_->stopActions();
  blocker_->setOpacity(0);
  blocker_->setEnabled(false);
  close_->setEnabled(false);
  panel_->stopActions();
  panel_->run(turnTo(kSwingSeconds, kAwayAngle) & moveTo(kSwingSeconds, kAway), hideSelf());
  // Waits as long as the swing, so that the next screen opens once the clipboard is away.
  after(kSwingSeconds, &ChecklistView::checkToolCompleteNo);
}

// Acts only on a count of exactly 3 or 4: the third showing leads to the ailment's care screen,
// and the fourth back to the entry room. At 1 or 2, or for an ailment without a care screen, the
// player stays here.
void ChecklistView::checkToolCompleteNo() {
  const auto care = kCareByAilment.find(SurgeryNo);
  if (care == kCareByAilment.end()) return;
  if (HowManyToolComplete == kTreated) {
    open(care->second, 1);
  } else if (HowManyToolComplete == kCaredFor) {
    isEnterFromLevel = false;
    open(ScreenId::entryRoom, 1);
  }
}

}  // namespace game
