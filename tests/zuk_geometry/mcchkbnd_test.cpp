// Pole points of a surface: one corner control point per selected collapsed
// side, with the side's code, or the seam code in a closed direction.
#include "zuk_geometry/mcchkbnd.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "geometry_core/ac_SurfaceAccessor.h"
#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/nf_Surface.h"
#include "support/ModelRecordFixture.h"

namespace mcchkbnd_test {

/// Order-2 patch with the corner control points (0,0) = (1,1,1), (0,1) =
/// (2,2,2), (1,0) = (3,3,3), (1,1) = (4,4,4): each corner tells which it is.
NF_SURFACE* Corners() {
  const double adNet[16] = {1, 1, 1, 1, 2, 2, 2, 1, 3, 3, 3, 1, 4, 4, 4, 1};
  const double adKnot[4] = {0.0, 0.0, 1.0, 1.0};
  NF_SURFACE* pzSurf = nullptr;
  EXPECT_EQ(nfStNURB(2, 2, 2, 2, adNet, adKnot, adKnot, &pzSurf), 0);
  return pzSurf;
}

using DegenPoints = test::ModelRecordFixture;

TEST_F(DegenPoints, CornerAndCodePerSelectedSide) {
  const double adTol[3] = {1e-4, 1e-12, 5e-3};
  struct Case {
    const char* what;
    int32_t lPoleU, lPoleV, lClosedU, lClosedV;
    std::vector<int32_t> vecCode;
    std::vector<double> vecX;  // the x of each point, naming its corner
  };
  const Case cases[] = {
      {"none", 0, -1, 0, 0, {}, {}},
      {"u start", 1, 0, 0, 0, {13}, {1}},
      {"u both, v both", 3, 3, 0, 0, {13, 14, 11, 12}, {1, 3, 1, 2}},
      {"v end", 0, 2, 0, 0, {12}, {2}},
      {"u start on a surface closed in u", 1, 0, 1, 0, {6}, {1}},
      {"v start on a surface closed in v", 0, 1, 0, 1, {5}, {1}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    NF_SURFACE* pzSurf = Corners();
    ASSERT_EQ(ac_SetNbfCloseFlag(pzSurf, 0, k.lClosedU), 0);
    ASSERT_EQ(ac_SetNbfCloseFlag(pzSurf, 1, k.lClosedV), 0);
    int32_t nPoint = -1;
    int32_t aiCode[4] = {};
    double adPoint[4][3] = {};
    ASSERT_EQ(ax_GetSurfaceDegenPoints(adTol, pzSurf, k.lPoleU, k.lPoleV, &nPoint, aiCode, adPoint), 0);
    ASSERT_EQ(nPoint, static_cast<int32_t>(k.vecCode.size()));
    for (int32_t i = 0; i < nPoint; ++i) {
      EXPECT_EQ(aiCode[i], k.vecCode[i]) << i;
      EXPECT_EQ(adPoint[i][0], k.vecX[i]) << i;
    }
    nfFreNbf(&pzSurf);
  }
}

TEST_F(DegenPoints, SelectorOutsideTheRangeIsRefused) {
  const double adTol[3] = {1e-4, 1e-12, 5e-3};
  NF_SURFACE* pzSurf = Corners();
  int32_t nPoint = -1;
  int32_t aiCode[4] = {};
  double adPoint[4][3] = {};
  EXPECT_EQ(ax_GetSurfaceDegenPoints(adTol, pzSurf, 0, 4, &nPoint, aiCode, adPoint), 1);
  EXPECT_EQ(nPoint, 0);
  nfFreNbf(&pzSurf);
}

}  // namespace mcchkbnd_test
