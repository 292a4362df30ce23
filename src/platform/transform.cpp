/*
 * Placement is stored as local values alone, and world values are worked out by walking parent_ up
 * to the root, so moving a parent moves its children without touching them. World setters run the
 * other way: they convert through the parent's inverse and store the local result. Turned and
 * KeepTurn share one cached angle per transform. SetParent edits the parent's child list and
 * parent_ together.
 */
#include "platform/transform.h"

#include <algorithm>
#include <string>

#include "platform/game_object.h"

namespace rift {

// Scale first, then turn, then shift: with scale 2, rotation 90 and position (5, 0), the point (1,
// 0) becomes (2, 0), (0, 2) and at last (5, 2).
Vector2 Transform::LocalToParent(Vector2 p) const {
  if (localScale_.x == 1.f && localScale_.y == 1.f) return localPosition_ + Turned(p, localRotation_);
  return localPosition_ + Turned(Vector2::Scale(p, localScale_), localRotation_);
}

// Undoes LocalToParent in reverse order: shift, turn, scale.
Vector2 Transform::ParentToLocal(Vector2 p) const {
  Vector2 unrotated = Vector2::Rotate(p - localPosition_, -localRotation_);
  // Pool and scene parents are unscaled: every pooled object moved through
  // them would otherwise pay two divisions.
  if (localScale_.x == 1.f && localScale_.y == 1.f) return unrotated;
  // An axis scaled to 0 cannot be inverted; it yields 0 instead of infinity or not-a-number.
  auto safeDiv = [](float v, float s) { return s != 0.f ? v / s : 0.f; };
  return {safeDiv(unrotated.x, localScale_.x), safeDiv(unrotated.y, localScale_.y)};
}

// The sum is not wrapped: 350 under a parent at 20 gives 370, which the eulerZ getter brings to
// 10.
float Transform::WorldRotation() const {
  float r = localRotation_;
  for (const Transform* t = parent_; t; t = t->parent_) r += t->localRotation_;
  return r;
}

Vector2 Transform::position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }

// Needs a parent; the inline position setter checks for one first.
void Transform::PositionUnderParent(Vector2 p) { localPosition_ = parent_->InverseTransformPoint(p); }

void Transform::eulerZ(float degrees) { localRotation_ = degrees - (parent_ ? parent_->WorldRotation() : 0.f); }

// Multiplies axis by axis and ignores rotation between levels.
Vector2 Transform::lossyScale() const {
  return parent_ ? Vector2::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

void Transform::up(Vector2 direction) {
  if (direction.sqrMagnitude() == 0.f) return;
  // atan2 measures from +x while local +y lies 90 degrees further on, so the direction (1, 0)
  // gives -90. A zero direction leaves the rotation as it was.
  eulerZ(std::atan2(direction.y, direction.x) * Mathf::Rad2Deg - 90.f);
}

void Transform::right(Vector2 direction) {
  if (direction.sqrMagnitude() == 0.f) return;
  eulerZ(std::atan2(direction.y, direction.x) * Mathf::Rad2Deg);
}

Vector2 Transform::TransformPoint(Vector2 local) const {
  Vector2 p = LocalToParent(local);
  return parent_ ? parent_->TransformPoint(p) : p;
}

Vector2 Transform::InverseTransformPoint(Vector2 world) const {
  // Recursion reaches the root first, then each level undoes its own placement on the way back
  // down.
  Vector2 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
  return ParentToLocal(inParent);
}

Vector2 Transform::TransformVector(Vector2 local) const {
  Vector2 v = Turned(Vector2::Scale(local, localScale_), localRotation_);
  return parent_ ? parent_->TransformVector(v) : v;
}

void Transform::WorldTurn(float& cosine, float& sine) const {
  const float degrees = WorldRotation();
  if (degrees == 0.f) {
    cosine = 1.f, sine = 0.f;
    return;
  }
  KeepTurn(degrees);
  cosine = turnCos_, sine = turnSin_;
}

Transform::Pose Transform::WorldPose() const {
  Pose pose;
  float degrees;
  if (!parent_ || parent_->IsIdentityRoot()) {
    pose.position = localPosition_;
    pose.scale = localScale_;
    degrees = localRotation_;
  } else {
    pose.position = position();
    pose.scale = lossyScale();
    degrees = WorldRotation();
  }
  // At 0 degrees the pose keeps its default cosine 1 and sine 0.
  if (degrees != 0.f) {
    KeepTurn(degrees);
    pose.cosine = turnCos_, pose.sine = turnSin_;
  }
  return pose;
}

void Transform::Translate(Vector2 delta, Space space) {
  position(position() + (space == Space::Self ? TransformDirection(delta) : delta));
}

void Transform::RotateAround(Vector2 worldPoint, float degrees) {
  // Turning (3, 0) by 90 about (1, 0) gives (1, 2). World rotation is a sum, so adding to the
  // local angle turns the object equally in the world.
  position(worldPoint + Vector2::Rotate(position() - worldPoint, degrees));
  localRotation_ += degrees;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  // Taking itself or a descendant as parent would close a loop, and the walks up the chain would
  // not end.
  if (parent == parent_ || parent == this || (parent && parent->IsChildOf(this))) return;
  // World values and the active state depend on the old parent, so they are read before parent_
  // changes.
  bool wasActive = owner_->activeInHierarchy();
  Vector2 worldPos = position();
  float worldRot = WorldRotation();
  Vector2 worldScale = lossyScale();
  if (parent_) std::erase(parent_->children_, this);
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  if (worldPositionStays) {
    position(worldPos);
    eulerZ(worldRot);
    Vector2 ps = parent_ ? parent_->lossyScale() : Vector2::one();
    // World scale 2 under a parent of scale 4 is stored as 0.5; a parent axis of 0 stores 0.
    localScale_ = {ps.x != 0.f ? worldScale.x / ps.x : 0.f, ps.y != 0.f ? worldScale.y / ps.y : 0.f};
  }
  owner_->OnHierarchyActiveMaybeChanged(wasActive);
}

void Transform::SetAsLastSibling() {
  if (!parent_) return;
  std::erase(parent_->children_, this);
  parent_->children_.push_back(this);
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

// The walk starts at this transform, so it counts as its own child; a null ancestor gives false.
bool Transform::IsChildOf(const Transform* ancestor) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == ancestor) return true;
  return false;
}

Transform* Transform::Find(const std::string& name) const {
  for (Transform* child : children_) {
    if (child->owner_->name() == name) return child;
    if (Transform* deeper = child->Find(name)) return deeper;
  }
  return nullptr;
}

}  // namespace rift
