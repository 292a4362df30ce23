#pragma once
// The contacts of the latest step, in pair order, each marked as begun,
// continuing or ended, with what each side has heard so far. Built each step
// by merging the pairs found now against the pairs touching after the
// previous step; per-slot chains let a collider that switches off find its
// own contacts without a search.
#include <cstdint>
#include <vector>

#include "platform/physics/contact_pair.h"

namespace rift {

class Collider2D;
class ColliderTable;

enum class ContactPhase : std::uint8_t { Enter, Stay, Exit };

struct Contact {
  static constexpr std::uint8_t kLo = 1, kHi = 2;

  std::uint32_t idLo = 0, idHi = 0;
  std::uint32_t slotLo = 0, slotHi = 0;
  // The two colliders, valid while the contact has not ended (a collider
  // that switches off ends its contacts first): delivery reaches them
  // without going through the table.
  Collider2D* colliderLo = nullptr;
  Collider2D* colliderHi = nullptr;
  ContactPhase phase = ContactPhase::Enter;
  // Sides (kLo, kHi) that have heard this pair begin and not yet its end.
  std::uint8_t heard = 0;
  // Ended early, by one of its colliders switching off.
  bool ended = false;

  // Still touching once this step's events are delivered.
  bool touching() const { return phase != ContactPhase::Exit && !ended; }
};

class ContactList {
 public:
  // Replaces the contacts with this step's: `found` (sorted, without
  // repeats) against the previous step's touching contacts.
  void Advance(const std::vector<ContactPair>& found, const ColliderTable& table);

  std::vector<Contact>& contacts() { return current_; }
  const std::vector<Contact>& contacts() const { return current_; }

  // Walks the contacts of `slot` in pair order: `k` from First(slot), then
  // Next(k, slot) until it is negative. The chains are built on the first
  // walk of a step: a step in which nothing switches off never needs them.
  std::int32_t First(std::uint32_t slot) {
    if (!linked_) Link();
    return slot < head_.size() ? head_[slot] : -1;
  }
  std::int32_t Next(std::int32_t k, std::uint32_t slot) const {
    const auto i = static_cast<std::size_t>(k);
    return current_[i].slotLo == slot ? nextLo_[i] : nextHi_[i];
  }
  // Sizes the per-slot chain heads for this many collider slots.
  void ReserveSlots(std::size_t slots);
  // A slot taken by a newly enabled collider starts with no contacts.
  void ClearSlot(std::uint32_t slot);

 private:
  void Link();

  std::vector<Contact> current_, previous_;
  std::size_t slotCount_ = 0;  // table slots when the contacts were made
  bool linked_ = false;
  std::vector<std::int32_t> head_, nextLo_, nextHi_;
};

}  // namespace rift
