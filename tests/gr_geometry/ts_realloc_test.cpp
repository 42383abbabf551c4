// Growing a work array: the first elements move into a zeroed larger block,
// and a capacity that does not grow leaves the array alone.
#include <gtest/gtest.h>

#include "gr_geometry/gr_WorkMemory.h"

namespace ts_realloc_test {

TEST(ts_realloc, GrowsKeepingTheElementsOrRefuses) {
  int* aiBlock = nullptr;
  ASSERT_EQ(ts_calloc(4, sizeof(int), &aiBlock), 0);
  for (int i = 0; i < 4; ++i) aiBlock[i] = i + 1;
  void* pBlock = aiBlock;
  EXPECT_EQ(ts_realloc(4, sizeof(int), 4, &pBlock), 2);
  EXPECT_EQ(pBlock, aiBlock) << "unchanged";
  ASSERT_EQ(ts_realloc(4, sizeof(int), 8, &pBlock), 0);
  const int* const aiNew = static_cast<int*>(pBlock);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(aiNew[i], i + 1);
  for (int i = 4; i < 8; ++i) EXPECT_EQ(aiNew[i], 0);
  ts_free(&pBlock);

  void* pEmpty = nullptr;
  ASSERT_EQ(ts_realloc(0, sizeof(double), 3, &pEmpty), 0) << "an empty array may be null";
  EXPECT_NE(pEmpty, nullptr);
  ts_free(&pEmpty);
  EXPECT_EQ(ts_realloc(0, 1, 1, nullptr), 1);
}

}  // namespace ts_realloc_test
