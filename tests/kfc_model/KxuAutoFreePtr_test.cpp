// The owning holder with a free function: frees a held handle once, nothing for
// a null or handed-over one.
#include "kfc_model/KxuAutoFreePtr.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace KxuAutoFreePtr_test {

int g_nFreed = 0;
void CountFree(int* pHandle) {
  ++g_nFreed;
  *pHandle = 0;
}

TEST(KxuAutoFreePtr, FreesAHeldHandleOnce) {
  g_nFreed = 0;
  int iHandle = 1;
  { const kfc::KxuAutoFreeFuncPtr<int> zHolder(&iHandle, &CountFree); }
  EXPECT_EQ(g_nFreed, 1);
  EXPECT_EQ(iHandle, 0);

  { const kfc::KxuAutoFreeFuncPtr<int> zEmpty(nullptr, &CountFree); }
  EXPECT_EQ(g_nFreed, 1);

  {
    kfc::KxuAutoFreeFuncPtr<int> zHandedOver(&iHandle, &CountFree);
    EXPECT_EQ(zHandedOver.Release(), &iHandle);
  }
  EXPECT_EQ(g_nFreed, 1);
}

TEST(KxuAutoFreePtr, ClosesAFile) {
  std::FILE* pFile = std::tmpfile();
  ASSERT_NE(pFile, nullptr);
  const kfc::KxuAutoFreeFuncPtr<std::FILE> zFile(pFile, [](std::FILE* f) { std::fclose(f); });
  EXPECT_EQ(std::fputs("x", zFile.Get()), 1);
  // The sanitizer build reports the stream if the holder does not close it.
}

}  // namespace KxuAutoFreePtr_test
