#include "geometry_core/nw_CurveEval.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "GeoFixtures.h"
#include "geometry_core/nh_ThreadPrivate.h"
#include "geometry_core/nw_BasisTable.h"
#include "geometry_core/nw_KnotSpan.h"
#include "geometry_core/nw_PolyCurve.h"
#include "support/ErTestSupport.h"
#include "support/RecordTestSupport.h"

namespace nw_CurveEval_test {

using test::CurvePtr;
using test::ErEntryCopy;
using test::kTol;

struct nw_CurveEvalTest : ::testing::Test {
  test::ScopedErrorRecord record;
  test::ScopedTolerance tolerance;
};

/// Attaches the polynomial form to the curve (the slot is the curve's cache).
void AttachPoly(NW_CURVE* c) {
  NW_PLCURV* form = nullptr;
  ASSERT_EQ(nwXcnfPl(c, &form), 0);
  c->plcurv = form;
}

CurvePtr Copy(const NW_CURVE* c) {
  NW_CURVE* raw = nullptr;
  nwCpyNbs(c, &raw);
  return CurvePtr(raw);
}

double Dist(const double* a, const double* b) {
  return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) +
                   (a[2] - b[2]) * (a[2] - b[2]));
}
double Len(const double* a) {
  const double zero[3] = {0, 0, 0};
  return Dist(a, zero);
}

struct Eval {
  int status = -99;
  double p[3] = {0, 0, 0};
  double d1[3] = {0, 0, 0};
  double d2[3] = {0, 0, 0};
};
Eval Diff(const NW_CURVE* c, double t) {
  Eval e;
  e.status = nwCvDiff(kTol, 2, t, c, e.p, e.d1, e.d2);
  return e;
}

/// Curves on which the derivative checks run, each with parameters away from knots.
struct CurveCase {
  const char* what;
  std::function<CurvePtr()> make;
  std::vector<double> params;
};

std::vector<CurveCase> DerivativeCases() {
  const std::vector<double> k6 = {0, 0, 0, 0, 0.3, 0.7, 1, 1, 1, 1};
  return {
      {"cubic with two interior knots",
       [k6] {
         return test::MakeCurve(
             4, {0, 0, 0, 1, 1, 2, 0, 1, 2, 2, 1, 1, 3, 0, 2, 1, 4, 1, 1, 1, 5, 3, 0, 1}, k6, 3, 0);
       },
       {0.1, 0.5, 0.9}},
      {"rational cubic",
       [k6] {
         return test::MakeCurve(
             4, {0, 0, 0, 1, 1, 2, 0, 2, 2, 2, 1, 0.5, 3, 0, 2, 3, 4, 1, 1, 1, 5, 3, 0, 1.5}, k6);
       },
       {0.1, 0.5, 0.9}},
      {"quarter circle", [] { return test::MakeQuarterCircle(3.0); }, {0.2, 0.5, 0.8}},
      {"planar rational quadratic",
       [] {
         return test::MakeCurve(3, {0, 0, 0, 1, 1, 2, 0, 3, 2, -1, 0, 0.5, 4, 1, 0, 1},
                                {0, 0, 0, 0.4, 1, 1, 1}, 2, 1);
       },
       {0.2, 0.7}},
      {"planar polyline",
       [] {
         return test::MakeCurve(2, {0, 0, 0, 1, 1, 2, 0, 1, 3, 1, 0, 1}, {0, 0, 0.5, 1, 1}, 2, 0);
       },
       {0.25, 0.75}},
      {"rational quintic with a double knot",
       [] {
         return test::MakeCurve(5, {0, 0,   0, 1, 1, 1, 0, 2, 2, 0, 1, 1, 3, 1,
                                    1, 0.5, 4, 0, 0, 1, 5, 1, 1, 2, 6, 0, 0, 1},
                                {0, 0, 0, 0, 0, 0.5, 0.5, 1, 1, 1, 1, 1});
       },
       {0.25, 0.75}},
  };
}

TEST_F(nw_CurveEvalTest, DerivativesMatchFiniteDifferencesOnBothRoads) {
  constexpr double h = 1e-5;  // central differences: error of order h² · |f'''|
  for (const CurveCase& k : DerivativeCases()) {
    SCOPED_TRACE(k.what);
    const CurvePtr deBoor = k.make();
    ASSERT_NE(deBoor, nullptr);
    const CurvePtr poly = Copy(deBoor.get());
    AttachPoly(poly.get());
    for (const double t : k.params) {
      SCOPED_TRACE(t);
      const Eval e = Diff(deBoor.get(), t);
      ASSERT_EQ(e.status, 0);
      const Eval lo = Diff(deBoor.get(), t - h);
      const Eval hi = Diff(deBoor.get(), t + h);
      for (int c = 0; c < 3; ++c) {
        EXPECT_NEAR(e.d1[c], (hi.p[c] - lo.p[c]) / (2 * h), 1e-6 * (1 + Len(e.d1)));
        EXPECT_NEAR(e.d2[c], (hi.d1[c] - lo.d1[c]) / (2 * h), 1e-5 * (1 + Len(e.d2)));
      }
      const Eval f = Diff(poly.get(), t);
      ASSERT_EQ(f.status, 0);
      EXPECT_LT(Dist(e.p, f.p), 1e-12 * (1 + Len(e.p)));
      EXPECT_LT(Dist(e.d1, f.d1), 1e-11 * (1 + Len(e.d1)));
      EXPECT_LT(Dist(e.d2, f.d2), 1e-10 * (1 + Len(e.d2)));
    }
  }
}

TEST_F(nw_CurveEvalTest, QuarterCircleLiesOnTheCircle) {
  constexpr double r = 3.0;
  const CurvePtr deBoor = test::MakeQuarterCircle(r);
  const CurvePtr poly = Copy(deBoor.get());
  AttachPoly(poly.get());
  for (const NW_CURVE* c : {deBoor.get(), poly.get()}) {
    for (int i = 0; i <= 20; ++i) {
      const double t = i / 20.0;
      SCOPED_TRACE(t);
      double p[3];
      double d1[3];
      double nrm[3];
      ASSERT_EQ(nwGtPtVc(kTol, 2, t, c, p, d1, nrm), 0);
      EXPECT_NEAR(Len(p), r, 1e-12);
      EXPECT_NEAR(p[2], 0.0, 1e-15);
      for (int k = 0; k < 3; ++k) EXPECT_NEAR(nrm[k], -p[k] / r, 1e-12);
    }
  }
  double p[3];
  double cvt[3];
  ASSERT_EQ(nwCvVect(deBoor.get(), 0.3, 0, p, nullptr), 0);
  ASSERT_EQ(nwGetCvt(kTol, 0.3, deBoor.get(), cvt), 0);
  for (int k = 0; k < 3; ++k) EXPECT_NEAR(p[k] + cvt[k], 0.0, 1e-10);  // points at the centre
  EXPECT_NE(deBoor->deBoorCox, nullptr);                               // attached by nwGetCvt
}

TEST_F(nw_CurveEvalTest, KnotsAndRangeEnds) {
  // C0 corner at t = 0.5 (knot of multiplicity 3 on a cubic).
  const CurvePtr c = test::MakeCurve(
      4, {0, 0, 0, 1, 1, 1, 0, 1, 2, 1, 0, 1, 3, 0, 0, 1, 4, 2, 0, 1, 5, 0, 0, 1, 6, 3, 0, 1},
      {0, 0, 0, 0, 0.5, 0.5, 0.5, 1, 1, 1, 1}, 3, 0);
  const CurvePtr poly = Copy(c.get());
  AttachPoly(poly.get());
  constexpr double d = 1e-9;
  const Eval right = Diff(c.get(), 0.5 + d);
  const Eval left = Diff(c.get(), 0.5 - d);
  for (const NW_CURVE* curve : {c.get(), poly.get()}) {
    const Eval at = Diff(curve, 0.5);
    ASSERT_EQ(at.status, 0);
    EXPECT_LT(Dist(at.d1, right.d1), 1e-6);
    EXPECT_GT(Dist(at.d1, left.d1), 1.0);
  }
  Eval side;
  ASSERT_EQ(nwGtPtVP2(kTol, poly->plcurv, 0.5, 1, side.p, side.d1, side.d2), 0);
  EXPECT_LT(Dist(side.d1, left.d1), 1e-6);
  EXPECT_LT(Dist(side.p, Diff(c.get(), 0.5).p), 1e-14);

  // End parameters: the point is the end control point on both roads.
  const double start[3] = {0, 0, 0};
  const double end[3] = {6, 3, 0};
  for (const NW_CURVE* curve : {c.get(), poly.get()}) {
    EXPECT_LT(Dist(Diff(curve, 0.0).p, start), 1e-14);
    EXPECT_LT(Dist(Diff(curve, 1.0).p, end), 1e-14);
  }

  // Outside by less than the underflow tolerance: the de Boor road takes it
  // (the polynomial form has no tolerance and hands over); farther: failure.
  EXPECT_EQ(Diff(c.get(), -0.5e-12).status, 0);
  EXPECT_EQ(Diff(poly.get(), -0.5e-12).status, 0);
  Eval e;
  EXPECT_EQ(nwGtPtVP2(kTol, poly->plcurv, -0.5e-12, 0, e.p, e.d1, e.d2), 5);
  EXPECT_EQ(Diff(c.get(), -1e-9).status, 2);
  EXPECT_EQ(Diff(poly.get(), -1e-9).status, 12);
}

/// A rational quadratic whose weight vanishes at t = 0.5 (weights 1, -1, 1),
/// which nwStNURB2 would refuse, so it is filled in directly.
CurvePtr ZeroWeightCurve() {
  NW_CURVE* raw = nullptr;
  nwAlcNbs2(3, 3, 3, 1, &raw);
  const double cpnt[] = {0, 0, 0, 1, -1, -1, 0, -1, 2, 0, 0, 1};
  const double knot[] = {0, 0, 0, 1, 1, 1};
  nwSetDbl(raw, cpnt, knot);
  return CurvePtr(raw);
}

TEST_F(nw_CurveEvalTest, Statuses) {
  const CurvePtr cubic =
      test::MakeCurve(4, {0, 0, 0, 1, 1, 0, 0, 1, 3, 0, 0, 1, 6, 0, 0, 1}, {0, 0, 0, 0, 1, 1, 1, 1},
                      3, 0);  // straight, non-uniform speed
  const CurvePtr polyline = test::MakeCurve(2, {0, 0, 0, 1, 1, 1, 0, 1}, {0, 0, 1, 1}, 3, 0);
  const CurvePtr withPoly = Copy(cubic.get());
  AttachPoly(withPoly.get());
  const CurvePtr zeroWeight = ZeroWeightCurve();
  NW_DEBOOR* area = nullptr;
  ASSERT_EQ(nwAlcDBR(4, 4, &area), 0);
  double p[3];
  double d1[3];
  double d2[3];
  struct Case {
    const char* what;
    std::function<int()> call;
    int status;
    ErEntryCopy top;
  };
  const Case cases[] = {
      {"null curve",
       [&] { return nwCvDiff(kTol, 0, 0.5, nullptr, p, d1, d2); },
       2,
       {"nwCvDiff", 2, "ap_GtPtVc"}},
      {"request 3, de Boor",
       [&] { return nwCvDiff(kTol, 3, 0.5, cubic.get(), p, d1, d2); },
       2,
       {"nwCvDiff", 2, "ap_GtPtVc"}},
      {"request 3, polynomial",
       [&] { return nwCvDiff(kTol, 3, 0.5, withPoly.get(), p, d1, d2); },
       3,
       {"nwCvDiff", 3, "illegal inputs ( reqflg )"}},
      {"zero weight",
       [&] { return nwCvDiff(kTol, 0, 0.5, zeroWeight.get(), p, d1, d2); },
       2,
       {"nwCvDiff", 2, "ap_GtPtVc"}},
      {"normal of a straight stretch",
       [&] { return nwGtPtVc(kTol, 2, 0.5, cubic.get(), p, d1, d2); },
       3,
       {"nwGtPtVc", 3, "bfVecUnt"}},
      {"nwCvVect null",
       [&] { return nwCvVect(nullptr, 0.5, 0, p, d1); },
       1,
       {"nwCvVect", 1, "illegal inputs ( crvp == NULL )"}},
      {"nwCvVect request 2",
       [&] { return nwCvVect(cubic.get(), 0.5, 2, p, d1); },
       2,
       {"nwCvVect", 2, "invalid request flag(should be 0or1)"}},
      {"nwCvVect out of range",
       [&] { return nwCvVect(cubic.get(), 2.0, 0, p, d1); },
       4,
       {"nwCvVect", 4, "err in nwGtPtVc()"}},
      {"nwDbrVc2 no area",
       [&] { return nwDbrVc2(kTol, 0.5, 3, 0, cubic.get(), nullptr); },
       2,
       {"nwDbrVc2", 2, " illegal inputs ( deboorp )"}},
      {"nwDbrVc2 request = order",
       [&] { return nwDbrVc2(kTol, 0.5, 3, 4, cubic.get(), area); },
       3,
       {"nwDbrVc2", 3, " illegal inputs ( reqflg )"}},
      {"nwDbrVc2 span",
       [&] { return nwDbrVc2(kTol, 0.5, 4, 0, cubic.get(), area); },
       4,
       {"nwDbrVc2", 4, " illegal inputs ( iseg )"}},
      {"nwDbrVc null",
       [&] { return nwDbrVc(kTol, 0.5, 3, 0, nullptr); },
       1,
       {"nwDbrVc", 1, " illegal inputs ( curvp )"}},
      {"nwGetCvt out of range",
       [&] { return nwGetCvt(kTol, 1.5, cubic.get(), d2); },
       21,
       {"nwGetCvt", 21, "ER__GETIS"}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    EXPECT_EQ(k.call(), k.status);
    EXPECT_EQ(test::PopEntry(), k.top);
    erClear();
    // The de Boor road gave its work area back on every path.
    EXPECT_EQ(nhGetCurveThreadLocalBuffer()->bInUse, 0);
  }
  nwFreDBR(&area);

  // The zero-weight report sits below the callers' reports.
  EXPECT_EQ(nwCvDiff(kTol, 0, 0.5, zeroWeight.get(), p, nullptr, nullptr), 2);
  const std::vector<ErEntryCopy> chain = test::DrainEntries();
  ASSERT_GE(chain.size(), 2u);
  EXPECT_EQ(chain[0], (ErEntryCopy{"nwDbrVc2", 9, " Zero-weight control point in the curve"}));
  EXPECT_EQ(p[0], 0.0);  // zeroed before the failure

  // Zero curvature is no error: -1 and the 1/eps vector, no entry.
  double cvt[3];
  EXPECT_EQ(nwGetCvt(kTol, 0.5, cubic.get(), cvt), -1);
  EXPECT_EQ(cvt[0], 1.0 / kTol[1]);
  EXPECT_EQ(test::DrainEntries().size(), 0u);

  // An order-2 curve has no second derivative: the normal is zero, no failure.
  double nrm[3] = {7, 7, 7};
  EXPECT_EQ(nwGtPtVc(kTol, 2, 0.5, polyline.get(), p, d1, nrm), 0);
  EXPECT_EQ(Len(nrm), 0.0);
}

TEST_F(nw_CurveEvalTest, PolynomialFormConversion) {
  const std::vector<double> knot = {0, 0, 0, 0, 1, 2, 2, 2, 2};
  const std::vector<double> pts = {0, 0, 0, 1, 1, 2, 0, 1, 2, 2, 1, 1, 3, 0, 2, 1, 4, 1, 1, 1};
  struct Case {
    const char* what;
    std::vector<double> knot;
    double weight;  // of point 2
    int status;
    int ratflg;
  };
  const Case cases[] = {
      {"clamped, weights 1", knot, 1.0, 0, 0},
      {"one weight 1.0000001", knot, 1.0000001, 0, 1},
      {"not clamped", {0, 1, 2, 3, 4, 5, 6, 7, 8}, 1.0, 32, -1},
      {"decreasing knot", {0, 0, 0, 0, 1.5, 1, 2, 2, 2}, 1.0, 31, -1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    std::vector<double> p = pts;
    p[11] = k.weight;
    NW_CURVE* raw = nullptr;
    nwAlcNbs2(4, 5, 3, 1, &raw);
    const CurvePtr c(raw);
    nwSetDbl(c.get(), p.data(), k.knot.data());
    NW_PLCURV* form = reinterpret_cast<NW_PLCURV*>(0x1);
    EXPECT_EQ(nwXcnfPl(c.get(), &form), k.status);
    if (k.status != 0) {
      EXPECT_EQ(form, nullptr);
      continue;
    }
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->ratflg, k.ratflg);
    EXPECT_EQ(form->nseg, 2);
    EXPECT_EQ(form->deg, 3);
    // Segment ends are the curve points at the span ends.
    for (int s = 0; s < 2; ++s) {
      for (const double t : {form->plseg[s].tbgn, form->plseg[s].tend}) {
        double q[3];
        ASSERT_EQ(nwGtPtVP2(kTol, form, t, s == 0 ? 1 : 0, q, nullptr, nullptr), 0);
        EXPECT_LT(Dist(q, Diff(c.get(), t).p), 1e-14);
      }
    }
    nwFreCvP(&form);
  }
}

TEST_F(nw_CurveEvalTest, BasisTables) {
  const CurvePtr c = test::MakeCurve(
      4, {0, 0, 0, 1, 1, 2, 0, 2, 2, 2, 1, 0.5, 3, 0, 2, 3, 4, 1, 1, 1, 5, 3, 0, 1.5},
      {0, 0, 0, 0, 0.3, 0.3, 1, 1, 1, 1});  // double interior knot
  // Clamped start: (1, 0, 0, 0) on the first span.
  ASSERT_EQ(nwSetBf(kTol, 0.0, 3, c.get()), 0);
  const NW_DEBOOR* d = c->deBoorCox;
  ASSERT_NE(d, nullptr);
  for (int j = 0; j < 4; ++j) EXPECT_EQ(d->bxfunc[3 + j * 4], j == 0 ? 1.0 : 0.0);

  for (const double t : {0.1, 0.3, 0.65}) {
    SCOPED_TRACE(t);
    int32_t iseg = 0;
    ASSERT_EQ(nwGetIs(kTol, t, &iseg, c.get()), 0);
    ASSERT_EQ(nwSetBf(kTol, t, iseg, c.get()), 0);
    double sum = 0;
    for (int j = iseg - 3; j <= iseg; ++j) sum += d->bxfunc[3 + j * 4];
    EXPECT_NEAR(sum, 1.0, 1e-15);

    // Point and derivatives from the tables equal the de Boor ones.
    ASSERT_EQ(nwCalVc(kTol, iseg, 2, c.get()), 0);
    const Eval e = Diff(c.get(), t);
    EXPECT_LT(Dist(d->pt, e.p), 1e-12);
    EXPECT_LT(Dist(d->pt + 3, e.d1), 1e-10);
    EXPECT_LT(Dist(d->pt + 6, e.d2), 1e-9);

    // First derivatives of the basis against differences of the basis.
    constexpr double h = 1e-6;
    double lo[4];
    double hi[4];
    ASSERT_EQ(nwSetBf(kTol, t - h, iseg, c.get()), 0);
    for (int j = 0; j < 4; ++j) lo[j] = d->bxfunc[3 + (iseg - 3 + j) * 4];
    ASSERT_EQ(nwSetBf(kTol, t + h, iseg, c.get()), 0);
    for (int j = 0; j < 4; ++j) hi[j] = d->bxfunc[3 + (iseg - 3 + j) * 4];
    ASSERT_EQ(nwSetBf(kTol, t, iseg, c.get()), 0);
    ASSERT_EQ(nwDrvBf(kTol, iseg, 1, c.get()), 0);
    for (int j = 0; j < 4; ++j)
      EXPECT_NEAR(d->bdfunc[1 + (iseg - 3 + j) * 4], (hi[j] - lo[j]) / (2 * h), 1e-6);
  }
  EXPECT_EQ(nwCalVc(kTol, 3, 4, c.get()), 3);
  EXPECT_EQ(test::PopEntry(), (ErEntryCopy{"nwCalVc", 3, "can't derivative"}));
  EXPECT_EQ(nwSetBf(kTol, 0.5, 9, c.get()), 3);
  EXPECT_EQ(test::PopEntry(), (ErEntryCopy{"nwSetBf", 3, "illegal inputs ( iseg )"}));

  // ir 0 does nothing, not even attach a work area.
  const CurvePtr fresh = test::MakeQuarterCircle(1.0);
  EXPECT_EQ(nwDrvBf(kTol, 2, 0, fresh.get()), 0);
  EXPECT_EQ(fresh->deBoorCox, nullptr);
  EXPECT_EQ(nwDrvBf(kTol, 2, 3, fresh.get()), 4);
}

TEST_F(nw_CurveEvalTest, InvertMatrix) {
  struct Case {
    const char* what;
    int n;
    std::vector<double> a;
    int status;
    std::vector<double> inverse;
  };
  const Case cases[] = {
      {"general", 3, {2, 1, 0, 1, 3, 1, 0, 1, 4}, 0, {}},
      {"permutation: the transpose",
       3,
       {0, 1, 0, 0, 0, 1, 1, 0, 0},
       0,
       {0, 0, 1, 1, 0, 0, 0, 1, 0}},
      {"zero column", 3, {1, 0, 2, 3, 0, 1, 4, 0, 5}, 2, {}},
      {"no size", 0, {1}, 1, {}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    std::vector<double> m = k.a;
    ASSERT_EQ(nwInvMat(kTol, m.data(), k.n), k.status);
    if (k.status != 0) continue;
    if (!k.inverse.empty()) {
      for (std::size_t i = 0; i < m.size(); ++i) EXPECT_EQ(m[i], k.inverse[i]);
    }
    for (int r = 0; r < k.n; ++r) {
      for (int c = 0; c < k.n; ++c) {
        double s = 0;
        for (int i = 0; i < k.n; ++i) s += k.a[r * k.n + i] * m[i * k.n + c];
        EXPECT_NEAR(s, r == c ? 1.0 : 0.0, 1e-14);
      }
    }
  }
}

}  // namespace nw_CurveEval_test
