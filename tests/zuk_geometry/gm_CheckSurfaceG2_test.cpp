// Curvature continuity across the knot lines of a surface: flat, equally and
// differently curved sides, a tangent break, and lines that are not checked.
#include "zuk_geometry/gm_CheckSurfaceG2.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "geometry_core/nf_Surface.h"
#include "zuk_utility/ax_free.h"

namespace gm_CheckSurfaceG2_test {

constexpr double kTol[3] = {1e-6, 1e-12, 1e-4};
constexpr double kOneDegree = 0.017453292519943295;

/// The profile (x, z) of order 3 on the u knots, extruded linearly over y in
/// [0, 2]: every v line of the surface has the same shape, so a knot line's
/// measure is the same all along it.
NfSurfacePtr Extrusion(const std::vector<double>& vecKnotsU,
                       const std::vector<std::array<double, 2>>& vecProfile) {
  std::vector<double> vecNet;
  for (const auto& p : vecProfile)
    for (int j = 0; j < 2; ++j) vecNet.insert(vecNet.end(), {p[0], 2.0 * j, p[1], 1.0});
  const double adKv[4] = {0, 0, 1, 1};
  NF_SURFACE* pzRaw = nullptr;
  EXPECT_EQ(nfStNURB(3, 2, static_cast<int32_t>(vecProfile.size()), 2, vecNet.data(),
                     vecKnotsU.data(), adKv, &pzRaw),
            0);
  return NfSurfacePtr(pzRaw);
}

TEST(gm_CheckSurfaceG2, MeasuresAcrossKnotLines) {
  const std::vector<double> vecOneKnot = {0, 0, 0, 0.5, 1, 1, 1};
  struct Case {
    const char* what;
    std::vector<double> vecKnotsU;
    std::vector<std::array<double, 2>> vecProfile;
    std::vector<double> vecKnots;  // the lines reported
    double dMin, dMax;
  };
  const Case cases[] = {
      {"both sides flat", vecOneKnot, {{0, 0}, {1, 0}, {2, 0}, {3, 0}}, {0.5}, 0.0, 0.0},
      {"flat against curved", vecOneKnot, {{0, 0}, {1, 0}, {2, 0}, {3, 1}}, {0.5}, 2.0, 2.0},
      // One parabola split at its middle: the same curvature on both sides.
      {"one parabola", vecOneKnot, {{0, 0}, {0.25, 0}, {0.75, 0.5}, {1, 1}}, {0.5}, 0.0, 0.0},
      // Curvatures 0.1 and 0.2 at the line: |10 - 5| / 7.5.
      {"radii 10 and 5", vecOneKnot, {{0, 0.2}, {1, 0}, {3, 0}, {4, 0.4}}, {0.5}, 2.0 / 3, 2.0 / 3},
      {"tangent break of 45 degrees",
       {0, 0, 0, 0.5, 0.5, 1, 1, 1},
       {{0, 0}, {1, 0}, {2, 0}, {3, 1}, {4, 2}},
       {0.5},
       2.0,
       10.0},
      // Full multiplicity lists the knot twice; it is still one line.
      {"knot of full multiplicity",
       {0, 0, 0, 0.5, 0.5, 0.5, 1, 1, 1},
       {{0, 0}, {1, 0}, {2, 0}, {2, 0}, {3, 0}, {4, 1}},
       {0.5},
       2.0,
       2.0},
      {"no inner knot", {0, 0, 0, 1, 1, 1}, {{0, 0}, {1, 1}, {2, 0}}, {}, 0.0, 0.0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    const NfSurfacePtr pzSurf = Extrusion(k.vecKnotsU, k.vecProfile);
    int32_t lNum = -1;
    double* pdKnots = nullptr;
    double* pdMin = nullptr;
    double* pdMax = nullptr;
    ASSERT_EQ(gm_CheckSurfaceG2(kTol, kOneDegree, pzSurf.get(), 0, &lNum, &pdKnots, &pdMin, &pdMax), 0);
    ASSERT_EQ(lNum, static_cast<int32_t>(k.vecKnots.size()));
    for (int32_t i = 0; i < lNum; ++i) {
      EXPECT_DOUBLE_EQ(pdKnots[i], k.vecKnots[static_cast<size_t>(i)]);
      EXPECT_NEAR(pdMin[i], k.dMin, 1e-6);
      EXPECT_NEAR(pdMax[i], k.dMax, 1e-6);
    }
    if (lNum == 0) {
      EXPECT_EQ(pdKnots, nullptr);
    }
    ax_free(&pdKnots);
    ax_free(&pdMin);
    ax_free(&pdMax);
    // The linear v direction has no inner knot.
    ASSERT_EQ(gm_CheckSurfaceG2(kTol, kOneDegree, pzSurf.get(), 1, &lNum, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(lNum, 0);
  }
}

TEST(gm_CheckSurfaceG2, KnotsBelowOrderMinusTwoAreNotChecked) {
  // Order 4 with a simple inner knot is C2 there: nothing to measure.
  std::vector<double> vecNet;
  for (int i = 0; i < 5; ++i)
    for (int j = 0; j < 2; ++j) vecNet.insert(vecNet.end(), {1.0 * i, 1.0 * j, i == 4 ? 1.0 : 0.0, 1.0});
  const double adKu[9] = {0, 0, 0, 0, 0.5, 1, 1, 1, 1};
  const double adKv[4] = {0, 0, 1, 1};
  NF_SURFACE* pzRaw = nullptr;
  ASSERT_EQ(nfStNURB(4, 2, 5, 2, vecNet.data(), adKu, adKv, &pzRaw), 0);
  const NfSurfacePtr pzSurf(pzRaw);
  int32_t lNum = -1;
  ASSERT_EQ(gm_CheckSurfaceG2(kTol, kOneDegree, pzSurf.get(), 0, &lNum, nullptr, nullptr, nullptr), 0);
  EXPECT_EQ(lNum, 0);
}

TEST(gm_CheckSurfaceG2, Statuses) {
  const NfSurfacePtr pzSurf = Extrusion({0, 0, 0, 1, 1, 1}, {{0, 0}, {1, 1}, {2, 0}});
  int32_t lNum = -1;
  EXPECT_EQ(gm_CheckSurfaceG2(kTol, kOneDegree, pzSurf.get(), 0, nullptr, nullptr, nullptr, nullptr), 1);
  EXPECT_EQ(gm_CheckSurfaceG2(kTol, kOneDegree, pzSurf.get(), 2, &lNum, nullptr, nullptr, nullptr), 2);
  EXPECT_EQ(lNum, 0);
  EXPECT_EQ(gm_CheckSurfaceG2(kTol, kOneDegree, nullptr, 0, &lNum, nullptr, nullptr, nullptr), 12);
}

}  // namespace gm_CheckSurfaceG2_test
