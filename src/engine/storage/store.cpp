/*
 * Keeps settings in a map in memory and mirrors them to a JSON file. The constructor reads the
 * file once, set changes the map and tells the platform, and nothing reaches the disk until flush
 * writes the whole map. If the content cannot be read back as flags and int numbers, the
 * constructor tries to move the file away, so that a later flush does not overwrite it.
 */
#include "engine/storage/store.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/engine.h"
#include "engine/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

Store::Value valueOf(const json& value) {
  if (value.is_boolean()) return value.get<bool>();
  // A number too big for int changes in the conversion and fails the comparison: 3000000000 would
  // become -1294967296. It then counts as damage instead of being silently altered.
  if (value.is_number_integer() && value.get<double>() == value.get<int>()) return value.get<int>();
  throw std::runtime_error("a value is neither a flag nor a number");
}

// Opens a file or folder, writes the text to it, and waits for the disk.
bool writeSynced(const fs::path& path, int flags, std::string_view text = {}) {
  const int descriptor = open(path.c_str(), flags | O_CLOEXEC, 0644);
  if (descriptor < 0) return false;
  // Empty text skips the write, so a folder opened read-only can be synced here too.
  const bool written = text.empty() || write(descriptor, text.data(), text.size()) == std::ssize(text);
  const bool synced = written && fsync(descriptor) == 0;
  // close stands first so that the descriptor is released even after a failed write.
  return close(descriptor) == 0 && synced;
}

}  // namespace

Store::Store(std::string file) : file_(std::move(file)) {
  std::error_code ignored;
  if (!fs::is_regular_file(file_, ignored)) return;
  try {
    const json stored = json::parse(std::ifstream(file_));
    // get_ref throws unless the top level is an object, so a stored array counts as damage too.
    for (const auto& [key, value] : stored.get_ref<const json::object_t&>()) values_[key] = valueOf(value);
  } catch (const std::exception& error) {
    putAside(error.what());
  }
}

void Store::putAside(const std::string& reason) {
  values_.clear();
  std::error_code failure;
  std::string aside = file_ + ".damaged";
  // Looks for a free name so that earlier damaged copies survive: .damaged, then .damaged2, then
  // .damaged3.
  for (int copy = 2; fs::exists(aside, failure); ++copy) aside = fmt::format("{}.damaged{}", file_, copy);
  fs::rename(file_, aside, failure);
  log("The store {} is damaged ({}); {}", file_, reason,
      failure ? "it cannot be put aside: " + failure.message() : "it is kept as " + aside);
}

int Store::number(const std::string& key) const {
  const auto found = values_.find(key);
  return found == values_.end() ? 0 : std::visit([](int value) { return value; }, found->second);
}

void Store::set(const std::string& key, Value value) {
  values_[key] = value;
  Engine::get().platform().valueStored(key, value);
}

void Store::flush() const {
  if (file_.empty()) return;
  json stored = json::object();
  for (const auto& entry : values_) std::visit([&](auto value) { stored[entry.first] = value; }, entry.second);

  const std::string draft = file_ + ".new";
  // The draft must be on the disk before it takes the real name, or a power cut could leave that
  // name on incomplete content. Syncing the folder afterwards makes the renaming itself last.
  const bool kept = writeSynced(draft, O_WRONLY | O_CREAT | O_TRUNC, stored.dump(2) + '\n') &&
                    rename(draft.c_str(), file_.c_str()) == 0 &&
                    writeSynced(fs::absolute(file_).parent_path(), O_RDONLY | O_DIRECTORY);
  if (!kept) log("The store {} cannot be written: {}", file_, std::strerror(errno));
}

}  // namespace engine
