/*
 * Checks the physics world on its own, without a game or a window. Each test adds balls of radius
 * 10, runs steps of a sixtieth of a second and compares the velocities or positions with values
 * worked out by hand. Tests with several cases share one world and give each case its own lane,
 * 100 apart, so that the balls of earlier cases do not interfere.
 */
#include <gtest/gtest.h>

#include "engine/physics/physics_world.h"

namespace engine {
namespace {

class Physics : public testing::Test {
 protected:
  Body* addBall(Vec2 position, Vec2 velocity, Material material = {.restitution = 1}) {
    Body* ball = world.addCircle(nodes.emplace_back(), 10, material);
    ball->node.setPosition(position);
    ball->velocity = velocity;
    return ball;
  }
  void run(int steps) {
    while (steps-- > 0) world.step(1 / 60.f);
  }

  // A deque, because adding to its end leaves references to earlier nodes valid, and the bodies go
  // on using theirs. Declared before the world, the nodes also outlive it.
  std::deque<Node> nodes;
  PhysicsWorld world;
};

// The impulse gives the floating ball a speed of 3 for good. The force acts for one step and adds
// 120 / 60 = 2. At 5 a second the ball goes from 100 to 105; a force that kept acting would take
// it much further.
TEST_F(Physics, AnImpulseLastsAForceActsOnceAndGravitySparesThoseThatOptOut) {
  world.setGravity({0, -60});
  Body *falling = addBall({0, 0}, {}), *floating = addBall({100, 0}, {}), *disabled = addBall({-100, 0}, {5, 5});
  floating->feelsGravity = disabled->enabled = false;
  floating->applyImpulse({3 * floating->mass(), 0});
  floating->applyForce({120 * floating->mass(), 0});
  run(60);
  EXPECT_NEAR(falling->velocity.y, -60, 0.01);
  EXPECT_NEAR(floating->node.x(), 105, 0.01);
  EXPECT_EQ(floating->node.y(), 0);
  EXPECT_EQ(disabled->node.position(), Vec2(-100, 0));
}

// Momentum is kept and restitution sets the parting speed. With equal masses and 0.5, the 60 of
// closing speed becomes 30 of parting: 15 and 45. In the last case nothing would bounce, but the
// least parting speed of 20 turns 30 and 30 into 20 and 40.
TEST_F(Physics, AHeadOnBounceKeepsMomentum) {
  const struct {
    float restitution, struckDensity, leastParting, striker, struck;
  } cases[] = {{1, 1, 0, 0, 60}, {0.5, 1, 0, 15, 45}, {1, 3, 0, -30, 30}, {0, 1, 0, 30, 30}, {0, 1, 20, 20, 40}};
  for (float lane = 0; const auto& each : cases) {
    lane += 100;
    world.setLeastPartingSpeed(each.leastParting);
    Body* striker = addBall({0, lane}, {60, 0}, {.restitution = each.restitution});
    Body* struck = addBall({30, lane}, {}, {.density = each.struckDensity});
    run(30);
    EXPECT_NEAR(striker->velocity.x, each.striker, 0.01) << "lane " << lane;
    EXPECT_NEAR(struck->velocity.x, each.struck, 0.01) << "lane " << lane;
  }
}

// Landing takes away a falling speed of 60, and friction may take up to its factor times that from
// the slide. At 0.5 this is 30, so 100 becomes 70. At 1 it would be 60, more than the slide's 20,
// so the ball just stops.
TEST_F(Physics, FrictionSlowsASlideButNeverReversesIt) {
  world.setEdgeBox({{0, 0}, {1000, 1000}}, 0, {.friction = 1});
  Body* slippery = addBall({100, 15}, {100, -60}, {.friction = 0.5});
  Body* grippy = addBall({500, 15}, {20, -60}, {.friction = 1});
  run(10);
  EXPECT_EQ(slippery->velocity, Vec2(70, 0));
  EXPECT_EQ(grippy->velocity, Vec2(0, 0));
}

// One step would carry the ball 1500 to the right and 1000 down, far beyond a box of 100. It must
// be stopped at both walls within that step and have both parts of its velocity reversed.
TEST_F(Physics, NoSpeedCarriesABallThroughACorner) {
  world.setEdgeBox({{0, 0}, {100, 100}}, 1);
  Body* ball = addBall({50, 50}, {90000, -60000});
  run(1);
  EXPECT_EQ(ball->node.position(), Vec2(89, 11));
  EXPECT_EQ(ball->velocity, Vec2(-90000, 60000));
}

// With equal centres there is no direction from one ball to the other, yet they must end two radii
// apart and not at an undefined position.
TEST_F(Physics, BallsOnTheSameSpotArePushedApart) {
  Body *first = addBall({}, {}), *second = addBall({}, {});
  run(1);
  EXPECT_NEAR(glm::distance(first->node.position(), second->node.position()), 20, 0.01);
}

// The struck ball has category 2, so a mask of 2 matches it and a mask of 1 does not. The contact
// mask decides on the report, the collision mask on the bounce, and a listener that returns false
// prevents the bounce too.
TEST_F(Physics, TheListenerHearsOfAContactOnceAndItOrAMaskMayLetBallsPass) {
  const struct {
    std::uint32_t contactMask, collisionMask;
    bool accept;
    int reports;
    bool bounces;
  } cases[] = {{2, 2, true, 1, true}, {2, 2, false, 1, false}, {1, 2, false, 0, true}, {2, 1, true, 1, false}};
  for (float lane = 0; const auto& each : cases) {
    lane += 100;
    int reports = 0;
    world.onContactBegin([&](Body&, Body*) {
      ++reports;
      return each.accept;
    });
    Body* ball = addBall({0, lane}, {60, 0});
    ball->contactMask = each.contactMask;
    ball->collisionMask = each.collisionMask;
    addBall({30, lane}, {})->category = 2;
    // Long enough to pass right through: at 1 a step the balls touch after about 10 steps and
    // overlap for 40. The one report must therefore hold for the whole overlap.
    run(60);
    EXPECT_EQ(reports, each.reports) << "lane " << lane;
    // Equal balls swap their speeds when they bounce, so the striker all but stops; one that
    // passes keeps its 60.
    EXPECT_EQ(ball->velocity.x < 1, each.bounces) << "lane " << lane;
  }
}

}  // namespace
}  // namespace engine
