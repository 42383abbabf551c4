// Greville abscissae and their search, interpolation of points by a B-spline
// curve with its parameters and knots, and control rows copied into curves.
#include "geometry_core/nw_CvInterp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "GeoFixtures.h"
#include "geometry_core/ap_RefIsoCurve.h"
#include "geometry_core/nf_Greville.h"
#include "geometry_core/nw_CurveEval.h"
#include "geometry_core/nw_SampleParam.h"
#include "support/ErTestSupport.h"

namespace nw_CvInterp_test {

using test::kTol;

TEST(nwGetGrevilleIs, LastAbscissaNotBeyond) {
  // Knots 0,0,0,0,1,2,2,2,2: abscissae 0, 1/3, 1, 5/3, 2.
  const auto c = test::MakeCurve(4, {0, 0, 0, 1, 1, 0, 0, 1, 2, 0, 0, 1, 3, 0, 0, 1, 4, 0, 0, 1},
                                 {0, 0, 0, 0, 1, 2, 2, 2, 2});
  double g = -1;
  ASSERT_EQ(nwGetGreville(c.get(), 0, &g), 0);
  EXPECT_EQ(g, 0.0);
  ASSERT_EQ(nwGetGreville(c.get(), 4, &g), 0);
  EXPECT_EQ(g, 2.0);
  ASSERT_EQ(nwGetGreville(c.get(), 3, &g), 0);
  EXPECT_DOUBLE_EQ(g, 5.0 / 3);
  struct Case {
    double t;
    int status, index;
  };
  const Case cases[] = {{0.0, 0, 0}, {-1e-13, 0, 0}, {0.5, 0, 1}, {1.0, 0, 2}, {1.9, 0, 3},
                        {2.0, 0, 4}, {2.0 + 1e-13, 0, 4}, {2.5, 2, 0}};
  const test::ScopedErrorRecord record;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.t);
    int32_t index = -1;
    EXPECT_EQ(nwGetGrevilleIs(kTol, c.get(), k.t, &index), k.status);
    EXPECT_EQ(index, k.index);
  }
  EXPECT_EQ(nwGetGreville(c.get(), 5, &g), 3);
  int32_t index = -1;
  EXPECT_EQ(nwGetGrevilleIs(kTol, nullptr, 0.0, &index), 1);

  // The surface form answers per direction with the same search.
  const std::vector<double> knots = {0, 0, 0, 0, 1, 2, 2, 2, 2};
  const auto s = test::MakeSurface(
      4, 4, 5, 5, [](int i, int j) { return std::vector<double>{1.0 * i, 1.0 * j, 0, 1}; }, knots,
      knots);
  int32_t iu = -1, iv = -1;
  ASSERT_EQ(nfGetGrevilleIs(kTol, s.get(), 0, 0.5, 1.9, &iu, &iv), 0);
  EXPECT_EQ(iu, 1);
  EXPECT_EQ(iv, 3);
  iv = -7;
  ASSERT_EQ(nfGetGrevilleIs(kTol, s.get(), 1, 2.0, 99.0, &iu, &iv), 0);
  EXPECT_EQ(iu, 4);
  EXPECT_EQ(iv, -7);
  EXPECT_EQ(nfGetGrevilleIs(kTol, s.get(), 0, 0.5, 2.5, &iu, &iv), 6);
  EXPECT_EQ(nfGetGrevilleIs(kTol, s.get(), 3, 0.5, 0.5, &iu, &iv), 4);
}

TEST(nwParamPnts, ChordLengthAndAveragedKnots) {
  const double line[9] = {0, 0, 0, 1, 0, 0, 3, 0, 0};
  double t[3];
  ASSERT_EQ(nwParamPnts(kTol, 0, 3, line, t), 0);
  EXPECT_DOUBLE_EQ(t[1], 1.0 / 3);
  EXPECT_EQ(t[2], 1.0);
  const double params[5] = {0, 0.2, 0.5, 0.7, 1};
  double knots[9];
  ASSERT_EQ(st_CalcInterpKnot(4, 5, params, knots), 0);
  const std::vector<double> want = {0, 0, 0, 0, 1.4 / 3, 1, 1, 1, 1};
  for (int i = 0; i < 9; ++i) EXPECT_DOUBLE_EQ(knots[i], want[i]) << i;
}

TEST(nwCvInterp, PassesThroughThePoints) {
  const test::ScopedTolerance tolerance;
  struct Case {
    const char* what;
    int32_t k;
    std::vector<double> points;
  };
  const Case cases[] = {
      {"polyline", 2, {0, 0, 0, 1, 2, 0, 3, 3, 1}},
      {"one cubic Bezier", 4, {0, 0, 0, 1, 2, 0, 3, 3, 1, 4, 0, 2}},
      {"cubic with interior knots", 4, {0, 0, 0, 1, 2, 0, 3, 3, 1, 4, 0, 2, 6, 1, 1, 7, 3, 0}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    const auto n = static_cast<int32_t>(k.points.size() / 3);
    NW_CURVE* raw = nullptr;
    ASSERT_EQ(nwCvInterp(kTol, k.k, n, k.points.data(), &raw), 0);
    const test::CurvePtr c(raw);
    EXPECT_EQ(c->mord, k.k);
    EXPECT_EQ(c->ncpnt, n);
    std::vector<double> t(n);
    nwParamPnts(kTol, 0, n, k.points.data(), t.data());
    for (int32_t i = 0; i < n; ++i) {
      double p[3];
      ASSERT_EQ(nwGtPtVc(kTol, 0, t[i], c.get(), p, nullptr, nullptr), 0);
      for (int d = 0; d < 3; ++d) EXPECT_NEAR(p[d], k.points[i * 3 + d], 1e-12) << i;
    }
    if (k.k == 2) {
      EXPECT_EQ(std::vector<double>(c->cpnt, c->cpnt + 4), (std::vector<double>{0, 0, 0, 1}));
    }
  }
}

TEST(nwCvInterp, RefusesBadInput) {
  const test::ScopedErrorRecord record;
  const double same[9] = {1, 1, 1, 1, 1, 1, 1, 1, 1};
  const double two[6] = {0, 0, 0, 1, 0, 0};
  struct Case {
    const char* what;
    int32_t k, n;
    const double* points;
    int status;
  };
  const Case cases[] = {
      {"coincident points", 3, 3, same, 21},
      {"order 1", 1, 2, two, 2},
      {"one point", 2, 1, two, 3},
      {"fewer points than the order", 4, 2, two, 23},
      {"no points", 2, 2, nullptr, 1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    NW_CURVE* out = nullptr;
    EXPECT_EQ(nwCvInterp(kTol, k.k, k.n, k.points, &out), k.status);
    EXPECT_EQ(out, nullptr);
  }
}

TEST(ap_ugetcv, CopiesRowsAndColumns) {
  const auto s = test::MakeSurface(3, 2);  // points (i, j, i + j), orders 2 × 2
  NW_CURVE* raw = nullptr;
  ASSERT_EQ(nwAlcNbs2(2, 3, 3, 0, &raw), 0);
  const test::CurvePtr row(raw);
  ASSERT_EQ(nfGetIsoCurveCptData(0, 1, s.get(), row.get()), 0);
  EXPECT_EQ(std::vector<double>(row->cpnt + 4, row->cpnt + 8), (std::vector<double>{1, 1, 2, 1}));
  EXPECT_EQ(std::vector<double>(row->knot, row->knot + 5),
            std::vector<double>(s->uknot, s->uknot + 5));
  raw = nullptr;
  ASSERT_EQ(nwAlcNbs2(2, 2, 2, 0, &raw), 0);
  const test::CurvePtr column(raw);  // planar: keeps x and y only
  ASSERT_EQ(nfGetIsoCurveCptData(1, 2, s.get(), column.get()), 0);
  EXPECT_EQ(std::vector<double>(column->cpnt, column->cpnt + 4), (std::vector<double>{2, 0, 2, 1}));

  const test::ScopedErrorRecord record;
  EXPECT_EQ(ap_ugetcv(2, s.get(), row.get()), 2);
  EXPECT_EQ(ap_ugetcv(0, s.get(), column.get()), 3);  // a curve too short for the row
  EXPECT_EQ(nfGetIsoCurveCptData(2, 0, s.get(), row.get()), 1);
  EXPECT_EQ(ap_vgetcv(0, nullptr, row.get()), 1);
}

}  // namespace nw_CvInterp_test
