#include "geometry_core/uv_AccuracyCheck.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "UvFixtures.h"
#include "geometry_core/nf_IsoBasis.h"
#include "geometry_core/nw_ControlPoint.h"
#include "geometry_core/uv_PoleFlags.h"
#include "geometry_core/uv_UvFit.h"
#include "support/ErTestSupport.h"

namespace uv_AccuracyCheck_test {

using TablePtr = test::PassTablePtr;

using Scope = test::UvChainScope;

TEST(ap_GetIs, IntervalOfAValue) {
  test::ScopedTolerance tol;
  const double values[3] = {0, 1, 2};
  struct Case {
    double value;
    int status, index;
  } cases[] = {{1.5, 0, 1}, {2.0, 0, 1}, {2.0 + 0.5e-12, 0, 1}, {0.0, 0, 0}, {2.1, 2, -1}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.value);
    test::ScopedErrorRecord record;
    int32_t index = -1;
    EXPECT_EQ(ap_GetIs(k.value, 3, values, &index), k.status);
    if (k.status == 0) EXPECT_EQ(index, k.index);
  }
}

/// The sampled and the fitted table of the iso curve v = 0.4 and the fitted UV curve.
struct Fixture {
  test::SurfacePtr s = test::MakeWavyBicubic();
  test::CurvePtr iso;
  TablePtr P, F;
  test::CurvePtr uv;
  Fixture() {
    NW_CURVE* raw = nullptr;
    nfcNbsUvv(test::kTol, 2, 0.0, 0.4, s.get(), &raw);
    iso.reset(raw);
    UvPassPointTable* t = nullptr;
    double maxDist = -1;
    uvMkPas2(0, s.get(), iso.get(), 1, 1, &t, &maxDist);
    P.reset(t);
    int32_t pole = 0, seam = 0;
    t = nullptr;
    uvPtDetm(P.get(), &t, &pole, &seam);
    F.reset(t);
    for (int32_t i = 0; i < F->count; ++i) F->points[i].fitParam = F->points[i].t;
    raw = nullptr;
    uvMkNbs2(F.get(), &raw);
    uv.reset(raw);
  }
  int Check(double tolerance, int32_t stopAtFirst, int32_t* failures, int32_t* kind, double* gap) {
    return uvChkApx(iso.get(), s.get(), P.get(), F.get(), uv.get(), tolerance, 1, 0, 0, stopAtFirst, 0, 0, failures,
                    kind, gap);
  }
};

TEST(uvChkApx, GoodCurvePassesAndIsNotCheckedAgain) {
  Scope scope;
  Fixture f;
  ASSERT_NE(f.uv, nullptr);
  int32_t failures = -1, kind = -1;
  double gap = -1;
  ASSERT_EQ(f.Check(1e-3, 0, &failures, &kind, &gap), 0);
  EXPECT_EQ(failures, 0);
  EXPECT_EQ(kind, 0);
  EXPECT_LT(gap, 1e-6);
  for (int32_t i = 0; i + 1 < f.P->count; ++i) {
    EXPECT_EQ(f.P->points[i].insertMark, 1) << i;
    EXPECT_EQ(f.P->points[i].useCount, 1) << i;
  }
  // A curve moved away now: the verified segments are not looked at again.
  double h[4];
  nwGtXYZW(f.uv.get(), 2, h);
  h[1] += 0.2;
  nwStXYZW(f.uv.get(), 2, h);
  ASSERT_EQ(f.Check(1e-3, 0, &failures, &kind, &gap), 0);
  EXPECT_EQ(failures, 0);
}

TEST(uvChkApx, SegmentsAwayFromTheCurveAreMarked) {
  Scope scope;
  for (int32_t stop : {0, 1}) {
    SCOPED_TRACE(stop);
    Fixture f;
    double h[4];
    nwGtXYZW(f.uv.get(), 3, h);
    h[1] += 0.05;
    nwStXYZW(f.uv.get(), 3, h);
    int32_t failures = -1, kind = -1;
    double gap = -1;
    ASSERT_EQ(f.Check(1e-3, stop, &failures, &kind, &gap), 0);
    if (stop == 1) EXPECT_EQ(failures, 1);
    else EXPECT_GT(failures, 1);
    EXPECT_EQ(kind, 0);
    int32_t marked = 0;
    for (int32_t i = 0; i + 1 < f.P->count; ++i) {
      if (f.P->points[i].useCount == 2) {
        ++marked;
        EXPECT_EQ(f.P->points[i].insertMark, 0);
      }
    }
    EXPECT_EQ(marked, failures);
  }
}

TEST(uvCkPtOnUv, FootOnTheImageOfTheUvCurve) {
  Scope scope;
  Fixture f;
  const auto p = test::SurfacePoint(f.s.get(), 0.55, 0.4);
  double foot[3], d = -1;
  ASSERT_EQ(uvCkPtOnUv(p.data(), f.s.get(), f.uv.get(), 0.5, 0.1, 1e-6, foot, &d), 0);
  EXPECT_LT(d, 1e-5);
  test::ScopedErrorRecord record;
  EXPECT_EQ(uvCkPtOnUv(p.data(), f.s.get(), f.uv.get(), 0.5, 0.1, 1e-6, nullptr, &d), 1);
}

}  // namespace uv_AccuracyCheck_test
