/*
 * Drives the colouring screen with simulated touches and judges the result by pixels, sounds, log
 * lines and checklist rows, then tries the pixel collision helper on sprites of its own. The
 * fixture opens each of its tests on the teddy page, because the fixed sample points only fit that
 * picture. Its tests take a tool, draw a stroke right across the page and read four points back,
 * so paint outside the chosen part shows up. The remaining tests build their own game.
 */
#include <fmt/core.h>

#include <fstream>
#include <set>

#include "game/levels/bone/pixel_collision.h"
#include "stage/testing.h"

namespace stage {
namespace {

using Pixel = engine::Bitmap::Pixel;
using testing::HasSubstr;

constexpr const char* kScreen = "ColorThePictureMiniGame";
constexpr Pixel kWhite{255, 255, 255, 255}, kRed{255, 13, 37, 255}, kBlue{38, 46, 244, 255};
constexpr Vec2 kRedPencil{318, 120}, kBluePencil{614, 120}, kEraser{56, 77}, kNext{718, -39};
// A row across the teddy's tummy: the paper, the body, the patch on it, and the heart on that.
constexpr Vec2 kPaper{150, 470}, kBody{268, 470}, kPatch{312, 470}, kHeart{384, 470};

// Builds a new game for each seed from 1 to 99 and returns the first whose page has the teddy's
// border. It throws when none has, since the pixel checks would mean nothing on another picture.
std::uint32_t teddySeed() {
  for (std::uint32_t seed = 1; seed < 100; ++seed) {
    if (Game({.seed = seed, .screen = kScreen}).shows("TeddyBorder.png")) return seed;
  }
  throw std::runtime_error("the teddy is never drawn");
}

class Colouring : public testing::Test {
 protected:
  // The wait comes before the tap, so that a lock left by the previous pick has run out.
  void take(Vec2 tool) {
    game.wait(1.3);
    game.tap(tool);
  }
  // Goes left to x 100 and then right to x 660, so wherever it starts it crosses all four sample
  // points, which lie between x 150 and 384.
  void strokeAcrossFrom(Vec2 start) {
    game.down(start);
    game.slide({100, start.y}, 3);
    game.slide({660, start.y}, 3);
    game.up();
  }
  std::vector<Pixel> row() { return {game.pixel(kPaper), game.pixel(kBody), game.pixel(kPatch), game.pixel(kHeart)}; }

  Game game{{.seed = teddySeed(), .screen = kScreen}};
};

TEST_F(Colouring, PaintStaysInTheFrontMostPartThatItsStrokeBeganIn) {
  strokeAcrossFrom(kBody);
  take(kRedPencil);
  strokeAcrossFrom({20, 470});
  EXPECT_THAT(row(), ElementsAre(kWhite, kWhite, kWhite, kWhite)) << "there was no tool, and then no paper";

  strokeAcrossFrom(kPatch);
  EXPECT_THAT(row(), ElementsAre(kWhite, kWhite, kRed, kWhite));
  take(kBluePencil);
  strokeAcrossFrom(kBody);
  EXPECT_THAT(row(), ElementsAre(kWhite, kBlue, kRed, kWhite));

  // Inside the head's box, but beside the head.
  game.drag({220, 680}, kPaper);
  // The pencil is still the blue one. Both drags begin on the paper, so the second must leave the
  // head white although it runs into it.
  game.drag({220, 680}, {384, 740});
  EXPECT_THAT(row(), ElementsAre(kBlue, kBlue, kRed, kWhite));
  EXPECT_EQ(game.pixel({300, 680}), kWhite);
}

TEST_F(Colouring, TheEraserRubsOutOneAreaAtATime) {
  take(kRedPencil);
  // The heart is never a starting point, so it stays white throughout and shows any stroke that
  // spills over.
  for (const Vec2 start : {kPaper, kBody, kPatch}) strokeAcrossFrom(start);
  take(kEraser);
  strokeAcrossFrom(kBody);
  EXPECT_THAT(row(), ElementsAre(kRed, kWhite, kRed, kWhite));
  strokeAcrossFrom(kPaper);
  EXPECT_THAT(row(), ElementsAre(kWhite, kWhite, kRed, kWhite));
}

TEST_F(Colouring, ThePencilsPageUpToTheLastThreeAndTheEraserKeepsItsSize) {
  game.wait(1.3);
  // Measured before the first tap, so a change of size that picking and dropping the eraser leaves
  // behind is noticed.
  const Vec2 eraserSize = game.look().any("Color_Eraser.png").box.size();
  game.tap(kEraser);
  game.wait(0.3);
  game.tap(kRedPencil);
  EXPECT_THAT(game.look().any("Color_Eraser.png").box.size(), IsAt(eraserSize));

  game.tap(kNext);
  EXPECT_EQ(game.timesPlayed("UiClick.mp3"), 0) << "picking a pencil locks the arrows";
  // Only three of the five presses click: the third brings the last pencils, and the other two
  // find nothing further.
  for (int press = 0; press < 5; ++press) take(kNext);
  EXPECT_EQ(game.timesPlayed("UiClick.mp3"), 3);
  EXPECT_EQ(game.look().all("Color_Pencil1.png").size(), 3);
  // The same place now holds another pencil, which is why the heart does not turn red.
  take(kRedPencil);
  strokeAcrossFrom(kHeart);
  EXPECT_EQ(game.pixel(kHeart), (Pixel{20, 206, 209, 255}));
}

TEST(ColouringBook, ASecondTapOnTheEraserOrOnDoneChangesNothing) {
  Game game({.screen = kScreen});
  game.wait(1.3);
  game.tap(kEraser);
  game.wait(0.3);
  game.tap(kEraser);
  EXPECT_EQ(game.timesPlayed("ClickSoft.mp3"), 1) << "the eraser";

  const Vec2 done = game.placeOf("setting_Next.png");
  game.tap(done);
  game.wait(1.5);
  game.tapOn("settingClose.png");
  game.tap(done);  // as the checklist flies off
  game.wait(2);
  EXPECT_THAT(game.rows(), ElementsAre(3));
  EXPECT_EQ(game.screen(), "HandBandageView");
}

TEST(ColouringBook, EveryPartOfEveryPageCanBeReached) {
  std::set<std::string> pages;
  for (std::uint32_t seed = 1; seed < 60 && pages.size() < 6; ++seed) {
    Game game({.seed = seed, .screen = kScreen});
    const std::string page = game.look().any("*Border.png").file;
    // Different seeds can draw the same page, and a page already searched is skipped.
    if (!pages.insert(page).second) continue;
    game.wait(1.3);
    game.tap(kRedPencil);
    for (int number = 1; const Seen& part : game.look().all("obj*")) {
      const std::string hit = fmt::format("Tap Part No : {}", number++);
      // The log keeps earlier taps, so a part that was hit while another was being searched for
      // counts at once.
      const auto reached = [&] { return std::ranges::count(game.logLines(), hit) > 0; };
      // Parts can be irregular or partly covered, so one tap in the middle may miss. The grid
      // starts 20 inside the box and steps by 28: a box 100 wide is tapped at 20, 48 and 76 from
      // its left edge.
      for (float y = part.box.min.y + 20; y < part.box.max.y && !reached(); y += 28) {
        for (float x = part.box.min.x + 20; x < part.box.max.x && !reached(); x += 28) game.tap({x, y});
      }
      EXPECT_TRUE(reached()) << page << ", " << part.file;
    }
  }
  EXPECT_EQ(pages.size(), 6);
}

TEST(ColouringBook, AnUnusableEntryLeavesABlankPageThatCanStillBeFinished) {
  const auto teddy = [](const std::string& total, const std::string& parts) {
    return "<key>Teddy</key><dict><key>TotalParts</key>" + total +
           "<key>BorderName</key><string>TeddyBorder.png</string><key>Parts</key><dict>" + parts + "</dict></dict>";
  };
  const std::pair<std::string, const char*> books[] = {
      {"", "Teddy"},
      {teddy("<integer>30</integer>", ""), "30 parts"},
      {teddy("<string>many</string>", ""), "must be number"},
      {teddy("<integer>1</integer>", "<key>Part2</key><dict/>"), "Part1"},
  };
  const std::uint32_t seed = teddySeed();
  const Scratch assets;
  // Links every built asset into the scratch folder, so that the book alone can be replaced.
  for (const auto& file : std::filesystem::directory_iterator(builtAssets())) {
    std::filesystem::create_symlink(absolute(file.path()), assets / file.path().filename());
  }
  for (const auto& [book, reason] : books) {
    // In the first round this name is a link, and writing without removing it would overwrite the
    // built file it points to.
    std::filesystem::remove(assets / "PictuerThecolor.plist");
    std::ofstream(assets / "PictuerThecolor.plist") << "<plist><dict>" << book << "</dict></plist>";
    std::vector<std::string> log;
    // The log is declared before the game because the callback holds a reference to it and must
    // not outlive it.
    Stage game({.seed = seed, .screen = kScreen, .assetFolder = assets.path()},
               {.onLog = [&log](const std::string& line) { log.push_back(line); }});
    EXPECT_THAT(log, Contains(testing::AllOf(HasSubstr("is left out"), HasSubstr(reason))));
    EXPECT_FALSE(game.look().find("obj*") || game.look().find("*Border.png"));
    EXPECT_TRUE(game.solve());
    EXPECT_THAT(game.texts(Event::error), IsEmpty());
  }
}

TEST(PixelCollision, RoundSpritesMeetOnlyWhereTheirPixelsDo) {
  Game game({.screen = kScreen});
  engine::Layer layer;
  engine::Sprite* first = layer.addSprite("dummy_dot.png", {100, 100}, {.scale = 4});
  engine::Sprite* second = layer.addSprite("dummy_dot.png", {}, {.scale = 4});
  const auto tester = game::PixelCollision::getInstance();
  // At (75, 75) the centres are about 106 apart, so the round dots miss each other while their
  // square boxes still overlap.
  const struct {
    Vec2 offset;
    bool boxes, pixels;
  } cases[] = {{{70, 0}, true, true}, {{75, 75}, true, false}, {{100, 0}, false, false}};
  for (const auto& [offset, boxes, pixels] : cases) {
    second->setPosition(first->position() + offset);
    EXPECT_EQ(tester->collidesWithSprite(first, second, false), boxes);
    EXPECT_EQ(tester->collidesWithSprite(first, second), pixels);
  }

  EXPECT_TRUE(tester->collidesWithPoint(second, second->position())) << "it has its own colours back";
  // A tint without red makes the same point stop counting as a hit, so the answer depends on the
  // colour as drawn.
  second->setTint({0, 255, 255});
  EXPECT_FALSE(tester->collidesWithPoint(second, second->position()));
}

}  // namespace
}  // namespace stage
