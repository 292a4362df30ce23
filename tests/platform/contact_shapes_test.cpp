// Collider shapes follow their transform: position, z rotation, scale and
// parents; closest points and radius/size settings.
#include <stdexcept>

#include "platform/contact_fixture.h"

namespace rift::testing {
namespace {

// One collider together with the transform it sits on. A circle reads radius and ignores size; a
// box does the reverse.
struct ShapeSetup {
  ColliderShape shape;
  Vector2 at;
  float degrees = 0.f;
  Vector2 scale{1.f, 1.f};
  // Unscaled. The larger scale component, taken without its sign, multiplies it: 0.5 under scale
  // (3, 0.5) acts as 1.5, and under (-2, 1) as 1.
  float radius = 0.5f;  // circles
  Vector2 size{1.f, 1.f};  // boxes
};

struct OverlapCase {
  const char* name;
  ShapeSetup a, b;
  bool touching;
};

ShapeSetup C(Vector2 at, float r, Vector2 scale = {1.f, 1.f}) { return {ColliderShape::Circle, at, 0.f, scale, r, {}}; }
ShapeSetup B(Vector2 at, Vector2 size, float degrees = 0.f, Vector2 scale = {1.f, 1.f}) {
  return {ColliderShape::Box, at, degrees, scale, 0.f, size};
}

class OverlapTest : public ContactTest, public ::testing::WithParamInterface<OverlapCase> {
 protected:
  void Place(const char* name, const ShapeSetup& s) {
    GameObject* go = Make(name);
    go->transform()->position(s.at);
    go->transform()->eulerZ(s.degrees);
    go->transform()->localScale(s.scale);
    if (s.shape == ColliderShape::Circle) go->AddComponent<CircleCollider2D>(s.radius);
    else go->AddComponent<BoxCollider2D>(s.size);
  }
};

TEST_P(OverlapTest, TouchesExactlyWhenTheShapesMeet) {
  Place("a", GetParam().a);
  Place("b", GetParam().b);
  Step();
  EXPECT_EQ(contacts().touchingCount(), GetParam().touching ? 1u : 0u);
}

// A 2 by 2 box at 45 degrees has corners sqrt(2) = 1.414 from its centre: centred at x 2.3 it
// reaches 0.886, inside the other box's edge at 1, but from 2.5 it stops at 1.086. In
// BoundsMeetButBoxesDoNot the turned box's bounds begin at 1.9 - 1.131 = 0.769, yet along the
// diagonal its side lies 2.687 - 0.8 = 1.887 out, beyond the corner at 1.414. The tiny boxes'
// centres are 0.18 apart, less than two half-widths of 0.1, so they overlap at any angle.
INSTANTIATE_TEST_SUITE_P(
    Shapes, OverlapTest,
    ::testing::Values(
        OverlapCase{"UprightBoxHitAtItsEnd", B({0, 0}, {4, 0.5f}, 90), C({0, 1.8f}, 0.2f), true},
        OverlapCase{"UprightBoxMissedBeside", B({0, 0}, {4, 0.5f}, 90), C({1.8f, 0}, 0.2f), false},
        OverlapCase{"StretchedBoxReachesFurther", B({0, 0}, {1, 1}, 0, {2, 1}), C({1.05f, 0}, 0.1f), true},
        OverlapCase{"StretchedBoxNotTaller", B({0, 0}, {1, 1}, 0, {2, 1}), C({0, 0.65f}, 0.1f), false},
        OverlapCase{"DiamondCornerReaches", B({0, 0}, {2, 2}, 45), C({1.45f, 0}, 0.1f), true},
        OverlapCase{"DiamondEdgeIsCloser", B({0, 0}, {2, 2}, 45), C({1.f, 1.f}, 0.1f), false},
        OverlapCase{"DiamondCornerIntoBox", B({0, 0}, {2, 2}), B({2.3f, 0}, {2, 2}, 45), true},
        OverlapCase{"DiamondCornerShort", B({0, 0}, {2, 2}), B({2.5f, 0}, {2, 2}, 45), false},
        OverlapCase{"BoundsMeetButBoxesDoNot", B({0, 0}, {2, 2}), B({1.9f, 1.9f}, {1.6f, 1.6f}, 45), false},
        OverlapCase{"CircleTakesLargerScale", C({0, 0}, 0.5f, {3, 0.5f}), C({1.55f, 0}, 0.1f), true},
        OverlapCase{"CircleScaledNoFurther", C({0, 0}, 0.5f, {3, 0.5f}), C({1.7f, 0}, 0.1f), false},
        OverlapCase{"MirroredCircleKeepsSize", C({0, 0}, 0.5f, {-2, 1}), C({1.05f, 0}, 0.1f), true},
        OverlapCase{"TinyBoxesInOneCell", B({0, 0}, {0.2f, 0.2f}, 10), B({0.15f, 0.1f}, {0.2f, 0.2f}, 80), true}),
    [](const ::testing::TestParamInfo<OverlapCase>& p) { return std::string(p.param.name); });

TEST_F(ContactTest, ChildCollidersFollowParentRotationScaleAndOffset) {
  GameObject* parent = Make("parent");
  parent->transform()->position({5.f, 5.f});
  parent->transform()->eulerZ(90.f);
  parent->transform()->localScale({2.f, 2.f});
  GameObject* child = Make("child", parent->transform());
  // Scaled by 2 this is (2, 0), and the quarter turn makes it (0, 2), which added to the parent's
  // position gives (5, 7).
  child->transform()->localPosition({1.f, 0.f});
  child->AddComponent<BoxCollider2D>(Vector2{1.f, 0.5f});
  // World box: centre (5, 7), 2 wide along y and 1 along x.
  GameObject* probe = Body("probe", {5.f, 7.9f}, 0.05f, false);
  Probe(child, false);
  Step();
  EXPECT_EQ(Take(), (Journal{"child.Enter(probe)", "probe.Enter(child)"}));
  // Along x the turned box ends at 5.5 and the probe begins at 5.55. An unturned box would reach 6
  // and still touch.
  MoveTo(probe, {5.6f, 7.f});
  Step();
  EXPECT_EQ(Take(), (Journal{"child.Exit(probe)", "probe.Exit(child)"}));
  // Turning the parent back carries the child along.
  parent->transform()->eulerZ(0.f);  // centre now (7, 5)
  MoveTo(probe, {7.9f, 5.f});
  Step();
  EXPECT_EQ(Take(), (Journal{"child.Enter(probe)", "probe.Enter(child)"}));

  GameObject* offsetCircle = Make("offset");
  offsetCircle->transform()->eulerZ(90.f);
  auto* circle = offsetCircle->AddComponent<CircleCollider2D>(0.25f);
  // The offset is in the object's own space, so the quarter turn carries (1, 0) to (0, 1).
  // worldCenter already shows this before a step has run.
  circle->offset({1.f, 0.f});
  EXPECT_NEAR(circle->worldCenter().x, 0.f, 1e-5f);
  EXPECT_NEAR(circle->worldCenter().y, 1.f, 1e-5f);
  Body("near-offset", {0.f, 1.2f}, 0.1f, false);
  Step();
  EXPECT_EQ(Take(), Journal{"near-offset.Enter(offset)"});
}

struct ClosestCase {
  const char* name;
  ShapeSetup shape;
  Vector2 offset;
  Vector2 point, expected;
};

class ClosestPointTest : public ContactTest, public ::testing::WithParamInterface<ClosestCase> {};

TEST_P(ClosestPointTest, IsOnTheShapeOrThePointItselfWhenInside) {
  const ClosestCase& c = GetParam();
  GameObject* go = Make("shape");
  go->transform()->position(c.shape.at);
  go->transform()->eulerZ(c.shape.degrees);
  go->transform()->localScale(c.shape.scale);
  // The branches yield pointers to two different classes, which the conditional operator cannot
  // unify by itself; casting one to the base lets the other convert.
  Collider2D* collider = c.shape.shape == ColliderShape::Circle
                             ? static_cast<Collider2D*>(go->AddComponent<CircleCollider2D>(c.shape.radius))
                             : go->AddComponent<BoxCollider2D>(c.shape.size);
  collider->offset(c.offset);
  const Vector2 p = collider->ClosestPoint(c.point);
  EXPECT_NEAR(p.x, c.expected.x, 1e-5f);
  EXPECT_NEAR(p.y, c.expected.y, 1e-5f);
}

// The turned 2 by 1 box spans x -0.5 to 0.5 and y -1 to 1, so (3, 3) is clamped to the corner
// (0.5, 1). For the offset box, (1, 0) turns to (0, 1), and half the box's side above that gives y
// 1.5.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ClosestPointTest,
    ::testing::Values(ClosestCase{"CircleRim", C({2, 0}, 1), {}, {5, 0}, {3, 0}},
                      ClosestCase{"CircleInside", C({2, 0}, 1), {}, {2.5f, 0.2f}, {2.5f, 0.2f}},
                      ClosestCase{"ScaledCircleRim", C({2, 0}, 1, {2, 2}), {}, {5, 0}, {4, 0}},
                      ClosestCase{"TurnedBoxSide", B({0, 0}, {2, 1}, 90), {}, {3, 0}, {0.5f, 0}},
                      ClosestCase{"TurnedBoxCorner", B({0, 0}, {2, 1}, 90), {}, {3, 3}, {0.5f, 1}},
                      ClosestCase{"TurnedBoxInside", B({0, 0}, {2, 1}, 90), {}, {0.2f, 0.5f}, {0.2f, 0.5f}},
                      ClosestCase{"OffsetBoxTurnsWithObject", B({0, 0}, {1, 1}, 90), {1, 0}, {0, 5}, {0, 1.5f}}),
    [](const ::testing::TestParamInfo<ClosestCase>& p) { return std::string(p.param.name); });

TEST_F(ContactTest, RadiusAndSizeChangesApplyFromTheNextStep) {
  GameObject* zone = Body("zone", {0.f, 0.f}, 1.f, false);
  Body("char", {2.f, 0.f}, 0.5f, false);
  auto* circle = zone->GetComponent<CircleCollider2D>();
  EXPECT_FLOAT_EQ(circle->radius(), 1.f);
  Step();
  // Radii 1 + 0.5 fall short of the distance 2, while 1.6 + 0.5 = 2.1 covers it. The journal stays
  // empty until the next step.
  circle->radius(1.6f);
  EXPECT_FLOAT_EQ(circle->radius(), 1.6f);
  EXPECT_TRUE(Take().empty());
  Step();
  EXPECT_EQ(Take(), (Journal{"zone.Enter(char)", "char.Enter(zone)"}));

  GameObject* wall = Box("wall", {10.f, 0.f}, {1.f, 1.f});
  Probe(wall, false);
  Body("far", {12.f, 0.f}, 0.2f, false);
  Step();
  // zone and char still touch during this step; with false passed to Body, no Stay is journalled
  // for them.
  EXPECT_TRUE(Take().empty());
  // Half of 3.8 puts the wall's edge at 11.9, past the near side of "far" at 11.8; before, it
  // ended at 10.5.
  wall->GetComponent<BoxCollider2D>()->size({3.8f, 1.f});
  Step();
  EXPECT_EQ(Take(), (Journal{"wall.Enter(far)", "far.Enter(wall)"}));
}

TEST_F(ContactTest, BadShapeValuesAreRejected) {
  auto* circle = Make("c")->AddComponent<CircleCollider2D>();
  EXPECT_THROW(circle->radius(-1.f), std::invalid_argument);
  // Ordering comparisons with NaN are false, so a check for negative values alone would let it
  // through.
  EXPECT_THROW(circle->radius(NAN), std::invalid_argument);
  EXPECT_FLOAT_EQ(circle->radius(), 0.5f) << "a rejected value leaves the old one";
  auto* box = Make("b")->AddComponent<BoxCollider2D>();
  EXPECT_THROW(box->size({-1.f, 1.f}), std::invalid_argument);
  EXPECT_THROW(box->offset({INFINITY, 0.f}), std::invalid_argument);
  EXPECT_THROW(contacts().cellSize(0.f), std::invalid_argument);
}

}  // namespace
}  // namespace rift::testing
