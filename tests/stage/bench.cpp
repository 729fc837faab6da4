/*
 * Times launching, playing, idling on and opening the game's screens, and prints each cost as a
 * multiple of one full-screen layer's drawing time, so that the table depends less on the machine.
 * Times are taken and kept in seconds, and are divided by the unit as they are printed. The launch
 * comes first, then the unit, then the memory laps when no single screen is asked for, then one
 * row a screen. Medians are used for repeated timings, so that a few slow frames do not move a
 * result.
 */
#include "stage/bench.h"

#include <GLES2/gl2.h>
#include <fmt/core.h>
#include <malloc.h>
#include <sys/resource.h>

#include <chrono>
#include <numeric>

#include "game/app/screens.h"
#include "game/common/props.h"
#include "stage/player.h"
#include "stage/routes.h"

namespace stage {
namespace {

using Samples = std::vector<double>;

constexpr int kStretches = 24, kFramesAStretch = 12;
// The table's heading says "10 min idle" in words of its own, so the two have to change together.
constexpr double kIdleSeconds = 600;
const Audience kQuiet{.onLog = [](const std::string&) {}};

double secondsFor(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Takes a copy, as sorting must not reorder the caller's samples. It needs at least one sample,
// and an even count gives the upper of the two middle ones: 1, 2, 3, 4 gives 3.
double median(Samples samples) {
  std::ranges::sort(samples);
  return samples[samples.size() / 2];
}

double mean(const Samples& samples) { return std::accumulate(samples.begin(), samples.end(), 0.0) / samples.size(); }

double drawing(Stage& stage) {
  return secondsFor([&stage] { stage.draw(); });
}

// Compares the median frame of an empty scene with that of the same scene under ten opaque
// dimmers. If they take 2 ms and 12 ms, a unit is (12 - 2) / 10 = 1 ms, so whatever a frame costs
// without layers drops out.
double measureUnit() {
  constexpr int kLayers = 10;
  Stage stage({}, kQuiet);
  engine::Engine::get().openScene("layers", engine::sceneOf<engine::Layer>);
  const auto typicalFrame = [&stage] {
    Samples frames(100);
    for (double& frame : frames) frame = drawing(stage);
    return median(frames);
  };
  const double empty = typicalFrame();
  for (int layer = 0; layer < kLayers; ++layer) game::addDimmer(engine::Engine::get().scene(), game::kOpaque);
  return (typicalFrame() - empty) / kLayers;
}

// The fields have no initial values: measurePlay() fills frame, heaviestFrame and step, and
// measure() the other two.
struct Costs {
  double frame, heaviestFrame, idleFrame, step, opening;
};

// Ends as soon as another screen opens. A screen that cannot be won may never open one, so it gets
// a limit of 10 seconds instead of 600.
void playThrough(Stage& stage) {
  const int opened = stage.screensOpened();
  stage.playUntil([&] { return stage.screensOpened() != opened; }, Player::of(stage.screen())->winnable ? 600 : 10);
}

// While the player wins the screen, short stretches of frames are drawn, evenly spread. A frame is a step and its
// drawing, and a stretch costs what its median frame does. The checklist's frames are not the screen's own.
void measurePlay(const std::string& screen, Costs& costs) {
  Samples steps;
  {
    // Plays without drawing, to learn how many steps the win takes before the stretches are spread
    // over them, and to time the steps alone.
    Stage rehearsal({.screen = screen}, kQuiet);
    rehearsal.afterStep = [&] { steps.push_back(rehearsal.lastStepSeconds()); };
    playThrough(rehearsal);
  }
  costs.step = median(steps);

  Stage stage({.screen = screen}, kQuiet);
  // With 2400 steps, a stretch starts every 100 and draws the first 12. With 100 steps, 100 / 24
  // would be 4, so the spacing is raised to 12: stretches then follow each other without
  // overlapping.
  const int spacing = std::max<int>(steps.size() / kStretches, kFramesAStretch);
  Samples stretches, frames;
  stage.afterStep = [&, step = 0]() mutable {
    const int within = step++ % spacing;
    if (within == 0) frames.clear();
    // The step has been counted by now, so skipped frames do not shift later stretches. A stretch
    // that loses a frame here never reaches 12 and is dropped when the next one clears the list.
    if (within >= kFramesAStretch || game::isTaskListOpen || engine::Engine::get().fading()) return;
    frames.push_back(stage.lastStepSeconds() + drawing(stage));
    if (frames.size() == kFramesAStretch) stretches.push_back(median(frames));
  };
  playThrough(stage);
  costs.frame = mean(stretches);
  costs.heaviestFrame = std::ranges::max(stretches);
}

Costs measure(const game::ScreenEntry& screen) {
  Costs costs;
  measurePlay(screen.name, costs);

  Stage stage({.screen = screen.name}, kQuiet);
  stage.wait(kIdleSeconds);
  Samples frames(60);
  for (double& frame : frames) {
    stage.step();
    frame = stage.lastStepSeconds() + drawing(stage);
  }
  costs.idleFrame = median(frames);

  // From an empty scene, so that none of its pictures is loaded already.
  Samples openings(3);
  for (double& opening : openings) {
    engine::Engine::get().openScene("empty", engine::sceneOf<engine::Layer>);
    stage.step();
    opening = secondsFor([&] {
      engine::Engine::get().openScene(screen.name, screen.createScene);
      stage.draw();
    });
  }
  costs.opening = median(openings);
  return costs;
}

void printScreens(const std::string& onlyScreen, double unit) {
  const auto printRow = [unit](const std::string& name, const Costs& costs) {
    fmt::print("{:<30}{:>8.1f}{:>10.1f}{:>14.1f}{:>8.3f}{:>9.0f}\n", name, costs.frame / unit,
               costs.heaviestFrame / unit, costs.idleFrame / unit, costs.step / unit, costs.opening / unit);
  };
  fmt::print("{:<30}{:>8}{:>10}{:>14}{:>8}{:>9}\n", "screen", "frame", "heaviest", "10 min idle", "step", "opening");
  std::vector<Costs> all;
  for (const game::ScreenEntry& screen : game::allScreens()) {
    if (onlyScreen.empty() || onlyScreen == screen.name) printRow(screen.name, all.emplace_back(measure(screen)));
  }
  // With a single row, its median and worst would only repeat it.
  if (all.size() < 2) return;
  Costs middle, worst;
  // Each column is summarised by itself, so the figures in one summary row may come from different
  // screens.
  for (const auto column : {&Costs::frame, &Costs::heaviestFrame, &Costs::idleFrame, &Costs::step, &Costs::opening}) {
    Samples samples;
    for (const Costs& costs : all) samples.push_back(costs.*column);
    middle.*column = median(samples);
    worst.*column = std::ranges::max(samples);
  }
  printRow("median", middle);
  printRow("worst", worst);
}

// After each of two laps of every route. A frame is drawn every second, so that the pictures are uploaded.
void printMemory() {
  Stage stage({}, kQuiet);
  stage.afterStep = [&stage] {
    if (std::lround(stage.time() * 60) % 60 == 0) stage.draw();
    glFinish();  // as showing the frame would; the driver holds on to the pictures of work that piles up
  };
  // The peak covers the whole process and can never fall, while the heap in use can. Heap that is
  // still higher after the second lap is what playing the same routes again has added.
  for (const int lap : {1, 2}) {
    for (const Route& route : routes()) {
      if (!playRoute(stage, route)) throw std::runtime_error("the route by " + route.screens[1] + " cannot be played");
      stage.forgetEvents();
    }
    rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    const struct mallinfo2 heap = mallinfo2();
    fmt::print("Lap {} of {} routes: peak memory {} MB, and {} MB of heap in use at its end.\n", lap, routes().size(),
               usage.ru_maxrss >> 10, (heap.uordblks + heap.hblkhd) >> 20);
  }
}

}  // namespace

void printBenchmark(const std::string& onlyScreen) {
  // The real game draws every picture that it loads: it reads each on the loading threads.
  keepStagePictures(engine::Picture::ReadKept::asTheyLoad);
  // Held outside the timed work, so that taking the stage down is not counted as launching. It is
  // reset before measureUnit() builds a stage of its own.
  std::optional<Stage> first;
  const double launch = secondsFor([&first] { first.emplace(Options{}, kQuiet).draw(); });
  first.reset();
  const double unit = measureUnit();
  fmt::print("{} at 768 x 1280. One unit is {:.2f} ms.\n", reinterpret_cast<const char*>(glGetString(GL_RENDERER)),
             unit * 1000);
  fmt::print("Launch to the first frame: {:.0f} units.\n", launch / unit);
  if (onlyScreen.empty()) printMemory();
  printScreens(onlyScreen, unit);
}

}  // namespace stage
