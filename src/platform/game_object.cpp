/*
 * Keeps each object's cached activeInHierarchy_ in step with its own flag and its parent's state,
 * and runs component hooks when that state changes. SetActive flips the own flag,
 * OnHierarchyActiveMaybeChanged recomputes the result, and PropagateActivation walks components
 * first, then children. Attach brings a component added later to the same point. Both paths share
 * awoken_ and onEnableCalled_, so a component reached by both is not woken or enabled twice.
 */
#include "platform/game_object.h"

#include <exception>

#include "platform/log.h"
#include "platform/world.h"

namespace rift {
namespace {
// An exception thrown by game code in a hook is logged and play goes on.
template <class F>
void Guarded(F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    Log::Error(e.what());
  }
}
}  // namespace

GameObject::GameObject(World& world, std::string name)
    : world_(&world), transform_(this), name_(std::move(name)) {}

GameObject::~GameObject() = default;

void GameObject::layer(int l) {
  if (layer_ == l) return;
  layer_ = l;
  NotifyOwnerChange(Component::OwnerChange::Layer);
}

void GameObject::NotifyOwnerChange(Component::OwnerChange what) {
  // Index loop: a component's hook must not add components, but stay safe.
  for (std::size_t i = 0; i < components_.size(); ++i)
    if (!components_[i]->dead_) components_[i]->OnOwnerChanged(what);
}

// Reads only the parent's cached flag, so a parent must be updated before its children.
bool GameObject::ComputeActiveInHierarchy() const {
  if (!activeSelf_) return false;
  const Transform* parent = transform_.parent();
  return parent ? parent->gameObject()->activeInHierarchy_ : true;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active || destroyed_) return;
  bool wasActive = activeInHierarchy_;
  activeSelf_ = active;
  OnHierarchyActiveMaybeChanged(wasActive);
}

void GameObject::OnHierarchyActiveMaybeChanged(bool wasActive) {
  bool nowActive = ComputeActiveInHierarchy();
  // Under an inactive parent, SetActive(true) gives false before and after, so no hook runs.
  if (nowActive != wasActive) PropagateActivation(nowActive);
  else activeInHierarchy_ = nowActive;
}

void GameObject::PropagateActivation(bool nowActive) {
  // Set before any hook runs, so that a component attached from a hook sees the new state.
  activeInHierarchy_ = nowActive;
  world_->RefreshSlotsOf(this);
  // Index loops: a hook may add components or children while we walk.
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (c->dead_) continue;
    if (nowActive) {
      if (!c->awoken_) {
        c->awoken_ = true;
        Guarded([c] { c->Awake(); });
      }
      // Checked after Awake, which may have deactivated this object.
      if (c->enabled_ && !c->onEnableCalled_ && activeInHierarchy_) {
        c->onEnableCalled_ = true;
        Guarded([c] { c->OnEnable(); });
      }
    } else if (c->onEnableCalled_) {
      // Cleared before the call, so a nested deactivation does not run OnDisable twice.
      c->onEnableCalled_ = false;
      Guarded([c] { c->OnDisable(); });
    }
    // A hook that flipped our own state has already propagated the change.
    if (activeInHierarchy_ != nowActive) return;
  }
  const auto& kids = transform_.children();
  for (std::size_t i = 0; i < kids.size(); ++i) {
    GameObject* child = kids[i]->gameObject();
    if (!child->activeSelf_ || child->destroyed_) continue;
    if (child->activeInHierarchy_ != nowActive) child->PropagateActivation(nowActive);
    if (activeInHierarchy_ != nowActive) return;
  }
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  Component* c = component.get();
  c->owner_ = this;
  c->world_ = world_;
  components_.push_back(std::move(component));
  // The new component is already in the list, so it gets this notice too, before its Awake.
  ComponentsChanged();
  world_->Register(c);
  if (activeInHierarchy_ && !destroyed_) {
    c->awoken_ = true;
    Guarded([c] { c->Awake(); });
    if (c->enabled_ && !c->onEnableCalled_ && activeInHierarchy_ && !c->dead_) {
      c->onEnableCalled_ = true;
      Guarded([c] { c->OnEnable(); });
    }
  }
}

const EventToken& EventToken::UnRegisterWhenGameObjectDestroyed(GameObject* owner) const {
  if (owner) {
    // The callback keeps its own token, since it may run long after this reference is gone.
    EventToken copy = *this;
    owner->OnDestroyed([copy] { copy.UnRegister(); });
  }
  return *this;
}

}  // namespace rift
