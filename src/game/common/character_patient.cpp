/*
 * Assembles the patient from sprites and an animated head, then sets its looks by switching parts
 * and head slots on and off. The constructor builds the figure for WhichCharacter, clears every
 * mark, starts the idle animation and lastly shows the marks of SurgeryNo. Later calls change only
 * visibility, pictures, slot alphas and animations; the parts themselves stay for the life of the
 * patient.
 */
#include "game/common/character_patient.h"

namespace game {
namespace {

using enum Skeleton::Play;

constexpr int kLooks = 5, kLongHairedLook = 5, kLice = 6, kGoggles = 10;

// Where each part stands, for looks 1 to 5.
using ByLook = std::array<Vec2, kLooks>;
// clang-format off
constexpr ByLook kLeft1   {{{267.26, 562.66}, {268.29, 564.2},  {280.58, 564.97}, {274.43, 572.64}, {272.38, 567.27}}};
// Indexed by look - 1, so look 2 has this part at (232.45, 433.7). The left arm has its own places
// but uses the right arm's pictures, flipped.
constexpr ByLook kLeft2   {{{221.18, 429.87}, {232.45, 433.7},  {226.3, 431.4},   {218.11, 437.54}, {219.14, 436.77}}};
constexpr ByLook kLeft3   {{{214.02, 341.59}, {223.23, 346.19}, {222.21, 343.12}, {215.04, 351.57}, {219.14, 345.43}}};
constexpr ByLook kRight1  {{{488.45, 562.66}, {491.52, 564.2},  {478.21, 562.66}, {480.26, 570.34}, {480.26, 568.04}}};
constexpr ByLook kRight2  {{{535.55, 429.87}, {527.36, 432.17}, {531.46, 426.79}, {536.58, 432.94}, {533.5, 437.54}}};
constexpr ByLook kRight3  {{{535.55, 341.59}, {531.46, 341.59}, {531.46, 345.43}, {535.55, 345.43}, {536.58, 347.73}}};
// The raised arm stays hidden until showDantalHand swaps it in for the right arm.
constexpr ByLook kRaised4 {{{531.46, 661.69}, {527.36, 654.01}, {531.46, 663.99}, {526.34, 662.45}, {531.46, 661.69}}};
constexpr ByLook kRaised5 {{{521.22, 584.92}, {521.22, 584.92}, {521.22, 584.92}, {509.95, 584.16}, {521.22, 584.92}}};
constexpr ByLook kBandHand{{{446.46, 551.15}, {447.49, 551.92}, {446.46, 549.61}, {453.63, 556.52}, {446.46, 559.59}}};
constexpr ByLook kBandage {{{431.1, 557.29},  {429.06, 554.99}, {428.03, 556.52}, {435.2, 568.04},  {443.39, 577.25}}};
constexpr ByLook kBandArm {{{421.89, 554.22}, {433.15, 551.15}, {416.77, 551.15}, {437.25, 562.66}, {421.89, 568.8}}};
constexpr ByLook kHead    {{{384, 661.69},    {384, 661.69},    {384, 661.69},    {384, 661.69},    {376.83, 665.52}}};
// clang-format on

}  // namespace

CharacterPatient::CharacterPatient() {
  // Corrects the global itself, so 0 or 6 becomes 1. It has to come before buildFigure, which uses
  // the number both as an index into the place tables and in file names.
  if (WhichCharacter < 1 || WhichCharacter > kLooks) WhichCharacter = 1;
  buildFigure();
  // Needs the head that buildFigure makes, and must come before showAilment, whose marks it would
  // otherwise wipe out.
  hideslots();
  IdalExpression();
  hideGoogles();
  showAilment();
}

// Parts are added from back to front: back hair, upper arms, body, lower right and left arms,
// bandages, head, and last the raised hand. Moving a line here changes what covers what.
void CharacterPatient::buildFigure() {
  const int look = WhichCharacter;
  const auto addPart = [&](const std::string& file, const ByLook& places, const Look& how = {}) {
    return figure_->addSprite(file, places[look - 1], how);
  };
  const auto arm = [look](int part) { return fmt::format("Char_{}_HandPart{}.png", look, part); };

  shadow_ = figure_->addSprite("CharacterShadow.png", {391.17, 34.54}, {.hidden = true});
  // The sprite is made for every look but stays hidden except for look 5.
  figure_->addSprite("Character_5_HairBack.png", kCentre, {.hidden = look != kLongHairedLook});
  rightArm_[0] = addPart(arm(1), kRight1);
  rightArm_[1] = addPart(arm(2), kRight2);
  addPart(arm(1), kLeft1, {.flipX = true});
  addPart(arm(2), kLeft2, {.flipX = true});
  raisedArm_[0] = addPart(arm(5), kRaised5, {.hidden = true});
  figure_->addSprite(fmt::format("Character_{}_Body.png", look), kCentre);
  rightArm_[2] = addPart(arm(3), kRight3);
  addPart(arm(3), kLeft3, {.flipX = true});
  // The order matters: showBandedHand recolours the first and last of these, while the middle one
  // has a picture that depends on the look.
  bandages_ = {addPart("Char_Banded1.png", kBandage, {.hidden = true}),
               addPart(fmt::format("Char{}_BandHand.png", look), kBandArm, {.hidden = true}),
               addPart("Char_BandedHand1.png", kBandHand, {.hidden = true})};
  head_ = figure_->place(std::make_unique<Skeleton>(patientSkeleton(look).data()), kHead[look - 1]);
  raisedArm_[1] = addPart(arm(4), kRaised4, {.hidden = true});
}

// Only raises alphas, and relies on hideslots having set them to 0. An ailment without a case
// shows no marks, and the shadow appears for the face and the hair alone.
void CharacterPatient::showAilment() {
  shadow_->setVisible(SurgeryNo == kFace || SurgeryNo == kHair);
  switch (SurgeryNo) {
    case kFace:
      setPimpleAlpha(1);
      // Both layers are shown from the start, so fading the pimples out is enough to reveal the
      // pale marks.
      setTreatedMarkAlpha(1);
      break;
    case kTooth: head_->setSlotAlpha("Dentist_R", 1); break;
    case kEye: head_->setSlotAlpha("Eye_Red", 1); break;
    case kHair:
      head_->setSlotAlpha("Dray_Hair", 1);
      showZooInHair();
      setAlpha(numbered("Hair_Dust_{}", kDustPieces), 1);
      setAlpha(numbered("Hair_Smoke_{}", kSmokePatches), 1);
      break;
  }
}

// play starts the first animation at once, and queue adds the one to follow. The looping one comes
// last, as it goes on until another expression is played.
void CharacterPatient::IdalExpression() {
  log("Idle Expression Called..");
  head_->play("Idal_Look", once);
  head_->queue("Idal", looping);
}

void CharacterPatient::sadExpression() {
  head_->play("Sad", once);
  head_->queue("Sad_Look", once);
  head_->queue("Sad", looping);
}

void CharacterPatient::sickExpression() {
  head_->play("Sik_1", once);
  head_->queue("Sik_2", looping);
}

void CharacterPatient::SleepExpression() { head_->play("Sad_Sleep_2", looping); }
void CharacterPatient::HappyExpression() { head_->play("Happy", looping); }
void CharacterPatient::OpenMouthExression() { head_->play("Mouth_Open", looping); }
void CharacterPatient::StopExpression() { head_->clearTracks(); }

// After the glance the head goes to the idle loop, whatever it was playing before, so a sad
// patient has to be made sad again. Direction 3 picks entry 2, "Looking_Left".
void CharacterPatient::LookingExpression(int direction) {
  constexpr std::array kGlances{"Looking_Down", "Looking_Up", "Looking_Left", "Looking_Right"};
  if (direction < 1 || direction > std::ssize(kGlances)) return;
  head_->play(kGlances[direction - 1], once);
  head_->queue("Idal", looping);
}

void CharacterPatient::setAlpha(const std::vector<std::string>& slots, float alpha) {
  for (const std::string& slot : slots) head_->setSlotAlpha(slot, alpha);
}

void CharacterPatient::hideslots() {
  setPimpleAlpha(0);
  setTreatedMarkAlpha(0);
  hideHairItems();
  hideRedEyes();
  // These slots have no hiding method of their own, unlike the groups above.
  setAlpha({"Sick_Ear_L", "Sick_Ear_R", "Sick_Nose", "Face_Dust", "Dentist_L", "Dentist_R", "Eye_Drop_1", "Eye_Drop_2"},
           0);
}

void CharacterPatient::hideRedEyes() { head_->setSlotAlpha("Eye_Red", 0); }

void CharacterPatient::hideHairItems() {
  setAlpha(numbered("Zoo_{}", kLice), 0);
  setAlpha(numbered("Hair_Smoke_{}", kSmokePatches), 0);
  setAlpha(numbered("Hair_Dust_{}", kDustPieces), 0);
  head_->setSlotAlpha("Dray_Hair", 0);
}

void CharacterPatient::showZooInHair() { setAlpha(numbered("Zoo_{}", kLice), 1); }
void CharacterPatient::setPimpleAlpha(float alpha) { setAlpha(numbered("Pimple_{}", kPimples), alpha); }
void CharacterPatient::setTreatedMarkAlpha(float alpha) { setAlpha(numbered("Pimple_Done_{}", kPimples), alpha); }

void CharacterPatient::showGoggleChar(int goggles) {
  // The comparison becomes an alpha of 1 or 0, so showing pair 3 also takes off any other pair.
  // With 0 none matches, which is how hideGoogles works.
  for (int pair = 1; pair <= kGoggles; ++pair) head_->setSlotAlpha(fmt::format("Goggles_{}", pair), pair == goggles);
}

// The colour goes straight into the file names, so a picture must exist for it. The upper part of
// the right arm stays visible above the bandaged pieces, which stand in for the other two parts.
void CharacterPatient::showBandedHand(int colour) {
  bandages_.front()->setPicture(fmt::format("Char_Banded{}.png", colour));
  bandages_.back()->setPicture(fmt::format("Char_BandedHand{}.png", colour));
  for (Sprite* part : bandages_) part->show();
  rightArm_[1]->hide();
  rightArm_[2]->hide();
}

// All three parts go, because the raised arm is a whole arm in two pieces.
void CharacterPatient::showDantalHand() {
  for (Sprite* part : rightArm_) part->hide();
  for (Sprite* part : raisedArm_) part->show();
}

// WhichCharacter and SurgeryNo must be set before this, as the constructor reads them. The parent
// owns the patient, and the returned pointer is only for use while the parent keeps it.
CharacterPatient* addPatient(Node* parent, float scale, Vec2 offset, int z) {
  CharacterPatient* patient = parent->adopt(CharacterPatient::create(), z);
  patient->setCharacterScale(scale);
  patient->setCharPosition(offset.x, offset.y);
  return patient;
}

}  // namespace game
