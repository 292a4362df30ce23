#pragma once
// Base of the trigger colliders. A collider is a component: while it is
// enabled on an active object it takes part in its world's contact step
// (see contact_world.h), following its transform's world position, z
// rotation and scale. Switching it off in any way (enabled(false),
// SetActive(false) on it or a parent, destroying it or its object) ends its
// contacts at once, and both sides hear OnTriggerExit2D.
#include <array>
#include <cstdint>

#include "platform/component.h"
#include "platform/math.h"

namespace rift {

class ContactWorld;

enum class ColliderShape : std::uint8_t { Circle, Box };

// A collider's shape in its own object's space, before the transform.
struct ColliderDesc {
  ColliderShape shape = ColliderShape::Circle;
  Vector2 offset;
  float radius = 0.5f;     // circles
  Vector2 size{1.f, 1.f};  // boxes
};

class Collider2D : public Component {
 public:
  ~Collider2D() override;

  // Centre of the shape relative to the object, in the object's own space.
  Vector2 offset() const { return desc_.offset; }
  void offset(Vector2 local);
  ColliderShape shape() const { return desc_.shape; }
  const ColliderDesc& desc() const { return desc_; }

  // The point of this collider nearest to `point`, in world space, from the
  // transform as it is now; a point inside the collider is returned as is.
  virtual Vector2 ClosestPoint(Vector2 point) const = 0;
  // World position of the shape's centre (the offset carried by the transform).
  Vector2 worldCenter() const;

  // Identity of this collider in its world's contact step, assigned when it
  // is first enabled (0 before). Events of one step are delivered in the
  // order of the pair's (lower id, higher id).
  std::uint32_t contactId() const { return contactId_; }

  // The component that speaks for this collider's object in contacts, if
  // its game named one (the object's bullet, say), under a mark of the
  // game's choosing that tells its kind: a handler on the other side of a
  // contact reaches it without a look-up. The engine never reads either.
  Component* subject(std::uint8_t mark) const { return subjectMark_ == mark ? subject_ : nullptr; }
  void subject(Component* component, std::uint8_t mark) {
    subject_ = component;
    subjectMark_ = component ? mark : 0;
  }

 protected:
  explicit Collider2D(ColliderShape shape) {
    desc_.shape = shape;
    isCollider_ = true;
  }
  // Stores the new shape; the contact world uses it from its next step.
  void Reshape(const ColliderDesc& desc);

  void OnEnable() final;
  void OnDisable() final;
  void OnOwnerChanged(OwnerChange what) final;
  // A collider is what touches, never a listener: the contact world skips
  // the pair's own colliders when it tells an object.
  void OnTriggerEnter2D(Collider2D*) final {}
  void OnTriggerStay2D(Collider2D*) final {}
  void OnTriggerExit2D(Collider2D*) final {}

 private:
  friend class ContactWorld;

  // The components of this collider's object that hear its contacts: those
  // enabled and not destroyed, other than colliders (whose handlers do
  // nothing). Marked stale by the object whenever its components change and
  // rebuilt on next use, so telling an object is a few direct calls that
  // never visit the object itself.
  struct Listeners {
    static constexpr std::size_t kCapacity = 4;
    bool valid = false;
    std::uint8_t count = 0;
    bool overflow = false;  // more listeners than kCapacity: walk the object instead
    std::array<std::uint8_t, kCapacity> index{};  // position in the object's component list
    std::array<Component*, kCapacity> component{};
    // Bit i: component[i] may act on a stay (cleared once it shows it has no
    // stay handler of its own).
    std::uint8_t hearsStays = 0;
  };

  // First, so it shares a cache line with the object header: handlers read
  // the other side's id or owner on every event, and the contact world this
  // side's listeners.
  std::uint32_t contactId_ = 0;
  std::int32_t slot_ = -1;  // in the contact world while enabled, else -1
  bool ownerLeaving_ = false;  // the object's destroy is scheduled: it hears nothing more
  std::uint8_t subjectMark_ = 0;
  Listeners listeners_;
  Component* subject_ = nullptr;
  ContactWorld* contacts_ = nullptr;
  ColliderDesc desc_;
};

}  // namespace rift
