// Closest points with known answers: point to line and segment, skew and
// parallel lines, segments whose nearest parameters need clamping, a line
// meeting a plane, and the regions of the point-triangle test.
#include "geometry_core/bf_Distance.h"

#include <gtest/gtest.h>

#include <cmath>

namespace bf_Distance_test {

constexpr double kTol = 1e-9;

void ExpectPoint(const double* got, std::initializer_list<double> want) {
  int i = 0;
  for (double w : want) EXPECT_NEAR(got[i++], w, 1e-12) << "coordinate " << i - 1;
}

TEST(bfDistance, PointToLineAndSegment) {
  const double o[3] = {0, 0, 0}, x[3] = {1, 0, 0}, x2[3] = {2, 0, 0}, zero[3] = {0, 0, 0};
  double foot[3], dist = 0.0, t = 0.0;
  const double p[3] = {1, 1, 0};
  ASSERT_EQ(bfVecPtL(kTol, p, o, x2, foot, &dist), 0);
  ExpectPoint(foot, {1, 0, 0});
  EXPECT_NEAR(dist, 1.0, 1e-15);
  EXPECT_EQ(bfVecPtL(kTol, p, o, zero, foot, &dist), 1);

  const double q[3] = {1, 5, 0};
  ASSERT_EQ(bfVecPointToInfLine(kTol, q, o, x2, &t, &dist, foot), 0);
  EXPECT_DOUBLE_EQ(t, 0.5);  // in units of the direction
  EXPECT_DOUBLE_EQ(dist, 5.0);
  ASSERT_EQ(bfVecPointToInfLine(kTol, q, x, zero, &t, &dist, foot), 0);
  EXPECT_EQ(t, 0.0);
  ExpectPoint(foot, {1, 0, 0});

  const double r[3] = {-1, 1, 0};
  double s = -1.0;
  ASSERT_EQ(bfVecPointToLineSegment(kTol, r, o, x, &s, &dist, foot), 0);
  EXPECT_EQ(s, 0.0);
  ExpectPoint(foot, {0, 0, 0});
  EXPECT_DOUBLE_EQ(dist, std::sqrt(2.0));

  const double r2[2] = {3, -2}, a2[2] = {0, 0}, b2[2] = {1, 0};
  ASSERT_EQ(bfVecPointToLineSegment2D(kTol, r2, a2, b2, &s, &dist, foot), 0);
  EXPECT_EQ(s, 1.0);
  EXPECT_DOUBLE_EQ(dist, std::sqrt(8.0));
  EXPECT_EQ(bfVecPointToLineSegment(kTol, nullptr, o, x, &s, &dist, foot), 1);
}

TEST(bfDistance, SkewAndParallelLines) {
  // The x axis and the line x = 1, z = 2 along y: nearest at (1,0,0) and (1,0,2).
  const double p1[3] = {0, 0, 0}, d1[3] = {2, 0, 0}, p2[3] = {1, 3, 2}, d2[3] = {0, -1, 0};
  int par = -1;
  double t1 = 0, t2 = 0, q1[3], q2[3], dist = 0;
  ASSERT_EQ(bfVecInfLineToInfLine(kTol, p1, d1, p2, d2, &par, &t1, &t2, q1, q2, &dist), 0);
  EXPECT_EQ(par, 0);
  EXPECT_NEAR(t1, 0.5, 1e-12);
  EXPECT_NEAR(t2, 3.0, 1e-12);
  ExpectPoint(q1, {1, 0, 0});
  ExpectPoint(q2, {1, 0, 2});
  EXPECT_NEAR(dist, 2.0, 1e-12);

  const double p3[3] = {0, 1, 0};
  ASSERT_EQ(bfVecInfLineToInfLine(kTol, p1, d1, p3, d1, &par, &t1, &t2, q1, q2, &dist), 0);
  EXPECT_EQ(par, 1);
  EXPECT_EQ(t1, 0.0);
  ExpectPoint(q1, {0, 0, 0});
  EXPECT_NEAR(dist, 1.0, 1e-12);
  const double zero[3] = {0, 0, 0};
  EXPECT_EQ(bfVecInfLineToInfLine(kTol, p1, zero, p3, d1, &par, &t1, &t2, q1, q2, &dist), 1);
  EXPECT_EQ(bfVecInfLineToInfLine(kTol, p1, d1, p3, zero, &par, &t1, &t2, q1, q2, &dist), 2);

  // 2D: the x axis and the line through (3, 1) along (1, 1) cross at (2, 0).
  const double a[2] = {0, 0}, da[2] = {1, 0}, b[2] = {3, 1}, db[2] = {1, 1};
  ASSERT_EQ(bfVecInfLineToInfLine2D(kTol, a, da, b, db, &par, &t1, &t2, q1, q2, &dist), 0);
  EXPECT_EQ(par, 0);
  EXPECT_NEAR(t1, 2.0, 1e-12);
  EXPECT_NEAR(t2, -1.0, 1e-12);
  EXPECT_NEAR(dist, 0.0, 1e-12);
}

TEST(bfDistance, SegmentsClampTheirParameters) {
  struct Case {
    const char* what;
    double a1[3], b1[3], a2[3], b2[3];
    double s1, s2, dist;
  };
  const Case cases[] = {
      {"crossing skew", {-1, 0, 0}, {1, 0, 0}, {0, -1, 1}, {0, 1, 1}, 0.5, 0.5, 1.0},
      {"second beyond the first's end", {0, 0, 0}, {1, 0, 0}, {3, -1, 0}, {3, 1, 0}, 1.0, 0.5, 2.0},
      {"second before the first's start", {0, 0, 0}, {1, 0, 0}, {-2, 0, 1}, {-2, 0, 3}, 0.0, 0.0,
       std::sqrt(5.0)},
      {"first is a point", {0, 2, 0}, {0, 2, 0}, {-1, 0, 0}, {1, 0, 0}, 0.0, 0.5, 2.0},
      {"parallel overlapping", {0, 0, 0}, {2, 0, 0}, {1, 1, 0}, {3, 1, 0}, 0.5, 0.0, 1.0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    double s1 = -9, s2 = -9, q1[3], q2[3], dist = -1;
    ASSERT_EQ(bfVecLineSegmentToLineSegment(kTol, k.a1, k.b1, k.a2, k.b2, &s1, &s2, q1, q2, &dist), 0);
    EXPECT_NEAR(s1, k.s1, 1e-12);
    EXPECT_NEAR(s2, k.s2, 1e-12);
    EXPECT_NEAR(dist, k.dist, 1e-12);
    double d = 0;
    for (int i = 0; i < 3; ++i) d += (q1[i] - q2[i]) * (q1[i] - q2[i]);
    EXPECT_NEAR(std::sqrt(d), dist, 1e-12);
  }
  // A line against a segment whose nearest point is its end.
  const double p[3] = {0, 0, 0}, d[3] = {0, 0, 1}, a[3] = {1, 0, 5}, b[3] = {2, 0, 5};
  double t1 = 0, s = 0, q1[3], q2[3], dist = 0;
  ASSERT_EQ(bfVecInfLineToLineSegment(kTol, p, d, a, b, &t1, &s, q1, q2, &dist), 0);
  EXPECT_EQ(s, 0.0);
  EXPECT_NEAR(t1, 5.0, 1e-12);
  EXPECT_NEAR(dist, 1.0, 1e-12);
  const double zero[3] = {0, 0, 0};
  EXPECT_EQ(bfVecInfLineToLineSegment(kTol, p, zero, a, b, &t1, &s, q1, q2, &dist), 1);
}

TEST(bfDistance, LineMeetsPlane) {
  const double p[3] = {0, 0, 0}, d[3] = {1, 1, 2}, q[3] = {0, 0, 4}, n[3] = {0, 0, 3};
  double x[3] = {9, 9, 9};
  ASSERT_EQ(bfVecLinePlane(kTol, p, d, q, n, x), 0);
  ExpectPoint(x, {2, 2, 4});
  const double along[3] = {1, 0, 0};
  EXPECT_EQ(bfVecLinePlane(kTol, p, along, q, n, x), 2);
  EXPECT_EQ(bfVecLinePlane(0.0, p, along, q, n, x), 2);  // exact zero, zero tolerance
  ExpectPoint(x, {2, 2, 4});
  EXPECT_EQ(bfVecLinePlane(kTol, p, d, q, n, nullptr), 1);
}

TEST(bfDistance, ClosestPointOnTriangleByRegion) {
  const double a[3] = {0, 0, 0}, b[3] = {2, 0, 0}, c[3] = {0, 2, 0};
  struct Case {
    const char* what;
    double p[3];
    double x[3];
    double w[3];
  };
  const Case cases[] = {
      {"above the face", {0.5, 0.5, 3}, {0.5, 0.5, 0}, {0.5, 0.25, 0.25}},
      {"beyond vertex A", {-1, -1, 1}, {0, 0, 0}, {1, 0, 0}},
      {"beyond vertex B", {3, -1, 0}, {2, 0, 0}, {0, 1, 0}},
      {"beyond vertex C", {-0.5, 3, 0}, {0, 2, 0}, {0, 0, 1}},
      {"beside edge AB", {1, -1, 0}, {1, 0, 0}, {0.5, 0.5, 0}},
      {"beside edge AC", {-1, 0.5, 0}, {0, 0.5, 0}, {0.75, 0, 0.25}},
      {"beside edge BC", {2, 2, 0}, {1, 1, 0}, {0, 0.5, 0.5}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    double x[3], w[3];
    ASSERT_EQ(bfCalcClosestPointOnTriangle(k.p, a, b, c, x, w), 0);
    ExpectPoint(x, {k.x[0], k.x[1], k.x[2]});
    ExpectPoint(w, {k.w[0], k.w[1], k.w[2]});
  }
  // Collinear corners leave no face region; an edge region answers.
  const double flat[3] = {1, 0, 0}, p[3] = {0.5, 1, 0};
  double x[3], w[3];
  ASSERT_EQ(bfCalcClosestPointOnTriangle(p, a, flat, b, x, w), 0);
  ExpectPoint(x, {0.5, 0, 0});
  EXPECT_NEAR(w[0] + w[1] + w[2], 1.0, 1e-12);
  EXPECT_EQ(bfCalcClosestPointOnTriangle(p, a, b, c, x, nullptr), 1);
}

}  // namespace bf_Distance_test
