#pragma once
// The world: owns every game object, runs the frame loop, keeps time, loads
// scenes and hosts the engine modules. Exactly one world is current at a
// time; static accessors (Time, Input, Object helpers) read it.
//
// One frame, in order:
//   input events -> pending scene load -> Start of new components ->
//   physics steps (FixedUpdate of all, then modules' contact step), as many
//   as the accumulated scaled time allows -> Update of all -> due delayed
//   calls, then modules (tweens) -> LateUpdate -> deferred destroys ->
//   modules' frame end (drawing).
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/component.h"
#include "platform/display.h"
#include "platform/game_object.h"
#include "platform/input.h"
#include "platform/slot_set.h"
#include "platform/time.h"
#include "platform/world_module.h"

namespace rift {

class World {
 public:
  using SceneBuilder = std::function<void(World&)>;

  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static World& Current();
  static bool HasCurrent();

  // Runs one frame of `realDeltaTime` seconds (capped, then scaled).
  void Frame(float realDeltaTime);

  // Wall-clock seconds spent in each part of the frame, summed over the
  // frames run while a profile is attached (benchmarks, the on-screen frame
  // statistics). Detached, the loop reads no clock.
  struct FrameProfile {
    static constexpr int kPhases = 8;
    static constexpr const char* kNames[kPhases] = {"begin", "starts", "physics", "update",
                                                    "after", "late", "destroy", "end"};
    double seconds[kPhases] = {};
  };
  void profile(FrameProfile* sink) { profile_ = sink; }
  // Destroys every object, survivors of scene loads included, running their
  // OnDisable and OnDestroy. Called by the destructor; safe to call twice.
  void Shutdown();

  // Objects.
  GameObject* CreateGameObject(std::string name, Transform* parent = nullptr);
  void Destroy(GameObject* object);
  void Destroy(Component* component);
  // Destroy with a delay in scaled seconds.
  void Destroy(GameObject* object, float seconds);
  void DontDestroyOnLoad(GameObject* object);

  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (Component* c : behaviours_)
      if (auto* hit = dynamic_cast<T*>(c); hit && Findable(c, includeInactive)) return hit;  // null casts to null
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    for (Component* c : behaviours_)
      if (auto* hit = dynamic_cast<T*>(c); hit && Findable(c, includeInactive)) out.push_back(hit);
    return out;
  }
  // Root objects, in creation order.
  std::vector<GameObject*> RootObjects() const;
  std::size_t ObjectCount() const { return objects_.size() - objectHoles_; }

  // Scenes are built by code: a builder creates the scene's objects.
  void RegisterScene(const std::string& name, SceneBuilder builder);
  bool HasScene(const std::string& name) const { return scenes_.count(name) > 0; }
  // Deferred: the load happens at the start of the next frame.
  void LoadScene(const std::string& name);
  const std::string& activeSceneName() const { return activeScene_; }

  // Modules.
  template <class T, class... Args>
  T& AddModule(Args&&... args) {
    auto m = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *m;
    moduleIndex_[std::type_index(typeid(T))] = m.get();
    modules_.push_back(std::move(m));
    return ref;
  }
  template <class T>
  T* GetModule() const {
    auto it = moduleIndex_.find(std::type_index(typeid(T)));
    return it == moduleIndex_.end() ? nullptr : static_cast<T*>(it->second);
  }

  TimeState& time() { return time_; }
  // Scaled time gathered toward the next physics step. With time() it is
  // the whole clock, which a recorded run starts again from.
  double fixedAccumulator() const { return fixedAccumulator_; }
  void fixedAccumulator(double seconds) { fixedAccumulator_ = seconds; }
  const TimeState& time() const { return time_; }
  InputState& input() { return input_; }

  // Window size in pixels, as the back-end reports it.
  Vector2 screenSize() const { return screenSize_; }
  void screenSize(Vector2 size) { screenSize_ = size; }
  // The screen's density and safe area, as the back-end reports them.
  const DisplayInfo& display() const { return display_; }
  void display(const DisplayInfo& info) { display_ = info; }

  // Delayed calls (see Component::Invoke).
  void Invoke(Component* owner, std::string name, std::function<void()> fn, float seconds);
  void CancelInvoke(const Component* owner, std::string_view name, bool allNames);
  bool IsInvoking(const Component* owner, std::string_view name) const;

 private:
  friend class GameObject;
  friend class Component;

  struct DelayedCall {
    Handle<Component> owner;
    std::string name;
    double due;
    std::function<void()> fn;
    bool cancelled = false;
  };
  struct DelayedDestroy {
    Handle<GameObject> object;
    double due;
  };

  static bool Findable(const Component* c, bool includeInactive);
  void Register(Component* component);
  // Brings the component's membership of the loops' sets up to date with
  // its state (started, enabled, dead, its object active); called at every
  // change of any of those.
  void RefreshSlot(Component* c);
  void RefreshSlotsOf(GameObject* object);

  void ProfiledFrame();
  void RunPendingSceneLoad();
  void RunStarts();
  void RunPhysicsSteps();
  void RunUpdates();
  void RunDelayedCalls();
  void RunLateUpdates();
  void RunDestroys();
  void DestroyNow(GameObject* object);
  void DestroyComponentNow(Component* component);
  void FreeDead();
  void CompactBehaviours();
  void CompactObjects();

  // Both lists keep creation order. A freed entry leaves a hole (null) that
  // a later compaction closes, so freeing one object among thousands never
  // walks them all.
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Component*> behaviours_;
  std::size_t objectHoles_ = 0, behaviourHoles_ = 0;
  std::vector<Component*> deadComponents_;          // to free at the end of the frame
  std::vector<GameObject*> withDeadComponents_;     // live objects holding some
  std::vector<GameObject*> destroyedObjects_;       // to free at the end of the frame
  // Slots of behaviours_ each loop visits: active and enabled components
  // waiting for Start, and started ones whose kind uses the hook.
  SlotSet startable_, fixedUpdates_, updates_, lateUpdates_;
  std::vector<GameObject*> destroyQueue_;
  std::vector<Component*> componentDestroyQueue_;
  std::vector<DelayedDestroy> delayedDestroys_;
  std::vector<DelayedCall> delayedCalls_;
  bool anyDead_ = false;

  std::map<std::string, SceneBuilder> scenes_;
  std::string activeScene_;
  std::string pendingScene_;
  bool scenePending_ = false;

  std::vector<std::unique_ptr<WorldModule>> modules_;
  std::map<std::type_index, WorldModule*> moduleIndex_;

  TimeState time_;
  InputState input_;
  Vector2 screenSize_{1280.f, 720.f};
  DisplayInfo display_;
  double fixedAccumulator_ = 0.0;
  bool shutDown_ = false;
  World* previous_ = nullptr;
  FrameProfile* profile_ = nullptr;
};

// Engine-style free helpers on the current world.
namespace Objects {
inline void Destroy(GameObject* object) { World::Current().Destroy(object); }
inline void Destroy(Component* component) { World::Current().Destroy(component); }
inline void DontDestroyOnLoad(GameObject* object) { World::Current().DontDestroyOnLoad(object); }
template <class T>
T* FindObjectOfType(bool includeInactive = false) { return World::Current().FindObjectOfType<T>(includeInactive); }
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
  return World::Current().FindObjectsOfType<T>(includeInactive);
}
}  // namespace Objects

namespace SceneManager {
inline void LoadScene(const std::string& name) { World::Current().LoadScene(name); }
inline const std::string& ActiveSceneName() { return World::Current().activeSceneName(); }
}  // namespace SceneManager

}  // namespace rift
