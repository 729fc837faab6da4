/*
 * Checks what reaches the screen by placing plain coloured squares in the scene of a running game
 * and reading single pixels back. The squares come from swatch(), and redAt() turns a row of
 * points into a string, so that one comparison covers a whole layout. Most expected strings follow
 * from the squares being 100 wide and placed by their centres: one at x = 100 covers 50 to 150.
 */
#include "engine/fixture.h"
#include "engine/particles/particles.h"
#include "engine/scene/clip.h"
#include "engine/scene/label.h"
#include "engine/scene/progress.h"
#include "engine/scene/trail.h"

namespace stage {
namespace {

using Pixel = Bitmap::Pixel;
constexpr Colour kRed{255, 0, 0}, kGreen{0, 255, 0}, kWhite{};

class Drawing : public EngineTest {
 protected:
  // A 100 x 100 picture that is painted up to this x and clear beyond.
  std::unique_ptr<Canvas> swatch(Colour colour, float paintedWidth = 100) {
    auto canvas = std::make_unique<Canvas>(Pixels{100, 100});
    canvas->drawInto([&](Renderer& renderer) { renderer.fill({{0, 0}, {paintedWidth, 100}}, colour, 1); });
    return canvas;
  }
  // Which of these points show red: "R..R".
  std::string redAt(const std::vector<Vec2>& points) {
    // Red above 200 counts, which leaves room for rounding but not for half-faded red. White shows
    // as red too, so stencils and backgrounds that must not count are green or hidden.
    std::string marks;
    for (const Vec2 point : points) marks += game.pixel(point).red > 200 ? 'R' : '.';
    return marks;
  }
};

// The parent's lower left corner is at (50, 50), so the child placed at (200, 50) is centred on
// (250, 100). There it stays pure white, while the parent turns to red at 128 of 255 over black.
TEST_F(Drawing, OpacityAndTintStayWithANodeButHidingPassesDown) {
  Canvas* parent = scene().place(swatch(kWhite), {100, 100}, {.opacity = 128});
  parent->setTint(kRed);
  parent->place(swatch(kWhite), {200, 50});
  EXPECT_EQ(game.pixel({100, 100}), (Pixel{128, 0, 0, 255}));
  EXPECT_EQ(game.pixel({250, 100}), (Pixel{255, 255, 255, 255}));
  parent->hide();
  EXPECT_EQ(game.pixel({250, 100}).red, 0);
}

// The left half is painted, 50 to 100 on screen, and the flip moves it to 100 to 150. The child is
// centred on x = 50 and covers 0 to 100. Were it mirrored with its parent, it would cover 100 to
// 200 and show at 175 instead of 25.
TEST_F(Drawing, AFlipMirrorsThePictureButNotTheChildren) {
  Canvas* parent = scene().place(swatch(kRed, 50), {100, 100}, {.flipX = true});
  parent->place(swatch(kRed), {0, 250});
  EXPECT_EQ(redAt({{75, 100}, {125, 100}, {25, 300}, {175, 300}}), ".RR.");
}

// The four points lie in the quarters of the square, clockwise from the upper right, so a quarter
// of a clockwise pie marks just the first. The last two cases show that percentages beyond 0 and
// 100 are clamped.
TEST_F(Drawing, ABarGrowsFromItsSideAndAPieFromTwelveOClock) {
  const std::tuple<Fill, float, const char*> cases[] = {
      {Fill::fromLeft, 50, "..RR"},   {Fill::fromRight, 50, "RR.."}, {Fill::fromBottom, 50, ".RR."},
      {Fill::fromTop, 50, "R..R"},    {Fill::clockwise, 25, "R..."}, {Fill::anticlockwise, 75, ".RRR"},
      {Fill::clockwise, 250, "RRRR"}, {Fill::fromLeft, -5, "...."}};
  for (const auto& [fill, percent, expected] : cases) {
    Progress* bar = scene().place(std::make_unique<Progress>("arrow.png", fill, percent), {100, 100});
    bar->setFrame(swatch(kRed)->frame());
    EXPECT_EQ(redAt({{145, 140}, {145, 60}, {55, 60}, {55, 140}}), expected);
    bar->remove();
  }
}

// The stencil's quad covers 50 to 150 but is painted only up to 100. So 75 is on paint, 125 on the
// clear part of the quad and 200 outside it, while the red content, scaled to 400 wide, reaches
// all three.
TEST_F(Drawing, AStencilCountsByItsQuadOrByItsAlphaAndMayBeInverted) {
  const std::pair<ClipRule, const char*> cases[] = {
      {{}, "RR."}, {{.alphaThreshold = 0.5f}, "R.."}, {{.inverted = true}, "..R"}, {{true, 0.5f}, ".RR"}};
  for (const auto& [rule, expected] : cases) {
    Clip* clip = scene().add<Clip>(rule);
    clip->addStencil()->place(swatch(kGreen, 50), {100, 100});
    clip->place(swatch(kRed), {100, 100}, {.scale = 4});
    EXPECT_EQ(redAt({{75, 100}, {125, 100}, {200, 100}}), expected);
    clip->remove();
  }
}

// The outer clip lets x from 50 to 350 through and the inner one cuts 150 to 250 out of that, so
// red shows at 100 and 300 but not at 170. The small square of the next clip covers 190 to 210,
// inside that hole: red at 200 can come only from it, and would be missing if the earlier stencils
// still applied.
TEST_F(Drawing, ClipsNestAndLeaveNothingBehindForTheNext) {
  Node* band = scene().place(swatch(kGreen), {200, 100}, {.scale = {3, 1}});
  Clip* outer = scene().add<Clip>();
  outer->setStencil(band);
  Clip* inner = outer->add<Clip>(ClipRule{.inverted = true});
  inner->addStencil()->place(swatch(kWhite), {200, 100});
  inner->place(swatch(kRed), {200, 100}, {.scale = 8});
  Clip* next = scene().add<Clip>(ClipRule{.inverted = true});
  next->addStencil()->place(swatch(kWhite), {600, 600});
  next->place(swatch(kRed), {200, 100}, {.scale = 0.2f});
  EXPECT_EQ(redAt({{100, 100}, {170, 100}, {200, 100}, {300, 100}, {400, 100}, {100, 200}}), "R.RR..");
  EXPECT_EQ(game.pixel({170, 100}).green, 255) << "a stencil may be drawn elsewhere too";
}

// The three stamps use the canvas's own coordinates, whose origin is at (50, 50) on screen. They
// leave red in the upper left quarter alone.
TEST_F(Drawing, ACanvasKeepsWhatIsDrawnAndBlendModesMaskAndErase) {
  Canvas* canvas = scene().place(std::make_unique<Canvas>(Pixels{100, 100}), {100, 100});
  const auto stamp = [&](std::unique_ptr<Canvas> sprite, Vec2 position, Blend blend) {
    sprite->setPosition(position);
    sprite->setBlend(blend);
    canvas->drawInto([&](Renderer& renderer) { sprite->visit(renderer, {}); });
  };
  // Copies colour and alpha alike, so the left half of the canvas becomes opaque and the right
  // half stays clear.
  stamp(swatch(kGreen, 50), {50, 50}, {Blend::one, Blend::zero});
  // Red is multiplied by the alpha already there, so it lands on the left half only.
  stamp(swatch(kRed), {50, 50}, {Blend::destinationAlpha, Blend::zero});
  // Adds no colour and keeps what the stamp's alpha leaves over, which is nothing under an opaque
  // stamp. Centred on the lower edge, it wipes the lower half.
  stamp(swatch(kWhite), {50, 0}, {Blend::zero, Blend::oneMinusSourceAlpha});
  game.wait(0.1);
  EXPECT_EQ(redAt({{75, 125}, {125, 125}, {75, 75}}), "R..");
  canvas->clear();
  EXPECT_EQ(redAt({{75, 125}}), ".");
}

TEST_F(Drawing, LeavingOutTheClearPartsOfAPictureChangesNoPixel) {
  Sprite sprite("MW_MS_BG.png");
  sprite.setPosition(sprite.middle());
  Renderer& renderer = Engine::get().renderer();
  const auto drawn = [&] {
    return renderer.capture(sprite.size(), sprite.size(), [&] { sprite.visit(renderer, {}); });
  };
  const Bitmap patched = drawn();
  // With these factors the picture replaces what is beneath it, clear pixels included, so this
  // drawing is the reference for the one before.
  sprite.setBlend({Blend::one, Blend::zero});
  EXPECT_TRUE(patched.pixels == drawn().pixels);
}

// Pixels kept from one decoding draw as a decoding does, whether they are read as they load or when first drawn, and a
// kept file that was cut short is decoded afresh.
TEST_F(Drawing, APictureFromItsKeptPixelsDrawsAsItsDecodingDoes) {
  Sprite sprite("Round_indication.png");
  sprite.setPosition(sprite.middle());
  const std::string bytes = readFile(builtAssets() + "/Round_indication.png");
  Renderer& renderer = Engine::get().renderer();
  for (const Picture::ReadKept when : {Picture::ReadKept::asTheyLoad, Picture::ReadKept::whenDrawn}) {
    // A new folder for each way of reading, so the first load of each round finds nothing kept and
    // must decode.
    const Scratch kept;
    Picture::keepDecodedIn(kept.path(), when);
    const auto loadAndDraw = [&] {
      // Makes a new Picture from the bytes on each call, so nothing but the kept file can carry
      // over from one load to the next.
      sprite.setFrame(Frame::whole(Picture::fromPng("Round_indication.png", bytes)));
      return renderer.capture(sprite.size(), sprite.size(), [&] { sprite.visit(renderer, {}); }).pixels;
    };
    const auto keptFiles = [&] {
      std::vector<std::filesystem::path> files;
      for (const auto& entry : std::filesystem::directory_iterator(kept.path())) files.push_back(entry.path());
      return files;
    };

    const std::vector<Pixel> decoded = loadAndDraw();
    ASSERT_EQ(keptFiles().size(), 1u);
    const std::filesystem::path file = keptFiles().front();
    const auto length = std::filesystem::file_size(file);
    EXPECT_EQ(length, sprite.size().x * sprite.size().y * sizeof(Pixel));
    EXPECT_TRUE(loadAndDraw() == decoded) << "from the kept pixels";
    // Half the length stands for a write that was broken off. The load must notice it, draw the
    // right pixels all the same and restore the file to its full length.
    std::filesystem::resize_file(file, length / 2);
    EXPECT_TRUE(loadAndDraw() == decoded) << "decoded again";
    EXPECT_EQ(std::filesystem::file_size(file), length) << "and kept whole again";
  }
  // The setting above still names the last round's folder, whose Scratch ended with the loop, so
  // it is made anew for the tests that follow.
  keepStagePictures(Picture::ReadKept::whenDrawn);
}

// Three letters have two gaps between them: 2 * 21 = 42. Spacing after the last letter as well
// would give 63.
TEST_F(Drawing, KerningSetsLettersApart) {
  const char* font = "Arial_Rounded_MT_ExtraBold_1.ttf";
  EXPECT_NEAR(Label("000", font, 30, 21).size().x, Label("000", font, 30).size().x + 42, 2);
}

// The point (50, 50) lies on the way from the origin to (100, 100). It stays dark because skipTo()
// moves the trail without drawing a streak behind it.
TEST_F(Drawing, ATrailFollowsItsNodeAndFades) {
  Trail* trail = scene().add<Trail>(Trail::Style{0.5f, 1, 15, kRed, "streak_edited.png"});
  trail->skipTo({100, 100});
  trail->run(moveTo(0.05f, {300, 100}));
  game.wait(0.05);
  EXPECT_EQ(redAt({{250, 100}, {250, 120}, {50, 50}}), "R..");
  game.wait(0.5);
  EXPECT_EQ(game.pixel({250, 100}).red, 0);
}

// Whole pictures are compared, so a single stray particle before restart(), or one left after the
// last wait, fails the test.
TEST_F(Drawing, ParticlesWaitToBeStartedAndDieAway) {
  const auto dark = game.picture().pixels;
  Particles* stars = scene().place(std::make_unique<Particles>("toolComplete.plist"), {384, 512});
  game.wait(0.2);
  EXPECT_TRUE(game.picture().pixels == dark);
  stars->restart();
  game.wait(0.2);
  EXPECT_FALSE(game.picture().pixels == dark);
  game.wait(5);
  EXPECT_TRUE(game.picture().pixels == dark);
}

}  // namespace
}  // namespace stage
