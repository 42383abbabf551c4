#include "geometry_core/nw_LineDegree.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "geometry_core/nw_KnotRaise.h"
#include "GeoFixtures.h"
#include "support/ErTestSupport.h"

namespace nw_LineDegree_test {

using test::CurvePtr;
using test::ErEntryCopy;

std::vector<double> Points(const NW_CURVE* c) {
  std::vector<double> p(static_cast<std::size_t>(c->ncpnt) * 4);
  nwGetDbl(c, p.data(), nullptr);
  return p;
}

std::vector<double> Knots(const NW_CURVE* c) { return {c->knot, c->knot + c->mord + c->ncpnt}; }

CurvePtr Copy(const NW_CURVE* c) {
  NW_CURVE* raw = nullptr;
  nwCpyNbs(c, &raw);
  return CurvePtr(raw);
}

TEST(nwCvLnNb, EndPointOrVector) {
  const double p[3] = {1, 2, 3};
  const double q[3] = {1, 0, 0};
  struct Case {
    int32_t flag;
    std::vector<double> points;
  };
  for (const Case& k : {Case{1, {1, 2, 3, 1, 2, 2, 3, 1}}, Case{0, {1, 2, 3, 1, 1, 0, 0, 1}}}) {
    SCOPED_TRACE(k.flag);
    NW_CURVE* raw = nullptr;
    ASSERT_EQ(nwCvLnNb(test::kTol, k.flag, p, q, &raw), 0);
    const CurvePtr line(raw);
    EXPECT_EQ(line->mord, 2);
    EXPECT_EQ(line->dim, -1);
    EXPECT_EQ(line->ratflg, 0);
    EXPECT_EQ(Points(line.get()), k.points);
    EXPECT_EQ(Knots(line.get()), (std::vector<double>{0, 0, 1, 1}));
  }
  test::ScopedErrorRecord record;
  const CurvePtr held = test::MakeCubic();
  NW_CURVE* taken = held.get();
  EXPECT_EQ(nwCvLnNb(test::kTol, 0, p, q, &taken), 1);
  EXPECT_EQ(taken, held.get());
  EXPECT_EQ(test::PopEntry(), (ErEntryCopy{"nwCvLnNb", 1, "illegal inputs ( crvpp )"}));
}

TEST(nwDu1Nbs, PolylineGainsEdgeMidpoints) {
  const CurvePtr polyline =
      test::MakeCurve(2, {0, 0, 0, 1, 2, 0, 0, 1, 2, 4, 0, 1}, {0, 0, 0.5, 1, 1}, 3, 0);
  NW_CURVE* raw = nullptr;
  ASSERT_EQ(nwDu1Nbs(test::kTol, polyline.get(), &raw), 0);
  const CurvePtr raised(raw);
  EXPECT_EQ(raised->mord, 3);
  EXPECT_EQ(Points(raised.get()),
            (std::vector<double>{0, 0, 0, 1, 1, 0, 0, 1, 2, 0, 0, 1, 2, 2, 0, 1, 2, 4, 0, 1}));
  EXPECT_EQ(Knots(raised.get()), (std::vector<double>{0, 0, 0, 0.5, 0.5, 1, 1, 1}));
}

TEST(nwDu1Nbs, ShapeKeptOnBezierSegments) {
  // Two cubic segments, and a rational quadratic arc raised in homogeneous space.
  std::vector<double> xyzw;
  for (int i = 0; i < 7; ++i)
    xyzw.insert(xyzw.end(), {std::cos(0.5 * i), std::sin(0.5 * i), 0.2 * i, 1});
  struct Case {
    const char* what;
    CurvePtr curve;
    int32_t ncpnt;
  };
  Case cases[] = {
      {"two cubic segments",
       test::MakeCurve(4, xyzw, {0, 0, 0, 0, 0.4, 0.4, 0.4, 1, 1, 1, 1}, 3, 0), 9},
      {"rational quarter circle", test::MakeQuarterCircle(2.0), 4},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    ASSERT_NE(k.curve, nullptr);
    NW_CURVE* raw = nullptr;
    ASSERT_EQ(nwDu1Nbs(test::kTol, k.curve.get(), &raw), 0);
    const CurvePtr raised(raw);
    EXPECT_EQ(raised->mord, k.curve->mord + 1);
    EXPECT_EQ(raised->ncpnt, k.ncpnt);
    EXPECT_LT(test::CurveDeviation(k.curve.get(), raised.get()), 1e-12);
  }
}

TEST(nwDu1Nbs, Refusals) {
  test::ScopedErrorRecord record;
  const CurvePtr six = test::MakeHelixCurve(4, 6);
  const CurvePtr order21 = test::MakeHelixCurve(21, 21);
  // Seven points fit two cubic segments by count, but the inner knots are simple.
  const CurvePtr simpleKnots = test::MakeHelixCurve(4, 7);
  struct Case {
    const char* what;
    const NW_CURVE* curve;
    int status;
    const char* message;
  };
  const Case cases[] = {
      {"null curve", nullptr, 1, "illegal inputs ( crvp  )"},
      {"six cubic points", six.get(), 4, "illegal number of control points"},
      {"order 21", order21.get(), 3, "illegal order"},
      {"simple inner knots", simpleKnots.get(), 6, "knots are not of Bezier form"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    NW_CURVE* out = nullptr;
    EXPECT_EQ(nwDu1Nbs(test::kTol, k.curve, &out), k.status);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(test::PopEntry(), (ErEntryCopy{"nwDu1Nbs", k.status, k.message}));
  }
}

TEST(nwDupNbs, RaisesToTheOrderWithoutChangingTheCurve) {
  // A rational cubic with simple inner knots: the knots go to Bezier form first.
  std::vector<double> xyzw;
  for (int i = 0; i < 7; ++i) {
    xyzw.insert(xyzw.end(), {std::cos(0.5 * i), std::sin(0.5 * i), 0.2 * i, 1.0 + 0.3 * (i % 3)});
  }
  const CurvePtr original = test::MakeCurve(4, xyzw, test::ClampedKnots(4, 7));
  for (int32_t order : {4, 5, 7}) {
    SCOPED_TRACE(order);
    NW_CURVE* pp = Copy(original.get()).release();
    const NW_CURVE* before = pp;
    ASSERT_EQ(nwDupNbs(test::kTol, order, &pp), 0);
    const CurvePtr raised(pp);
    EXPECT_EQ(raised->mord, order);
    if (order == 4) {
      EXPECT_EQ(raised.get(), before);  // nothing to do: the same record
    }
    EXPECT_LT(test::CurveDeviation(original.get(), raised.get()), 1e-12);
  }
}

TEST(nwDupNbs, FailureConsumesTheCurve) {
  test::ScopedErrorRecord record;
  NW_CURVE* pp = test::MakeHelixCurve(4, 6).release();
  EXPECT_EQ(nwDupNbs(test::kTol, 3, &pp), 2);
  EXPECT_EQ(pp, nullptr);
  EXPECT_EQ(test::PopEntry(),
            (ErEntryCopy{"nwDupNbs", 2, "illegal order (can not decrease order)"}));

  pp = test::MakeHelixCurve(4, 6).release();
  EXPECT_EQ(nwDupNbs(test::kTol, 22, &pp), 4);
  EXPECT_EQ(pp, nullptr);
  EXPECT_EQ(test::PopEntry(), (ErEntryCopy{"nwDupNbs", 4, "err in nwDu1Nbs()"}));
  EXPECT_EQ(test::PopEntry(), (ErEntryCopy{"nwDu1Nbs", 3, "illegal order"}));

  NW_CURVE* none = nullptr;
  EXPECT_EQ(nwDupNbs(test::kTol, 5, &none), 1);
}

}  // namespace nw_LineDegree_test
