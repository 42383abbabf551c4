#include "geometry_core/nw_AnalyticToNurb.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "geometry_core/nw_AnalyticForm.h"
#include "GeoFixtures.h"
#include "support/ErTestSupport.h"

namespace nw_AnalyticToNurb_test {

using test::CurvePtr;
using test::ErEntryCopy;
constexpr double kPi = std::numbers::pi;

struct FormFree {
  void operator()(void* p) const { nwFreGeo(&p); }
};
template <class T>
using FormPtr = std::unique_ptr<T, FormFree>;

// A frame tilted out of the coordinate planes: unit U, V, and centre C.
constexpr double kC[3] = {1, -2, 3};
constexpr double kU[3] = {2.0 / 3, 2.0 / 3, 1.0 / 3};
constexpr double kV[3] = {-2.0 / 3, 1.0 / 3, 2.0 / 3};

double Dot(const double a[3], const double b[3]) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

/// Coordinates of p along kU and kV relative to kC, and the distance off their plane.
void Local(const double p[3], double* x, double* y, double* off) {
  const double d[3] = {p[0] - kC[0], p[1] - kC[1], p[2] - kC[2]};
  *x = Dot(d, kU);
  *y = Dot(d, kV);
  *off = std::hypot(d[0] - *x * kU[0] - *y * kV[0], d[1] - *x * kU[1] - *y * kV[1],
                    d[2] - *x * kU[2] - *y * kV[2]);
}

/// Calls check(x, y) at n + 1 curve points over [0, 1] (local coordinates),
/// checking that every point lies in the frame's plane.
template <class Check>
void ForPoints(const NW_CURVE* c, Check check, int n = 48) {
  for (int i = 0; i <= n; ++i) {
    double p[3];
    ASSERT_EQ(nwGtPtVc(test::kTol, 0, double(i) / n, c, p, nullptr, nullptr), 0);
    double x, y, off;
    Local(p, &x, &y, &off);
    EXPECT_LT(off, 1e-12);
    check(i, x, y);
  }
}

void ExpectFlags(const NW_CURVE* c, int32_t type, int32_t clsflg, int32_t ratflg, const void* geo) {
  EXPECT_EQ(c->type, type);
  EXPECT_EQ(c->clsflg, clsflg);
  EXPECT_EQ(c->plnflg, 1);
  EXPECT_EQ(c->ratflg, ratflg);
  ASSERT_NE(c->cvgeom, nullptr);
  EXPECT_NE(c->cvgeom, geo);  // a copy of its own
  EXPECT_EQ(nwGeoType(c->cvgeom), type);
}

TEST(nwLineToNURB, SegmentOfTheLine) {
  const double p[3] = {1, 0, 0};
  const double d[3] = {0, 2, 0};
  NW_LINE* rawForm = nullptr;
  ASSERT_EQ(nwSetLin(p, d, -0.5, 1.0, &rawForm), 0);
  const FormPtr<NW_LINE> form(rawForm);
  NW_CURVE* raw = nullptr;
  ASSERT_EQ(nwLineToNURB(test::kTol, form.get(), &raw), 0);
  const CurvePtr line(raw);
  ExpectFlags(line.get(), NW_TYPE_LINE, 0, 0, form.get());
  for (int i = 0; i <= 4; ++i) {
    const double s = i / 4.0;
    const double t = -0.5 + 1.5 * s;
    double q[3];
    ASSERT_EQ(nwGtPtVc(test::kTol, 0, s, line.get(), q, nullptr, nullptr), 0);
    EXPECT_NEAR(q[0], 1.0, 1e-15);
    EXPECT_NEAR(q[1], 2.0 * t, 1e-15);
    EXPECT_NEAR(q[2], 0.0, 1e-15);
  }
}

TEST(nwCircleToNURB, QuarterAndFullCircle) {
  struct Case {
    double begin;
    double end;
    int32_t clsflg;
  };
  for (const Case& k : {Case{0.4, 0.4 + kPi / 2, 0}, Case{0.0, 2 * kPi, 1}}) {
    SCOPED_TRACE(k.end);
    NW_CIRCLE* rawForm = nullptr;
    ASSERT_EQ(nwSetCir(kC, kU, kV, 2.5, k.begin, k.end, &rawForm), 0);
    const FormPtr<NW_CIRCLE> form(rawForm);
    NW_CURVE* raw = nullptr;
    ASSERT_EQ(nwCircleToNURB(test::kTol, 1e-6, form.get(), &raw), 0);
    const CurvePtr circle(raw);
    ExpectFlags(circle.get(), NW_TYPE_CIRCLE, k.clsflg, 1, form.get());
    ForPoints(circle.get(), [&](int i, double x, double y) {
      EXPECT_NEAR(std::hypot(x, y), 2.5, 1e-12);
      if (i == 0) {
        EXPECT_NEAR(x, 2.5 * std::cos(k.begin), 1e-12);
        EXPECT_NEAR(y, 2.5 * std::sin(k.begin), 1e-12);
      }
    });
  }
  test::ScopedErrorRecord record;
  EXPECT_EQ(nwCircleToNURB(test::kTol, 1e-6, nullptr, nullptr), 1);
  NW_CIRCLE* rawForm = nullptr;
  ASSERT_EQ(nwSetCir(kC, kU, kV, 1.0, 0.0, 1.0, &rawForm), 0);
  const FormPtr<NW_CIRCLE> form(rawForm);
  EXPECT_EQ(nwCircleToNURB(test::kTol, 1e-6, form.get(), nullptr), 2);
  EXPECT_EQ(test::PopEntry(), (ErEntryCopy{"nwCircleToNURB", 2, "NULL pointer"}));
}

TEST(nwParabolaToNURB, PointsOnTheParabola) {
  struct Case {
    double alpha;
    double tbgn;
    double tend;
    int32_t ncpnt;
  };
  // Focal sweeps of about 100°, 250° and 330° (one, two and three segments),
  // and a parabola opening against V (negative alpha).
  for (const Case& k : {Case{0.5, 0.3, 2.0, 3}, Case{0.5, -1.0, 2.0, 5}, Case{1.0, -4.0, 3.0, 7},
                        Case{-0.25, -1.0, 1.0, 3}}) {
    SCOPED_TRACE(testing::Message() << k.alpha << " " << k.tbgn << " " << k.tend);
    NW_PARABOLA* rawForm = nullptr;
    ASSERT_EQ(nwSetPar(kC, kU, kV, k.alpha, k.tbgn, k.tend, &rawForm), 0);
    const FormPtr<NW_PARABOLA> form(rawForm);
    NW_CURVE* raw = nullptr;
    ASSERT_EQ(nwParabolaToNURB(test::kTol, form.get(), &raw), 0);
    const CurvePtr parabola(raw);
    ExpectFlags(parabola.get(), NW_TYPE_PARABOLA, 0, 1, form.get());
    ASSERT_EQ(parabola->ncpnt, k.ncpnt);
    for (int32_t i = 0; i < parabola->ncpnt; ++i)
      EXPECT_NEAR(parabola->cpnt[4 * i + 3], 0.5, 1e-14);
    ForPoints(parabola.get(), [&](int i, double x, double y) {
      EXPECT_NEAR(y, k.alpha * x * x, 1e-12 * (1 + y * y));
      if (i == 0 || i == 48) {
        EXPECT_NEAR(x, i == 0 ? k.tbgn : k.tend, 1e-12);
      }
    });
  }
  test::ScopedErrorRecord record;
  NW_PARABOLA* rawForm = nullptr;
  ASSERT_EQ(nwSetPar(kC, kU, kV, 0.0, -1.0, 1.0, &rawForm), 0);
  const FormPtr<NW_PARABOLA> flat(rawForm);
  NW_CURVE* out = nullptr;
  EXPECT_EQ(nwParabolaToNURB(test::kTol, flat.get(), &out), 15);
  EXPECT_EQ(out, nullptr);
  EXPECT_EQ(test::PopEntry(), (ErEntryCopy{"nwParabolaToNURB", 15, "Invalid constant"}));
}

TEST(nwEllipseToNURB, ClosedOnlyAsAFullTurn) {
  struct Case {
    double begin;
    double end;
    int32_t clsflg;
  };
  for (const Case& k : {Case{0.0, 2 * kPi, 1}, Case{0.0, kPi, 0}, Case{0.7, 2.9, 0}}) {
    SCOPED_TRACE(k.end);
    NW_ELLIPSE* rawForm = nullptr;
    ASSERT_EQ(nwSetEll(kC, kU, kV, 3.0, 1.5, k.begin, k.end, &rawForm), 0);
    const FormPtr<NW_ELLIPSE> form(rawForm);
    NW_CURVE* raw = nullptr;
    ASSERT_EQ(nwEllipseToNURB(test::kTol, 1e-6, form.get(), &raw), 0);
    const CurvePtr ellipse(raw);
    ExpectFlags(ellipse.get(), NW_TYPE_ELLIPSE, k.clsflg, 1, form.get());
    ForPoints(ellipse.get(), [&](int i, double x, double y) {
      EXPECT_NEAR(x * x / 9 + y * y / 2.25, 1.0, 1e-12);
      if (i == 0 || i == 48) {
        const double t = i == 0 ? k.begin : k.end;  // parametric angles of the form
        EXPECT_NEAR(x, 3.0 * std::cos(t), 1e-12);
        EXPECT_NEAR(y, 1.5 * std::sin(t), 1e-12);
      }
    });
  }
}

TEST(nwHyperbolaToNURB, ArcRunsFromT1ToT2OnTheBranch) {
  struct Case {
    double a, b, t1, t2;
    int32_t ncpnt;
  };
  // The symmetric arc of two equal segments, and arcs whose segments differ.
  for (const Case& k : {Case{1, 1, -1, 1, 5}, Case{2, 1, -0.2, 1.3, 5}, Case{3, 1, -1.4, 1.2, 7}}) {
    SCOPED_TRACE(testing::Message() << k.a << " " << k.b << " " << k.t1 << " " << k.t2);
    NW_HYPERBOLA* rawForm = nullptr;
    ASSERT_EQ(nwSetHyp(kC, kU, kV, k.a, k.b, k.t1, k.t2, &rawForm), 0);
    const FormPtr<NW_HYPERBOLA> form(rawForm);
    NW_CURVE* raw = nullptr;
    ASSERT_EQ(nwHyperbolaToNURB(test::kTol, form.get(), &raw), 0);
    const CurvePtr hyperbola(raw);
    ExpectFlags(hyperbola.get(), NW_TYPE_HYPERBOLA, 0, 1, form.get());
    EXPECT_EQ(hyperbola->ncpnt, k.ncpnt);
    ForPoints(hyperbola.get(), [&](int i, double x, double y) {
      EXPECT_GT(x, 0.0);
      EXPECT_NEAR(x * x / (k.a * k.a) - y * y / (k.b * k.b), 1.0, 1e-11 * (1 + y * y));
      if (i == 0 || i == 48) {
        const double t = i == 0 ? k.t1 : k.t2;
        EXPECT_NEAR(x, k.a / std::cos(t), 1e-11);
        EXPECT_NEAR(y, k.b * std::tan(t), 1e-11);
      }
    });
  }
}

TEST(nwHyperbolaToNURB, Refusals) {
  test::ScopedErrorRecord record;
  struct Case {
    double t1, t2;
    int status;
    ErEntryCopy top;
  };
  const Case cases[] = {
      {0.5, 0.2, 4, {"nwHyperbolaToNURB", 4, "Invalid parameter"}},
      {-2.0, 0.2, 4, {"nwHyperbolaToNURB", 4, "Invalid parameter"}},
      {0.3, 0.3, 19, {"nwHyperbolaToNURB", 19, "nwCvHpNb"}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.t1);
    NW_HYPERBOLA* rawForm = nullptr;
    ASSERT_EQ(nwSetHyp(kC, kU, kV, 1.0, 1.0, k.t1, k.t2, &rawForm), 0);
    const FormPtr<NW_HYPERBOLA> form(rawForm);
    NW_CURVE* out = nullptr;
    EXPECT_EQ(nwHyperbolaToNURB(test::kTol, form.get(), &out), k.status);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(test::PopEntry(), k.top);
  }
  EXPECT_EQ(test::PopEntry(), (ErEntryCopy{"nwCvHpNb", 4, "start angle > end angle"}));
}

TEST(nwCvAnalNb, DispatchByFormType) {
  test::ScopedErrorRecord record;
  NW_LINE* line = nullptr;
  ASSERT_EQ(nwSetLin(kC, kU, 0.0, 1.0, &line), 0);
  const FormPtr<NW_LINE> lineForm(line);
  NW_PARABOLA* flat = nullptr;
  ASSERT_EQ(nwSetPar(kC, kU, kV, 0.0, -1.0, 1.0, &flat), 0);
  const FormPtr<NW_PARABOLA> flatForm(flat);
  NW_HYPERBOLA* reversed = nullptr;
  ASSERT_EQ(nwSetHyp(kC, kU, kV, 1.0, 1.0, 0.5, 0.2, &reversed), 0);
  const FormPtr<NW_HYPERBOLA> reversedForm(reversed);
  NW_LINE* polyline = nullptr;  // a form whose type code names no converter
  ASSERT_EQ(nwSetLin(kC, kU, 0.0, 1.0, &polyline), 0);
  const FormPtr<NW_LINE> polylineForm(polyline);
  polyline->type = NW_TYPE_PLYLINE;
  struct Case {
    const char* what;
    const void* geo;
    int status;
    ErEntryCopy top;
  };
  const Case cases[] = {
      {"line", line, 0, {}},
      {"parabola refused", flat, 14, {"nwCvAnalNb", 15, "nwParabolaToNURB"}},
      {"hyperbola refused", reversed, 15, {"nwCvAnalNb", 4, "nwHyperbolaToNURB"}},
      {"type 2", polyline, 21, {"nwCvAnalNb", 21, "Not Support this Type of Analytical Geometry"}},
      {"no form", nullptr, 1, {"nwCvAnalNb", 1, "Input Error : Not an Analytical Geometry"}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    NW_CURVE* out = nullptr;
    EXPECT_EQ(nwCvAnalNb(test::kTol, 1e-6, k.geo, &out), k.status);
    const CurvePtr made(out);
    EXPECT_EQ(made != nullptr, k.status == 0);
    EXPECT_EQ(test::PopEntry(), k.top);
    erClear();
  }
}

}  // namespace nw_AnalyticToNurb_test
