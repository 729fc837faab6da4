/*
 * Runs the real game inside the test process on a clock of 60 steps a second. The constructor
 * prepares SDL, the globals and the engine, and opens the wanted screen. Each input is handed to
 * the engine and followed by step(), which advances the game, takes a new Sight, and then lets the
 * referee and the test's own hook look at it. What the engine reports comes back through the
 * Platform overrides into record(), which keeps it as an event and passes it on to the referee and
 * the audience.
 */
#include "stage/stage.h"

#include <GLES2/gl2.h>
#include <fnmatch.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "engine/render/picture.h"
#include "game/app/game_app.h"
#include "game/app/screens.h"
#include "game/app/state.h"
#include "host/window.h"
#include "stage/player.h"

namespace stage {
namespace {

using namespace engine;
using namespace game;

// Makes the key from the variable's own name, so the two cannot drift apart.
#define GLOBAL(name) \
  { #name, &name }
const std::map<std::string, std::variant<int*, bool*, float*>> kGlobals{GLOBAL(SurgeryNo),
                                                                        GLOBAL(WhichCharacter),
                                                                        GLOBAL(HowManyToolComplete),
                                                                        GLOBAL(isEnterFromLevel),
                                                                        GLOBAL(WhichGooglesSelected),
                                                                        GLOBAL(whichColorBanded),
                                                                        GLOBAL(WhichTubeLiquid),
                                                                        GLOBAL(isTaskListOpen),
                                                                        GLOBAL(isExitPopupVisible),
                                                                        GLOBAL(isAdsShow),
                                                                        GLOBAL(how_open),
                                                                        GLOBAL(isMusic),
                                                                        GLOBAL(isIphon5),
                                                                        GLOBAL(i5Height),
                                                                        GLOBAL(isTotalMainCharacter)};
#undef GLOBAL

// The values are set in the order of their names, so those before an unknown name have already
// been written when it throws.
void setGlobals(const std::map<std::string, int>& values) {
  for (const auto& entry : values) {
    if (!kGlobals.contains(entry.first)) throw std::runtime_error("there is no global " + entry.first);
    // The int converts to the variable's type: for a bool, anything but 0 is true.
    std::visit([&entry](auto* global) { *global = entry.second; }, kGlobals.at(entry.first));
  }
}

// One for the process: a context is slow to make, and the game's skeleton cache outlives a stage too.
// It is never closed, for that would unload the driver, and the sanitizer would take the driver's tables for leaks.
std::optional<host::Window>& sharedWindow() {
  static auto* const window = std::make_unique<std::optional<host::Window>>().release();
  return *window;
}

// The folder that the engine may write in: the process's own, so that processes side by side never meet in it. It is
// made when it is first wanted and removed as the process exits.
const std::string& writableFolder() {
  static const struct Folder {
    Folder() : path(std::filesystem::temp_directory_path() / "mediwinks-stage-XXXXXX") {
      // mkdtemp writes the final name over the six X's in place, so `path` holds the real folder
      // afterwards. The X's must stay at the end.
      if (!mkdtemp(path.data())) throw std::runtime_error("there is no room for a folder in " + path);
    }
    ~Folder() {
      // With an error code remove_all reports failure without throwing; an exception leaving a
      // destructor would end the process.
      std::error_code ignored;
      std::filesystem::remove_all(path, ignored);
    }
    std::string path;
  } folder;
  return folder.path;
}

}  // namespace

// Everything is read as an int, so a float loses its fraction: 88.5 would come back as 88.
std::map<std::string, int> globals() {
  std::map<std::string, int> values;
  for (const auto& [name, global] : kGlobals)
    values[name] = std::visit([](auto* value) -> int { return *value; }, global);
  return values;
}

namespace {
// Empty until keepStagePictures is first called, which is how the constructor knows whether a test
// has already chosen.
std::optional<Picture::ReadKept>& keptPictures() {
  static std::optional<Picture::ReadKept> when;
  return when;
}
}  // namespace

// Every test process opens screens afresh: decoding their pictures once for all of them saves most of the time.
void keepStagePictures(Picture::ReadKept when) {
  keptPictures() = when;
  Picture::keepDecodedIn(builtAssets() + ".decoded", when);
}

// The link leads to the running program, so the working directory does not matter.
std::string builtAssets() { return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets"; }

Stage::Stage(const Options& options, Audience audience) : options_(options), audience_(std::move(audience)) {
  // The last argument says whether to replace a value that is already set: the video driver is
  // forced, while an audio driver from the environment is respected.
  setenv("SDL_VIDEODRIVER", "offscreen", true);
  setenv("SDL_AUDIODRIVER", "dummy", false);
  // Otherwise SDL would turn an interrupt into a quit event instead of letting it end the process.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // Read once, before the first stage of the process has launched a game. Each later stage is put
  // back to these values, since the globals outlive a stage.
  static const std::map<std::string, int> firstValues = globals();
  setGlobals(firstValues);

  const std::string assets = options.assetFolder.empty() ? builtAssets() : options.assetFolder;
  if (!std::filesystem::is_directory(assets)) throw std::runtime_error("there is no folder " + assets);
  if (!keptPictures()) keepStagePictures(Picture::ReadKept::whenDrawn);
  engine_ = std::make_unique<Engine>(static_cast<Platform&>(*this),
                                     PlatformSettings{assets, writableFolder(), options.storeFile, options.seed});
  engine_->launch(*mediwinks_start());
  if (options.screen.empty()) {
    setGlobals(options.globals);
    lastSight_.emplace(screenLayer());
    referee_.emplace(*this);
    return;
  }

  const auto entry = std::ranges::find(allScreens(), options.screen, &ScreenEntry::name);
  if (entry == allScreens().end()) throw std::runtime_error("there is no screen " + options.screen);
  if (const Player* player = Player::of(options.screen)) {
    // What a player would arrive with comes first, so that the globals in the options can override
    // it below.
    setGlobals({{"SurgeryNo", player->arrival.ailment},
                {"HowManyToolComplete", player->arrival.count},
                {"isEnterFromLevel", true}});
  }
  setGlobals(options.globals);
  // Made before the screen opens so that the referee hears the events of its set-up; setUpBegins_
  // marks where those start.
  referee_.emplace(*this);
  setUpBegins_ = events_.size();
  engine_->openScene(entry->name, entry->createScene);
  lastSight_.emplace(screenLayer());
}

Stage::~Stage() = default;

// The count goes up first, so events of the first step carry the time 1/60. The order after the
// engine matters too: the referee and then `afterStep` find the new sight in place.
void Stage::step() {
  ++steps_;
  const auto start = std::chrono::steady_clock::now();
  engine_->step();
  // Taken before drawing, so the time covers the engine's step alone.
  lastStepSeconds_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  if (options_.draw && engine_->framesWanted()) draw();
  lastSight_.emplace(screenLayer());
  referee_->afterStep();
  if (afterStep) afterStep();
}

void Stage::wait(double seconds) {
  // Rounds to whole steps: 0.1 s is 6 steps, and 0.004 s is none.
  for (long left = std::lround(seconds * 60); left > 0; --left) step();
}

void Stage::down(Vec2 point, int finger) {
  ++touchesBegun_;
  // fingers_ keeps the point in the screen's coordinates, while the engine is given it in the
  // window's.
  input().fingerDown(finger, screenLayer().toWindow(fingers_[finger] = point));
  step();
}

void Stage::move(Vec2 point, int finger) {
  input().fingerMoved(finger, screenLayer().toWindow(fingers_[finger] = point));
  step();
}

void Stage::up(int finger) {
  fingers_.erase(finger);
  input().fingerUp(finger);
  step();
}

// Down and up both arrive before the one step that up() takes, so the finger never appears in
// fingers_.
void Stage::tap(Vec2 point) {
  ++touchesBegun_;
  input().fingerDown(0, screenLayer().toWindow(point));
  up();
}

void Stage::slide(Vec2 to, int moves, int finger) {
  // Throws std::out_of_range if the finger is not down. The start is copied because each move
  // overwrites the stored point. From x = 0 to 100 in 20 moves, the first goes to 5 and the last
  // to 100.
  const Vec2 from = fingers_.at(finger);
  for (int done = 1; done <= moves; ++done) move(glm::mix(from, to, static_cast<float>(done) / moves), finger);
}

void Stage::drag(Vec2 from, Vec2 to, int moves) {
  down(from);
  slide(to, moves);
  up();
}

void Stage::back() {
  ++keysPressed_;
  input().keyReleased(Key::back);
  step();
}

void Stage::background() {
  ++keysPressed_;
  engine_->enterBackground();
  step();
}

void Stage::foreground() {
  engine_->enterForeground();
  step();
}

bool Stage::solve() {
  // By name, since a game that was lost starts again as a new scene.
  if (playUntil([this, first = screen()] { return screen() != first; })) return true;
  reportError(screen() + " could not be solved");
  return false;
}

// Brings the game back from the background and lifts every finger left down before the player's
// hand takes over. The limit counts simulated time from then on. `done` is asked once more at the
// end, to tell success from running out of time.
bool Stage::playUntil(const std::function<bool()>& done, double seconds) {
  if (!engine_->framesWanted()) foreground();
  while (!fingers_.empty()) up(fingers_.begin()->first);
  const double end = time() + seconds;
  Hand(*this, [&] { return done() || time() >= end; }).play();
  return done();
}

std::string Stage::screen() const { return engine_->scene()->name(); }

// The first drawn direct child of the scene, or the scene itself if it has none. It is looked up
// at each call because the running scene changes.
Node& Stage::screenLayer() const {
  for (Node* node : engine_->scene()->inDrawingOrder()) {
    if (node->parent() == engine_->scene()) return *node;
  }
  return *engine_->scene();
}

Rect Stage::window() const { return screenLayer().toWindow().inverse()(Rect{{}, engine_->designSize()}); }

std::vector<std::string> Stage::texts(Event::Kind kind) const {
  std::vector<std::string> texts;
  for (const Event& event : events_) {
    if (event.kind == kind) texts.push_back(event.text);
  }
  return texts;
}

int Stage::timesPlayed(const std::string& pattern) const {
  return std::ranges::count_if(texts(Event::sound),
                               [&](const auto& file) { return !fnmatch(pattern.c_str(), file.c_str(), 0); });
}

void Stage::forgetEvents() {
  // Errors are kept, so that forgetting cannot hide a failure.
  std::erase_if(events_, [](const Event& event) { return event.kind != Event::error; });
  rows_.clear();
  logLines_.clear();
}

void Stage::draw() {
  engine_->draw({{}, host::kIdealSurface});
  glFinish();
}

Bitmap Stage::picture() {
  draw();
  return Renderer::read({{}, host::kIdealSurface});
}

Bitmap::Pixel Stage::pixel(Vec2 point) {
  // From the screen to the window, then to a share of the design size, then to the surface: the
  // middle of the window becomes (384, 640).
  const Pixels at = screenLayer().toWindow(point) / engine_->designSize() * Vec2(host::kIdealSurface);
  draw();
  return Renderer::read(Rect::at(at, {1, 1})).at(0, 0);
}

bool Stage::showsInPicture(const void* seen) {
  // The pointer must be that of a node that still exists, such as one from a look at the present
  // step.
  auto& node = *static_cast<Node*>(const_cast<void*>(seen));
  // Nothing changes between steps: the picture with everything in it is drawn once a step.
  if (!wholePicture_ || wholePicture_->first != steps_) wholePicture_.emplace(steps_, picture());
  const Bitmap& with = wholePicture_->second;
  const int opacity = node.opacity();
  // No step runs until the opacity is put back, so the game never advances with the node clear.
  node.setOpacity(0);
  const Bitmap without = picture();
  node.setOpacity(opacity);
  return with.pixels != without.pixels;
}

bool Stage::hasWindow() const { return sharedWindow().has_value(); }

void Stage::openWindow(const std::string& title, const SurfaceFormat& format) {
  sharedWindow().emplace(title, format, host::Window::Kind::hidden);
}

// Only the first int among the arguments is kept, or 0 if there is none. A method without an entry
// in hostAnswers gets no answer, but its request is still recorded.
std::optional<std::string> Stage::call(const HostCall& call) {
  // A request's number, such as where a banner goes, is its value.
  const auto number =
      std::ranges::find_if(call.arguments, [](const auto& argument) { return std::holds_alternative<int>(argument); });
  record(Event::host, call.method, number == call.arguments.end() ? 0 : std::get<int>(*number));
  const auto answer = hostAnswers.find(call.method);
  return answer == hostAnswers.end() ? std::nullopt : std::optional(answer->second);
}

// With a listener the lines go to it alone, and logLines_ stays empty.
void Stage::log(const std::string& line) { audience_.onLog ? audience_.onLog(line) : logLines_.push_back(line); }

void Stage::sceneOpened(const std::string& name) {
  // Counted before it is recorded, so whoever hears the event already sees the new count. The rows
  // below follow the same order.
  ++screensOpened_;
  record(Event::screen, name);
}

void Stage::milestoneReached(const std::string& name, int row) {
  rows_.push_back(row);
  record(Event::checklist, name, row);
}

void Stage::record(Event::Kind kind, const std::string& text, std::variant<bool, int> value) {
  events_.push_back({kind, time(), text, value});
  // There is no referee yet while the engine launches: those events reach the list and the
  // audience only.
  if (referee_) referee_->hear(events_.back());
  if (audience_.onEvent) audience_.onEvent(events_.back());
}

}  // namespace stage
