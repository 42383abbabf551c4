// Held blocks: zeroed allocation, the freeing functions that null the holder,
// and the scope-bound holder KutAutoPtr.
#include "zuk_utility/ax_free.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "zuk_support/KutAutoPtr.h"
#include "zuk_utility/ax_calloc.h"

namespace ax_free_test {

TEST(ax_calloc, ZeroedBlocksAndEmptyRequests) {
  int32_t* piBlock = reinterpret_cast<int32_t*>(0x1);
  ASSERT_EQ(ax_calloc(4, sizeof(int32_t), &piBlock), 0);
  ASSERT_NE(piBlock, nullptr);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(piBlock[i], 0);
  EXPECT_EQ(ax_free(&piBlock), 0);
  EXPECT_EQ(piBlock, nullptr);

  void* pEmpty = &pEmpty;
  EXPECT_EQ(ax_calloc(0, 8, &pEmpty), 0);
  EXPECT_EQ(pEmpty, nullptr);
  EXPECT_EQ(ax_calloc(1, 8, static_cast<void**>(nullptr)), 1);

  double* pdHuge = nullptr;
  EXPECT_EQ(ax_calloc(SIZE_MAX / 4, 16, &pdHuge), 2) << "an overflowing product is no memory";
  EXPECT_EQ(pdHuge, nullptr);
}

TEST(ax_free, NullHolderAndNullAddress) {
  char* pcNull = nullptr;
  EXPECT_EQ(ax_free(&pcNull), 0);
  EXPECT_EQ(pcNull, nullptr);
  EXPECT_EQ(ax_free(static_cast<void**>(nullptr)), 1);
  EXPECT_EQ(st_FreeBufferOrFail(nullptr), 99);
  void* pBlock = nullptr;
  ASSERT_EQ(ax_calloc(1, 16, &pBlock), 0);
  EXPECT_EQ(st_FreeBufferOrFail(&pBlock), 0);
  EXPECT_EQ(pBlock, nullptr);
}

TEST(ax_FreePointerArray, FreesEntriesThenTheArray) {
  char** apText = nullptr;
  ASSERT_EQ(ax_calloc(3, sizeof(char*), &apText), 0);
  ASSERT_EQ(ax_calloc(5, 1, &apText[0]), 0);
  ASSERT_EQ(ax_calloc(5, 1, &apText[2]), 0);  // entry 1 stays null
  EXPECT_EQ(ax_FreePointerArray(3, &apText), 0);
  EXPECT_EQ(apText, nullptr);

  void** apEmpty = nullptr;
  ASSERT_EQ(ax_calloc(2, sizeof(void*), &apEmpty), 0);
  EXPECT_EQ(ax_FreePointerArray(0, &apEmpty), 0) << "count 0 frees only the array";
  EXPECT_EQ(apEmpty, nullptr);
  EXPECT_EQ(ax_FreePointerArray(3, &apEmpty), 0);
  EXPECT_EQ(ax_FreePointerArray(3, static_cast<void***>(nullptr)), 0);
}

TEST(ax_ClearCountedArray, ClearsCountAndArray) {
  AX_COUNTED_ARRAY zArray{4, nullptr};
  ASSERT_EQ(ax_calloc(4, sizeof(double), &zArray.pArray), 0);
  EXPECT_EQ(ax_ClearCountedArray(&zArray), 0);
  EXPECT_EQ(zArray.nCount, 0);
  EXPECT_EQ(zArray.pArray, nullptr);
  EXPECT_EQ(ax_ClearCountedArray(nullptr), 0);
}

TEST(KutAutoPtr, HoldsAZeroedBlockForItsScope) {
  {
    KutAutoPtr<double> zNone;
    EXPECT_EQ(zNone.Get(), nullptr);
    KutAutoPtr<double> zEmpty(0);
    EXPECT_EQ(zEmpty.Get(), nullptr);
    KutAutoPtr<int32_t> zBlock(8);
    ASSERT_NE(zBlock.Get(), nullptr);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(zBlock[i], 0);
  }  // the sanitizer build finds a block that is not freed here
  EXPECT_THROW(KutAutoPtr<double>(-1), kfc::KxuRuntimeError);
}

}  // namespace ax_free_test
