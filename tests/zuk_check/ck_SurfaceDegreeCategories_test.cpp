// The surface categories of degree and kind: SurfaceMaxOrder,
// SurfacePlanarHighDegree, SurfaceAnalytic and SurfaceRevolutionHighDegree,
// whose orders come from the surface when the line is written.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CategoryErrorFixture.h"
#include "geometry_core/ac_SurfaceAccessor.h"
#include "zuk_check/ck_SurfaceDegreeErrors.h"

namespace ck_SurfaceDegreeCategories_test {

/// A flat surface of order 6 in u and 4 in v, v rotating (rotation direction 1).
NF_SURFACE* Order6By4Surface() {
  std::vector<double> vecCpnt;
  for (int i = 0; i < 6; ++i)
    for (int j = 0; j < 4; ++j) vecCpnt.insert(vecCpnt.end(), {double(i), double(j), 0.0, 1.0});
  const double adKnotU[12] = {0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1};
  const double adKnotV[8] = {0, 0, 0, 0, 1, 1, 1, 1};
  NF_SURFACE* pzSurface = nullptr;
  EXPECT_EQ(nfStNURB(6, 4, 6, 4, vecCpnt.data(), adKnotU, adKnotV, &pzSurface), 0);
  EXPECT_EQ(ac_SetNbfRotationParam(pzSurface, 1), 0);
  return pzSurface;
}

using SurfaceDegreeCategories = test::CategoryErrors;

TEST_F(SurfaceDegreeCategories, OrdersAreTheSurfacesWhenWritten) {
  _AX_ATTRIBUTE* pzMaxOrder = nullptr;
  ASSERT_EQ(ck_SetErrorSurfaceMaxOrder(TSur(), &pzMaxOrder), 0);
  _AX_ATTRIBUTE* pzPlanar = nullptr;
  ASSERT_EQ(ck_SetErrorSurfacePlanarHighDegree(TSur(), &pzPlanar), 0);
  _AX_ATTRIBUTE* pzRevolution = pzMaxOrder;
  ASSERT_EQ(ck_SetErrorSurfaceRevolutionHighDegree(TSur(), &pzRevolution), 0);
  sq.pzTSur->GetSurface()->ModifySurface().Attach(Order6By4Surface());

  _AX_TSUR* pzTSur = nullptr;
  int iU = -7;
  int iV = -7;
  ASSERT_EQ(ck_GetErrorInfoSurfaceMaxOrder(pzMaxOrder, &pzTSur, &iU, nullptr), 0);
  EXPECT_EQ(pzTSur, TSur());
  EXPECT_EQ(iU, -7) << "both outputs or none";
  ASSERT_EQ(ck_GetErrorInfoSurfaceMaxOrder(pzMaxOrder, &pzTSur, &iU, &iV), 0);
  EXPECT_EQ(iU, 6);
  EXPECT_EQ(iV, 4);
  const std::string strMaxOrder = ",," + IdOf(TSur()) + ",5,3\n";
  ExpectLogs(&ck_WriteLogSurfaceMaxOrder, pzMaxOrder, {strMaxOrder, strMaxOrder, strMaxOrder});
  const std::string strPlanar = "   Surface ID[" + IdOf(TSur()) + "], Degree[5,3]\n";
  ExpectLogs(&ck_WriteLogSurfacePlanarHighDegree, pzPlanar, {strPlanar, strPlanar, strPlanar});
  const std::string strRevolution = ",," + IdOf(TSur()) + ",,V,,5,3\n";
  ExpectLogs(&ck_WriteLogSurfaceRevolutionHighDegree, pzRevolution, {strRevolution, strRevolution, strRevolution});
  EXPECT_EQ(ck_WriteLogSurfaceRevolutionHighDegree(nullptr, stdout), 1);
}

TEST_F(SurfaceDegreeCategories, AnalyticTypesByName) {
  _AX_ATTRIBUTE* pzInfplane = nullptr;
  ASSERT_EQ(ck_SetErrorSurfaceType(TSur(), 8, &pzInfplane), 0);
  const std::string strLine = "   Surface ID[" + IdOf(TSur()) + "], Surface type[Infplane]\n";
  ExpectLogs(&ck_WriteLogSurfaceAnalytic, pzInfplane, {strLine, strLine, strLine});
  for (const int iType : {0, 10}) {
    SCOPED_TRACE(iType);
    _AX_ATTRIBUTE* pzAttr = nullptr;
    ASSERT_EQ(ck_SetErrorSurfaceType(TSur(), iType, &pzAttr), 0);
    int iStatus = -1;
    EXPECT_EQ(LogIn(&ck_WriteLogSurfaceAnalytic, pzAttr, 0, &iStatus), "");
    EXPECT_EQ(iStatus, 21);
  }
  _AX_TSUR* pzTSur = nullptr;
  int iType = 0;
  EXPECT_EQ(ck_GetErrorInfoSurfaceAnalytic(Record(kCkSurfaceAnalytic, {TSur()}, {}), &pzTSur, &iType), 32);
}

}  // namespace ck_SurfaceDegreeCategories_test
