#pragma once
// Multicast events with registration tokens.
//
// Handlers run in the order they were added. A handler added while the event
// is being raised first runs at the next raise; one removed during a raise
// still runs in that raise and not after. Handlers live in a deque so adding
// during a raise never moves the handler that is running.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <utility>

namespace rift {

class GameObject;

namespace detail {
struct EventCoreBase {
  virtual ~EventCoreBase() = default;
  virtual void RemoveHandler(std::uint64_t id) = 0;
};
}  // namespace detail

// Names one registration; removing through it is safe after the event is gone.
class EventToken {
 public:
  EventToken() = default;
  EventToken(std::weak_ptr<detail::EventCoreBase> core, std::uint64_t id) : core_(std::move(core)), id_(id) {}

  void UnRegister() const {
    if (auto core = core_.lock()) core->RemoveHandler(id_);
  }
  // Ends the registration when `owner` is destroyed. Returns the token.
  const EventToken& UnRegisterWhenGameObjectDestroyed(GameObject* owner) const;
  bool valid() const { return id_ != 0; }

 private:
  std::weak_ptr<detail::EventCoreBase> core_;
  std::uint64_t id_ = 0;
};

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Event() : core_(std::make_shared<Core>()) {}
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  EventToken Add(Handler handler) {
    mayHaveHandlers_ = true;
    Core& c = *core_;
    std::uint64_t id = ++c.nextId;
    c.entries.push_back({id, std::move(handler), c.raiseSerial, 0, false});
    return EventToken(core_, id);
  }
  EventToken operator+=(Handler handler) { return Add(std::move(handler)); }
  void Remove(const EventToken& token) { token.UnRegister(); }

  template <class... A>
  void Raise(A&&... args) {
    if (!mayHaveHandlers_) return;
    Core& c = *core_;
    std::uint64_t serial = ++c.raiseSerial;
    // Keeps the nesting count right even when a handler throws, so removed
    // handlers are still cleared away afterwards.
    struct RaiseScope {
      Core& core;
      explicit RaiseScope(Core& c) : core(c) { ++core.depth; }
      ~RaiseScope() {
        if (--core.depth == 0) core.Compact();
      }
    } scope(c);
    const std::size_t n = c.entries.size();
    for (std::size_t i = 0; i < n; ++i) {
      Entry& e = c.entries[i];
      bool addedBefore = e.addedAt < serial;
      bool stillOn = !e.removed || e.removedAt >= serial;
      if (addedBefore && stillOn) e.fn(args...);
    }
  }
  template <class... A>
  void Invoke(A&&... args) { Raise(std::forward<A>(args)...); }

  bool HasHandlers() const {
    if (!mayHaveHandlers_) return false;
    for (const auto& e : core_->entries)
      if (!e.removed) return true;
    return false;
  }
  std::size_t Count() const {
    if (!mayHaveHandlers_) return 0;
    std::size_t n = 0;
    for (const auto& e : core_->entries) n += !e.removed;
    return n;
  }
  void Clear() {
    if (!mayHaveHandlers_) return;
    for (auto& e : core_->entries) {
      e.removed = true;
      e.removedAt = core_->raiseSerial;
    }
    if (core_->depth != 0) return;
    core_->Compact();
    mayHaveHandlers_ = false;
  }

 private:
  struct Entry {
    std::uint64_t id;
    Handler fn;
    std::uint64_t addedAt;    // serial of the last raise begun when it was added
    std::uint64_t removedAt;  // serial of the last raise begun when it was removed
    bool removed = false;
  };
  struct Core final : detail::EventCoreBase {
    std::deque<Entry> entries;
    std::uint64_t nextId = 0;
    std::uint64_t raiseSerial = 0;
    int depth = 0;

    void RemoveHandler(std::uint64_t id) override {
      for (auto& e : entries)
        if (e.id == id && !e.removed) {
          e.removed = true;
          e.removedAt = raiseSerial;
          break;
        }
      if (depth == 0) Compact();
    }
    void Compact() {
      std::erase_if(entries, [](const Entry& e) { return e.removed; });
    }
  };
  std::shared_ptr<Core> core_;
  // False while no handler has been added since the event was last emptied:
  // an event nobody listens to answers without reaching its core, which
  // lives elsewhere on the heap (a pooled bullet clears its hit event on
  // every reset). Tokens only remove handlers, so they never need to set it.
  bool mayHaveHandlers_ = false;
};

}  // namespace rift
