#include "geometry_core/uv_CurveSettings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <thread>

#include "geometry_core/nh_ThreadPrivate.h"

namespace uv_CurveSettings_test {

int g_iCalls = 0;
void CountCall(NH_MODIFY_TRACKER*) { ++g_iCalls; }

/// Installs the counting callback and puts the previous one back.
struct ScopedCounter {
  NhModifyCallBack previous = nhSetModifyCallBack(CountCall);
  ScopedCounter() { g_iCalls = 0; }
  ~ScopedCounter() { nhSetModifyCallBack(previous); }
};

/// Keeps the calling thread's reference state and puts it back.
struct ScopedRefState {
  UvCurveThreadState saved = *uvRefCurveThreadState();
  ~ScopedRefState() { *uvRefCurveThreadState() = saved; }
};

TEST(uv_CurveSettings, RefParamStoresTheEndAndClearsAForcedMode) {
  ScopedRefState keep;
  uvSetRefParamMode(2, 0.25, 0.75);
  EXPECT_EQ(uvGetRefMode(), 2);
  EXPECT_EQ(uvRefCurveThreadState()->refU, 0.25);
  uvSetRefParam(0.5, 0.125);
  EXPECT_EQ(uvGetRefMode(), 0) << "a stored end replaces a forced start";
  EXPECT_EQ(uvRefCurveThreadState()->refU, 0.5);
  EXPECT_EQ(uvRefCurveThreadState()->refV, 0.125);
}

TEST(uv_CurveSettings, WorkerBlockStartsAsACopyOfItsParents) {
  NhThreadPrivate parent{};
  nhSetThreadPrivate(nullptr, &parent);
  EXPECT_EQ(parent.zUvCurveSetting[0], 15);
  EXPECT_EQ(parent.zUvCurveState.refMode, 0);
  EXPECT_EQ(parent.iRecalcSelfInt, 0);
  parent.zUvCurveState.refMode = 3;
  parent.zUvCurveState.refU = 0.5;
  parent.iRecalcSelfInt = 1;
  NhThreadPrivate* worker = nhDupThreadPrivate(&parent);
  ASSERT_NE(worker, nullptr);
  EXPECT_EQ(worker->zUvCurveState.refMode, 3);
  EXPECT_EQ(worker->zUvCurveState.refU, 0.5);
  EXPECT_EQ(worker->iRecalcSelfInt, 1);
  nhFreeThreadPrivate(&worker);
}

TEST(uv_CurveSettings, SetCoordNotifyReportsTheFirstRealChangeOnce) {
  ScopedCounter counter;
  NH_MODIFY_TRACKER tracker{nullptr, 0};
  double slot = 1.5;
  ac_SetCoordNotify(&slot, &tracker, 1.5);
  EXPECT_EQ(g_iCalls, 0) << "the value already stored is no change";
  EXPECT_EQ(tracker.notified, 0);
  ac_SetCoordNotify(&slot, &tracker, 2.0);
  ac_SetCoordNotify(&slot, &tracker, 3.0);
  EXPECT_EQ(g_iCalls, 1);
  EXPECT_EQ(tracker.notified, 1);
  EXPECT_EQ(slot, 3.0);

  NH_MODIFY_TRACKER armed{nullptr, 0};
  double nan_slot = std::numeric_limits<double>::quiet_NaN();
  ac_SetCoordNotify(&nan_slot, &armed, std::numeric_limits<double>::quiet_NaN());
  EXPECT_EQ(g_iCalls, 2) << "a NaN never equals what is stored";
  ac_SetCoordNotify(&slot, nullptr, 4.0);
  EXPECT_EQ(slot, 4.0);
}

}  // namespace uv_CurveSettings_test
