#pragma once
// The enabled colliders of one contact world, one slot each, in flat arrays
// so the per-step sampling walks memory in order. Slots of colliders that
// were switched off are reused, lowest first, so the live ones gather at the
// front and a step's loops stop at the highest live slot: a pool's thousands
// of idle objects cost nothing once their slots are given back. A collider
// keeps its slot while enabled.
#include <cstdint>
#include <vector>

#include "platform/physics/collider2d.h"

namespace rift {

class GameObject;
class Transform;

class ColliderTable {
 public:
  std::uint32_t Acquire(Collider2D& collider);
  void Release(std::uint32_t slot);

  // Slots in use or free; a free slot has no collider.
  std::size_t slotCount() const { return collider_.size(); }
  // One past the highest slot in use: the step's loops end here.
  std::size_t usedSlots() const { return used_; }
  std::size_t liveCount() const { return live_; }

  Collider2D* collider(std::uint32_t slot) const { return collider_[slot]; }
  const Transform* transform(std::uint32_t slot) const { return transform_[slot]; }
  const GameObject* owner(std::uint32_t slot) const { return owner_[slot]; }
  const ColliderDesc& desc(std::uint32_t slot) const { return desc_[slot]; }
  // New shape, or new layer of the owner.
  void Update(std::uint32_t slot, const ColliderDesc& d);
  // Whole per-slot arrays, for the step's inner loops. The owners' layers
  // are kept here so the sampling never visits the objects; a plain circle
  // is centred on its object, placed without rotation or offset.
  const std::uint32_t* ids() const { return id_.data(); }
  const GameObject* const* owners() const { return owner_.data(); }
  const Transform* const* transforms() const { return transform_.data(); }
  const int* layers() const { return layer_.data(); }
  const std::uint8_t* plainCircles() const { return plainCircle_.data(); }
  const ColliderDesc* descs() const { return desc_.data(); }

 private:
  std::vector<Collider2D*> collider_;
  std::vector<const Transform*> transform_;
  std::vector<const GameObject*> owner_;
  std::vector<ColliderDesc> desc_;
  std::vector<std::uint8_t> plainCircle_;
  std::vector<int> layer_;
  std::vector<std::uint32_t> id_;
  std::vector<std::uint32_t> free_;  // a heap, lowest slot on top
  std::size_t live_ = 0;
  std::size_t used_ = 0;
};

}  // namespace rift
