/*
 * Forwards a component's queries to its owner and its timed calls to the world, and runs the
 * enable switch. The forwarding calls need an attached component, as owner_ and world_ start out
 * null.
 */
#include "platform/component.h"

#include "platform/game_object.h"
#include "platform/world.h"

namespace rift {

Transform* Component::transform() const { return owner_->transform(); }
const std::string& Component::name() const { return owner_->name(); }
const std::string& Component::tag() const { return owner_->tag(); }
bool Component::CompareTag(std::string_view t) const { return owner_->CompareTag(t); }

bool Component::isActiveAndEnabled() const { return enabled_ && !dead_ && owner_->activeInHierarchy(); }

void Component::enabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  if (owner_) {  // not yet attached when set from a constructor
    owner_->ComponentsChanged();
    world_->RefreshSlot(this);
  }
  // awoken_ is tested first, so a call from a constructor returns before the null owner_ is
  // touched.
  if (!awoken_ || dead_ || !owner_->activeInHierarchy()) return;
  // The flag pairs the hooks and is set before the call: an OnEnable that disables its own
  // component still gets its OnDisable.
  if (on && !onEnableCalled_) {
    onEnableCalled_ = true;
    OnEnable();
  } else if (!on && onEnableCalled_) {
    onEnableCalled_ = false;
    OnDisable();
  }
}

void Component::Invoke(std::string name, std::function<void()> fn, float seconds) {
  world_->Invoke(this, std::move(name), std::move(fn), seconds);
}
void Component::CancelInvoke(std::string_view name) { world_->CancelInvoke(this, name, false); }
void Component::CancelInvoke() { world_->CancelInvoke(this, {}, true); }
bool Component::IsInvoking(std::string_view name) const { return world_->IsInvoking(this, name); }

}  // namespace rift
