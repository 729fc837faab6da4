/*
 * Plays queued animations and turns the current moment into transformed pictures. animate only
 * moves the clock of the front track and decides when the next one takes over; pose works out the
 * figure afresh from that clock whenever it is asked. From there boneTransforms places the bones
 * and pieces hangs the visible attachments on them for draw. held_ is the pose that a new
 * animation eases away from, and the one shown when no track is left.
 */
#include "engine/skeleton/skeleton.h"

#include "engine/log.h"
#include "engine/render/renderer.h"

namespace engine {
namespace {

constexpr float kEaseOverSeconds = 0.2f;

}  // namespace

// setUpPose reads data_, so data_ must stay declared before held_.
Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)), held_(setUpPose()) {
  for (const SkeletonData::Slot& slot : data_->slots) slotAlphas_.push_back(slot.alpha);
}

template <class Named>
std::optional<int> Skeleton::find(const std::vector<Named>& entries, const std::string& name) const {
  const int index = indexOf(entries, name);
  if (index != SkeletonData::kNone) return index;
  // Data without bones is what load returns after reporting a bad file, so a miss there is not
  // reported again.
  if (!data_->bones.empty()) reportBadFile(data_->file, "nothing is called " + name);
  return std::nullopt;
}

void Skeleton::play(const std::string& animation, Play how) {
  clearTracks();
  queue(animation, how);
}

void Skeleton::queue(const std::string& animation, Play how) {
  if (const auto index = find(data_->animations, animation)) tracks_.push_back({&data_->animations[*index], how});
}

void Skeleton::clearTracks() {
  // Must come before the clearing, because pose reads tracks_ and time_. Taken in the middle of an
  // easing, it holds the blended pose, so the next animation starts without a jump.
  held_ = pose();
  tracks_.clear();
  time_ = 0;
  sinceHeld_ = 0;
}

std::string Skeleton::playing() const { return tracks_.empty() ? "" : tracks_.front().animation->name; }

float Skeleton::duration(std::size_t animation) const {
  return animation < data_->animations.size() ? data_->animations[animation].duration : 0;
}

void Skeleton::animate(float seconds) {
  if (tracks_.empty()) return;
  // Marks the easing as already over, so the first animation shows its own pose at once.
  if (!posed_) sinceHeld_ = kEaseOverSeconds;
  posed_ = true;
  time_ += seconds;
  sinceHeld_ += seconds;
  const float length = tracks_.front().animation->duration;
  if (time_ < length) return;
  if (tracks_.size() > 1) {
    // Taken while the old track is still in front. The time left over goes to the next track: at
    // length 1 and time 1.05 it starts at 0.05.
    held_ = pose();
    sinceHeld_ = 0;
    tracks_.pop_front();
    time_ -= length;
  } else {
    // A loop of length 2 at time 2.3 goes on from 0.3. A track played once stays in front at its
    // last moment, so it keeps its pose and playing still names it until another is queued.
    time_ = tracks_.front().how == Play::looping ? std::fmod(time_, length) : length;
  }
}

Skeleton::Pose Skeleton::setUpPose() const {
  Pose pose{std::vector<Pose::Bone>(data_->bones.size()), {}};
  for (const SkeletonData::Slot& slot : data_->slots) pose.slots.push_back({slot.attachment});
  return pose;
}

Skeleton::Pose Skeleton::pose() const {
  if (tracks_.empty()) return held_;
  using Kind = SkeletonData::Timeline::Kind;
  Pose pose = setUpPose();
  for (const SkeletonData::Timeline& timeline : tracks_.front().animation->timelines) {
    const Vec2 value = timeline.at(time_);
    switch (timeline.kind) {
      case Kind::move: pose.bones[timeline.target].move = value; break;
      case Kind::rotate: pose.bones[timeline.target].turn = value.x; break;
      case Kind::scale: pose.bones[timeline.target].scale = value; break;
      case Kind::alpha: pose.slots[timeline.target].alpha = value.x; break;
      case Kind::attachment:
        // Timeline::at gives the first key's value even before its time. Without this test an
        // attachment would switch too early instead of keeping the set-up one.
        if (time_ >= timeline.keys.front().time) pose.slots[timeline.target].attachment = value.x;
        break;
    }
  }
  if (!posed_ || sinceHeld_ >= kEaseOverSeconds) return pose;

  const float share = smooth(sinceHeld_ / kEaseOverSeconds);
  for (std::size_t index = 0; index < pose.bones.size(); ++index) {
    const Pose::Bone& from = held_.bones[index];
    Pose::Bone& to = pose.bones[index];
    // The remainder picks the shorter way round. From 350 to 10 degrees it is 20, so at share 0.25
    // the turn is 10 - 15 = -5, the same as 355. Slots are not eased.
    to = {glm::mix(from.move, to.move, share), glm::mix(from.scale, to.scale, share),
          to.turn - std::remainder(to.turn - from.turn, 360.f) * (1 - share)};
  }
  return pose;
}

std::vector<Transform> Skeleton::boneTransforms(const Pose& pose) const {
  std::vector<Transform> transforms;
  for (const SkeletonData::Bone& bone : data_->bones) {
    const Pose::Bone& posed = pose.bones[transforms.size()];
    const Vec2 scale = bone.scale * posed.scale;
    const Transform own = Transform::of(bone.position + posed.move, bone.rotation + posed.turn, {scale.x, scale.y});
    // A parent has to stand before its children in the data, as its transform must be here
    // already; readSkeleton sees to that.
    transforms.push_back(bone.parent == SkeletonData::kNone ? own : transforms[bone.parent] * own);
  }
  return transforms;
}

Vec2 Skeleton::bonePosition(const std::string& bone) const {
  const auto index = find(data_->bones, bone);
  return index ? boneTransforms(pose())[*index].origin : Vec2{};
}

float Skeleton::slotAlpha(const std::string& slot) const {
  const auto index = find(data_->slots, slot);
  return index ? slotAlphas_[*index] : 0;
}

void Skeleton::setSlotAlpha(const std::string& slot, float alpha) {
  if (const auto index = find(data_->slots, slot)) slotAlphas_[*index] = alpha;
}

std::vector<Skeleton::Piece> Skeleton::pieces() const {
  const Pose now = pose();
  const std::vector<Transform> bones = boneTransforms(now);
  std::vector<Piece> pieces;
  for (std::size_t index = 0; index < now.slots.size(); ++index) {
    const float alpha = slotAlphas_[index] * now.slots[index].alpha * opacity() / 255;
    if (alpha <= 0 || now.slots[index].attachment == SkeletonData::kNone) continue;
    const SkeletonData::Slot& slot = data_->slots[index];
    const SkeletonData::Attachment& attachment = data_->attachments[now.slots[index].attachment];
    // A piece refers to the name and frame inside data_ and is valid only as long as that data
    // lives.
    pieces.push_back({slot.name, attachment.frame, bones[slot.bone] * attachment.toBone, alpha});
  }
  return pieces;
}

void Skeleton::draw(Renderer& renderer, const Transform& toTarget) {
  if (opacity() == 0) return;
  for (const Piece& piece : pieces())
    renderer.drawFrame(piece.frame, toTarget * piece.toSkeleton, {tint(), piece.alpha});
}

}  // namespace engine
