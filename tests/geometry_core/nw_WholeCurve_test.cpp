#include "geometry_core/nw_WholeCurve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "geometry_core/ac_AnalyticParam.h"
#include "geometry_core/nf_Analytic.h"
#include "geometry_core/nh_CurveSwitch.h"
#include "geometry_core/nw_AnalyticForm.h"
#include "geometry_core/nw_CurveBox.h"
#include "geometry_core/nw_CurveEval.h"
#include "geometry_core/nw_CurveStorage.h"
#include "GeoFixtures.h"
#include "support/ErTestSupport.h"

namespace nw_WholeCurve_test {

using test::CurvePtr;
using test::ErEntryCopy;
using test::kTol;

void PointAt(const NW_CURVE* c, double t, double out[3]) {
  ASSERT_EQ(nwGtPtVc(kTol, 0, t, c, out, nullptr, nullptr), 0);
}

double Dist(const double a[3], const double b[3]) { return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]); }

/// A rational cubic over [2, 5] with uneven weights.
CurvePtr MakeRationalCubic() {
  return test::MakeCurve(4, {0, 0, 0, 1, 1, 2, 0.5, 2, 3, 2, 1, 0.5, 4, -1, 2, 1, 5, 0, 1, 3},
                         {2, 2, 2, 2, 3.5, 5, 5, 5, 5});
}

int32_t NumEntries() {
  int32_t n = 0;
  erGetNumEntry(&n);
  return n;
}

struct nw_WholeCurveTest : ::testing::Test {
  test::ScopedErrorRecord record;
  test::ScopedTolerance tolerance;
};

TEST_F(nw_WholeCurveTest, ReverseRunsBackwardsFromZero) {
  CurvePtr c = MakeRationalCubic();
  c->type = 0;
  c->clsflg = 0;
  c->plnflg = 0;
  NW_CURVE* raw = nullptr;
  ASSERT_EQ(nwRevNbs(c.get(), &raw), 0);
  const CurvePtr rev(raw);
  EXPECT_EQ(rev->knot[rev->mord - 1], 0.0);
  EXPECT_EQ(rev->knot[rev->ncpnt], 3.0);
  for (double s : {0.0, 0.4, 1.5, 2.9, 3.0}) {
    double p[3];
    double q[3];
    PointAt(rev.get(), s, p);
    PointAt(c.get(), 5.0 - s, q);
    EXPECT_LT(Dist(p, q), 1e-12) << s;
  }
  EXPECT_EQ(rev->clsflg, 0);
  EXPECT_EQ(rev->plnflg, 0);
  EXPECT_EQ(nwRevNbs(nullptr, &raw), 1);
  raw = c.get();
  EXPECT_EQ(nwRevNbs(c.get(), &raw), 2);
  EXPECT_EQ(test::PopEntry(), (ErEntryCopy{"nwRevNbs", 2, "illegal inputs (revcrvpp != NULL)"}));
}

TEST_F(nw_WholeCurveTest, DegenerateWhenEveryPointFitsInATinyBox) {
  struct Case {
    const char* what;
    std::vector<double> xyzw;
    int code;
    int32_t degn;
  };
  const Case cases[] = {
      {"points within 1e-5", {1, 1, 1, 2, 1 + 1e-5, 1, 1, 1, 1, 1 - 1e-5, 1, 1}, 0, 1},
      {"a segment of 1e-3", {0, 0, 0, 1, 5e-4, 0, 0, 1, 1e-3, 0, 0, 1}, 0, 0},
      {"first weight zero", {0, 0, 0, 0, 1, 0, 0, 1, 2, 0, 0, 1}, 2, 0},
      {"later weight zero", {0, 0, 0, 1, 1, 0, 0, 0, 2, 0, 0, 1}, 3, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    std::vector<double> hom(k.xyzw);
    NW_CURVE* raw = nullptr;
    ASSERT_EQ(nwAlcNbs2(2, 3, 3, 1, &raw), 0);
    const CurvePtr c(raw);
    for (int i = 0; i < 3; ++i) {
      for (int j = 0; j < 3; ++j) c->cpnt[4 * i + j] = hom[4 * i + j] * hom[4 * i + 3];
      c->cpnt[4 * i + 3] = hom[4 * i + 3];
    }
    int32_t degn = -1;
    EXPECT_EQ(nwCvDegn(c.get(), &degn), k.code);
    if (k.code == 0) {
      EXPECT_EQ(degn, k.degn);
    } else {
      EXPECT_EQ(test::PopEntry(), (ErEntryCopy{"nwCvDegn", k.code, "invalid weight (zero or negative)"}));
    }
  }
}

TEST_F(nw_WholeCurveTest, StorageConversion) {
  {
    SCOPED_TRACE("rational 3-D to non-rational 2-D divides by the weights and drops z");
    CurvePtr c = MakeRationalCubic();
    int32_t attached = 0;
    ASSERT_EQ(nwAtcDBR(c.get(), &attached), 0);
    ASSERT_EQ(nwMdDmRtCp(kTol, 2, 0, c.get()), 0);
    EXPECT_EQ(c->dim, 2);
    EXPECT_EQ(c->ratflg, 0);
    EXPECT_EQ(c->deBoorCox, nullptr);
    const std::vector<double> xy(c->cpnt, c->cpnt + 10);
    EXPECT_EQ(xy, (std::vector<double>{0, 0, 1, 2, 3, 2, 4, -1, 5, 0}));
  }
  {
    SCOPED_TRACE("2-D to 3-D storage and back keeps the curve");
    CurvePtr c = test::MakeCurve(3, {0, 0, 0, 1, 1, 2, 0, 1, 3, 1, 0, 1}, {0, 0, 0, 1, 1, 1}, 2, 0);
    double before[3];
    PointAt(c.get(), 0.3, before);
    ASSERT_EQ(nwSetDimension(kTol, 3, c.get()), 0);
    EXPECT_EQ((std::vector<double>(c->cpnt, c->cpnt + 4)), (std::vector<double>{0, 0, 0, 1}));
    ASSERT_EQ(nwSetRational(kTol, 1, c.get()), 0);
    ASSERT_EQ(nwSetDimension(kTol, 2, c.get()), 0);
    EXPECT_EQ((std::vector<double>(c->cpnt, c->cpnt + 3)), (std::vector<double>{0, 0, 1}));
    double after[3];
    PointAt(c.get(), 0.3, after);
    EXPECT_LT(Dist(before, after), 1e-15);
  }
  {
    SCOPED_TRACE("same storage size: flags only, no report");
    CurvePtr c = MakeRationalCubic();
    const test::ScopedModifyRecorder recorder;
    test::Arm(&c->tracker);
    ASSERT_EQ(nwSetRational(kTol, 1, c.get()), 0);
    EXPECT_EQ(recorder.Count(), 0u);
    ASSERT_EQ(nwSetRational(kTol, 0, c.get()), 0);
    EXPECT_EQ(recorder.Count(), 1u);
    EXPECT_EQ(c->cpnt[7], 2.0);  // the weight stays stored
  }
  {
    SCOPED_TRACE("a zero weight refuses the conversion and leaves the curve");
    CurvePtr c = MakeRationalCubic();
    c->cpnt[7] = 0.0;
    const double* before = c->cpnt;
    EXPECT_EQ(nwMdDmRtCp(kTol, 2, 0, c.get()), 5);
    EXPECT_EQ(test::PopEntry(), (ErEntryCopy{"nwMdDmRtCp", 5, "zero weight"}));
    EXPECT_EQ(c->cpnt, before);
    EXPECT_EQ(c->dim, 3);
    EXPECT_EQ(c->ratflg, 1);
  }
}

TEST_F(nw_WholeCurveTest, ScaleAndMoveKeepWeights) {
  CurvePtr c = MakeRationalCubic();
  NW_CURVE* raw = nullptr;
  ASSERT_EQ(nwCpyNbs(c.get(), &raw), 0);
  const CurvePtr original(raw);
  NW_CIRCLE* form = nullptr;
  const double o[3] = {0, 0, 0};
  const double u[3] = {1, 0, 0};
  const double v[3] = {0, 1, 0};
  ASSERT_EQ(nwSetCir(o, u, v, 1.0, 0.0, 1.0, &form), 0);
  c->cvgeom = form;

  const double fixed[3] = {1.0, -2.0, 0.5};
  const double factors[3] = {2.0, 0.5, -1.0};
  ASSERT_EQ(nwSclNbs(nullptr, c.get(), fixed, factors), 0);
  EXPECT_EQ(c->cvgeom, nullptr);
  const double move[3] = {0.25, -3.0, 7.0};
  ASSERT_EQ(nwMovNbs(nullptr, c.get(), move), 0);
  for (int i = 0; i < c->ncpnt; ++i) EXPECT_EQ(c->cpnt[4 * i + 3], original->cpnt[4 * i + 3]);
  for (double t : {2.0, 2.7, 4.1, 5.0}) {
    double p[3];
    double q[3];
    PointAt(original.get(), t, p);
    PointAt(c.get(), t, q);
    for (int j = 0; j < 3; ++j) EXPECT_NEAR(q[j], fixed[j] + factors[j] * (p[j] - fixed[j]) + move[j], 1e-12);
  }
  EXPECT_EQ(nwSclNbs(nullptr, nullptr, fixed, factors), 1);
  EXPECT_EQ(nwMovNbs(nullptr, nullptr, move), 1);
  EXPECT_EQ(test::PopEntry(), (ErEntryCopy{"nwMovNbs", 1, "illegal inputs ( crvp )"}));
}

TEST_F(nw_WholeCurveTest, CoordinateReferences) {
  CurvePtr planar = test::MakeCurve(2, {1, 2, 0, 1, 3, 4, 0, 1}, {0, 0, 1, 1}, 2, 0);
  const test::ScopedModifyRecorder recorder;
  test::Arm(&planar->tracker);
  NhTrackedRef<double> ref(nullptr, nullptr);
  ASSERT_EQ(nwCpRef(&ref, planar.get(), 1, 3), 0);
  EXPECT_EQ(ref.Get(), 1.0);
  ref = 5.0;  // no stored weight: dropped, nothing reported
  ASSERT_EQ(nwCpRef(&ref, planar.get(), 1, 2), 0);
  EXPECT_EQ(ref.Get(), 0.0);
  EXPECT_EQ(recorder.Count(), 0u);
  ASSERT_EQ(nwCpRef(&ref, planar.get(), 1, 1), 0);
  EXPECT_EQ(ref.Get(), 4.0);
  ref = 4.5;
  EXPECT_EQ(planar->cpnt[3], 4.5);
  EXPECT_EQ(recorder.Count(), 1u);
  EXPECT_EQ(nwCpRef(&ref, planar.get(), 2, 0), 2);
  EXPECT_EQ(nwCpRef(&ref, planar.get(), 0, 4), 2);
  EXPECT_EQ(nwCpRef(nullptr, planar.get(), 0, 0), 1);
}

TEST_F(nw_WholeCurveTest, Boxes) {
  const CurvePtr c = MakeRationalCubic();
  double lo[3];
  double hi[3];
  ASSERT_EQ(nwBoxNbs2(kTol, c.get(), 3, lo, hi), 0);
  EXPECT_EQ((std::vector<double>(lo, lo + 3)), (std::vector<double>{0, -1, 0}));
  EXPECT_EQ((std::vector<double>(hi, hi + 3)), (std::vector<double>{5, 2, 2}));
  EXPECT_EQ(nwBoxNbs2(kTol, c.get(), 4, lo, hi), 1);
  EXPECT_EQ(NumEntries(), 0);

  // A piece's box holds every curve point of the piece and no more than the
  // polygon of the piece needs: both orders' roads.
  struct Case {
    const char* what;
    CurvePtr curve;
    double a, b;
  };
  std::vector<Case> cases;
  cases.push_back({"rational cubic", MakeRationalCubic(), 2.3, 3.1});
  cases.push_back({"quadratic arc", test::MakeQuarterCircle(2.0), 0.1, 0.7});
  cases.push_back({"order 6", test::MakeHelixCurve(6, 12), 0.31, 0.38});
  for (Case& k : cases) {
    SCOPED_TRACE(k.what);
    int32_t span = -1;
    for (int32_t i = k.curve->mord - 1; i < k.curve->ncpnt; ++i) {
      if (k.curve->knot[i] <= k.a && k.b <= k.curve->knot[i + 1]) span = i;
    }
    ASSERT_GE(span, 0);
    ASSERT_EQ(nwBoxSeg(kTol, span, k.a, k.b, k.curve.get(), lo, hi), 0);
    double extent = 0.0;
    for (int j = 0; j < 3; ++j) extent = std::max(extent, hi[j] - lo[j]);
    for (int s = 0; s <= 50; ++s) {
      double p[3];
      PointAt(k.curve.get(), k.a + (k.b - k.a) * s / 50.0, p);
      for (int j = 0; j < 3; ++j) {
        EXPECT_GE(p[j], lo[j] - 1e-12);
        EXPECT_LE(p[j], hi[j] + 1e-12);
      }
    }
    // Not the whole curve's box: the piece is small.
    double wlo[3];
    double whi[3];
    ASSERT_EQ(nwBoxNbs2(kTol, k.curve.get(), 3, wlo, whi), 0);
    double whole = 0.0;
    for (int j = 0; j < 3; ++j) whole = std::max(whole, whi[j] - wlo[j]);
    EXPECT_LT(extent, whole);
  }
}

TEST_F(nw_WholeCurveTest, AnalyticValuesAndSwitches) {
  const double o[3] = {1, 2, 3};
  const double u[3] = {2, 0, 0};
  const double v[3] = {0, 3, 0};
  const double n[3] = {0, 0, 4};
  const CurvePtr profile = test::MakeQuarterCircle(1.0);
  NF_HELIX* helix = nullptr;
  ASSERT_EQ(ac_CreateHelix(o, u, v, n, 0.1, 0.2, 0.3, 0.4, profile.get(), 0.5, &helix), 0);
  double go[3];
  double gu[3];
  double gn[3];
  NW_CURVE* copy = nullptr;
  double top = 0, bot = 0, bgn = 0, end = 0, pitch = 0;
  ASSERT_EQ(ac_GetHelixAll(helix, go, gu, nullptr, gn, &copy, &top, &bot, &bgn, &end, &pitch), 0);
  const CurvePtr copied(copy);
  EXPECT_EQ((std::vector<double>(go, go + 3)), (std::vector<double>{1, 2, 3}));
  EXPECT_EQ((std::vector<double>(gu, gu + 3)), (std::vector<double>{1, 0, 0}));  // unitised
  EXPECT_EQ((std::vector<double>(gn, gn + 3)), (std::vector<double>{0, 0, 1}));
  EXPECT_EQ((std::vector<double>{top, bot, bgn, end, pitch}), (std::vector<double>{0.4, 0.3, 0.1, 0.2, 0.5}));
  ASSERT_NE(copied, nullptr);
  EXPECT_NE(copied.get(), helix->curve);
  EXPECT_EQ(copied->ncpnt, profile->ncpnt);
  void* form = helix;
  nfFreGeo(&form);
  EXPECT_EQ(ac_GetHelixAll(nullptr, go, gu, nullptr, gn, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr), 1);
  erClear();
  EXPECT_EQ(ac_GetInfinitePlaneAll(nullptr, go, gu, nullptr, gn), 1);
  EXPECT_EQ(NumEntries(), 0);

  nhSetPassPntSelfIntSwitch(1);
  EXPECT_EQ(*nhRefCptPassFlag(), 1);
  nhSetPassPntSelfIntSwitch(0);
  *nhRefParamRangeFlag() = 1;
  EXPECT_EQ(nhGetRangeRefineSwitch(), 1);
  *nhRefParamRangeFlag() = 0;
  const NF_SURFACE* marker = reinterpret_cast<const NF_SURFACE*>(&o);
  nhSetUvEdgeNextSurf(marker);
  nhSetRecoverNextSurf(marker);
  EXPECT_EQ(nhRefParamCurveState()->pzPrevSurf, marker);
  EXPECT_EQ(nhRefRecoverState()->pzPrevSurf, marker);
  nhSetUvEdgeNextSurf(nullptr);
  nhSetRecoverNextSurf(nullptr);
}

}  // namespace nw_WholeCurve_test
