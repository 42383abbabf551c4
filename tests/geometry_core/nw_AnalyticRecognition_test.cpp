// Line, circle and plane recognition of NURBS curves.
#include "geometry_core/nw_AnalyticRecognition.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "GeoFixtures.h"
#include "geometry_core/ap_CheckCurveOrder3.h"
#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/nw_AnalyticForm.h"

namespace nw_AnalyticRecognition_test {

using test::ClampedKnots;
using test::CurvePtr;
using test::MakeCurve;

constexpr double kDtol = 1e-4;

/// Non-rational cubic through the given Cartesian points (clamped, uniform).
CurvePtr Cubic(const std::vector<std::vector<double>>& pts) {
  std::vector<double> xyzw;
  for (const auto& p : pts) xyzw.insert(xyzw.end(), {p[0], p[1], p[2], 1.0});
  return MakeCurve(4, xyzw, ClampedKnots(4, static_cast<int>(pts.size())), 3, 0);
}

struct Recognition : ::testing::Test {
  void TearDown() override { erClear(); }
  test::ScopedTolerance zTol;
};

TEST_F(Recognition, LineTest) {
  struct Case {
    const char* what;
    CurvePtr c;
    int status;
    int32_t line;
  };
  Case cases[] = {
      {"collinear, unevenly spaced", Cubic({{0, 0, 0}, {0.1, 0, 0}, {2, 0, 0}, {2.5, 0, 0}, {6, 0, 0}}), 0, 1},
      {"bulging by more than dtol", Cubic({{0, 0, 0}, {1, 0, 0}, {2, 0.01, 0}, {3, 0, 0}, {4, 0, 0}}), 0, 0},
      {"bulging by less than dtol", Cubic({{0, 0, 0}, {1, 0, 0}, {2, 1e-6, 0}, {3, 0, 0}, {4, 0, 0}}), 0, 1},
      {"order 2, two distinct points", MakeCurve(2, {0, 0, 0, 1, 3, 4, 0, 1}, {0, 0, 1, 1}, 3, 0), 0, 1},
      {"order 2, coinciding ends", MakeCurve(2, {1, 1, 1, 1, 1, 1, 1, 1}, {0, 0, 1, 1}, 3, 0), 5, 0},
      {"closed cubic with a long polygon", Cubic({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 0, 0}}), 0, 0},
      {"closed cubic with a tiny polygon", Cubic({{0, 0, 0}, {1e-8, 0, 0}, {0, 1e-8, 0}, {0, 0, 0}}), 5, 0},
  };
  for (Case& k : cases) {
    SCOPED_TRACE(k.what);
    ASSERT_NE(k.c, nullptr);
    int32_t line = -1;
    NW_LINE* form = nullptr;
    EXPECT_EQ(nwApNbLn(test::kTol, kDtol, k.c.get(), &line, &form), k.status);
    EXPECT_EQ(line, k.status == 0 ? k.line : 0);
    EXPECT_EQ(form != nullptr, k.line == 1 && k.status == 0);
    void* p = form;
    nwFreGeo(&p);
    erClear();
  }
}

TEST_F(Recognition, LineFormRunsFromFirstPointOverChord) {
  const CurvePtr c = MakeCurve(2, {1, 1, 0, 1, 4, 5, 0, 1}, {0, 0, 1, 1}, 3, 0);
  int32_t line = 0;
  NW_LINE* form = nullptr;
  ASSERT_EQ(nwApNbLn(test::kTol, kDtol, c.get(), &line, &form), 0);
  ASSERT_NE(form, nullptr);
  EXPECT_DOUBLE_EQ(form->origin[0], 1.0);
  EXPECT_DOUBLE_EQ(form->dirvec[0], 0.6);
  EXPECT_DOUBLE_EQ(form->dirvec[1], 0.8);
  EXPECT_DOUBLE_EQ(form->tend, 5.0);
  void* p = form;
  nwFreGeo(&p);
}

TEST_F(Recognition, AnalyticTypeByOrder) {
  const double w = std::sqrt(0.5);
  // The quarter circle degree-raised to order 4 is not available here; a
  // helix cubic stands for "neither line nor circle" at higher orders.
  struct Case {
    const char* what;
    CurvePtr c;
    int status;
    int32_t type;
  };
  Case cases[] = {
      {"order 2 line", MakeCurve(2, {0, 0, 0, 1, 1, 0, 0, 1}, {0, 0, 1, 1}, 3, 0), 0, 1},
      {"order 2, coinciding ends", MakeCurve(2, {1, 1, 1, 1, 1, 1, 1, 1}, {0, 0, 1, 1}, 3, 0), 3, -9},
      {"order 3 quarter circle", test::MakeQuarterCircle(2.0), 0, 3},
      {"order 3 half circle", MakeCurve(3, {1, 0, 0, 1, 1, 1, 0, w, 0, 1, 0, 1, -1, 1, 0, w, -1, 0, 0, 1},
                                        {0, 0, 0, .5, .5, 1, 1, 1}),
       0, 3},
      {"order 3 straight", MakeCurve(3, {0, 0, 0, 1, 1, 1, 1, 1, 2, 2, 2, 1}, {0, 0, 0, 1, 1, 1}, 3, 0), 0, 1},
      {"order 3 parabola arc (no circle)", MakeCurve(3, {0, 0, 0, 1, 1, 2, 0, 1, 2, 0, 0, 1}, {0, 0, 0, 1, 1, 1}, 3, 0),
       0, 0},
      {"order 4 straight", Cubic({{0, 0, 0}, {0, 0, 1}, {0, 0, 2}, {0, 0, 5}}), 0, 1},
      {"order 4 helix", test::MakeHelixCurve(4, 7), 0, 0},
  };
  for (Case& k : cases) {
    SCOPED_TRACE(k.what);
    ASSERT_NE(k.c, nullptr);
    int32_t type = -9;
    void* form = nullptr;
    EXPECT_EQ(nwApNbAn(test::kTol, kDtol, k.c.get(), &type, &form), k.status);
    EXPECT_EQ(type, k.type);
    EXPECT_EQ(nwGeoType(form), k.type > 0 ? k.type : -1);
    nwFreGeo(&form);
    erClear();
  }
}

TEST_F(Recognition, CircleFormMatchesTheArc) {
  const CurvePtr c = test::MakeQuarterCircle(2.0);
  int32_t circle = 0;
  NW_CIRCLE* form = nullptr;
  ASSERT_EQ(nwApNbCr(test::kTol, kDtol, c.get(), &circle, &form), 0);
  ASSERT_EQ(circle, 1);
  ASSERT_NE(form, nullptr);
  EXPECT_NEAR(form->rad, 2.0, 1e-9);
  EXPECT_NEAR(form->bgnang, 0.0, 1e-12);
  EXPECT_NEAR(form->endang, std::acos(-1.0) / 2, 1e-9);
  void* p = form;
  nwFreGeo(&p);
  // A curve of two control points is never a circle.
  const CurvePtr seg = MakeCurve(2, {0, 0, 0, 1, 1, 0, 0, 1}, {0, 0, 1, 1}, 3, 0);
  EXPECT_EQ(nwApNbCr(test::kTol, kDtol, seg.get(), &circle, nullptr), 0);
  EXPECT_EQ(circle, 0);
}

TEST_F(Recognition, Planarity) {
  struct Case {
    const char* what;
    CurvePtr c;
    int32_t planar;
  };
  Case cases[] = {
      {"collinear", Cubic({{0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {5, 5, 5}}), -1},
      {"skew quadrilateral", Cubic({{0, 0, 0}, {1, 0, 0}, {1, 1, 1}, {0, 1, 0}}), 0},
      {"plane z = 2x + 1, one point off by 1e-8",
       Cubic({{0, 0, 1}, {1, 0, 3}, {1, 1, 3 + 1e-8}, {0, 2, 1}, {2, 3, 5}}), 1},
  };
  for (Case& k : cases) {
    SCOPED_TRACE(k.what);
    int32_t planar = -9;
    double point[3] = {}, normal[3] = {};
    ASSERT_EQ(nwPlnChk(test::kTol, k.c.get(), &planar, point, normal), 0);
    EXPECT_EQ(planar, k.planar);
    if (k.planar != 1) continue;
    // The normal of z = 2x + 1 is ±(2, 0, -1)/√5.
    const double s = 1.0 / std::sqrt(5.0);
    EXPECT_NEAR(std::fabs(normal[0]), 2 * s, 1e-6);
    EXPECT_NEAR(normal[1], 0.0, 1e-6);
    EXPECT_NEAR(normal[0] * normal[2], -2 * s * s, 1e-6);
  }
}

TEST_F(Recognition, Order3Refusals) {
  const CurvePtr cubic = test::MakeHelixCurve(4, 5);
  int32_t type = 0;
  EXPECT_EQ(ap_CheckCurveOrder3(test::kTol, kDtol, cubic.get(), &type, nullptr), 3);
  EXPECT_EQ(ap_CheckCurveOrder3(test::kTol, kDtol, nullptr, &type, nullptr), 1);
}

}  // namespace nw_AnalyticRecognition_test
