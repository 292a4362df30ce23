#pragma once
// Behaviour attached to a game object. The world calls the lifecycle hooks:
//   Awake      once, when the object is first active
//   OnEnable   every time the component becomes active and enabled
//   Start      once, before its first Update or FixedUpdate (the "first frame")
//   FixedUpdate every physics step; Update and LateUpdate every frame
//   OnDisable  every deactivation, synchronously inside SetActive(false)
//   OnDestroy  once, when destroyed, only if Awake ran
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/object.h"

namespace rift {

class GameObject;
class Transform;
class World;
class Collider2D;

class Component : public Object {
 public:
  Component() = default;
  ~Component() override = default;

  GameObject* gameObject() const { return owner_; }
  Transform* transform() const;
  World& world() const { return *world_; }
  const std::string& name() const;
  const std::string& tag() const;
  bool CompareTag(std::string_view tag) const;

  bool enabled() const { return enabled_; }
  void enabled(bool on);
  // Active in the hierarchy and enabled: the state in which hooks run.
  bool isActiveAndEnabled() const;
  // OnDestroy has run; the component is freed at the end of the frame.
  bool destroyed() const { return dead_; }

  // Calls `fn` after `seconds` of scaled game time. `name` identifies the call
  // for CancelInvoke; calls end with the component.
  void Invoke(std::string name, std::function<void()> fn, float seconds);
  void CancelInvoke(std::string_view name);
  void CancelInvoke();
  bool IsInvoking(std::string_view name) const;

  // The frame hooks a kind of component uses. The world's loops visit only
  // the components whose kind uses the hook, so engine parts that use none
  // (colliders, sprites, texts) cost nothing per frame. Every game
  // component keeps the default, all three.
  enum FrameHook : std::uint8_t { kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4, kAllFrameHooks = 7 };
  virtual std::uint8_t FrameHooks() const { return kAllFrameHooks; }

  // A collider: contact delivery skips colliders, and asks this on every
  // event of an object with many components, so it is a flag, not a cast.
  bool isCollider() const { return isCollider_; }

  // Trigger contacts, delivered to every component of both objects. Stays
  // come every step for every touching pair and few kinds act on them: this
  // default notes that the component has no stay handler of its own, and the
  // contact world tells it no more stays (an override never calls it).
  virtual void OnTriggerEnter2D(Collider2D* other) {}
  virtual void OnTriggerStay2D(Collider2D* other) { hearsNoStays_ = true; }
  virtual void OnTriggerExit2D(Collider2D* other) {}
  bool hearsNoStays() const { return hearsNoStays_; }

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 protected:
  // Changes on the owner that the engine tells its components of, for parts
  // that keep a copy of what they need so their hot loops never visit the
  // object (colliders): its layer, its list of live components (added,
  // destroyed, removed, enabled or disabled), or a destroy scheduled for the
  // end of the frame.
  enum class OwnerChange : std::uint8_t { Layer, Components, DestroyScheduled };

 private:
  friend class GameObject;
  friend class World;

  // The engine's own notice of a change on the owner (see OwnerChange).
  virtual void OnOwnerChanged(OwnerChange) {}

  GameObject* owner_ = nullptr;
  World* world_ = nullptr;
  std::uint32_t slot_ = 0;       // index in the world's creation-order list
  std::uint8_t hooks_ = kAllFrameHooks;

 protected:
  bool isCollider_ = false;  // set by Collider2D

 private:
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool onEnableCalled_ = false;  // between OnEnable and OnDisable
  bool destroyPending_ = false;
  bool dead_ = false;            // OnDestroy ran; freed at the end of the frame
  bool hearsNoStays_ = false;    // see OnTriggerStay2D
};

}  // namespace rift
