#pragma once
// An observable value: handlers hear every set that changes it, in the order
// they registered, synchronously inside the set.
#include <functional>
#include <utility>

#include "platform/event.h"

namespace rift {

template <class T>
class BindableProperty {
 public:
  using Handler = std::function<void(T)>;

  BindableProperty() = default;
  explicit BindableProperty(T initial) : value_(std::move(initial)) {}
  BindableProperty(const BindableProperty&) = delete;
  BindableProperty& operator=(const BindableProperty&) = delete;

  const T& Value() const { return value_; }
  void Value(T v) {
    if (v == value_) return;
    value_ = std::move(v);
    T copy = value_;  // handlers may set the property again
    onChanged_.Raise(copy);
  }
  operator const T&() const { return value_; }

  void SetValueWithoutEvent(T v) { value_ = std::move(v); }

  EventToken Register(Handler handler) { return onChanged_.Add(std::move(handler)); }
  // Calls the new handler with the current value at once, then registers it.
  EventToken RegisterWithInitValue(Handler handler) {
    handler(value_);
    return onChanged_.Add(std::move(handler));
  }
  void UnRegister(const EventToken& token) { token.UnRegister(); }
  std::size_t HandlerCount() const { return onChanged_.Count(); }

 private:
  T value_{};
  Event<T> onChanged_;
};

}  // namespace rift
