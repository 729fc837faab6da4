/*
 * Turns names into frames and holds them for the running scene. A second map, of weak pointers,
 * finds a picture again for as long as something else keeps it alive. A sheet has to be loaded
 * before its frames are asked for, or their names are first taken for picture files.
 */
#include "engine/render/pictures.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "engine/log.h"
#include "engine/storage/files.h"

namespace engine {

const Frame& Pictures::frame(const std::string& name) {
  // A name that fails to load keeps its empty frame, so its file is not tried again until the hold
  // is handed over.
  const auto [entry, isNew] = held_.try_emplace(name);
  if (const auto picture = isNew ? load(name) : nullptr) entry->second = Frame::whole(picture);
  return entry->second;
}

std::shared_ptr<Picture> Pictures::load(const std::string& file) {
  if (auto picture = loaded_[file].lock()) return picture;
  auto bytes = readAsset(file);
  auto picture = bytes ? Picture::fromPng(file, std::move(*bytes)) : nullptr;
  if (picture) loaded_[file] = loading_.emplace_back(picture);
  return picture;
}

void Pictures::finishLoading() {
  for (const auto& picture : std::exchange(loading_, {})) picture->finishDecoding();
}

void Pictures::loadSheet(const std::string& file) {
  const nlohmann::json sheet = readPropertyList(file);
  try {
    const auto picture = sheet.is_null() ? nullptr : load(sheet.at("picture"));
    if (!picture) return;
    for (const auto& [name, place] : sheet.at("frames").items()) {
      const auto [left, top, width, height] = place.get<std::array<float, 4>>();
      held_[name] = Frame::cut(picture, {left, top}, {width, height});
    }
  } catch (const nlohmann::json::exception& error) {
    reportBadFile(file, error.what());
  }
}

Pictures::Hold Pictures::takeHold() { return std::exchange(held_, {}); }

}  // namespace engine
