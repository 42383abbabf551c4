#include "geometry_core/nh_ModifyTracker.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "geometry_core/nh_ThreadPrivate.h"
#include "geometry_core/nh_TrackerAccess.h"
#include "support/RecordTestSupport.h"

namespace nh_ModifyTracker_test {

TEST(nh_ModifyTracker, InitLeavesNothingToReport) {
  NH_MODIFY_TRACKER t{reinterpret_cast<void*>(0x10), 0};
  nhInitChangeTracker(&t);
  EXPECT_EQ(t.owner, nullptr);
  EXPECT_EQ(t.notified, 1);
  test::ScopedModifyRecorder recorder;
  double value = 1.0;
  nhTrackedSet(&t, &value, 2.0);
  EXPECT_EQ(value, 2.0);
  EXPECT_EQ(recorder.Count(), 0u);
}

TEST(nh_ModifyTracker, ArmedTrackerReportsOnlyARealFirstChange) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    const char* what;
    double stored, written;
    bool reported;
  };
  const Case cases[] = {
      {"same value", 1.5, 1.5, false},
      {"+0 over -0", -0.0, 0.0, false},
      {"different value", 1.5, 2.5, true},
      {"NaN over NaN", nan, nan, true},
      {"number over NaN", nan, 1.0, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    test::ScopedModifyRecorder recorder;
    NH_MODIFY_TRACKER t{};
    test::Arm(&t);
    double value = k.stored;
    nhTrackedSet(&t, &value, k.written);
    EXPECT_EQ(recorder.Count(), k.reported ? 1u : 0u);
    EXPECT_EQ(t.notified, k.reported ? 1 : 0);
    if (k.reported) {
      EXPECT_EQ(test::ScopedModifyRecorder::Calls()[0], &t);
    }
  }
}

TEST(nh_ModifyTracker, FiresOncePerArming) {
  test::ScopedModifyRecorder recorder;
  NH_MODIFY_TRACKER t{};
  test::Arm(&t);
  int32_t order = 2;
  double* array = nullptr;
  double knot = 0.0;
  nhTrackedSet(&t, &order, 3);
  nhTrackedSet(&t, &array, &knot);
  nhReportBulkChange(&t);
  EXPECT_EQ(recorder.Count(), 1u);
  EXPECT_EQ(order, 3);
  EXPECT_EQ(array, &knot);
  test::Arm(&t);  // the owner arms the next report
  nhTrackedSet(&t, &order, 4);
  EXPECT_EQ(recorder.Count(), 2u);
}

TEST(nh_ModifyTracker, NullCallbackStillMarksTheChange) {
  NhModifyCallBack* slot = nhRefModifyCallBack();
  const NhModifyCallBack old = *slot;
  *slot = nullptr;
  NH_MODIFY_TRACKER t{};
  test::Arm(&t);
  double value = 0.0;
  nhTrackedSet(&t, &value, 1.0);
  EXPECT_EQ(t.notified, 1);
  *slot = old;
}

TEST(nh_ModifyTracker, TrackedRefOperations) {
  test::ScopedModifyRecorder recorder;
  NH_MODIFY_TRACKER t{};
  double a = 6.0;
  double b = 6.0;
  NhTrackedRef<double> ra(&a, &t);
  const NhTrackedRef<double> rb(&b, &t);

  test::Arm(&t);
  ra = rb;  // copies the value, which is the same
  ra *= 1.0;
  ra /= 1.0;
  EXPECT_EQ(recorder.Count(), 0u);
  ra *= 2.0;
  EXPECT_EQ(a, 12.0);
  EXPECT_EQ(recorder.Count(), 1u);

  test::Arm(&t);
  ra /= 4.0;
  EXPECT_EQ(a, 3.0);
  EXPECT_EQ(recorder.Count(), 2u);

  test::Arm(&t);
  ra = rb;
  EXPECT_EQ(a, 6.0);
  EXPECT_EQ(recorder.Count(), 3u);

  // Getting an array for writing reports even when nothing then changes.
  test::Arm(&t);
  double* raw = ra.GetForWriting();
  *raw = 6.0;
  EXPECT_EQ(recorder.Count(), 4u);
}

}  // namespace nh_ModifyTracker_test

namespace nh_ModifyTracker_test {

TEST(nh_ModifyTracker, DataModelArmsAndDisarmsThroughTheSetters) {
  test::SurfacePtr s = test::MakeSurface();
  test::CurvePtr c = test::MakeCubic();
  int owner = 0;
  nfSetTrackerOwner(s.get(), &owner);
  nwSetTrackerOwner(c.get(), &owner);
  EXPECT_EQ(s->tracker.owner, &owner);
  EXPECT_EQ(c->tracker.owner, &owner);

  test::ScopedModifyRecorder recorder;
  nfSetTrackerReported(s.get(), 0);
  nwSetTrackerReported(c.get(), 0);
  nhTrackedSet(&s->tracker, &s->uclsflg, 7);
  nhTrackedSet(&s->tracker, &s->vclsflg, 7);  // reported already: no second call
  nhTrackedSet(&c->tracker, &c->clsflg, 7);
  EXPECT_EQ(recorder.Count(), 2u);

  // Any non-zero flag disarms; a null record is ignored.
  nfSetTrackerReported(s.get(), 0);
  nfSetTrackerReported(s.get(), 5);
  EXPECT_EQ(s->tracker.notified, 1);
  nhTrackedSet(&s->tracker, &s->uclsflg, 8);
  EXPECT_EQ(recorder.Count(), 2u);
  nfSetTrackerReported(nullptr, 0);
  nwSetTrackerOwner(nullptr, &owner);
}

}  // namespace nh_ModifyTracker_test
