/*
 * Gives each Object a slot in a process-wide table while it exists. The constructor acquires the
 * slot and the destructor releases it, and freed slots are handed out again, last freed first. An
 * id counts as alive only while its generation matches the slot's.
 */
#include "platform/object.h"

#include <cassert>

namespace rift {
namespace {
struct Slot {
  Object* object = nullptr;
  std::uint32_t generation = 1;
};
// Slot 0 is never handed out, so a default ObjectId is never alive.
std::vector<Slot>& Slots() {
  static std::vector<Slot> slots(1);
  return slots;
}
std::vector<std::uint32_t>& FreeList() {
  static std::vector<std::uint32_t> free;
  return free;
}
std::size_t g_live = 0;
}  // namespace

namespace ObjectRegistry {
ObjectId Acquire(Object* object) {
  auto& slots = Slots();
  auto& free = FreeList();
  std::uint32_t index;
  if (!free.empty()) {
    index = free.back();
    free.pop_back();
  } else {
    index = static_cast<std::uint32_t>(slots.size());
    slots.push_back({});
  }
  slots[index].object = object;
  ++g_live;
  return {index, slots[index].generation};
}

void Release(ObjectId id) {
  auto& slots = Slots();
  // A default or stale id stops here, so a repeated release neither queues the slot twice nor
  // lowers the count again.
  if (!IsAlive(id)) return;
  slots[id.index].object = nullptr;
  // Id {3, 1} stops matching once slot 3 reaches generation 2, even after another object takes the
  // slot.
  ++slots[id.index].generation;
  FreeList().push_back(id.index);
  --g_live;
}

bool IsAlive(ObjectId id) {
  auto& slots = Slots();
  return id.index != 0 && id.index < slots.size() && slots[id.index].generation == id.generation &&
         slots[id.index].object != nullptr;
}

std::size_t LiveCount() { return g_live; }
}  // namespace ObjectRegistry

Object::Object() : id_(ObjectRegistry::Acquire(this)) {}

Object::~Object() { ObjectRegistry::Release(id_); }

}  // namespace rift
