// Distinct knot lists of curves and surface directions, and the pole flags of
// a surface decided on demand.
#include <gtest/gtest.h>

#include <vector>

#include "geometry_core/ac_SurfaceAccessor.h"
#include "geometry_core/nf_Surface.h"
#include "geometry_core/nw_Curve.h"
#include "gr_geometry/gr_CheckNbfPole.h"
#include "gr_geometry/gr_GetNbcKnots.h"
#include "gr_geometry/gr_GetNbfKnots.h"
#include "gr_geometry/gr_WorkMemory.h"
#include "zuk_geometry/gm_CheckNbfPole.h"
#include "zuk_geometry/gm_GetNbfKnots.h"
#include "zuk_utility/ax_free.h"

namespace gr_GetKnots_test {

constexpr double kTol[3] = {1e-6, 1e-12, 1e-4};

/// A curve of the given order on the knot vector, control points on a line.
NwCurvePtr Curve(int32_t lOrder, const std::vector<double>& vecKnots) {
  const auto n = static_cast<int32_t>(vecKnots.size()) - lOrder;
  std::vector<double> vecCpnt;
  for (int32_t i = 0; i < n; ++i) vecCpnt.insert(vecCpnt.end(), {1.0 * i, 0.0, 0.0, 1.0});
  NW_CURVE* pzRaw = nullptr;
  EXPECT_EQ(nwStNURB2(lOrder, n, vecCpnt.data(), vecKnots.data(), 3, 0, &pzRaw), 0);
  return NwCurvePtr(pzRaw);
}

/// Order 4 in u on the given knots, order 2 in v over [0, 1]; with bPoleU the
/// u-start row of the net is one point.
NF_SURFACE* Surface(const std::vector<double>& vecKnotsU, bool bPoleU = false) {
  const auto nu = static_cast<int32_t>(vecKnotsU.size()) - 4;
  std::vector<double> vecNet;
  for (int32_t i = 0; i < nu; ++i)
    for (int32_t j = 0; j < 2; ++j) {
      const double y = bPoleU && i == 0 ? 0.0 : 1.0 * j;
      vecNet.insert(vecNet.end(), {1.0 * i, y, 0.0, 1.0});
    }
  const double adKv[4] = {0, 0, 1, 1};
  NF_SURFACE* pzSurf = nullptr;
  EXPECT_EQ(nfStNURB(4, 2, nu, 2, vecNet.data(), vecKnotsU.data(), adKv, &pzSurf), 0);
  return pzSurf;
}

TEST(gr_GetNbcKnots2, GroupsKnotsAndSplitsFullInnerMultiplicity) {
  struct Case {
    const char* what;
    std::vector<double> vecKnots;
    std::vector<double> vecWant;
    std::vector<int32_t> vecMult;
  };
  const Case cases[] = {
      {"inner knot of multiplicity 3", {0, 0, 0, 0, 1, 1, 1, 2, 2, 2, 2}, {0, 1, 2}, {4, 3, 4}},
      {"inner knot of full multiplicity", {0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2}, {0, 1, 1, 2},
       {4, 3, 1, 4}},
      {"knots 1e-12 apart merge", {0, 0, 0, 0, 1, 1 + 1e-12, 2, 2, 2, 2}, {0, 1, 2}, {4, 2, 4}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    const NwCurvePtr pzCurve = Curve(4, k.vecKnots);
    int32_t lNum = -1;
    double* pdKnots = nullptr;
    int32_t* plMult = nullptr;
    ASSERT_EQ(gr_GetNbcKnots2(1e-9, pzCurve.get(), &lNum, &pdKnots, &plMult), 0);
    EXPECT_EQ(std::vector<double>(pdKnots, pdKnots + lNum), k.vecWant);
    EXPECT_EQ(std::vector<int32_t>(plMult, plMult + lNum), k.vecMult);
    ts_free(&pdKnots);
    ts_free(&plMult);
  }
}

TEST(gr_GetNbfKnots2, ParameterRangeOnlyWithEndsOnce) {
  struct Case {
    const char* what;
    std::vector<double> vecKnots;
    std::vector<double> vecWant;
    std::vector<int32_t> vecMult;
  };
  const Case cases[] = {
      {"one inner knot", {0, 0, 0, 0, 0.5, 1, 1, 1, 1}, {0, 0.5, 1}, {1, 1, 1}},
      {"inner knot of full multiplicity listed twice",
       {0, 0, 0, 0, 0.5, 0.5, 0.5, 0.5, 1, 1, 1, 1},
       {0, 0.5, 0.5, 1},
       {1, 3, 1, 1}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    NF_SURFACE* pzSurf = Surface(k.vecKnots);
    int32_t lNum = -1;
    double* pdKnots = nullptr;
    int32_t* plMult = nullptr;
    ASSERT_EQ(gm_GetNbfKnots2(1e-9, pzSurf, 0, &lNum, &pdKnots, &plMult), 0);
    EXPECT_EQ(std::vector<double>(pdKnots, pdKnots + lNum), k.vecWant);
    EXPECT_EQ(std::vector<int32_t>(plMult, plMult + lNum), k.vecMult);
    ax_free(&pdKnots);
    ax_free(&plMult);
    // The v direction of the bilinear part is its two ends.
    ASSERT_EQ(gm_GetNbfKnots(1e-9, pzSurf, 1, &lNum, nullptr), 0);
    EXPECT_EQ(lNum, 2);
    nfFreNbf(&pzSurf);
  }
}

TEST(gr_GetNbfKnots2, Failures) {
  NF_SURFACE* pzSurf = Surface({0, 0, 0, 0, 1, 1, 1, 1});
  double* pdKnots = nullptr;
  EXPECT_EQ(gr_GetNbfKnots2(1e-9, pzSurf, 0, nullptr, &pdKnots, nullptr), 1);
  int32_t lNum = 7;
  EXPECT_EQ(gr_GetNbfKnots2(1e-9, pzSurf, 2, &lNum, &pdKnots, nullptr), 11);
  EXPECT_EQ(gr_GetNbfKnots2(1e-9, nullptr, 0, &lNum, &pdKnots, nullptr), 11);
  EXPECT_EQ(pdKnots, nullptr);
  int32_t* plNull = nullptr;
  EXPECT_EQ(gr_GetNbcKnots2(1e-9, nullptr, plNull, &pdKnots, nullptr), 1);
  nfFreNbf(&pzSurf);
}

TEST(gr_CheckNbfPole2, DecidesUnsetFlagsAndStoresThemWhenAsked) {
  for (const int32_t bNoStore : {0, 1}) {
    SCOPED_TRACE(bNoStore);
    NF_SURFACE* pzSurf = Surface({0, 0, 0, 0, 1, 1, 1, 1}, true);
    int32_t lU = 9;
    int32_t lV = 9;
    ASSERT_EQ(gr_CheckNbfPole2(kTol, pzSurf, bNoStore, &lU, &lV), 0);
    EXPECT_EQ(lU, 1);
    EXPECT_EQ(lV, 0);
    int32_t lStored = 9;
    ASSERT_EQ(ac_GetNbfPoleFlag(pzSurf, 0, &lStored), 0);
    EXPECT_EQ(lStored, bNoStore != 0 ? -1 : 1);
    nfFreNbf(&pzSurf);
  }
}

TEST(gm_CheckNbfPole, KeepsDecidedFlagsAndFailsOnNoSurface) {
  NF_SURFACE* pzSurf = Surface({0, 0, 0, 0, 1, 1, 1, 1}, true);
  ASSERT_EQ(ac_SetNbfPoleFlag(pzSurf, 0, 2), 0);
  int32_t lU = 9;
  ASSERT_EQ(gm_CheckNbfPole(kTol, pzSurf, &lU, nullptr), 0);
  EXPECT_EQ(lU, 2);
  EXPECT_EQ(gm_CheckNbfPole(kTol, nullptr, &lU, nullptr), 11);
  nfFreNbf(&pzSurf);
}

}  // namespace gr_GetKnots_test
