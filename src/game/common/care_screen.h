// The follow-up care screens, which offer their items on a paged tray along the bottom edge.
#pragma once

#include "game/common/play_screen.h"

namespace game {

// The two arrows at a tray's ends. The screen owns the sprites.
class PageArrows {
 public:
  PageArrows(Node* screen, float y, int pages);

  // If a lit arrow is there: clicks, pulses it, turns the page and returns 1 or -1. Otherwise returns 0.
  int pressAt(Vec2 point);
  int page() const { return page_; }  // from 0

 private:
  Sprite *next_, *previous_;
  int pages_, page_ = 0;
};

// The tray with nothing on it.
Sprite* addTrayPanel(Node* screen);

class CareScreen : public PlayScreen {
 public:
  // Lays all items flat, and stands those of the current page up.
  void NextPrevAction();

 protected:
  struct Tray {
    const char* pictures;   // such as "Oil{}.png"
    std::vector<float> xs;  // of each item
    float y;                // of their feet, before the tall layout lowers it
    int itemsAPage;
    int z = 0;
    bool growIn = false;  // the first page's items come up one after another
  };
  void addTray(const Tray& tray);

  // Turns the page if an arrow is there, the screen is not busy and no item is held.
  bool turnPageAt(Vec2 point);
  // Items are numbered from 1; 0 is none.
  int itemAt(Vec2 point) const;
  Sprite* item(int number) const { return items_.at(number - 1); }
  Vec2 home(int number) const { return homes_.at(number - 1); }
  const std::vector<Sprite*>& items() const { return items_; }

  // Takes the item that is there, unless one is held: it clicks, jumps to the finger and comes forward to `z`.
  bool pickUpAt(Vec2 point, int z);
  // The held item glides home, and the screen is busy for a moment.
  void putBack();

  int held_ = 0;  // the item under the finger

 private:
  std::optional<PageArrows> arrows_;
  std::vector<Sprite*> items_;
  std::vector<Vec2> homes_;
  int itemsAPage_ = 1, restingZ_ = 0;
};

// A care screen on which the patient tries any number of items on, until the player presses Done.
class FittingScreen : public CareScreen {
 public:
  // Shows the checklist's last row.
  virtual void DoneButtonAction() = 0;

 protected:
  // `target` is the middle of where an item must be let go; a held item comes forward to `heldZ`.
  void addFitting(Vec2 target, Vec2 donePlace, int heldZ);

  virtual void putOn(int number) = 0;
  virtual void hideHint() = 0;
  virtual void showHintAfterMiss(int number) = 0;

 private:
  void OnTouchBegan(Vec2 point) override;
  void OnTouchMove(Vec2 point) override;
  void OnTouchEnd(Vec2 point) override;
  void pressDone();
  void fitHeldItem();

  Sprite *target_ = nullptr, *done_ = nullptr;
  int heldZ_ = 0;
};

}  // namespace game
