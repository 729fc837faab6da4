#pragma once

#include <memory>

#include "engine/scene/node.h"

class b2Body;
class b2MouseJoint;
class b2World;

namespace game {

// The physics of the paddle game: a ball in a court that is open at the bottom, and a paddle on a level track.
// Places are in the screen's units, and velocities in metres a second. The screen owns the nodes.
class PaddleCourt {
 public:
  using Node = engine::Node;
  using Vec2 = engine::Vec2;

  // Each body starts where its node is, and takes its size from it.
  struct Pieces {
    Node *paddle, *ball, *floor, *leftWall, *rightWall;
  };
  // `size` reaches from the origin to the right edge and the ceiling.
  PaddleCourt(Vec2 size, const Pieces& pieces);
  ~PaddleCourt();

  // The paddle's and the ball's nodes follow their bodies.
  void step(float seconds);
  // Puts the paddle and the ball where they started, and lets go. They keep their velocities.
  void reset();

  Vec2 ballVelocity() const;
  void setBallVelocity(Vec2 velocity);
  // A finger can carry the ball over the ceiling, and the paddle can squeeze it through a wall.
  bool ballEscaped() const;
  // It hardly rises or falls and nobody holds it, so it would never come back to the paddle.
  bool ballStalled() const;

  // Takes hold of the paddle or the ball, if one is there, in place of whatever was held.
  void grabAt(Vec2 point);
  void dragTo(Vec2 point);
  void letGo();

 private:
  struct Mover {
    void showInPlace() const;

    Node* node;
    Vec2 start;
    b2Body* body;
  };

  void addEdges();
  void addPaddle(Node* node);
  void addBall(Node* node);
  void addTrack(b2Body* floor);

  Vec2 size_;
  std::unique_ptr<b2World> world_;  // it owns the bodies and joints
  b2Body* edges_;
  Mover paddle_, ball_;
  b2MouseJoint* grip_ = nullptr;
};

}  // namespace game
