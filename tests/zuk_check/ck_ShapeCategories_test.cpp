// The shape categories CurveCusp, SurfaceCrease, SurfaceUvParallel and
// SurfaceZeroNormal: values read back bit for bit, the log per identification
// mode, the crease message choice, and records without findings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CategoryErrorFixture.h"
#include "CheckTestSupport.h"
#include "zuk_check/ck_GetErrorInfoCurveCusp.h"
#include "zuk_check/ck_GetErrorInfoSurfaceCrease.h"
#include "zuk_check/ck_GetErrorInfoSurfaceUvParallel.h"
#include "zuk_check/ck_GetErrorInfoSurfaceZeroNormal.h"
#include "zuk_check/ck_SetErrorCurveCusp.h"
#include "zuk_check/ck_SetErrorSurfaceCrease.h"
#include "zuk_check/ck_SetErrorSurfaceUvParallel.h"
#include "zuk_check/ck_SetErrorSurfaceZeroNormal.h"
#include "zuk_check/ck_WriteLogCurveCusp.h"
#include "zuk_check/ck_WriteLogSurfaceCrease.h"
#include "zuk_check/ck_WriteLogSurfaceUvParallel.h"
#include "zuk_check/ck_WriteLogSurfaceZeroNormal.h"
#include "zuk_utility/ax_free.h"

namespace ck_ShapeCategories_test {

// The face's surface is S(u, v) = (u, v, 0) over [0, 4] x [0, 3]; edge 0 runs
// from (0,0,0) to (1,0,0).
class ShapeCategories : public test::CategoryErrors {
 protected:
  void SetUp() override {
    CategoryErrors::SetUp();
    Name(Edge(), "E-0");
    Name(Face(), "F-1");
    Name(TSur(), "S-1");
  }
  _AX_EDGE* Edge() const { return sq.aEdges[0].GetHeader(); }
};

TEST_F(ShapeCategories, CurveCuspsOnOneLine) {
  const double adParam[3] = {0.25, 0.5, 1.0 / 3.0};
  const double adAngle[3] = {30.0, 45.5, 100.0 / 7.0};
  _AX_ATTRIBUTE* pzAttr = nullptr;
  ASSERT_EQ(ck_SetErrorCurveCusp(Edge(), 3, adParam, adAngle, &pzAttr), 0);
  _AX_EDGE* pzEdge = nullptr;
  int nCusp = 0;
  double* adAngleOut = nullptr;
  ASSERT_EQ(ck_GetErrorInfoCurveCusp(pzAttr, &pzEdge, &nCusp, nullptr, &adAngleOut), 0);
  EXPECT_EQ(pzEdge, Edge());
  ASSERT_EQ(nCusp, 3);
  EXPECT_EQ(adAngleOut[2], 100.0 / 7.0);
  ax_free(&adAngleOut);
  const std::string strCusps = ",0.250000,30.000000,0.500000,45.500000,0.333333,14.285714\n";
  ExpectLogs(&ck_WriteLogCurveCusp, pzAttr,
             {",," + IdOf(Edge()) + ",3" + strCusps, ",," + IdOf(Edge()) + ",E-0,3" + strCusps,
              ",,<*E-0>,<->,<->,,0.250000,0.000000,0.000000,,3 cusp(s) on edge ( 30.000000 deg, ... )\n"});

  // A record from a file without a cusp has no first point to show.
  _AX_ATTRIBUTE* const pzEmpty = Record(kCkCurveCusp, {Edge()}, {});
  ExpectLogs(&ck_WriteLogCurveCusp, pzEmpty,
             {",," + IdOf(Edge()) + ",0\n", ",," + IdOf(Edge()) + ",E-0,0\n",
              ",,<*E-0>,<->,<->,,x,x,x,,0 cusp(s) on edge\n"});
}

TEST_F(ShapeCategories, SurfaceCreasesChooseTheirMessages) {
  const double adU[1] = {1.5};
  const double adUAngle[1] = {20.0};
  const double adV[2] = {1.0, 2.0};
  const double adVAngle[2] = {10.0, 0.1 / 3.0};
  EXPECT_EQ(ck_SetErrorSurfaceCrease(TSur(), 0, nullptr, nullptr, -2, nullptr, nullptr, nullptr), 1);
  _AX_ATTRIBUTE* pzBoth = nullptr;
  ASSERT_EQ(ck_SetErrorSurfaceCrease(TSur(), 1, adU, adUAngle, 2, adV, adVAngle, &pzBoth), 0);
  _AX_TSUR* pzTSur = nullptr;
  int nU = 0;
  int nV = 0;
  double* adVAngleOut = nullptr;
  ASSERT_EQ(ck_GetErrorInfoSurfaceCrease(pzBoth, &pzTSur, &nU, nullptr, nullptr, &nV, nullptr, &adVAngleOut), 0);
  EXPECT_EQ(nU, 1);
  ASSERT_EQ(nV, 2);
  EXPECT_EQ(adVAngleOut[1], 0.1 / 3.0);
  ax_free(&adVAngleOut);
  const std::string strCreases = ",1.500000,20.000000,1.000000,10.000000,2.000000,0.033333";
  ExpectLogs(&ck_WriteLogSurfaceCrease, pzBoth,
             {",," + IdOf(TSur()) + ",1,2" + strCreases, ",," + IdOf(TSur()) + ",S-1,1,2\n" + strCreases,
              ",,<*F-1>,<->,<->,,1.500000,1.000000,0.000000,,1 crease(s) in U ( 20.000000 deg, ... ) "
              "2 crease(s) in V ( 10.000000 deg, ... ) \n"});

  _AX_ATTRIBUTE* pzOnlyU = nullptr;
  ASSERT_EQ(ck_SetErrorSurfaceCrease(TSur(), 1, adU, adUAngle, 0, nullptr, nullptr, &pzOnlyU), 0);
  int iStatus = -1;
  EXPECT_EQ(LogIn(&ck_WriteLogSurfaceCrease, pzOnlyU, 2, &iStatus),
            ",,<*F-1>,<->,<->,,1.500000,0.000000,0.000000,,1 crease(s) in U ( 20.000000 deg, ... ) \n")
      << "the start of the v range";

  _AX_ATTRIBUTE* pzOnlyV = nullptr;
  ASSERT_EQ(ck_SetErrorSurfaceCrease(TSur(), 0, nullptr, nullptr, 1, adV, adVAngle, &pzOnlyV), 0);
  OpenFormats("1602,[U1 %lf %lf]\n1603,[V1 %lf %lf]\n1604,[U %lf %lf]\n1605,[V %lf %lf]\n");
  EXPECT_EQ(LogIn(&ck_WriteLogSurfaceCrease, pzOnlyV, 0, &iStatus), ",," + IdOf(TSur()) + ",0,1[V1 1.000000 10.000000]\n");
  EXPECT_EQ(LogIn(&ck_WriteLogSurfaceCrease, pzBoth, 0, &iStatus),
            ",," + IdOf(TSur()) + ",1,2[U1 1.500000 20.000000]\n[V 1.000000 10.000000]\n[V 2.000000 0.033333]\n")
      << "a line end comes only from a format";
}

TEST_F(ShapeCategories, UvParallelAndZeroNormalPoints) {
  const double adPoint[4] = {0.5, 1.25, 3.0, 2.0};
  const double adAngle[2] = {0.5, 1.0 / 3.0};
  _AX_ATTRIBUTE* pzParallel = nullptr;
  ASSERT_EQ(ck_SetErrorSurfaceUvParallel(TSur(), 2, adPoint, adAngle, &pzParallel), 0);
  _AX_TSUR* pzTSur = nullptr;
  int nPoint = 0;
  double* adPointOut = nullptr;
  double* adAngleOut = nullptr;
  ASSERT_EQ(ck_GetErrorInfoSurfaceUvParallel(pzParallel, &pzTSur, &nPoint, &adPointOut, &adAngleOut), 0);
  ASSERT_EQ(nPoint, 2);
  EXPECT_EQ(adPointOut[3], 2.0);
  EXPECT_EQ(adAngleOut[1], 1.0 / 3.0);
  ax_free(&adPointOut);
  ax_free(&adAngleOut);
  ExpectLogs(&ck_WriteLogSurfaceUvParallel, pzParallel,
             {"    TSur ID[" + IdOf(TSur()) + "], Number of singular point [2]\n" +
                  "        (u,v) = (0.500000,1.250000)\n        (u,v) = (3.000000,2.000000)\n",
              ",," + IdOf(TSur()) + ",S-1,0.500000,1.250000,3.000000,2.000000\n",
              ",,<*F-1>,<->,<->,,0.500000,1.250000,0.000000,,Angle: 0.500000 [deg].\n"});

  EXPECT_EQ(ck_SetErrorSurfaceZeroNormal(TSur(), 2, nullptr, adAngle, nullptr), 1);
  _AX_ATTRIBUTE* pzZero = pzParallel;
  EXPECT_EQ(ck_SetErrorSurfaceZeroNormal(TSur(), 0, adPoint, adAngle, &pzZero), 2);
  EXPECT_EQ(pzZero, nullptr) << "cleared first";
  ASSERT_EQ(ck_SetErrorSurfaceZeroNormal(TSur(), 2, adPoint, adAngle, &pzZero), 0);
  EXPECT_EQ(ck_GetErrorInfoSurfaceZeroNormal(pzZero, &pzTSur, &nPoint, &adPointOut, nullptr), 1);
  EXPECT_EQ(ck_GetErrorInfoSurfaceZeroNormal(pzParallel, &pzTSur, &nPoint, nullptr, nullptr), 3);
  const std::string strZero = IdOf(TSur()) + ",2\n0.500000,1.250000,0.500000\n3.000000,2.000000,0.333333\n";
  ExpectLogs(&ck_WriteLogSurfaceZeroNormal, pzZero, {strZero, strZero, strZero});
}

// Counts come from the model file; a count that is not the item count is
// refused before anything is allocated.
TEST_F(ShapeCategories, StoredCountsThatDoNotAddUp) {
  test::ScopedReports reports;
  const std::string strTwo = "  1.0000000000000000E+00  2.0000000000000000E+00";
  const std::string strThree = strTwo + "  3.0000000000000000E+00";
  const struct {
    const char* what;
    int iType;
    std::vector<std::string> vecItem;
    int iStatus;
  } cases[] = {
      {"crease: 2 and 1 said, 5 items", kCkSurfaceCrease, {"    2    1", strTwo, strTwo, strTwo, strTwo}, 34},
      {"crease: counts only", kCkSurfaceCrease, {"    0    0"}, 34},
      {"crease: negative count", kCkSurfaceCrease, {"   -1    2", strTwo}, 34},
      {"crease: short crease item", kCkSurfaceCrease, {"    1    0", "  1.0"}, 43},
      {"uv-parallel: 3 said, 2 items", kCkSurfaceUvParallel, {"    3", strThree}, 34},
      {"uv-parallel: count beyond int", kCkSurfaceUvParallel, {"99999999999", strThree}, 32},
      {"zero-normal: count only", kCkSurfaceZeroNormal, {"    1"}, 12},
      {"zero-normal: 2 said, 2 items", kCkSurfaceZeroNormal, {"    2", strThree}, 14},
      {"zero-normal: short point", kCkSurfaceZeroNormal, {"    1", strTwo}, 23},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    _AX_ATTRIBUTE* const pzAttr = Record(c.iType, {TSur()}, c.vecItem);
    _AX_TSUR* pzTSur = nullptr;
    double* ad[4] = {nullptr, nullptr, nullptr, nullptr};
    int n = 0;
    int m = 0;
    int iStatus = -1;
    if (c.iType == kCkSurfaceCrease)
      iStatus = ck_GetErrorInfoSurfaceCrease(pzAttr, &pzTSur, &n, &ad[0], &ad[1], &m, &ad[2], &ad[3]);
    else if (c.iType == kCkSurfaceUvParallel)
      iStatus = ck_GetErrorInfoSurfaceUvParallel(pzAttr, &pzTSur, &n, &ad[0], &ad[1]);
    else
      iStatus = ck_GetErrorInfoSurfaceZeroNormal(pzAttr, &pzTSur, &n, &ad[0], &ad[1]);
    EXPECT_EQ(iStatus, c.iStatus);
    for (double* p : ad) EXPECT_EQ(p, nullptr) << "nothing handed out";
  }
}

}  // namespace ck_ShapeCategories_test
