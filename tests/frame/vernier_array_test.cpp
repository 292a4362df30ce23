/*
 * Checks an array that grows when full and can be rotated by one place without losing its logical
 * order. The tests read it back through its index operator, so they see elements from the logical
 * first to the last, wherever a rotation has put the start. Failing calls are compared by
 * exception type and exact message.
 */
#include "frame/vernier_array.h"

#include <gtest/gtest.h>

namespace rift::testing {
namespace {

std::vector<int> Logical(const VernierArray<int>& a) {
  std::vector<int> out;
  for (int i = 0; i < a.Count(); ++i) out.push_back(a[i]);
  return out;
}

template <class E, class F>
void ExpectThrowMessage(F f, const char* message) {
  try {
    f();
    FAIL() << "expected " << message;
  } catch (const E& e) {
    EXPECT_STREQ(e.what(), message);
  }
}

TEST(VernierArrayTest, ZeroCapacityBecomesTwoAndEmptyAccessFails) {
  VernierArray<int> a(0);
  EXPECT_EQ(a.Capacity(), 2);
  EXPECT_TRUE(a.IsEmpty());
  ExpectThrowMessage<std::logic_error>([&] { a.GetFirst(); }, "数组为空");
  ExpectThrowMessage<std::logic_error>([&] { a.GetLast(); }, "数组为空");
  // Rotating an empty array is allowed and changes nothing, unlike reading its ends.
  a.LoopNeg();
  a.LoopPos();
  EXPECT_TRUE(a.IsEmpty());
  EXPECT_EQ(VernierArray<int>().Capacity(), 10);
}

TEST(VernierArrayTest, AppendsGrowAndRotationsWrap) {
  VernierArray<int> a(2);
  a.AddLast(1);
  a.AddLast(2);
  // The third append exceeds the capacity of 2 and doubles it to 4.
  a.AddLast(3);
  EXPECT_EQ(a.Capacity(), 4);
  EXPECT_EQ(Logical(a), (std::vector<int>{1, 2, 3}));
  // LoopNeg moves the first element to the end; LoopPos undoes that.
  a.LoopNeg();
  EXPECT_EQ(Logical(a), (std::vector<int>{2, 3, 1}));
  EXPECT_EQ(a.GetFirst(), 2);
  EXPECT_EQ(a.GetLast(), 1);
  a.LoopPos();
  EXPECT_EQ(Logical(a), (std::vector<int>{1, 2, 3}));
  a.LoopNeg();
  a.AddLast(4);  // appends after the rotated end
  EXPECT_EQ(Logical(a), (std::vector<int>{2, 3, 1, 4}));
  a[0] = 20;
  EXPECT_EQ(a.GetFirst(), 20);
}

TEST(VernierArrayTest, OutOfRangeIndexFails) {
  VernierArray<int> a;
  for (int v : {1, 2, 3}) a.AddLast(v);
  ExpectThrowMessage<std::invalid_argument>([&] { a[3]; }, "数组索引越界");
  ExpectThrowMessage<std::invalid_argument>([&] { a[-1]; }, "数组索引越界");
}

TEST(VernierArrayTest, ToStringAndClear) {
  VernierArray<int> a(4);
  for (int v : {1, 2, 3}) a.AddLast(v);
  EXPECT_EQ(a.ToString(), "Int32:  Count = 3   capacity = 4 \n[1,2,3]");
  a.Clear();
  EXPECT_TRUE(a.IsEmpty());
  EXPECT_EQ(a.ToString(), "Int32:  Count = 0   capacity = 4 \n[]");
}

}  // namespace
}  // namespace rift::testing
