#pragma once

#include "engine/scene/canvas.h"
#include "game/common/care_screen.h"
#include "game/levels/bone/pixel_collision.h"

namespace game {

// A bone treatment: a page of a colouring book. Paint stays in the part that its stroke began in.
class ColorThePictureMiniGame : public PlayScreen {
 public:
  static std::unique_ptr<Scene> createScene() { return sceneOf<ColorThePictureMiniGame>(); }
  ColorThePictureMiniGame();
  ~ColorThePictureMiniGame() override { PixelCollision::destroyInstance(); }

  // Reads where the picture's parts go. If its entry is unusable, logs why and leaves the page blank.
  void GetData();
  // Lays all pencils flat, and stands those of the current page up.
  void NextPrevAction();

 private:
  // Something to colour in: its white shape, and the paint that shows through that shape.
  struct Area {
    Sprite* shape;
    Canvas* paint;
  };
  enum Tool { kNoTool, kPencil, kEraser };

  Area addPaintOver(Sprite* shape);
  void addPicture();
  void addTools();

  void OnTouchBegan(Vec2 point) override;
  void OnTouchMove(Vec2 point) override;
  void OnTouchEnd(Vec2 point) override;

  void pressControlAt(Vec2 point);
  void pressDone();
  void selectPencil(Sprite* pencil);
  void selectEraser();
  void lowerPencil();
  // The front-most part there, or 0.
  int partAt(Vec2 point) const;
  void beginErasing(Vec2 point);
  void beginPainting(Vec2 point);
  void stroke(int area, Colour colour, Blend blend = {});

  setting_panel* const setting_ColorThePictureMiniGame = addSettings(kSideways, 10);
  ChecklistView* const chk_ColorThePictureMiniGame = addChecklist(11);
  std::shared_ptr<PixelCollision> pix_Music1;

  int pictureNumber_;
  std::string pictureName_, borderName_;
  std::vector<Vec2> partPlaces_;
  std::vector<Area> areas_;  // the paper round the picture, then the parts by their numbers

  std::optional<PageArrows> arrows_;
  std::vector<Sprite*> pencils_;
  Sprite *eraser_, *done_, *pencil_ = nullptr;

  Tool tool_ = kNoTool;
  int part_ = 0;
  bool paintingPart_ = false, paintingPaper_ = false, erasing_ = false;
};

}  // namespace game
