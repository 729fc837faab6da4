#include "stage/gallery.h"

#include <fmt/core.h>

#include <filesystem>

#include "game/app/state.h"
#include "stage/player.h"

namespace stage {
namespace {

constexpr double kSettled = 2.5;        // by then a screen has laid itself out
constexpr double kWhileAimless = 8;     // for a screen that has no end
constexpr double kChecklistGone = 0.7;  // after its close, the checklist swings away for 0.6 s

void play(Stage& stage) {
  const Player* player = Player::of(stage.screen());
  const bool winnable = player && player->winnable;
  stage.wait(kSettled + 0.1);
  winnable ? stage.solve() : stage.playUntil([] { return false; }, kWhileAimless);
}

// Just before the screen is left, or before the checklist that it is left by covers it.
double timeOfEnd(const Options& options) {
  Stage rehearsal(options);
  rehearsal.forgetEvents();
  play(rehearsal);
  double end = rehearsal.time();
  for (const Event& event : rehearsal.events()) {
    if (event.kind == Event::checklist && std::get<int>(event.value) > 2) return event.time - 0.05;
    if (event.kind == Event::screen) end = event.time;
  }
  return end - 0.05;
}

}  // namespace

void photograph(const Options& options, const Audience& audience, const std::string& folder, int pictures) {
  std::filesystem::create_directories(folder);
  const double end = timeOfEnd(options);
  Stage stage(options, audience);
  int taken = 0;
  double checklistSeen = -kChecklistGone;
  stage.afterStep = [&] {
    if (game::isTaskListOpen) checklistSeen = stage.time();
    if (taken == pictures || stage.time() < std::lerp(kSettled, end, taken / (pictures - 1.0))) return;
    // The screen is wanted, not the checklist over it.
    if (stage.time() < std::min(checklistSeen + kChecklistGone, end)) return;
    const std::string file = fmt::format("{}/{}-{}.png", folder, options.screen, ++taken);
    if (!stage.picture().savePng(file)) stage.reportError("cannot write " + file);
  };
  play(stage);
}

}  // namespace stage
