/*
 * Shows the title screen with its moving sky, logo and doctor, and leads to the lobby, the other
 * games, the rating or the exit. Decorations run as endless loops, while the doctor's waving is
 * driven by a timer that renews itself. Some sprites double as timers: the background delays the
 * change to the lobby, and the sky's wait blocks the two side buttons after a press.
 */
#include "game/hub/main_screen.h"

#include "game/bridge/bridge_class.h"
#include "game/hub/doctor.h"

namespace game {
namespace {

using enum Skeleton::Play;

constexpr Vec2 kHelicopterStart{-100, 611};
constexpr Vec2 kPlayPlace{379, 478};

// Crosses from right to left in 15 seconds. It begins with a jump to the start, so it can be
// looped.
Action driftAt(float y) { return sequence(placeAt({1200, y}), moveTo(15, {-200, y})); }

Action nod(float degrees, float pause) {
  return forever(turnTo(0.2f, degrees, backOut), turnTo(0.2f, 0, backOut), wait(pause));
}

}  // namespace

QV_MW_MainScreen::QV_MW_MainScreen() {
  addSky();
  addBackground("MW_MS_BG.png");
  doctor_ = addDoctor(this, {134, -128}, {100, -148}, 0.6f);
  doctor_->play(kDoctorStands, looping);
  addSprite("Char_Strecher1.png", {420, 55}, {.scale = 0.7f});
  addLogo();
  addButtons();

  // The first wave waits until the standing animation has played through once.
  after(doctor_->duration(0), &QV_MW_MainScreen::setDoctorAnimation);
  BridgeClass::showAd();
  applyTallLayout();
  after(1, &QV_MW_MainScreen::TitleSound);
}

void QV_MW_MainScreen::addSky() {
  sky_ = addSprite("MW_MS_Sky.png", kCentre);
  addSprite("MW_MS_Cloud_1.png", {})->run(forever(driftAt(614), wait(3)));
  addSprite("MW_MS_Cloud_2.png", {})->run(forever(wait(4), driftAt(935)));
  addSprite("MW_MS_Cloud_3.png", {})->run(forever(driftAt(780), wait(4)));

  helicopter_ = addSprite("MW_MS_helicopter.png", kHelicopterStart);
  const auto chop = [this] { helicopterSound_.play("Helicopter_sfx.mp3"); };
  // Each round takes 32 seconds: the sound starts with the 22-second flight, then the helicopter
  // jumps back and waits ten seconds out of sight.
  helicopter_->run(forever(chop, moveTo(22, {1300, 646}), placeAt(kHelicopterStart), wait(10)));
}

void QV_MW_MainScreen::addLogo() {
  Skeleton* logo = place(std::make_unique<Skeleton>("json_Main_Screen"), raised({379, 400}));
  logo->play("Animation_1", once);
  logo->queue("Animation_2", looping);
  logoArea_ = addHitBox(this, {384, 843}, {9, 5});
}

void QV_MW_MainScreen::addButtons() {
  addSprite("MW_CM_Rays.png", kPlayPlace)->run(forever(turnBy(5, 720)));
  play_ = addSprite("Btn_Play.png", kPlayPlace, {.scale = 0});
  play_->run(scaleTo(0.5f, 1, backOut),
             forever(wait(2), scaleTo(0.2f, {0.9f, 1.1f}), scaleTo(0.2f, {1.1f, 0.9f}), scaleTo(0.2f, 1)));
  moreGames_ = addSprite("Btn_Moregame.png", {301, 322});
  moreGames_->run(nod(-20, 2));
  rate_ = addSprite("Btn_Rateus.png", {460, 322});
  rate_->run(nod(20, 3));
  shine_ = addParticles(this, "Tool_Complete_Shine1.plist", {375, 324});
}

void QV_MW_MainScreen::setDoctorAnimation() {
  doctor_->play(kDoctorWaves, once);
  // Standing loops, so the doctor doesn't freeze if the timer for the next wave comes a little
  // late.
  doctor_->queue(kDoctorStands, looping);
  after(standAndWaveSeconds(doctor_), &QV_MW_MainScreen::setDoctorAnimation);
}

void QV_MW_MainScreen::TitleSound() {
  // OnTouchBegan ignores the logo while this lasts, so quick taps can't stack the sound. The play
  // button does not check it.
  lockFor(1);
  playEffect("Mediwinks.mp3");
}

void QV_MW_MainScreen::OnTouchBegan(Vec2 point) {
  if (play_->holds(point)) {
    pressPlay();
  } else if (pressSideButton(moreGames_, point)) {
    BridgeClass::MoreGame();
  } else if (pressSideButton(rate_, point)) {
    BridgeClass::RateGame();
  } else if (logoArea_->holds(point) && !busy()) {
    TitleSound();
  }
}

void QV_MW_MainScreen::onKeyRealeased(Key key) {
  if (key == Key::back) BridgeClass::exitGame();
}

void QV_MW_MainScreen::pressPlay() {
  playEffect("fix_success.mp3");
  // Keeps a second tap from starting another change of screen during the one-second wait.
  Disable_touch();
  Tap_Sound();
  Scale_In_out(play_, 0, 1);
  shine_->setPosition(play_->position());
  shine_->restart();
  background_->run(wait(1), [this] { Replace_LevelScreen(); });
}

bool QV_MW_MainScreen::pressSideButton(Sprite* button, Vec2 point) {
  // The running wait on the sky means that a side button was pressed within the last two seconds.
  // Both buttons share it, so neither can follow the other at once.
  if (!button->holds(point) || sky_->isRunning()) return false;
  sky_->run(wait(2));
  Tap_Sound();
  Scale_In_out(button, 0, 1);
  return true;
}

void QV_MW_MainScreen::Replace_LevelScreen() {
  helicopterSound_.stop();
  // Ends the loop too, because its next round would start the sound again.
  helicopter_->stopActions();
  open(ScreenId::lobby, 1);
}

}  // namespace game
