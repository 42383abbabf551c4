#include "geometry_core/uv_ParamCurve.h"

#include <gtest/gtest.h>

#include <numbers>

#include "UvFixtures.h"
#include "geometry_core/gm_PointDistance.h"
#include "geometry_core/nf_IsoBasis.h"
#include "geometry_core/nw_ControlPoint.h"
#include "geometry_core/uv_CalcCrvLen.h"
#include "geometry_core/uv_CurveSettings.h"
#include "support/ErTestSupport.h"

namespace uv_ParamCurve_test {

using Scope = test::UvChainScope;

using test::UvImageDeviation;

test::SurfacePtr UnitPlane() {
  auto s = test::MakeSurface(
      2, 2, 2, 2, [](int i, int j) { return std::vector<double>{4.0 * i, 3.0 * j, 1.0, 1}; }, {0, 0, 1, 1},
      {0, 0, 1, 1});
  s->type = 1;
  s->uratflg = s->vratflg = 0;
  return s;
}

test::CurvePtr Iso(NF_SURFACE* s, int dir, double value) {
  NW_CURVE* raw = nullptr;
  nfcNbsUvv(test::kTol, dir, dir == 1 ? value : 0.0, dir == 1 ? 0.0 : value, s, &raw);
  return test::CurvePtr(raw);
}

TEST(uvMkPCr2, CurvesOnSurfacesStayWithinTheFittingTolerance) {
  Scope scope;
  auto plane = UnitPlane();
  auto wavy = test::MakeWavyBicubic();
  auto cyl = test::MakeFullCylinder(1.0, 2.0);
  auto sphere = test::MakeFullSphere();
  auto planeLine = test::MakeCurve(2, {0.4, 0.3, 1, 1, 3.6, 2.7, 1, 1}, {0, 0, 2, 2}, 3, 0);
  auto edge = Iso(wavy.get(), 2, 0.0);  // the edge v = 0
  auto inner = Iso(wavy.get(), 1, 0.37);
  const double w = std::sqrt(0.5);
  auto fromSeam = test::MakeCurve(3, {1, 0, 0.3, 1, 1, 1, 0.6, w, 0, 1, 0.9, 1}, {0, 0, 0, 1, 1, 1});
  auto meridian = Iso(sphere.get(), 2, 0.3);
  struct Case {
    const char* what;
    NF_SURFACE* s;
    NW_CURVE* c;
    int32_t boundary;
    bool keepsKnots;
  } cases[] = {
      {"line on a plane patch", plane.get(), planeLine.get(), 0, true},
      {"edge of a freeform patch", wavy.get(), edge.get(), 3, true},
      {"iso curve of a bicubic", wavy.get(), inner.get(), 0, false},
      {"quarter circle from the cylinder seam", cyl.get(), fromSeam.get(), 0, false},
      {"sphere meridian through both poles", sphere.get(), meridian.get(), 0, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    test::ScopedErrorRecord record;
    NW_CURVE* raw = nullptr;
    double accuracy = -1;
    int32_t pole = -1, seam = -1;
    const int rc = uvMkPCr2(0, k.s, k.c, k.boundary, &raw, &accuracy, &pole, &seam);
    test::CurvePtr uv(raw);
    ASSERT_EQ(rc, 0) << ::testing::PrintToString(test::PopAllMessages());
    ASSERT_NE(uv, nullptr);
    EXPECT_EQ(uv->dim, 2);
    EXPECT_LT(UvImageDeviation(k.s, k.c, uv.get()), 1e-3);
    if (k.keepsKnots) {
      EXPECT_EQ(uv->knot[0], k.c->knot[0]);
      EXPECT_EQ(uv->knot[uv->mord + uv->ncpnt - 1], k.c->knot[k.c->mord + k.c->ncpnt - 1]);
    }
  }
}

TEST(uvMkPCr2, CurveOnTheSeamComesOutOnOneSide) {
  Scope scope;
  auto cyl = test::MakeFullCylinder(1.0, 2.0);
  auto onSeam = test::MakeCurve(2, {1, 0, 0.2, 1, 1, 0, 1.8, 1}, {0, 0, 1, 1}, 3, 0);
  NW_CURVE* raw = nullptr;
  double accuracy = -1;
  int32_t pole = -1, seam = -1;
  ASSERT_EQ(uvMkPCr2(0, cyl.get(), onSeam.get(), 0, &raw, &accuracy, &pole, &seam), 0);
  test::CurvePtr uv(raw);
  double first[4];
  nwGtXYZW(uv.get(), 0, first);
  EXPECT_TRUE(first[0] == 0.0 || first[0] == 1.0);
  for (int32_t i = 1; i < uv->ncpnt; ++i) {
    double p[4];
    nwGtXYZW(uv.get(), i, p);
    EXPECT_EQ(p[0], first[0]) << i;
  }
  // A curve crossing the seam has no continuous parameter curve: it is refused.
  const double a = 0.5, w = std::cos(a);
  auto across = test::MakeCurve(
      3, {std::cos(-a), std::sin(-a), 1, 1, 1 / w, 0, 1, w, std::cos(a), std::sin(a), 1, 1}, {0, 0, 0, 1, 1, 1});
  test::ScopedErrorRecord record;
  raw = nullptr;
  EXPECT_EQ(uvMkPCr2(0, cyl.get(), across.get(), 0, &raw, &accuracy, &pole, &seam), 14);
  EXPECT_EQ(raw, nullptr);
}

TEST(uvMkPCr2, ChainsAndRefusals) {
  Scope scope;
  auto wavy = test::MakeWavyBicubic();
  auto other = test::MakeWavyBicubic();
  auto first = Iso(wavy.get(), 2, 0.4);
  NW_CURVE* raw = nullptr;
  double accuracy = -1;
  int32_t pole = -1, seam = -1;
  ASSERT_EQ(uvMkPCr2(0, wavy.get(), first.get(), 0, &raw, &accuracy, &pole, &seam), 0);
  test::CurvePtr uv(raw);
  double end[4];
  nwGtXYZW(uv.get(), uv->ncpnt - 1, end);
  EXPECT_NEAR(nhRefUvCurveThreadState()->refU, end[0] / end[3], 1e-12) << "the chain continues at the end";
  test::ScopedErrorRecord record;
  struct Case {
    const char* what;
    int32_t next;
    NF_SURFACE* s;
    int32_t boundary;
    int status;
  } cases[] = {
      {"next call on another surface", 1, other.get(), 0, 7},
      {"next call flag 2", 2, wavy.get(), 0, 1},
      {"negative boundary flag", 0, wavy.get(), -1, 4},
      {"boundary flag 5", 0, wavy.get(), 5, 4},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    raw = nullptr;
    EXPECT_EQ(uvMkPCr2(k.next, k.s, first.get(), k.boundary, &raw, &accuracy, &pole, &seam), k.status);
    EXPECT_EQ(raw, nullptr);
  }
  EXPECT_EQ(nhRefUvCurveThreadState()->refSurface, wavy.get()) << "a refused call keeps the chain";
  auto nanCurve = Iso(wavy.get(), 2, 0.4);
  nanCurve->knot[5] = std::nan("");
  raw = nullptr;
  EXPECT_EQ(uvMkPCr2(0, wavy.get(), nanCurve.get(), 0, &raw, &accuracy, &pole, &seam), 18);
  EXPECT_EQ(raw, nullptr);
  auto wide = test::MakeSurface(
      2, 2, 2, 2, [](int i, int j) { return std::vector<double>{double(i), double(j), 0, 1}; }, {0, 0, 2, 2},
      {0, 0, 1, 1});
  EXPECT_EQ(uvMkPCr2(0, wide.get(), first.get(), 0, &raw, &accuracy, &pole, &seam), 5);
}

TEST(uvMkPCr2, VariantsShareTheSlotType) {
  const UvCalcFunction all[] = {uvMkPCr2_TMWK, uvMkPCr2_MWK, uvMkPCr2_TMW, uvMkPCr2_MW,
                                uvMkPCr2_TMK,  uvMkPCr2_MK,  uvMkPCr2_TWK, uvMkPCr2_TK};
  Scope scope;
  auto wavy = test::MakeWavyBicubic();
  auto iso = Iso(wavy.get(), 2, 0.6);
  for (UvCalcFunction f : all) {
    *nhRefUvCurveThreadState() = UvCurveThreadState{};
    NW_CURVE* raw = nullptr;
    double accuracy = -1, deviation = -2;
    int32_t pole = -1, seam = -1;
    ASSERT_EQ(f(0, wavy.get(), iso.get(), 0, &raw, &accuracy, &deviation, &pole, &seam), 0);
    test::CurvePtr uv(raw);
    EXPECT_GE(deviation, 0.0);
    EXPECT_LT(UvImageDeviation(wavy.get(), iso.get(), uv.get()), 1e-3);
  }
}

TEST(uvMkPCrv, OlderEntryOnASurfaceWithItsOwnRanges) {
  Scope scope;
  auto s = test::MakeSurface(
      4, 4, 6, 6,
      [](int i, int j) {
        return std::vector<double>{double(i), double(j), 0.3 * std::sin(0.9 * i) * std::cos(0.7 * j), 1.0};
      },
      {2, 2, 2, 2, 3, 4, 5, 5, 5, 5}, {-1, -1, -1, -1, 0, 1, 2, 2, 2, 2});
  NW_CURVE* raw = nullptr;
  nfcNbsUvv(test::kTol, 2, 0.0, 0.5, s.get(), &raw);
  test::CurvePtr iso(raw);
  raw = nullptr;
  double accuracy = -1;
  int32_t pole = -1, seam = -1;
  ASSERT_EQ(uvMkPCrv(s.get(), iso.get(), 0, &raw, &accuracy, &pole, &seam), 0);
  test::CurvePtr uv(raw);
  double p[4];
  nwGtXYZW(uv.get(), 0, p);
  EXPECT_NEAR(p[0], 2.0, 1e-6) << "mapped back onto the surface's own u range";
  EXPECT_NEAR(p[1], 0.5, 1e-6);
}

TEST(uvCalcCrvLen, StraightLineIsExact) {
  test::ScopedTolerance tol;
  auto line = test::MakeCurve(2, {0, 0, 0, 1, 3, 4, 0, 1}, {0, 0, 1, 1}, 3, 0);
  double length = 0.0;
  ASSERT_EQ(uvCalcCrvLen(line.get(), &length), 0);
  EXPECT_NEAR(length, 5.0, 1e-12);
}

}  // namespace uv_ParamCurve_test
