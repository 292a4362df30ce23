#include "platform/physics/contact_list.h"

#include <utility>

#include "platform/physics/collider_table.h"
#include "platform/physics/grow_buffer.h"

namespace rift {

void ContactList::Advance(const std::vector<ContactPair>& found, const ColliderTable& table) {
  std::swap(current_, previous_);
  current_.clear();
  auto enter = [this, &table](const ContactPair& p) {
    current_.push_back({p.idLo, p.idHi, p.slotLo, p.slotHi, table.collider(p.slotLo), table.collider(p.slotHi),
                        ContactPhase::Enter, 0, false});
  };
  // A continuing or ending contact keeps its colliders: both are still on.
  auto carry = [this](const Contact& was, ContactPhase phase) {
    current_.push_back({was.idLo, was.idHi, was.slotLo, was.slotHi, was.colliderLo, was.colliderHi, phase, was.heard, false});
  };
  std::size_t i = 0, j = 0;
  const std::size_t np = previous_.size(), nf = found.size();
  while (i < np || j < nf) {
    if (i < np && !previous_[i].touching()) {
      ++i;
      continue;
    }
    if (i == np) {
      enter(found[j++]);
      continue;
    }
    const Contact& was = previous_[i];
    const std::uint64_t kp = PairKey(was.idLo, was.idHi);
    const std::uint64_t kf = j < nf ? PairKey(found[j].idLo, found[j].idHi) : ~std::uint64_t{0};
    if (j == nf || kp < kf) {
      // Nobody heard it begin (both sides were being destroyed): no end to tell.
      if (was.heard) carry(was, ContactPhase::Exit);
      ++i;
    } else if (kf < kp) {
      enter(found[j++]);
    } else {
      carry(was, ContactPhase::Stay);
      ++i;
      ++j;
    }
  }
  // Every contact's slots were in use as the step sampled them; a slot taken
  // later starts with an empty chain (ClearSlot).
  slotCount_ = table.usedSlots();
  linked_ = false;
}

// Each contact joins two chains, one per slot. With contacts 0 on slots 1 and 2, and 1 on slots 1
// and 3, head_[1] is 0, nextLo_[0] is 1 and nextLo_[1] is -1.
void ContactList::Link() {
  linked_ = true;
  const std::size_t slotCount = slotCount_;
  GrowTo(head_, slotCount);
  std::fill(head_.begin(), head_.begin() + static_cast<std::ptrdiff_t>(slotCount), -1);
  const std::size_t n = current_.size();
  GrowTo(nextLo_, n);
  GrowTo(nextHi_, n);
  // Backwards, so that each chain runs in pair order.
  for (std::size_t k = n; k-- > 0;) {
    const Contact& c = current_[k];
    nextLo_[k] = head_[c.slotLo];
    head_[c.slotLo] = static_cast<std::int32_t>(k);
    nextHi_[k] = head_[c.slotHi];
    head_[c.slotHi] = static_cast<std::int32_t>(k);
  }
}

void ContactList::ReserveSlots(std::size_t slots) {
  if (head_.size() < slots) head_.resize(slots + slots / 2 + 16, -1);
}

void ContactList::ClearSlot(std::uint32_t slot) {
  if (slot >= head_.size()) head_.resize(slot + 1, -1);
  // Without this, a reused slot would lead to its former collider's contacts.
  head_[slot] = -1;
}

}  // namespace rift
