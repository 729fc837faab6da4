// The game without a window: the real library, engine and assets, on a simulated clock.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>

#include "engine/engine.h"
#include "engine/render/picture.h"
#include "stage/referee.h"
#include "stage/sight.h"

namespace stage {

struct Options {
  std::uint32_t seed = 1;
  // A screen's class name, to open in the title's place with the globals that a player would arrive with.
  std::string screen;
  std::map<std::string, int> globals;
  std::string storeFile;    // empty: a fresh store, thrown away
  std::string assetFolder;  // empty: the one beside the program
  bool draw = false;        // draws every frame
};

struct Event {
  enum Kind { screen, sound, music, host, checklist, store, error } kind;
  double time;
  std::string text;                   // the name, file, method, key or message
  std::variant<bool, int> value = 0;  // whether it loops, the row, what was stored, or a request's number
};

// What hears of a stage from the moment it launches.
struct Audience {
  std::function<void(const Event&)> onEvent;
  std::function<void(const std::string&)> onLog;
};

// Its points are in the running screen's own coordinates. Each input is followed by one step.
class Stage : private engine::Platform {
 public:
  // Throws std::runtime_error if the options name something that there is not.
  explicit Stage(const Options& options = {}, Audience audience = {});
  ~Stage() override;

  void step();
  void wait(double seconds);
  void down(Vec2 point, int finger = 0);
  void move(Vec2 point, int finger = 0);
  void up(int finger = 0);
  void tap(Vec2 point);
  // Down, along a straight line in so many moves, and up again.
  void drag(Vec2 from, Vec2 to, int moves = 20);
  void slide(Vec2 to, int moves = 20, int finger = 0);
  void back();
  void background();
  void foreground();

  // Plays the running screen, closing checklists, until another screen runs. Reports an error after 600 s.
  bool solve();
  // The same, but stops as soon as this holds, and without an error if time runs out.
  bool playUntil(const std::function<bool()>& done, double seconds = 600);

  double time() const { return steps_ / 60.0; }
  // The real time that the engine took for the last step.
  double lastStepSeconds() const { return lastStepSeconds_; }
  std::string screen() const;
  // Counts up whenever a screen opens, even the same one again.
  int screensOpened() const { return screensOpened_; }
  Sight look() const { return Sight(screenLayer()); }
  // What showed at the end of the last step.
  const Sight& lastSight() const { return *lastSight_; }
  // The part of the screen that the window shows.
  Rect window() const;
  std::uint32_t seed() const { return options_.seed; }
  const Referee& referee() const { return *referee_; }
  // The fingers that are down, and where.
  const std::map<int, Vec2>& fingers() const { return fingers_; }
  // Counts the fingers that have gone down, taps too.
  int touchesBegun() const { return touchesBegun_; }
  // Counts the presses of the back key and the visits to the background.
  int keysPressed() const { return keysPressed_; }

  const std::vector<Event>& events() const { return events_; }
  // Where the events of the running screen's set-up begin, until they are forgotten.
  std::size_t setUpBegins() const { return setUpBegins_; }
  std::vector<std::string> texts(Event::Kind kind) const;
  int timesPlayed(const std::string& pattern) const;
  // The checklist's rows, as they have been shown.
  const std::vector<int>& rows() const { return rows_; }
  const std::vector<std::string>& logLines() const { return logLines_; }
  void forgetEvents();
  void reportError(const std::string& message) { record(Event::error, message); }

  // Draws into the 768 x 1280 surface, and waits until it is done.
  void draw();
  engine::Bitmap picture();
  engine::Bitmap::Pixel pixel(Vec2 point);
  // Whether any of this node can be seen in the picture, or it is wholly covered: the picture is drawn with the node
  // and again with the node clear, and the two are compared. Its children show in both.
  bool showsInPicture(const void* node);

  // Called after every step.
  std::function<void()> afterStep;
  // The screens, by the count of screens opened, on which the players have missed a drop on purpose, rested and tried a
  // used tool again, and
  // what they have carried as far as it goes on which.
  int missedOn = 0, restedOn = 0, retriedOn = 0, wanderedOn = 0;
  std::set<std::pair<int, std::string>> reached;
  // The steps, by the count of screens opened and of rows shown, in which the players have followed the hint hand.
  std::set<std::pair<int, std::size_t>> followed;
  // The kinds of hint, by the count of screens opened, whose spot the players have tapped as it showed.
  std::set<std::pair<int, std::string>> tappedHints;
  // What the host's methods answer. Those that are not here answer nothing.
  std::map<std::string, std::string> hostAnswers;

 private:
  bool hasWindow() const override;
  void openWindow(const std::string& title, const engine::SurfaceFormat& format) override;
  std::optional<std::string> call(const engine::HostCall& call) override;
  void log(const std::string& line) override;
  void sceneOpened(const std::string& name) override;
  void effectPlayed(const std::string& file, bool loop) override { record(Event::sound, file, loop); }
  void musicPlayed(const std::string& file, bool loop) override { record(Event::music, file, loop); }
  void valueStored(const std::string& key, std::variant<bool, int> value) override { record(Event::store, key, value); }
  void milestoneReached(const std::string& name, int row) override;
  void fileFailed(const std::string& message) override { reportError(message); }

  void record(Event::Kind kind, const std::string& text, std::variant<bool, int> value = 0);
  engine::Node& screenLayer() const;

  Options options_;
  Audience audience_;
  std::vector<Event> events_;
  std::vector<int> rows_;
  std::vector<std::string> logLines_;
  std::map<int, Vec2> fingers_;
  std::int64_t steps_ = 0;
  double lastStepSeconds_ = 0;
  int screensOpened_ = 0;
  int touchesBegun_ = 0;
  int keysPressed_ = 0;
  std::size_t setUpBegins_ = 0;
  std::unique_ptr<engine::Engine> engine_;
  std::optional<Sight> lastSight_;
  std::optional<std::pair<std::int64_t, engine::Bitmap>> wholePicture_;  // and the step it was drawn in
  std::optional<Referee> referee_;
};

// Where the stage keeps the pictures that it decodes, and when it reads them back: a test draws few of the pictures
// that a screen loads, and reads each only when it is first drawn, unless this was called before the first stage.
void keepStagePictures(engine::Picture::ReadKept when);

// The game's shared globals, by name.
std::map<std::string, int> globals();
// The baked assets beside the program.
std::string builtAssets();

}  // namespace stage
