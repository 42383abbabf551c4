// Owning arrays: construction that fails midway, Reset, and the row buffer.
#include "kfc_utility/KxuAutoArray.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>

#include "kfc_utility/KxuDoubleArrayBuffer.h"

namespace KxuAutoArray_test {

// Counts live instances; the construction numbered `failAt` throws.
struct Element {
  static int live;
  static int made;
  static int failAt;
  int order;
  Element() : order(made++) {
    if (order == failAt) throw std::runtime_error("element");
    ++live;
  }
  ~Element() { --live; }
};
int Element::live = 0;
int Element::made = 0;
int Element::failAt = -1;

void ResetCounters(int failAt) {
  Element::live = 0;
  Element::made = 0;
  Element::failAt = failAt;
}

TEST(KxuAutoArray, ConstructsInOrderAndDestroysEverything) {
  ResetCounters(-1);
  {
    kfc::KxuAutoArray<Element> a(4);
    EXPECT_EQ(Element::live, 4);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(a[i].order, i);
    a.Reset(2);
    EXPECT_EQ(Element::live, 2);
    EXPECT_EQ(a[1].order, 5);
  }
  EXPECT_EQ(Element::live, 0);
}

TEST(KxuAutoArray, ConstructorThatThrowsMidwayFreesWhatItBuilt) {
  ResetCounters(2);
  EXPECT_THROW(kfc::KxuAutoArray<Element> a(5), std::runtime_error);
  EXPECT_EQ(Element::live, 0);

  ResetCounters(-1);
  kfc::KxuAutoArray<Element> a(2);
  Element::failAt = Element::made + 1;
  EXPECT_THROW(a.Reset(3), std::runtime_error);
  EXPECT_EQ(Element::live, 0);
}

TEST(KxuAutoArray, ZeroElementsGiveAValidBlock) {
  kfc::KxuAutoArray<double> a(0);
  EXPECT_NE(a.Get(), nullptr);
  a.Reset(0);
  EXPECT_NE(a.Get(), nullptr);
}

TEST(KxuDoubleArrayBuffer, AllocateFreesEveryRowWrittenBefore) {
  kfc::KxuDoubleArrayBuffer<double> rows;
  rows.Allocate(0);
  EXPECT_EQ(rows.GetNum(), 0);
  EXPECT_EQ(rows.GetRows(), nullptr);

  rows.Allocate(3);
  ASSERT_NE(rows.GetRows(), nullptr);
  EXPECT_EQ(rows[2], nullptr);
  rows[0] = static_cast<double*>(std::malloc(4 * sizeof(double)));
  rows[2] = static_cast<double*>(std::calloc(2, sizeof(double)));
  rows.Allocate(2);  // the leak checker sees rows 0 and 2 if they stay
  EXPECT_EQ(rows.GetNum(), 2);
  EXPECT_EQ(rows[0], nullptr);
  rows[1] = static_cast<double*>(std::malloc(sizeof(double)));
}

TEST(KxuDoubleArrayBuffer, NegativeCountThrowsAndLeavesItEmpty) {
  kfc::KxuDoubleArrayBuffer<int> rows;
  rows.Allocate(1);
  rows[0] = static_cast<int*>(std::malloc(sizeof(int)));
  EXPECT_THROW(rows.Allocate(-1), kfc::KxuRuntimeError);
  EXPECT_EQ(rows.GetNum(), 0);
  EXPECT_EQ(rows.GetRows(), nullptr);
}

}  // namespace KxuAutoArray_test
