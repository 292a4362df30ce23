#pragma once
// Buffs are made by the hundred in a fight (every corroding or freezing hit
// makes one), so they come from recycled storage rather than the heap:
// `MakeBuff<T>(args...)` is `std::make_shared<T>` whose memory, once the last
// holder lets go, waits for the next buff of the same kind. Storage is only
// ever taken from the heap when more buffs of a kind live at once than ever
// before, and then sixteen blocks at a time, so a fight's peaks seldom reach
// the heap; the free list always has room for every block made, so giving
// one back never allocates.
#include <cstddef>
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace rift {

template <class T>
class BuffStorage {
 public:
  using value_type = T;
  BuffStorage() = default;
  template <class U>
  BuffStorage(const BuffStorage<U>&) noexcept {}

  T* allocate(std::size_t n) {
    if (n != 1 || gone_) return static_cast<T*>(::operator new(n * sizeof(T)));
    FreeList& free = Free();
    if (free.blocks.empty()) Grow(free);
    void* p = free.blocks.back();
    free.blocks.pop_back();
    return static_cast<T*>(p);
  }
  void deallocate(T* p, std::size_t n) noexcept {
    // A buff let go while the program ends, after the list is gone, goes
    // straight back to the heap.
    if (n != 1 || gone_) return ::operator delete(p);
    try {
      Free().blocks.push_back(p);
    } catch (...) {
      ::operator delete(p);
    }
  }
  template <class U>
  bool operator==(const BuffStorage<U>&) const noexcept {
    return true;
  }

 private:
  // One list per allocated type (the shared block holding a buff kind); at
  // the program's end it gives its blocks back.
  struct FreeList {
    std::vector<void*> blocks;
    std::size_t made = 0;  // blocks taken from the heap, all of which fit in `blocks`
    ~FreeList() {
      for (void* p : blocks) ::operator delete(p);
      gone_ = true;
    }
  };
  static constexpr std::size_t kBlocksAtATime = 16;
  static void Grow(FreeList& free) {
    free.blocks.reserve(free.made + kBlocksAtATime);
    for (std::size_t i = 0; i < kBlocksAtATime; ++i) free.blocks.push_back(::operator new(sizeof(T)));
    free.made += kBlocksAtATime;
  }
  static FreeList& Free() {
    static FreeList free;
    return free;
  }
  // Trivial, so it can still be read after the list itself is destroyed.
  static inline bool gone_ = false;
};

template <class T, class... Args>
std::shared_ptr<T> MakeBuff(Args&&... args) {
  return std::allocate_shared<T>(BuffStorage<T>(), std::forward<Args>(args)...);
}

}  // namespace rift
