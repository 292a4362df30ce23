#pragma once
// A pool built from a factory, an optional reset and an initial count.
// Objects are handed out and taken back; the pool never destroys them.
#include <algorithm>
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace rift {

template <class T>
class SimpleObjectPool {
 public:
  using Factory = std::function<T()>;
  using Reset = std::function<void(T&)>;

  explicit SimpleObjectPool(Factory factory, Reset reset = nullptr, std::size_t initialCount = 0)
      : factory_(std::move(factory)), reset_(std::move(reset)) {
    free_.reserve(initialCount);
    for (std::size_t i = 0; i < initialCount; ++i) free_.push_back(Make());
  }

  // A free object, or a new one when none is free.
  T Allocate() {
    if (free_.empty()) return Make();
    T object = std::move(free_.back());
    free_.pop_back();
    return object;
  }
  // Takes an object back, after its reset.
  void Recycle(T object) {
    if (reset_) reset_(object);
    free_.push_back(std::move(object));
  }

  std::size_t CurCount() const { return free_.size(); }
  std::size_t TotalCreated() const { return created_; }

 private:
  // The free list can always take back every object made, so recycling
  // never allocates: it grows here, when the pool does.
  T Make() {
    ++created_;
    if (free_.capacity() < created_) free_.reserve(std::max(created_, 2 * free_.capacity()));
    return factory_();
  }

  Factory factory_;
  Reset reset_;
  std::vector<T> free_;
  std::size_t created_ = 0;
};

}  // namespace rift
