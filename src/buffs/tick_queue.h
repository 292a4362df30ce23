#pragma once
// The due times of a buff's ticks, earliest first. A buff's ticks are all
// known when it is made and only ever leave from the front, so an array with
// a read position serves. The first few live inside the queue itself, so the
// usual buff (a handful of ticks) allocates nothing; a longer one moves its
// ticks to the heap once.
#include <array>
#include <cstddef>
#include <initializer_list>
#include <vector>

namespace rift {

class TickQueue {
 public:
  static constexpr std::size_t kInline = 12;

  TickQueue() = default;
  TickQueue(std::initializer_list<float> times) {
    for (float t : times) push_back(t);
  }

  // Storage is taken (once) only when the ticks outgrow the inline room.
  void reserve(std::size_t n) {
    if (n > kInline) Spill(n);
  }
  void push_back(float time) {
    if (!spilled_ && count_ < kInline) {
      inline_[count_++] = time;
      return;
    }
    if (!spilled_) Spill(count_ + 1);
    heap_.push_back(time);
    ++count_;
  }
  bool empty() const { return head_ == count_; }
  std::size_t size() const { return count_ - head_; }
  float front() const { return At(head_); }
  void pop_front() {
    if (++head_ == count_) clear();
  }
  void clear() {
    heap_.clear();
    spilled_ = false;
    count_ = 0;
    head_ = 0;
  }

  bool operator==(const TickQueue& other) const {
    if (size() != other.size()) return false;
    for (std::size_t i = 0; i < size(); ++i)
      if (At(head_ + i) != other.At(other.head_ + i)) return false;
    return true;
  }

 private:
  float At(std::size_t i) const { return spilled_ ? heap_[i] : inline_[i]; }
  // Moves the ticks so far to the heap, with room for `capacity`.
  void Spill(std::size_t capacity) {
    if (spilled_) return heap_.reserve(capacity);
    heap_.reserve(capacity);
    heap_.assign(inline_.begin(), inline_.begin() + static_cast<std::ptrdiff_t>(count_));
    spilled_ = true;
  }

  std::array<float, kInline> inline_{};
  std::vector<float> heap_;  // in use once spilled
  bool spilled_ = false;
  std::size_t count_ = 0;
  std::size_t head_ = 0;
};

}  // namespace rift
