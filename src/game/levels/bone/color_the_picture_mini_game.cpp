/*
 * Picks one of six pictures at random and lets the player colour it with pencils and an eraser.
 * The paper and each part are areas with a canvas of their own, clipped to their shape. A touch
 * chooses the area, and the moves after it draw on that canvas wherever the finger goes. GetData()
 * has to run before the areas are built: if it fails it leaves borderName_ empty, and the paper
 * alone can be coloured.
 */
#include "game/levels/bone/color_the_picture_mini_game.h"

#include <nlohmann/json.hpp>

#include "engine/engine.h"
#include "engine/scene/clip.h"
#include "engine/storage/files.h"

namespace game {
namespace {

constexpr std::array kPictures{"Submarine", "Teddy", "SpinningTop", "Fish", "SpinningTop2", "Tortoise"};
constexpr int kMostParts = 29;
constexpr int kPaper = 0;  // among the areas

constexpr Colour kPalette[] = {{206, 85, 31},   {255, 13, 37},  {204, 29, 245},  {38, 46, 244},  {20, 157, 155},
                               {166, 166, 166}, {255, 20, 147}, {100, 149, 237}, {20, 255, 20},  {255, 165, 10},
                               {255, 99, 71},   {199, 21, 133}, {219, 112, 147}, {20, 206, 209}, {128, 128, 10}};
constexpr std::array kPencilXs{168.03f, 318.51f, 465.97f, 614.4f};
// Four pages of four give 16 places for the 15 colours, so the last page has one free.
constexpr int kPencilsAPage = kPencilXs.size(), kPages = 4;
constexpr float kPencilY = 180;

constexpr float kDotScale = 2;
constexpr Colour kWhite{};
// Adds nothing of the dot's own colour and scales what is there by one minus the dot's alpha, so
// an opaque dot leaves the canvas clear.
constexpr Blend kRubOut{Blend::zero, Blend::oneMinusSourceAlpha};

// Tags: of the Done button, and of the clip round the paper's paint.
constexpr int kPressed = 10, kPaperClip = 5001;

}  // namespace

ColorThePictureMiniGame::ColorThePictureMiniGame()
    : pictureNumber_(randomInt(1, kPictures.size())), pictureName_(kPictures[pictureNumber_ - 1]) {
  PixelCollision::destroyInstance();
  pix_Music1 = PixelCollision::getInstance();
  GetData();

  addBackground("BCM_Background.png");
  Sprite* paper = addSprite("ColorOuterBg.png", kCentre);
  addSprite("ColorOuterFrame.png", kCentre);
  // The paper must go in first: kPaper is its index, and the parts' picture names count on from
  // it.
  areas_.push_back(addPaintOver(paper));
  areas_[kPaper].paint->parent()->setTag(kPaperClip);
  if (!borderName_.empty()) addPicture();
  addTools();
  applyTallLayout();
  NextPrevAction();
}

void ColorThePictureMiniGame::GetData() {
  log("Zorvan 1");
  const nlohmann::json book = readPropertyList("PictuerThecolor.plist");
  log("PaintObjectName {}", pictureName_);
  try {
    const nlohmann::json& entry = book.at(pictureName_);
    const int total = entry.at("TotalParts");
    const std::string border = entry.at("BorderName");
    log("_totalParts {}", total);
    log("_PaintObjectBorder {}", border);
    // Checked before resize(), where a negative total would turn into a huge size.
    if (total < 0 || total > kMostParts) {
      throw std::out_of_range(fmt::format("it has {} parts, and {} is the most", total, kMostParts));
    }

    const nlohmann::json& parts = entry.at("Parts");
    log("Zorvan totalsize = {}", parts.size());
    std::vector<Vec2> places;
    while (places.size() < parts.size()) {
      log("Number Of Pasts {}", places.size());
      // Names count from Part1. A missing name or key makes at() throw, which ends in the catch
      // below.
      const nlohmann::json& part = parts.at(fmt::format("Part{}", places.size() + 1));
      places.emplace_back(part.at("POSX").get<int>(), part.at("POSY").get<int>());
    }
    // The total decides: with 5 parts announced and 3 listed, the last two go to the origin, and
    // surplus ones are dropped.
    places.resize(total, Vec2{0, 0});
    // The members are set after everything has been read, so a failure halfway leaves both empty.
    partPlaces_ = std::move(places);
    borderName_ = border;
  } catch (const std::exception& error) {
    log("The picture {} is left out: {}", pictureName_, error.what());
  }
}

ColorThePictureMiniGame::Area ColorThePictureMiniGame::addPaintOver(Sprite* shape) {
  Clip* clip = add<Clip>(ClipRule{.alphaThreshold = 0.2f});
  clip->setStencil(shape);
  // Paint shows only within the shape, so only that much of a window-sized canvas is kept: all of it would be 3 MB.
  const Rect kept = Rect{glm::floor(shape->box().min), glm::ceil(shape->box().max)}.overlap({{}, kWindow});
  // A shape wholly outside the window would leave no area, hence the minimum of 1 by 1. The canvas
  // hangs by its lower left corner at kept.min, to lie right over its shape.
  return {shape, clip->place(std::make_unique<Canvas>(glm::max(kept.size(), 1.f)), kept.min, {.anchor = {0, 0}})};
}

void ColorThePictureMiniGame::addPicture() {
  Engine::get().pictures().loadSheet(pictureName_ + ".plist");
  for (const Vec2 place : partPlaces_) {
    // areas_ already holds the paper, so the first part of picture 2 is obj2_Item_1.png.
    areas_.push_back(addPaintOver(addSprite(fmt::format("obj{}_Item_{}.png", pictureNumber_, areas_.size()), place)));
  }
  // Added after the parts and their canvases, so the outlines stay on top of the paint.
  addSprite(borderName_, kCentre);
}

void ColorThePictureMiniGame::addTools() {
  addSprite("HBV_Panel.png", lowered({384, 1.51}));
  arrows_.emplace(this, 90.89f, kPages);
  for (const Colour colour : kPalette) {
    // The sixth pencil has index 5, and 5 % 4 = 1 puts it at the second place of its page.
    const Vec2 home = lowered({kPencilXs[pencils_.size() % kPencilsAPage], kPencilY});
    Sprite* pencil = pencils_.emplace_back(addSprite("Color_Pencil1.png", home, {.anchor = kBottomEdge}));
    pencil->setTint(colour);
    pencil->addSprite("Color_Pencil2.png", pencil->middle(), {.z = -1});
  }
  eraser_ = addSprite("Color_Eraser.png", lowered({56.32, 207.26}));
  done_ = addSprite("setting_Next.png", raised({708, 740}));
}

void ColorThePictureMiniGame::NextPrevAction() {
  const int page = arrows_->page();
  const float firstDelay = page < 2 ? 0.25f : 0;
  for (int index = 0; index < std::ssize(pencils_); ++index) {
    Sprite* pencil = pencils_[index];
    pencil->stopActions();
    pencil->setScaleY(0);
    if (index / kPencilsAPage != page) continue;
    // On the first two pages the pencils rise after 0.25, 0.5, 0.75 and 1 second; on the later
    // ones a quarter of a second sooner.
    pencil->run(wait(firstDelay + 0.25f * (index % kPencilsAPage)), scaleTo(0.2f, 1, bounceOut));
  }
}

void ColorThePictureMiniGame::OnTouchBegan(Vec2 point) {
  pressControlAt(point);
  // A chosen eraser pulses without end and so counts as running; touching it again falls through
  // to beginErasing().
  if (eraser_->holds(point) && !eraser_->isRunning()) return selectEraser();
  if (tool_ == kEraser) beginErasing(point);
  if (tool_ == kPencil) beginPainting(point);
}

void ColorThePictureMiniGame::OnTouchMove(Vec2) {
  // Both painting flags can be set, as a part lies on the paper, so the part has to be tested
  // first.
  if (paintingPart_) {
    stroke(part_, pencil_->tint());
  } else if (paintingPaper_) {
    stroke(kPaper, pencil_->tint());
  } else if (erasing_) {
    // A part is painted white again, while the paper's paint is taken off to bare the sheet below.
    stroke(part_, kWhite, part_ == kPaper ? kRubOut : Blend{});
  }
}

void ColorThePictureMiniGame::OnTouchEnd(Vec2) {
  logTouch("posLetterInPanel");
  paintingPart_ = paintingPaper_ = erasing_ = false;
}

void ColorThePictureMiniGame::pressControlAt(Vec2 point) {
  if (done_->holds(point) && done_->tag() != kPressed) return pressDone();
  // The lock holds back the arrows and pencils, but not the Done button above.
  if (busy()) return;
  if (const int turn = arrows_->pressAt(point)) {
    log("{} Button", turn > 0 ? "Next" : "Prev");
    lockFor(1);
    NextPrevAction();
  } else if (Sprite* pencil = firstHolding(pencils_, point)) {
    selectPencil(pencil);
  }
}

void ColorThePictureMiniGame::pressDone() {
  log("Done Button");
  playEffect("UiClick.mp3");
  done_->setTag(kPressed);
  done_->setOpacity(kOpaque - 1);
  Scale_In_out(done_, 0.1f, 1);
  chk_ColorThePictureMiniGame->showCheckList(kTreatmentRow);
}

void ColorThePictureMiniGame::selectPencil(Sprite* pencil) {
  log("Pencil Select");
  Tap_Sound();
  lockFor(0.8f);
  // The old pencil goes down before the new one rises; otherwise tapping the same pencil again
  // would lift it 20 higher each time.
  lowerPencil();
  stopPulsing(eraser_);
  tool_ = kPencil;
  pencil_ = pencil;
  pencil_->setY(pencil_->y() + 20);
}

void ColorThePictureMiniGame::selectEraser() {
  tool_ = kEraser;
  Scale_In_out(eraser_, 0.1f, kEndless);
  Tap_Sound();
  log("Eraser Select");
  lowerPencil();
}

void ColorThePictureMiniGame::lowerPencil() {
  if (pencil_) pencil_->setPosition(lowered({pencil_->x(), kPencilY}));
}

int ColorThePictureMiniGame::partAt(Vec2 point) const {
  // Runs from the last part added to the first. The paper is never tested, so 0 can also mean a
  // point off the paper, and callers check for that themselves.
  int part = areas_.size() - 1;
  while (part != kPaper && !pix_Music1->collidesWithPoint(areas_[part].shape, point)) --part;
  return part;
}

void ColorThePictureMiniGame::beginErasing(Vec2 point) {
  log("Eraser Select1");
  const int part = partAt(point);
  if (part == kPaper && !areas_[kPaper].shape->holds(point)) return;
  part_ = part;
  erasing_ = true;
  paintingPart_ = paintingPaper_ = false;
}

void ColorThePictureMiniGame::beginPainting(Vec2 point) {
  if (const int part = partAt(point)) {
    part_ = part;
    paintingPart_ = true;
    log("Tap Part No : {}", part);
  }
  if (areas_[kPaper].shape->holds(point)) {
    paintingPaper_ = true;
    log("Tap imgOuter");
  }
}

// One dot for each unit that the finger has come.
void ColorThePictureMiniGame::stroke(int area, Colour colour, Blend blend) {
  const Vec2 now = touchPoint(), before = fromWindow(lastTouch().previous);
  const float distance = glm::distance(now, before);
  // A move of one unit or less draws nothing, so a mere tap leaves no dot.
  if (distance <= 1) return;
  Sprite dot("dummy_dot.png");
  dot.setScale(kDotScale);
  dot.setTint(colour);
  dot.setBlend(blend);
  Canvas* canvas = areas_[area].paint;
  canvas->drawInto([&](Renderer& renderer) {
    for (int step = 0; step < distance; ++step) {
      // Goes back from the new point: over a distance of 3.5 there are four dots, at 0, 0.29, 0.57
      // and 0.86 of the way.
      dot.setPosition(glm::mix(now, before, step / distance));
      // The dot is placed in the screen's coordinates, and the inverse brings it into those of the
      // canvas, which starts at its shape's corner.
      dot.visit(renderer, canvas->toParent().inverse());
    }
  });
}

}  // namespace game
