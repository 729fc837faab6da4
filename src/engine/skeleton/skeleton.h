#pragma once

#include <deque>
#include <optional>

#include "engine/scene/node.h"
#include "engine/skeleton/skeleton_data.h"

namespace engine {

// An animated figure. Its position is its root bone, and its opacity reaches its slots.
// A name that the skeleton does not have is reported once, and otherwise ignored.
class Skeleton : public Node {
 public:
  enum class Play { once, looping };

  explicit Skeleton(std::shared_ptr<const SkeletonData> data);
  // Loads NAME.json with NAME.atlas.
  explicit Skeleton(const std::string& name) : Skeleton(SkeletonData::load(name + ".json", name + ".atlas")) {}

  const std::shared_ptr<const SkeletonData>& data() const { return data_; }

  // Replaces what plays and what is queued, easing over from the pose it is in.
  void play(const std::string& animation, Play how);
  // Plays once the last one has reached its end.
  void queue(const std::string& animation, Play how);
  // Stops, and keeps the pose.
  void clearTracks();
  // Empty when nothing plays.
  std::string playing() const;
  // How far into what plays it is, and whether that goes round again at its end.
  float playingTime() const { return time_; }
  bool playingLoops() const { return !tracks_.empty() && tracks_.front().how == Play::looping; }
  // Of the animation with this number in the data's order; 0 if there is none.
  float duration(std::size_t animation) const;

  // In the skeleton's own space.
  Vec2 bonePosition(const std::string& bone) const;
  // What a screen sets here multiplies whatever the animation does to the slot, so it survives it.
  float slotAlpha(const std::string& slot) const;
  void setSlotAlpha(const std::string& slot, float alpha);

  // A slot as it is drawn now.
  struct Piece {
    const std::string& slot;
    const Frame& frame;
    Transform toSkeleton;
    float alpha;
  };
  std::vector<Piece> pieces() const;

 protected:
  void animate(float seconds) override;
  void draw(Renderer& renderer, const Transform& toTarget) override;

 private:
  struct Track {
    const SkeletonData::Animation* animation;
    Play how;
  };
  // Relative to the set-up pose.
  struct Pose {
    struct Bone {
      Vec2 move{}, scale{1, 1};
      float turn = 0;
    };
    struct Slot {
      int attachment;
      float alpha = 1;
    };
    std::vector<Bone> bones;
    std::vector<Slot> slots;
  };

  template <class Named>
  std::optional<int> find(const std::vector<Named>& entries, const std::string& name) const;
  Pose setUpPose() const;
  Pose pose() const;
  std::vector<Transform> boneTransforms(const Pose& pose) const;

  std::shared_ptr<const SkeletonData> data_;
  std::vector<float> slotAlphas_;
  std::deque<Track> tracks_;  // the first plays
  float time_ = 0;
  Pose held_;  // the pose when the last animation was left
  float sinceHeld_ = 0;
  bool posed_ = false;  // the very first animation has nothing to ease over from
};

}  // namespace engine
