#include "geometry_core/bf_VectorMath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace bf_VectorMath_test_cpp {

constexpr double kPi = std::numbers::pi;
constexpr double kEps = 1e-12;

void ExpectVec(const double* got, const double* want, int dim = 3) {
  for (int i = 0; i < dim; ++i) EXPECT_NEAR(got[i], want[i], kEps) << "component " << i;
}

TEST(bfVecUnt, LengthFloorAndTolerance) {
  struct Case {
    const char* what;
    double tol;
    double v[3];
    int status;
    double out[3];
  };
  const Case cases[] = {
      {"below the 1e-15 floor with tol 0", 0.0, {0, 0, 1e-16}, 1, {}},
      {"just above the floor", 0.0, {0, 0, 2e-15}, 0, {0, 0, 1}},
      {"negative tol still floored", -1.0, {1e-16, 0, 0}, 1, {}},
      {"plain 3-4-5", 1e-3, {3, 4, 0}, 0, {0.6, 0.8, 0}},
      {"shorter than a tol above the floor", 1e-3, {5e-4, 0, 0}, 1, {}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    double out[3] = {7, 7, 7};
    EXPECT_EQ(bfVecUnt(k.tol, k.v, out), k.status);
    if (k.status == 0) {
      ExpectVec(out, k.out);
    } else {
      const double untouched[3] = {7, 7, 7};
      ExpectVec(out, untouched);
    }
  }
  double out[3] = {7, 7, 7};
  EXPECT_EQ(bfVecUnt(0.0, nullptr, out), 1);
  EXPECT_EQ(out[0], 7.0);
}

TEST(bfVecUnt, TwoDimensionalForms) {
  const double v[2] = {0, -2};
  double out[2] = {9, 9};
  EXPECT_EQ(bfVecUnt2D(0.0, v, out), 0);
  const double want[2] = {0, -1};
  ExpectVec(out, want, 2);

  double inPlace[2] = {3, 4};
  EXPECT_DOUBLE_EQ(bfVecNrm2D(0.0, inPlace, inPlace), 5.0);
  const double unit[2] = {0.6, 0.8};
  ExpectVec(inPlace, unit, 2);
  const double tiny[2] = {1e-16, 0};
  EXPECT_EQ(bfVecUnt2D(0.0, tiny, out), 1);
  EXPECT_EQ(bfVecNrm2D(0.0, tiny, out), 0.0);
  EXPECT_EQ(bfVecNrm2D(0.0, nullptr, out), 0.0);
}

TEST(bfVecNrm, ReturnsLengthAndWorksInPlace) {
  double v[3] = {0, 3, 4};
  EXPECT_DOUBLE_EQ(bfVecNrm(0.0, v, v), 5.0);
  const double want[3] = {0, 0.6, 0.8};
  ExpectVec(v, want);

  const double shortVec[3] = {1e-4, 0, 0};
  double out[3] = {7, 7, 7};
  EXPECT_EQ(bfVecNrm(1e-3, shortVec, out), 0.0);
  EXPECT_EQ(out[0], 7.0);
  EXPECT_EQ(bfVecNrm(0.0, shortVec, nullptr), 0.0);
}

TEST(bfVecRad, AnglesBetweenVectors) {
  struct Case {
    const char* what;
    double a[3], b[3];
    double angle;
  };
  const Case cases[] = {
      {"opposed", {1, 0, 0}, {-1, 0, 0}, kPi},
      {"equal", {1, 2, 3}, {1, 2, 3}, 0.0},
      {"perpendicular", {1, 0, 0}, {0, 1, 0}, kPi / 2},
      {"lengths do not matter", {2, 0, 0}, {5, 5, 0}, kPi / 4},
      {"obtuse", {1, 0, 0}, {-1, 1, 0}, 3 * kPi / 4},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    double angle = -1;
    EXPECT_EQ(bfVecRad(0.0, k.a, k.b, &angle), 0);
    EXPECT_NEAR(angle, k.angle, kEps);
    EXPECT_NEAR(bfVecAng(0.0, k.a, k.b), k.angle, kEps);
  }
  const double zero[3] = {0, 0, 0}, x[3] = {1, 0, 0};
  double angle = -1;
  EXPECT_EQ(bfVecRad(0.0, zero, x, &angle), 1);
  EXPECT_EQ(bfVecRad(0.0, x, nullptr, &angle), 1);
  EXPECT_EQ(angle, -1);
  EXPECT_EQ(bfVecAng(0.0, zero, x), 0.0);
  EXPECT_EQ(bfVecAng(0.0, nullptr, x), 0.0);
}

TEST(bfVecRad2, FullTurnAnglesAndStatuses) {
  const double x[3] = {1, 0, 0}, y[3] = {0, 1, 0}, z[3] = {0, 0, 1}, zero[3] = {0, 0, 0};
  const double minusY[3] = {0, -1, 0}, minusX[3] = {-1, 0, 0};
  const double diag[3] = {1, 1, 7};  // the part along the normal is ignored
  struct Case {
    const char* what;
    const double *v, *d1, *d2;
    int status;
    double angle;
  };
  const Case cases[] = {
      {"three quarters of a turn", minusY, x, y, 0, 3 * kPi / 2},
      {"an eighth, normal part ignored", diag, x, y, 0, kPi / 4},
      {"turning the other way", minusY, x, minusY, 0, kPi / 2},
      {"d1 and d2 parallel", y, x, x, 0, 0.0},
      {"d1 and d2 opposed", y, x, minusX, 0, kPi},
      {"d1 too short", y, zero, y, 11, 0},
      {"d2 too short", y, x, zero, 12, 0},
      {"v along the normal", z, x, y, 15, 0},
      {"null v", nullptr, x, y, 1, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    double angle = -1;
    EXPECT_EQ(bfVecRad2(0.0, k.v, k.d1, k.d2, &angle), k.status);
    EXPECT_NEAR(angle, k.status == 0 ? k.angle : -1, kEps);
  }
}

TEST(bfVecRad2_2D, CounterClockwiseFromReference) {
  struct Case {
    const char* what;
    double v[2], r[2];
    int status;
    double angle;
  };
  const Case cases[] = {
      {"three quarters", {0, -1}, {1, 0}, 0, 3 * kPi / 2},
      {"quarter from y", {-1, 0}, {0, 2}, 0, kPi / 2},
      {"same direction", {3, 0}, {1, 0}, 0, 0.0},
      // atan2 gives -1e-17, and adding 2π rounds to 2π itself: must wrap to 0.
      {"a hair below the reference", {1, -1e-17}, {1, 0}, 0, 0.0},
      {"reference too short", {1, 0}, {1e-16, 0}, 11, 0},
      {"v has no component", {1e-16, 1e-16}, {1, 0}, 15, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    double angle = -1;
    EXPECT_EQ(bfVecRad2_2D(0.0, k.v, k.r, &angle), k.status);
    if (k.status == 0) {
      EXPECT_NEAR(angle, k.angle, kEps);
      EXPECT_LT(angle, 2 * kPi);
    }
  }
}

TEST(bfVecAxis, Letters) {
  struct Case {
    char letter;
    double out[3];
  };
  const Case cases[] = {{'X', {1, 0, 0}}, {'x', {1, 0, 0}}, {'Y', {0, 1, 0}},
                        {'z', {0, 0, 1}}, {'q', {0, 0, 0}}, {'\0', {0, 0, 0}}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.letter);
    double out[3] = {7, 7, 7};
    EXPECT_EQ(bfVecAxis(out, k.letter), 0);
    ExpectVec(out, k.out);
  }
  EXPECT_EQ(bfVecAxis(nullptr, 'X'), 1);
}

TEST(bfCalcLocalAxisSystemFromNormalVector, RightHandedOrthonormalFrames) {
  const double z[3] = {0, 0, 1};
  double u[3], v[3];
  ASSERT_EQ(bfCalcLocalAxisSystemFromNormalVector(1e-9, z, u, v), 0);
  const double ex[3] = {1, 0, 0}, ey[3] = {0, 1, 0};
  ExpectVec(u, ex);
  ExpectVec(v, ey);

  const double normals[][3] = {{1, 2, 3}, {-5, 0.1, 0.1}, {0, 1, 0}, {1, 1, 1}, {0, -1e-3, -1}};
  for (const auto& n : normals) {
    SCOPED_TRACE(testing::Message() << n[0] << ", " << n[1] << ", " << n[2]);
    ASSERT_EQ(ax_CalcLocalAxisSystemFromNormalVector(1e-9, n, u, v), 0);
    const double len = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
    const double uxv[3] = {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2],
                           u[0] * v[1] - u[1] * v[0]};
    const double unitN[3] = {n[0] / len, n[1] / len, n[2] / len};
    ExpectVec(uxv, unitN);  // also proves |u| = |v| = 1 and u ⊥ v
  }
}

TEST(bfCalcLocalAxisSystemFromNormalVector, NoUnitisingWithoutTolerance) {
  const double n[3] = {0, 0, 2};
  double u[3], v[3];
  ASSERT_EQ(bfCalcLocalAxisSystemFromNormalVector(0.0, n, u, v), 0);
  const double wantU[3] = {4, 0, 0}, wantV[3] = {0, 2, 0};
  ExpectVec(u, wantU);
  ExpectVec(v, wantV);
  EXPECT_EQ(bfCalcLocalAxisSystemFromNormalVector(0.0, nullptr, u, v), 1);
}

TEST(bfVecCylCoord, CoordinatesAndOptionalOutputs) {
  const double origin[3] = {1, 1, 0}, x[3] = {1, 0, 0}, y[3] = {0, 1, 0}, z[3] = {0, 0, 1};
  const double point[3] = {1, 3, 5};
  double h = -1, r = -1, a = -1;
  ASSERT_EQ(bfVecCylCoord(0.0, origin, x, y, z, point, &h, &r, &a), 0);
  EXPECT_NEAR(h, 5, kEps);
  EXPECT_NEAR(r, 2, kEps);
  EXPECT_NEAR(a, kPi / 2, kEps);

  const double below[3] = {1, 0, 0};
  ASSERT_EQ(bfVecCylCoord(0.0, origin, x, y, z, below, nullptr, nullptr, &a), 0);
  EXPECT_NEAR(a, 3 * kPi / 2, kEps);

  // A point on the axis has no angle, but height and radius are fine alone.
  const double onAxis[3] = {1, 1, 2};
  h = r = a = -1;
  EXPECT_EQ(bfVecCylCoord(0.0, origin, x, y, z, onAxis, &h, &r, &a), 1);
  EXPECT_EQ(h, -1);
  EXPECT_EQ(a, -1);
  EXPECT_EQ(bfVecCylCoord(0.0, origin, x, y, z, onAxis, &h, &r, nullptr), 0);
  EXPECT_NEAR(h, 2, kEps);
  EXPECT_NEAR(r, 0, kEps);

  // A null axis gives 0 for its coordinate.
  ASSERT_EQ(bfVecCylCoord(0.0, origin, x, nullptr, nullptr, point, &h, &r, nullptr), 0);
  EXPECT_EQ(h, 0);
  EXPECT_NEAR(r, 0, kEps);
  EXPECT_EQ(bfVecCylCoord(0.0, nullptr, x, y, z, point, &h, &r, &a), 1);
}

TEST(bfPntCentroid, MeanPoint) {
  const double pts[] = {0, 0, 0, 2, 0, 0, 1, 3, 6};
  double c[3];
  ASSERT_EQ(bfPntCentroid(3, pts, c), 0);
  const double want[3] = {1, 1, 2};
  ExpectVec(c, want);
  EXPECT_EQ(bfPntCentroid(0, pts, c), 1);
  EXPECT_EQ(bfPntCentroid(-1, pts, c), 1);
  EXPECT_EQ(bfPntCentroid(1, nullptr, c), 1);
}

TEST(bfPeriodicParam, MovesIntoHalfOpenRange) {
  struct Case {
    double a, b, c, want;
  };
  const Case cases[] = {
      {7.5, 0, 2, 1.5},   {-0.5, 0, 2, 1.5}, {2, 0, 2, 0},      {0, 0, 2, 0},
      {1.9, 0, 2, 1.9},   {5, 1, 3, 1},      {-1e-20, 0, 2, 0},  // would round up to c
      {5, 2, 2, 5},       {5, 3, 1, 5},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.a << " in [" << k.b << ", " << k.c << ")");
    EXPECT_NEAR(bfPeriodicParam(k.a, k.b, k.c), k.want, kEps);
  }
}

}  // namespace bf_VectorMath_test_cpp
