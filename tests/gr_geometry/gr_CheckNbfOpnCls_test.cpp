// Closed flags of a surface: undecided ones decided by the core, a tangent-
// continuous closure (2) reported and stored as plain closed (1).
#include "gr_geometry/gr_CheckNbfOpnCls.h"

#include <gtest/gtest.h>

#include <vector>

#include "geometry_core/ac_SurfaceAccessor.h"
#include "geometry_core/er_ErrorStack.h"
#include "zuk_geometry/gm_CheckNbfOpnCls.h"

namespace gr_CheckNbfOpnCls_test {

constexpr double kTol[3] = {1e-6, 1e-12, 1e-4};

/// Order 3 in u over three rows, order 2 in v; with bClosed the last u row
/// repeats the first, so the u-min and u-max sides coincide.
NF_SURFACE* Patch(bool bClosed) {
  const double adRowX[3] = {0.0, 5.0, bClosed ? 0.0 : 10.0};
  const double adRowZ[3] = {0.0, 5.0, 0.0};
  std::vector<double> vecNet;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 2; ++j) vecNet.insert(vecNet.end(), {adRowX[i], 10.0 * j, adRowZ[i], 1.0});
  const double adKu[6] = {0, 0, 0, 1, 1, 1};
  const double adKv[4] = {0, 0, 1, 1};
  NF_SURFACE* pzSurf = nullptr;
  EXPECT_EQ(nfStNURB(3, 2, 3, 2, vecNet.data(), adKu, adKv, &pzSurf), 0);
  return pzSurf;
}

TEST(gr_CheckNbfOpnCls, DecidesAndReduces) {
  struct Case {
    const char* what;
    bool bClosed;
    int32_t iPresetU, iPresetV;  // -2: leave the record's flags as built
    int32_t iWantU, iWantV;
  };
  const Case cases[] = {
      {"open patch, flags undecided", false, -2, -2, 0, 0},
      {"closed in u, flags undecided", true, -2, -2, 1, 0},
      {"stored 2 becomes 1", false, 2, 0, 1, 0},
      {"decided flags are not looked at again", true, 0, 0, 0, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    NF_SURFACE* pzSurf = Patch(k.bClosed);
    if (k.iPresetU != -2) {
      ASSERT_EQ(ac_SetNbfCloseFlag(pzSurf, 0, k.iPresetU), 0);
      ASSERT_EQ(ac_SetNbfCloseFlag(pzSurf, 1, k.iPresetV), 0);
    }
    int32_t iU = 9, iV = 9;
    ASSERT_EQ(gm_CheckNbfOpnCls(kTol, kTol[2], pzSurf, &iU, &iV), 0);
    EXPECT_EQ(iU, k.iWantU);
    EXPECT_EQ(iV, k.iWantV);
    int32_t iStored = 9;
    ASSERT_EQ(ac_GetNbfOpnCls(pzSurf, 0, &iStored), 0);
    EXPECT_EQ(iStored, k.iWantU);
    nfFreNbf(&pzSurf);
  }
  EXPECT_NE(gr_CheckNbfOpnCls(kTol, kTol[2], nullptr, nullptr, nullptr), 0);
  erClear();
}

}  // namespace gr_CheckNbfOpnCls_test
