#include "platform/world.h"

#include <algorithm>
#include <cassert>
#include <chrono>
#include <exception>
#include <stdexcept>

#include "platform/log.h"

namespace rift {
namespace {
World* g_current = nullptr;

// Runs one hook so that a std::exception from it is logged and the walk goes on to the next one
// instead of ending the frame.
template <class F>
void Guarded(F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    Log::Error(e.what());
  }
}

// Calls `call(i)` for every member of `slots` from `next` on, keeping `next`
// one past the member being called. Never inlined into its caller's try, so
// the calls in here need no way back into it (see GuardedWalk).
template <class Call>
[[gnu::noinline]] void WalkFrom(const SlotSet& slots, std::size_t& next, Call& call) {
  slots.ForEachFrom(next, [&](std::size_t i) {
    next = i + 1;
    call(i);
  });
}

// Calls `call(i)` for every member of `slots` in order, as Guarded would one
// by one: a call that throws is logged and the walk goes on after it. One try
// for the whole walk, not one per member: in the browser build every call
// made inside a try is a trip out to JavaScript and back, and a frame walks
// its components several times.
template <class Call>
void GuardedWalk(const SlotSet& slots, Call call) {
  std::size_t next = 0;
  for (;;) {
    try {
      WalkFrom(slots, next, call);
      return;
    } catch (const std::exception& e) {
      Log::Error(e.what());
    }
  }
}

// Modules are walked by index everywhere: a hook may add a module (the first
// collider enabled adds the contact world), which moves the vector.

// Sub-nanosecond slack so that frames of exactly one step never lose a step
// to rounding in the accumulator.
constexpr double kStepSlack = 1e-9;
}  // namespace

World::World() : previous_(g_current) { g_current = this; }

World::~World() {
  Shutdown();
  // Newest first: a module may lean on one added before it (the UI routes
  // through the renderer) right up to its own destructor.
  while (!modules_.empty()) {
    // The index entry goes first, so a destructor that calls GetModule is not handed the module
    // being destroyed.
    std::erase_if(moduleIndex_, [&](const auto& entry) { return entry.second == modules_.back().get(); });
    modules_.pop_back();
  }
  if (g_current == this) g_current = previous_;
}

World& World::Current() {
  if (!g_current) throw std::logic_error("no world is current");
  return *g_current;
}

bool World::HasCurrent() { return g_current != nullptr; }

// ---- objects ---------------------------------------------------------------

GameObject* World::CreateGameObject(std::string name, Transform* parent) {
  objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
  GameObject* go = objects_.back().get();
  // FreeDead finds the object by this index; CompactObjects must rewrite it whenever entries move.
  go->worldSlot_ = static_cast<std::uint32_t>(objects_.size() - 1);
  if (parent) go->transform()->SetParent(parent, false);
  return go;
}

void World::Register(Component* component) {
  component->slot_ = static_cast<std::uint32_t>(behaviours_.size());
  component->hooks_ = component->FrameHooks();
  behaviours_.push_back(component);
  // The sets must cover the new slot before RefreshSlot writes to it.
  for (SlotSet* set : {&startable_, &fixedUpdates_, &updates_, &lateUpdates_}) set->Resize(behaviours_.size());
  RefreshSlot(component);
}

// Waiting for Start and being updated exclude each other. A component that uses only Update sits
// in startable_ alone before Start, in updates_ alone after it, and in no set while disabled,
// inactive or dead.
void World::RefreshSlot(Component* c) {
  const bool live = c->enabled_ && !c->dead_ && c->owner_->activeInHierarchy_;
  const bool running = live && c->started_;
  startable_.Set(c->slot_, live && !c->started_);
  fixedUpdates_.Set(c->slot_, running && (c->hooks_ & Component::kFixedUpdate));
  updates_.Set(c->slot_, running && (c->hooks_ & Component::kUpdate));
  lateUpdates_.Set(c->slot_, running && (c->hooks_ & Component::kLateUpdate));
}

void World::RefreshSlotsOf(GameObject* object) {
  for (const auto& c : object->components_) RefreshSlot(c.get());
}

void World::Destroy(GameObject* object) {
  if (!object || object->destroyPending_ || object->destroyed_) return;
  // The flag makes a second Destroy of the same object a no-op, so it is queued once.
  object->destroyPending_ = true;
  object->NotifyOwnerChange(Component::OwnerChange::DestroyScheduled);
  destroyQueue_.push_back(object);
}

void World::Destroy(GameObject* object, float seconds) {
  if (!object) return;
  // A handle rather than a pointer, because the object may be freed by other means before the
  // delay is over.
  delayedDestroys_.push_back({Handle<GameObject>(object), time_.time + seconds});
}

void World::Destroy(Component* component) {
  if (!component || component->destroyPending_ || component->dead_) return;
  component->destroyPending_ = true;
  componentDestroyQueue_.push_back(component);
}

void World::DontDestroyOnLoad(GameObject* object) {
  // The mark goes on the root because a scene load looks at roots alone; the whole tree around the
  // object therefore survives.
  if (object) object->transform()->root()->gameObject()->dontDestroyOnLoad_ = true;
}

std::vector<GameObject*> World::RootObjects() const {
  std::vector<GameObject*> roots;
  for (const auto& o : objects_)
    if (o && !o->destroyed_ && !o->transform()->parent()) roots.push_back(o.get());
  return roots;
}

bool World::Findable(const Component* c, bool includeInactive) {
  if (!c || c->dead_ || c->destroyPending_ || c->gameObject()->destroyPending()) return false;
  return includeInactive || c->gameObject()->activeInHierarchy();
}

void World::DestroyNow(GameObject* object) {
  if (object->destroyed_) return;
  // Deactivation comes before the components are marked dead, so OnDisable runs ahead of
  // OnDestroy.
  if (object->activeInHierarchy_) object->PropagateActivation(false);
  object->destroyed_ = true;
  object->destroyPending_ = true;
  for (std::size_t i = 0; i < object->components_.size(); ++i) {
    Component* c = object->components_[i].get();
    if (c->dead_) continue;
    c->dead_ = true;
    RefreshSlot(c);
    deadComponents_.push_back(c);
    object->ComponentsChanged();
    if (c->awoken_) Guarded([c] { c->OnDestroy(); });
  }
  // Children go with their parent; copy since each one detaches itself.
  std::vector<Transform*> kids = object->transform()->children();
  for (Transform* kid : kids) DestroyNow(kid->gameObject());
  // Moved out first, so a callback that registers another does not change the list being walked.
  auto callbacks = std::move(object->destroyedCallbacks_);
  for (auto& fn : callbacks) Guarded(fn);
  destroyedObjects_.push_back(object);
  Transform* parent = object->transform()->parent();
  if (parent && !parent->gameObject()->destroyed_) {
    // Detach without touching activation: the object is already inactive.
    auto& siblings = parent->children_;
    std::erase(siblings, object->transform());
    object->transform()->parent_ = nullptr;
  }
  anyDead_ = true;
}

void World::DestroyComponentNow(Component* c) {
  if (c->dead_) return;
  if (c->onEnableCalled_) {
    c->onEnableCalled_ = false;
    Guarded([c] { c->OnDisable(); });
  }
  c->dead_ = true;
  RefreshSlot(c);
  deadComponents_.push_back(c);
  c->owner_->ComponentsChanged();
  if (c->awoken_) Guarded([c] { c->OnDestroy(); });
  // The flag keeps an owner listed once, however many of its components die before the next
  // FreeDead.
  if (!c->owner_->hasDeadComponents_) withDeadComponents_.push_back(c->owner_);
  c->owner_->hasDeadComponents_ = true;
  anyDead_ = true;
}

void World::FreeDead() {
  if (!anyDead_) return;
  anyDead_ = false;
  // Must come before anything is freed below, since it reads slot_ from the dead components
  // themselves.
  for (Component* c : deadComponents_) behaviours_[c->slot_] = nullptr;
  behaviourHoles_ += deadComponents_.size();
  deadComponents_.clear();
  for (GameObject* o : withDeadComponents_) {
    o->hasDeadComponents_ = false;
    if (o->destroyed_) continue;  // freed whole below
    std::erase_if(o->components_, [](const std::unique_ptr<Component>& c) { return c->dead_; });
    o->ComponentsChanged();
  }
  withDeadComponents_.clear();
  for (GameObject* o : destroyedObjects_) objects_[o->worldSlot_].reset();
  objectHoles_ += destroyedObjects_.size();
  destroyedObjects_.clear();
  // Close the holes once they are a quarter of a list: amortised, each
  // free costs a constant share of one pass.
  if (behaviourHoles_ > 256 && behaviourHoles_ * 4 > behaviours_.size()) CompactBehaviours();
  if (objectHoles_ > 256 && objectHoles_ * 4 > objects_.size()) CompactObjects();
}

void World::CompactBehaviours() {
  std::erase(behaviours_, nullptr);
  behaviourHoles_ = 0;
  // Closing holes shifts the slots, so old membership would point at the wrong components; the
  // sets are emptied and rebuilt from each component's state.
  for (SlotSet* set : {&startable_, &fixedUpdates_, &updates_, &lateUpdates_}) set->ClearFrom(0);
  for (std::size_t i = 0; i < behaviours_.size(); ++i) {
    behaviours_[i]->slot_ = static_cast<std::uint32_t>(i);
    RefreshSlot(behaviours_[i]);
  }
}

void World::CompactObjects() {
  std::erase(objects_, nullptr);
  objectHoles_ = 0;
  for (std::size_t i = 0; i < objects_.size(); ++i) objects_[i]->worldSlot_ = static_cast<std::uint32_t>(i);
}

// ---- scenes ------------------------------------------------------------------

void World::RegisterScene(const std::string& name, SceneBuilder builder) { scenes_[name] = std::move(builder); }

void World::LoadScene(const std::string& name) {
  // A later call before the load replaces this name, and an unknown name shows up only when the
  // load runs.
  pendingScene_ = name;
  scenePending_ = true;
}

void World::RunPendingSceneLoad() {
  if (!scenePending_) return;
  // Cleared before the work, so a LoadScene made by the builder stays pending for the next frame.
  scenePending_ = false;
  auto it = scenes_.find(pendingScene_);
  if (it == scenes_.end()) {
    Log::Error("scene not found: " + pendingScene_);
    return;
  }
  for (std::size_t i = 0; i < modules_.size(); ++i) modules_[i]->OnSceneUnloading(*this);
  // The list is a snapshot. A root that another root's hook has already destroyed is still in
  // memory, and DestroyNow returns at once for it.
  for (GameObject* root : RootObjects())
    if (!root->dontDestroyOnLoad_) DestroyNow(root);
  // Destroys queued by the outgoing scene's hooks belong to it too.
  RunDestroys();
  activeScene_ = pendingScene_;
  // A copy, so a builder that registers its own scene name again does not replace the function
  // while it runs.
  SceneBuilder builder = it->second;
  Guarded([&] { builder(*this); });
}

// ---- delayed calls ------------------------------------------------------------

void World::Invoke(Component* owner, std::string name, std::function<void()> fn, float seconds) {
  // Due in scaled time: 1.5 seconds asked for at time 10 gives 11.5, and a time scale of zero
  // holds the call back.
  delayedCalls_.push_back({Handle<Component>(owner), std::move(name), time_.time + seconds, std::move(fn)});
}

void World::CancelInvoke(const Component* owner, std::string_view name, bool allNames) {
  // Marks without erasing, because a delayed call may cancel others while RunDelayedCalls is
  // walking the list.
  for (auto& call : delayedCalls_)
    if (call.owner.get() == owner && (allNames || call.name == name)) call.cancelled = true;
}

bool World::IsInvoking(const Component* owner, std::string_view name) const {
  for (const auto& call : delayedCalls_)
    if (!call.cancelled && call.owner.get() == owner && call.name == name) return true;
  return false;
}

void World::RunDelayedCalls() {
  // Calls added while we run wait for a later frame.
  const std::size_t n = delayedCalls_.size();
  bool anyDone = false;
  for (std::size_t i = 0; i < n; ++i) {
    DelayedCall& call = delayedCalls_[i];
    if (call.cancelled) {
      anyDone = true;
      continue;
    }
    Component* owner = call.owner.get();
    if (!owner || owner->dead_) {
      call.cancelled = true;
      anyDone = true;
      continue;
    }
    if (time_.time < call.due) continue;
    call.cancelled = true;
    anyDone = true;
    // The function moves to a local because it may call Invoke, which can reallocate delayedCalls_
    // and leave `call` dangling. For the same reason the entry is marked done beforehand and not
    // touched afterwards.
    auto fn = std::move(call.fn);
    Guarded(fn);
  }
  if (anyDone) std::erase_if(delayedCalls_, [](const DelayedCall& c) { return c.cancelled; });

  for (auto& d : delayedDestroys_)
    if (time_.time >= d.due) {
      if (GameObject* o = d.object.get()) Destroy(o);
      d.object.reset();
    }
  std::erase_if(delayedDestroys_, [](const DelayedDestroy& d) { return !d.object; });
}

// ---- frame loop ---------------------------------------------------------------

void World::Frame(float realDeltaTime) {
  g_current = this;
  float capped = std::clamp(realDeltaTime, 0.f, time_.maximumDeltaTime);
  time_.unscaledDeltaTime = capped;
  time_.deltaTime = capped * time_.timeScale;
  time_.unscaledTime += capped;
  time_.time += time_.deltaTime;
  ++time_.frameCount;

  if (profile_) return ProfiledFrame();
  input_.BeginFrame();
  // A scene asked for in the last frame comes first; one asked for by a press
  // the modules hand on now loads as the next frame begins, so whatever
  // starts with a frame (a run's recording) sees it built from that frame on.
  RunPendingSceneLoad();
  for (std::size_t i = 0; i < modules_.size(); ++i) modules_[i]->OnFrameBegin(*this);
  RunStarts();
  RunPhysicsSteps();
  RunUpdates();
  RunDelayedCalls();
  for (std::size_t i = 0; i < modules_.size(); ++i) modules_[i]->OnAfterUpdate(*this, time_.deltaTime);
  RunLateUpdates();
  RunDestroys();
  for (std::size_t i = 0; i < modules_.size(); ++i) modules_[i]->OnFrameEnd(*this);
}

// The same frame, with the clock read between its parts.
void World::ProfiledFrame() {
  using Clock = std::chrono::steady_clock;
  auto mark = Clock::now();
  auto phaseDone = [&](int phase) {
    const auto now = Clock::now();
    profile_->seconds[phase] += std::chrono::duration<double>(now - mark).count();
    mark = now;
  };
  input_.BeginFrame();
  RunPendingSceneLoad();
  for (std::size_t i = 0; i < modules_.size(); ++i) modules_[i]->OnFrameBegin(*this);
  phaseDone(0);
  RunStarts();
  phaseDone(1);
  RunPhysicsSteps();
  phaseDone(2);
  RunUpdates();
  phaseDone(3);
  RunDelayedCalls();
  for (std::size_t i = 0; i < modules_.size(); ++i) modules_[i]->OnAfterUpdate(*this, time_.deltaTime);
  phaseDone(4);
  RunLateUpdates();
  phaseDone(5);
  RunDestroys();
  phaseDone(6);
  for (std::size_t i = 0; i < modules_.size(); ++i) modules_[i]->OnFrameEnd(*this);
  phaseDone(7);
}

void World::RunStarts() {
  GuardedWalk(startable_, [this](std::size_t i) {
    Component* c = behaviours_[i];
    c->started_ = true;
    RefreshSlot(c);
    c->Start();
  });
}

void World::RunPhysicsSteps() {
  fixedAccumulator_ += time_.deltaTime;
  const double step = time_.fixedDeltaTime;
  while (fixedAccumulator_ + kStepSlack >= step) {
    fixedAccumulator_ -= step;
    time_.fixedTime += step;
    time_.inFixedStep = true;
    GuardedWalk(fixedUpdates_, [this](std::size_t i) { behaviours_[i]->FixedUpdate(); });
    for (std::size_t i = 0; i < modules_.size(); ++i) modules_[i]->OnPhysicsStep(*this, time_.fixedDeltaTime);
    time_.inFixedStep = false;
  }
  if (fixedAccumulator_ < 0.0) fixedAccumulator_ = 0.0;
}

void World::RunUpdates() {
  GuardedWalk(updates_, [this](std::size_t i) { behaviours_[i]->Update(); });
}

void World::RunLateUpdates() {
  GuardedWalk(lateUpdates_, [this](std::size_t i) { behaviours_[i]->LateUpdate(); });
}

void World::RunDestroys() {
  // Hooks may queue further destroys, so this repeats until both queues stay empty. Each queue is
  // moved out before its walk, so new entries land in a fresh list.
  while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
    auto objects = std::move(destroyQueue_);
    destroyQueue_.clear();
    for (GameObject* o : objects) DestroyNow(o);
    auto components = std::move(componentDestroyQueue_);
    componentDestroyQueue_.clear();
    for (Component* c : components) DestroyComponentNow(c);
  }
  // Freeing waits until here because a queued component may belong to an object destroyed in the
  // same pass; its dead_ flag must still be readable.
  FreeDead();
}

void World::Shutdown() {
  if (shutDown_) return;
  shutDown_ = true;
  World* outer = g_current;
  // Hooks that reach the world through the static accessors must find this one, even when another
  // is current; that one is put back at the end.
  g_current = this;
  for (GameObject* root : RootObjects()) DestroyNow(root);
  RunDestroys();
  delayedCalls_.clear();
  g_current = outer;
}

}  // namespace rift
