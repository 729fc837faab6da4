// What a skeleton file and its atlas hold. It never changes, so any number of skeletons may share it.
//
// The skeleton file is JSON (art/README.md has an example):
//   bones:      [{name, parent, x, y, rotation, scale: [x, y]}], parents first
//   slots:      [{name, bone, attachment, alpha}], back to front
//   animations: [{name, duration, bones: {NAME: {move, rotate, scale}}, slots: {NAME: {attachment, alpha}}}]
// A timeline is a list of keys [seconds, values..., easing], relative to the set-up pose.
//
// The atlas is JSON too: {picture, regions: {ATTACHMENT: {pixels, place}}}, where `pixels` is [left, top, width,
// height] in the picture and `place` is [left, bottom, width, height] measured from the bone.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/actions/easing.h"
#include "engine/render/picture.h"

namespace engine {

struct SkeletonData {
  static constexpr int kNone = -1;

  // Empty if a file is missing or damaged.
  static std::shared_ptr<const SkeletonData> load(const std::string& skeletonFile, const std::string& atlasFile);

  struct Bone {
    std::string name;
    int parent;
    Vec2 position;
    float rotation;
    Vec2 scale;
  };
  struct Slot {
    std::string name;
    int bone, attachment;
    float alpha;
  };
  struct Attachment {
    std::string name;
    Frame frame;
    Transform toBone;
  };

  struct Key {
    float time;
    Vec2 value;
    Easing easing;  // of the way to the next key
  };
  struct Timeline {
    enum class Kind { move, rotate, scale, alpha, attachment } kind;
    int target;  // a bone or a slot
    std::vector<Key> keys;

    Vec2 at(float time) const;
  };
  struct Animation {
    std::string name;
    float duration;
    std::vector<Timeline> timelines;
  };

  std::string file;
  std::vector<Bone> bones;
  std::vector<Slot> slots;
  std::vector<Attachment> attachments;
  std::vector<Animation> animations;
};

// The index of the entry with this name, or kNone.
template <class Named>
int indexOf(const std::vector<Named>& entries, const std::string& name) {
  const auto found = std::ranges::find(entries, name, &Named::name);
  return found == entries.end() ? SkeletonData::kNone : found - entries.begin();
}

}  // namespace engine
