#include "geometry_core/uv_CurveJoin.h"

#include <gtest/gtest.h>

#include <limits>

#include "GeoFixtures.h"
#include "geometry_core/gm_PointDistance.h"
#include "geometry_core/nw_ControlPoint.h"
#include "support/ErTestSupport.h"

namespace uv_CurveJoin_test {

std::vector<double> Knots(const NW_CURVE* c) { return {c->knot, c->knot + c->mord + c->ncpnt}; }

TEST(uvCvJoin, TwoBezierPiecesContinueTheParameterRange) {
  test::ScopedTolerance tol;
  const auto a = test::MakeCurve(4, {0, 0, 0, 1, 1, 1, 0, 1, 2, 1, 0, 1, 3, 0, 0, 1}, {0, 0, 0, 0, 1, 1, 1, 1}, 3, 0);
  const auto b = test::MakeCurve(4, {3, 0, 0, 1, 4, -1, 0, 1, 5, -1, 0, 1, 6, 0, 0, 1}, {0, 0, 0, 0, 1, 1, 1, 1}, 3, 0);
  NW_CURVE* raw = nullptr;
  ASSERT_EQ(uvCvJoin(a.get(), b.get(), &raw), 0);
  test::CurvePtr joined(raw);
  EXPECT_EQ(joined->ncpnt, 7);
  EXPECT_EQ(Knots(joined.get()), (std::vector<double>{0, 0, 0, 0, 1, 1, 1, 2, 2, 2, 2}));
  EXPECT_LT(test::CurveDeviation(joined.get(), a.get(), 0.0, 1.0), 1e-12);
  double p[3], q[3];
  nwCvVect(joined.get(), 1.5, 0, p, nullptr);
  nwCvVect(b.get(), 0.5, 0, q, nullptr);
  EXPECT_NEAR(gm_CalcPointDistance(p, q), 0.0, 1e-12) << "the second piece is shifted, not reshaped";
}

TEST(uvCvJoin, PlanarPartTakesZeroHeightAndUnitWeight) {
  test::ScopedTolerance tol;
  const auto planar = test::MakeCurve(2, {0, 0, 0, 1, 1, 0, 0, 1}, {0, 0, 1, 1}, 2, 0);
  const auto spatial = test::MakeCurve(2, {1, 0, 0, 1, 1, 1, 1, 3}, {0, 0, 2, 2}, 3, 1);
  NW_CURVE* raw = nullptr;
  ASSERT_EQ(uvCvJoin(planar.get(), spatial.get(), &raw), 0);
  test::CurvePtr joined(raw);
  EXPECT_EQ(joined->dim, 3);
  EXPECT_EQ(joined->ratflg, 1);
  double p[4];
  nwGtXYZW(joined.get(), 0, p);
  EXPECT_EQ(std::vector<double>(p, p + 4), (std::vector<double>{0, 0, 0, 1}));
  nwGtXYZW(joined.get(), 2, p);
  EXPECT_EQ(std::vector<double>(p, p + 4), (std::vector<double>{3, 3, 3, 3}));
  EXPECT_EQ(Knots(joined.get()), (std::vector<double>{0, 0, 1, 3, 3}));
}

TEST(uvCvJoin, RefusalsHandOutNothing) {
  test::ScopedTolerance tol;
  const auto cubic = test::MakeCurve(4, {0, 0, 0, 1, 1, 1, 0, 1, 2, 1, 0, 1, 3, 0, 0, 1}, {0, 0, 0, 0, 1, 1, 1, 1}, 3, 0);
  const auto line = test::MakeCurve(2, {3, 0, 0, 1, 4, 0, 0, 1}, {0, 0, 1, 1}, 3, 0);
  const auto heavy_end = test::MakeCurve(2, {0, 0, 0, 1, 3, 0, 0, 2}, {0, 0, 1, 1}, 3, 1);
  auto nan_end = test::MakeCurve(2, {0, 0, 0, 1, 3, 0, 0, 1}, {0, 0, 1, 1}, 3, 1);
  nan_end->cpnt[7] = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    const char* what;
    const NW_CURVE* a;
    const NW_CURVE* b;
    int status;
    const char* message;
  } cases[] = {
      {"no first", nullptr, line.get(), 1, "uvCvJoin|1|illegal inputs ( crvp0 = NULL )."},
      {"no second", line.get(), nullptr, 2, "uvCvJoin|2|illegal inputs ( crvp1 = NULL )."},
      {"orders 4 and 2", cubic.get(), line.get(), 3, "uvCvJoin|3|not same order."},
      {"end weight 2 against 1", heavy_end.get(), line.get(), 4, "uvCvJoin|4|does not match end point weight."},
      {"NaN end weight", nan_end.get(), line.get(), 4, "uvCvJoin|4|does not match end point weight."},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    test::ScopedErrorRecord record;
    NW_CURVE* out = nullptr;
    EXPECT_EQ(uvCvJoin(k.a, k.b, &out), k.status);
    EXPECT_EQ(out, nullptr);
    EXPECT_TRUE(test::HasLine(test::PopAllMessages(), k.message));
  }
}

}  // namespace uv_CurveJoin_test
