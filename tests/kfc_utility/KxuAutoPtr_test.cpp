// Zeroed raw blocks: allocation, growth and release, including the failure paths.
#include "kfc_utility/KxuAutoPtr.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>

#include "kfc_utility/KxuException.h"
#include "kfc_utility/KxuLogCapture.h"

namespace KxuAutoPtr_test {

using kxu_test::LogCapture;

// count × size overflows 64 bits, so the allocation must fail.
constexpr uint64_t kHuge = std::numeric_limits<uint64_t>::max() / 2;

bool AllZero(const void* p, std::size_t n) {
  const auto* bytes = static_cast<const unsigned char*>(p);
  for (std::size_t i = 0; i < n; ++i)
    if (bytes[i] != 0) return false;
  return true;
}

TEST(KfxCallocMemory, ZeroCountOrSizeGivesNullWithoutError) {
  struct Case {
    uint64_t count, size;
  };
  for (const Case& k : {Case{0, 8}, Case{8, 0}, Case{0, 0}}) {
    SCOPED_TRACE(testing::Message() << k.count << " x " << k.size);
    void* p = reinterpret_cast<void*>(1);
    EXPECT_NO_THROW(p = kfc::KfxCallocMemory(k.count, k.size));
    EXPECT_EQ(p, nullptr);
  }
  void* p = kfc::KfxCallocMemory(3, 4);
  ASSERT_NE(p, nullptr);
  EXPECT_TRUE(AllZero(p, 12));
  kfc::KfxFreeMemory(&p);
  EXPECT_EQ(p, nullptr);
}

TEST(KfxCallocMemory, FailedAllocationThrowsAndLogsAtTheBoundary) {
  const LogCapture log;
  int32_t serial = -1;
  try {
    kfc::KfxCallocMemory(kHuge, 8);
    ADD_FAILURE() << "nothing thrown";
  } catch (const kfc::KxuRuntimeError& e) {
    serial = e.GetSerialNumber();
  }
  const auto entries = LogCapture::Take();
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].name, "KxuRuntimeError");
  EXPECT_EQ(entries[0].comment.rfind("iRcF == 0,[src/kfc_utility/KxuAutoPtr],[", 0), 0u);
  EXPECT_EQ(entries[1].name, "KfxCallocMemory");
  EXPECT_EQ(entries[1].code, serial);
}

TEST(KfxReallocMemory, GrowCopiesAndZeroesShrinkDoesNothing) {
  auto* p = static_cast<int32_t*>(kfc::KfxCallocMemory(3, 4));
  ASSERT_NE(p, nullptr);
  p[0] = 1;
  p[1] = 2;
  p[2] = 3;

  int32_t* const before = p;
  kfc::KfxReallocMemory(10, 4, 5, &p);
  EXPECT_EQ(p, before);
  EXPECT_EQ(p[2], 3);

  kfc::KfxReallocMemory(3, 4, 6, &p);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p[0], 1);
  EXPECT_EQ(p[1], 2);
  EXPECT_EQ(p[2], 3);
  EXPECT_TRUE(AllZero(p + 3, 12));

  // Equal counts reallocate all the same; the contents survive.
  kfc::KfxReallocMemory(6, 4, 6, &p);
  EXPECT_EQ(p[2], 3);

  kfc::KfxReallocMemory(0, 4, 0, &p);
  EXPECT_EQ(p, nullptr);

  void* fromNull = nullptr;
  kfc::KfxReallocMemory(0, 8, 2, &fromNull);
  ASSERT_NE(fromNull, nullptr);
  EXPECT_TRUE(AllZero(fromNull, 16));
  kfc::KfxFreeMemory(&fromNull);
}

TEST(KfxReallocMemory, FailuresThrowAndLeaveTheOldBlock) {
  EXPECT_THROW(kfc::KfxReallocMemory(0, 1, 1, static_cast<void**>(nullptr)),
               kfc::KxuRuntimeError);
  EXPECT_THROW(kfc::KfxReallocMemory(0, 1, 1, static_cast<char**>(nullptr)),
               kfc::KxuRuntimeError);

  auto* p = static_cast<char*>(kfc::KfxCallocMemory(4, 1));
  std::memcpy(p, "abc", 4);
  char* const before = p;
  EXPECT_THROW(kfc::KfxReallocMemory(4, 8, kHuge, &p), kfc::KxuRuntimeError);
  EXPECT_EQ(p, before);
  EXPECT_STREQ(p, "abc");
  kfc::KfxFreeMemory(&p);
}

TEST(KfxFreeMemory, NullAtEitherLevelIsAccepted) {
  kfc::KfxFreeMemory(static_cast<void**>(nullptr));
  void* p = nullptr;
  kfc::KfxFreeMemory(&p);
  kfc::KfxFreeMemoryArray(3, static_cast<void***>(nullptr));
  void** a = nullptr;
  kfc::KfxFreeMemoryArray(3, &a);
  EXPECT_EQ(p, nullptr);
  EXPECT_EQ(a, nullptr);
}

TEST(KfxFreeMemoryArray, FreesEachNonNullElementAndTheArray) {
  auto** a = static_cast<char**>(kfc::KfxCallocMemory(3, sizeof(char*)));
  a[0] = static_cast<char*>(kfc::KfxCallocMemory(5, 1));
  a[2] = static_cast<char*>(kfc::KfxCallocMemory(7, 1));
  kfc::KfxFreeMemoryArray(3, &a);  // the leak checker sees anything left behind
  EXPECT_EQ(a, nullptr);
}

TEST(KxuAutoPtr, FreesItsBlockUnlessHandedOver) {
  char* handed = nullptr;
  {
    kfc::KxuAutoPtr<char> kept(static_cast<char*>(kfc::KfxCallocMemory(8, 1)));
    kfc::KxuAutoPtr<char> given(static_cast<char*>(kfc::KfxCallocMemory(8, 1)));
    EXPECT_NE(kept.Get(), nullptr);
    kept.Reset(static_cast<char*>(kfc::KfxCallocMemory(4, 1)));
    handed = given.Release();
    EXPECT_EQ(given.Get(), nullptr);
  }
  ASSERT_NE(handed, nullptr);
  kfc::KfxFreeMemory(&handed);
}

}  // namespace KxuAutoPtr_test
