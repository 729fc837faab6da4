// The ways through the hospital: each ailment by each of its treatments.
#pragma once

#include "stage/stage.h"

namespace stage {

struct Route {
  int ailment;
  std::vector<std::string> screens;  // between the entry room and the entry room; the second is the treatment
};

const std::vector<Route>& routes();

// By touches alone, from the title or the lobby: turns patients away until one has this ailment, and leaves by the exit
// popup until the first screen draws this treatment. Then the cure is played to its end, back in the lobby.
// `atFirstScreen` is called each time the ailment's first screen has opened.
bool playRoute(Stage& stage, const Route& route, const std::function<void()>& atFirstScreen = {});

}  // namespace stage
