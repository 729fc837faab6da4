// The engine's log. Where its lines go is up to the platform.
#pragma once

#include <fmt/core.h>

#include <string>

namespace engine {

void logLine(const std::string& line);

template <class... Values>
void log(fmt::format_string<Values...> format, Values&&... values) {
  logLine(fmt::format(format, std::forward<Values>(values)...));
}

// Logs that a file is missing or damaged, once for each file.
void reportBadFile(const std::string& file, const std::string& reason);

}  // namespace engine
