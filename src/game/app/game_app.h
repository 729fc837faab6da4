// The library's way in: the start-up entry, and the application that the engine then drives.
#pragma once

#include "engine/platform.h"

namespace game {

class GameApp : public engine::Application {
 public:
  bool launch() override;
  void enterBackground() override;
  void enterForeground() override;
  engine::SurfaceFormat surfaceFormat() const override;
};

}  // namespace game

// Called by the host once it has made the engine. The library owns the application; an earlier one is destroyed.
extern "C" engine::Application* mediwinks_start();
