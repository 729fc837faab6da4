// The stage as a program: commands on standard input, one JSON event a line on standard output.
#include <fmt/core.h>

#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "game/app/screens.h"
#include "stage/bench.h"
#include "stage/gallery.h"
#include "stage/monkey.h"
#include "stage/stage.h"

namespace stage {
namespace {

using json = nlohmann::ordered_json;

constexpr const char* kUsage = R"(Usage:
  stage [--seed N] [--screen CLASS] [--set GLOBAL=INT]... [--store FILE] [--assets DIR] [--draw]
  stage --list
  stage --gallery DIR [--pictures N] [--screen CLASS] [--seed N] [--set GLOBAL=INT]...
  stage --bench [--screen CLASS]
  stage --soak HOURS [--screen CLASS] [--seed N]
Commands, one a line:
  wait SECONDS | down X Y [FINGER] | move X Y [FINGER] | up [FINGER] | tap X Y | drag X Y X Y
  back | background | foreground | solve | play SECONDS | monkey SECONDS | nodes | state | shot FILE
)";

// Set by printEvent() at an error and returned by main(), so one error anywhere in the run makes
// the exit status 1.
bool failed = false;

// Times are rounded to four decimals, 1.23456 to 1.2346. Text that is not valid UTF-8 gets
// replacement characters instead of making dump() throw, and std::endl flushes each line, so that
// a program reading through a pipe gets it at once.
void print(double time, const char* event, const json& fields = json::object()) {
  json line{{"t", std::round(time * 1e4) / 1e4}, {"event", event}};
  line.update(fields);
  std::cout << line.dump(-1, ' ', false, json::error_handler_t::replace) << std::endl;
}

// Keeps the type that is held: a bool is written as true or false, an int as a number.
json asJson(const std::variant<bool, int>& value) {
  return std::visit([](auto held) { return json(held); }, value);
}

void printEvent(const Event& event) {
  const json value = asJson(event.value);
  switch (event.kind) {
    case Event::screen: return print(event.time, "screen", {{"name", event.text}});
    case Event::sound: return print(event.time, "sound", {{"file", event.text}, {"loop", value}});
    case Event::music: return print(event.time, "music", {{"file", event.text}, {"loop", value}});
    case Event::host: return print(event.time, "host", {{"method", event.text}});
    case Event::checklist: return print(event.time, "checklist", {{"row", value}});
    case Event::store: return print(event.time, "store", {{"key", event.text}, {"value", value}});
    case Event::error: failed = true; return print(event.time, "error", {{"message", event.text}});
  }
}

// Slots are left out. A thing with text is listed by its text and not its file, and "percent"
// appears only where the thing has one, so a reader must expect these keys to be absent.
void printNodes(const Stage& stage) {
  json nodes = json::array();
  const Sight sight = stage.look();
  for (const Seen& thing : sight.everything()) {
    if (thing.isSlot) continue;
    json node = thing.text.empty() ? json{{"file", thing.file}} : json{{"text", thing.text}};
    node.update({{"box", {thing.box.min.x, thing.box.min.y, thing.box.max.x, thing.box.max.y}},
                 {"visible", thing.visible},
                 {"opacity", thing.opacity},
                 {"rotation", thing.rotation},
                 {"tag", thing.tag},
                 {"name", thing.name}});
    if (thing.percent) node["percent"] = *thing.percent;
    nodes.push_back(node);
  }
  print(stage.time(), "nodes", {{"nodes", nodes}});
}

void printState(const Stage& stage) {
  json stored = json::object();
  for (const auto& [key, value] : engine::store().values()) stored[key] = asJson(value);
  print(stage.time(), "state",
        {{"screen", stage.screen()}, {"globals", globals()}, {"store", stored}, {"loops", engine::audio().loops()}});
}

// The words of a command, taken one at a time.
class Words {
 public:
  explicit Words(const std::string& line) : stream_(line) {}

  // Throws with the whole line in the message when the word is missing or does not fit the type,
  // as for "wait" or "wait soon".
  template <class Value>
  Value next() {
    Value value;
    if (!(stream_ >> value)) throw std::runtime_error("bad command: " + stream_.str());
    return value;
  }
  // Skips white space first, so trailing blanks do not count as another word.
  bool done() { return (stream_ >> std::ws).eof(); }
  // The braces matter: they evaluate x before y, which the arguments of an ordinary call would not
  // guarantee.
  Vec2 point() { return {next<float>(), next<float>()}; }
  int finger() { return done() ? 0 : next<int>(); }
  // For file names with spaces: the first word skips the blanks before it, and the remainder of
  // the line is added unchanged.
  std::string rest() {
    std::string text = next<std::string>(), more;
    std::getline(stream_, more);
    return text + more;
  }

 private:
  std::istringstream stream_;
};

// Runs one command. Its words are read before the stage is touched, so "drag 1 2 3" throws without
// a finger going down. Words beyond those a command needs are ignored.
void obey(Stage& stage, Words& words) {
  const auto command = words.next<std::string>();
  if (command == "wait") return stage.wait(words.next<double>());
  if (command == "monkey") return monkey(stage, words.next<double>());
  if (command == "tap") return stage.tap(words.point());
  if (command == "up") return stage.up(words.finger());
  if (command == "back") return stage.back();
  if (command == "background") return stage.background();
  if (command == "foreground") return stage.foreground();
  if (command == "nodes") return printNodes(stage);
  if (command == "state") return printState(stage);
  if (command == "down" || command == "move" || command == "drag") {
    const Vec2 point = words.point();
    if (command == "drag") return stage.drag(point, words.point());
    command == "down" ? stage.down(point, words.finger()) : stage.move(point, words.finger());
  } else if (command == "solve") {
    stage.solve();
  } else if (command == "play") {
    // The condition never holds, so only the time ends the play.
    stage.playUntil([] { return false; }, words.next<double>());
  } else if (command == "shot") {
    const std::string file = words.rest();
    if (!stage.picture().savePng(file)) throw std::runtime_error("cannot write " + file);
  } else {
    throw std::runtime_error("unknown command: " + command);
  }
}

// Each line that is not blank is answered with "ok" once it is done, also after an error, so
// whoever sends commands can wait for it before sending the next. Blank lines get no answer.
void obeyStandardInput(Stage& stage) {
  for (std::string line; std::getline(std::cin, line);) {
    Words words(line);
    if (words.done()) continue;
    try {
      obey(stage, words);
    } catch (const std::runtime_error& error) {
      stage.reportError(error.what());
    }
    print(stage.time(), "ok");
  }
}

struct Request {
  Options options;
  bool list = false, bench = false;
  double soakHours = 0;
  std::string gallery;
  // photograph() divides by one less than this, which is why parse() raises the option to at least
  // 2.
  int pictures = 3;
};

Request parse(const std::vector<std::string>& arguments) {
  Request request;
  for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
    const std::string flag = *argument;
    // Moves the loop's own iterator on, so that the value is not then read as an option. Each call
    // takes one more argument.
    const auto value = [&] {
      if (++argument == arguments.end()) throw std::runtime_error(flag + " needs a value");
      return *argument;
    };
    // clang-format off
    if (flag == "--seed") request.options.seed = Words(value()).next<std::uint32_t>();
    else if (flag == "--screen") request.options.screen = value();
    else if (flag == "--store") request.options.storeFile = value();
    else if (flag == "--assets") request.options.assetFolder = value();
    else if (flag == "--draw") request.options.draw = true;
    else if (flag == "--list") request.list = true;
    else if (flag == "--bench") request.bench = true;
    else if (flag == "--soak") request.soakHours = Words(value()).next<double>();
    else if (flag == "--gallery") request.gallery = value();
    else if (flag == "--pictures") request.pictures = std::max(Words(value()).next<int>(), 2);
    else if (flag == "--set") {
      const std::string setting = value();
      // "WhichCharacter=2" stores 2 under that name. Without an equals sign, npos + 1 wraps to 0,
      // so the whole setting is read as the number, and a bare name throws.
      const std::size_t equals = setting.find('=');
      request.options.globals[setting.substr(0, equals)] = Words(setting.substr(equals + 1)).next<int>();
    } else {
      std::cerr << kUsage;
      throw std::runtime_error("unknown option " + flag);
    }
    // clang-format on
  }
  return request;
}

void photographAll(const Request& request) {
  const auto errorsOnly = [](const Event& event) {
    if (event.kind == Event::error) printEvent(event);
  };
  // Works on a copy of the options, so that the screens differ in nothing but their name.
  const auto shoot = [&](const std::string& screen) {
    Options options = request.options;
    options.screen = screen;
    photograph(options, {errorsOnly}, request.gallery, request.pictures);
  };
  if (!request.options.screen.empty()) return shoot(request.options.screen);
  for (const game::ScreenEntry& screen : game::allScreens()) shoot(screen.name);
}

// Rounds of the monkey, each with the next seed, on every screen in turn and from the title. An error names its round,
// which --screen and --seed play again.
void soak(const Request& request) {
  constexpr double kOnOneScreen = 90, kFromTitle = 900;
  // An empty name stands for starting at the title. If a screen is asked for, it stays the only
  // start; otherwise all the screens follow the title.
  std::vector<std::string> starts{request.options.screen};
  for (const game::ScreenEntry& screen : game::allScreens()) {
    if (request.options.screen.empty()) starts.push_back(screen.name);
  }
  Options options = request.options;
  // Takes the event by value to add to its text. The options are held by reference, so the text
  // names the round being played, not the one that was current when this was made.
  const auto errorsOnly = [&options](Event event) {
    event.text += fmt::format(" (--screen '{}' --seed {})", options.screen, options.seed);
    if (event.kind == Event::error) printEvent(event);
  };
  double played = 0;
  // Counts the stage's seconds, not the clock's: one hour is 3600 seconds of play, however fast
  // they pass. A round that has begun is finished, so the total may run over.
  for (int round = 0; played < request.soakHours * 3600; ++round, ++options.seed) {
    options.screen = starts[round % starts.size()];
    // Follows from the seed, 7 giving 7 % 5 + 1 = 3, and replaces a value given with --set.
    options.globals["WhichCharacter"] = options.seed % 5 + 1;
    // Written before the round, so that a round which ends the whole program is still named.
    std::cerr << "--screen '" << options.screen << "' --seed " << options.seed << '\n';
    played +=
        toddle(options, {errorsOnly, [](const std::string&) {}}, options.screen.empty() ? kFromTitle : kOnOneScreen);
  }
  print(played, "ok");
}

// If several modes are asked for, the first in this order wins: list, bench, soak, gallery. With
// none, commands are read from standard input, and log lines go to standard error to keep the
// output pure JSON.
void serve(const Request& request) {
  if (request.list) {
    for (const game::ScreenEntry& screen : game::allScreens()) std::cout << screen.name << '\n';
  } else if (request.bench) {
    printBenchmark(request.options.screen);
  } else if (request.soakHours > 0) {
    soak(request);
  } else if (!request.gallery.empty()) {
    photographAll(request);
  } else {
    Stage stage(request.options, {printEvent, [](const std::string& line) { std::cerr << line << '\n'; }});
    obeyStandardInput(stage);
  }
}

}  // namespace
}  // namespace stage

int main(int count, char** arguments) {
  try {
    stage::serve(stage::parse({arguments + 1, arguments + count}));
  } catch (const std::runtime_error& error) {
    // No stage may exist here, so the error is printed directly, at time 0, which also sets the
    // exit status.
    stage::printEvent({stage::Event::error, 0, error.what()});
  }
  return stage::failed;
}
