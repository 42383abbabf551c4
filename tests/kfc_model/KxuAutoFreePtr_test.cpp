// The owning holder with a free function: frees a held handle once, nothing for
// a null or handed-over one.
#include "kfc_model/KxuAutoFreePtr.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "kfc_model/KxuAutoFreeTrimSf.h"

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

// A record with loops left in the holder is freed whole; the sanitizer build
// reports it otherwise.
TEST(KxuAutoFreePtr, FreesATrimmedSurfaceRecord) {
  _nf_trimsf* pzTrimSf = nullptr;
  ASSERT_EQ(nfAllocTrimSf(2, &pzTrimSf), 0);
  ASSERT_EQ(nfAllocTrimSfLoop(pzTrimSf, 1, 3), 0);
  { const kfc::KxuAutoFreeTrimSf zHolder(pzTrimSf); }

  _nf_trimsf* pzKept = nullptr;
  ASSERT_EQ(nfAllocTrimSf(1, &pzKept), 0);
  {
    kfc::KxuAutoFreeTrimSf zHolder(pzKept);
    EXPECT_EQ(zHolder.Release(), pzKept);
  }
  EXPECT_EQ(nfFreeTrimSf(&pzKept), 0);
  EXPECT_EQ(pzKept, nullptr);
}

}  // namespace KxuAutoFreePtr_test
