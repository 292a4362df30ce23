/*
 * Checks that a Transform converts between local and world placement, with angles in degrees
 * counter-clockwise. Most tests turn objects by 90 degrees, so the expected points can be worked
 * out by hand.
 */
#include "platform/transform.h"

#include "support/world_fixture.h"

namespace rift::testing {
namespace {

// Rotation goes through floating-point sines and cosines, so results are close, not exact.
constexpr float kTol = 1e-4f;

void ExpectNear(Vector2 actual, Vector2 expected) {
  EXPECT_NEAR(actual.x, expected.x, kTol);
  EXPECT_NEAR(actual.y, expected.y, kTol);
}

class TransformTest : public WorldTest {};

TEST_F(TransformTest, ChildPointsComposeParentPositionRotationAndScale) {
  Transform* parent = Make("p")->transform();
  parent->position({10.f, 0.f});
  parent->eulerZ(90.f);
  parent->localScale({2.f, 2.f});
  Transform* child = Make("c", parent)->transform();
  child->localPosition({1.f, 0.f});

  // Scale, then rotate, then move: (1, 0) becomes (2, 0), then (0, 2), then (10, 2).
  ExpectNear(child->position(), {10.f, 2.f});
  EXPECT_NEAR(child->eulerZ(), 90.f, kTol);
  ExpectNear(child->lossyScale(), {2.f, 2.f});
  ExpectNear(parent->InverseTransformPoint({10.f, 2.f}), {1.f, 0.f});
  // A direction is only rotated, while a vector is scaled too and comes out twice as long.
  ExpectNear(parent->TransformDirection({1.f, 0.f}), {0.f, 1.f});
  ExpectNear(parent->TransformVector({1.f, 0.f}), {0.f, 2.f});
  ExpectNear(parent->InverseTransformDirection({0.f, 1.f}), {1.f, 0.f});

  // Setting a world position has to be converted back through the parent's placement.
  child->position({0.f, 0.f});
  ExpectNear(child->position(), {0.f, 0.f});
}

TEST_F(TransformTest, TranslateInOwnOrWorldSpace) {
  Transform* t = Make()->transform();
  t->eulerZ(90.f);
  t->Translate({1.f, 0.f});
  // After a quarter turn the object's own x axis points along world y.
  ExpectNear(t->position(), {0.f, 1.f});
  t->Translate({1.f, 0.f}, Space::World);
  ExpectNear(t->position(), {1.f, 1.f});
}

TEST_F(TransformTest, RotationWrapsAndUpPointsTheObject) {
  Transform* t = Make()->transform();
  t->Rotate(-90.f);
  EXPECT_NEAR(t->eulerZ(), 270.f, kTol);
  ExpectNear(t->up(), {1.f, 0.f});
  t->up({-1.f, 0.f});
  EXPECT_NEAR(t->eulerZ(), 90.f, kTol);
  ExpectNear(t->right(), {0.f, 1.f});
}

TEST_F(TransformTest, SetParentKeepsWorldPlacementUnlessAskedNot) {
  Transform* parent = Make("p")->transform();
  parent->position({5.f, 5.f});
  parent->eulerZ(45.f);
  Transform* t = Make("t")->transform();
  t->position({1.f, 2.f});
  // The world angle stays 0 under a parent turned by 45, so the local angle has to make up for it.
  t->SetParent(parent);
  ExpectNear(t->position(), {1.f, 2.f});
  EXPECT_NEAR(t->eulerZ(), 0.f, kTol);

  Transform* other = Make("o")->transform();
  other->localPosition({1.f, 0.f});
  other->SetParent(parent, false);
  ExpectNear(other->localPosition(), {1.f, 0.f});
  EXPECT_EQ(parent->childCount(), 2);
  EXPECT_EQ(parent->Find("o"), other);
}

TEST_F(TransformTest, RefusesCycles) {
  Transform* a = Make("a")->transform();
  Transform* b = Make("b", a)->transform();
  // The request is dropped without an exception, and b stays the child of a.
  a->SetParent(b);
  EXPECT_EQ(a->parent(), nullptr);
  EXPECT_EQ(b->parent(), a);
}

}  // namespace
}  // namespace rift::testing
