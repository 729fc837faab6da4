/*
 * Simulates the ball and paddle with Box2D and copies the results onto their sprites. The
 * constructor turns the given sprites into bodies; after that step() advances the world and moves
 * the two sprites, while grabAt(), dragTo() and letGo() pull a body by a single spring, grip_.
 * Positions and sizes cross the border in screen units and are divided by 32 for Box2D, but
 * velocities stay in metres a second. There is no gravity, so a free ball flies straight until it
 * hits something.
 */
#include "game/levels/lungs/paddle_court.h"

#include <box2d/box2d.h>

#include <utility>

namespace game {
namespace {

using engine::Vec2;

constexpr float kUnitsAMetre = 32;
constexpr float kBallRadius = 10;
constexpr float kStallingSpeed = 2;

b2Vec2 inMetres(Vec2 units) { return {units.x / kUnitsAMetre, units.y / kUnitsAMetre}; }
Vec2 asVec2(b2Vec2 vector) { return {vector.x, vector.y}; }

struct Surface {
  float friction = 0, restitution = 0, density = 0;
};

b2Body* addBody(b2World& world, b2BodyType type, Vec2 place) {
  b2BodyDef body;
  body.type = type;
  body.position = inMetres(place);
  return world.CreateBody(&body);
}

void addShape(b2Body* body, const b2Shape& shape, Surface surface) {
  b2FixtureDef fixture;
  // CreateFixture() clones the shape, so callers can pass one that lives on their stack.
  fixture.shape = &shape;
  fixture.friction = surface.friction;
  fixture.restitution = surface.restitution;
  fixture.density = surface.density;
  body->CreateFixture(&fixture);
}

b2Body* addBox(b2World& world, b2BodyType type, Vec2 centre, Vec2 size, Surface surface = {}) {
  // SetAsBox() expects half the width and half the height.
  const b2Vec2 half = inMetres(size * 0.5f);
  b2PolygonShape box;
  box.SetAsBox(half.x, half.y);
  b2Body* body = addBody(world, type, centre);
  addShape(body, box, surface);
  return body;
}

}  // namespace

PaddleCourt::PaddleCourt(Vec2 size, const Pieces& pieces)
    : size_(size), world_(std::make_unique<b2World>(b2Vec2_zero)) {
  addEdges();
  addPaddle(pieces.paddle);
  addBall(pieces.ball);
  // The paddle's body must exist by now, because the track joins it to the floor. The floor's body
  // is 15 units lower than its sprite, 7.5 at the top and at the bottom, so a ball reaches the
  // sprite's edge before the body's.
  addTrack(addBox(*world_, b2_staticBody, pieces.floor->position(), pieces.floor->size() - Vec2{0, 15},
                  {.friction = 0.4f, .restitution = 0.1f, .density = 10}));
  // What is held passes through the edges, so it is these that stop the paddle.
  for (const Node* wall : {pieces.leftWall, pieces.rightWall}) {
    addBox(*world_, b2_staticBody, wall->position(), wall->size());
  }
}

// Defined here because deleting the world needs the full b2World type. Bodies and joints go with
// it.
PaddleCourt::~PaddleCourt() = default;

void PaddleCourt::addEdges() {
  edges_ = addBody(*world_, b2_staticBody, {0, 0});
  const Vec2 corners[] = {{0, 0}, {0, size_.y}, size_, {size_.x, 0}};
  // Four corners give three edges: left, top and right. The bottom stays open so that the ball can
  // drop out.
  for (std::size_t k = 1; k < std::size(corners); ++k) {
    b2EdgeShape edge;
    edge.SetTwoSided(inMetres(corners[k - 1]), inMetres(corners[k]));
    addShape(edges_, edge, {.friction = 0.2f});
  }
}

void PaddleCourt::addPaddle(Node* node) {
  b2Body* body = addBox(*world_, b2_dynamicBody, node->position(), node->size() * Vec2{1, 0.5f});
  // Without a density it has no mass, and nothing could move it.
  const b2MassData oneKilogram{.mass = 1, .center = b2Vec2_zero, .I = 0};
  body->SetMassData(&oneKilogram);
  body->SetLinearDamping(2);
  body->SetAngularDamping(10);
  paddle_ = {node, node->position(), body};
}

void PaddleCourt::addBall(Node* node) {
  b2CircleShape circle;
  circle.m_radius = kBallRadius / kUnitsAMetre;
  ball_ = {node, node->position(), addBody(*world_, b2_dynamicBody, node->position())};
  // Box2D uses the larger restitution of two touching shapes, so this 1 makes the ball spring back
  // from edges that have 0 themselves.
  addShape(ball_.body, circle, {.friction = 0.4f, .restitution = 1, .density = 1});
}

void PaddleCourt::addTrack(b2Body* floor) {
  b2PrismaticJointDef track;
  // The axis (1, 0) lets the paddle slide sideways only, and this kind of joint also stops it
  // turning.
  track.Initialize(paddle_.body, floor, paddle_.body->GetWorldCenter(), {1, 0});
  track.collideConnected = true;
  world_->CreateJoint(&track);
}

void PaddleCourt::Mover::showInPlace() const { node->setPosition(asVec2(body->GetPosition()) * kUnitsAMetre); }

void PaddleCourt::step(float seconds) {
  world_->Step(seconds, 1, 1);
  paddle_.showInPlace();
  ball_.showInPlace();
}

void PaddleCourt::reset() {
  for (const Mover& mover : {ball_, paddle_}) {
    mover.body->SetTransform(inMetres(mover.start), 0);
    mover.showInPlace();
  }
  // A grip left in place would pull its body back towards the last touch at the next step.
  letGo();
}

Vec2 PaddleCourt::ballVelocity() const { return asVec2(ball_.body->GetLinearVelocity()); }

void PaddleCourt::setBallVelocity(Vec2 velocity) { ball_.body->SetLinearVelocity({velocity.x, velocity.y}); }

// Covers the sides and the top, each with a ball's radius to spare. A ball lost below is for the
// caller to notice by the floor. It reads the sprite, so it is as fresh as the last step().
bool PaddleCourt::ballEscaped() const {
  const Vec2 ball = ball_.node->position();
  return ball.x < -kBallRadius || ball.x > size_.x + kBallRadius || ball.y > size_.y + kBallRadius;
}

bool PaddleCourt::ballStalled() const {
  const bool held = grip_ && grip_->GetBodyB() == ball_.body;
  // A ball at (15, 1.5) counts as stalled. One held by the finger does not, or it would be served
  // out of the player's hand.
  return !held && std::abs(ballVelocity().y) < kStallingSpeed;
}

void PaddleCourt::grabAt(Vec2 point) {
  // The paddle comes first, so it wins a touch that lies on both.
  for (b2Body* body : {paddle_.body, ball_.body}) {
    if (!body->GetFixtureList()->TestPoint(inMetres(point))) continue;
    letGo();
    b2MouseJointDef grip;
    // A mouse joint by default turns off collision between its two bodies, which is why a held
    // body passes through the edges.
    grip.bodyA = edges_;
    grip.bodyB = body;
    grip.target = inMetres(point);
    // The pull is limited by weight: 300 newtons for the one-kilogram paddle, about 92 for the
    // ball with its 0.31 kg.
    grip.maxForce = 300 * body->GetMass();
    b2LinearStiffness(grip.stiffness, grip.damping, 5, 0.7f, edges_, body);
    grip_ = static_cast<b2MouseJoint*>(world_->CreateJoint(&grip));
    // Box2D puts resting bodies to sleep, and a sleeping one would not follow the grip.
    return body->SetAwake(true);
  }
}

void PaddleCourt::dragTo(Vec2 point) {
  if (grip_) grip_->SetTarget(inMetres(point));
}

void PaddleCourt::letGo() {
  // exchange() clears grip_ as the joint goes, so a second call does nothing and dragTo() cannot
  // reach a destroyed joint.
  if (grip_) world_->DestroyJoint(std::exchange(grip_, nullptr));
}

}  // namespace game
