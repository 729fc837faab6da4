// Loads pictures by name, and keeps those that the running scene has used until that scene has gone.
#pragma once

#include <map>
#include <string>

#include "engine/render/picture.h"

namespace engine {

class Pictures {
 public:
  using Hold = std::map<std::string, Frame>;

  // A frame of a loaded sprite sheet, or else a picture file. A missing or damaged one has no picture and no size.
  const Frame& frame(const std::string& name);

  // A sprite sheet is a property list:
  //   picture: the PNG file
  //   frames:  for each frame's name, [left, top, width, height] in that picture's pixels
  void loadSheet(const std::string& file);

  // Waits for all that is being decoded, so that no damaged file goes unreported for not being drawn.
  void finishLoading();

  // Hands over the leaving scene's pictures. Those that the next scene asks for meanwhile are not loaded again.
  Hold takeHold();

 private:
  std::shared_ptr<Picture> load(const std::string& file);

  Hold held_;
  std::map<std::string, std::weak_ptr<Picture>> loaded_;
  std::vector<std::shared_ptr<Picture>> loading_;
};

}  // namespace engine
