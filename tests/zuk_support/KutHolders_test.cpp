// Scope holders: blocks, object arrays and vectors are freed on every path,
// reset and release hand ownership on, and failed allocations throw.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "support/ErTestSupport.h"
#include "zuk_support/KutAutoArray.h"
#include "zuk_support/KutAutoPtr.h"
#include "zuk_support/KutAutoQVectorPtr.h"
#include "zuk_utility/ax_ErrorUtil.h"
#include "zuk_utility/ax_free.h"

namespace KutHolders_test {

// Counts live instances, so that a test sees every destructor run.
struct Counted {
  static inline int s_nLive = 0;
  int iValue = 42;
  Counted() { ++s_nLive; }
  ~Counted() { --s_nLive; }
};

TEST(KutAutoPtr, FillsResetsAndReleases) {
  KutAutoPtr<double> zFilled(3, 2.5);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(zFilled[i], 2.5);

  KutAutoPtr<int32_t> zBlock(4);
  zBlock[0] = 9;
  zBlock.Reset(2);  // the old block goes back; the sanitizer build finds a leak
  ASSERT_NE(zBlock.Get(), nullptr);
  EXPECT_EQ(zBlock[0], 0) << "a reset block is zeroed anew";
  zBlock.Reset(0);
  EXPECT_EQ(zBlock.Get(), nullptr);

  KutAutoPtr<char> zText(6);
  char* acOut = zText.Release();
  EXPECT_EQ(zText.Get(), nullptr) << "after Release the holder frees nothing";
  EXPECT_EQ(ax_free(&acOut), 0);
}

TEST(KutAutoPtr, FailedAllocationThrowsWithTheCondition) {
  const int iSaved = ax_ErrorUtil_h::bErLogOn.exchange(1);
  {
    test::ScopedErrorRecord zRecord;
    // A byte count beyond any address space: refused before the system is asked.
    struct Huge {
      char ac[size_t{1} << 40];
    };
    EXPECT_THROW(KutAutoPtr<Huge>(1 << 30), kfc::KxuRuntimeError);
    EXPECT_TRUE(test::PopFor("KxuRuntimeError", "iNum == 0 || m_p != 0"));
    KutAutoPtr<int32_t> zBlock(2);
    EXPECT_THROW(zBlock.Reset(-1), kfc::KxuRuntimeError);
  }
  ax_ErrorUtil_h::bErLogOn.store(iSaved);
}

TEST(KutVectorToArray, CopiesIntoACallerBlock) {
  EXPECT_EQ(KutVectorToArray(std::vector<int32_t>{}), nullptr);
  double* pdOut = KutVectorToArray(std::vector<double>{1.0, -2.0, 3.5});
  ASSERT_NE(pdOut, nullptr);
  EXPECT_EQ(pdOut[0], 1.0);
  EXPECT_EQ(pdOut[1], -2.0);
  EXPECT_EQ(pdOut[2], 3.5);
  ax_free(&pdOut);
  int a = 0;
  void** apOut = KutVectorToArray(std::vector<void*>{&a});
  ASSERT_NE(apOut, nullptr);
  EXPECT_EQ(apOut[0], &a);
  ax_free(&apOut);
}

TEST(KutAutoArray, ConstructsAndDestroysEveryElement) {
  {
    KutAutoArray<Counted> zArray(3);
    EXPECT_EQ(Counted::s_nLive, 3);
    EXPECT_EQ(zArray[2].iValue, 42);
    zArray.Reset(5);
    EXPECT_EQ(Counted::s_nLive, 5) << "the old elements are destroyed first";
  }
  EXPECT_EQ(Counted::s_nLive, 0);
  EXPECT_THROW(KutAutoArray<Counted>(-1), kfc::KxuRuntimeError);
  EXPECT_EQ(Counted::s_nLive, 0);
}

TEST(KutAutoQVectorPtr, OwnsAVectorOfItsElementSize) {
  const int iSaved = ax_ErrorUtil_h::bErLogOn.exchange(1);
  test::ScopedErrorRecord zRecord;
  QVector* pKept = nullptr;
  {
    KutAutoQVectorPtr<int16_t> zVector;
    ASSERT_NE(zVector.Get(), nullptr);
    EXPECT_EQ(zVector.Get()->nElementSize, sizeof(int16_t));
    const int16_t s = 3;
    EXPECT_EQ(ax_QVectorPushBack(zVector, &s), 0);

    KutAutoQVectorPtr<void*> zProtected;
    pKept = zProtected.Get();
    ax_QVectorProtect(pKept);
  }
  // Deleting a protected vector is no failure: it stays, and nothing is reported.
  EXPECT_EQ(zRecord.Get().nNumEntry, 0);
  ASSERT_NE(pKept, nullptr);
  ax_QVectorUnprotect(pKept);
  EXPECT_EQ(ax_QVectorDelete(&pKept), 0);
  ax_ErrorUtil_h::bErLogOn.store(iSaved);
}

}  // namespace KutHolders_test
