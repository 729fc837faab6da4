// The settings store: a few flags and numbers that outlive the process, kept as one JSON object.
#pragma once

#include <map>
#include <string>
#include <variant>

namespace engine {

class Store {
 public:
  using Value = std::variant<bool, int>;

  // With no file name nothing is kept. A damaged file is put aside and the store starts empty.
  explicit Store(std::string file);

  // A missing value reads as false or 0.
  bool flag(const std::string& key) const { return number(key) != 0; }
  int number(const std::string& key) const;
  const std::map<std::string, Value>& values() const { return values_; }

  void set(const std::string& key, Value value);
  // Replaces the file atomically and syncs it. A failure is logged, and the values live on in memory.
  void flush() const;

 private:
  void putAside(const std::string& reason);

  std::string file_;
  std::map<std::string, Value> values_;
};

}  // namespace engine
