#include "platform/physics/contact_world.h"

#include <exception>

#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/world.h"

namespace rift {
namespace {
// A handler that throws is reported in the log and play goes on, as with
// every other hook.
template <ContactPhase Phase>
void Dispatch(Component* c, Collider2D* other) {
  try {
    if constexpr (Phase == ContactPhase::Enter) c->OnTriggerEnter2D(other);
    else if constexpr (Phase == ContactPhase::Stay) c->OnTriggerStay2D(other);
    else c->OnTriggerExit2D(other);
  } catch (const std::exception& e) {
    Log::Error(e.what());
  }
}

// Delivery visits thousands of objects spread over the heap, each reached
// through two pointers (object and collider, then the listening
// components). Asking for each level some contacts before it is needed
// overlaps those cache misses instead of paying them one after another.
constexpr std::size_t kAheadObject = 12, kAheadListeners = 6;
// Counted in enters and exits only (see ListBusyContacts).
constexpr std::size_t kAheadBusyColliders = 16, kAheadBusyObjects = 8;
inline void Prefetch(const void* p) { __builtin_prefetch(p); }
// The objects a handler reads are spread over the heap, and measured on
// this game's fights the prefetch hint left most of them cold by the time
// the handler ran. A plain load is always carried out, and the loads for
// a few contacts, issued together, overlap their misses where the
// handlers would pay them one after another.
inline void LoadLine(const void* p) { (void)*static_cast<const volatile unsigned char*>(p); }

// Restores a flag on every way out, exceptions included.
class FlagScope {
 public:
  explicit FlagScope(bool& flag) : flag_(flag), was_(flag) { flag_ = true; }
  ~FlagScope() { flag_ = was_; }
  FlagScope(const FlagScope&) = delete;
  FlagScope& operator=(const FlagScope&) = delete;

 private:
  bool& flag_;
  bool was_;
};
}  // namespace

ContactWorld& ContactWorld::Of(World& world) {
  if (ContactWorld* existing = world.GetModule<ContactWorld>()) return *existing;
  return world.AddModule<ContactWorld>();
}

void ContactWorld::Register(Collider2D& collider) {
  if (collider.contactId_ == 0) collider.contactId_ = nextId_++;
  const std::uint32_t slot = table_.Acquire(collider);
  if (table_.slotCount() > reservedSlots_) ReserveStepBuffers();
  list_.ClearSlot(slot);
  collider.contacts_ = this;
  collider.slot_ = static_cast<std::int32_t>(slot);
}

// The buffers a step fills per collider slot grow when a slot is first made
// (the frame an object is made), never in a later step of a steady fight.
void ContactWorld::ReserveStepBuffers() {
  const std::size_t n = table_.slotCount();
  snapshot_.Reserve(n);
  grid_.Reserve(n);
  list_.ReserveSlots(n);
  reservedSlots_ = snapshot_.proxy.size();  // with the headroom the buffers took
}

void ContactWorld::Unregister(Collider2D& collider) {
  const auto slot = static_cast<std::uint32_t>(collider.slot_);
  // Cleared first: an exit handler that enables the collider again gets a
  // fresh slot, and this one stays taken until its contacts are ended.
  collider.slot_ = -1;
  EndContactsOf(slot);
  table_.Release(slot);
}

void ContactWorld::UpdateSlot(const Collider2D& collider) {
  table_.Update(static_cast<std::uint32_t>(collider.slot_), collider.desc());
}

std::size_t ContactWorld::touchingCount() const {
  std::size_t n = 0;
  for (const Contact& c : list_.contacts()) n += c.touching();
  return n;
}

void ContactWorld::Step() {
  if (delivering_) return;
  sampler_.Sample(table_, snapshot_);
  found_.clear();
  grid_.FindPairs(snapshot_, matrix_, found_);
  SortAndDedupe(found_, sortScratch_);
  list_.Advance(found_, table_);
  DeliverStep();
}

bool ContactWorld::SideGone(const Contact& c, std::uint8_t side) const {
  return (side == Contact::kLo ? c.colliderLo : c.colliderHi)->ownerLeaving_;
}

// Handlers may switch colliders off while this runs; that only flips flags
// on contacts (the list never grows or moves during delivery), so every
// contact is re-read after each call. A side that still has its flag set
// still has its collider: switching off clears the flags of its contacts.
void ContactWorld::DeliverStep() {
  FlagScope scope(delivering_);
  const std::vector<Contact>& contacts = list_.contacts();
  const std::size_t n = contacts.size();
  ListBusyContacts();
  std::size_t busy = 0;  // position of the next enter or exit in busy_
  for (std::size_t k = 0; k < n; ++k) {
    PrefetchAhead(k);
    switch (contacts[k].phase) {
      case ContactPhase::Enter:
        LoadAheadOfHandlers(busy++);
        DeliverContact<ContactPhase::Enter>(k);
        break;
      case ContactPhase::Stay: DeliverContact<ContactPhase::Stay>(k); break;
      case ContactPhase::Exit:
        LoadAheadOfHandlers(busy++);
        DeliverContact<ContactPhase::Exit>(k);
        break;
    }
  }
}

// Most contacts are stays that nobody hears, passed over in a few
// nanoseconds: a fixed number of contacts ahead is often just before the
// handler runs. The enters and exits, whose handlers read their objects,
// are listed first so their objects are loaded a few handled contacts ahead.
void ContactWorld::ListBusyContacts() {
  busy_.clear();
  const std::vector<Contact>& contacts = list_.contacts();
  // Grows with the contact list, in the step that list grew, never alone.
  if (busy_.capacity() < contacts.capacity()) busy_.reserve(contacts.capacity());
  for (std::size_t k = 0; k < contacts.size(); ++k)
    if (contacts[k].phase != ContactPhase::Stay) busy_.push_back(static_cast<std::uint32_t>(k));
}

template <ContactPhase Phase>
void ContactWorld::DeliverContact(std::size_t k) {
  for (std::uint8_t side : {Contact::kLo, Contact::kHi}) {
    Contact& c = list_.contacts()[k];
    if constexpr (Phase == ContactPhase::Enter) {
      if (c.ended) return;
      if (SideGone(c, side)) continue;
      c.heard |= side;
    } else if constexpr (Phase == ContactPhase::Stay) {
      if (c.ended) return;
      if (!(c.heard & side) || SideGone(c, side)) continue;
    } else {
      if (!(c.heard & side)) continue;
      c.heard &= static_cast<std::uint8_t>(~side);
      if (SideGone(c, side)) continue;
    }
    Tell<Phase>(k, side);
  }
}

// Only contacts not yet ended are sure to have live slots: a handler may have
// switched a collider off and freed its slot.
void ContactWorld::PrefetchAhead(std::size_t k) const {
  const std::vector<Contact>& contacts = list_.contacts();
  const std::size_t n = contacts.size();
  if (k + kAheadObject < n && !contacts[k + kAheadObject].ended) {
    const Contact& c = contacts[k + kAheadObject];
    // Each side's owner and listeners, and the id that the other side's
    // handlers read.
    for (const Collider2D* side : {c.colliderLo, c.colliderHi}) {
      Prefetch(&side->contactId_);
      Prefetch(&side->listeners_.component);
    }
  }
  // A stale list only prefetches something useless: a prefetch never faults.
  if (k + kAheadListeners < n && !contacts[k + kAheadListeners].ended) {
    const Contact& c = contacts[k + kAheadListeners];
    for (const Collider2D* side : {c.colliderLo, c.colliderHi}) {
      const Collider2D::Listeners& listeners = side->listeners_;
      for (std::size_t i = 0; i < listeners.count; ++i) {
        // The component's header, and the first fields of its own class.
        Prefetch(listeners.component[i]);
        Prefetch(reinterpret_cast<const char*>(listeners.component[i]) + 48);
      }
    }
  }
}

// `busy` counts the enters and exits delivered so far. Only contacts not
// yet ended are sure to have live colliders and objects, and only a valid
// listener list live components: the loads below, unlike a prefetch, would
// fault on anything else.
void ContactWorld::LoadAheadOfHandlers(std::size_t busy) const {
  const std::vector<Contact>& contacts = list_.contacts();
  if (busy + kAheadBusyColliders < busy_.size()) {
    const Contact& c = contacts[busy_[busy + kAheadBusyColliders]];
    if (!c.ended)
      for (const Collider2D* side : {c.colliderLo, c.colliderHi}) {
        LoadLine(side);
        LoadLine(&side->listeners_.component);
      }
  }
  if (busy + kAheadBusyObjects >= busy_.size()) return;
  const Contact& c = contacts[busy_[busy + kAheadBusyObjects]];
  if (c.ended) return;
  for (const Collider2D* side : {c.colliderLo, c.colliderHi}) {
    side->gameObject()->LoadForContact();
    const Collider2D::Listeners& listeners = side->listeners_;
    if (!listeners.valid) continue;
    for (std::size_t i = 0; i < listeners.count; ++i) {
      // The component's header: what lies past it belongs to its own class,
      // whose size delivery does not know.
      LoadLine(listeners.component[i]);
    }
  }
}

template <ContactPhase Phase>
inline void ContactWorld::Tell(std::size_t k, std::uint8_t side) {
  const Contact& c = list_.contacts()[k];
  Collider2D* lo = c.colliderLo;
  Collider2D* hi = c.colliderHi;
  if (side == Contact::kLo) Notify<Phase>(k, lo->gameObject(), lo, hi);
  else Notify<Phase>(k, hi->gameObject(), hi, lo);
}

void ContactWorld::EndContactsOf(std::uint32_t slot) {
  std::vector<Contact>& contacts = list_.contacts();
  for (std::int32_t k = list_.First(slot); k >= 0; k = list_.Next(k, slot)) {
    const auto i = static_cast<std::size_t>(k);
    if (contacts[i].ended) continue;
    contacts[i].ended = true;
    const std::uint8_t heard = contacts[i].heard;
    contacts[i].heard = 0;
    // Taken now: the first side's handler may switch the other side off,
    // which frees its slot.
    Collider2D* lo = contacts[i].colliderLo;
    Collider2D* hi = contacts[i].colliderHi;
    const GameObject* loObject = lo->gameObject();
    const GameObject* hiObject = hi->gameObject();
    if (heard & Contact::kLo) Notify<ContactPhase::Exit>(i, loObject, lo, hi);
    if (heard & Contact::kHi) Notify<ContactPhase::Exit>(i, hiObject, hi, lo);
  }
}

namespace {
// Whether `comp` hears this phase: an exit reaches the enabled components of
// an object being switched off too; enter and stay only active ones.
template <ContactPhase Phase>
bool Listens(const Component* comp, const GameObject* object) {
  return comp->enabled() && !comp->destroyed() && (Phase == ContactPhase::Exit || object->activeInHierarchy());
}

bool IsCollider(const Component* comp) { return comp->isCollider(); }
}  // namespace

// Enter and stay need no check of the object's activity here: a collider
// on an object that stops being active is switched off first, which ends the
// contact, and that is checked after every handler.
template <ContactPhase Phase>
inline void ContactWorld::Notify(std::size_t k, const GameObject* object, Collider2D* self, Collider2D* other) {
  constexpr bool kLive = Phase != ContactPhase::Exit;  // enter and stay: only while the contact lasts
  Collider2D::Listeners& cache = self->listeners_;
  if (!cache.valid) RebuildListeners(cache, object);
  if (cache.overflow) return NotifyByWalk<Phase>(k, object, self, other, 0);
  if (Phase == ContactPhase::Stay && cache.hearsStays == 0) return;
  const std::size_t count = cache.count;
  for (std::size_t i = 0; i < count; ++i) {
    if constexpr (Phase == ContactPhase::Stay) {
      const auto bit = static_cast<std::uint8_t>(1u << i);
      if (!(cache.hearsStays & bit)) continue;
      Dispatch<Phase>(cache.component[i], other);
      if (cache.valid && cache.component[i]->hearsNoStays()) cache.hearsStays &= static_cast<std::uint8_t>(~bit);
    } else {
      Dispatch<Phase>(cache.component[i], other);
    }
    if (kLive && list_.contacts()[k].ended) return;
    // A handler changed the list: go on from the next position as it is now.
    if (!cache.valid) return NotifyByWalk<Phase>(k, object, self, other, std::size_t{cache.index[i]} + 1);
  }
}

void ContactWorld::RebuildListeners(Collider2D::Listeners& cache, const GameObject* object) {
  cache.valid = true;
  cache.count = 0;
  cache.overflow = false;
  cache.hearsStays = 0;
  const auto& components = object->components();
  for (std::size_t i = 0; i < components.size(); ++i) {
    Component* comp = components[i].get();
    if (!comp->enabled() || comp->destroyed() || IsCollider(comp)) continue;
    if (cache.count == Collider2D::Listeners::kCapacity || i > 0xFF) {
      cache.overflow = true;
      return;
    }
    cache.index[cache.count] = static_cast<std::uint8_t>(i);
    if (!comp->hearsNoStays()) cache.hearsStays |= static_cast<std::uint8_t>(1u << cache.count);
    cache.component[cache.count++] = comp;
  }
}

template <ContactPhase Phase>
void ContactWorld::NotifyByWalk(std::size_t k, const GameObject* object, Collider2D* self, Collider2D* other,
                                std::size_t from) {
  // Index loop: a handler may add components to its own object.
  const auto& components = object->components();
  for (std::size_t i = from; i < components.size(); ++i) {
    Component* comp = components[i].get();
    if (comp == self || !Listens<Phase>(comp, object) || IsCollider(comp)) continue;
    if (Phase == ContactPhase::Stay && comp->hearsNoStays()) continue;
    Dispatch<Phase>(comp, other);
    if (Phase != ContactPhase::Exit && list_.contacts()[k].ended) return;
  }
}

}  // namespace rift
