#pragma once
// Position, rotation about z and scale of a game object, relative to its
// parent. World values are composed on demand from the parent chain, which
// stays shallow in this game (pools and screens one or two levels deep).
#include <cmath>
#include <cstring>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/math.h"
#include "platform/portable.h"

namespace rift {

class GameObject;

enum class Space { Self, World };

class Transform {
 public:
  explicit Transform(GameObject* owner) : owner_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject* gameObject() const { return owner_; }

  // Local values, relative to the parent.
  Vector2 localPosition() const { return localPosition_; }
  void localPosition(Vector2 p) { localPosition_ = p; }
  float localEulerZ() const { return Mathf::Repeat360(localRotation_); }
  void localEulerZ(float degrees) { localRotation_ = degrees; }
  Vector2 localScale() const { return localScale_; }
  void localScale(Vector2 s) { localScale_ = s; }

  // World values.
  Vector2 position() const;
  void position(Vector2 p) {
    // Pooled objects live under a parent at the world's origin, unturned and
    // unscaled: their local position is their world position.
    if (!parent_ || parent_->IsIdentityRoot()) localPosition_ = p;
    else PositionUnderParent(p);
  }
  float eulerZ() const { return Mathf::Repeat360(WorldRotation()); }
  void eulerZ(float degrees);
  Vector2 lossyScale() const;

  // Axes of the object in world space: `up` is local +y, `right` local +x.
  Vector2 up() const { return TransformDirection({0.f, 1.f}); }
  Vector2 right() const { return TransformDirection({1.f, 0.f}); }
  // Turns the object so that its local +y points along `direction`.
  void up(Vector2 direction);
  void right(Vector2 direction);

  // Points carry position, rotation and scale; directions only rotation;
  // vectors rotation and scale.
  Vector2 TransformPoint(Vector2 local) const;
  Vector2 InverseTransformPoint(Vector2 world) const;
  Vector2 TransformDirection(Vector2 local) const { return Turned(local, WorldRotation()); }
  Vector2 InverseTransformDirection(Vector2 world) const { return Vector2::Rotate(world, -WorldRotation()); }
  Vector2 TransformVector(Vector2 local) const;

  void Translate(Vector2 delta, Space space = Space::Self);
  // Rotation about the world z axis; in 2D, own and world z are the same axis.
  void Rotate(float degrees) { localRotation_ += degrees; }
  void RotateAround(Vector2 worldPoint, float degrees);

  // Cosine and sine of the world rotation, for drawing the object turned.
  void WorldTurn(float& cosine, float& sine) const;
  // Everything a drawing reads of the world placement, in one walk: pooled
  // objects, under an identity parent, take their local values as they are.
  struct Pose {
    Vector2 position;
    float cosine = 1.f, sine = 0.f;
    Vector2 scale{1.f, 1.f};
  };
  Pose WorldPose() const;

  // Hierarchy.
  Transform* parent() const { return parent_; }
  void SetParent(Transform* parent, bool worldPositionStays = true);
  // Moves this object after its siblings: it is drawn over them and hit first.
  void SetAsLastSibling();
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const { return children_[static_cast<std::size_t>(index)]; }
  const std::vector<Transform*>& children() const { return children_; }
  Transform* root();
  bool IsChildOf(const Transform* ancestor) const;
  // First descendant whose object has this name, searching depth first.
  Transform* Find(const std::string& name) const;

 private:
  friend class World;
  float WorldRotation() const;
  void PositionUnderParent(Vector2 p);
  // No parent and the identity placement: points pass through unchanged.
  // Compared as bit patterns, cheaper than float compares; a -0 or anything
  // else merely takes the general path, with the same result.
  bool IsIdentityRoot() const {
    const auto bits = [](float f) { return BitCast<std::uint32_t>(f); };
    constexpr std::uint32_t kOne = 0x3F800000u;
    return !parent_ && (bits(localPosition_.x) | bits(localPosition_.y) | bits(localRotation_)) == 0u &&
           bits(localScale_.x) == kOne && bits(localScale_.y) == kOne;
  }
  Vector2 LocalToParent(Vector2 p) const;
  Vector2 ParentToLocal(Vector2 p) const;
  // `v` turned by `degrees`, exactly as Vector2::Rotate turns it, with the
  // cosine and sine of the last angle kept: a bullet moves along its own axis
  // every step and is drawn turned every frame, but seldom turns.
  Vector2 Turned(Vector2 v, float degrees) const {
    if (degrees == 0.f) return v;
    KeepTurn(degrees);
    return {v.x * turnCos_ - v.y * turnSin_, v.x * turnSin_ + v.y * turnCos_};
  }
  void KeepTurn(float degrees) const {
    if (BitCast<std::uint32_t>(degrees) == BitCast<std::uint32_t>(turnDegrees_)) return;
    const float r = degrees * Mathf::Deg2Rad;
    turnCos_ = std::cos(r);
    turnSin_ = std::sin(r);
    turnDegrees_ = degrees;
  }

  // What every placement reads comes first, the child list last.
  GameObject* owner_;
  Transform* parent_ = nullptr;
  Vector2 localPosition_;
  float localRotation_ = 0.f;
  Vector2 localScale_{1.f, 1.f};
  mutable float turnDegrees_ = 0.f, turnCos_ = 1.f, turnSin_ = 0.f;  // see Turned
  std::vector<Transform*> children_;
};

}  // namespace rift
