// The settings button of a play screen, with its home and sound buttons, the exit popup and the back key.
// how_open, as it is when the panel is built, picks its corner and the way its buttons slide.
#pragma once

#include "game/common/screen.h"

namespace game {

class setting_panel : public Screen {
 public:
  static std::unique_ptr<Scene> createScene() { return sceneOf<setting_panel>(); }
  setting_panel();

  void settingAction();
  void SettingON();
  void SettingOFF();
  void soundAction();
  // The home button.
  void levelAction();
  void ShowExitPopup();
  void HideExitPopup();
  void onButtonClick(int tag);
  void GoLevel();
  void MoreGames();
  void ShowStartAD();

  void KeyBackOn() { backKeyOn_ = true; }
  void onKeyReleased(Key key);

  // The home and sound buttons, and the settings button.
  void enableAllButton();
  void disbleAllButton();
  void enable_setting(float = 0) { settingsMenu_->setEnabled(true); }
  void disble_setting(float = 0) { settingsMenu_->setEnabled(false); }

  // For a screen that wants more of the panel. None does.
  void Show_Panal() { showButtons(true); }
  void Hide_Panal() { showButtons(false); }
  void Phase_Done();
  void levelComplete() { after(1.5f, &setting_panel::SettingON); }
  void OpenSetting_Pannal();
  void ScaleFull_Parant() { parent()->setScaleY(1); }
  void replace_level() { levelAction(); }
  void menuCloseCallback(Node* sender);
  bool PopupShow() const;
  int PopUpCome(int popup) const { return popup; }
  int Speech_Text(int text) const { return text; }
  void Touch_Enable() { Enable_touch(); }
  void Touch_Disable() { Disable_touch(); }
  void RateCall() {}
  void open_complete_popup() {}
  void PopUpOut() {}
  void touch_on(float) {}
  void touch_off(float) {}
  void backgroundAction() {}
  void Hide_Intro() {}

 protected:
  // The panel follows touches as every layer does, and has no use for them.
  virtual void onTouchesBegan(Vec2) {}
  virtual void onTouchesMoved(Vec2) {}
  virtual void onTouchesEnded(Vec2) {}

 private:
  struct Places {
    Vec2 settings, home, sound;
  };
  static Places placesFor(int layout);

  void OnTouchBegan(Vec2 point) override { onTouchesBegan(point); }
  void OnTouchMove(Vec2 point) override { onTouchesMoved(point); }
  void OnTouchEnd(Vec2 point) override { onTouchesEnded(point); }
  void onKeyRealeased(Key key) override;
  void Tap_Sound() override { playEffect("tap button.mp3"); }

  void buildPopup();
  void applySoundSwitch();
  void showButtons(bool visible);

  const Places places_ = placesFor(how_open);
  Menu *settingsMenu_, *homeMenu_, *soundMenu_;
  Button *settings_, *home_, *sound_;
  Layer* popup_;
  Particles* fallingStars_;
  bool buttonsOut_ = false, backKeyOn_ = false;
};

}  // namespace game
