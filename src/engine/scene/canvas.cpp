/*
 * Gives a sprite an empty picture of its own and lends the engine's renderer to whoever wants to
 * draw into it.
 */
#include "engine/scene/canvas.h"

#include "engine/engine.h"

namespace engine {

Canvas::Canvas(Pixels size) { setFrame(Frame::whole(std::make_shared<Picture>(size))); }

void Canvas::drawInto(const std::function<void(Renderer&)>& drawing) {
  Renderer& renderer = Engine::get().renderer();
  renderer.drawToPicture(*frame().picture, size(), [&] { drawing(renderer); });
}

void Canvas::clear() { drawInto(&Renderer::clear); }

}  // namespace engine
