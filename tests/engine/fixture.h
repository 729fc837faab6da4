/*
 * Shared ground for the engine tests. EngineTest starts a game on an empty scene with a clean
 * event record, and OtherAssets is a folder of links to the baked assets in which a test can swap
 * single files without touching the originals.
 */
#pragma once

#include <fstream>

#include "engine/scene/canvas.h"
#include "engine/scene/sprite.h"
#include "stage/testing.h"

namespace stage {

using namespace engine;

// An engine with an empty scene.
class EngineTest : public testing::Test {
 protected:
  EngineTest() {
    Engine::get().openScene("empty", sceneOf<Layer>);
    // The step lets the new scene take over, and what was recorded on the way is then dropped, so
    // a test sees only its own events.
    game.step();
    game.forgetEvents();
  }

  Scene& scene() { return *Engine::get().scene(); }
  Node* addBox(Node& parent, Vec2 position, Vec2 size, const Look& look = {}) {
    Node* box = parent.place(std::make_unique<Node>(), position, look);
    box->setSize(size);
    return box;
  }

  Game game;
};

// The temporary stream closes at the end of the statement, so the file is complete on return.
inline void writeFile(const std::string& path, const std::string& content) { std::ofstream(path) << content; }

// A file that cannot be opened reads as an empty string.
inline std::string readFile(const std::string& path) {
  std::ifstream stream(path);
  return {std::istreambuf_iterator<char>(stream), {}};
}

// The baked assets, with some files replaced.
class OtherAssets : public Scratch {
 public:
  OtherAssets() {
    for (const auto& file : std::filesystem::directory_iterator(builtAssets())) {
      std::filesystem::create_symlink(file, *this / file.path().filename());
    }
  }

  void remove(const std::string& file) const { std::filesystem::remove(*this / file); }
  void replace(const std::string& file, const std::string& content) const {
    // The entry is a link to the baked asset. Writing without removing it first would go through
    // the link and change the original.
    remove(file);
    writeFile(*this / file, content);
  }
};

}  // namespace stage
