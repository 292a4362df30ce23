/*
 * Manages slots across parallel arrays that share one index. Acquire fills a slot's entries,
 * passing the shape through Update, which later shape or layer changes also use. Release nulls the
 * pointers but leaves the other entries stale until reuse.
 */
#include "platform/physics/collider_table.h"

#include <algorithm>
#include <functional>

#include "platform/game_object.h"

namespace rift {

std::uint32_t ColliderTable::Acquire(Collider2D& collider) {
  std::uint32_t slot;
  if (!free_.empty()) {
    std::pop_heap(free_.begin(), free_.end(), std::greater<>());
    slot = free_.back();
    free_.pop_back();
  } else {
    slot = static_cast<std::uint32_t>(collider_.size());
    collider_.push_back(nullptr);
    transform_.push_back(nullptr);
    owner_.push_back(nullptr);
    desc_.emplace_back();
    plainCircle_.push_back(0);
    layer_.push_back(0);
    id_.push_back(0);
    // Room for every slot to be given back, so a release never allocates.
    if (free_.capacity() < collider_.capacity()) free_.reserve(collider_.capacity());
  }
  used_ = std::max<std::size_t>(used_, slot + 1);
  collider_[slot] = &collider;
  transform_[slot] = collider.transform();
  owner_[slot] = collider.gameObject();
  // Needs owner_[slot] already stored, since Update reads the layer through it.
  Update(slot, collider.desc());
  id_[slot] = collider.contactId();
  ++live_;
  return slot;
}

void ColliderTable::Update(std::uint32_t slot, const ColliderDesc& d) {
  desc_[slot] = d;
  layer_[slot] = owner_[slot]->layer();
  plainCircle_[slot] = d.shape == ColliderShape::Circle && d.offset.x == 0.f && d.offset.y == 0.f;
}

// The slot must be live: releasing it twice would queue it twice and let two colliders share it.
// With slots 0 to 4 live, releasing 3 keeps used_ at 5; releasing 4 next drops it to 3.
void ColliderTable::Release(std::uint32_t slot) {
  collider_[slot] = nullptr;
  transform_[slot] = nullptr;
  owner_[slot] = nullptr;
  free_.push_back(slot);
  std::push_heap(free_.begin(), free_.end(), std::greater<>());
  --live_;
  while (used_ > 0 && !collider_[used_ - 1]) --used_;
}

}  // namespace rift
