#include "geometry_core/nh_ThreadPrivate.h"

#include <gtest/gtest.h>
#include <omp.h>

#include <atomic>
#include <climits>
#include <cstring>
#include <numbers>
#include <string>
#include <thread>
#include <vector>

#include "geometry_core/nh_EnvDecimal.h"
#include "geometry_core/nh_ModifyTracker.h"
#include "geometry_core/nh_ThreadPrivateStorage.h"
#include "platform/pf_Thread.h"
#include "support/ErTestSupport.h"

namespace nh_ThreadPrivate_test {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Everything a fresh record must hold, checked field by field.
void ExpectDefaults(const NhThreadPrivate& r) {
  for (double tol : {r.dCoincidentTol, r.dUnderflowTol, r.dFitTol, r.dParamTol, r.dKnotTol,
                     r.dPoleTol, r.dSeamTol})
    EXPECT_EQ(tol, 0.0);
  EXPECT_EQ(r.dOne, 1.0);
  EXPECT_EQ(r.dZero, 0.0);
  EXPECT_EQ(r.iNextCallFlag, 0);
  EXPECT_NE(r.pfnModifyCallBack, nullptr) << "a do-nothing callback, not null";
  EXPECT_DOUBLE_EQ(r.zRevSegment.dMaxAngle, kTwoPi);
  EXPECT_EQ(r.zRevSegment.iCptType, 0);
  EXPECT_EQ(r.zRevSegment.iNumBreak, 4);
  EXPECT_EQ(r.zCirSegment.adBreakAngle[0], 0.0);
  EXPECT_EQ(r.zCirSegment.adBreakAngle[1], 2.0943951023931957) << "2π/3 rounded up";
  EXPECT_EQ(r.zCirSegment.adBreakAngle[2], 4.188790204786391) << "4π/3 rounded up";
  EXPECT_DOUBLE_EQ(r.zCirSegment.adBreakAngle[3], kTwoPi);
  EXPECT_EQ(r.zCirSegment.adBreakAngle[4], 0.0);
  EXPECT_EQ(r.zCirSegment.iNumBreak, 4);
  EXPECT_EQ(r.iSamplingDensity, 20);
  EXPECT_EQ(r.iProblemSurfCounter, 0);
  EXPECT_EQ(r.zSurfPrj.dPrjTol, -1.0);
  EXPECT_EQ(r.zSurfPrj.iStepMode, 0);
  EXPECT_EQ(r.iCurvePrjMode, 1);
  EXPECT_EQ(r.iCptPassFlag, 0);
  EXPECT_EQ(r.zParamCurveState.pzPrevSurf, nullptr);
  EXPECT_EQ(r.zRecoverState.pzPrevSurf, nullptr);
  const int32_t uv[kNhUvCurveSettingSize] = {15, 5, 0, 0, 0, 0};
  for (int i = 0; i < kNhUvCurveSettingSize; ++i) EXPECT_EQ(r.zUvCurveSetting[i], uv[i]);
  EXPECT_EQ(r.iParamRangeFlag, 0);
  EXPECT_EQ(r.iOwnerThreadId, -1);
  EXPECT_EQ(r.zErrorRecord.nNumEntry, 0);
  EXPECT_EQ(r.zErrorRecord.szStatFile[0], '\0');
}

TEST(nh_ThreadPrivate, NewThreadGetsOwnRecordWithDefaults) {
  test::ScopedEnvVar oldPrj("HOX_USE_OLD_PRP", std::nullopt);
  NhThreadPrivate* const mainRecord = nhGetThreadPrivateStorage();
  ASSERT_NE(mainRecord, nullptr);
  EXPECT_EQ(nhGetThreadPrivateBlock(), mainRecord);
  std::thread([&] {
    NhThreadPrivate* const r = nhGetThreadPrivateStorage();
    ASSERT_NE(r, nullptr);
    EXPECT_NE(r, mainRecord);
    ExpectDefaults(*r);
    EXPECT_EQ(r->zSurfPrj.iUseOldPrj, 0);
    EXPECT_EQ(r->zCurveBuffer.pData, nullptr);
    EXPECT_EQ(nhIsOwnerThread(), 0) << "no owner when each thread has its own record";
    // The accessors reach this thread's record.
    EXPECT_EQ(erGetRecord(), &r->zErrorRecord);
    EXPECT_EQ(nhGetSurfThreadLocalBuffer(), &r->zSurfBuffer);
    EXPECT_EQ(nhRefUvCurveSetting(), r->zUvCurveSetting);
    EXPECT_EQ(nhRefOwnerThreadId(), &r->iOwnerThreadId);
    // A buffer left behind at thread end is freed with the record (sanitizer build).
    void* p = nhAllocThreadLocalBufferMemory(nhGetCurveThreadLocalBuffer(), 64);
    EXPECT_NE(p, nullptr);
  }).join();
  EXPECT_NE(nhIsMultiThreadingAvailable(), 0);
}

TEST(nh_ThreadPrivate, UseOldPrjFromEnvironment) {
  struct Case {
    const char* what;
    std::optional<std::string> value;
    int32_t expected;
  };
  const Case cases[] = {
      {"unset", std::nullopt, 0}, {"two", "2", 2},           {"zero", "0", 0},
      {"negative", "-3", 0},      {"not a number", "abc", 0}, {"leading blanks", " 7x", 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::ScopedEnvVar env("HOX_USE_OLD_PRP", c.value);
    NhThreadPrivate* r = nhDupThreadPrivate(nullptr);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->zSurfPrj.iUseOldPrj, c.expected);
    nhFreeThreadPrivate(&r);
    EXPECT_EQ(r, nullptr);
  }
}

TEST(nh_EnvDecimal, ParsesLikeAtoiWithoutOverflow) {
  struct Case {
    const char* text;
    int32_t expected;
  };
  const Case cases[] = {{nullptr, 0},         {"", 0},           {"abc", 0},
                        {"42", 42},           {"  +8", 8},       {"-5z", -5},
                        {"12 34", 12},        {"- 3", 0},        {"2147483647", INT_MAX},
                        {"2147483648", INT_MAX}, {"-2147483648", INT_MIN},
                        {"99999999999999999999", INT_MAX}, {"-99999999999999999999", INT_MIN}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text != nullptr ? c.text : "null");
    EXPECT_EQ(nhParseDecimal(c.text), c.expected);
  }
}

struct CopyFixture : ::testing::Test {
  void SetUp() override {
    src = nhDupThreadPrivate(nullptr);
    dst = nhDupThreadPrivate(nullptr);
    ASSERT_TRUE(src != nullptr && dst != nullptr);
    src->dCoincidentTol = 1e-4;
    src->zUvCurveSetting[2] = 1;
    src->iOwnerThreadId = 77;
    src->zErrorRecord.nNumEntry = 1;
    std::strcpy(src->zErrorRecord.azEntry[0].szFuncName, "fromSrc");
    dst->dCoincidentTol = 5.0;
    dst->iSamplingDensity = 3;
    dst->zErrorRecord.nNumEntry = 2;
    std::strcpy(dst->zErrorRecord.azEntry[0].szFuncName, "kept");
  }
  void TearDown() override {
    nhFreeThreadPrivate(&src);
    nhFreeThreadPrivate(&dst);
  }
  NhThreadPrivate* src = nullptr;
  NhThreadPrivate* dst = nullptr;
};

TEST_F(CopyFixture, SameRecordOrNullDestinationChangesNothing) {
  nhCopyThreadPrivate(dst, 1, dst);
  nhCopyThreadPrivate(src, 1, nullptr);
  nhCopyThreadPrivate(nullptr, 1, nullptr);
  EXPECT_EQ(dst->dCoincidentTol, 5.0);
  EXPECT_EQ(dst->zErrorRecord.nNumEntry, 2);
}

TEST_F(CopyFixture, NullSourceWithoutErrorRecordResetsSettingsKeepsEntries) {
  nhSetThreadPrivateSettings(nullptr, dst);
  EXPECT_EQ(dst->dCoincidentTol, 0.0);
  EXPECT_EQ(dst->iSamplingDensity, 20);
  EXPECT_EQ(dst->zErrorRecord.nNumEntry, 2);
  EXPECT_STREQ(dst->zErrorRecord.azEntry[0].szFuncName, "kept");
}

TEST_F(CopyFixture, CopyTakesSettingsOwnerAndErrorsButNeverBuffers) {
  void* mem = nhAllocThreadLocalBufferMemory(&dst->zCurveBuffer, 10);
  ASSERT_NE(mem, nullptr);
  nhSetThreadPrivate(src, dst);
  EXPECT_EQ(dst->dCoincidentTol, 1e-4);
  EXPECT_EQ(dst->zUvCurveSetting[2], 1);
  EXPECT_EQ(dst->iOwnerThreadId, 77);
  EXPECT_EQ(dst->zErrorRecord.nNumEntry, 1);
  EXPECT_STREQ(dst->zErrorRecord.azEntry[0].szFuncName, "fromSrc");
  EXPECT_EQ(dst->zCurveBuffer.pData, mem);
  EXPECT_EQ(dst->zCurveBuffer.bInUse, 1);
  EXPECT_EQ(src->zCurveBuffer.pData, nullptr);
}

TEST_F(CopyFixture, DuplicateHasSourceSettingsAndEmptyBuffers) {
  ASSERT_NE(nhAllocThreadLocalBufferMemory(&src->zSurfBuffer, 10), nullptr);
  NhThreadPrivate* dup = nhDupThreadPrivate(src);
  ASSERT_NE(dup, nullptr);
  EXPECT_EQ(dup->dCoincidentTol, 1e-4);
  EXPECT_EQ(dup->zErrorRecord.nNumEntry, 1);
  EXPECT_EQ(dup->zSurfBuffer.pData, nullptr);
  EXPECT_EQ(dup->zSurfBuffer.nSize, 0u);
  nhFreeThreadPrivate(&dup);
  nhFreeThreadPrivate(nullptr);
  nhFreeThreadLocalBuffers(nullptr);
}

struct BufferFixture : ::testing::Test {
  void TearDown() override {
    std::free(buffer.pData);
    erClear();
  }
  NhThreadLocalBuffer buffer{};
  test::ScopedErrorRecord errors;
};

TEST_F(BufferFixture, GrowsToAtLeast2048ThenExactlyAndIsReused) {
  void* p = nhAllocThreadLocalBufferMemory(&buffer, 100);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(buffer.nSize, 2048u);
  EXPECT_EQ(buffer.bInUse, 1);
  nhFreeThreadLocalBufferMemory(&buffer, &p);
  EXPECT_EQ(p, nullptr);
  EXPECT_EQ(buffer.bInUse, 0);

  p = nhAllocThreadLocalBufferMemory(&buffer, 5000);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(buffer.nSize, 5000u);
  std::memset(p, 0xAB, 5000);  // the whole request is usable
  nhFreeThreadLocalBufferMemory(&buffer, &p);

  void* const grown = buffer.pData;
  p = nhAllocThreadLocalBufferMemory(&buffer, 1000);
  EXPECT_EQ(p, grown) << "no reallocation for a smaller request";
  EXPECT_EQ(buffer.nSize, 5000u);
  nhFreeThreadLocalBufferMemory(&buffer, &p);
  EXPECT_EQ(errors.Get().nNumEntry, 0);
}

TEST_F(BufferFixture, SecondRequestBeforeFreeIsRefusedAndHolderKeepsMemory) {
  void* p = nhAllocThreadLocalBufferMemory(&buffer, 100);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(nhAllocThreadLocalBufferMemory(&buffer, 100), nullptr);
  EXPECT_EQ(buffer.pData, p);
  EXPECT_EQ(buffer.bInUse, 1);
  ASSERT_EQ(errors.Get().nNumEntry, 1);
  EXPECT_STREQ(errors.Get().azEntry[0].szFuncName, "nhAllocThreadLocalBufferMemory");
  EXPECT_EQ(errors.Get().azEntry[0].iCode, 0);
  EXPECT_STREQ(errors.Get().azEntry[0].szComment,
               "nhFreeThreadLocalBufferMemory has not been called.");
  nhFreeThreadLocalBufferMemory(&buffer, &p);
}

TEST_F(BufferFixture, ZeroBytesAndNullArguments) {
  EXPECT_EQ(nhAllocThreadLocalBufferMemory(&buffer, 0), nullptr);
  EXPECT_EQ(buffer.bInUse, 0);
  EXPECT_EQ(errors.Get().nNumEntry, 0) << "0 bytes is not an error";

  EXPECT_EQ(nhAllocThreadLocalBufferMemory(nullptr, 10), nullptr);
  ASSERT_EQ(errors.Get().nNumEntry, 1);
  EXPECT_STREQ(errors.Get().azEntry[0].szComment, "pzBuffer == NULL");

  void* p = nhAllocThreadLocalBufferMemory(&buffer, 10);
  nhFreeThreadLocalBufferMemory(nullptr, &p);
  nhFreeThreadLocalBufferMemory(&buffer, nullptr);
  EXPECT_EQ(buffer.bInUse, 1) << "null arguments do nothing";
  void* none = nullptr;
  nhFreeThreadLocalBufferMemory(&buffer, &none);
  EXPECT_EQ(buffer.bInUse, 1);
  nhFreeThreadLocalBufferMemory(&buffer, &p);
  EXPECT_EQ(buffer.bInUse, 0);
}

TEST_F(BufferFixture, FailedGrowthKeepsTheBufferAndReports) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "AddressSanitizer aborts on an impossible allocation instead of failing it";
#endif
  void* p = nhAllocThreadLocalBufferMemory(&buffer, 100);
  nhFreeThreadLocalBufferMemory(&buffer, &p);
  void* const old = buffer.pData;
  // More than any allocator will give; must fail cleanly, not abort.
  EXPECT_EQ(nhAllocThreadLocalBufferMemory(&buffer, UINT64_MAX / 2), nullptr);
  EXPECT_EQ(buffer.pData, old);
  EXPECT_EQ(buffer.nSize, 2048u);
  EXPECT_EQ(buffer.bInUse, 0);
  ASSERT_EQ(errors.Get().nNumEntry, 1);
  EXPECT_STREQ(errors.Get().azEntry[0].szComment, "failed to realloc");
}

// The protocol of the kernel's parallel loops: snapshot, copy in, reset, restore.
TEST(nh_ThreadPrivate, ParallelRegionLeavesCallersRecordUnchanged) {
  test::ScopedErrorRecord errors;
  NhThreadPrivate* const caller = nhGetThreadPrivateStorage();
  ASSERT_NE(caller, nullptr);
  NhThreadPrivate* saved = nhDupThreadPrivate(caller);  // to restore for later tests
  ASSERT_NE(saved, nullptr);
  caller->dCoincidentTol = 1e-4;
  caller->iSamplingDensity = 33;
  erPush("caller", 7, "before the region");

  NhThreadPrivate* snapshot = nhDupThreadPrivate(caller);
  ASSERT_NE(snapshot, nullptr);
  constexpr int kThreads = 4;
  std::vector<double> seenTol(kThreads, -1.0);
  std::vector<int32_t> seenEntries(kThreads, -1);
#pragma omp parallel num_threads(kThreads)
  {
    const int t = omp_get_thread_num();
    NhThreadPrivate* const own = nhGetThreadPrivateStorage();
    nhSetThreadPrivate(caller, own);
    // The caller's thread works on the record the others copy from: all copies
    // must be done before anyone changes it.
#pragma omp barrier
    seenTol[t] = own->dCoincidentTol;
    own->dCoincidentTol = 0.5 + t;
    own->iSamplingDensity = 100 + t;
    erPush("worker", t, "inside the region");
    seenEntries[t] = own->zErrorRecord.nNumEntry;
    nhSetThreadPrivate(nullptr, own);
  }
  nhSetThreadPrivate(snapshot, caller);
  nhFreeThreadPrivate(&snapshot);

  for (int t = 0; t < kThreads; ++t) {
    SCOPED_TRACE(t);
    EXPECT_EQ(seenTol[t], 1e-4) << "each thread starts from the caller's record";
    EXPECT_EQ(seenEntries[t], 2) << "with the caller's stack";
  }
  EXPECT_EQ(caller->dCoincidentTol, 1e-4);
  EXPECT_EQ(caller->iSamplingDensity, 33);
  ASSERT_EQ(caller->zErrorRecord.nNumEntry, 1);
  EXPECT_STREQ(caller->zErrorRecord.azEntry[0].szFuncName, "caller");
  EXPECT_EQ(caller->zErrorRecord.azEntry[0].iCode, 7);

  nhSetThreadPrivateSettings(saved, caller);
  nhFreeThreadPrivate(&saved);
}

TEST(nh_ThreadPrivateStorage, SingleThreadingSharesOneRecordOwnedByItsInitialiser) {
  NhThreadPrivateStorage storage;
  storage.SetImpl(nhNewSingleThreadingImpl());
  ASSERT_NE(storage.GetImpl(), nullptr);
  storage.GetImpl()->Initialize();
  NhThreadPrivate* const shared = storage.GetThreadPrivate();
  ASSERT_NE(shared, nullptr);
  EXPECT_EQ(shared->iOwnerThreadId, pfGetCurrentThreadId());
  EXPECT_EQ(shared->iSamplingDensity, 20);
  NhThreadPrivate* seenByOther = nullptr;
  std::thread([&] { seenByOther = storage.GetThreadPrivate(); }).join();
  EXPECT_EQ(seenByOther, shared);
  ASSERT_NE(nhAllocThreadLocalBufferMemory(&shared->zCurveBuffer, 10), nullptr);
  storage.Reset();  // frees the buffer (sanitizer build)
  EXPECT_EQ(storage.GetThreadPrivate(), nullptr);
}

TEST(nh_ThreadPrivateStorage, MultiThreadingFinalizeFreesTheCallersRecord) {
  NhThreadPrivateStorage storage;
  EXPECT_EQ(storage.GetThreadPrivate(), nullptr) << "no implementation, no record";
  storage.SetImpl(nhNewMultiThreadingImpl());
  storage.GetImpl()->Initialize();
  NhThreadPrivate* const r = storage.GetThreadPrivate();
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(storage.GetThreadPrivate(), r);
  EXPECT_EQ(r->iOwnerThreadId, -1);
  ASSERT_NE(nhAllocThreadLocalBufferMemory(&r->zSurfBuffer, 10), nullptr);
  // Leaving the scope finalises: the sanitizer build reports the record if it leaks.
}

// A worker pool outlives the slot: freeing it runs no destructor for the other
// live threads, so their records must go with the storage (the sanitizer build
// reports the worker's record if it leaks, or a use after it is freed).
TEST(nh_ThreadPrivateStorage, MultiThreadingFinalizeFreesLiveWorkersRecords) {
  NhThreadPrivateStorage storage;
  storage.SetImpl(nhNewMultiThreadingImpl());
  storage.GetImpl()->Initialize();
  std::atomic<int> iStep{0};
  NhThreadPrivate* pzWorkerRecord = nullptr;
  NhThreadPrivate* pzAfterReset = nullptr;
  std::thread zWorker([&] {
    pzWorkerRecord = storage.GetThreadPrivate();
    ASSERT_NE(nhAllocThreadLocalBufferMemory(&pzWorkerRecord->zCurveBuffer, 10), nullptr);
    iStep = 1;
    while (iStep.load() != 2) std::this_thread::yield();
    pzAfterReset = storage.GetThreadPrivate();
  });
  while (iStep.load() != 1) std::this_thread::yield();
  EXPECT_NE(pzWorkerRecord, nullptr);
  storage.Reset();
  iStep = 2;
  zWorker.join();
  EXPECT_EQ(pzAfterReset, nullptr) << "no implementation, no record";
}

TEST(nh_ThreadPrivate, ModifyCallBackIsCalledWithTheTracker) {
  static NH_MODIFY_TRACKER* s_seen = nullptr;
  static int s_calls = 0;
  NhModifyCallBack* const slot = nhRefModifyCallBack();
  ASSERT_NE(slot, nullptr);
  const NhModifyCallBack old = *slot;
  NH_MODIFY_TRACKER tracker{};
  nhCallModifyCallBack(&tracker);  // the default does nothing

  *slot = [](NH_MODIFY_TRACKER* t) {
    s_seen = t;
    ++s_calls;
  };
  nhCallModifyCallBack(&tracker);
  EXPECT_EQ(s_seen, &tracker);
  EXPECT_EQ(s_calls, 1);
  *slot = nullptr;
  nhCallModifyCallBack(&tracker);
  EXPECT_EQ(s_calls, 1) << "a null callback is not called";
  *slot = old;
}

TEST(nh_ThreadPrivate, SetModifyCallBackReturnsThePreviousOneAndNullCountsAsUnset) {
  const NhModifyCallBack pfnDefault = *nhRefModifyCallBack();
  EXPECT_EQ(nhIsModifyCallBackSet(), 1) << "the default do-nothing callback counts as set";
  EXPECT_EQ(nhSetModifyCallBack(nullptr), pfnDefault);
  EXPECT_EQ(nhIsModifyCallBackSet(), 0);
  const NhModifyCallBack pfnOwn = [](NH_MODIFY_TRACKER*) {};
  EXPECT_EQ(nhSetModifyCallBack(pfnOwn), nullptr);
  EXPECT_EQ(*nhRefModifyCallBack(), pfnOwn);
  EXPECT_EQ(nhSetModifyCallBack(pfnDefault), pfnOwn);
}

}  // namespace nh_ThreadPrivate_test
