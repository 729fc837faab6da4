/*
 * Plays three stages, each started by the end of the one before. The swallowed medicine drains the
 * liquid and then brings in the tongs, the last bit of dirt in the bin opens the popup, and the
 * last matched thumbnail completes the level. While the popup is closed a touch can take the
 * medicine or the tongs, noted in tool_, and once it is open a thumbnail, noted in dragged_. Moves
 * and releases follow these two, and a stage that ends in the middle of a drag clears tool_ so
 * that the release does nothing.
 */
#include "game/levels/stomach/stomach_treatment_view1.h"

#include <utility>

namespace game {
namespace {

constexpr Vec2 kDirtPlaces[] = {
    {634.88, 383.04}, {414.72, 251.78}, {526.34, 479.76}, {684.03, 539.63}, {548.86, 268.67}};
constexpr Vec2 kToolHome{82.94, 338.52}, kMouth{595.97, 642.49}, kBinPlace{207.87, 125.12};
constexpr Vec2 kAboveFinger{0, 20};
constexpr Grip kTongsGrip{.toTool = {80, -10}, .toBox = {110, -30}};

constexpr Vec2 kBoardPlace{kCentre.x, 597.21};
constexpr Vec2 kOutlinePlaces[] = {{194.56, 778.9},  {379.9, 778.9},  {566.3, 778.9},   //
                                   {194.51, 594.13}, {379.9, 594.13}, {566.3, 594.13},  //
                                   {194.51, 409.91}, {379.9, 409.91}, {566.3, 409.91}};
constexpr Vec2 kSlots[] = {{137.22, 135.87}, {384, 137.4}, {631.95, 142.78}};
constexpr int kItemsARow = std::size(kSlots);

constexpr int kUsed = 100;  // the tag of the swallowed medicine, and of a matched thumbnail
constexpr int kThrown = 20;
constexpr const char* kBinned = "Dustbin";

// Used things stay out of play, and a thing in motion is refused because its action would pull
// against the finger.
bool canBeTaken(const Node* node, Vec2 point) {
  return node->holds(point) && node->tag() != kUsed && !node->isRunning();
}

}  // namespace

StomachTreatmentView1::StomachTreatmentView1() {
  addBackground("STV1_Background.png");
  for (std::size_t k = 0; k < dirt_.size(); ++k) {
    dirt_[k].inStomach = addSprite(fmt::format("STV1_Dirt{}.png", k + 1), kDirtPlaces[k]);
  }
  bubbles_ = addParticles(this, "partBubbleStomach.plist", {606.21, 462.1});
  bubbles_->restart();
  liquid_ = addProgress(this, "STV1_StomachLiquid.png", {529.41, 425.26}, Fill::fromBottom, 100, 3);
  addTools();

  plate_->run(wait(0.5f), sound("Popup_Out.mp3"), unfold(0.5f, bounceOut));
  medicine_->run(wait(1), scaleTo(0.5f, 1));
  pointFromTools(kMouth, 2);
  createPopup();
  applyTallLayout();
}

void StomachTreatmentView1::addTools() {
  plate_ = addToolPlate(this);
  medicine_ = addSprite("STV1_Medicine.png", kToolHome, {.z = 4, .scale = 0});
  foam_ = addParticles(medicine_, "Soap_Particle.plist", medicine_->middle());
  tongs_ = addSprite("HSV_UseTool1.png", offLeft(kToolHome));
  jaw_.emplace(tongs_, "HSV_UseTool1_1.png", TweezerJaw::Angles{.open = -10, .shut = 0}, -1);
  probeBox_ = addHitBox(this, kMouth);
  binBox_ = addHitBox(this, {204.8, 178.09});
  binBox_->setZ(10);
  bin_ = addSprite("STV1_DustbinFront.png", offLeft(kBinPlace), {.z = 2});
  bin_->addSprite("STV1_DustbinBack.png", bin_->middle(), {.z = -2});
  for (Dirt& dirt : dirt_) {
    // Each bit has a hidden twin on the tongs. Gripping and letting go only swap which of the two
    // is shown, so the one in the stomach keeps its place.
    dirt.inTongs = tongs_->addSprite(dirt.inStomach->file(), {115, 65}, {.z = -1, .hidden = true});
  }
}

void StomachTreatmentView1::createPopup() {
  popup_ = PuzzlePopup::addTo(this, 20);
  dimmer_ = addDimmer(this, 0, 1);
  board_ = popup_->addSprite("STV1_Popup.png", kBoardPlace);
  for (int k = 0; Item & item : items_) {
    item.number = k + 1;
    // The three rows share the same three slots, and a thumbnail stays at scale 0 until growRow
    // brings up its row.
    item.slot = lowered(kSlots[k % kItemsARow]);
    // k goes up inside this call, so the file name uses the number instead. The fifth item has k =
    // 4: number 5, slot 4 % 3 = 1, and the outline place at index 4.
    item.outline = popup_->addSprite(fmt::format("STV1_UseItem{}_1.png", item.number), kOutlinePlaces[k++]);
    item.thumbnail =
        popup_->addSprite(fmt::format("STV1_ThumbItem{}.png", item.number), item.slot, {.z = 1, .scale = 0});
  }
  success_ = popup_->addSprite("STV1_PopupBG.png", kBoardPlace, {.hidden = true});
  // The popup is still closed, so the first row is already full size when it opens.
  growRow(0);
}

void StomachTreatmentView1::OnTouchBegan(Vec2 point) {
  if (busy() || dragged_) return;  // a second thumbnail would leave the first stranded
  if (popup_->isOpen()) {
    // The thumbnails are the popup's children, so the touch is converted from the window to the
    // popup's own coordinates.
    takeThumbnailAt(popup_->fromWindow(lastTouch().position));
  } else if (canBeTaken(medicine_, point)) {
    takeTool(kMedicine);
    medicine_->setPosition(point);
  } else if (canBeTaken(tongs_, point)) {
    takeTool(kTongs);
    tongs_->setPosition(point + kTongsGrip.toTool);
    tongs_->setZ(10);
  }
}

void StomachTreatmentView1::OnTouchMove(Vec2 point) {
  if (tool_ == kMedicine) {
    moveMedicine(point);
  } else if (tool_ == kTongs) {
    moveTongs(point);
  } else if (dragged_) {
    dragged_->thumbnail->setPosition(point + kAboveFinger);
  }
}

void StomachTreatmentView1::OnTouchEnd(Vec2) {
  if (busy()) return;
  if (tool_ != kNoTool) {
    std::exchange(tool_, kNoTool) == kTongs ? returnTongs() : returnMedicine();
  } else if (dragged_) {
    dropThumbnail(*std::exchange(dragged_, nullptr));
  }
}

void StomachTreatmentView1::takeTool(Tool tool) {
  tool_ = tool;
  Tap_Sound();
  handStomachTreatmentView1->HideHand();
}

void StomachTreatmentView1::pointFromTools(Vec2 to, float delay) {
  hintDrag(handStomachTreatmentView1, kToolHome, to, delay);
}

void StomachTreatmentView1::moveMedicine(Vec2 point) {
  medicine_->setPosition(point + kAboveFinger);
  if (medicine_->meets(*probeBox_)) swallowMedicine();
}

void StomachTreatmentView1::swallowMedicine() {
  // Ends the drag here, or the release would run returnMedicine and pull the medicine back out.
  tool_ = kNoTool;
  handStomachTreatmentView1->HideHand();
  playEffect("sfxWaterBubble.mp3");
  medicine_->setTag(kUsed);
  medicine_->run(moveTo(0.5f, {595.97, 644.03}), moveTo(2, {568.32, 330.08}), fadeOut(1));
  const auto sinkIn = [this] {
    medicine_->setZ(1);
    liquid_->setZ(1);
    foam_->restart();
  };
  // Timed to the medicine's moves: sinkIn comes as it reaches the mouth after 0.5 seconds, and the
  // foam stops 2 seconds later, when it has sunk.
  background_->run(wait(0.5f), sinkIn, wait(2), [this] { foam_->stop(); });
  plate_->run(fold(0.5f));

  const auto calm = [this] { bubbles_->stop(); };
  // The medicine has faded after 0.5 + 2 + 1 = 3.5 seconds, so a wait of 4 starts the draining
  // just after that. The tongs come when the liquid has run out.
  liquid_->run(wait(4), calm, sound("MeterUp.mp3"), appriciation, fillTo(2.27f, 0), wait(1), [this] { bringTongs(); });
}

void StomachTreatmentView1::bringTongs() {
  tongs_->run(moveTo(1, kToolHome));
  bin_->run(moveTo(1, kBinPlace));
  checkIndication();
}

void StomachTreatmentView1::returnMedicine() {
  medicine_->run(moveTo(0.5f, kToolHome));
  pointFromTools(kMouth, 1);
}

// Picks the first bit in the array's order that is not yet binned, not the nearest. When all are
// binned, no hint is given.
void StomachTreatmentView1::checkIndication() {
  for (const Dirt& dirt : dirt_) {
    if (dirt.inStomach->name() != kBinned) return pointFromTools(dirt.inStomach->position(), 1);
  }
}

void StomachTreatmentView1::moveTongs(Vec2 point) {
  kTongsGrip.carry(tongs_, probeBox_, point);
  // With a bit in the tongs only the bin is tested, so they never hold two at once.
  if (gripped_) {
    if (probeBox_->meets(*binBox_)) binDirt();
    return;
  }
  for (Dirt& dirt : dirt_) {
    if (dirt.inStomach->name() != kBinned && dirt.inStomach->meets(*probeBox_)) return grip(dirt);
  }
}

void StomachTreatmentView1::grip(Dirt& dirt) {
  gripped_ = &dirt;
  dirt.inStomach->hide();
  dirt.inTongs->show();
  jaw_->pinch();
  handStomachTreatmentView1->HideArrow();
  handStomachTreatmentView1->ArrowHint({201.73, 255.62}, 0, 0.5f, 0.5f, kEndless, false);
}

void StomachTreatmentView1::openTongs() {
  gripped_ = nullptr;
  jaw_->open();
  handStomachTreatmentView1->HideArrow();
}

void StomachTreatmentView1::binDirt() {
  ChangeParent();
  playEffect("PutItemInOvenSFX.mp3");
  park(gripped_->inStomach);
  gripped_->inStomach->setName(kBinned);
  // This empties gripped_, so whatever still needs the bit has to come before it, ChangeParent
  // included.
  openTongs();
  // Until the fifth bit is in, tool_ stays kTongs, and the same drag can go on to fetch the next
  // one.
  if (++binned_ < std::ssize(dirt_)) return;

  // Otherwise the release would call returnTongs, and its move home would compete with the exit
  // below.
  tool_ = kNoTool;
  for (Sprite* thing : {tongs_, bin_}) thing->run(wait(1), moveTo(1, {-kWindow.x, thing->y()}));
  park(probeBox_);
  // The tongs and the bin have left after 1 + 1 = 2 seconds, a second before the popup opens.
  after(3, &StomachTreatmentView1::showPopup);
}

void StomachTreatmentView1::ChangeParent() {
  if (!gripped_) return;
  Sprite* bit = gripped_->inTongs;
  // At -1 the bit lies in front of the bin's back picture, which is at -2.
  bit->moveInto(*bin_, -1);
  bit->setTag(kThrown);
  bit->run(jumpTo(0.8f, {98, 55}, 180), scaleTo(0.2f, 0));
  playEffect("Popup_Come.mp3");
  bin_->run(scaleTo(0.5f, 1.02f), scaleTo(0.3f, 1));
}

void StomachTreatmentView1::returnTongs() {
  if (gripped_) {
    // A bit let go outside the bin is not left where the finger was: it shows again at its old
    // place in the stomach.
    gripped_->inTongs->hide();
    gripped_->inStomach->show();
    openTongs();
  }
  tongs_->run(moveTo(0.3f, kToolHome), [this] { checkIndication(); });
  park(probeBox_);
}

void StomachTreatmentView1::changePanelItems(int matches) {
  // Matches 1 and 2 change nothing, 3 to 5 give row 1, and 6 to 8 give row 2. At 9 no row is left.
  if (matches >= kItemsARow && matches < std::ssize(items_)) growRow(matches / kItemsARow);
}

void StomachTreatmentView1::growRow(int row) {
  for (int slot = 0; slot < kItemsARow; ++slot) {
    Sprite* thumbnail = items_[row * kItemsARow + slot].thumbnail;
    // The row's later matches call again: a thumbnail that is there already is left alone, as a running grow would
    // keep it from the finger.
    if (thumbnail->scale() != Scale{0}) continue;
    // The slots follow one another, starting after 0.25, 0.5 and 0.75 seconds.
    thumbnail->run(wait(0.25f * (slot + 1)), scaleTo(0.5f, 1));
  }
}

void StomachTreatmentView1::takeThumbnailAt(Vec2 point) {
  const auto found =
      std::ranges::find_if(items_, [point](const Item& item) { return canBeTaken(item.thumbnail, point); });
  if (found == items_.end()) return;
  // items_ is a fixed array, so the pointer holds for the whole drag.
  dragged_ = &*found;
  Tap_Sound();
  dragged_->thumbnail->setPosition(point);
}

void StomachTreatmentView1::dropThumbnail(const Item& item) {
  const auto under = std::ranges::find_if(items_, [&item](const Item& other) {
    // The thumbnail has to reach a small area around an outline's position, as touching the
    // picture's edge is not enough. If it covers two, the first in the array counts, and outlines
    // already matched are tested too.
    return item.thumbnail->box().meets(Rect::around(other.outline->position(), {10, 10}));
  });
  if (under == items_.end()) {
    lockFor(0.5f);
    item.thumbnail->run(moveTo(0.2f, item.slot));
    return;
  }
  lockFor(1);
  if (under->number == item.number) return match(item);
  playEffect("sfxWrong.mp3");
  // The shake and the way back take 2 x 0.4 + 0.5 = 1.3 seconds. When the lock ends after 1,
  // canBeTaken still refuses this thumbnail until it is home.
  item.thumbnail->run(repeat(2, turnBy(0.2f, 20), turnBy(0.2f, -20)), moveTo(0.5f, item.slot));
}

void StomachTreatmentView1::match(const Item& item) {
  playEffect("sfxPutItem.mp3");
  item.thumbnail->setTag(kUsed);
  park(item.thumbnail);
  item.outline->setPicture(fmt::format("STV1_UseItem{}.png", item.number));
  item.outline->run(scaleTo(0.3f, 1.1f), scaleTo(0.2f, 1));
  // Before the ninth match this may bring up the next row. The ninth goes on to the success
  // picture, and the level completes 2 seconds later.
  if (++matches_ < std::ssize(items_)) return changePanelItems(matches_);

  playEffect("sfxsuccess.mp3");
  success_->show();
  success_->run(scaleTo(0.2f, 1.1f), scaleTo(0.2f, 1));
  board_->run(wait(2), [this] { LevelComplete(); });
}

}  // namespace game
