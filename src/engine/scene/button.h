#pragma once

#include <functional>

#include "engine/scene/sprite.h"

namespace engine {

// A picture that swallows a touch when it is enabled, visible and hit, even at opacity 0, and fires on release inside.
class Button : public Sprite {
 public:
  explicit Button(const std::string& file, std::function<void()> onRelease = {})
      : Sprite(file), onRelease_(std::move(onRelease)) {}

  void setEnabled(bool enabled) { enabled_ = enabled; }
  bool enabled() const;

 protected:
  Claim touchBegan(const Touch& touch) override;
  void touchEnded(const Touch& touch) override;

 private:
  bool answers(const Touch& touch) const;

  std::function<void()> onRelease_;
  bool enabled_ = true;
};

// Holds buttons at its own position, so that they can travel and be switched off apart from what each does itself.
class Menu : public Node {
 public:
  void setEnabled(bool enabled) { enabled_ = enabled; }
  bool enabled() const { return enabled_; }

 private:
  bool enabled_ = true;
};

}  // namespace engine
