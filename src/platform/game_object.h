#pragma once
// A named thing in the world: one tag, one layer, an active flag, a transform
// and an ordered list of components.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/component.h"
#include "platform/event.h"
#include "platform/object.h"
#include "platform/tag_ids.h"
#include "platform/transform.h"

namespace rift {

class World;

class GameObject : public Object {
 public:
  GameObject(World& world, std::string name);
  ~GameObject() override;

  const std::string& name() const { return name_; }
  void name(std::string n) { name_ = std::move(n); }
  const std::string& tag() const { return tag_; }
  void tag(std::string t) {
    tag_ = std::move(t);
    tagId_ = TagIds::Of(tag_);
  }
  bool CompareTag(std::string_view t) const { return tag_ == t; }
  // The tag's number (see tag_ids.h), kept beside the flags: a contact
  // handler tells a tag without reading the text.
  TagIds::Id tagId() const { return tagId_; }
  // Collision layer, read by the contact world's layer matrix (0..31).
  int layer() const { return layer_; }
  void layer(int l);

  Transform* transform() { return &transform_; }
  const Transform* transform() const { return &transform_; }
  World& world() const { return *world_; }

  bool activeSelf() const { return activeSelf_; }
  // Own flag and every parent's (kept up to date on every change).
  bool activeInHierarchy() const { return activeInHierarchy_; }
  // Loads what a contact's handlers read first of an object (its flags, tag
  // number and placement), so delivery can bring it in a few contacts ahead.
  void LoadForContact() const {
    (void)*reinterpret_cast<const volatile unsigned char*>(&layer_);
    (void)*reinterpret_cast<const volatile unsigned char*>(&transform_);
  }
  // Activation runs Awake (first time) and OnEnable; deactivation runs
  // OnDisable at once, for this object and every descendant it affects.
  void SetActive(bool active);

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = owned.get();
    Attach(std::move(owned));
    return raw;
  }
  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (auto* hit = dynamic_cast<T*>(c.get()); hit && !c->dead_) return hit;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
      if (auto* hit = dynamic_cast<T*>(c.get()); hit && !c->dead_) out.push_back(hit);
    return out;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) {
    if (activeInHierarchy() || includeInactive)
      if (T* own = GetComponent<T>()) return own;
    for (Transform* child : transform_.children())
      if (T* hit = child->gameObject()->GetComponentInChildren<T>(includeInactive)) return hit;
    return nullptr;
  }
  template <class T>
  T* GetComponentInParent() {
    for (Transform* t = &transform_; t; t = t->parent())
      if (T* hit = t->gameObject()->GetComponent<T>()) return hit;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Runs `fn` once when this object is destroyed (after OnDestroy of its
  // components). Used to end registrations tied to the object.
  void OnDestroyed(std::function<void()> fn) { destroyedCallbacks_.push_back(std::move(fn)); }

  bool destroyPending() const { return destroyPending_; }
  bool dontDestroyOnLoad() const { return dontDestroyOnLoad_; }

 private:
  friend class World;
  friend class Transform;
  friend class Component;

  // Tells every live component of a change on this object.
  void NotifyOwnerChange(Component::OwnerChange what);
  void ComponentsChanged() { NotifyOwnerChange(Component::OwnerChange::Components); }
  void Attach(std::unique_ptr<Component> component);
  // Called when something above may have changed whether we are active.
  void OnHierarchyActiveMaybeChanged(bool wasActive);
  void PropagateActivation(bool nowActive);
  bool ComputeActiveInHierarchy() const;

  // Flags and the component list first, then the transform (which fills a
  // cache line of its own when the object starts on one), then what hot
  // loops never read.
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroyPending_ = false;
  bool destroyed_ = false;           // OnDestroy ran; freed at the end of the frame
  bool hasDeadComponents_ = false;
  TagIds::Id tagId_ = 0;             // of "Untagged"
  std::uint32_t worldSlot_ = 0;      // index in the world's object list
  bool dontDestroyOnLoad_ = false;
  World* world_;
  std::vector<std::unique_ptr<Component>> components_;
  Transform transform_;
  std::string name_;
  std::string tag_ = "Untagged";
  std::vector<std::function<void()>> destroyedCallbacks_;
};

}  // namespace rift
