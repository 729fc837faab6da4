// Reading the game's assets. A file that is missing or damaged is reported once, and gives nothing.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

namespace engine {

std::optional<std::string> readAsset(const std::string& file);

// An XML property list as nested maps, arrays and values; null if it cannot be read.
nlohmann::json readPropertyList(const std::string& file);

// Null if it cannot be read.
nlohmann::json readJson(const std::string& file);

}  // namespace engine
