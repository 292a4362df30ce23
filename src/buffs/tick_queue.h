#pragma once
// The due times of a buff's ticks, earliest first. A buff's ticks are all
// known when it is made and only ever leave from the front, so a vector with
// a read position serves: a buff without ticks allocates nothing, and one
// with ticks allocates once (a deque would allocate twice even when empty).
#include <cstddef>
#include <initializer_list>
#include <vector>

namespace rift {

class TickQueue {
 public:
  TickQueue() = default;
  TickQueue(std::initializer_list<float> times) : times_(times) {}

  void reserve(std::size_t n) { times_.reserve(n); }
  void push_back(float time) { times_.push_back(time); }
  bool empty() const { return head_ == times_.size(); }
  std::size_t size() const { return times_.size() - head_; }
  float front() const { return times_[head_]; }
  void pop_front() {
    if (++head_ == times_.size()) clear();
  }
  void clear() {
    times_.clear();
    head_ = 0;
  }

  bool operator==(const TickQueue& other) const {
    if (size() != other.size()) return false;
    for (std::size_t i = 0; i < size(); ++i)
      if (times_[head_ + i] != other.times_[other.head_ + i]) return false;
    return true;
  }

 private:
  std::vector<float> times_;
  std::size_t head_ = 0;
};

}  // namespace rift
