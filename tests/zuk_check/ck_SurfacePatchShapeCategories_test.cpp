// The patch-structure categories SurfaceMaxNumPatch, SurfaceBadAspectPatch and
// SurfaceBadAspect: counts taken from the surface when read, the aligned
// columns of several bad patches, and the almost-zero text below the second
// calculation tolerance.
#include <gtest/gtest.h>

#include <string>

#include "CategoryErrorFixture.h"
#include "zuk_check/ck_GetErrorInfoSurfacePatchShape.h"
#include "zuk_check/ck_SetErrorSurfacePatchShape.h"
#include "zuk_check/ck_WriteLogSurfacePatchShape.h"
#include "zuk_utility/ax_free.h"

namespace ck_SurfacePatchShapeCategories_test {

// The grid's u knots are 0 0 1 2 3 4 4, its v knots 0 0 1 2 3 3.
class SurfacePatchShapeCategories : public test::CategoryErrors {
 protected:
  void SetUp() override {
    CategoryErrors::SetUp();
    w.zWorld.pzModel->adTolerance[1] = 1e-6;
  }
};

TEST_F(SurfacePatchShapeCategories, PatchCountsAreTheSurfacesNow) {
  _AX_ATTRIBUTE* pzAttr = nullptr;
  ASSERT_EQ(ck_SetErrorSurfaceMaxNumPatch(TSur(), &pzAttr), 0);
  sq.pzTSur->GetSurface()->ModifySurface().Attach(test::GridPlaneSurface(2, 4));
  _AX_TSUR* pzTSur = nullptr;
  int nU = 0, nV = 0, nTotal = 0;
  ASSERT_EQ(ck_GetErrorInfoSurfaceMaxNumPatch(pzAttr, &pzTSur, &nU, &nV, &nTotal), 0);
  EXPECT_EQ(nTotal, 8);
  const std::string strLine = "   Surface ID[" + IdOf(TSur()) + "], NumPatch[8 = 2 * 4]\n";
  ExpectLogs(&ck_WriteLogSurfaceMaxNumPatch, pzAttr, {strLine, strLine, strLine});
}

TEST_F(SurfacePatchShapeCategories, BadPatchesLineUpTheirColumns) {
  const int aiU[2] = {2, 3};
  const int aiV[2] = {1, 2};
  const int aiDir[2] = {0, 1};
  const double adRatio[2] = {0.25, 0.5};
  _AX_ATTRIBUTE* pzAttr = nullptr;
  ASSERT_EQ(ck_SetErrorSurfaceBadAspectPatch(TSur(), 2, aiU, aiV, aiDir, adRatio, &pzAttr), 0);
  _AX_TSUR* pzTSur = nullptr;
  int nPatch = 0;
  int* aiDirOut = nullptr;
  double* adRatioOut = nullptr;
  ASSERT_EQ(ck_GetErrorInfoSurfaceBadAspectPatch(pzAttr, &pzTSur, &nPatch, nullptr, nullptr, &aiDirOut, &adRatioOut),
            0);
  ASSERT_EQ(nPatch, 2);
  EXPECT_EQ(aiDirOut[1], 1);
  EXPECT_EQ(adRatioOut[1], 0.5);
  ax_free(&aiDirOut);
  ax_free(&adRatioOut);
  const std::string strLines = ",," + IdOf(TSur()) + ",2,1.000000,2.000000,0.000000,1.000000,U,,4.000000\n" +
                               ",,,,2.000000,3.000000,1.000000,2.000000,V,,,2.000000\n";
  ExpectLogs(&ck_WriteLogSurfaceBadAspectPatch, pzAttr, {strLines, strLines, strLines});

  _AX_ATTRIBUTE* const pzEmpty = Record(kCkSurfaceBadAspectPatch, {TSur()}, {});
  EXPECT_EQ(ck_GetErrorInfoSurfaceBadAspectPatch(pzEmpty, &pzTSur, &nPatch, nullptr, nullptr, nullptr, nullptr), 32);
  int iStatus = -1;
  EXPECT_EQ(LogIn(&ck_WriteLogSurfaceBadAspectPatch, pzEmpty, 0, &iStatus), "");
  EXPECT_EQ(iStatus, 11);

  // u index 6 names the last u knot: the patch would end past the knot vector.
  _AX_ATTRIBUTE* const pzBeyond = Record(kCkSurfaceBadAspectPatch, {TSur()},
                                         {"    2    1    0  2.5E-01", "    6    1    0  2.5E-01"});
  EXPECT_EQ(LogIn(&ck_WriteLogSurfaceBadAspectPatch, pzBeyond, 0, &iStatus),
            ",," + IdOf(TSur()) + ",2,1.000000,2.000000,0.000000,1.000000,U,,4.000000\n,,,");
  EXPECT_EQ(iStatus, 23);
}

TEST_F(SurfacePatchShapeCategories, BadAspectOfAWholeSurface) {
  _AX_ATTRIBUTE* pzU = nullptr;
  ASSERT_EQ(ck_SetErrorSurfaceBadAspect(TSur(), 0, 0.25, &pzU), 0);
  _AX_TSUR* pzTSur = nullptr;
  int iDir = -1;
  double dRatio = 0;
  ASSERT_EQ(ck_GetErrorInfoSurfaceBadAspect(pzU, &pzTSur, &iDir, &dRatio), 0);
  EXPECT_EQ(iDir, 0);
  EXPECT_EQ(dRatio, 0.25);
  const std::string strU = ",," + IdOf(TSur()) + ",U,,4.000000\n";
  ExpectLogs(&ck_WriteLogSurfaceBadAspect, pzU, {strU, strU, strU});
  _AX_ATTRIBUTE* pzV = nullptr;
  ASSERT_EQ(ck_SetErrorSurfaceBadAspect(TSur(), 1, 1e-9, &pzV), 0);
  int iStatus = -1;
  EXPECT_EQ(LogIn(&ck_WriteLogSurfaceBadAspect, pzV, 0, &iStatus),
            ",," + IdOf(TSur()) + ",V,distance along V is almost zero\n");
  EXPECT_EQ(ck_GetErrorInfoSurfaceBadAspect(Record(kCkSurfaceBadAspect, {TSur()}, {"    0  1.0", "x"}), &pzTSur,
                                            &iDir, nullptr),
            32);
}

}  // namespace ck_SurfacePatchShapeCategories_test
