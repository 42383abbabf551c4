// What every function of the geometry module shares: the context readers'
// defaults, pointer arrays of work memory and the parallel test.
#include <gtest/gtest.h>

#include <cstdint>

#include "support/SurfaceFixtures.h"

#include "geometry_core/er_ErrorStack.h"
#include "gr_geometry/KgrSettingContext.h"
#include "gr_geometry/gr_ThinEntries.h"
#include "gr_geometry/gr_WorkMemory.h"
#include "gr_geometry/gr_chkpar.h"

namespace gr_ModuleConventions_test {

TEST(KgrSettingContext, ReadersGiveTheDefaultsWithoutAContext) {
  EXPECT_EQ(gr_GetSelfIntSurfFactor(nullptr), 3.3);
  EXPECT_EQ(gr_GetUnderBoundTol4ApxSrf(nullptr), 5e-5);
  EXPECT_EQ(gr_GetUnderBoundTol4ApxCrv(nullptr), 5e-5);
  EXPECT_EQ(gr_GetTol4ConnectingShortEdge(nullptr), -1.0);
  EXPECT_EQ(gr_GetTolFactor4ApxSrf(nullptr), -1.0);
  EXPECT_EQ(gr_GetTolCoincOrg(nullptr), 0.0);
  EXPECT_EQ(gr_GetMaxPntForCheckSelfIntSurf(nullptr), -1);
  EXPECT_EQ(gr_GetDivideClosedFace(nullptr), 0);
  EXPECT_EQ(gr_GetParasolidConversionType2(nullptr), 0);
  const int32_t alMode[6] = {1, 1, 1, 1, 0, 0};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(gr_GetSelfIntCheckMode(nullptr)->alOption[i], alMode[i]) << i;

  KgrSettingContext zCtx = gr_DefaultSettingContext();
  zCtx.dSelfIntSurfFactor = 7.0;
  zCtx.lTrimSurface = 1;
  zCtx.zIntersectionCheckOptions.alOption[5] = 2;
  EXPECT_EQ(gr_GetSelfIntSurfFactor(&zCtx), 7.0);
  EXPECT_EQ(gr_GetTrimSurface(&zCtx), 1);
  EXPECT_EQ(gr_GetSelfIntCheckMode(&zCtx), &zCtx.zIntersectionCheckOptions) << "the context's own record";
  EXPECT_EQ(gr_GetSelfIntCheckMode(nullptr)->alOption[5], 0) << "the defaults are not shared with a context";
}

TEST(gr_FreePointerArray, FreesEveryBlockAndTheArray) {
  double** ppdBlocks = nullptr;
  ASSERT_EQ(ts_calloc(3, sizeof(double*), &ppdBlocks), 0);
  ASSERT_EQ(ts_calloc(4, sizeof(double), &ppdBlocks[0]), 0);
  ASSERT_EQ(ts_calloc(2, sizeof(double), &ppdBlocks[2]), 0);
  EXPECT_EQ(gr_FreePointerArray(3, &ppdBlocks), 0);
  EXPECT_EQ(ppdBlocks, nullptr);
  EXPECT_EQ(gr_FreePointerArray(3, &ppdBlocks), 0) << "an array already freed";
  EXPECT_EQ(gr_FreePointerArray(3, static_cast<void***>(nullptr)), 0);
}

TEST(gr_chkpar, ParallelOppositeAndShortVectors) {
  const double adTol[3] = {1e-6, 1e-12, 1e-3};
  struct Case {
    const char* what;
    double adA[3];
    double adB[3];
    double dAngle;
    int32_t lExpected;
  };
  const Case cases[] = {
      {"same direction", {1, 0, 0}, {2, 0, 0}, 1.0, 1},
      {"opposite", {1, 0, 0}, {-3, 0, 0}, 1.0, 1},
      {"half a degree apart, 1 degree allowed", {1, 0, 0}, {1, 0.0087, 0}, 1.0, 1},
      {"0.9 degrees, past the sine shortcut", {1, 0, 0}, {1, 0.0157, 0}, 1.0, 1},
      {"almost opposite, 0.9 degrees", {1, 0, 0}, {-1, 0.0157, 0}, 1.0, 1},
      {"two degrees apart", {1, 0, 0}, {1, 0.035, 0}, 1.0, 0},
      {"perpendicular", {0, 0, 1}, {1, 0, 0}, 1.0, 0},
      {"a zero vector", {0, 0, 0}, {1, 0, 0}, 1.0, -1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    int32_t lParallel = 99;
    EXPECT_EQ(gr_chkpar(adTol, k.dAngle, k.adA, k.adB, &lParallel), 0);
    EXPECT_EQ(lParallel, k.lExpected);
  }
}

TEST(gr_SfPrp1, BothFormsFindTheFootAndHandTheRecordOn) {
  NF_SURFACE* pzSurf = test::SquarePlaneSurface(2.0);
  const double adPnt[3] = {0.6, 1.0, 3.0};
  double adFoot[3] = {};
  double dU = -1.0;
  double dV = -1.0;
  double dDist = -1.0;
  int32_t lBnd = -1;
  ASSERT_EQ(gr_SfPrp1(pzSurf, adPnt, 0.5, 0.5, adFoot, &dU, &dV, &dDist, &lBnd), 0);
  EXPECT_NEAR(dU, 0.3, 1e-9);
  EXPECT_NEAR(dV, 0.5, 1e-9);
  EXPECT_NEAR(dDist, 3.0, 1e-9);
  EXPECT_EQ(lBnd, 0);

  double adRecord[6][3] = {};
  ASSERT_EQ(gr_SfPrp1_2(pzSurf, adPnt, 0.1, 0.9, 0, nullptr, adFoot, &dU, &dV, &dDist, &lBnd, adRecord), 0);
  EXPECT_NEAR(adRecord[0][0], 0.6, 1e-9) << "the record starts with the foot point";
  const double adFar[3] = {1.8, 0.2, -1.0};
  ASSERT_EQ(gr_SfPrp1_2(pzSurf, adFar, dU, dV, 1, adRecord, adFoot, &dU, &dV, &dDist, &lBnd, nullptr), 0);
  EXPECT_NEAR(dU, 0.9, 1e-9);
  EXPECT_NEAR(dV, 0.1, 1e-9);
  EXPECT_EQ(gr_SfPrp1_2(pzSurf, adFar, 0.5, 0.5, 1, nullptr, adFoot, &dU, &dV, &dDist, &lBnd, nullptr), 1)
      << "a start record asked for but not given";
  erClear();
  nfFreNbf(&pzSurf);
}

}  // namespace gr_ModuleConventions_test
