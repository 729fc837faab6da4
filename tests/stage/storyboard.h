// What the child sees: a screen's moments in order, from its start through each step, a miss and its win, and at each
// what shows then. A storyboard is data: each moment is reached by the screen's player or by fixed touches, and is
// then looked at. A draw is a row: over a set of seeds every value that it may take comes up, and what shows matches
// what was drawn.
#pragma once

#include <fmt/core.h>
#include <fnmatch.h>

#include <array>
#include <set>

#include "stage/testing.h"

namespace stage {

// Something that the child sees at a moment, in words for when it does not.
struct See {
  std::string words;
  std::function<bool(const Game&)> holds;
};

// How the storyboard comes to a moment from the one before.
using Reach = std::function<void(Game&)>;

// Where a screen places a thing, and how, in the numbers that its screen sets: its picture, where it stands in its
// parent, and whichever of the rest are given. A row holds when some one thing of that picture fits it all. Unless
// it is placed hidden or clear, some of it must be seen in the picture: it is not wholly covered.
struct Place {
  std::string file;  // a pattern
  Vec2 at;
  std::optional<engine::Scale> scale;
  std::optional<float> rotation;  // degrees
  std::optional<Vec2> anchor;
  std::optional<int> z;
  std::optional<int> opacity;
  std::optional<bool> flipX, flipY;
  bool visible = true;        // false: placed hidden, as the hit boxes are
  bool onScreen = false;      // `at` is in the screen's own coordinates, where its anchor lies, and not its parent's
  bool mayBeCovered = false;  // it passes here behind something that is drawn over it, as its screen has it
  float within = 0.5f;        // units, for its place
  float scaleWithin = 0.02f, turnWithin = 1;
};

struct Moment {
  std::string name;
  Reach reach;
  std::vector<See> sees;
  std::vector<Place> places = {};
};

struct Storyboard {
  std::string name;  // for the test's name: the screen's class, or that with what sets this one apart
  Options options;
  std::vector<Moment> moments;
};

inline void PrintTo(const Storyboard& board, std::ostream* out) { *out << board.name; }

namespace story {
// What does not fit the row, in words, or empty when something fits it.
std::string misplaced(Game& game, const Place& row);
}  // namespace story

class Storyboards : public testing::TestWithParam<Storyboard> {};

#define INSTANTIATE_STORYBOARDS(group, table)                            \
  INSTANTIATE_TEST_SUITE_P(group, Storyboards, testing::ValuesIn(table), \
                           [](const auto& info) { return info.param.name; })

namespace story {

inline bool fits(const std::string& pattern, const std::string& text) {
  return fnmatch(pattern.c_str(), text.c_str(), 0) == 0;
}

// ---- Ways to a moment.

// Stays at the start.
inline void atStart(Game&) {}
inline Reach after(double seconds) {
  return [=](Game& game) { game.wait(seconds); };
}
// One way after another.
inline Reach then(std::vector<Reach> ways) {
  return [ways = std::move(ways)](Game& game) {
    for (const Reach& way : ways) way(game);
  };
}
// The screen's player plays until this holds, and the moment is the step in which it first does.
inline Reach playUntil(std::string what, std::function<bool(const Game&)> done, double seconds = 120) {
  return [=](Game& game) {
    EXPECT_TRUE(game.playUntil([&] { return done(game); }, seconds)) << "the player did not come to " << what;
  };
}
inline Reach playUntilShows(const std::string& pattern) {
  return playUntil(pattern + " showing", [=](const Game& game) { return game.shows(pattern); });
}
inline Reach playUntilGone(const std::string& pattern) {
  return playUntil(pattern + " gone", [=](const Game& game) { return !game.shows(pattern); });
}
inline Reach playUntilHeard(const std::string& pattern, int times = 1) {
  return playUntil(fmt::format("{} heard {} times", pattern, times),
                   [=](const Game& game) { return game.timesPlayed(pattern) >= times; });
}
// Until the checklist has been shown so many times.
inline Reach playUntilRows(std::size_t rows) {
  return playUntil(fmt::format("{} rows", rows), [=](const Game& game) { return game.rows().size() >= rows; });
}
// Until another screen runs.
inline Reach playUntilScreen(const std::string& screen) {
  return playUntil(screen, [=](const Game& game) { return game.screen() == screen; });
}
// Fixed touches.
inline Reach tapOn(const std::string& pattern) {
  return [=](Game& game) { game.tapOn(pattern); };
}
inline Reach tapAt(Vec2 point) {
  return [=](Game& game) { game.tap(point); };
}
// Takes the front-most of these, and holds it over there: the finger stays down.
inline Reach holdOver(const std::string& pattern, Vec2 to, int moves = 20) {
  return [=](Game& game) {
    game.down(game.placeOf(pattern));
    game.slide(to, moves);
  };
}
// The finger that is down slides on to there.
inline Reach slideTo(Vec2 to) {
  return [=](Game& game) { game.slide(to); };
}
inline Reach lift() {
  return [](Game& game) {
    while (!game.fingers().empty()) game.up(game.fingers().begin()->first);
  };
}
inline Reach dragOn(const std::string& pattern, Vec2 to) {
  return [=](Game& game) { game.drag(game.placeOf(pattern), to); };
}
// Waits for the checklist to swing in, closes it, and waits until it has gone.
inline void closeChecklist(Game& game) { game.closeChecklist(); }

// ---- What shows.

inline See shows(const std::string& pattern) {
  return {pattern + " shows", [=](const Game& game) { return game.shows(pattern); }};
}
inline See hidden(const std::string& pattern) {
  return {pattern + " has gone or does not show", [=](const Game& game) { return !game.shows(pattern); }};
}
inline See showsCount(const std::string& pattern, std::size_t count) {
  return {fmt::format("{} of {} show", count, pattern),
          [=](const Game& game) { return game.look().all(pattern).size() == count; }};
}
inline See reads(const std::string& text) {
  return {"the text " + text + " shows", [=](const Game& game) { return game.look().reads(text); }};
}
// Each that shows of the first that overlaps one of the second is drawn over it.
inline See inFront(const std::string& front, const std::string& behind) {
  return {front + " shows over " + behind, [=](const Game& game) { return game.look().inFront(front, behind); }};
}
// Every one that shows is mirrored across, or not.
inline See mirrored(const std::string& pattern, bool across = true) {
  return {pattern + (across ? " faces the other way" : " faces its own way"), [=](const Game& game) {
            const std::vector<Seen> all = game.look().all(pattern);
            return !all.empty() && std::ranges::all_of(all, [&](const Seen& thing) { return thing.flipX == across; });
          }};
}
// Every one that shows has an opacity in this range.
inline See opacity(const std::string& pattern, int least, int most = 255) {
  return {fmt::format("{} shows at an opacity from {} to {}", pattern, least, most), [=](const Game& game) {
            const std::vector<Seen> all = game.look().all(pattern);
            return !all.empty() && std::ranges::all_of(all, [&](const Seen& thing) {
              return thing.opacity >= least && thing.opacity <= most;
            });
          }};
}
// The front-most one that shows stands there, within so many units.
inline See at(const std::string& pattern, Vec2 place, float within = 1) {
  return {fmt::format("{} stands at ({}, {})", pattern, place.x, place.y), [=](const Game& game) {
            const auto thing = game.look().find(pattern);
            return thing && glm::distance(thing->place, place) <= within;
          }};
}
// The first bar of this picture, showing or not, stands at so many percent.
inline See filled(float percent, const std::string& pattern = "BCM_Progressbar.png") {
  return {fmt::format("{} is {} % full", pattern, percent), [=](const Game& game) {
            const Sight sight = game.look();
            const auto bar = std::ranges::find_if(
                sight.everything(), [&](const Seen& thing) { return thing.percent && fits(pattern, thing.file); });
            return bar != sight.everything().end() && std::abs(*bar->percent - percent) < 0.5f;
          }};
}

// A visible skeleton of this file plays an animation of this pattern; `loops`, whether it goes round again.
inline See plays(const std::string& skeleton, const std::string& animation, std::optional<bool> loops = {}) {
  const std::string how = !loops ? "" : *loops ? ", looping" : ", once";
  return {fmt::format("{} plays {}{}", skeleton, animation, how), [=](const Game& game) {
            return std::ranges::any_of(game.look().skeletons(skeleton), [&](const Animated& figure) {
              return fits(animation, figure.animation) && (!loops || figure.loops == *loops);
            });
          }};
}
// Some visible emitter of this file is sending out particles, or none is.
inline See emits(const std::string& file, bool emitting = true) {
  return {file + (emitting ? " sends out particles" : " sends out no particles"), [=](const Game& game) {
            const auto all = game.look().emitters(file);
            return std::ranges::any_of(all, [](const Emitter& emitter) { return emitter.emitting; }) == emitting;
          }};
}

// The patient's face, as its head plays one of the expressions.
enum class Face { idle, sad, sick, asleep, happy, mouthOpen, looking };
inline std::vector<std::string> animationsOf(Face face) {
  switch (face) {
    case Face::idle: return {"Idal_Look", "Idal"};
    case Face::sad: return {"Sad", "Sad_Look"};
    case Face::sick: return {"Sik_1", "Sik_2"};
    case Face::asleep: return {"Sad_Sleep_2"};
    case Face::happy: return {"Happy"};
    case Face::mouthOpen: return {"Mouth_Open"};
    case Face::looking: return {"Looking_Down", "Looking_Up", "Looking_Left", "Looking_Right"};
  }
  return {};
}
inline See patient(Face face) {
  static const char* const kWords[] = {"idle", "sad", "sick", "asleep", "happy", "with an open mouth", "looking about"};
  return {fmt::format("the patient is {}", kWords[int(face)]), [=](const Game& game) {
            const std::vector<std::string> animations = animationsOf(face);
            return std::ranges::any_of(game.look().skeletons("jsonCharacter*"), [&](const Animated& head) {
              return std::ranges::find(animations, head.animation) != animations.end();
            });
          }};
}

// The checklist has swung in for this row, and shown its tick: its patient is the one being treated, its icons are
// the ailment's, and the rows up to this one are ticked.
See checklist(int row);

// The hint layer's figure taps there, going round and round; or it shows nowhere.
inline See hintFigure(Vec2 place, float within = 2) {
  return {fmt::format("the hint figure taps at ({}, {})", place.x, place.y), [=](const Game& game) {
            return std::ranges::any_of(game.look().skeletons("Hand_Indicat*"), [&](const Animated& figure) {
              return figure.opacity > 0 && figure.loops && glm::distance(figure.place, place) <= within;
            });
          }};
}
// Some one of these that shows stands there, within so many units.
inline See oneAt(const std::string& pattern, Vec2 place, float within = 1) {
  return {fmt::format("one of {} stands at ({}, {})", pattern, place.x, place.y), [=](const Game& game) {
            return std::ranges::any_of(game.look().all(pattern),
                                       [&](const Seen& thing) { return glm::distance(thing.place, place) <= within; });
          }};
}
// A tray's two page arrows, the left one facing the other way, at these opacities (255 lit, 150 dimmed).
inline See arrows(int previous, int next, const std::string& pattern = "HBV_NextButton.png") {
  return {fmt::format("the arrows show at opacities {} and {}, the left one facing the other way", previous, next),
          [=](const Game& game) {
            std::vector<Seen> both = game.look().all(pattern);
            if (both.size() != 2) return false;
            if (both[0].place.x > both[1].place.x) std::swap(both[0], both[1]);
            return both[0].flipX && !both[1].flipX && both[0].opacity == previous && both[1].opacity == next;
          }};
}
inline See noHintFigure() {
  return {"the hint figure shows nowhere", [](const Game& game) {
            const Rect window = game.window();
            return std::ranges::none_of(game.look().skeletons("Hand_Indicat*"), [&](const Animated& figure) {
              return figure.opacity > 0 && window.contains(figure.place);
            });
          }};
}

// The settings panel at rest: its button shows at this corner with the home and sound buttons folded under it, and
// no exit popup shows.
inline See settingsAtRest(Vec2 corner) {
  return {fmt::format("the settings button rests at ({}, {}) with its buttons folded under it", corner.x, corner.y),
          [=](const Game& game) {
            const Sight sight = game.look();
            const auto under = [&](const std::string& pattern) {
              const auto thing = sight.find(pattern);
              return thing && glm::distance(thing->centre(), corner) < 1;
            };
            return under("Btn_setting.png") && under("Btn_Menu.png") && under("Btn_sound_o*.png") &&
                   sight.inFront("Btn_setting.png", "Btn_Menu.png") &&
                   sight.inFront("Btn_Menu.png", "Btn_sound_o*.png") && !sight.find("UP_ExitYes.png");
          }};
}

// Each visible one of these is drawn after every one of those before it, so that where they overlap it is in front.
inline See drawnInOrder(std::vector<std::string> patterns) {
  std::string words = "drawn back to front:";
  for (const std::string& pattern : patterns) words += " " + pattern;
  return {words, [=](const Game& game) {
            const Sight sight = game.look();
            const std::vector<Seen>& all = sight.everything();
            std::size_t last = 0;
            bool first = true;
            for (const std::string& pattern : patterns) {
              std::vector<std::size_t> at;
              for (std::size_t index = 0; index < all.size(); ++index) {
                if (all[index].visible && fits(pattern, all[index].file)) at.push_back(index);
              }
              if (at.empty() || (!first && at.front() <= last)) return false;
              last = at.back();
              first = false;
            }
            return true;
          }};
}

// In the moment just come to, the sounds heard of these files came in just this order, each named by its file.
inline See heard(std::vector<std::string> files) {
  std::string words = "heard, in order:";
  for (const std::string& file : files) words += " " + file;
  return {words, [=](const Game& game) {
            std::vector<std::string> inOrder;
            for (const std::string& file : game.sinceTheMoment(Event::sound)) {
              if (std::ranges::find(files, file) != files.end()) inOrder.push_back(file);
            }
            return inOrder == files;
          }};
}
// In the moment just come to, no sound of this pattern was heard.
inline See notHeard(const std::string& pattern) {
  return {pattern + " is not heard", [=](const Game& game) {
            return std::ranges::none_of(game.sinceTheMoment(Event::sound),
                                        [&](const std::string& file) { return fits(pattern, file); });
          }};
}
// In the moment just come to, the host was asked for just these, in this order. A request that carries a number, such
// as where a banner goes, is named with it where it matters: "showRectangleBanner(4)".
inline See asked(std::vector<std::string> methods) {
  std::string words = "the host is asked, in order:";
  for (const std::string& method : methods) words += " " + method;
  return {words, [=](const Game& game) {
            const std::vector<Event> requests = game.eventsOfTheMoment(Event::host);
            if (requests.size() != methods.size()) return false;
            for (std::size_t request = 0; request < requests.size(); ++request) {
              const bool withNumber = methods[request].ends_with(")");
              const std::string named =
                  withNumber ? fmt::format("{}({})", requests[request].text, std::get<int>(requests[request].value))
                             : requests[request].text;
              if (named != methods[request]) return false;
            }
            return true;
          }};
}

// The voices that praise the child, and those that say that a try was wrong.
inline const std::set<std::string> kPraiseVoices{"amzing.mp3",  "Excellent.mp3", "GOOD_JOB.mp3", "owsome.mp3",
                                                 "perfect.mp3", "Vary_Good.mp3", "Well_Done.mp3"};
inline const std::set<std::string> kWrongVoices{"No.mp3", "ohono.mp3", "wrong_ans123.mp3", "girl-oops-try-again.mp3"};
// In the moment just come to, so many praise voices were heard, and no wrong voice.
inline See praised(int times = 1) {
  return {fmt::format("{} praise voices are heard, and no wrong voice", times), [=](const Game& game) {
            const std::vector<std::string> heard = game.sinceTheMoment(Event::sound);
            const auto among = [&](const std::set<std::string>& voices) {
              return std::ranges::count_if(heard, [&](const std::string& file) { return voices.contains(file); });
            };
            return among(kPraiseVoices) == times && among(kWrongVoices) == 0;
          }};
}
// This sound loops now, or does not.
inline See looping(const std::string& file, bool now = true) {
  return {file + (now ? " loops" : " has stopped looping"), [=](const Game&) {
            const std::vector<std::string> loops = engine::audio().loops();
            return (std::ranges::find(loops, file) != loops.end()) == now;
          }};
}
// This screen runs.
inline See onScreen(const std::string& screen) {
  return {screen + " runs", [=](const Game& game) { return game.screen() == screen; }};
}

// So far this sound has been heard so many times.
inline See soundHeard(const std::string& pattern, int times) {
  return {fmt::format("{} has been heard {}", pattern, times == 1 ? "once" : fmt::format("{} times", times)),
          [=](const Game& game) { return game.timesPlayed(pattern) == times; }};
}
// The hint hand shows the way: it stands on the line from there to there.
inline See handOnTheWay(Vec2 from, Vec2 to, float within = 2) {
  return {fmt::format("the hint hand shows the way from ({}, {}) to ({}, {})", from.x, from.y, to.x, to.y),
          [=](const Game& game) {
            const auto hand = game.look().find("Hand_Indication.png");
            if (!hand) return false;
            const float along =
                glm::clamp(glm::dot(hand->place - from, to - from) / glm::dot(to - from, to - from), 0.f, 1.f);
            return glm::distance(hand->place, glm::mix(from, to, along)) <= within;
          }};
}

}  // namespace story

// ---- Draws.

// A random draw that a screen makes, and how it shows. Each seed's play is reached and then read.
struct Draw {
  std::string name;  // for the test's name
  Options options;   // its seed is set from `seeds`
  Reach reach;
  // What was drawn in this play, read off what shows: one value, or one for each item with a draw of its own.
  std::function<std::vector<std::string>(Game&)> drawn;
  std::set<std::string> values;  // every value that the draw may take
  // Whether the items of one play differ, where each has a draw of its own.
  bool eachItem = false;
  // What shows does not match what was drawn: the words, or empty. Looked at in every play.
  std::function<std::string(Game&, const std::vector<std::string>& drawn)> mismatch = nullptr;
  int seeds = 12;
  // What share of all the items drawn over the seeds each of these values takes, give or take `shareWithin`.
  std::map<std::string, double> shares = {};
  double shareWithin = 0.08;
};

inline void PrintTo(const Draw& draw, std::ostream* out) { *out << draw.name; }

// A box that a screen tests a touch or a drop against, as its screen sizes it: a touch just inside each of its edges
// counts, and one just outside does not. Each touch is tried in a play of its own.
struct TouchBox {
  std::string name;  // for the test's name
  Options options;
  Reach reach;  // to the moment before the touch
  Rect box;     // where the finger may be, in the screen's coordinates, for the touch to count
  // Touches at that point: taps there, or brings a tool there and lets it go.
  std::function<void(Game&, Vec2)> touch;
  // Whether the touch counted: what it does shows, or is heard.
  std::function<bool(Game&)> counts;
  float margin = 3;  // units inside and outside the edges
  // Which edges are tried, as left, right, bottom, top: an edge that lies on another box that counts is not.
  std::array<bool, 4> edges{true, true, true, true};
  float along = 0.5f;  // how far along each edge the touch goes
};

inline void PrintTo(const TouchBox& box, std::ostream* out) { *out << box.name; }

class TouchBoxes : public testing::TestWithParam<TouchBox> {};

#define INSTANTIATE_TOUCH_BOXES(group, table)                           \
  INSTANTIATE_TEST_SUITE_P(group, TouchBoxes, testing::ValuesIn(table), \
                           [](const auto& info) { return info.param.name; })

namespace story {
// Touches for a box: a tap there, or the front-most of these taken from where it stands and let go with the finger
// there.
inline void tapThere(Game& game, Vec2 point) { game.tap(point); }
inline std::function<void(Game&, Vec2)> dropThere(const std::string& tool, int moves = 20) {
  return [=](Game& game, Vec2 point) {
    game.drag(game.placeOf(tool), point, moves);
    game.wait(0.1);
  };
}
}  // namespace story

class Draws : public testing::TestWithParam<Draw> {};

#define INSTANTIATE_DRAWS(group, table) \
  INSTANTIATE_TEST_SUITE_P(group, Draws, testing::ValuesIn(table), [](const auto& info) { return info.param.name; })

namespace story {

// Which treatment a first screen hands over to: one of these screens opens and shows its own picture. `reach` plays
// the first screen through; by default its player does.
inline Draw treatmentAfter(const std::string& first, std::map<std::string, std::string> pictures, int seeds,
                           Reach reach = nullptr) {
  std::set<std::string> screens;
  for (const auto& entry : pictures) screens.insert(entry.first);
  if (!reach) reach = [](Game& game) { game.solve(); };
  return {.name = "TreatmentAfter" + first,
          .options = {.screen = first},
          .reach =
              [reach](Game& game) {
                reach(game);
                game.wait(0.6);  // the fade into it
              },
          .drawn = [](Game& game) { return std::vector{game.screen()}; },
          .values = screens,
          .mismatch = [pictures](Game& game, const std::vector<std::string>& drawn) -> std::string {
            for (const auto& [screen, picture] : pictures) {
              if (game.shows(picture) != (screen == drawn.front()))
                return fmt::format("{} runs, and {} {}", drawn.front(), picture,
                                   screen == drawn.front() ? "does not show" : "shows");
            }
            return "";
          },
          .seeds = seeds};
}

// Follows each one of these that shows over a while, and sees how far it moved about and how much its size changed.
struct Watch {
  struct Track {
    Vec2 least{1e9, 1e9}, most{-1e9, -1e9};        // of its place
    Vec2 smallest{1e9, 1e9}, largest{-1e9, -1e9};  // of its size
  };
  Reach over(double seconds) const {
    return [=, tracks = tracks, pattern = pattern](Game& game) {
      tracks->clear();
      for (const double end = game.time() + seconds; game.time() < end;) {
        game.step();
        for (const Seen& thing : game.look().all(pattern)) {
          Track& track = (*tracks)[thing.node];
          track.least = glm::min(track.least, thing.centre());
          track.most = glm::max(track.most, thing.centre());
          track.smallest = glm::min(track.smallest, thing.box.size());
          track.largest = glm::max(track.largest, thing.box.size());
        }
      }
    };
  }
  // Some one grew or shrank by more than so many units across or up.
  See pulses(float by) const {
    return {fmt::format("{} grows and shrinks", pattern), [=, tracks = tracks](const Game&) {
              return std::ranges::any_of(*tracks, [&](const auto& entry) {
                const Vec2 range = entry.second.largest - entry.second.smallest;
                return std::max(range.x, range.y) > by;
              });
            }};
  }
  // Every one moved by more than so many units across or up.
  See moves(float by) const {
    return {fmt::format("each {} moves", pattern), [=, tracks = tracks](const Game&) {
              return !tracks->empty() && std::ranges::all_of(*tracks, [&](const auto& entry) {
                const Vec2 range = entry.second.most - entry.second.least;
                return std::max(range.x, range.y) > by;
              });
            }};
  }
  std::string pattern;
  std::shared_ptr<std::map<const void*, Track>> tracks = std::make_shared<std::map<const void*, Track>>();
};

// Each of the pictures numbered 1 to so many, by a format such as "Item{}.png", shows once.
inline See showsEach(const std::string& numbered, int count) {
  return {fmt::format("each of {} for 1 to {} shows once", numbered, count), [=](const Game& game) {
            const Sight sight = game.look();
            for (int number = 1; number <= count; ++number) {
              if (sight.all(fmt::format(fmt::runtime(numbered), number)).size() != 1) return false;
            }
            return true;
          }};
}

}  // namespace story

}  // namespace stage
