// The ways through the hospital: each ailment by each of its treatments.
#pragma once

#include "stage/stage.h"

namespace stage {

struct Route {
  int ailment, treatment;            // as the lobby and the first screen draw them
  std::vector<std::string> screens;  // between the entry room and the entry room; the second is the treatment
};

const std::vector<Route>& routes();

// From the title or the lobby to the cure and back to the lobby, by touches alone. The random source is seeded so that
// this ailment and this treatment are drawn. `atFirstScreen` is called when the ailment's first screen has opened.
bool playRoute(Stage& stage, const Route& route, const std::function<void()>& atFirstScreen = {});

}  // namespace stage
