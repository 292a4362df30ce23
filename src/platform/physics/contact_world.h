#pragma once
// The trigger-contact world of one World: every enabled collider, the layer
// matrix, and the contact step that runs after FixedUpdate of every
// component in each physics step.
//
// Promises:
// - Pairs are collider against collider (two colliders on one object are two
//   pairs; colliders of the same object never pair). A pair found more than
//   once in a step is one pair.
// - Each step samples every collider's world shape from its transform,
//   finds the overlapping pairs (touching counts), then delivers, in order of
//   the pair's (lower contactId, higher contactId): OnTriggerEnter2D for new
//   pairs, OnTriggerStay2D for continuing ones (not in the step they begin),
//   OnTriggerExit2D for ended ones. Within a pair the lower id's object
//   hears first; every component of that object is told, with the other
//   side's collider. Positions are not swept: a body that jumps leaves at the
//   old place and enters at the new one.
// - Enter and stay reach components that are active and enabled. An object
//   waiting for its deferred destroy hears nothing more in the steps before
//   it goes; its pairs end, as below, when the destroy takes effect.
// - A collider that is disabled, or whose object is deactivated or
//   destroyed, ends its pairs at once, inside that call, and both sides that
//   heard a pair begin hear it end, the switched-off side included (its
//   enabled components, though now inactive). An exit is told at most once;
//   a pair that ends before a side heard its enter is never told to it.
// - Pairs whose layers the matrix rules out are never formed. An object on a
//   layer outside 0..31, or at a position that is not finite, touches nothing.
// - No heap allocation per step once buffers have grown to the scene's size.
#include <cstdint>
#include <vector>

#include "platform/physics/collider_table.h"
#include "platform/physics/contact_list.h"
#include "platform/physics/contact_pair.h"
#include "platform/physics/layer_matrix.h"
#include "platform/physics/proxy_snapshot.h"
#include "platform/physics/uniform_grid.h"
#include "platform/world_module.h"

namespace rift {

class GameObject;
class World;

class ContactWorld : public WorldModule {
 public:
  // The world's contact world, added to it on first use (the first collider
  // enabled in a world does this).
  static ContactWorld& Of(World& world);

  // Layers 0..31; std::out_of_range otherwise. A change applies from the
  // next step: pairs it rules out end there with an exit.
  void SetLayerCollision(int layerA, int layerB, bool collide) { matrix_.Set(layerA, layerB, collide); }
  bool GetLayerCollision(int layerA, int layerB) const { return matrix_.Collide(layerA, layerB); }
  const LayerMatrix& layerMatrix() const { return matrix_; }

  // Broadphase cell edge in world units (default 1). Colliders wider than
  // half a cell are handled on a separate, slower path.
  float cellSize() const { return grid_.cellSize(); }
  void cellSize(float size) { grid_.cellSize(size); }

  // One contact step. The frame loop calls it after FixedUpdate; tests and
  // benchmarks may call it directly. A call from inside a contact handler
  // is ignored.
  void Step();
  void OnPhysicsStep(World& world, float fixedDeltaTime) override { Step(); }

  std::size_t colliderCount() const { return table_.liveCount(); }
  // Slots a step walks: up to the highest one in use.
  std::size_t usedSlots() const { return table_.usedSlots(); }
  // Pairs touching now (begun and not ended).
  std::size_t touchingCount() const;

 private:
  friend class Collider2D;

  void Register(Collider2D& collider);
  void Unregister(Collider2D& collider);
  // The collider's shape or its object's layer changed.
  void UpdateSlot(const Collider2D& collider);

  void DeliverStep();
  // Tells both sides, lower id first, this step's event of contact k; the
  // second hears nothing of an enter or stay that the first side's handlers
  // ended.
  template <ContactPhase Phase>
  void DeliverContact(std::size_t k);
  void ListBusyContacts();
  void PrefetchAhead(std::size_t k) const;
  void LoadAheadOfHandlers(std::size_t busy) const;
  void EndContactsOf(std::uint32_t slot);
  // Tells one side of contact k (kLo or kHi). Inlined with Notify into the
  // delivery loop: they run for every side of every contact, and a call
  // frame apiece costs as much as their work.
  template <ContactPhase Phase>
  [[gnu::always_inline]] void Tell(std::size_t k, std::uint8_t side);
  // Tells every listening component of `object` (the one holding `self`);
  // stops when an enter or stay is cut short by the contact ending.
  template <ContactPhase Phase>
  [[gnu::always_inline]] void Notify(std::size_t k, const GameObject* object, Collider2D* self, Collider2D* other);
  void RebuildListeners(Collider2D::Listeners& cache, const GameObject* object);
  // The same by walking the object's components from position `from`: for
  // objects with many listeners, or once a handler changed the list.
  template <ContactPhase Phase>
  void NotifyByWalk(std::size_t k, const GameObject* object, Collider2D* self, Collider2D* other, std::size_t from);
  bool SideGone(const Contact& c, std::uint8_t side) const;

  void ReserveStepBuffers();

  ColliderTable table_;
  std::size_t reservedSlots_ = 0;
  LayerMatrix matrix_;
  ColliderSampler sampler_;
  ProxySnapshot snapshot_;
  UniformGrid grid_;
  std::vector<ContactPair> found_, sortScratch_;
  ContactList list_;
  std::vector<std::uint32_t> busy_;  // this step's enters and exits, in delivery order
  std::uint32_t nextId_ = 1;
  bool delivering_ = false;
};

}  // namespace rift
