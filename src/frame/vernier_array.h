/*
 * Stores N elements in physical slots 0 to N-1 and rotates them by moving only the start index.
 * Reads go through Slot, which maps a logical index to a physical one. The class keeps first below
 * N, or at 0 when empty, and subclasses that touch the protected members must do the same.
 */
#pragma once
// A growable array whose logical start rotates in constant time, so that its
// elements form a ring. Logical element i lives at (i + first) mod N.
#include <sstream>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

namespace rift {

// Short type names for messages, in the style of the game's data tools.
template <class T>
std::string ShortTypeName() { return typeid(T).name(); }
// These names appear in ToString; a type without a specialization shows its typeid name, which
// depends on the compiler.
template <> inline std::string ShortTypeName<int>() { return "Int32"; }
template <> inline std::string ShortTypeName<float>() { return "Single"; }
template <> inline std::string ShortTypeName<double>() { return "Double"; }
template <> inline std::string ShortTypeName<bool>() { return "Boolean"; }
template <> inline std::string ShortTypeName<std::string>() { return "String"; }

template <class T>
class VernierArray {
 public:
  VernierArray() : VernierArray(10) {}
  // Capacity 0 becomes 2 because AddLast grows by doubling, and twice 0 would leave no room.
  explicit VernierArray(int capacity) : data(static_cast<std::size_t>(capacity == 0 ? 2 : capacity)) {}
  virtual ~VernierArray() = default;

  int Count() const { return N; }
  int Capacity() const { return static_cast<int>(data.size()); }
  bool IsEmpty() const { return N == 0; }

  virtual T& operator[](int index) {
    CheckIndex(index);
    return data[Slot(index)];
  }
  virtual const T& operator[](int index) const {
    CheckIndex(index);
    return data[Slot(index)];
  }

  const T& GetFirst() const {
    CheckNotEmpty();
    return data[Slot(0)];
  }
  const T& GetLast() const {
    CheckNotEmpty();
    return data[Slot(N - 1)];
  }

  // Old element 1 becomes element 0; old element 0 becomes the last.
  virtual void LoopNeg() {
    if (N > 0) first = (first + 1) % N;
  }
  // Old last element becomes element 0.
  virtual void LoopPos() {
    // Adding N before the modulo avoids a negative result: with first 0 and N 4 the start becomes
    // 3.
    if (N > 0) first = (first + N - 1) % N;
  }

  virtual void AddLast(T e) {
    if (N == Capacity()) ResetCapacity(2 * N);
    // Opens a gap at the start slot by shifting the slots from there up, last one first so that
    // none is overwritten. For slots A,B,C with first 1 (logical B,C,A), adding D gives A,D,B,C;
    // the start then moves to 2, so the order reads B,C,A,D.
    for (int i = N - 1; i >= first; --i) data[static_cast<std::size_t>(i + 1)] = std::move(data[static_cast<std::size_t>(i)]);
    data[static_cast<std::size_t>(first)] = std::move(e);
    // Must precede LoopNeg, whose modulo has to count the new element; with first 2 and the old N
    // of 3 the start would wrap to 0 instead of reaching 3.
    ++N;
    LoopNeg();
  }

  virtual void Clear() {
    // Resets every slot, so old elements release what they hold, while the capacity stays.
    for (auto& slot : data) slot = T{};
    first = 0;
    N = 0;
  }

  std::string ToString() const {
    std::ostringstream out;
    out << ShortTypeName<T>() << ":  Count = " << N << "   capacity = " << Capacity() << " \n[";
    for (int i = 0; i < N; ++i) {
      if (i) out << ",";
      out << data[Slot(i)];
    }
    out << "]";
    return out.str();
  }

 protected:
  virtual void ResetCapacity(int newCapacity) {
    std::vector<T> grown(static_cast<std::size_t>(newCapacity));
    // Elements keep their physical slots, so first remains valid without a change.
    for (int i = 0; i < N && i < newCapacity; ++i) grown[static_cast<std::size_t>(i)] = std::move(data[static_cast<std::size_t>(i)]);
    data = std::move(grown);
  }

  std::vector<T> data;
  int first = 0;
  int N = 0;

 private:
  // Wraps at N, not at the capacity: with N 4 and first 2, index 3 lands in slot 1. N must not be
  // 0, so callers check the index or emptiness first.
  std::size_t Slot(int index) const { return static_cast<std::size_t>((index + first) % N); }
  void CheckIndex(int index) const {
    if (index < 0 || index >= N) throw std::invalid_argument("数组索引越界");
  }
  void CheckNotEmpty() const {
    if (N == 0) throw std::logic_error("数组为空");
  }
};

}  // namespace rift
