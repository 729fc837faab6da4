#include "game/levels/stomach/xray_view.h"

#include "engine/scene/canvas.h"

namespace game {

Rect xrayCutAt(Vec2 windowPoint) {
  const Vec2 fromTopLeft{windowPoint.x, kWindow.y - windowPoint.y};
  return Rect::at(glm::round(fromTopLeft) - 50.f, {196, 256});
}

std::unique_ptr<Sprite> maskedXray(const Rect& cut) {
  Sprite body("SSV_XrayBody.png"), mask("maskdemo.png");
  auto view = std::make_unique<Canvas>(Pixels(mask.size()));
  const Frame whole = body.frame();
  if (!whole.picture) return view;
  const Frame part = Frame::cut(whole.picture, cut.min, cut.size());

  // Only the body wipes the mask's own colour away, so the mask is trimmed to where there is some body.
  const Rect drawn = part.area.overlap(whole.area);
  if (drawn.empty()) return view;
  const Vec2 corner = drawn.min - part.area.min;
  mask.setFrame({mask.frame().picture, Rect::at(corner, drawn.size())});
  mask.setPosition(corner + mask.middle());
  mask.setBlend({Blend::one, Blend::zero});

  body.setFrame(part);
  body.setPosition(body.middle());
  body.setBlend({Blend::destinationAlpha, Blend::zero});
  view->drawInto([&](Renderer& renderer) {
    for (Sprite* layer : {&mask, &body}) layer->visit(renderer, {});
  });
  return view;
}

}  // namespace game
