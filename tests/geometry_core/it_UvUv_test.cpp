// Crossings of parameter-space curves through their segment trees: exact
// crossings of lines and curves, shared vertices, overlaps, a full caller
// array, foreign trees and the refined copies of high-order curves.
#include "geometry_core/it_UvUv.h"

#include <gtest/gtest.h>

#include <array>
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "GeoFixtures.h"
#include "support/SurfaceFixtures.h"

namespace it_UvUv_test {

using test::kTol;

struct Holder {
  NW_CURVE* p = nullptr;
  ~Holder() { nwFreNbs(&p); }
};

/// A planar NURBS through the (u, v) control points, clamped, uniform inner knots.
NW_CURVE* Planar(int32_t iOrder, const std::vector<std::array<double, 2>>& vecUv) {
  const int32_t n = static_cast<int32_t>(vecUv.size());
  std::vector<double> adCpnt, adKnot;
  for (const auto& a : vecUv) adCpnt.insert(adCpnt.end(), {a[0], a[1], 0.0, 1.0});
  for (int32_t k = 0; k < iOrder; ++k) adKnot.push_back(0.0);
  for (int32_t k = 1; k < n - iOrder + 1; ++k) adKnot.push_back(static_cast<double>(k) / (n - iOrder + 1));
  for (int32_t k = 0; k < iOrder; ++k) adKnot.push_back(1.0);
  NW_CURVE* p = nullptr;
  EXPECT_EQ(nwStNURB2(iOrder, n, adCpnt.data(), adKnot.data(), 2, 0, &p), 0);
  return p;
}

struct UvUv : ::testing::Test {
  test::ScopedTolerance zTol;
  NF_SURFACE* pzPlane = test::UnitPlaneSurface();
  ~UvUv() override { nfFreNbf(&pzPlane); }

  /// The crossings into a core-allocated array; status in *piStatus.
  std::vector<std::array<double, 2>> Cross(const NW_CURVE* a, const NW_CURVE* b, int32_t iOverlap = 0,
                                           int* piStatus = nullptr, ItUVCrvBTree* pTreeA = nullptr) {
    int32_t n = 0;
    double* adPairs = nullptr;
    const int rc = itUvUv2(pzPlane, a, b, nullptr, nullptr, kTol, nullptr, iOverlap, &n, &adPairs, pTreeA, nullptr);
    if (piStatus != nullptr) *piStatus = rc;
    std::vector<std::array<double, 2>> vec;
    for (int32_t k = 0; k < n && adPairs != nullptr; ++k) vec.push_back({adPairs[2 * k], adPairs[2 * k + 1]});
    std::free(adPairs);
    return vec;
  }
};

TEST_F(UvUv, CrossingsOfLinesAndCurvesAreExactAndStoredOnce) {
  Holder zDiag{Planar(2, {{0, 0}, {1, 1}})};
  Holder zAnti{Planar(2, {{0, 1}, {1, 0}})};
  auto vec = Cross(zDiag.p, zAnti.p);
  ASSERT_EQ(vec.size(), 1u);
  EXPECT_NEAR(vec[0][0], 0.5, 1e-12);
  EXPECT_NEAR(vec[0][1], 0.5, 1e-12);

  // A polyline whose vertex lies on the line: found on both of its legs, kept once.
  Holder zHorizontal{Planar(2, {{0, 0.5}, {1, 0.5}})};
  Holder zVee{Planar(2, {{0.2, 1}, {0.5, 0.5}, {0.8, 1}})};
  vec = Cross(zHorizontal.p, zVee.p);
  ASSERT_EQ(vec.size(), 1u);
  EXPECT_NEAR(vec[0][0], 0.5, 1e-9);
  EXPECT_NEAR(vec[0][1], 0.5, 1e-9);

  // A parabola v = 4u(1 - u) (order 3) crosses v = 0.75 at u = 1/4 and 3/4.
  Holder zArc{Planar(3, {{0, 0}, {0.5, 2}, {1, 0}})};
  Holder zLevel{Planar(2, {{0, 0.75}, {1, 0.75}})};
  vec = Cross(zLevel.p, zArc.p);
  ASSERT_EQ(vec.size(), 2u);
  std::sort(vec.begin(), vec.end());
  EXPECT_NEAR(vec[0][0], 0.25, 1e-9);
  EXPECT_NEAR(vec[0][1], 0.25, 1e-9);
  EXPECT_NEAR(vec[1][0], 0.75, 1e-9);
  EXPECT_NEAR(vec[1][1], 0.75, 1e-9);
}

TEST_F(UvUv, OverlapsBoxesArraysAndTrees) {
  Holder zBottom{Planar(2, {{0, 0}, {1, 0}})};
  Holder zPart{Planar(2, {{0.3, 0}, {0.6, 0}})};
  int rc = 7;
  EXPECT_TRUE(Cross(zBottom.p, zPart.p, 0, &rc).empty());
  EXPECT_EQ(rc, 0);
  Cross(zBottom.p, zPart.p, 1, &rc);
  EXPECT_EQ(rc, -2);

  Holder zFar{Planar(2, {{0, 0.5}, {1, 0.6}})};
  EXPECT_TRUE(Cross(zBottom.p, zFar.p, 0, &rc).empty());
  EXPECT_EQ(rc, 0);

  // A caller array of capacity 1 keeps a free pair and so is full at once.
  Holder zDiag{Planar(2, {{0, 0}, {1, 1}})};
  Holder zAnti{Planar(2, {{0, 1}, {1, 0}})};
  double adOne[2] = {-1, -1};
  double* pOne = adOne;
  int32_t n = 1;
  EXPECT_EQ(itUvUv2(pzPlane, zDiag.p, zAnti.p, nullptr, nullptr, kTol, nullptr, 0, &n, &pOne, nullptr, nullptr), -1);
  EXPECT_EQ(n, 0);
  EXPECT_EQ(pOne, adOne);

  ItUVCrvBTree* pTree = nullptr;
  ASSERT_EQ(itInitializeUVCrvBinaryTreeForItUvUv(kTol, zAnti.p, &pTree), 0);
  Cross(zDiag.p, zAnti.p, 0, &rc, pTree);
  EXPECT_EQ(rc, 4);
  itFreeUVCrvBinaryTree(&pTree);
  EXPECT_EQ(pTree, nullptr);
}

TEST_F(UvUv, HighOrderCurvesKeepARefinedCopyInTheirTree) {
  // Order 5, v = 0.75 crossed by a wave through (0.5, 0.75).
  Holder zWave{Planar(5, {{0, 0.5}, {0.2, 1.2}, {0.4, 0.2}, {0.6, 1.3}, {0.8, 0.3}, {1, 1}})};
  Holder zLevel{Planar(2, {{0, 0.75}, {1, 0.75}})};
  Holder zCubic{Planar(4, {{0, 0.5}, {0.3, 1.2}, {0.7, 0.3}, {1, 1}})};
  for (NW_CURVE* pzCurve : {zWave.p, zCubic.p}) {
    ItUVCrvBTree* pTree = nullptr;
    ASSERT_EQ(itInitializeUVCrvBinaryTreeForItUvUv(kTol, pzCurve, &pTree), 0);
    int rc = 7;
    const auto vec = Cross(pzCurve, zLevel.p, 0, &rc, pTree);
    EXPECT_EQ(rc, 0);
    ASSERT_FALSE(vec.empty());
    for (const auto& a : vec) {
      double adP[3];
      ASSERT_EQ(nwGtPtVc(kTol, 0, a[0], pzCurve, adP, nullptr, nullptr), 0);
      EXPECT_NEAR(adP[1], 0.75, 1e-9);
      EXPECT_NEAR(adP[0], a[1], 1e-9);
    }
    EXPECT_EQ(pTree->refined != nullptr, pzCurve->mord > 4);
    itFreeUVCrvBinaryTree(&pTree);
  }
}

}  // namespace it_UvUv_test
