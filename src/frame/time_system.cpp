/*
 * Runs the application's per-frame event and its delayed tasks from a single hub that survives
 * scene loads. Awake or the first Instance call adopts the hub, and Update raises onUpdate before
 * it runs the due tasks. While tasks run, removals are only marked and collected in list2Rev, then
 * erased after the pass.
 */
#include "frame/time_system.h"

#include <algorithm>

#include "platform/game_object.h"
#include "platform/time.h"
#include "platform/world.h"

namespace rift {

TimeSystem::DelayTask::DelayTask(float delay, std::function<void()> finish)
    : onFinish(std::move(finish)), time_(Time::time() + delay) {}

void TimeSystem::DelayTask::SetDelay(float delay) { time_ = Time::time() + delay; }

void TimeSystem::Adopt(TimeSystem* hub) {
  instance = hub;
  hub->world().DontDestroyOnLoad(hub->gameObject());
}

TimeSystem* TimeSystem::Instance() {
  // A hub already marked for destruction is passed over, so a replacement can be found and
  // adopted.
  if (TimeSystem* live = instance.get(); live && !live->gameObject()->destroyPending()) return live;
  if (!World::HasCurrent()) return nullptr;
  TimeSystem* found = World::Current().FindObjectOfType<TimeSystem>();
  if (found) Adopt(found);
  return found;
}

void TimeSystem::Awake() {
  TimeSystem* live = instance.get();
  if (live && live != this && !live->gameObject()->destroyPending()) {
    // A later copy (the home scene loads again after every run) removes itself.
    world().Destroy(gameObject());
    return;
  }
  Adopt(this);
}

TimeSystem::Task TimeSystem::AddDelay(float time, std::function<void()> onfinish) {
  auto task = std::make_shared<DelayTask>(time, std::move(onfinish));
  list.push_back(task);
  return task;
}

void TimeSystem::RemoveDelay(const Task& delayTask) {
  auto it = std::find(list.begin(), list.end(), delayTask);
  // The removed_ test keeps a task from being collected twice by repeated calls during a pass.
  if (it == list.end() || (*it)->removed_) return;
  if (passing_) {
    // Keep the pass's indices stable; the task leaves with the collected ones.
    (*it)->removed_ = true;
    list2Rev.push_back(*it);
  } else {
    list.erase(it);
  }
}

void TimeSystem::Update() {
  if (onUpdate.HasHandlers()) onUpdate.Raise();

  const float now = Time::time();
  passing_ = true;
  // Tasks added by a callback wait for the next pass.
  const std::size_t n = list.size();
  for (std::size_t i = 0; i < n; ++i) {
    // Holds its own reference, because a callback that adds a task may reallocate the list.
    Task task = list[i];
    // The comparison is strict: a task due at 5.0 waits for a pass whose time is past 5.0.
    if (task->removed_ || !(now > task->time_)) continue;
    if (task->onFinish) task->onFinish();
    task->isDone = true;
    // Set after the callback, so a task that gives itself a new delay there still leaves the list.
    task->removed_ = true;
    list2Rev.push_back(task);
  }
  passing_ = false;
  // A task that removed itself in its callback is collected twice; the second erase finds nothing.
  for (const Task& done : list2Rev) std::erase(list, done);
  list2Rev.clear();
}

void TimeSystem::OnDestroy() {
  // A surplus copy that removed itself in Awake does not match, so its end neither raises
  // onDestroy nor clears the handle.
  if (instance.get() == this) {
    if (onDestroy.HasHandlers()) onDestroy.Raise();
    instance.reset();
  }
}

}  // namespace rift
