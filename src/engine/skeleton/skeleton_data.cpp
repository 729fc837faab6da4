/*
 * Reads a skeleton from two JSON files and works out the value of a timeline at a given time. The
 * atlas yields the attachments, and the skeleton file yields bones, slots and animations, whose
 * references by name become indices as they are read. The readers throw on an unknown name or an
 * unusable value; load catches that, reports it and hands out data that holds only the file name.
 */
#include "engine/skeleton/skeleton_data.h"

#include <nlohmann/json.hpp>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

using nlohmann::json;
using Kind = SkeletonData::Timeline::Kind;

// An easing that stays at 0 keeps the last key's value right up to the next key.
float hold(float) { return 0; }

const std::map<std::string, Easing> kEasings{{"smooth", smooth}, {"linear", linear}, {"step", hold},
                                             {"in", easeIn},     {"out", easeOut},   {"back", backOut}};
const std::map<std::string, Kind> kBoneTimelines{
    {"move", Kind::move}, {"rotate", Kind::rotate}, {"scale", Kind::scale}};
const std::map<std::string, Kind> kSlotTimelines{{"alpha", Kind::alpha}, {"attachment", Kind::attachment}};

template <class Value>
Value known(const std::map<std::string, Value>& words, const std::string& word) {
  if (!words.contains(word)) throw std::runtime_error("unknown word " + word);
  return words.at(word);
}

template <class Named>
int existing(const std::vector<Named>& entries, const std::string& name) {
  const int index = indexOf(entries, name);
  if (index == SkeletonData::kNone) throw std::runtime_error("nothing is called " + name);
  return index;
}

template <class Named>
int existingOrNone(const std::vector<Named>& entries, const json& name) {
  // A missing or null name means none, while a name that is given must exist.
  return name.is_null() ? SkeletonData::kNone : existing(entries, name);
}

void readAtlas(const json& atlas, SkeletonData& data) {
  // Without a picture the regions still become attachments with empty frames, so the names in the
  // skeleton file can be found.
  const auto picture = Engine::get().pictures().frame(atlas.at("picture")).picture;
  for (const auto& [name, region] : atlas.at("regions").items()) {
    const auto pixels = region.at("pixels").get<std::array<float, 4>>();
    // The scale is the placed size over the pixel size: 100 pixels placed 50 wide give 0.5.
    const auto place = region.at("place").get<std::array<float, 4>>();
    data.attachments.push_back({name,
                                picture ? Frame::cut(picture, {pixels[0], pixels[1]}, {pixels[2], pixels[3]}) : Frame{},
                                Transform::of({place[0], place[1]}, 0, {place[2] / pixels[2], place[3] / pixels[3]})});
  }
}

SkeletonData::Timeline readTimeline(Kind kind, int target, const json& keys, const SkeletonData& data) {
  SkeletonData::Timeline timeline{kind, target, {}};
  // Tells where the easing stands in a key, after the time and the values: at index 3 in [0.5, 10,
  // 20, "out"] for a move, at index 2 in [0.5, 90, "in"] for a rotation.
  const std::size_t values = kind == Kind::move || kind == Kind::scale ? 2 : 1;
  for (const json& key : keys) {
    if (kind == Kind::attachment) {
      timeline.keys.push_back({key.at(0), {existingOrNone(data.attachments, key.at(1)), 0}, hold});
    } else {
      const Easing easing = key.size() > values + 1 ? known(kEasings, key.at(values + 1)) : smooth;
      // For a kind with one value, key.at(values) is that same value again, so x and y are equal
      // and only x is used.
      timeline.keys.push_back({key.at(0), {key.at(1).get<float>(), key.at(values).get<float>()}, easing});
    }
  }
  // Timeline::at searches by time and reads a key even before the first one's time, so it relies
  // on both conditions. Equal times are allowed.
  if (timeline.keys.empty() || !std::ranges::is_sorted(timeline.keys, {}, &SkeletonData::Key::time)) {
    throw std::runtime_error("a timeline needs keys, in the order of their times");
  }
  return timeline;
}

SkeletonData::Animation readAnimation(const json& source, const SkeletonData& data) {
  SkeletonData::Animation animation{source.at("name"), source.at("duration"), {}};
  // A looping track wraps its time with fmod, which has no usable result for a length of 0.
  if (!(animation.duration > 0)) throw std::runtime_error(animation.name + " takes no time");
  const auto readGroup = [&](const char* group, const auto& targets, const std::map<std::string, Kind>& kinds) {
    // A group that is absent counts as empty, so an animation may move bones alone or slots alone.
    for (const auto& [name, timelines] : source.value(group, json::object_t())) {
      for (const auto& [kind, keys] : timelines.items()) {
        animation.timelines.push_back(readTimeline(known(kinds, kind), existing(targets, name), keys, data));
      }
    }
  };
  readGroup("bones", data.bones, kBoneTimelines);
  readGroup("slots", data.slots, kSlotTimelines);
  return animation;
}

void readSkeleton(const json& skeleton, SkeletonData& data) {
  // A parent is looked up among the bones read so far, so it must be listed before its children.
  // Skeleton::boneTransforms depends on that order.
  for (const json& bone : skeleton.at("bones")) {
    const auto [scaleX, scaleY] = bone.value("scale", std::array{1.f, 1.f});
    data.bones.push_back({bone.at("name"),
                          existingOrNone(data.bones, bone.value("parent", json())),
                          {bone.value("x", 0.f), bone.value("y", 0.f)},
                          bone.value("rotation", 0.f),
                          {scaleX, scaleY}});
  }
  for (const json& slot : skeleton.at("slots")) {
    data.slots.push_back({slot.at("name"), existing(data.bones, slot.at("bone")),
                          existingOrNone(data.attachments, slot.value("attachment", json())),
                          slot.value("alpha", 1.f)});
  }
  // Comes last because timelines look up bones, slots and attachments.
  for (const json& animation : skeleton.at("animations")) data.animations.push_back(readAnimation(animation, data));
}

}  // namespace

std::shared_ptr<const SkeletonData> SkeletonData::load(const std::string& skeletonFile, const std::string& atlasFile) {
  SkeletonData data{skeletonFile};
  const auto read = [&data](const std::string& file, auto reader) {
    const json content = readJson(file);
    try {
      reader(content, data);
      return true;
    } catch (const std::exception& error) {
      reportBadFile(file, error.what());
      return false;
    }
  };
  // The atlas goes first, since slots and attachment keys name its regions. If it fails, the
  // skeleton file is not read.
  const bool sound = read(atlasFile, readAtlas) && read(skeletonFile, readSkeleton);
  // After a failure the half-filled data is dropped, so no skeleton gets bones without the slots
  // or animations that belong to them.
  return std::make_shared<SkeletonData>(sound ? std::move(data) : SkeletonData{skeletonFile});
}

Vec2 SkeletonData::Timeline::at(float time) const {
  // Finds the first key later than time. Of two keys with the same time the second therefore wins
  // from that moment on, and the division below never meets a gap of 0.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return next->value;
  const Key& last = *(next - 1);
  if (next == keys.end()) return last.value;
  // With linear easing, keys of 10 at time 1 and 20 at time 3 give 15 at time 2. The easing
  // belongs to the earlier key.
  return glm::mix(last.value, next->value, last.easing((time - last.time) / (next->time - last.time)));
}

}  // namespace engine
