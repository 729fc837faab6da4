#pragma once

#include "engine/scene/sprite.h"

namespace engine {

// One line of text. It is white: its tint is its colour.
class Label : public Sprite {
 public:
  // `kerning` is extra space between the letters.
  Label(std::string text, std::string fontFile, int points, int kerning = 0);

  void setText(std::string text);
  const std::string& text() const { return text_; }

 private:
  std::string text_, fontFile_;
  int points_, kerning_;
};

}  // namespace engine
