#include "geometry_core/uv_UvCurve.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "UvFixtures.h"
#include "geometry_core/gm_PointDistance.h"
#include "geometry_core/nf_IsoBasis.h"
#include "geometry_core/nw_ControlPoint.h"
#include "geometry_core/uv_CurveSettings.h"
#include "support/ErTestSupport.h"

namespace uv_UvCurve_test {

using TablePtr = test::PassTablePtr;

using Scope = test::UvChainScope;

using test::UvImageDeviation;

struct Made {
  int status;
  test::CurvePtr uv;
  double accuracy = -1, deviation = -1;
  int32_t pole = -1, seam = -1, converged = -2;
};
Made Make(NF_SURFACE* s, NW_CURVE* c, int32_t next = 0) {
  Made m{};
  NW_CURVE* raw = nullptr;
  m.status = uvUVCrv2(next, s, c, 0, &raw, &m.accuracy, &m.deviation, &m.pole, &m.seam, &m.converged);
  m.uv.reset(raw);
  return m;
}

TEST(uvUVCrv2, CurvesOnSurfacesGetAcceptedUvCurves) {
  Scope scope;
  auto wavy = test::MakeWavyBicubic();
  auto cyl = test::MakeFullCylinder(1.0, 2.0);
  auto iso = test::IsoAtV(wavy.get(), 0.4);
  auto helixOnCyl = test::MakeCurve(3, {1, 0, 0.2, 1, 1, 1, 0.4, std::sqrt(0.5), 0, 1, 0.6, 1}, {0, 0, 0, 1, 1, 1});
  struct Case {
    const char* what;
    NF_SURFACE* s;
    NW_CURVE* c;
  } cases[] = {
      {"iso curve of a bicubic", wavy.get(), iso.get()},
      {"quarter circle starting on the seam", cyl.get(), helixOnCyl.get()},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    *nhRefUvCurveThreadState() = UvCurveThreadState{};
    test::ScopedErrorRecord record;
    Made m = Make(k.s, k.c);
    ASSERT_EQ(m.status, 0) << ::testing::PrintToString(test::PopAllMessages());
    EXPECT_EQ(m.converged, 1);
    EXPECT_EQ(m.accuracy, 0.0);
    EXPECT_LT(UvImageDeviation(k.s, k.c, m.uv.get()), 1e-3);
    double end[4];
    nwGtXYZW(m.uv.get(), m.uv->ncpnt - 1, end);
    EXPECT_EQ(nhRefUvCurveThreadState()->refU, end[0]) << "the next curve of the chain starts here";
  }
}

TEST(uvUVCrv2, Refusals) {
  Scope scope;
  auto wavy = test::MakeWavyBicubic();
  auto line = test::MakeCurve(2, {0, 0, 0, 1, 1, 0, 0, 1}, {0, 0, 1, 1}, 3, 0);
  test::ScopedErrorRecord record;
  Made m = Make(wavy.get(), line.get(), 2);
  EXPECT_EQ(m.status, 1);
  EXPECT_EQ(m.uv, nullptr);
  EXPECT_EQ(m.converged, -1);
  const auto lines = test::PopAllMessages();
  EXPECT_TRUE(test::HasLine(lines, "uvUVCrv2|11|next flag not 0, 1."));
  EXPECT_TRUE(test::HasLine(lines, "uvUVCrv2|1|st_uvUVCrv2"));
  ASSERT_EQ(uvSetTryOtherMethod(1), 0);
  EXPECT_EQ(Make(wavy.get(), line.get(), 2).status, 2) << "both methods failed";
  uvSetTryOtherMethod(0);
}

TEST(ap_GetMaxDiv, BoundedAndScaledByThePass) {
  Scope scope;
  auto wavy = test::MakeWavyBicubic();
  auto helix = test::MakeHelixCurve(4, 40);
  TablePtr t(uvAlcPassTable(3));
  t->surface = wavy.get();
  t->count = 3;
  for (int i = 0; i < 3; ++i) {
    t->points[i].u = 0.1 + 0.4 * i;
    t->points[i].v = 0.2 + 0.3 * i;
  }
  int32_t first = 0, second = 0;
  ASSERT_EQ(ap_GetMaxDiv(helix.get(), wavy.get(), t.get(), 0, &first), 0);
  ASSERT_EQ(ap_GetMaxDiv(helix.get(), wavy.get(), t.get(), 1, &second), 0);
  EXPECT_EQ(second, 4 * 3 + 4 * 3 > 12 ? 12 * 4 : 0) << "min(4·3 + 4·3, 6 + 6) × order 4";
  EXPECT_EQ(first, std::min(second * 40, 10000));
  auto big = test::MakeHelixCurve(25, 2000);
  ASSERT_EQ(ap_GetMaxDiv(big.get(), wavy.get(), t.get(), 0, &first), 0);
  EXPECT_EQ(first, 10000) << "saturates instead of overflowing";
}

TEST(ap_SetCodeLength, SpacingAndUniformFallback) {
  Scope scope;
  auto wavy = test::MakeWavyBicubic();
  TablePtr t(uvAlcPassTable(4));
  t->surface = wavy.get();
  t->count = 4;
  const double us[4] = {0.1, 0.2, 0.4, 0.8};
  for (int i = 0; i < 4; ++i) {
    t->points[i].u = us[i];
    t->points[i].v = 0.5;
    t->points[i].t = 2.0 + i;
  }
  ASSERT_EQ(ap_SetCodeLength(t.get(), 0), 0);
  EXPECT_EQ(t->points[0].fitParam, 2.0);
  EXPECT_NEAR(t->points[1].fitParam, 2.0 + 3.0 / 7.0, 1e-12) << "UV chord lengths";
  EXPECT_EQ(t->points[3].fitParam, 5.0);
  for (int i = 0; i < 4; ++i) t->points[i].u = 0.3;
  ASSERT_EQ(ap_SetCodeLength(t.get(), 0), 0);
  EXPECT_EQ(t->points[1].fitParam, 3.0) << "coinciding points fall back to uniform values";
  EXPECT_EQ(t->points[3].fitParam, 5.0);
}

TEST(uvCpPass, SettledIntervalsAreCopiedAndTheTableIsSizedByWhatIsWritten) {
  Scope scope;
  auto wavy = test::MakeWavyBicubic();
  TablePtr t(uvAlcPassTable(5));
  t->surface = wavy.get();
  t->count = 5;
  for (int i = 0; i < 5; ++i) {
    t->points[i].u = 0.1 * (i + 1);
    t->points[i].v = 0.5;
    t->points[i].insertMark = 1;
    t->points[i].useCount = 2;  // disagrees with insertMark: no midpoint is written
  }
  double D = 0.0;
  UvPassPointTable* raw = nullptr;
  ASSERT_EQ(uvCpPass(t.get(), &raw, &D), 0);
  TablePtr q(raw);
  ASSERT_EQ(q->count, 5);
  EXPECT_LE(q->capacity, 5 + 4);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(q->points[i].insertMark, i < 4 ? 1 : 0);
}

}  // namespace uv_UvCurve_test
