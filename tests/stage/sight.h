// What can be seen on the running screen: all that a player, or a test, may know about it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/geometry.h"

namespace engine {
class Node;
}

namespace stage {

using engine::Rect;
using engine::Vec2;

// The part of a squashed screen that shows.
constexpr Rect kTallScreen{{0, -128}, {768, 1152}};

// A sprite, a label, a bar, or a slot of a skeleton (whose `file` is then the slot's name).
struct Seen {
  Vec2 centre() const { return box.centre(); }

  std::string file, text;
  Rect box;      // in the screen's own coordinates
  Vec2 place;    // where it stands: its anchor, in the same coordinates
  bool visible;  // ancestors included
  int opacity;
  float rotation;
  int tag;
  std::string name;
  std::optional<float> percent;
  bool isSlot = false;
  // Visible, not clear, of some size, and at least partly in the window.
  bool showing;
  // Which node it is, to tell it again from one look to the next, and whether it has a body that others bounce off.
  const void* node = nullptr;
  bool solid = false;
  bool flipX = false, flipY = false;  // sprites only
  // As its screen set it: where it stands in its parent, its own scale (not its parents'), where its anchor lies in
  // it, and its z among its siblings. A slot has its skeleton's.
  Vec2 position;
  Vec2 scale{1, 1};
  Vec2 anchor{0.5f, 0.5f};
  int z = 0;
  const void* parent = nullptr;  // the node it stands on
};

// A skeleton as a whole, and what it plays.
struct Animated {
  std::string file;       // of its skeleton
  std::string animation;  // empty when it plays nothing
  float time;             // into that animation
  bool loops;
  bool visible;  // ancestors included
  int opacity;
  Vec2 place;
  const void* node;
  // As its screen set it, as for a sprite.
  Vec2 position, scale;
  float rotation;
  int z;
};

// A particle emitter.
struct Emitter {
  std::string file;
  bool emitting;
  std::size_t particles;  // in the air
  bool visible;           // ancestors included
  Vec2 place;
  const void* node;
  Vec2 position, scale;
  float rotation;
  int z;
};

class Sight {
 public:
  // `screen` gives the coordinates.
  explicit Sight(engine::Node& screen);

  // Back to front. Patterns are file names with the shell's wildcards, such as "Germ[1-4].png".
  const std::vector<Seen>& everything() const { return things_; }
  // Those that are showing.
  std::vector<Seen> all(const std::string& pattern) const;
  // The front-most that is showing.
  std::optional<Seen> find(const std::string& pattern) const;
  // The first there is, showing or not. Throws if there is none.
  Seen any(const std::string& pattern) const;
  bool reads(const std::string& text) const;
  // Whether some of each show, and every one of the first that overlaps one of the second is drawn after it.
  bool inFront(const std::string& front, const std::string& behind) const;

  // Back to front, showing or not. Patterns match their files.
  const std::vector<Animated>& skeletons() const { return skeletons_; }
  const std::vector<Emitter>& emitters() const { return emitters_; }
  // The visible skeletons and emitters with these files.
  std::vector<Animated> skeletons(const std::string& pattern) const;
  std::vector<Emitter> emitters(const std::string& pattern) const;

 private:
  std::vector<Seen> things_;
  std::vector<Animated> skeletons_;
  std::vector<Emitter> emitters_;
};

}  // namespace stage
