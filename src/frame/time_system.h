#pragma once
// The update hub: one per application. It gives models and systems, which are
// not scene components, a per-frame event, an end-of-application event and
// one-shot delayed tasks on scaled game time.
#include <functional>
#include <memory>
#include <vector>

#include "platform/component.h"
#include "platform/event.h"
#include "platform/object.h"

namespace rift {

class TimeSystem : public Component {
 public:
  class DelayTask {
   public:
    // Due `delay` seconds of scaled game time from now.
    DelayTask(float delay, std::function<void()> onFinish);

    float time() const { return time_; }
    void time(float absolute) { time_ = absolute; }
    void SetDelay(float delay);

    std::function<void()> onFinish;
    bool isDone = false;

   private:
    friend class TimeSystem;
    float time_ = 0.f;
    bool removed_ = false;  // taken out while a pass was running
  };
  using Task = std::shared_ptr<DelayTask>;

  // The hub; found among the loaded scenes on first use. Null when none exists.
  static TimeSystem* Instance();

  Event<> onUpdate;
  Event<> onDestroy;

  Task AddDelay(float time, std::function<void()> onfinish);
  void RemoveDelay(const Task& delayTask);
  std::size_t PendingCount() const { return list.size(); }

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  static void Adopt(TimeSystem* hub);

  static inline Handle<TimeSystem> instance;
  std::vector<Task> list;
  std::vector<Task> list2Rev;
  bool passing_ = false;
};

}  // namespace rift
