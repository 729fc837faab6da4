/*
 * Loads a whole asset into a string and parses it into JSON values, either from an XML property
 * list or from JSON text. Both parsers fetch their text through readAsset, which does its own
 * reporting, so they report only what goes wrong while parsing. A problem at any depth of a
 * property list travels as an exception from valueOf up to readPropertyList, which turns it into
 * one report and a null.
 */
#include "engine/storage/files.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>
#include <sstream>

#include "engine/engine.h"
#include "engine/log.h"

namespace engine {
namespace {

using nlohmann::json;

json valueOf(const pugi::xml_node& element) {
  const std::string kind = element.name();
  if (kind == "string") return element.text().get();
  if (kind == "true" || kind == "false") return kind == "true";
  if (kind == "integer" || kind == "real") {
    // With exceptions turned off, text that is not JSON comes back as a discarded value, which
    // fails the is_number test.
    json number = json::parse(element.text().get(), nullptr, false);
    if (!number.is_number()) throw std::runtime_error(fmt::format("'{}' is not a number", element.text().get()));
    return number;
  }
  if (kind == "array") {
    json array = json::array();
    for (const pugi::xml_node& child : element.children()) array.push_back(valueOf(child));
    return array;
  }
  if (kind == "dict") {
    json map = json::object();
    // The node right after a key is its value. A key with nothing after it gives an empty node,
    // which valueOf rejects; a repeated key keeps its last value.
    for (const pugi::xml_node& key : element.children("key")) map[key.text().get()] = valueOf(key.next_sibling());
    return map;
  }
  throw std::runtime_error(fmt::format("a value was expected, not <{}>", kind));
}

}  // namespace

std::optional<std::string> readAsset(const std::string& file) {
  std::ifstream stream(Engine::get().settings().assetFolder + '/' + file, std::ios::binary);
  if (!stream) {
    reportBadFile(file, std::strerror(errno));
    return std::nullopt;
  }
  std::ostringstream bytes;
  // Inserting a stream buffer that delivers no characters sets the fail bit, which is how an empty
  // file is noticed.
  if (!(bytes << stream.rdbuf())) {
    reportBadFile(file, "it is empty");
    return std::nullopt;
  }
  return std::move(bytes).str();
}

json readPropertyList(const std::string& file) {
  const auto text = readAsset(file);
  if (!text) return nullptr;
  try {
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(text->data(), text->size());
    if (!parsed) throw std::runtime_error(parsed.description());
    // Without a plist element this is an empty node, so valueOf throws and the file is reported.
    return valueOf(document.child("plist").first_child());
  } catch (const std::runtime_error& error) {
    reportBadFile(file, error.what());
    return nullptr;
  }
}

json readJson(const std::string& file) {
  const auto text = readAsset(file);
  try {
    return text ? json::parse(*text) : json();
  } catch (const json::exception& error) {
    reportBadFile(file, error.what());
    return nullptr;
  }
}

}  // namespace engine
