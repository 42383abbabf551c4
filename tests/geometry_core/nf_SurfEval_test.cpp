#include "geometry_core/nf_SurfEval.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "GeoFixtures.h"
#include "geometry_core/nf_SurfBasis.h"
#include "geometry_core/nf_SurfDiff.h"
#include "geometry_core/nh_ThreadPrivate.h"
#include "geometry_core/nw_PolyCurve.h"
#include "support/ErTestSupport.h"
#include "support/RecordTestSupport.h"

namespace nf_SurfEval_test {

using test::ErEntryCopy;
using test::kTol;
using test::SurfacePtr;

struct nf_SurfEvalTest : ::testing::Test {
  test::ScopedErrorRecord record;
  test::ScopedTolerance tolerance;
};

struct CurveFree {
  void operator()(NW_CURVE* c) const { nwFreNbs(&c); }
};
struct FormFree {
  void operator()(NW_PLCURV* p) const { nwFreCvP(&p); }
};
using FormPtr = std::unique_ptr<NW_PLCURV, FormFree>;

/// The polynomial form of a curve through arbitrary homogeneous quadruples.
FormPtr CurveForm(int ord, const std::vector<double>& quads, const double* knot) {
  NW_CURVE* raw = nullptr;
  nwAlcNbs2(ord, static_cast<int32_t>(quads.size() / 4), 3, 1, &raw);
  std::unique_ptr<NW_CURVE, CurveFree> c(raw);
  nwSetDbl(c.get(), quads.data(), knot);
  NW_PLCURV* form = nullptr;
  nwXcnfPl(c.get(), &form);
  return FormPtr(form);
}

/// Attaches the polynomial form of the surface, built independently of the
/// evaluators: the power form of every column in u, then of those
/// coefficients in v.
void AttachPolyForm(NF_SURFACE* s) {
  const int k = s->uord;
  const int l = s->vord;
  std::vector<FormPtr> columns;
  bool rational = false;
  for (int j = 0; j < s->vcpnt; ++j) {
    std::vector<double> quads(s->cpnt + 4 * j * s->ucpnt, s->cpnt + 4 * (j + 1) * s->ucpnt);
    for (std::size_t i = 3; i < quads.size(); i += 4) rational = rational || quads[i] != 1.0;
    columns.push_back(CurveForm(k, quads, s->uknot));
  }
  const int useg = columns[0]->nseg;
  NF_PLSURF* form = nullptr;
  for (int a = 0; a < useg; ++a) {
    for (int du = 0; du < k; ++du) {
      std::vector<double> quads;
      for (const FormPtr& col : columns)
        quads.insert(quads.end(), col->plseg[a].coef + 4 * du, col->plseg[a].coef + 4 * du + 4);
      const FormPtr across = CurveForm(l, quads, s->vknot);
      if (form == nullptr) {
        ASSERT_EQ(nfAlcSfP(useg, across->nseg, k - 1, l - 1, &form), 0);
        form->uratflg = form->vratflg = rational ? 1 : 0;
      }
      for (int b = 0; b < across->nseg; ++b) {
        NF_PATCH& p = form->patch[a + b * useg];
        p.ubgn = columns[0]->plseg[a].tbgn;
        p.uend = columns[0]->plseg[a].tend;
        p.vbgn = across->plseg[b].tbgn;
        p.vend = across->plseg[b].tend;
        for (int dv = 0; dv < l; ++dv) {
          double* to = p.coef + 4 * ((l - 1 - dv) + (k - 1 - du) * l);
          for (int c = 0; c < 4; ++c) to[c] = across->plseg[b].coef[4 * dv + c];
        }
      }
    }
  }
  s->plsurf = form;
}

SurfacePtr Copy(const NF_SURFACE* s) {
  NF_SURFACE* raw = nullptr;
  nfCpyNURBS(s, &raw);
  return SurfacePtr(raw);
}

double Dist(const double* a, const double* b) {
  return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) +
                   (a[2] - b[2]) * (a[2] - b[2]));
}
double Len(const double* a) { return std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]); }

struct Vec {
  int status = -99;
  double p[3] = {0, 0, 0};
  double du[3] = {0, 0, 0};
  double dv[3] = {0, 0, 0};
};
Vec Eval(const NF_SURFACE* s, double u, double v, const double* tol = kTol) {
  Vec e;
  e.status = nfGtPtVc(tol, 3, u, v, s, e.p, e.du, e.dv);
  return e;
}
struct Set {
  int status = -99;
  double d[6][3] = {};
};
Set Diff(const NF_SURFACE* s, double u, double v) {
  Set e;
  e.status = nfSfDiff(s, u, v, e.d);
  return e;
}

/// Quarter cylinder of radius 2 about the z axis (u round, v along z, cubic
/// in v with uneven heights).
SurfacePtr CylinderPatch() {
  const double w = std::sqrt(0.5);
  const double xy[3][3] = {{2, 0, 1}, {2, 2, w}, {0, 2, 1}};
  const double z[4] = {0, 0.5, 2, 3};
  return test::MakeSurface(3, 3, 3, 4,
                           [&](int i, int j) {
                             return std::vector<double>{xy[i][0], xy[i][1], z[j], xy[i][2]};
                           },
                           {0, 0, 0, 1, 1, 1}, {0, 0, 0, 0.4, 1, 1, 1});
}

struct SurfaceCase {
  const char* what;
  std::function<SurfacePtr()> make;
  std::vector<std::pair<double, double>> params;  // away from knots
};

std::vector<SurfaceCase> Surfaces() {
  return {
      {"bicubic with interior knots",
       [] {
         return test::MakeSurface(
             4, 4, 6, 5,
             [](int i, int j) {
               return std::vector<double>{1.0 * i, 1.0 * j + 0.2 * i, std::sin(i + 2.0 * j), 1};
             },
             test::ClampedKnots(4, 6), {0, 0, 0, 0, 0.4, 1, 1, 1, 1});
       },
       {{0.1, 0.2}, {0.5, 0.7}, {0.9, 0.3}}},
      {"rational biquadratic",
       [] {
         return test::MakeSurface(3, 3, 4, 4,
                                  [](int i, int j) {
                                    return std::vector<double>{1.0 * i, 1.0 * j, 0.3 * i * j,
                                                               1.0 + 0.5 * ((i + 2 * j) % 3)};
                                  },
                                  test::ClampedKnots(3, 4), {0, 0, 0, 0.3, 1, 1, 1});
       },
       {{0.2, 0.1}, {0.7, 0.6}}},
      {"quarter cylinder", CylinderPatch, {{0.3, 0.2}, {0.8, 0.9}}},
      {"bilinear in u, rational cubic in v",
       [] {
         return test::MakeSurface(
             2, 4, 3, 4,
             [](int i, int j) {
               return std::vector<double>{1.0 * i, 1.0 * j, 0.5 * i * j - j, j == 1 ? 2.0 : 1.0};
             },
             {0, 0, 0.5, 1, 1}, test::ClampedKnots(4, 4));
       },
       {{0.2, 0.3}, {0.7, 0.8}}},
  };
}

TEST_F(nf_SurfEvalTest, DerivativesMatchFiniteDifferencesOnEveryRoad) {
  constexpr double h = 1e-5;  // central differences: error of order h² · |S'''|
  for (const SurfaceCase& k : Surfaces()) {
    SCOPED_TRACE(k.what);
    const SurfacePtr deBoor = k.make();
    ASSERT_NE(deBoor, nullptr);
    const SurfacePtr poly = Copy(deBoor.get());
    AttachPolyForm(poly.get());
    for (const NF_SURFACE* s : {deBoor.get(), poly.get()}) {
      SCOPED_TRACE(s->plsurf != nullptr ? "polynomial" : "de Boor");
      for (const auto& [u, v] : k.params) {
        SCOPED_TRACE(u + 10 * v);
        const Vec e = Eval(s, u, v);
        ASSERT_EQ(e.status, 0);
        const Set d = Diff(s, u, v);
        ASSERT_EQ(d.status, 0);
        const Set uLo = Diff(s, u - h, v);
        const Set uHi = Diff(s, u + h, v);
        const Set vLo = Diff(s, u, v - h);
        const Set vHi = Diff(s, u, v + h);
        const double scale = 1 + Len(d.d[3]) + Len(d.d[4]) + Len(d.d[5]);
        for (int c = 0; c < 3; ++c) {
          EXPECT_NEAR(e.du[c], (uHi.d[0][c] - uLo.d[0][c]) / (2 * h), 1e-6 * scale);
          EXPECT_NEAR(e.dv[c], (vHi.d[0][c] - vLo.d[0][c]) / (2 * h), 1e-6 * scale);
          EXPECT_NEAR(d.d[3][c], (uHi.d[1][c] - uLo.d[1][c]) / (2 * h), 1e-5 * scale);
          EXPECT_NEAR(d.d[4][c], (vHi.d[2][c] - vLo.d[2][c]) / (2 * h), 1e-5 * scale);
          EXPECT_NEAR(d.d[5][c], (vHi.d[1][c] - vLo.d[1][c]) / (2 * h), 1e-5 * scale);
        }
        // The set starts with the point and first derivatives of nfGtPtVc.
        EXPECT_LT(Dist(d.d[0], e.p), 1e-12);
        EXPECT_LT(Dist(d.d[1], e.du), 1e-10 * scale);
        EXPECT_LT(Dist(d.d[2], e.dv), 1e-10 * scale);
        if (s->plsurf != nullptr) {
          // Both roads give the same numbers.
          const Vec b = Eval(deBoor.get(), u, v);
          EXPECT_LT(Dist(b.p, e.p), 1e-12);
          EXPECT_LT(Dist(b.du, e.du), 1e-10 * scale);
          Vec pv;
          double twist[3];
          ASSERT_EQ(nfGtPtVP(kTol, s->plsurf, u, v, 2, pv.p, pv.du, pv.dv, twist), 0);
          EXPECT_LT(Dist(twist, d.d[5]), 1e-10 * scale);
        } else {
          // nfGtDriv in an attached area: the twist and a second derivative.
          const SurfacePtr work = Copy(s);
          double twist[3];
          double suu[3];
          ASSERT_EQ(nfGtDriv(kTol, 1, 1, u, v, work.get(), twist), 0);
          EXPECT_LT(Dist(twist, d.d[5]), 1e-10 * scale);
          if (s->uord > 2) {
            ASSERT_EQ(nfGtDriv(kTol, 2, 0, u, v, work.get(), suu), 0);
            EXPECT_LT(Dist(suu, d.d[3]), 1e-10 * scale);
          }
        }
      }
    }
  }
}

TEST_F(nf_SurfEvalTest, QuarterCylinderLiesOnTheCylinder) {
  const SurfacePtr deBoor = CylinderPatch();
  const SurfacePtr poly = Copy(deBoor.get());
  AttachPolyForm(poly.get());
  for (const NF_SURFACE* s : {deBoor.get(), poly.get()}) {
    for (int i = 0; i <= 10; ++i) {
      for (int j = 0; j <= 10; ++j) {
        const Vec e = Eval(s, i / 10.0, j / 10.0);
        ASSERT_EQ(e.status, 0);
        EXPECT_NEAR(std::hypot(e.p[0], e.p[1]), 2.0, 1e-12);
        const Set d = Diff(s, i / 10.0, j / 10.0);
        EXPECT_NEAR(std::hypot(d.d[0][0], d.d[0][1]), 2.0, 1e-12);
      }
    }
  }
}

TEST_F(nf_SurfEvalTest, KnotsRangeEndsAndPatches) {
  const SurfacePtr deBoor = Surfaces()[0].make();
  const SurfacePtr poly = Copy(deBoor.get());
  AttachPolyForm(poly.get());
  // Interior knots (u = 1/3, 2/3, v = 0.4) and both range ends agree on all roads.
  const double us[] = {0.0, 1.0 / 3, 2.0 / 3, 1.0};
  const double vs[] = {0.0, 0.4, 1.0};
  for (const double u : us) {
    for (const double v : vs) {
      SCOPED_TRACE(u + 10 * v);
      const Vec a = Eval(deBoor.get(), u, v);
      const Vec b = Eval(poly.get(), u, v);
      const Set c = Diff(deBoor.get(), u, v);
      const Set d = Diff(poly.get(), u, v);
      ASSERT_EQ(a.status + b.status + c.status + d.status, 0);
      EXPECT_LT(Dist(a.p, b.p), 1e-12);
      EXPECT_LT(Dist(a.du, b.du), 1e-10);
      EXPECT_LT(Dist(a.dv, b.dv), 1e-10);
      EXPECT_LT(Dist(c.d[1], a.du), 1e-10);
      EXPECT_LT(Dist(d.d[3], c.d[3]), 1e-9);
      EXPECT_LT(Dist(d.d[5], c.d[5]), 1e-9);
    }
  }
  // The last patch at (1, 1) and the next patch at (0, 0) meet at one point.
  for (const NF_SURFACE* s : {deBoor.get(), poly.get()}) {
    double a[6][3];
    double b[6][3];
    ASSERT_EQ(nfSfDiffPatch(s, 0, 0, 1.0, 1.0, a), 0);
    ASSERT_EQ(nfSfDiffPatch(s, 1, 1, 0.0, 0.0, b), 0);
    EXPECT_LT(Dist(a[0], b[0]), 1e-12);
    EXPECT_LT(Dist(a[1], b[1]), 1e-10);
    EXPECT_LT(Dist(a[0], Eval(s, 1.0 / 3, 0.4).p), 1e-12);
  }

  // Outside by half the zero tolerance: evaluated at the end on both roads of
  // nfGtPtVc and on the polynomial derivative road, refused by the direct one.
  for (const NF_SURFACE* s : {deBoor.get(), poly.get()}) {
    EXPECT_LT(Dist(Eval(s, 1.0 + 0.5e-12, 0.5).p, Eval(s, 1.0, 0.5).p), 1e-15);
  }
  EXPECT_EQ(Diff(poly.get(), 1.0 + 0.5e-12, 0.5).status, 0);
  erClear();
  EXPECT_EQ(Diff(deBoor.get(), 1.0 + 0.5e-12, 0.5).status, 3);
  EXPECT_EQ(test::DrainEntries().front(), (ErEntryCopy{"nfDBdiff", 4, "given u out of range."}));

  // Farther outside: each road's own report under its caller's.
  EXPECT_EQ(Eval(deBoor.get(), -1e-9, 0.5).status, 2);
  EXPECT_EQ(test::DrainEntries(),
            (std::vector<ErEntryCopy>{{"st_ValidateParameter", 1, "input is too small"},
                                      {"ap_GtPtVc", 12, "U parameter is out of range"},
                                      {"nfGtPtVc", 2, "ap_GtPtVc"}}));
  EXPECT_EQ(Eval(poly.get(), -1e-9, 0.5).status, 1);
  EXPECT_EQ(test::DrainEntries(),
            (std::vector<ErEntryCopy>{{"st_ValidateParameter", 1, "input is too small"},
                                      {"nfGtPtVP", 7, "input u is out of range"},
                                      {"nfGtPtVc", 1, "nfGtPtVP"}}));
}

TEST_F(nf_SurfEvalTest, PeriodicWrapAndClampingRetry) {
  const SurfacePtr deBoor = Surfaces()[0].make();
  const SurfacePtr poly = Copy(deBoor.get());
  AttachPolyForm(poly.get());
  for (NF_SURFACE* s : {deBoor.get(), poly.get()}) {
    s->uclsflg = 2;
    // hi + 2.5 periods is hi - 0.5 periods; a huge parameter still ends.
    EXPECT_LT(Dist(Eval(s, 3.5, 0.5).p, Eval(s, 0.5, 0.5).p), 1e-12);
    EXPECT_LT(Dist(Eval(s, -1.75, 0.5).p, Eval(s, 0.25, 0.5).p), 1e-12);
    EXPECT_EQ(Eval(s, 1e300, 0.5).status, 0);
    s->uclsflg = 1;  // closed but not periodic: never wrapped
    EXPECT_NE(Eval(s, 3.5, 0.5).status, 0);
    s->uclsflg = 2;
  }
  // nfSfVect does not wrap on the polynomial road.
  double p[3];
  EXPECT_EQ(nfSfVect(poly.get(), 3.5, 0.5, 0, p, nullptr, nullptr), 10);
  EXPECT_EQ(nfSfVect(deBoor.get(), 3.5, 0.5, 0, p, nullptr, nullptr), 0);
  poly->uclsflg = -1;
  erClear();

  // Clamp mode 1 with clamp tolerance 1e-6 moves 1 + 1e-7 onto the end, not 1 + 1e-5.
  const Vec end = Eval(poly.get(), 1.0, 0.5);
  Vec got;
  ASSERT_EQ(gnc_sfvect(kTol, 3, 1, 1e-6, 1.0 + 1e-7, 0.5, poly.get(), got.p, got.du, got.dv), 0);
  EXPECT_LT(Dist(got.p, end.p), 1e-15);
  EXPECT_LT(Dist(got.du, end.du), 1e-12);
  EXPECT_EQ(gnc_sfvect(kTol, 0, 1, 1e-6, 1.0 + 1e-5, 0.5, poly.get(), got.p, nullptr, nullptr), 1);
  EXPECT_EQ(test::PopEntry(), (ErEntryCopy{"gnc_sfvect", 1, "st_PolynomialSfVect"}));
  EXPECT_EQ(test::PopEntry(), (ErEntryCopy{"st_PolynomialSfVect", 1, "nfGtPtVc"}));
  // Clamp mode 0 clamps any distance.
  EXPECT_EQ(gnc_sfvect(kTol, 0, 0, 0.0, 7.0, 0.5, poly.get(), got.p, nullptr, nullptr), 0);
  EXPECT_LT(Dist(got.p, end.p), 1e-15);
}

TEST_F(nf_SurfEvalTest, CollapsedEdgeIsEvaluatedJustInside) {
  // A cone-like patch: the whole u = 0 column is one point.
  auto make = [](bool pole) {
    return test::MakeSurface(
        3, 3, 3, 3,
        [pole](int i, int j) {
          const double r = pole ? 1.0 * i : 1.0 + i;
          return std::vector<double>{r * std::cos(0.5 * j), r * std::sin(0.5 * j), 0.5 * i, 1};
        },
        test::ClampedKnots(3, 3), test::ClampedKnots(3, 3));
  };
  const SurfacePtr cone = make(true);
  const SurfacePtr flat = make(false);
  int flags[4];
  ASSERT_EQ(nfCkDgSg(kTol, 2, 2, cone.get(), flags), 0);
  EXPECT_EQ((std::vector<int>(flags, flags + 4)), (std::vector<int>{1, 0, 0, 0}));
  ASSERT_EQ(nfCkDgSg(kTol, 2, 2, flat.get(), flags), 0);
  EXPECT_EQ((std::vector<int>(flags, flags + 4)), (std::vector<int>{0, 0, 0, 0}));
  // A large zero tolerance makes the move visible: 0.2 · 1e-2 inside.
  const double wide[2] = {1e-3, 1e-2};
  double q[6][4];
  ASSERT_EQ(nfDBdiff(cone.get(), 0.002, 0.5, q), 0);
  const Vec atPole = Eval(cone.get(), 0.0, 0.5, wide);
  ASSERT_EQ(atPole.status, 0);
  for (int c = 0; c < 3; ++c) {
    EXPECT_NEAR(atPole.p[c], q[0][c], 1e-12);
    EXPECT_NEAR(atPole.du[c], q[1][c], 1e-12);
  }
  EXPECT_GT(Len(atPole.dv), 1e-4);  // on the pole itself ∂S/∂v would vanish
  ASSERT_EQ(nfDBdiff(flat.get(), 0.0, 0.5, q), 0);
  const Vec atEdge = Eval(flat.get(), 0.0, 0.5, wide);
  for (int c = 0; c < 3; ++c) EXPECT_NEAR(atEdge.p[c], q[0][c], 1e-12);
}

TEST_F(nf_SurfEvalTest, BasisFunctionsOfOneSpan) {
  // Order 2 in u over knots 0, 0, 0.25, 1, 1: derivative ∓1/Δ on span [0.25, 1].
  const SurfacePtr s = test::MakeSurface(
      2, 3, 3, 3,
      [](int i, int j) {
        return std::vector<double>{1.0 * i, 1.0 * j, 0.0, 1};
      },
      {0, 0, 0.25, 1, 1}, test::ClampedKnots(3, 3));
  ASSERT_EQ(nfSetBf(kTol, 0, 0.5, 0.5, 2, 2, s.get()), 0);
  ASSERT_EQ(nfSetBfDeriv(kTol, 0, 2, 1, s.get()), 0);
  const NF_DEBOOR* d = s->deBoorCox;
  EXPECT_DOUBLE_EQ(d->ubdfunc[1 + 1 * 2], -1 / 0.75);
  EXPECT_DOUBLE_EQ(d->ubdfunc[1 + 2 * 2], 1 / 0.75);
  EXPECT_EQ(nfSetBfDeriv(kTol, 0, 2, 2, s.get()), 2);
  EXPECT_EQ(test::DrainEntries().front(), (ErEntryCopy{"nfSetBfDeriv2", 5, "can't derivative"}));

  // nfDbrCox: order 1 is the span's indicator, full order sums to 1.
  const std::vector<double> knot = {0, 0, 0, 0, 0.3, 0.3, 1, 1, 1, 1};
  double n[6];
  ASSERT_EQ(nfDbrCox(4, 6, knot.data(), 0.3, 1, n), 0);
  EXPECT_EQ((std::vector<double>(n, n + 6)), (std::vector<double>{0, 0, 0, 0, 0, 1}));
  ASSERT_EQ(nfDbrCox(4, 6, knot.data(), 0.3, 4, n), 0);
  EXPECT_NEAR(n[0] + n[1] + n[2] + n[3] + n[4] + n[5], 1.0, 1e-15);
  double m[6];
  ASSERT_EQ(nfDbrCoxIs(4, 6, knot.data(), 2, 0.0, 4, m), 0);  // patch 2 starts at 0.3
  for (int i = 0; i < 6; ++i) EXPECT_EQ(m[i], n[i]);
}

/// A rational surface whose weight vanishes at u = 0.5 (weights 1, -1, 1 in u),
/// filled in directly as nfStNURB refuses such weights.
SurfacePtr ZeroWeightSurface() {
  NF_SURFACE* raw = nullptr;
  nfAlcNbf(3, 2, 3, 2, &raw);
  std::vector<double> cpnt;
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 2; ++j) {
      const double w = i == 1 ? -1.0 : 1.0;
      cpnt.insert(cpnt.end(), {w * i, w * j, 0.0, w});
    }
  }
  const double ku[] = {0, 0, 0, 1, 1, 1};
  const double kv[] = {0, 0, 1, 1};
  nfSetDbl(raw, cpnt.data(), ku, kv);
  return SurfacePtr(raw);
}

TEST_F(nf_SurfEvalTest, Statuses) {
  const SurfacePtr s = Surfaces()[1].make();
  const SurfacePtr poly = Copy(s.get());
  AttachPolyForm(poly.get());
  const SurfacePtr zero = ZeroWeightSurface();
  const SurfacePtr zeroPoly = Copy(zero.get());
  AttachPolyForm(zeroPoly.get());
  NF_PLSURF* form = poly->plsurf;
  double p[3];
  double du[3];
  double dv[3];
  double tw[3];
  double set[6][3];
  double hom[6][4];
  int pu = 0;
  int pv = 0;
  double ls = 0;
  double lt = 0;
  struct Case {
    const char* what;
    std::function<int()> call;
    int status;
    ErEntryCopy top;
  };
  const Case cases[] = {
      {"nfGtPtVc null",
       [&] { return nfGtPtVc(kTol, 0, 0.5, 0.5, nullptr, p, du, dv); },
       2,
       {"nfGtPtVc", 2, "ap_GtPtVc"}},
      {"nfGtPtVc request 4",
       [&] { return nfGtPtVc(kTol, 4, 0.5, 0.5, s.get(), p, du, dv); },
       2,
       {"nfGtPtVc", 2, "ap_GtPtVc"}},
      {"nfGtPtVc zero weight, de Boor",
       [&] { return nfGtPtVc(kTol, 0, 0.5, 0.5, zero.get(), p, du, dv); },
       2,
       {"nfGtPtVc", 2, "ap_GtPtVc"}},
      {"nfGtPtVc zero weight, polynomial",
       [&] { return nfGtPtVc(kTol, 0, 0.5, 0.5, zeroPoly.get(), p, du, dv); },
       1,
       {"nfGtPtVc", 1, "nfGtPtVP"}},
      {"nfSfVect null",
       [&] { return nfSfVect(nullptr, 0.5, 0.5, 0, p, du, dv); },
       1,
       {"nfSfVect", 1, "illegal inputs ( srfp == NULL )"}},
      {"nfSfVect request 4",
       [&] { return nfSfVect(s.get(), 0.5, 0.5, 4, p, du, dv); },
       2,
       {"nfSfVect", 2, "illegal inputs(reqflg != 0,1,2,3)"}},
      {"nfSfVect out of range",
       [&] { return nfSfVect(s.get(), 2.0, 0.5, 0, p, du, dv); },
       4,
       {"nfSfVect", 4, "err in nfGtPtVc()"}},
      {"nfSfVect polynomial out of range",
       [&] { return nfSfVect(poly.get(), 2.0, 0.5, 0, p, du, dv); },
       10,
       {"nfSfVect", 10, "err in nfSfPVec()"}},
      {"nfGtPtVP null twist",
       [&] { return nfGtPtVP(kTol, form, 0.5, 0.5, 2, p, du, dv, nullptr); },
       1,
       {"nfGtPtVP", 1, "illegal inputs (plsurfp==NULL)"}},
      {"nfGtPtVP request 3",
       [&] { return nfGtPtVP(kTol, form, 0.5, 0.5, 3, p, du, dv, tw); },
       2,
       {"nfGtPtVP", 2, "request flag not 0,1,2"}},
      {"nfGtPtVP degree 25",
       [&] {
         form->udeg = 25;
         const int r = nfGtPtVP(kTol, form, 0.5, 0.5, 0, p, du, dv, tw);
         form->udeg = 2;
         return r;
       },
       3,
       {"nfGtPtVP", 3, "u degree is out of order"}},
      {"nfGtPtVP undecided flag",
       [&] {
         form->vratflg = -1;
         const int r = nfGtPtVP(kTol, form, 0.5, 0.5, 0, p, du, dv, tw);
         form->vratflg = 1;
         return r;
       },
       9,
       {"nfGtPtVP", 9, "rational flag is not 0,1"}},
      {"nfGtPtVP v out of range",
       [&] { return nfGtPtVP(kTol, form, 0.5, 1.1, 0, p, du, dv, tw); },
       8,
       {"nfGtPtVP", 8, "input v is out of range"}},
      {"nfSfDiff zero weight",
       [&] { return nfSfDiff(zero.get(), 0.5, 0.5, set); },
       4,
       {"nfSfDiff", 4, "err in st_ConvertQToP()"}},
      {"nfSfDiff null",
       [&] { return nfSfDiff(nullptr, 0.5, 0.5, set); },
       1,
       {"nfSfDiff", 1, "No input NURBS surface ?"}},
      {"nfDBdiffPatch s",
       [&] { return nfDBdiffPatch(s.get(), 0, 0, 1.1, 0.5, hom); },
       2,
       {"nfDBdiffPatch", 2, "uu is out of range."}},
      {"nfDBdiffPatch index",
       [&] { return nfDBdiffPatch(s.get(), 2, 0, 0.5, 0.5, hom); },
       19,
       {"nfDBdiffPatch", 19, "u or v patch index out of range."}},
      {"nfGetIsPol no form",
       [&] { return nfGetIsPol(s.get(), 0.5, 0.5, &pu, &pv, &ls, &lt); },
       4,
       {"nfGetIsPol", 4, "surface without polynomials."}},
      {"nfPLdiffPatch index",
       [&] { return nfPLdiffPatch(poly.get(), 0, 2, 0.5, 0.5, hom); },
       8,
       {"nfPLdiffPatch", 8, "v index out of range."}},
      {"nfDbrCox order 1",
       [&] { return nfDbrCox(1, 3, s->uknot, 0.5, 1, hom[0]); },
       1,
       {"nfDbrCox", 1, "order less than 2."}},
      {"nfDbrCox t",
       [&] { return nfDbrCox(3, 4, s->uknot, 1.5, 1, hom[0]); },
       4,
       {"nfDbrCox", 4, "given t out of range."}},
      {"nfDbrCox request order",
       [&] { return nfDbrCox(3, 4, s->uknot, 0.5, 4, hom[0]); },
       5,
       {"nfDbrCox", 5, "strange request order"}},
      {"nfCalVc2 no area",
       [&] { return nfCalVc2(kTol, 2, 2, 0, 0, s.get(), nullptr); },
       2,
       {"nfCalVc2", 2, "illegal inputs ( deboorp )"}},
      {"nfGtDriv order = uord",
       [&] { return nfGtDriv(kTol, 3, 0, 0.5, 0.5, s.get(), p); },
       6,
       {"nfGtDriv", 6, "err in nfCalVc()"}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    EXPECT_EQ(k.call(), k.status);
    EXPECT_EQ(test::PopEntry(), k.top);
    erClear();
    EXPECT_EQ(nhGetSurfThreadLocalBuffer()->bInUse, 0);
  }
  // The innermost causes of the zero-weight failures.
  EXPECT_EQ(nfGtPtVc(kTol, 0, 0.5, 0.5, zero.get(), p, du, dv), 2);
  EXPECT_EQ(test::DrainEntries().front(), (ErEntryCopy{"nfCalVc2", 6, "divided by 0"}));
  EXPECT_EQ(nfGtPtVc(kTol, 0, 0.5, 0.5, zeroPoly.get(), p, du, dv), 1);
  EXPECT_EQ(test::DrainEntries().front(), (ErEntryCopy{"st_GtPtVPWithSSE2", 1, "weight is zero"}));
  EXPECT_EQ(nfSfDiff(zero.get(), 0.5, 0.5, set), 4);
  EXPECT_EQ(test::DrainEntries().front(), (ErEntryCopy{"st_ConvertQToP", 1, "zero weight."}));
  EXPECT_EQ(set[0][0], 0.0);
  // Request 2 fills only the point and ∂S/∂v; ∂S/∂u stays as the caller left it.
  du[0] = 42;
  ASSERT_EQ(nfGtPtVc(kTol, 2, 0.5, 0.5, poly.get(), p, du, dv), 0);
  EXPECT_EQ(du[0], 42);
}

}  // namespace nf_SurfEval_test
