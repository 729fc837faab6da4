// The face's screens, moment by moment, and the draws that they make.
#include <memory>

#include "stage/storyboard.h"

namespace stage {
namespace {

using namespace story;

constexpr Vec2 kCentre{384, 512};
constexpr Vec2 kParked{1e8, 1e8};
constexpr Vec2 kToolHome{107.52, 356.17};
constexpr Vec2 kPlate{0, 334.68};
constexpr Vec2 kMouth{393.22, 577.25};
constexpr Vec2 kSyringeHome{624.64, 492.04};
constexpr Vec2 kTubeHome{92.16, 494.34};
constexpr Vec2 kHoles[] = {{261.12, 745.36}, {247.81, 539.63}, {251.9, 276.34}, {234.5, 99.79},
                           {570.37, 733.84}, {516.1, 487.44},  {512, 172.71}};

// The number in a file name such as "DBM_PhotoDrop3.png": the first run of digits after the given prefix.
int numberIn(const std::string& file, const std::string& prefix) {
  return std::atoi(file.c_str() + std::min(prefix.size(), file.size()));
}

int wantedColour() { return globals().at("WhichTubeLiquid"); }

// ---- What shows, on these screens.

// Some that shows is turned so far.
See turned(const std::string& pattern, float degrees, float within = 2) {
  return {fmt::format("{} is turned {} degrees", pattern, degrees), [=](const Game& game) {
            return std::ranges::any_of(game.look().all(pattern),
                                       [&](const Seen& thing) { return std::abs(thing.rotation - degrees) <= within; });
          }};
}
// Every one that shows stands on its head.
See upsideDown(const std::string& pattern) {
  return {pattern + " is flipped upside down", [=](const Game& game) {
            const std::vector<Seen> all = game.look().all(pattern);
            return !all.empty() && std::ranges::all_of(all, [](const Seen& thing) { return thing.flipY; });
          }};
}
// The patient's head stands there: where the patient's scale and offset put it.
See headAt(Vec2 place) {
  return {fmt::format("the patient's head stands at ({}, {})", place.x, place.y), [=](const Game& game) {
            return std::ranges::any_of(game.look().skeletons("jsonCharacter*"),
                                       [&](const Animated& head) { return glm::distance(head.place, place) < 1; });
          }};
}
See rowsShown(std::vector<int> rows) {
  return {fmt::format("the checklist has shown {} rows, and no more", rows.size()),
          [=](const Game& game) { return game.rows() == rows; }};
}
See onScreen(std::set<std::string> screens) {
  return {"the next screen is one of the treatments",
          [=](const Game& game) { return screens.contains(game.screen()); }};
}

// Each pimple that the cream has covered has gone and left its dab, one for each squeeze of the tube.
See creamedPimples(std::size_t least) {
  return {fmt::format("at least {} pimples have gone under their dabs of cream", least), [=](const Game& game) {
            const Sight sight = game.look();
            const std::size_t dabs = sight.all("FSV_UseTool2_2.png").size();
            return dabs >= least && dabs == std::size_t(game.timesPlayed("sfxTubeOut.mp3")) &&
                   sight.all("Pimple_[0-9]*").size() + dabs == 12 && sight.all("Pimple_Done_*").size() == 12;
          }};
}

// Small viruses that lie inside the net.
See inTheNet(std::size_t count) {
  return {fmt::format("{} viruses lie in the net", count), [=](const Game& game) {
            const Sight sight = game.look();
            const Rect net = sight.any("FSV1_NetUp.png").box;
            return std::ranges::count_if(sight.all("FSV1_BloodShell[89].png"), [&](const Seen& virus) {
                     return virus.box.size().x < 90 && net.contains(virus.centre());
                   }) == std::ptrdiff_t(count);
          }};
}

// One germ is out at one of these holes.
See germAtHole(int first, int last) {
  return {fmt::format("a germ is out at one of holes {} to {}", first, last), [=](const Game& game) {
            return std::ranges::any_of(game.look().all("FSB2_Jurms?.png"), [&](const Seen& germ) {
              for (int hole = first; hole <= last; ++hole) {
                if (glm::distance(germ.place, kHoles[hole - 1]) < 1) return true;
              }
              return false;
            });
          }};
}

// The framed drop and the liquid in the tube have the wanted colour.
See framedDropIsWanted() {
  return {"the framed drop and the tube's liquid are of the wanted colour", [](const Game& game) {
            const int colour = wantedColour();
            const Sight sight = game.look();
            return sight.all("DBM_PhotoDrop?.png").size() == 1 &&
                   sight.find(fmt::format("DBM_PhotoDrop{}.png", colour)) &&
                   sight.any("DBM_ProgressItem?.png").file == fmt::format("DBM_ProgressItem{}.png", colour);
          }};
}
See dropsShowWhetherWanted() {
  return {"the wanted drops look wanted and the others do not", [](const Game& game) {
            const int colour = wantedColour();
            const Sight sight = game.look();
            const auto wanted = sight.all("DBM_ColorDrop?.png"), others = sight.all("DBM_ColorDrop?_1.png");
            return !wanted.empty() && !others.empty() && std::ranges::all_of(wanted, [&](const Seen& drop) {
              return numberIn(drop.file, "DBM_ColorDrop") == colour;
            }) && std::ranges::none_of(others, [&](const Seen& drop) {
              return numberIn(drop.file, "DBM_ColorDrop") == colour;
            });
          }};
}
// The tube glows in the colour of the drop that it caught.
See tubeGlows(bool wanted) {
  return {wanted ? "the tube glows in the wanted colour" : "the tube glows in another colour", [=](const Game& game) {
            const auto glow = game.look().all("DBM_ProgressItem?_1.png");
            return glow.size() == 1 && (numberIn(glow[0].file, "DBM_ProgressItem") == wantedColour()) == wanted;
          }};
}
// The tube care's tube holds the wanted colour, and pours it.
See tubeOfWantedColour() {
  return {"the tube holds the wanted colour", [](const Game& game) {
            const int colour = std::max(wantedColour(), 1);
            const Sight sight = game.look();
            return sight.find(fmt::format("DBM_ProgressItem{}.png", colour)) &&
                   sight.any("DBM_TubeFillDummy?.png").file == fmt::format("DBM_TubeFillDummy{}.png", colour);
          }};
}

// The halves of a bad item that was cut.
See junkHalves() {
  return {"the halves of a bad item show", [](const Game& game) {
            return game.shows("MiniGameSlice_Head_use_[89]_?.png") || game.shows("MiniGameSlice_Head_use_1[01]_?.png");
          }};
}

// The first bar of this picture stands near so many percent: for a bar that is filling, a step moves it a little.
See fillingAt(float percent, float within, const std::string& pattern = "BCM_Progressbar.png") {
  return {fmt::format("{} is about {} % full", pattern, percent), [=](const Game& game) {
            const auto bar = game.look().any(pattern).percent;
            return bar && std::abs(*bar - percent) <= within;
          }};
}
// Something of this picture is there and not hidden, on the screen or off it.
bool placed(const Game& game, const std::string& pattern) {
  const Sight sight = game.look();
  return std::ranges::any_of(sight.everything(),
                             [&](const Seen& thing) { return thing.visible && fits(pattern, thing.file); });
}
int tagOf(const Game& game, const std::string& pattern) { return game.look().any(pattern).tag; }

// In the moment just come to, one praise voice was heard, or none.
// In the moment just come to, one germ's squash was heard: one of the four, drawn.
See oneSquash() {
  return {"one of kill_germs_1.mp3 to kill_germs_4.mp3 is heard", [](const Game& game) {
            return std::ranges::count_if(game.sinceTheMoment(Event::sound), [](const std::string& file) {
                     return fits("kill_germs_[1-4].mp3", file);
                   }) == 1;
          }};
}

// The germs of the holes, watched as they pop out and go back in: each stays between its side's holes and the place
// 120 inside them, where it hides, but for the start of its 0.3 s way back in, which eases in by first drawing back
// a tenth of the way out.
const Watch kHoleGerms{"FSB2_Jurms?.png"};
See germsKeepToTheirHoles() {
  constexpr float kDrawBack = 0.1f * 120 + 1;
  return {"each germ keeps between the holes of its side and 120 inside them", [](const Game&) {
            return kHoleGerms.tracks->size() == 2 && std::ranges::all_of(*kHoleGerms.tracks, [&](const auto& entry) {
                     const Watch::Track& track = entry.second;
                     if (track.most.x < 384)
                       return track.least.x >= 234.5f - 120 - 1 && track.most.x <= 261.12f + kDrawBack;
                     return track.least.x >= 512 - kDrawBack && track.most.x <= 570.37f + 120 + 1;
                   });
          }};
}

// ---- Ways to a moment, on these screens.

// Lets the clock run, untouched, until this holds.
Reach stepUntil(std::string what, std::function<bool(const Game&)> done, double seconds = 10) {
  return [=](Game& game) {
    for (const double end = game.time() + seconds; !done(game) && game.time() < end;) game.step();
    EXPECT_TRUE(done(game)) << what << " did not come in " << seconds << " s";
  };
}
constexpr double kStep = 1 / 60.;

// Takes the tool, brings it there in one move and lets it go: what it does there begins in the move's step.
Reach takeTo(const std::string& tool, Vec2 point) {
  return [=](Game& game) {
    game.down(game.placeOf(tool));
    game.move(point);
    game.up();
  };
}
// Takes the tool and brings the finger there in one move, without passing over anything on the way.
std::function<void(Game&, Vec2)> jumpWith(const std::string& tool) {
  return [=](Game& game, Vec2 point) {
    game.down(game.placeOf(tool));
    game.move(point);
    game.wait(0.1);
  };
}

Reach playUntilTreatment() {
  return playUntil("a treatment", [](const Game& game) { return game.screen() != "FaceSurgeryView"; });
}

// Cuts one item of these kinds that flies clear of every other with a short stroke across it, and notes its kind.
// Then waits until this holds, or for a few steps.
int cutClear(Game& game, const std::vector<std::string>& kinds, const std::function<bool()>& until) {
  const auto whole = [&] {
    std::vector<Seen> items = game.look().all("MiniGameSlice_Head_use_?.png");
    for (const Seen& item : game.look().all("MiniGameSlice_Head_use_??.png")) items.push_back(item);
    return items;
  };
  for (const double giveUp = game.time() + 60; game.time() < giveUp; game.step()) {
    for (const std::string& kind : kinds) {
      for (const Seen& item : game.look().all(kind)) {
        const Vec2 at = item.centre();
        const Rect stroke = Rect::around(at, {320, 320});
        if (at.y < 300 || at.y > 800 ||
            std::ranges::count_if(whole(), [&](const Seen& other) { return other.box.meets(stroke); }) > 1)
          continue;
        game.down(at - Vec2{20, 0});
        game.slide(at + Vec2{20, 0}, 2);
        game.up();
        for (int steps = 0; steps < 30 && !until(); ++steps) game.step();
        return numberIn(item.file, "MiniGameSlice_Head_use_");
      }
    }
  }
  ADD_FAILURE() << "no item of the kinds came clear of the others";
  return 0;
}
void cutJunk(Game& game) {
  cutClear(game, {"MiniGameSlice_Head_use_[89].png", "MiniGameSlice_Head_use_1[01].png"},
           [&] { return game.shows("FruitNinjaJugRed.png"); });
}
// The kind of the good item that was cut last, other than the first kind, which the demonstration shows.
const auto kCutKind = std::make_shared<int>(0);
void cutGood(Game& game) {
  *kCutKind = cutClear(game, {"MiniGameSlice_Head_use_[2-7].png"}, [] { return false; });
}
See halvesOfTheCut() {
  return {"the two halves of the item cut show", [](const Game& game) {
            return game.shows(fmt::format("MiniGameSlice_Head_use_{}_1.png", *kCutKind)) &&
                   game.shows(fmt::format("MiniGameSlice_Head_use_{}_2.png", *kCutKind));
          }};
}

// Holds the tube far from every drop until an unwanted one is at the rim, and catches that.
void catchUnwanted(Game& game) {
  game.down(game.placeOf("DBM_Tube.png"));
  for (const double giveUp = game.time() + 120; game.timesPlayed("sfxDropWrong.mp3") == 0 && game.time() < giveUp;) {
    float x = 45;
    for (const Seen& drop : game.look().all("DBM_ColorDrop*"))
      x = std::abs(drop.centre().y - 200) < 70 && drop.centre().x < 150 ? 720 : x;
    for (const Seen& drop : game.look().all("DBM_ColorDrop?_1.png"))
      x = std::abs(drop.centre().y - 210) < 30 ? drop.centre().x : x;
    game.move({x, 50});
  }
  game.up();
  EXPECT_EQ(game.timesPlayed("sfxDropWrong.mp3"), 1) << "no unwanted drop was caught";
}

// A caught drop is sliding into the tube, from where it waits.
bool dropInTheTube(const Game& game) {
  const Sight sight = game.look();
  return std::ranges::any_of(sight.everything(), [](const Seen& drop) {
    return drop.visible && fits("DBM_ColorDrop*.png", drop.file) && glm::distance(drop.position, Vec2{61, 352}) < 8;
  });
}
// Holds the tube under the wanted drops and away from the others until it is full, and keeps holding it.
void holdUntilFull(Game& game) {
  game.down(game.placeOf("DBM_Tube.png"));
  for (const double giveUp = game.time() + 120;
       game.percentOf("DBM_ProgressItem?.png") < 100 && game.time() < giveUp;) {
    float x = game.fingers().begin()->second.x;
    for (const Seen& drop : game.look().all("DBM_ColorDrop?_1.png"))
      if (std::abs(drop.centre().y - 210) < 70 && std::abs(drop.centre().x - x) < 80)
        x = drop.centre().x < 384 ? 700 : 60;
    for (const Seen& drop : game.look().all("DBM_ColorDrop?.png"))
      if (std::abs(drop.centre().y - 210) < 30) x = drop.centre().x;
    game.move({std::clamp(x, 45.f, 725.f), 50});
  }
  EXPECT_EQ(game.percentOf("DBM_ProgressItem?.png"), 100) << "the tube was not filled";
}
// The drops that have come by the win: each drop's picture is tagged with the count of drops made.
const auto kDropsAtTheWin = std::make_shared<int>(0);
int newestDrop(const Game& game) {
  int newest = 0;
  const Sight sight = game.look();
  for (const Seen& drop : sight.everything())
    if (fits("DBM_ColorDrop*.png", drop.file)) newest = std::max(newest, drop.tag);
  return newest;
}
void noteDrops(Game& game) { *kDropsAtTheWin = newestDrop(game); }
See noDropSinceTheWin() {
  return {"no drop has come since the win",
          [](const Game& game) { return *kDropsAtTheWin > 0 && newestDrop(game) == *kDropsAtTheWin; }};
}
// The finger that held the tube as it filled slides on: the tube is no longer held, and stays.
const auto kTubeAtTheWin = std::make_shared<float>(0);
void slideOn(Game& game) {
  ASSERT_FALSE(game.fingers().empty()) << "the finger let the tube go before it was full";
  *kTubeAtTheWin = game.look().any("DBM_Tube.png").position.x;
  game.slide({*kTubeAtTheWin < 384 ? 600.f : 150.f, game.fingers().begin()->second.y}, 10);
}
See tubeStaysPut() {
  return {"the tube stays where it was filled", [](const Game& game) {
            return std::abs(game.look().any("DBM_Tube.png").position.x - *kTubeAtTheWin) < 0.5f;
          }};
}

// How long ago a sound of this pattern was last heard.
double sinceHeard(const Game& game, const std::string& pattern) {
  for (auto event = game.events().rbegin(); event != game.events().rend(); ++event) {
    if (event->kind == Event::sound && fits(pattern, event->text)) return game.time() - event->time;
  }
  return 1e9;
}
// The bar goes from so much by so much in so long, from when this sound was heard.
See barSince(const std::string& sound, float from, float by, float seconds,
             const std::string& bar = "BCM_Progressbar.png") {
  return {fmt::format("{} goes from {} % by {} % in {} s from {}", bar, from, by, seconds, sound),
          [=](const Game& game) {
            // A step's worth either way: what a touch sets going moves on in the touch's own step.
            const float along = std::min(sinceHeard(game, sound) / seconds, 1.);
            return std::abs(game.percentOf(bar) - (from + by * along)) <= std::abs(by) / seconds / 60 + 0.3f;
          }};
}

// The viruses that the net has caught, as they were before they were caught, in turn: each time that the net is
// heard to catch, the one that has gone from nearest its mouth.
const auto kCaught = std::make_shared<std::vector<std::string>>();
Reach noting(Reach reach) {
  return [=](Game& game) {
    const auto free = [&] {
      std::vector<Seen> viruses = game.look().all("FSV1_BloodShell[89].png");
      std::erase_if(viruses, [](const Seen& virus) { return virus.box.size().x < 90; });
      return viruses;
    };
    if (game.timesPlayed("sfxkillJerms.mp3") == 0) kCaught->clear();
    auto before = std::make_shared<std::vector<Seen>>(free());
    auto heard = std::make_shared<int>(game.timesPlayed("sfxkillJerms.mp3"));
    game.afterStep = [&game, free, before, heard] {
      std::vector<Seen> now = free();
      if (game.timesPlayed("sfxkillJerms.mp3") > *heard) {
        ++*heard;
        const Vec2 mouth = game.look().any("FSV1_NetUp.png").centre() + Vec2{45, 35};
        std::optional<Seen> gone;
        for (const Seen& virus : *before) {
          if (std::ranges::any_of(now, [&](const Seen& still) { return still.node == virus.node; })) continue;
          if (!gone || glm::distance(virus.centre(), mouth) < glm::distance(gone->centre(), mouth)) gone = virus;
        }
        kCaught->push_back(gone ? gone->file : "nothing");
      }
      *before = std::move(now);
    };
    reach(game);
    game.afterStep = nullptr;
  };
}
constexpr Vec2 kNetMouth{194, 133};
constexpr Vec2 kCaughtPlaces[] = {{162, 34}, {225, 40}, {195, 36}, {146, 50},
                                  {177, 30}, {242, 65}, {194, 50}, {177, 33}};
// Each virus caught lies at its place in the net, at 0.6 of its size, as the kind of virus that it was.
See caughtLieInTheNet() {
  return {"each virus caught lies at its place in the net, as the virus that it was", [](const Game& game) {
            const Sight sight = game.look();
            for (std::size_t catches = 0; catches < kCaught->size(); ++catches) {
              if (std::ranges::none_of(sight.all((*kCaught)[catches]), [&](const Seen& virus) {
                    return glm::distance(virus.position, kCaughtPlaces[catches]) < 1 &&
                           std::abs(virus.scale.x - 0.6f) < 0.01f && virus.z == -1;
                  }))
                return false;
            }
            return !kCaught->empty();
          }};
}
See bothVirusesCaught() {
  return {"the net has caught viruses of both kinds", [](const Game&) {
            return std::ranges::count(*kCaught, "FSV1_BloodShell8.png") > 0 &&
                   std::ranges::count(*kCaught, "FSV1_BloodShell9.png") > 0;
          }};
}
// The last virus caught is on its way from the net's mouth to its place, in 1 s.
See slidingIntoTheNet(std::size_t catches) {
  return {"the virus caught slides from the net's mouth to its place", [=](const Game& game) {
            const float along = std::min(sinceHeard(game, "sfxkillJerms.mp3") / 1., 1.);
            const Vec2 place = glm::mix(kNetMouth, kCaughtPlaces[catches - 1], along);
            const Sight sight = game.look();
            return std::ranges::any_of(sight.all("FSV1_BloodShell[89].png"),
                                       [&](const Seen& virus) { return glm::distance(virus.position, place) < 2.5f; });
          }};
}
// Where a thing thrown from there to there, so high in one jump, is so far along its throw.
constexpr Vec2 thrown(Vec2 from, Vec2 to, float height, float along) {
  return {from.x + (to.x - from.x) * along, from.y + (to.y - from.y) * along + height * 4 * along * (1 - along)};
}
// The demonstration's item, half way through its throw, where it is cut.
constexpr Vec2 kDemoCut = thrown({384, -400}, {50, -400}, 800, 0.5f);
// Some item stands half way through a throw from one of the three lanes to one of the two sides.
See thrownHalfWay() {
  return {"an item is half way through its throw", [](const Game& game) {
            const Sight sight = game.look();
            std::vector<Seen> items = sight.all("MiniGameSlice_Head_use_?.png");
            for (const Seen& item : sight.all("MiniGameSlice_Head_use_??.png")) items.push_back(item);
            return std::ranges::any_of(items, [](const Seen& item) {
              for (const float lane : {384.f, 256.f, 340.f}) {
                for (const float side : {974.f, 50.f}) {
                  if (glm::distance(item.position, thrown({lane, -400}, {side, -500}, 1000, 0.5f)) < 8 && item.z == 10)
                    return true;
                }
              }
              return false;
            });
          }};
}
// Some cell has come so far, from 0 to 1, from the top right corner to the point where it bends.
See cellOnItsWay(float along) {
  return {fmt::format("a cell has come {} of the way to where it bends", along), [=](const Game& game) {
            const Sight sight = game.look();
            return std::ranges::any_of(sight.all("FSV1_BloodShell?.png"), [&](const Seen& cell) {
              const Vec2 at = cell.centre();
              const Vec2 least = glm::mix(Vec2{768, 1024}, Vec2{370, 755}, along),
                         most = glm::mix(Vec2{768, 1024}, Vec2{572, 755}, along);
              return at.x >= least.x - 1 && at.x <= most.x + 1 && std::abs(at.y - least.y) < 3;
            });
          }};
}

// ---- The storyboards.

const Storyboard kBoard[] = {
    {"FaceSurgeryView",
     {.screen = "FaceSurgeryView"},
     {
         {"the start",
          atStart,
          {shows("FSV_Background.png"), patient(Face::sad), shows("CharacterShadow.png"),
           showsCount("Pimple_[0-9]*", 12), hidden("FSV_UseTool2_2.png"), hidden("FSV_Plate.png"),
           hidden("FSV_ThmTool?.png"), hidden("FSV_UseTool*"), hidden("FSV_ThmMeterBack.png"),
           hidden("FSV_BottleTop.png"), hidden("Hand_Indication.png")},
          // The patient sits at 0.7 of its size, 10 to the right of the middle and 100 lower; the plate is folded
          // against the left edge, and the tools wait on it unpopped; the meter and the bottle wait off to the right.
          {{"FSV_Background.png", kCentre, 1},
           {.file = "Character_?_Body.png", .at = {394, 412}, .onScreen = true},
           {.file = "FSV_Plate.png", .at = kPlate, .scale = engine::Scale{0, 1}, .anchor = Vec2{0, 0.5}},
           {"FSV_ThmTool1.png", kToolHome, 0},
           {"FSV_ThmTool2.png", kToolHome, 0},
           {"FSV_ThmTool3.png", kToolHome, 0},
           {.file = "FSV_UseTool1.png", .at = kToolHome, .scale = 1, .rotation = 0, .visible = false},
           {.file = "FSV_UseTool2.png", .at = kToolHome, .scale = 1, .rotation = 120, .visible = false},
           {.file = "FSV_UseToolInjection.png", .at = kToolHome, .scale = 1, .visible = false},
           {.file = "FSV_UseTool1_1.png", .at = {95, 68}, .scale = 1, .visible = false},
           {.file = "FSV_UseTool1Progres.png", .at = {95, 68}, .scale = 1, .visible = false},
           {"FSV_ThmMeterBack.png", {768 + 687.1, 468.25}, 1},
           {"FSV_ThmProgress.png", {78, 210}, 1},
           {"FSV_ThmProgresUP.png", {78, 210}, 1},
           {.file = "DummyInterSect.png", .at = kMouth, .scale = 1, .visible = false},
           {"FSV_UseTool2_2.png", kParked, 1},
           {"FSV_BottleTop.png", {768 + 661.5, 623.3}, 1},
           {.file = "FSV_BottleBuch.png", .at = {75, 155}, .scale = 1, .z = -1},
           {.file = "FSV_BottleLiquid.png", .at = {75, 125}, .scale = 1, .anchor = Vec2{0.5, 0}, .z = -1},
           {.file = "FSV_UseTool3.png", .at = {75, -75}, .scale = 1, .z = -1, .visible = false},
           {.file = "FSV_BottleBack.png", .at = {75, 155}, .scale = 1, .z = -1},
           {.file = "FSV_UseTool3_2.png",
            .at = {68, 42},
            .scale = engine::Scale{1, 0},
            .anchor = Vec2{0.5, 1},
            .z = -1,
            .visible = false},
           {.file = "FSV_UseTool3_1.png", .at = {68, 50}, .scale = 1, .z = -1, .visible = false}}},
         // The plate unfolds 1 s in, in 0.5 s, and then the thermometer grows on it in 0.5 s.
         {"the thermometer pops up",
          after(1.75),
          {heard({"Panel_Entry.mp3"}), asked({"interstitialAd"})},
          {{.file = "FSV_Plate.png", .at = kPlate, .scale = 1, .anchor = Vec2{0, 0.5}},
           {.file = "FSV_ThmTool1.png", .at = kToolHome, .scale = 0.5f, .scaleWithin = 0.04f}}},
         // A second after the plate, the hand glides from the plate to the mouth in 1 s.
         {"the hand is half way to the mouth",
          after(0.75),
          {shows("FSV_Plate.png"), shows("FSV_ThmTool1.png"), hidden("FSV_ThmTool[23].png"),
           shows("Hand_Indication.png"), handOnTheWay(kPlate, kMouth), patient(Face::sad)},
          {{"FSV_ThmTool1.png", kToolHome, 1},
           {.file = "Hand_Indication.png",
            .at = (kPlate + kMouth) / 2.f,
            .scale = 0.5f,
            .rotation = 0,
            .anchor = Vec2{0.3, 1},
            .within = 8}}},
         {"the thermometer dropped away from the mouth",
          dragOn("FSV_ThmTool1.png", {200, 100}),
          {heard({"ClickSoft.mp3"})}},
         {"it has gone home",
          after(0.4),
          {shows("FSV_ThmTool1.png"), hidden("FSV_UseTool1.png")},
          {{"FSV_ThmTool1.png", kToolHome, 1}, {.file = "DummyInterSect.png", .at = kParked, .visible = false}}},
         {"the thermometer touches the mouth",
          then({after(0.4), takeTo("FSV_ThmTool1.png", kMouth + Vec2{80, 40})}),
          {heard({"ClickSoft.mp3"})}},
         // The meter slides in from the right in 0.5 s.
         {"the meter slides in",
          after(0.25),
          {},
          {{.file = "FSV_ThmMeterBack.png", .at = {768 + 687.1 - 1536 * (0.25 + 1.5 * kStep), 468.25}, .within = 14}}},
         {"the thermometer in the mouth",
          playUntilHeard("MeterUp.mp3"),
          {shows("FSV_UseTool1_2.png"), shows("FSV_UseTool1_1.png"), at("FSV_UseTool1_2.png", {458.75, 610.65}),
           at("FSV_ThmMeterBack.png", {687.1, 468.25}), shows("FSV_ThmProgresUP.png"), hidden("FSV_Plate.png"),
           hidden("FSV_ThmTool1.png"), patient(Face::sad), heard({"MeterUp.mp3"})},
          {{"FSV_UseTool1_2.png", {458.75, 610.65}, 1},
           {"FSV_UseTool1_1.png", {95, 68}, 1},
           {"FSV_ThmMeterBack.png", {687.1, 468.25}, 1},
           {"FSV_ThmProgresUP.png", {78, 210}, 1},
           {.file = "FSV_Plate.png", .at = kPlate, .scale = engine::Scale{0, 1}, .anchor = Vec2{0, 0.5}},
           {.file = "DummyInterSect.png", .at = kParked, .visible = false}}},
         // A second on, the meter and the thermometer's bar fill in 2 s.
         {"the temperature is half way up",
          after(1),
          {fillingAt(50, 1.5, "FSV_ThmProgress.png"), fillingAt(50, 1.5, "FSV_UseTool1Progres.png")},
          {{"FSV_UseTool1Progres.png", {95, 68}, 1}, {"FSV_ThmProgress.png", {78, 210}, 1}}},
         {"the temperature has risen",
          after(1.05),
          {filled(100, "FSV_ThmProgress.png"), filled(100, "FSV_UseTool1Progres.png"), heard({"Panel_Entry.mp3"})}},
         {"row 1",
          then({playUntilRows(1), after(1.3)}),
          {checklist(1)},
          {{"FSV_ThmMeterBack.png", {768 + 687.1, 468.25}, 1}, {"FSV_ThmTool2.png", kToolHome, 1}}},
         {"the cream is offered",
          closeChecklist,
          {shows("FSV_Plate.png"), shows("FSV_ThmTool2.png"), hidden("FSV_ThmTool[13].png"), hidden("FSV_UseTool1*"),
           hidden("FSV_ThmMeterBack.png"), shows("Hand_Indication.png"), handOnTheWay(kPlate, kMouth)},
          // The cream's box is smaller than the thermometer's.
          {{.file = "FSV_Plate.png", .at = kPlate, .scale = 1, .anchor = Vec2{0, 0.5}},
           {.file = "DummyInterSect.png", .at = kParked, .scale = 0.7f, .visible = false}}},
         {"the cream tube held",
          holdOver("FSV_ThmTool2.png", {600, 250}),
          {shows("FSV_UseTool2.png"), turned("FSV_UseTool2.png", 120), at("FSV_UseTool2.png", {620, 280}),
           hidden("FSV_ThmTool2.png"), hidden("Hand_Indication.png"), patient(Face::asleep),
           showsCount("Pimple_[0-9]*", 12), heard({"ClickSoft.mp3"})},
          // The tube rides 20 right of the finger and 30 above it, and its box 100 right and 10 below.
          {{"FSV_UseTool2.png", {620, 280}, 1, 120},
           {.file = "DummyInterSect.png", .at = {700, 240}, .scale = 0.7f, .visible = false}}},
         {"the tube let go has gone home",
          then({lift(), after(0.4)}),
          {shows("FSV_ThmTool2.png"), hidden("FSV_UseTool2.png")}},
         {"three pimples creamed",
          playUntilHeard("sfxTubeOut.mp3", 3),
          {creamedPimples(3), shows("FSV_UseTool2.png"), patient(Face::asleep)}},
         {"the twelfth pimple creamed",
          playUntilShows("ESV_Clock.png"),
          {creamedPimples(12), hidden("Pimple_[0-9]*"), patient(Face::sad), showsCount("ESV_ClockItem1.png", 2),
           inFront("ESV_Clock.png", "Character_?_Body.png"), heard({"Clock_Timer.mp3"})},
          {{"ESV_Clock.png", kCentre, 1},
           {.file = "ESV_ClockItem1.png", .at = {359.42, 475.15}, .rotation = 0, .anchor = Vec2{0.5, 0}},
           {.file = "Tv_PopupBG.png", .at = kCentre, .scale = 1, .onScreen = true}}},
         // The clock's cover fades in over 0.5 s, and its hand goes round in 3 s.
         {"the cover is half faded in", after(0.25), {opacity("Tv_PopupBG.png", 110, 145)}},
         {"the clock's hand has gone half round",
          after(1.25),
          {turned("ESV_ClockItem1.png", 0), turned("ESV_ClockItem1.png", 180, 10), hidden("FSV_Plate.png"),
           opacity("Tv_PopupBG.png", 255), inFront("ESV_Clock.png", "Tv_PopupBG.png")},
          // The player comes to the twelfth pimple a step or two before it is seen.
          {{.file = "ESV_ClockItem1.png",
            .at = {359.42, 475.15},
            .rotation = 180,
            .anchor = Vec2{0.5, 0},
            .turnWithin = 6},
           {.file = "FSV_Plate.png", .at = kPlate, .scale = engine::Scale{0, 1}, .anchor = Vec2{0, 0.5}}}},
         {"row 2",
          then({playUntilRows(2), after(1.3)}),
          {checklist(2), hidden("ESV_Clock.png"), heard({"Panel_Entry.mp3"})}},
         {"the syringe is offered",
          closeChecklist,
          {shows("FSV_ThmTool3.png"), hidden("FSV_ThmTool[12].png"), hidden("FSV_UseTool2.png"), hintFigure(kToolHome),
           creamedPimples(12)},
          {{"FSV_ThmTool3.png", kToolHome, 1}, {"Hand_Indicat*", kToolHome, 0.2f}}},
         {"the empty syringe held",
          holdOver("FSV_ThmTool3.png", {300, 300}),
          {shows("FSV_UseToolInjection.png"), at("FSV_UseToolInjection.png", {320, 330}), hidden("FSV_ThmTool3.png"),
           noHintFigure(), heard({"ClickSoft.mp3"})},
          // Its box rides 10 right of the finger and 60 above it, at its full size again.
          {{"FSV_UseToolInjection.png", {320, 330}, 1},
           {.file = "DummyInterSect.png", .at = {310, 360}, .scale = 1, .visible = false}}},
         {"the bottle has come",
          after(0.2),
          {at("FSV_BottleTop.png", {661.5, 623.3}), shows("FSV_BottleLiquid.png"), shows("arrow.png"),
           upsideDown("arrow.png")},
          // The arrow hops in place, 5 high.
          {{"FSV_BottleTop.png", {661.5, 623.3}, 1},
           {.file = "arrow.png",
            .at = {659.46, 510.48},
            .scale = 0.4f,
            .rotation = 0,
            .anchor = Vec2{0.5, 0},
            .flipY = true,
            .within = 6}}},
         {"the syringe let go has gone home",
          then({lift(), after(1.1)}),
          {shows("FSV_ThmTool3.png"), hidden("FSV_UseToolInjection.png"), hidden("arrow.png"),
           at("FSV_BottleTop.png", {661.5, 623.3}), hintFigure(kToolHome)},
          {{"FSV_BottleTop.png", {661.5, 623.3}, 1}}},
         // The syringe goes down into the bottle in 1 s and then draws the medicine up in 1 s.
         {"the syringe begins to draw",
          playUntilHeard("InjectionIn.mp3"),
          {heard({"InjectionIn.mp3"})},
          {{.file = "FSV_UseTool3.png", .at = {75, 25}, .scale = 1, .z = -1, .mayBeCovered = true, .within = 1}}},
         {"half drawn",
          after(0.5),
          {drawnInOrder({"FSV_BottleBuch.png", "FSV_BottleLiquid.png", "FSV_UseTool3_2.png", "FSV_UseTool3_1.png",
                         "FSV_UseTool3.png", "FSV_BottleBack.png", "FSV_BottleTop.png"})},
          {{.file = "FSV_BottleLiquid.png",
            .at = {75, 125},
            .scale = engine::Scale{1, 0.5},
            .anchor = Vec2{0.5, 0},
            .mayBeCovered = true,
            .scaleWithin = 0.03f},
           {.file = "FSV_UseTool3_2.png",
            .at = {68, 42},
            .scale = engine::Scale{1, 0.5},
            .anchor = Vec2{0.5, 1},
            .mayBeCovered = true,
            .scaleWithin = 0.03f},
           {.file = "FSV_UseTool3_1.png", .at = {68, 25}, .mayBeCovered = true, .within = 1.5}}},
         {"the syringe draws from the bottle",
          after(0.6),
          {shows("FSV_UseTool3.png"), inFront("FSV_BottleTop.png", "FSV_UseTool3.png"), shows("FSV_UseTool3_2.png"),
           hidden("FSV_BottleLiquid.png"), hidden("FSV_UseToolInjection.png"), hidden("FSV_Plate.png"),
           hidden("arrow.png"), noHintFigure()}},
         // Three seconds after it has drawn, it rises 70 in 1 s.
         {"the syringe rises in the bottle",
          after(2.4),
          {},
          {{.file = "FSV_UseTool3.png", .at = {75, -10}, .mayBeCovered = true, .within = 2}}},
         // Out of the bottle it waits at 0.7 of its size, over the rest, and the bottle goes back in 0.5 s.
         {"the filled syringe comes out",
          playUntil("the syringe is filled", [](const Game& game) { return tagOf(game, "FSV_UseTool3.png") == 20; }),
          {},
          {{.file = "FSV_UseTool3.png", .at = kSyringeHome, .scale = 0.7f, .z = 10, .scaleWithin = 0.01f}}},
         {"it beckons, and the bottle goes",
          after(0.2),
          {},
          {{.file = "FSV_UseTool3.png", .at = kSyringeHome, .scale = 0.75f, .z = 10, .scaleWithin = 0.01f},
           {.file = "FSV_BottleTop.png", .at = {661.5 + 768 * 0.4, 623.3}, .within = 28}}},
         {"the filled syringe waits",
          after(0.9),
          {at("FSV_UseTool3.png", {624.64, 492.04}), shows("FSV_UseTool3_2.png"), shows("Hand_Indication.png"),
           hidden("FSV_BottleTop.png"), handOnTheWay(kSyringeHome, {493.57, 396.09})},
          {{"FSV_BottleTop.png", {768 + 661.5, 623.3}, 1}}},
         {"the filled syringe dropped away from the arm", dragOn("FSV_UseTool3.png", {300, 800}), {}},
         {"it waits again",
          after(0.6),
          {at("FSV_UseTool3.png", {624.64, 492.04}), shows("FSV_UseTool3_2.png"), patient(Face::sad)}},
         // It turns to the arm in 0.4 s.
         {"the syringe touches the arm", takeTo("FSV_UseTool3.png", {493.57, 346.09}), {patient(Face::sick)}},
         {"it turns to the arm", after(0.2), {turned("FSV_UseTool3.png", -120 * (0.2 + 1.5 * kStep) / 0.4, 3)}},
         {"the injection",
          then({playUntilHeard("injection.mp3"), after(0.1)}),
          {patient(Face::sick), at("FSV_UseTool3.png", {570, 450}), turned("FSV_UseTool3.png", -120),
           hidden("Hand_Indication.png"), heard({"injection.mp3"})},
          // Its beckoning stopped when it was taken, somewhere between 0.7 and 0.8 of its size.
          {{.file = "FSV_UseTool3.png", .at = {570, 450}, .scale = 0.75f, .rotation = -120, .scaleWithin = 0.05f}}},
         // The plunger goes down 50 in 1 s, and the medicine empties.
         {"half injected",
          after(0.4),
          {},
          {{.file = "FSV_UseTool3_1.png", .at = {68, 25}, .mayBeCovered = true, .within = 1.5},
           {.file = "FSV_UseTool3_2.png",
            .at = {68, 42},
            .scale = engine::Scale{1, 0.5},
            .anchor = Vec2{0.5, 1},
            .mayBeCovered = true,
            .scaleWithin = 0.03f}}},
         // A second after the push the patient sleeps, and the syringe leaves to the right, two widths in 1 s.
         {"the patient falls asleep",
          after(0.6),
          {patient(Face::asleep), hidden("FSV_UseTool3_2.png")},
          {{.file = "FSV_UseTool3.png", .at = {570 + 1536 * 0.1, 450}, .within = 28}}},
         {"a treatment",
          playUntilTreatment(),
          {onScreen({"FaceSurgeryBloodView1", "FaceSurgeryBloodView2", "fruit_ninja"}), rowsShown({1, 2})}},
     }},

    {"FaceSurgeryBloodView1",
     {.screen = "FaceSurgeryBloodView1"},
     {
         {"the start",
          atStart,
          {shows("FSV1_Background.png"), shows("FSV1_BackUp.png"), shows("FSV1_PanelPhoto.png"),
           inFront("FSV1_PanelPhoto.png", "FSV1_BackUp.png"), at("FSV1_NetUp.png", {384, 100}),
           shows("FSV1_NetBack.png"), at("BCM_Progressback.png", {384, 874.31}), filled(0), hidden("FSV1_BloodShell*")},
          {{"FSV1_Background.png", kCentre, 1},
           {.file = "FSV1_BackUp.png", .at = kCentre, .scale = 1, .z = 1},
           {.file = "FSV1_PanelPhoto.png",
            .at = {80.9, 796.79},
            .scale = 1,
            .rotation = 0,
            .anchor = Vec2{0.35, 1},
            .z = 2},
           {.file = "BCM_Progressback.png", .at = {384, 874.31}, .scale = 1, .z = 1},
           {.file = "BCM_Progressbar.png", .at = {220, 28}, .scale = 1, .mayBeCovered = true},  // empty
           {.file = "FSV1_NetUp.png", .at = {384, 100}, .scale = 1, .z = 1},
           {.file = "FSV1_NetBack.png", .at = {149, 98}, .scale = 1, .z = -1},
           {.file = "BS_XrayLine.png", .at = kParked, .scale = engine::Scale{0.3, 1}, .z = 1, .visible = false}}},
         // The photo turns by -20 in 1.5 s; the net breathes, to its size in 0.5 s and then to 1.1 of it in 0.5 s.
         {"the photo swings, and the net breathes",
          after(0.75),
          {asked({})},
          {{.file = "FSV1_PanelPhoto.png", .at = {80.9, 796.79}, .rotation = -10, .turnWithin = 0.5},
           {.file = "FSV1_NetUp.png", .at = {384, 100}, .scale = 1.05f, .scaleWithin = 0.01f}}},
         {"the photo has swung", after(0.75), {turned("FSV1_PanelPhoto.png", -20)}},
         // A cell comes every second from the top right corner, and goes in 2 s to a point 755 up, from 370 to 572
         // across: of those come at 1 s and 2 s, one is there, and the other half way.
         {"cells drift in",
          after(1.5),
          {shows("FSV1_BloodShell?.png"), inFront("FSV1_BackUp.png", "FSV1_BloodShell?.png"),
           turned("FSV1_PanelPhoto.png", 0), cellOnItsWay(1), cellOnItsWay(0.5)},
          {{.file = "FSV1_BloodShell?.png", .at = {32, 32}, .scale = 1, .z = 1}}},
         {"the photo swings again", after(3.1), {turned("FSV1_PanelPhoto.png", -20)}},
         // The net rides 120 right of the finger and 10 below it; its two lines 165 right, 25 above and 5 below.
         {"the net held up",
          holdOver("FSV1_NetUp.png", {300, 400}),
          {at("FSV1_NetUp.png", {420, 390}), heard({"ClickSoft.mp3"})},
          {{"FSV1_NetUp.png", {420, 390}},
           {.file = "BS_XrayLine.png", .at = {465, 425}, .scale = engine::Scale{0.3, 1}, .visible = false},
           {.file = "BS_XrayLine.png", .at = {465, 395}, .scale = engine::Scale{0.3, 1}, .visible = false}}},
         {"the finger goes up past 800, and the net follows it across only",
          [](Game& game) { game.move({200, 900}); },
          {},
          {{"FSV1_NetUp.png", {320, 390}},
           {.file = "BS_XrayLine.png", .at = {365, 425}, .visible = false},
           {.file = "BS_XrayLine.png", .at = {365, 395}, .visible = false}}},
         // Let go, it goes home in 0.5 s.
         {"the net let go goes home",
          then({lift(), after(0.25)}),
          {},
          {{.file = "FSV1_NetUp.png",
            .at = glm::mix(Vec2{320, 390}, Vec2{384, 100}, (0.25f + 1 / 60.f) / 0.5f),
            .within = 6},
           {.file = "BS_XrayLine.png", .at = kParked, .visible = false}}},
         {"the net let go has gone home", after(0.35), {at("FSV1_NetUp.png", {384, 100}), filled(0)}},
         // A virus caught shows in the net's mouth and slides in 1 s to its place; the bar rises an eighth in 0.4 s.
         {"the first catch", noting(playUntilHeard("sfxkillJerms.mp3")), {heard({"sfxkillJerms.mp3"})}},
         {"the bar rises", after(0.2), {barSince("sfxkillJerms.mp3", 0, 12.5, 0.4)}},
         {"the virus slides into the net", after(0.3), {slidingIntoTheNet(1)}},
         {"the first catch lies in the net",
          after(0.6),
          {filled(12.5), inTheNet(1), inFront("FSV1_NetUp.png", "FSV1_BloodShell[89].png"), caughtLieInTheNet()}},
         {"the eighth catch lies in the net",
          then({noting(playUntilHeard("sfxkillJerms.mp3", 8)), after(1.1)}),
          {filled(100), inTheNet(8), caughtLieInTheNet(), bothVirusesCaught()}},
         {"row 3",
          then({playUntilRows(1), after(1.3)}),
          {checklist(3), hidden("FSV1_NetUp.png")},
          {{.file = "FSV1_NetUp.png", .at = {384 + 768, 100}, .z = 1},
           {.file = "BS_XrayLine.png", .at = kParked, .visible = false}}},
     }},

    {"FaceSurgeryBloodView2",
     {.screen = "FaceSurgeryBloodView2"},
     {
         {"the start",
          atStart,
          {shows("FSB2_Background.png"), shows("FSB2_BGUP.png"), inFront("FSB2_BGUP.png", "FSB2_Jurms?.png"), filled(0),
           noHintFigure(), drawnInOrder({"FSB2_Background.png", "FSB2_Jurms?.png", "FSB2_BGUP.png"})},
          // The germs wait 120 inside their holes, behind the picture that has the holes; the bar stands upright by
          // the right edge.
          {{"FSB2_Background.png", kCentre, 1},
           {.file = "FSB2_BGUP.png", .at = kCentre, .scale = 1, .z = 1},
           {.file = "FSB2_Jurms1.png", .at = kHoles[0] - Vec2{120, 0}, .scale = 1, .z = 0, .mayBeCovered = true},
           {.file = "FSB2_Jurms2.png", .at = kHoles[4] + Vec2{120, 0}, .scale = 1, .z = 0, .mayBeCovered = true},
           {.file = "FSB2_Jurms1.png", .at = kHoles[1] - Vec2{120, 0}, .scale = 1, .z = 0, .mayBeCovered = true},
           {.file = "BCM_Progressback.png", .at = {768 - 60, 512}, .scale = 1, .rotation = -90, .z = 1},
           {.file = "BCM_Progressbar.png", .at = {220, 28}, .scale = 1, .mayBeCovered = true}}},
         {"the first germ is out",
          after(1.1),
          {at("FSB2_Jurms1.png", kHoles[1]), hintFigure(kHoles[1] + Vec2{30, 0}), germAtHole(2, 2),
           inFront("FSB2_BGUP.png", "FSB2_Jurms?.png"), asked({})},
          {{"Hand_Indicat*", kHoles[1] + Vec2{30, 0}, 0.2f}, {"FSB2_Jurms1.png", kHoles[1], 1}}},
         {"the first germ tapped",
          tapAt(kHoles[1]),
          {shows("FSB2_JurmsKill2.png"), noHintFigure(), filled(0), oneSquash()}},
         // A germ hit fades in 0.4 s.
         {"it fades", after(0.2), {opacity("FSB2_JurmsKill2.png", 105, 150)}},
         {"it has faded",
          after(0.3),
          {hidden("FSB2_JurmsKill2.png"), filled(0)},
          {{.file = "FSB2_JurmsKill2.png", .at = kParked, .opacity = 0}}},
         {"a left germ is out", after(1.6), {germAtHole(1, 4), filled(0)}},
         {"germs that nobody taps count for nothing", kHoleGerms.over(3), {filled(0), germsKeepToTheirHoles()}},
         {"the first kill", playUntilHeard("kill_germs_*", 2), {shows("FSB2_JurmsKill?.png"), oneSquash(), praised(0)}},
         // The bar rises a tenth in 0.2 s.
         {"the bar rises", after(0.1), {barSince("kill_germs_[1-4].mp3", 0, 10, 0.2)}},
         {"the bar has risen", after(0.35), {filled(10), hidden("FSB2_JurmsKill?.png")}},
         {"the eighth kill", playUntilHeard("kill_germs_*", 9), {}},
         {"the ninth kill is praised", playUntilHeard("kill_germs_*", 10), {oneSquash(), praised()}},
         {"the tenth kill",
          then({playUntilHeard("kill_germs_*", 11), after(0.3)}),
          {filled(100), oneSquash(), praised(0)}},
         {"row 3", then({playUntilRows(1), after(1.3)}), {checklist(3), shows("FSV1_BloodShell?.png")}},
     }},

    {"fruit_ninja",
     {.screen = "fruit_ninja"},
     {
         {"the start",
          atStart,
          {shows("fuitNinja_Backgroun.png"), opacity("Tv_PopupBG.png", 150, 150), hidden("FruitNinjaJugUp.png"),
           hidden("FruitJugPanel.png"), hidden("MiniGameSlice_Head_use_*")},
          // The jug and its panel stand on the bottom edge, 130 lower in the tall layout, flat until they rise.
          {{"fuitNinja_Backgroun.png", kCentre},
           {.file = "Tv_PopupBG.png", .at = kCentre, .opacity = 150},
           {.file = "SlicePoint.png", .at = {512, 384}, .visible = false},
           {.file = "FruitJugPanel.png",
            .at = {384, -20 - 130},
            .scale = engine::Scale{1, 0},
            .anchor = Vec2{0.5, 0},
            .z = 15},
           {.file = "FruitNinjaJugUp.png",
            .at = {384, 15 - 130},
            .scale = engine::Scale{1, 0},
            .anchor = Vec2{0.5, 0},
            .z = 15},
           {.file = "FruitNinjaJugRed.png", .at = {118, 120}, .scale = 1, .z = -1, .visible = false},
           {.file = "FruitNinjaJugBack.png", .at = {118, 120}, .scale = 1, .z = -1},
           {.file = "FruitNinjaWrongSign.png", .at = {118, 120}, .scale = 1, .z = 0, .visible = false},
           {.file = "FruitNinjaJugFill1.png", .at = {118, 108}, .scale = 1, .z = -1}}},
         // At 0.2 s the demonstration throws one from (384, -400) to (50, -400), 800 high in 2 s, turning it half
         // round.
         {"the demonstration throws one",
          after(1),
          {shows("MiniGameSlice_Head_use_1.png"), asked({})},
          {{.file = "MiniGameSlice_Head_use_1.png",
            .at = thrown({384, -400}, {50, -400}, 800, 0.8 / 2),
            .scale = 1,
            .rotation = 180 * 0.8 / 2,
            .z = 10,
            .within = 4,
            .turnWithin = 2}}},
         // A second later it is cut, half way: its halves stand where they are cut from it, turned as it was, and its
         // juice where it was.
         {"the demonstration cuts it",
          stepUntil("the cut", [](const Game& game) { return game.shows("MiniGameSlice_Head_use_1_1.png"); }),
          {drawnInOrder({"fuitNinja_Backgroun.png", "Fruit_Juice1.png", "MiniGameSlice_Head_use_1_?.png"}),
           inFront("Fruit_Juice1.png", "Tv_PopupBG.png")},
          {{.file = "MiniGameSlice_Head_use_1_1.png",
            .at = kDemoCut + Vec2{-8, -28},
            .scale = 1,
            .rotation = 90,
            .z = 9,
            .within = 1},
           {.file = "MiniGameSlice_Head_use_1_2.png",
            .at = kDemoCut + Vec2{-8, 28},
            .scale = 1,
            .rotation = 90,
            .z = 9,
            .within = 1},
           {.file = "Fruit_Juice1.png", .at = kDemoCut, .scale = 1, .z = 1, .within = 5}}},
         // The cutting point goes from (209, 373) to (424, 535) in 0.5 s.
         {"the cutting point crosses",
          after(0.25),
          {},
          {{.file = "SlicePoint.png",
            .at = glm::mix(Vec2{209, 373}, Vec2{424, 535}, 0.5f),
            .visible = false,
            .within = 6}}},
         {"the demonstration's cut",
          after(0.05),
          {hidden("MiniGameSlice_Head_use_1.png"), shows("MiniGameSlice_Head_use_1_1.png"),
           shows("MiniGameSlice_Head_use_1_2.png"), shows("Fruit_Juice1.png"),
           inFront("MiniGameSlice_Head_use_1_?.png", "Fruit_Juice1.png")}},
         {"the jug is up",
          after(0.9),
          {shows("FruitNinjaJugUp.png"), shows("FruitJugPanel.png"), shows("FruitNinjaJugBack.png"),
           hidden("FruitNinjaJugRed.png"), hidden("FruitNinjaWrongSign.png"), filled(0, "FruitNinjaJugFill1.png")},
          {{.file = "FruitJugPanel.png", .at = {384, -150}, .scale = 1, .anchor = Vec2{0.5, 0}, .z = 15},
           {.file = "FruitNinjaJugUp.png", .at = {384, -115}, .scale = 1, .anchor = Vec2{0.5, 0}, .z = 15}}},
         // From 4.2 s one is thrown every 0.7 s, 1000 high in 3 s: half way, the first is at the top of its throw.
         {"the first throw is half way", after(4), {thrownHalfWay()}},
         {"a good cut",
          then({playUntilHeard("Plant_Fruit.mp3"), after(0.5)}),
          {shows("MiniGameSlice_Head_use_[1-7]_?.png"), shows("Fruit_Juice1.png"), hidden("FruitNinjaJugRed.png"),
           hidden("FruitNinjaWrongSign.png"), filled(5, "FruitNinjaJugFill1.png")}},
         {"a good item cut in two", cutGood, {halvesOfTheCut(), notHeard("kill_germs_*")}},
         {"a bad cut flashes the jug",
          cutJunk,
          {shows("FruitNinjaJugRed.png"), shows("FruitNinjaWrongSign.png"),
           inFront("FruitNinjaWrongSign.png", "FruitNinjaJugUp.png"),
           inFront("FruitNinjaJugUp.png", "FruitNinjaJugRed.png"), junkHalves(), oneSquash(),
           notHeard("Plant_Fruit.mp3")}},
         // The jug loses 5 % in 0.4 s.
         {"the jug empties a little",
          after(0.15),
          {barSince("kill_germs_[1-4].mp3", 10, -5, 0.4, "FruitNinjaJugFill1.png")}},
         {"the flash is over",
          after(0.45),
          {hidden("FruitNinjaJugRed.png"), hidden("FruitNinjaWrongSign.png"), filled(5, "FruitNinjaJugFill1.png")}},
         {"the jug is full",
          playUntil("a full jug", [](const Game& game) { return game.percentOf("FruitNinjaJugFill1.png") == 100; }),
          {shows("FruitNinjaJugUp.png")}},
         {"row 3",
          then({playUntilRows(1), after(1.3)}),
          {checklist(3), filled(100, "FruitNinjaJugFill1.png")},
          {{.file = "SlicePoint.png", .at = kParked, .visible = false}}},
     }},

    // On this seed the wanted colour is not the first, which the tube care would show for want of any.
    {"DropBloodMinigame",
     {.seed = 2, .screen = "DropBloodMinigame"},
     {
         {"the start",
          atStart,
          {shows("DBM_Background.png"), shows("DBM_PhotoFrame.png"), framedDropIsWanted(),
           inFront("DBM_PhotoDrop?.png", "DBM_PhotoFrame.png"), shows("DBM_Tube.png"),
           filled(0, "DBM_ProgressItem?.png"), hidden("DBM_ProgressItem?_1.png"), hidden("Tv_PopupBG.png")},
          // The tube stands 186.53 up in the tall layout, less 130; its liquid, drop and splashes lie behind it.
          {{"DBM_Background.png", kCentre, 1},
           {.file = "Tv_PopupBG.png", .at = kCentre, .scale = 1, .opacity = 0},
           {.file = "DBM_PhotoFrame.png", .at = {710.65, 933.42}, .scale = 1, .rotation = 0, .anchor = Vec2{0.65, 1}},
           {"DBM_PhotoDrop?.png", {78, 85}, 1},
           {"DBM_Tube.png", {384, 186.53 - 130}, 1},
           {.file = "DBM_ProgressItem1_1.png", .at = {61, 170}, .scale = 1, .z = 0, .visible = false},
           {.file = "DBM_ColorDrop1.png", .at = {61, 352}, .scale = 1, .z = -1, .visible = false},
           {.file = "DBM_ProgressItem?.png", .at = {61, 130}, .scale = 1, .z = -1, .mayBeCovered = true},
           {.file = "DBM_DropDip5.png", .at = {61, 75}, .scale = 1, .z = -1, .mayBeCovered = true},
           {.file = "DBM_DropEffect4.png", .at = {61, 352}, .scale = 1, .z = -1, .mayBeCovered = true},
           {.file = "BS_XrayLine.png",
            .at = {1e8, 310 - 130},
            .scale = engine::Scale{0.15, 1},
            .z = 1,
            .visible = false}}},
         // The frame turns by 20 in 1.5 s.
         {"the frame swings",
          after(0.75),
          {asked({})},
          {{.file = "DBM_PhotoFrame.png", .at = {710.65, 933.42}, .rotation = 10, .turnWithin = 0.5}}},
         {"the frame has swung", after(0.75), {turned("DBM_PhotoFrame.png", 20)}},
         {"and swings again", after(4.6), {turned("DBM_PhotoFrame.png", 20)}},
         {"drops fall",
          playUntil(
              "drops of both looks",
              [](const Game& game) { return game.shows("DBM_ColorDrop?.png") && game.shows("DBM_ColorDrop?_1.png"); }),
          {dropsShowWhetherWanted(), framedDropIsWanted()},
          // Each drop's picture stands 25 above the middle of its box, at 1.2 of its size.
          {{.file = "DBM_ColorDrop?.png", .at = {32, 57}, .scale = 1.2f, .z = -1},
           {.file = "DBM_ColorDrop?_1.png", .at = {32, 57}, .scale = 1.2f, .z = -1}}},
         // A drop caught slides 200 down into the tube in 1 s; the player comes to it a step or two late.
         {"a wanted drop slides in", playUntil("a drop sliding into the tube", dropInTheTube), {}},
         {"it is half way in",
          after(0.5),
          {},
          {{.file = "DBM_ColorDrop?.png", .at = {61, 352 - 200 * 0.55}, .z = -1, .mayBeCovered = true, .within = 8}}},
         // Then it splashes at the tube's first height, and the tube begins to fill, 0.8 s after the catch, in 0.5 s.
         {"it splashes",
          stepUntil("the splash", [](const Game& game) { return game.timesPlayed("sfxDropDip.mp3") > 0; }),
          {heard({"sfxDropDip.mp3"}), notHeard("sfxDropWrong.mp3"),
           fillingAt(14 * 0.2 / 0.5, 1.5, "DBM_ProgressItem?.png")},
          {{.file = "DBM_DropDip?.png", .at = {61, 92}, .z = -1, .mayBeCovered = true},
           {.file = "DBM_ColorDrop?.png", .at = {61, 300}, .z = -1, .visible = false}}},
         {"a wanted drop caught", after(0.3), {tubeGlows(true)}},
         {"the tube fills a seventh", after(1), {filled(14, "DBM_ProgressItem?.png")}},
         // The wrong splash stands a height above the level that the tube comes down to.
         {"an unwanted drop caught",
          catchUnwanted,
          {heard({"sfxDropWrong.mp3"}), notHeard("sfxDropDip.mp3"),
           fillingAt(14 - 14 * 0.1, 1.5, "DBM_ProgressItem?.png")},
          {{.file = "DBM_DropEffect1.png", .at = {61, 92}, .z = -1, .mayBeCovered = true},
           {.file = "DBM_ColorDrop?_1.png", .at = {61, 300}, .z = -1, .visible = false}}},
         {"the tube glows for it", after(0.3), {tubeGlows(false)}},
         {"the tube loses it", after(0.7), {filled(0, "DBM_ProgressItem?.png")}},
         {"the tube is nearly full",
          playUntil("a tube six sevenths full",
                    [](const Game& game) { return game.percentOf("DBM_ProgressItem?.png") >= 6 * 14; }),
          {}},
         {"the tube is full", then({holdUntilFull, noteDrops}), {hidden("Tv_PopupBG.png")}},
         {"the finger slides on", slideOn, {tubeStaysPut()}},
         // A second after the win, the tube spins twice and goes to the middle in 1 s, as the screen darkens: each
         // of them has moved on a step by the time that the curtain is seen.
         {"the screen begins to darken",
          stepUntil(
              "the curtain", [](const Game& game) { return game.look().any("Tv_PopupBG.png").opacity > 0; }, 3),
          {}},
         {"the screen darkens",
          after(0.5),
          {opacity("Tv_PopupBG.png", 115, 145), turned("DBM_Tube.png", 720 * (0.5 + kStep), 8)}},
         {"the tube has spun to the middle",
          after(0.6),
          {at("DBM_Tube.png", {384, 512}), turned("DBM_Tube.png", 720), opacity("Tv_PopupBG.png", 255),
           inFront("DBM_Tube.png", "Tv_PopupBG.png"), noDropSinceTheWin()}},
         {"the tube care", playUntilScreen("FaceSurgeryTubeView"), {tubeOfWantedColour(), rowsShown({})}},
     }},

    {"FaceSurgeryTubeView",
     {.screen = "FaceSurgeryTubeView", .globals = {{"WhichTubeLiquid", 4}}},
     {
         {"the start",
          atStart,
          {shows("FSV_Background.png"), patient(Face::sad), hidden("Pimple_[0-9]*"), showsCount("Pimple_Done_*", 12),
           at("DBM_Tube.png", {92.16, 494.34}), shows("DBM_ProgressItem4.png"), filled(100, "DBM_ProgressItem?.png"),
           hidden("DBM_TubeFillDummy?.png"), hidden("Hand_Indication.png")},
          // The patient sits as in the first screen; the tube lies at 0.7 of its size with its stream folded.
          {{"FSV_Background.png", kCentre, 1},
           {.file = "Character_?_Body.png", .at = {394, 412}, .onScreen = true},
           {"DBM_Tube.png", kTubeHome, 0.7f},
           {.file = "DBM_TubeFillDummy4.png",
            .at = {94, 300},
            .scale = engine::Scale{0, 1},
            .anchor = Vec2{1, 0},
            .z = -1},
           {.file = "DBM_ProgressItem4.png", .at = {61, 130}, .scale = 1, .z = -1, .mayBeCovered = true},
           {.file = "DummyInterSect.png", .at = kMouth, .scale = 1, .visible = false}}},
         {"the hand points from the tube to the face",
          after(2.1),
          {shows("Hand_Indication.png"), at("Hand_Indication.png", {122.27, 502.63}, 3), asked({})}},
         // Two seconds in, the hand glides from the tube to the face in 1 s.
         {"the hand is half way",
          after(0.4),
          {handOnTheWay(kTubeHome, kMouth)},
          {{.file = "Hand_Indication.png",
            .at = (kTubeHome + kMouth) / 2.f,
            .scale = 0.4f,
            .rotation = 0,
            .anchor = Vec2{0.3, 1},
            .within = 8}}},
         {"it has come to the face", after(0.55), {at("Hand_Indication.png", {393.22, 577.25}, 2)}},
         {"the tube dropped away from the face", dragOn("DBM_Tube.png", {600, 250}), {heard({"ClickSoft.mp3"})}},
         // It goes home in 0.5 s.
         {"it goes home",
          after(0.25),
          {},
          {{.file = "DBM_Tube.png", .at = glm::mix(Vec2{600, 250}, kTubeHome, 0.5f), .within = 20},
           {.file = "DummyInterSect.png", .at = kParked, .visible = false}}},
         {"it has gone home", after(0.35), {at("DBM_Tube.png", {92.16, 494.34}), patient(Face::sad)}},
         // Its box rides 70 above the finger; at the face it turns to 60 and goes to (291.84, 558.82) in 0.5 s.
         {"the tube at the face",
          then({after(0.5), takeTo("DBM_Tube.png", kMouth - Vec2{0, 70})}),
          {hidden("Hand_Indication.png"), showsCount("Pimple_Done_*", 12), patient(Face::sick)}},
         {"it turns to pour",
          after(0.25),
          {},
          {{.file = "DBM_Tube.png",
            .at = glm::mix(kMouth - Vec2{0, 70}, Vec2{291.84, 558.82}, (0.25f + 1.5f / 60) / 0.5f),
            .rotation = 60 * (0.25f + 1.5f / 60) / 0.5f,
            .within = 6,
            .turnWithin = 4}}},
         // Half a second after the hit, the stream opens in 0.2 s.
         {"the stream opens",
          after(0.35),
          {heard({"MeterUp.mp3"})},
          {{.file = "DBM_TubeFillDummy4.png",
            .at = {94, 300},
            .scale = engine::Scale{(0.1f + 1.5f / 60) / 0.2f, 1},
            .anchor = Vec2{1, 0},
            .z = -1,
            .scaleWithin = 0.06f}}},
         {"it pours",
          after(0.2),
          {at("DBM_Tube.png", {291.84, 558.82}), turned("DBM_Tube.png", 60), shows("DBM_TubeFillDummy4.png"),
           inFront("DBM_Tube.png", "DBM_TubeFillDummy4.png"), patient(Face::sick)},
          {{"DBM_Tube.png", {291.84, 558.82}, 0.7f, 60},
           {.file = "DBM_TubeFillDummy4.png", .at = {94, 300}, .scale = 1, .anchor = Vec2{1, 0}, .z = -1}}},
         // The tube empties in 4 s.
         {"it is half empty", after(1.7), {barSince("MeterUp.mp3", 100, -100, 4, "DBM_ProgressItem?.png")}},
         // It stops pouring 4.5 s after the hit, and 0.2 s later leaves across at the height of the hit, in 1 s.
         {"it leaves",
          after(2.4),
          {praised()},
          {{.file = "DBM_Tube.png",
            .at = glm::mix(Vec2{291.84, 558.82}, Vec2{1536, 507.25}, 0.2f + 2.f / 60),
            .rotation = 0,
            .within = 12}}},
         // From 4.7 s after the hit, the marks fade by a tenth every 0.3 s.
         {"the marks fade",
          after(0.6),
          {hidden("DBM_TubeFillDummy?.png"), filled(0, "DBM_ProgressItem?.png"), opacity("Pimple_Done_*", 170, 186),
           showsCount("Pimple_Done_*", 12)}},
         {"the marks have gone", after(2.2), {hidden("Pimple_Done_*"), hidden("DBM_Tube.png")}},
         {"the patient smiles", after(0.4), {patient(Face::happy)}},
         {"row 4", after(2.5), {checklist(4), patient(Face::happy)}},
     }},

    {"DentalSurgeryView",
     {.screen = "DentalSurgeryView"},
     {
         {"the start",
          atStart,
          {shows("DSV_backgroundZoom.png"), patient(Face::sad), shows("Char1_OpenmouthBack.png"),
           shows("DSV_OpenMouth.png"), shows("Char1Nose1.png"), showsCount("DSV_Tooth*.png", 16),
           inFront("DSV_OpenMouth.png", "Char1_OpenmouthBack.png"), inFront("DSV_Tooth*.png", "DSV_OpenMouth.png"),
           at("DSV_Tooth1.png", {187.39, 465.18}), at("DSV_Tooth16.png", {434.18, 264.06}), shows("DSV_Panel.png"),
           at("DSV_OpenMouth.png", {390, 385.8}), at("Char1Nose1.png", {392.19, 587.23}),
           headAt({394, 512 + (661.69 - 512) * 1.65 - 480}), hidden("Common_checkList.png")}},
         {"the first tooth dragged", holdOver("DSV_Tooth9.png", {300, 700}), {at("DSV_Tooth1.png", {300, 700})}},
         {"the next drag takes the second",
          then({lift(), dragOn("DSV_Tooth16.png", {500, 800})}),
          {at("DSV_Tooth1.png", {300, 700}), at("DSV_Tooth2.png", {500, 800}), at("DSV_Tooth9.png", {167.94, 337.75}),
           showsCount("DSV_Tooth*.png", 16)}},
     }},
};
INSTANTIATE_STORYBOARDS(Face, kBoard);

// ---- The draws.

// Each thing of a kind that comes while the screen is watched: as it was in the step in which it came, and in the next.
struct Newcomer {
  Seen first, next;
};
std::vector<Newcomer> newcomers(Game& game, const std::function<bool(const Seen&)>& which, double seconds) {
  std::vector<Newcomer> found;
  std::map<const void*, std::size_t> present;  // by node, where it is in `found`
  std::set<const void*> fresh;
  for (const double end = game.time() + seconds; game.time() < end; game.step()) {
    std::map<const void*, std::size_t> now;
    std::set<const void*> arrived;
    for (const Seen& thing : game.lastSight().everything()) {
      if (!which(thing)) continue;
      if (const auto known = present.find(thing.node); known != present.end()) {
        now.emplace(thing.node, known->second);
        if (fresh.contains(thing.node)) found[known->second].next = thing;
      } else {
        now.emplace(thing.node, found.size());
        found.push_back({thing, thing});
        arrived.insert(thing.node);
      }
    }
    present = std::move(now);
    fresh = std::move(arrived);
  }
  return found;
}
std::function<bool(const Seen&)> ofFile(const std::string& pattern) {
  return [=](const Seen& thing) { return fits(pattern, thing.file); };
}
std::string numberOf(const Seen& thing, const std::string& prefix) {
  return std::to_string(numberIn(thing.file, prefix));
}

std::vector<std::string> cellKinds(Game& game) {
  std::vector<std::string> kinds;
  for (const Newcomer& cell : newcomers(game, ofFile("FSV1_BloodShell?.png"), 14))
    kinds.push_back(numberOf(cell.first, "FSV1_BloodShell"));
  return kinds;
}
// The net knows a virus by its box's name.
std::string unnamedViruses(Game& game, const std::vector<std::string>&) {
  const Sight sight = game.look();
  for (const Seen& box : sight.everything()) {
    if (box.file != "DummyInterSect.png") continue;
    for (const Seen& cell : sight.everything()) {
      if (!fits("FSV1_BloodShell?.png", cell.file) || glm::distance(cell.centre(), box.centre()) > 0.5f) continue;
      const int kind = numberIn(cell.file, "FSV1_BloodShell");
      const std::string name = kind > 7 ? fmt::format("Virus{}", kind - 7) : "";
      if (box.name != name) return fmt::format("a cell of kind {} is named \"{}\"", kind, box.name);
    }
  }
  return "";
}

// Each time a germ comes out: which side's it is and at which hole, and what it is. The germs are played, so that
// each one hit is seen to show the germ that came out.
struct GermWatch {
  std::vector<std::string> holes, kinds;
  std::string mismatch;
};
GermWatch watchGerms(Game& game) {
  GermWatch watch;
  std::map<const void*, std::string> sides;
  const Sight start = game.look();
  for (const Seen& germ : start.everything()) {
    if (glm::distance(germ.place, kHoles[0] - Vec2{120, 0}) < 0.5f) sides[germ.node] = "left";
    if (glm::distance(germ.place, kHoles[4] + Vec2{120, 0}) < 0.5f) sides[germ.node] = "right";
  }
  std::map<const void*, std::string> out;  // the kind of each germ that is out
  game.playUntil(
      [&] {
        for (const Seen& germ : game.lastSight().everything()) {
          if (!sides.contains(germ.node)) continue;
          int hole = 0;
          for (int number = 1; number <= 7; ++number) {
            if (glm::distance(germ.place, kHoles[number - 1]) < 0.5f) hole = number;
          }
          if (fits("FSB2_JurmsKill?.png", germ.file)) {
            const std::string kind = numberOf(germ, "FSB2_JurmsKill");
            if (out.contains(germ.node) && out[germ.node] != kind && watch.mismatch.empty())
              watch.mismatch = fmt::format("a germ that came out as {} was hit as {}", out[germ.node], kind);
            out.erase(germ.node);
          } else if (hole == 0 || germ.opacity < 255) {
            out.erase(germ.node);
          } else if (!out.contains(germ.node)) {
            out[germ.node] = numberOf(germ, "FSB2_Jurms");
            watch.kinds.push_back(out[germ.node]);
            watch.holes.push_back(fmt::format("{} {}", sides[germ.node], hole));
          }
        }
        return false;
      },
      24);
  return watch;
}

// The kinds of the germs that came out, and whether each one hit showed the germ that came out.
struct GermKinds {
  std::shared_ptr<std::string> mismatch = std::make_shared<std::string>();
  std::function<std::vector<std::string>(Game&)> drawn() const {
    return [mismatch = mismatch](Game& game) {
      GermWatch watch = watchGerms(game);
      *mismatch = watch.mismatch;
      return watch.kinds;
    };
  }
  std::function<std::string(Game&, const std::vector<std::string>&)> hits() const {
    return [mismatch = mismatch](Game&, const std::vector<std::string>&) { return *mismatch; };
  }
};
const GermKinds kGermKinds;

std::vector<std::string> decorativeCells(Game& game) {
  std::vector<std::string> kinds;
  for (const Newcomer& cell : newcomers(game, ofFile("FSV1_BloodShell?.png"), 10))
    kinds.push_back(numberOf(cell.first, "FSV1_BloodShell"));
  return kinds;
}

// Each throw after the demonstration: what it is, from where, to which side and which way round.
struct Throw {
  std::string kind, lane, side, spin;
};
std::vector<Throw> watchThrows(Game& game) {
  game.wait(4.3);
  constexpr std::string_view kItem = "MiniGameSlice_Head_use_";
  const auto whole = [&](const Seen& item) {
    return item.file.starts_with(kItem) && item.file.find('_', kItem.size()) == std::string::npos;
  };
  constexpr float kLanes[] = {384, 256, 340};
  std::vector<Throw> throws;
  for (const Newcomer& item : newcomers(game, whole, 9)) {
    const Vec2 start = item.first.place, step = item.next.place - start;
    const float turn = item.next.rotation - item.first.rotation;
    const auto lane = std::ranges::find_if(kLanes, [&](float x) { return std::abs(start.x - x) < 8; });
    throws.push_back({numberOf(item.first, std::string(kItem)),
                      lane == std::end(kLanes) || std::abs(start.y + 400) > 20
                          ? fmt::format("from ({}, {})", start.x, start.y)
                          : fmt::format("lane {}", lane - std::begin(kLanes)),
                      step.x > 0   ? "right"
                      : step.x < 0 ? "left"
                                   : "straight",
                      turn > 0   ? "clockwise"
                      : turn < 0 ? "anticlockwise"
                                 : "unturned"});
  }
  return throws;
}
std::function<std::vector<std::string>(Game&)> throwsBy(std::string Throw::*what) {
  return [=](Game& game) {
    std::vector<std::string> values;
    for (const Throw& item : watchThrows(game)) values.push_back(item.*what);
    return values;
  };
}

// The framed drop's colour: the drops of that colour look wanted, the tube fills with it, and the tube care pours it.
// Solving the game for each seed would take long, so each colour is carried to the tube care once, when it first
// comes up.
class WantedColour {
 public:
  Reach reach() const {
    return [state = state_](Game& game) {
      if (game.seed() == 1) state->carried.clear();
      const Sight sight = game.look();
      state->framed = numberIn(sight.any("DBM_PhotoDrop?.png").file, "DBM_PhotoDrop");
      state->problem =
          framedDropIsWanted().holds(game) ? "" : "the framed drop or the tube's liquid is not the wanted colour";
      if (!state->problem.empty() || !state->carried.insert(state->framed).second) return;
      EXPECT_TRUE(game.playUntil([&] { return game.screen() == "FaceSurgeryTubeView"; }, 200));
      if (!tubeOfWantedColour().holds(game) || wantedColour() != state->framed)
        state->problem = fmt::format("the tube care does not pour the framed colour {}", state->framed);
    };
  }
  std::function<std::vector<std::string>(Game&)> drawn() const {
    return [state = state_](Game&) { return std::vector{std::to_string(state->framed)}; };
  }
  std::function<std::string(Game&, const std::vector<std::string>&)> mismatch() const {
    return [state = state_](Game&, const std::vector<std::string>&) { return state->problem; };
  }

 private:
  struct State {
    int framed = 0;
    std::string problem;
    std::set<int> carried;
  };
  std::shared_ptr<State> state_ = std::make_shared<State>();
};
const WantedColour kWanted;

std::vector<std::string> dropColours(Game& game) {
  std::vector<std::string> colours;
  for (const Newcomer& drop : newcomers(game, ofFile("DBM_ColorDrop*.png"), 10))
    if (drop.first.visible) colours.push_back(numberOf(drop.first, "DBM_ColorDrop"));
  return colours;
}
std::string wrongLooks(Game& game, const std::vector<std::string>&) {
  for (const Seen& drop : game.look().all("DBM_ColorDrop*.png")) {
    const bool looksWanted = !fits("*_1.png", drop.file);
    if (looksWanted != (numberIn(drop.file, "DBM_ColorDrop") == wantedColour()))
      return drop.file + " falls while " + std::to_string(wantedColour()) + " is wanted";
  }
  return "";
}

// How long each drop takes from the top of the tall screen, 130 above the window's, to 120 below it, in whole
// seconds, from how far it falls in one step.
std::vector<std::string> fallTimes(Game& game) {
  std::vector<std::string> times;
  for (const Newcomer& drop : newcomers(game, ofFile("DummyInterSect.png"), 12)) {
    const float fell = drop.first.place.y - drop.next.place.y;
    if (fell > 0) times.push_back(std::to_string(int((1024 + 130 + 120) / (fell * 60))));
  }
  return times;
}

// Where each drop comes in across, from 30 to 700: near either end, or between.
std::vector<std::string> dropPlaces(Game& game) {
  std::vector<std::string> places;
  for (const Newcomer& drop : newcomers(game, ofFile("DummyInterSect.png"), 30)) {
    const float x = drop.first.place.x;
    places.push_back(x < 29.5f || x > 700.5f ? fmt::format("at {}", x)
                     : x < 100               ? "near 30"
                     : x > 630               ? "near 700"
                                             : "between");
  }
  return places;
}

std::set<std::string> numbers(int first, int last) {
  std::set<std::string> numbers;
  for (int number = first; number <= last; ++number) numbers.insert(std::to_string(number));
  return numbers;
}

const Draw kDraws[] = {
    treatmentAfter("FaceSurgeryView",
                   {{"FaceSurgeryBloodView1", "FSV1_Background.png"},
                    {"FaceSurgeryBloodView2", "FSB2_Background.png"},
                    {"fruit_ninja", "fuitNinja_Backgroun.png"}},
                   5),
    {"FaceSurgeryBloodView1_CellKinds",
     {.screen = "FaceSurgeryBloodView1"},
     atStart,
     cellKinds,
     numbers(1, 9),
     true,
     unnamedViruses,
     2},
    {"FaceSurgeryBloodView2_Holes",
     {.screen = "FaceSurgeryBloodView2"},
     atStart,
     [](Game& game) { return watchGerms(game).holes; },
     {"left 1", "left 2", "left 3", "left 4", "right 5", "right 6", "right 7"},
     true,
     nullptr,
     2},
    {"FaceSurgeryBloodView2_Kinds",
     {.screen = "FaceSurgeryBloodView2"},
     atStart,
     kGermKinds.drawn(),
     numbers(1, 4),
     true,
     kGermKinds.hits(),
     2},
    {"FaceSurgeryBloodView2_KillSounds",
     {.screen = "FaceSurgeryBloodView2"},
     playUntilHeard("kill_germs_*", 11),
     [](Game& game) {
       std::vector<std::string> sounds;
       for (const std::string& file : game.texts(Event::sound))
         if (fits("kill_germs_[1-4].mp3", file)) sounds.push_back(std::to_string(numberIn(file, "kill_germs_")));
       return sounds;
     },
     numbers(1, 4),
     true,
     nullptr,
     2},
    {"FaceSurgeryBloodView2_DecorativeCells",
     {.screen = "FaceSurgeryBloodView2"},
     atStart,
     decorativeCells,
     {"2", "4", "6"},
     true,
     nullptr,
     1},
    {"fruit_ninja_Kinds", {.screen = "fruit_ninja"}, atStart, throwsBy(&Throw::kind), numbers(1, 11), true, nullptr, 3},
    {"fruit_ninja_Lanes",
     {.screen = "fruit_ninja"},
     atStart,
     throwsBy(&Throw::lane),
     {"lane 0", "lane 1", "lane 2"},
     true,
     nullptr,
     1},
    {"fruit_ninja_Sides",
     {.screen = "fruit_ninja"},
     atStart,
     throwsBy(&Throw::side),
     {"left", "right"},
     true,
     nullptr,
     1},
    {"fruit_ninja_Spins",
     {.screen = "fruit_ninja"},
     atStart,
     throwsBy(&Throw::spin),
     {"clockwise", "anticlockwise"},
     true,
     nullptr,
     1},
    {"DropBloodMinigame_WantedColour",
     {.screen = "DropBloodMinigame"},
     kWanted.reach(),
     kWanted.drawn(),
     numbers(1, 5),
     false,
     kWanted.mismatch(),
     22},
    {"DropBloodMinigame_FallTimes",
     {.screen = "DropBloodMinigame"},
     atStart,
     fallTimes,
     {"4", "5", "6"},
     true,
     nullptr,
     2},
    {"DropBloodMinigame_Places",
     {.screen = "DropBloodMinigame"},
     atStart,
     dropPlaces,
     {"near 30", "between", "near 700"},
     true,
     nullptr,
     2},
    {"DropBloodMinigame_DropColours",
     {.screen = "DropBloodMinigame"},
     atStart,
     dropColours,
     numbers(1, 5),
     true,
     wrongLooks,
     2},
};
INSTANTIATE_DRAWS(Face, kDraws);

// ---- The boxes.

// Whether pimple 5, on the left cheek, has gone under the cream.
bool fifthPimpleCreamed(Game& game) {
  const Sight sight = game.look();
  return std::ranges::none_of(sight.everything(),
                              [](const Seen& slot) { return slot.file == "Pimple_5" && slot.opacity > 0; });
}
// To the screen's tools one after another: the checklist's rows shown so far are closed.
Reach toTool(std::size_t rows) {
  return [=](Game& game) {
    game.playUntil([&] { return game.rows().size() >= rows; }, 120);
    game.closeChecklist();
    game.wait(1.1);
  };
}

// The hit boxes are 64 units square. The thermometer's rides 80 left of the finger and 40 below it, and must meet the
// box at the mouth; the empty syringe's rides 10 right and 60 above, and must meet the box at the bottle's neck; the
// filled syringe's rides 50 above, and must meet the box at the arm; the tube care's tube's rides 70 above, and must
// meet the box on the face. The cream's box, at 0.7 of that size, 100 right of the finger and 10 below it, must hold a
// pimple: as the first patient falls asleep under the tube, its pimple 5 stands at (361.45, 584.95) in the window.
const TouchBox kBoxes[] = {
    {"FaceSurgeryView_Thermometer",
     {.screen = "FaceSurgeryView"},
     after(2.1),
     Rect::around(kMouth + Vec2{80, 40}, {128, 128}),
     jumpWith("FSV_ThmTool1.png"),
     [](Game& game) { return placed(game, "FSV_UseTool1_2.png"); }},
    {"FaceSurgeryView_Cream",
     {.screen = "FaceSurgeryView", .globals = {{"WhichCharacter", 1}}},
     toTool(1),
     Rect::around(Vec2{361.45, 584.95} - Vec2{100, -10}, {44.8, 44.8}),
     jumpWith("FSV_ThmTool2.png"),
     fifthPimpleCreamed,
     1},
    {"FaceSurgeryView_EmptySyringe",
     {.screen = "FaceSurgeryView"},
     toTool(2),
     Rect::around(Vec2{659.46, 576.48} - Vec2{10, 60}, {128, 128}),
     jumpWith("FSV_ThmTool3.png"),
     [](Game& game) { return placed(game, "FSV_UseTool3.png"); }},
    {"FaceSurgeryView_FilledSyringe",
     {.screen = "FaceSurgeryView"},
     [](Game& game) {
       game.playUntil([&] { return tagOf(game, "FSV_UseTool3.png") == 20; }, 200);
       game.wait(1.1);
     },
     Rect::around(Vec2{493.57, 396.09} - Vec2{0, 50}, {128, 128}),
     jumpWith("FSV_UseTool3.png"),
     [](Game& game) { return tagOf(game, "FSV_UseTool3.png") == 25; }},
    {"FaceSurgeryTubeView_Tube",
     {.screen = "FaceSurgeryTubeView"},
     after(0.1),
     Rect::around(kMouth - Vec2{0, 70}, {128, 128}),
     jumpWith("DBM_Tube.png"),
     [](Game& game) { return tagOf(game, "DBM_Tube.png") == 100; }},
};
INSTANTIATE_TOUCH_BOXES(Face, kBoxes);

}  // namespace
}  // namespace stage
