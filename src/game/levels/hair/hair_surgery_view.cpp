/*
 * Three tools are used in turn: tweezers carry dust to the tray, the spray fades the smoke, and
 * the catcher brings out the louse, after which one of three screens opens. A touch picks a tool
 * from the plate, and each move carries its sprite together with follower_, the box that is tested
 * against marks, tray and target. held_ decides what a move does. ToolComplete puts away the
 * finished tool and grows the thumbnail of the next.
 */
#include "game/levels/hair/hair_surgery_view.h"

#include <utility>

#include "game/levels/hair/lice.h"

namespace game {
namespace {

constexpr Vec2 kToolHomes[] = {{107.52, 356.17}, {95.52, 386.17}, {107.52, 356.17}};
constexpr Vec2 kBoxesStart{393.22, 577.25};
constexpr Vec2 kHairline{387.07, 751.5};
constexpr Vec2 kLouseHideout{389.12, 769.92};

constexpr float kSprayScale = 0.7f;
constexpr float kClearedByAStroke = 0.3f;

// Tags of the tray and the jet once they have appeared, and of dust on the tray.
constexpr int kShown = 10, kOnTray = 20;

// One grip for each tool in the order of the Tool enum, looked up with held_ - 1, so a new tool
// needs its entry at the same place.
constexpr Grip kGrips[] = {{{80, 60}, {110, -30}}, {{0, 60}, {100, 120}}, {{50, 100}, {90, 100}}};

// A mark's bone and its slot have the same name.
std::string dustMark(int piece) { return fmt::format("Hair_Dust_{}", piece); }
std::string smokeMark(int patch) { return fmt::format("Hair_Smoke_{}", patch); }

}  // namespace

HairSurgeryView::HairSurgeryView() {
  addBackground("HSV_background.png");
  CharHairSurgeryView = addPatient(this, 0.7f, {10, -100});
  CharHairSurgeryView->sadExpression();
  // Must come before the two assemble calls, which build onto the in-use sprites created here.
  addTools();
  assembleTweezers();
  assembleSpray();
  target_ = addHitBox(this, kBoxesStart);
  follower_ = addHitBox(this, kBoxesStart, 1.2f);
  target_->setOpacity(0);
  follower_->setOpacity(0);
  louse_ = addSprite(lousePicture(1), {353.28, 767.62}, {.scale = 0.6f, .opacity = 0});
  after(1, &HairSurgeryView::startToolsEntry);
  applyTallLayout();
}

void HairSurgeryView::addTools() {
  plate_ = addToolPlate(this);
  tray_ = addSprite("FSV_Plate.png", {768, 434.68}, {.scale = kFolded, .anchor = kRightEdge, .flipX = true});
  for (const int tool : {kTweezers, kSpray, kCatcher}) {
    tools_[tool - 1].thumbnail =
        addSprite(fmt::format("HSV_PanelTool{}.png", tool), kToolHomes[tool - 1], {.scale = 0});
    tools_[tool - 1].inUse = addSprite(fmt::format("HSV_UseTool{}.png", tool), kParked, {.hidden = true});
  }
}

void HairSurgeryView::assembleTweezers() {
  Sprite* tweezers = sprite(kTweezers);
  tweezers->setPicture("HSV_UseTool1_1.png");
  for (int piece = 1; piece <= CharacterPatient::kDustPieces; ++piece) {
    dust_[piece - 1] = tweezers->addSprite(fmt::format("HSV_HairDust{}.png", piece), {110, 80}, {.hidden = true});
  }
  jaw_.emplace(tweezers, "HSV_UseTool1.png", TweezerJaw::Angles{.open = 0, .shut = -10});
}

void HairSurgeryView::assembleSpray() {
  Sprite* bottle = sprite(kSpray);
  bottle->setScale(kSprayScale);
  jet_ = bottle->addSprite("HSV_SprayAnim1.png", {155, 210}, {.anchor = {0, 0.4f}});
  jet_->run(forever(frames(0.1f, numbered("HSV_SprayAnim{}.png", 3))));
  bottle->run(forever(frames(0.2f, {"HSV_UseTool2_1.png", "HSV_UseTool2.png"})));
}

void HairSurgeryView::startToolsEntry() {
  playEffect("Panel_Entry.mp3");
  // The other two thumbnails stay at scale 0 until ToolComplete brings each one on.
  plate_->run(unfold(0.5f), [this] { thumbnail(kTweezers)->run(scaleTo(0.5f, 1)); });
  pointFrom(plate_->position());
}

void HairSurgeryView::pointFrom(Vec2 start) { hintDrag(hand_HairSurgeryView, start, kHairline, 1); }

void HairSurgeryView::OnTouchBegan(Vec2 point) {
  if (busy()) return;
  for (const Tool tool : {kTweezers, kSpray, kCatcher}) {
    if (onPlate(tool).waitsAt(point)) return pickUp(tool, point);
  }
}

void HairSurgeryView::OnTouchMove(Vec2 point) {
  if (held_ == kNone) return;
  kGrips[held_ - 1].carry(sprite(held_), follower_, point);
  if (held_ == kSpray) {
    spray();
  } else if (held_ == kCatcher) {
    if (follower_->meets(*target_)) catchLouse();
  } else if (!heldDust_) {
    // Only the tweezers are left here. Empty, they look for dust; loaded, they look only for the
    // tray, so they hold one piece at a time.
    pluckDust();
  } else if (follower_->meets(*tray_)) {
    dropDustOnTray();
  }
}

void HairSurgeryView::OnTouchEnd(Vec2) {
  logTouch("posLetterInPanel");
  // A tool that finished in mid-drag has already set held_ to kNone, so this lift does not put
  // back a tool that is on its way out.
  const Tool tool = std::exchange(held_, kNone);
  if (tool == kNone) return;
  hiss_.stop();
  // Dust still in the jaws goes back to its place in the hair, so a piece can't be lost by letting
  // go too early.
  if (heldDust_) dropDustInHair();
  if (tool == kSpray) CharHairSurgeryView->sadExpression();
  onPlate(tool).putBack();
  park(follower_);
  pointFrom(tool == kTweezers ? plate_->position() : Vec2{81.92, 363.27});
}

void HairSurgeryView::pickUp(Tool tool, Vec2 point) {
  Tap_Sound();
  held_ = tool;
  lockFor(1);
  onPlate(tool).takeTo(point);
  hand_HairSurgeryView->HideHand();

  if (tool == kSpray) {
    hiss_.loop("cleaningSpray.mp3");
    CharHairSurgeryView->SleepExpression();
    jet_->setTag(kShown);
  } else if (tool == kTweezers && tray_->tag() != kShown) {
    tray_->setTag(kShown);
    tray_->run(unfold(0.5f));
  }
}

// A point in the window against a box in the screen: the tools' pictures are drawn to suit the difference.
bool HairSurgeryView::isOver(const std::string& mark) const {
  return follower_->holds(CharHairSurgeryView->boneInWindow(mark));
}

void HairSurgeryView::pluckDust() {
  for (int piece = 1; piece <= CharacterPatient::kDustPieces; ++piece) {
    // The slot's alpha records where a piece is: plucking sets it to 0 and dropping it in the hair
    // sets it to 1 again, so a piece that is out is passed over.
    if (head()->slotAlpha(dustMark(piece)) != 1 || !isOver(dustMark(piece))) continue;
    heldDust_ = piece;
    dust_[piece - 1]->show();
    head()->setSlotAlpha(dustMark(piece), 0);
    jaw_->pinch();
    CharHairSurgeryView->sickExpression();
    return;
  }
}

void HairSurgeryView::dropDustOnTray() {
  // Must come before openTweezers, which zeroes heldDust_; the index would then be -1 and at()
  // would throw.
  ChangeParent();
  openTweezers();
  playEffect("PutItemInOvenSFX.mp3");
  CharHairSurgeryView->sadExpression();
  if (++dustOnTray_ < CharacterPatient::kDustPieces) return;
  // After the last piece the tweezers are let go at once, so a lift during the one second wait
  // doesn't send them back to the plate. Before that they stay in hand for the next piece.
  held_ = kNone;
  background_->run(wait(1), [this] { ToolComplete(kTweezers); });
}

void HairSurgeryView::dropDustInHair() {
  // The piece's number is needed for both of these lines, so openTweezers comes last.
  dust_[heldDust_ - 1]->hide();
  head()->setSlotAlpha(dustMark(heldDust_), 1);
  openTweezers();
}

void HairSurgeryView::openTweezers() {
  heldDust_ = 0;
  jaw_->open();
}

void HairSurgeryView::ChangeParent() {
  Sprite* dust = dust_.at(heldDust_ - 1);
  dust->moveInto(*tray_, 10);
  dust->setTag(kOnTray);
  dust->run(moveTo(0.8f, Vec2{randomInt(60, 160), randomInt(68, 100)}));
}

void HairSurgeryView::spray() {
  for (int patch = 1; patch <= CharacterPatient::kSmokePatches; ++patch) {
    if (head()->slotAlpha(smokeMark(patch)) == 0 || !isOver(smokeMark(patch))) continue;
    log("{}", patch);
    // One move clears one patch at most: where patches overlap, the lowest number fades first.
    return hideDirt(patch);
  }
}

void HairSurgeryView::hideDirt(int patch) {
  // From an alpha of 1 the strokes give 0.7, 0.4, 0.1 and then 0, so a patch takes four. The clamp
  // matters because both spray and the loop below test for exactly 0.
  head()->setSlotAlpha(smokeMark(patch), std::max(head()->slotAlpha(smokeMark(patch)) - kClearedByAStroke, 0.f));
  for (int other = 1; other <= CharacterPatient::kSmokePatches; ++other) {
    if (head()->slotAlpha(smokeMark(other)) != 0) return;
  }
  finishSpraying();
}

void HairSurgeryView::finishSpraying() {
  log("Done Called.!!");
  hiss_.stop();
  park(follower_);
  CharHairSurgeryView->sadExpression();
  // Moves during the two seconds before ToolComplete must not spray again, since a second finish
  // would count the tool twice.
  held_ = kNone;
  jet_->stopActions();
  sprite(kSpray)->stopActions();
  background_->run(wait(2), [this] { ToolComplete(kSpray); });
}

// Called for the tweezers and the spray only, so the other branch below means the spray. The
// catcher ends the screen through setZooAction instead. The count is raised first, which gives the
// checklist 1 and then 2.
void HairSurgeryView::ToolComplete(int tool) {
  chk_HairSurgeryView->showCheckList(++toolsDone_);
  sprite(tool)->run(slideOffRight(sprite(tool), 1));
  park(thumbnail(tool));
  park(follower_);
  if (tool == kTweezers) {
    tray_->run(fold(0.1f));
    thumbnail(kSpray)->run(scaleTo(0.5f, kSprayScale));
  } else {
    // The target waits at kBoxesStart until now. The catcher tests follower_ against it, so it has
    // to be at the louse before the catcher can be used.
    target_->setPosition(kLouseHideout);
    thumbnail(kCatcher)->run(scaleTo(0.5f, 1));
  }
  pointFrom(plate_->position());
}

void HairSurgeryView::catchLouse() {
  // Ends the drag, so that further moves don't catch the louse again and the lift leaves the
  // catcher where it is going.
  held_ = kNone;
  playEffect("sfxZooCatch.mp3");
  sprite(kCatcher)->setZ(1);
  sprite(kCatcher)->run(moveTo(0.5f, {334.85, 772.24}), [this] { setZooAction(); });
  CharHairSurgeryView->sickExpression();
}

void HairSurgeryView::setZooAction() {
  louse_->run(fadeIn(1) & repeat(6, louseSteps()) & moveTo(3, {400.38, 805.23}));
  // As long as the louse's three second walk, which starts at the same moment.
  after(3, &HairSurgeryView::redirectLevel);
}

void HairSurgeryView::redirectLevel() {
  openOneOf({ScreenId::liceAndNits, ScreenId::jumpingGerms, ScreenId::combAndLice});
}

}  // namespace game
