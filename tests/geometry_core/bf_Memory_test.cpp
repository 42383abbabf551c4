#include "geometry_core/bf_Memory.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace bf_Memory_test_cpp {

TEST(bfCalloc, ZeroFilledEmptyAndFailingBlocks) {
  double* block = nullptr;
  ASSERT_EQ(bfCalloc(4, sizeof(double), &block), 0);
  ASSERT_NE(block, nullptr);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(block[i], 0.0);
  bfFreeMem(&block);
  EXPECT_EQ(block, nullptr);
  bfFreeMem(&block);  // a null pointer does nothing
  bfFreeMem(static_cast<void**>(nullptr));

  int dummy = 0;
  int* empty = &dummy;  // a zero count must clear it
  EXPECT_EQ(bfCalloc(0, sizeof(int), &empty), 0);
  EXPECT_EQ(empty, nullptr);

  // count × size wraps around: the allocation fails instead of giving a small block.
  char* huge = nullptr;
  EXPECT_EQ(bfCalloc(SIZE_MAX / 2, 4, &huge), 2);
  EXPECT_EQ(huge, nullptr);
  EXPECT_EQ(bfCalloc(1, 1, static_cast<void**>(nullptr)), 1);
}

TEST(bfFreeArray, FreesElementsAndArray) {
  int** rows = nullptr;
  ASSERT_EQ(bfCalloc(3, sizeof(int*), &rows), 0);
  ASSERT_EQ(bfCalloc(5, sizeof(int), &rows[0]), 0);
  ASSERT_EQ(bfCalloc(5, sizeof(int), &rows[2]), 0);  // rows[1] stays null
  bfFreeArray(3, &rows);
  EXPECT_EQ(rows, nullptr);  // the sanitizer build proves nothing leaked

  void** raw = nullptr;
  ASSERT_EQ(bfCalloc(2, sizeof(void*), &raw), 0);
  ASSERT_EQ(bfCalloc(8, 1, &raw[1]), 0);
  bfFreeArray(2, &raw);
  EXPECT_EQ(raw, nullptr);
  bfFreeArray(2, &raw);
}

}  // namespace bf_Memory_test_cpp
