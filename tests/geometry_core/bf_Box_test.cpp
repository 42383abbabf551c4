// Min-max boxes: the tolerance band of the overlap and point tests, merging in
// place, boxes of point sets, segments against a box and slab clipping.
#include "geometry_core/bf_Box.h"

#include <gtest/gtest.h>

#include <cmath>

namespace bf_Box_test {

constexpr double kUnit[6] = {0, 0, 0, 1, 1, 1};

TEST(bfBox, OverlapAndPointWithinTheFloor) {
  const double touching[6] = {1 + 1e-16, 0, 0, 2, 1, 1};
  EXPECT_EQ(bfBoxOverlap3(0.0, kUnit, touching), 1);
  const double apart[6] = {1.001, 0, 0, 2, 1, 1};
  EXPECT_EQ(bfBoxOverlap3(1e-4, kUnit, apart), 0);
  EXPECT_EQ(bfBoxOverlap3(0.01, kUnit, apart), 1);
  EXPECT_EQ(bfBoxOverlap(0.0, 0, kUnit, kUnit), 0);
  const double onFace[3] = {1 + 1e-16, 0.5, 0.5}, outside[3] = {1.1, 0.5, 0.5};
  EXPECT_EQ(bfPntInBox3(0.0, onFace, kUnit), 1);
  EXPECT_EQ(bfPntInBox3(0.05, outside, kUnit), 0);
  EXPECT_EQ(bfPntInBox3(0.2, outside, kUnit), 1);
  EXPECT_EQ(bfPntInBox3(0.0, nullptr, kUnit), 0);
}

TEST(bfBox, MergeCopyAndPointSets) {
  double box[6] = {0, 0, 0, 1, 1, 1};
  ASSERT_EQ(bfBoxMerge3(box, box, box), 0);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(box[i], kUnit[i]);
  const double other[6] = {-1, 0.5, 0.5, 0.5, 3, 0.5};
  ASSERT_EQ(bfBoxMerge3(box, other, box), 0);
  const double merged[6] = {-1, 0, 0, 1, 3, 1};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(box[i], merged[i]);

  const double one[3] = {2, -3, 4};
  ASSERT_EQ(bfBoxPnt(1, one, box), 0);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(box[i], box[3 + i]);
  const double pts2d[6] = {1, 5, -2, 7, 0, 6};
  double box2[4];
  ASSERT_EQ(bfBxnPnt(3, 2, pts2d, box2), 0);
  const double want2[4] = {-2, 5, 1, 7};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(box2[i], want2[i]);
  EXPECT_EQ(bfBxnPnt(0, 2, pts2d, box2), 1);

  double copy[6];
  ASSERT_EQ(bfBoxCpy3(merged, copy), 0);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(copy[i], merged[i]);
  ASSERT_EQ(bfBoxIni(3, copy), 0);
  for (double v : copy) EXPECT_EQ(v, 0.0);
  EXPECT_EQ(bfBxnAdd(0, kUnit, kUnit, copy), 1);
}

TEST(bfBox, SegmentAgainstBox) {
  struct Case {
    const char* what;
    double s0[3], s1[3];
    int hit;
  };
  const Case cases[] = {
      {"along a face", {0, 0, 1}, {1, 0, 1}, 1},
      {"through the middle", {-1, 0.5, 0.5}, {2, 0.5, 0.5}, 1},
      {"beside an edge at 0.1", {2.1414, 0, 0.5}, {0, 2.1414, 0.5}, 0},
      {"short of the box", {2, 2, 2}, {3, 3, 3}, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    EXPECT_EQ(bfBoxSegOverlap(1e-9, kUnit, k.s0, k.s1), k.hit);
  }
}

TEST(bfBox, ClipsLinesAndRays) {
  const double p[3] = {-1, 0.5, 0.5}, px[3] = {1, 0, 0}, mx[3] = {-3, 0, 0};
  double t0 = -9, entry[3];
  ASSERT_EQ(bfBoxRayHit(1e-9, kUnit, p, px, &t0, entry), 1);
  EXPECT_DOUBLE_EQ(t0, 1.0);
  EXPECT_DOUBLE_EQ(entry[0], 0.0);
  EXPECT_DOUBLE_EQ(entry[1], 0.5);
  EXPECT_EQ(bfBoxRayHit(1e-9, kUnit, p, mx, &t0, entry), 0);

  // Parameters are lengths along the unit direction, whatever |d| is.
  const double diag[3] = {2, 2, 0}, q[3] = {-1, -1, 0.5};
  double t1 = 0, exit[3];
  ASSERT_EQ(bfBoxLineClip(1e-9, kUnit, q, diag, -10.0, &t0, entry, &t1, exit), 1);
  EXPECT_NEAR(t0, std::sqrt(2.0), 1e-12);
  EXPECT_NEAR(t1, 2 * std::sqrt(2.0), 1e-12);
  EXPECT_NEAR(exit[0], 1.0, 1e-12);
  const double zero[3] = {0, 0, 0};
  EXPECT_EQ(bfBoxLineClip(1e-9, kUnit, q, zero, 0.0, &t0, entry, &t1, exit), 0);

  const double square[4] = {0, 0, 1, 1}, r[2] = {5, 0.5}, d[2] = {1, 0};
  ASSERT_EQ(bfBoxLineHit2D(1e-9, square, r, d, &t0, entry, &t1, exit), 1);
  EXPECT_DOUBLE_EQ(t0, -5.0);
  EXPECT_DOUBLE_EQ(t1, -4.0);
  EXPECT_EQ(bfBoxRayHit2D(1e-9, square, r, d, &t0, entry), 0);
  const double corner[2] = {2, 0}, toCorner[2] = {-1, 1};  // grazes (1, 1)
  EXPECT_EQ(bfBoxRayHit2D(1e-9, square, corner, toCorner, &t0, entry), 1);
}

}  // namespace bf_Box_test
