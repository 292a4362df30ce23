#include "platform/physics/collider2d.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/game_object.h"
#include "platform/physics/contact_world.h"

namespace rift {

// A collider leaves its contact world in OnDisable, which the engine runs
// before any component is freed, so by now it is no longer registered.
Collider2D::~Collider2D() = default;

void Collider2D::offset(Vector2 local) {
  if (!std::isfinite(local.x) || !std::isfinite(local.y))
    throw std::invalid_argument("collider offset must be finite");
  ColliderDesc d = desc_;
  d.offset = local;
  Reshape(d);
}

Vector2 Collider2D::worldCenter() const { return transform()->TransformPoint(desc_.offset); }

void Collider2D::Reshape(const ColliderDesc& desc) {
  desc_ = desc;
  if (slot_ >= 0) contacts_->UpdateSlot(*this);
}

void Collider2D::OnEnable() {
  ownerLeaving_ = gameObject()->destroyPending();
  listeners_.valid = false;
  ContactWorld::Of(world()).Register(*this);
}

void Collider2D::OnOwnerChanged(OwnerChange what) {
  switch (what) {
    case OwnerChange::Layer:
      if (slot_ >= 0) contacts_->UpdateSlot(*this);
      break;
    case OwnerChange::Components: listeners_.valid = false; break;
    case OwnerChange::DestroyScheduled: ownerLeaving_ = true; break;
  }
}

void Collider2D::OnDisable() {
  if (slot_ >= 0) contacts_->Unregister(*this);
}

}  // namespace rift
