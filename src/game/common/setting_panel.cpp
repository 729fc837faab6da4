/*
 * Runs the settings button, the home and sound buttons that slide out from under it, and the exit
 * popup. A tap on settings goes through settingAction to SettingON or SettingOFF; home or the back
 * key leads through levelAction to the popup, whose buttons all report to onButtonClick. Buttons
 * are disabled while things move and enabled by timed steps, so the durations depend on one
 * another. The switches isMusic, isAdsShow and isExitPopupVisible are shared with code outside the
 * panel.
 */
#include "game/common/setting_panel.h"

#include "engine/engine.h"
#include "game/bridge/bridge_class.h"

namespace game {
namespace {

enum PopupTag { kBackdrop = 500, kYes, kNo, kMoreGames };
constexpr int kPopupZ = 300;  // of everything in the popup

// Ends at scale 1, so it suits only things that rest at full size.
Action press(float scale) { return sequence(scaleTo(0.1f, scale), scaleTo(0.1f, 1)); }

}  // namespace

// Layouts 0 and 3 are rows with steps of 108 from the left and right side; 1 and 2 are columns
// going down by 110. Any other number gives empty places.
setting_panel::Places setting_panel::placesFor(int layout) {
  switch (layout) {
    case 0: return {{60, 840}, {168, 840}, {276, 840}};
    case 1: return {{60, 840}, {60, 730}, {60, 620}};
    case 2: return {{708, 840}, {708, 730}, {708, 620}};
    case 3: return {{708, 810}, {600, 810}, {492, 810}};
    default: return {};
  }
}

setting_panel::setting_panel() {
  // All three menus start at the same place, and the z order keeps home and sound beneath the
  // settings button.
  const auto addMenu = [this](int z) { return place(std::make_unique<Menu>(), places_.settings, {.z = z}); };
  settingsMenu_ = addMenu(100);
  homeMenu_ = addMenu(98);
  soundMenu_ = addMenu(97);
  settings_ = addButton(settingsMenu_, "Btn_setting.png", {}, [this] { settingAction(); });
  home_ = addButton(homeMenu_, "Btn_Menu.png", {}, [this] { levelAction(); });
  sound_ = addButton(soundMenu_, "Btn_sound_on.png", {}, [this] { soundAction(); });
  applySoundSwitch();
  buildPopup();
  // Touch is shared, so it could still be off from the screen before.
  Enable_touch();
  fallingStars_ = addParticles(this, "fallingstar.plist", {559, 383}, 1000);

  after(2, &setting_panel::KeyBackOn);
  // The switch is read here, once, so a screen must set it before it makes its panel.
  if (isAdsShow) after(0.2f, &setting_panel::ShowStartAD);
}

void setting_panel::buildPopup() {
  // The popup stays in the tree all along; a scale of 0 is what keeps it out of sight.
  popup_ = place(std::make_unique<Layer>(), {}, {.z = 1000, .scale = 0});
  const auto addChoice = [this](const char* file, Vec2 position, int tag) {
    Button* button = addButton(
        popup_, file, position, [this, tag] { onButtonClick(tag); }, kPopupZ);
    button->setTag(tag);
    return button;
  };
  // The backdrop is a button too, but onButtonClick has no case for its tag, so pressing it does
  // nothing.
  addChoice("Tv_PopupBG.png", kCentre, kBackdrop)->setScale(1.2f);
  addChoice("UP_ExitYes.png", {184, 212}, kYes);
  addChoice("UP_ExitNo.png", {384, 212}, kNo);
  addChoice("UP_MoreGamesButon.png", {584, 212}, kMoreGames);
  popup_->addSprite("Up_TextExitPopup.png", {384, 352}, {.z = kPopupZ, .scale = 0.7f});
}

void setting_panel::settingAction() {
  // While closing, the button runs for 0.7 seconds, so a tap in that time is dropped.
  if (settings_->isRunning()) return;
  Tap_Sound();
  disble_setting();
  buttonsOut_ ? SettingOFF() : SettingON();
}

void setting_panel::SettingON() {
  buttonsOut_ = true;
  disbleAllButton();
  settings_->stopActions();
  settings_->run(press(1.1f));
  homeMenu_->run(moveTo(0.5f, places_.home, bounceOut));
  soundMenu_->run(moveTo(0.5f, places_.sound, bounceOut));
  // The slides take 0.5 seconds, so the buttons respond only once they are in place.
  run(wait(0.6f), [this] {
    enable_setting();
    enableAllButton();
  });
}

void setting_panel::SettingOFF() {
  buttonsOut_ = false;
  disbleAllButton();
  settings_->stopActions();
  // The second disabling is needed when SettingON ran just before: its timer enables the buttons
  // at 0.6 seconds, and this one, at 0.7 seconds from a later start, comes after it.
  settings_->run(press(1.1f) & wait(0.7f), [this] { disbleAllButton(); });
  for (Menu* menu : {homeMenu_, soundMenu_}) menu->run(moveTo(0.5f, places_.settings, backIn));
  run(wait(0.6f), [this] { enable_setting(); });
}

void setting_panel::enableAllButton() {
  for (Menu* menu : {homeMenu_, soundMenu_}) menu->setEnabled(true);
}

void setting_panel::disbleAllButton() {
  for (Menu* menu : {homeMenu_, soundMenu_}) menu->setEnabled(false);
}

void setting_panel::soundAction() {
  Tap_Sound();
  sound_->run(press(0.9f));
  isMusic = !isMusic;
  applySoundSwitch();
}

// One switch governs both effects and music. Only volumes change, so nothing is stopped or
// started. The constructor calls this too, to make a new panel match the switch.
void setting_panel::applySoundSwitch() {
  sound_->setPicture(isMusic ? "Btn_sound_on.png" : "Btn_sound_off.png");
  audio().setEffectsVolume(isMusic ? 1 : 0);
  audio().setMusicVolume(isMusic ? kMusicVolume : 0);
}

void setting_panel::levelAction() {
  // This comes before Tap_Sound(), or it would cut off the tap as well.
  audio().stopEffects();
  // They stay disabled while the popup is open; HideExitPopup enables them again.
  disbleAllButton();
  Tap_Sound();
  home_->run(press(0.9f), [this] { ShowExitPopup(); });
}

void setting_panel::ShowExitPopup() {
  isExitPopupVisible = true;
  BridgeClass::showBoxAd();
  // Stops a shrinking still under way, which would work against the growing.
  popup_->stopActions();
  popup_->run(scaleTo(0.2f, 1));
}

void setting_panel::HideExitPopup() {
  isExitPopupVisible = false;
  enableAllButton();
  BridgeClass::showAd();
  popup_->stopActions();
  popup_->run(scaleTo(0.2f, 0));
}

void setting_panel::onButtonClick(int tag) {
  if (tag == kYes) {
    BridgeClass::showAd();
    Tap_Sound();
    // Cleared before GoLevel(), because open() shows an advertisement itself if it finds the popup
    // still marked as visible.
    isExitPopupVisible = false;
    GoLevel();
  } else if (tag == kNo) {
    Tap_Sound();
    HideExitPopup();
  } else if (tag == kMoreGames) {
    Tap_Sound();
    MoreGames();
  }
}

void setting_panel::GoLevel() {
  // A panel built after this will not schedule the opening advertisement, unless its screen sets
  // the switch again.
  isAdsShow = false;
  open(ScreenId::lobby, 0.5f);
}

void setting_panel::MoreGames() { BridgeClass::MoreGame(); }

void setting_panel::ShowStartAD() { BridgeClass::admobFullAd(); }

void setting_panel::onKeyRealeased(Key key) {
  // Keys are ignored at first; the constructor schedules KeyBackOn for two seconds after the
  // start.
  if (backKeyOn_) onKeyReleased(key);
}

void setting_panel::onKeyReleased(Key key) {
  if (key != Key::back) return;
  log("Zorvan isTaskListOpen :: {:d}", isTaskListOpen);
  // An open task list takes precedence: the back key then neither opens nor closes the popup.
  if (isTaskListOpen) return;
  isExitPopupVisible ? HideExitPopup() : levelAction();
}

void setting_panel::showButtons(bool visible) {
  for (Menu* menu : {settingsMenu_, homeMenu_, soundMenu_}) menu->setVisible(visible);
}

// Slides the buttons out even if they are out already, then keeps the home button pulsing to draw
// the eye.
void setting_panel::Phase_Done() {
  SettingON();
  home_->run(forever(press(1.1f)));
}

void setting_panel::OpenSetting_Pannal() {
  fallingStars_->restart();
  // The stars get a second to themselves before the popup opens.
  after(1, &setting_panel::open_complete_popup);
}

void setting_panel::menuCloseCallback(Node*) { Engine::get().end(); }

bool setting_panel::PopupShow() const { return store().flag("First_Time_Use"); }

}  // namespace game
