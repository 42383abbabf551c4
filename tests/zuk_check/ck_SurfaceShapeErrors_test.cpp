// SurfaceTwist, SurfaceInflection and SurfaceMinCurvatureRadius check errors:
// stored, read back bit for bit and logged; stored indices the surface no
// longer has stop the log instead of reading outside its knots.
#include <gtest/gtest.h>

#include "CheckErrorModeSupport.h"
#include "support/SurfaceFixtures.h"
#include "zuk_check/ck_GetErrorInfoSurfaceInflection.h"
#include "zuk_check/ck_GetErrorInfoSurfaceMinCurvatureRadius.h"
#include "zuk_check/ck_GetErrorInfoSurfaceTwist.h"
#include "zuk_check/ck_SetErrorSurfaceInflection.h"
#include "zuk_check/ck_SetErrorSurfaceMinCurvatureRadius.h"
#include "zuk_check/ck_SetErrorSurfaceTwist.h"
#include "zuk_check/ck_WriteLogSurfaceInflection.h"
#include "zuk_check/ck_WriteLogSurfaceMinCurvatureRadius.h"
#include "zuk_check/ck_WriteLogSurfaceTwist.h"
#include "zuk_utility/ax_calloc.h"
#include "zuk_utility/ax_free.h"

namespace ck_SurfaceShapeErrors_test {

// Two inflection points of any patch, at its lower corner and a quarter in.
int FakeInflection(const double*, const NF_SURFACE*, int, int, int* pnPoint, int** paiWork, double** padU,
                   double** padV) {
  *pnPoint = 2;
  ax_calloc(1, sizeof(int), paiWork);
  ax_calloc(2, sizeof(double), padU);
  ax_calloc(2, sizeof(double), padV);
  (*padU)[0] = 0.5;
  (*padV)[0] = 0.125;
  (*padU)[1] = 0.625;
  (*padV)[1] = 0.25;
  return 0;
}

class SurfaceShapeErrors : public test::CheckErrorModes {
 protected:
  void SetUp() override {
    CheckErrorModes::SetUp();
    // U knots 0 0 0.25 0.5 0.75 1 1, V knots 0 0 1 1.
    sq.pzTSur->GetSurface()->ModifySurface().Attach(test::ClosedSquarePrism());
  }
  void TearDown() override {
    ck_SetPatchInflectionEntry(nullptr);
    CheckErrorModes::TearDown();
  }
  _AX_TSUR* TSur() const { return static_cast<_AX_TSUR*>(H(sq.pzTSur)); }
  std::string Head() const { return Id(sq.pzTSur); }
};

TEST_F(SurfaceShapeErrors, TwistPatches) {
  EXPECT_EQ(ck_SetErrorSurfaceTwist(TSur(), 0, nullptr, nullptr, nullptr, nullptr), 1);
  EXPECT_EQ(CountOfType(kCkSurfaceTwist), 0);

  const int aiU[2] = {1, 3};
  const int aiV[2] = {1, 1};
  const double adAngle[2] = {30.5, 1.0 / 3.0};
  _AX_ATTRIBUTE* pzAttr = nullptr;
  ASSERT_EQ(ck_SetErrorSurfaceTwist(TSur(), 2, aiU, aiV, adAngle, &pzAttr), 0);
  _AX_TSUR* pzTSur = nullptr;
  int nCount = 0;
  int* aiUOut = nullptr;
  int* aiVOut = nullptr;
  double* adAngleOut = nullptr;
  ASSERT_EQ(ck_GetErrorInfoSurfaceTwist(pzAttr, &pzTSur, &nCount, &aiUOut, &aiVOut, &adAngleOut), 0);
  EXPECT_EQ(pzTSur, TSur());
  ASSERT_EQ(nCount, 2);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(aiUOut[i], aiU[i]);
    EXPECT_EQ(aiVOut[i], aiV[i]);
    EXPECT_EQ(adAngleOut[i], adAngle[i]);
  }
  ax_free(&aiUOut);
  ax_free(&aiVOut);
  ax_free(&adAngleOut);

  const std::string strExpected =
      "    Surface ID[" + Head() + "], Number of twisted patch = (2) \n" +
      "        Patch : U (0.000000)-(0.250000), V (0.000000)-(1.000000) \n" + "        Angle : (30.500000) \n" +
      "        Patch : U (0.500000)-(0.750000), V (0.000000)-(1.000000) \n" + "        Angle : (0.333333) \n";
  for (int iMode = 0; iMode <= 2; ++iMode) {
    SCOPED_TRACE(iMode);
    int iStatus = -1;
    EXPECT_EQ(LogIn(iMode, &ck_WriteLogSurfaceTwist, pzAttr, &iStatus), strExpected);
    EXPECT_EQ(iStatus, 0);
  }
  OpenFormats("4403,next %lf %lf %lf %lf %lf\n");
  int iStatus = -1;
  EXPECT_EQ(Log(&ck_WriteLogSurfaceTwist, pzAttr, &iStatus),
            "    Surface ID[" + Head() + "], Number of twisted patch = (2) \n" +
                "        Patch : U (0.000000)-(0.250000), V (0.000000)-(1.000000) \n" +
                "        Angle : (30.500000) \nnext 0.500000 0.750000 0.000000 1.000000 0.333333\n");
}

TEST_F(SurfaceShapeErrors, TwistIndicesBeyondTheKnotsStopTheLog) {
  struct Case {
    const char* what;
    std::string strItem;
    int iStatus;
  };
  const Case aCase[] = {
      {"U k + 1 past the end", "    6    0  1.0E+00", 23},
      {"negative U", "   -1    0  1.0E+00", 22},
      {"V l + 1 past the end", "    0    3  1.0E+00", 25},
  };
  for (const Case& k : aCase) {
    SCOPED_TRACE(k.what);
    _AX_ATTRIBUTE* const pzAttr = Record(kCkSurfaceTwist, {TSur()}, {k.strItem});
    int iStatus = -1;
    EXPECT_EQ(Log(&ck_WriteLogSurfaceTwist, pzAttr, &iStatus),
              "    Surface ID[" + Head() + "], Number of twisted patch = (1) \n");
    EXPECT_EQ(iStatus, k.iStatus);
  }
  _AX_TSUR* pzTSur = nullptr;
  int nCount = 0;
  EXPECT_EQ(
      ck_GetErrorInfoSurfaceTwist(Record(kCkSurfaceTwist, {TSur()}, {}), &pzTSur, &nCount, nullptr, nullptr, nullptr),
      32);
  EXPECT_EQ(ck_GetErrorInfoSurfaceTwist(Record(kCkSurfaceTwist, {TSur()}, {"    1 99999999999 1.0"}), &pzTSur, &nCount,
                                        nullptr, nullptr, nullptr),
            41)
      << "an index beyond an int";
}

TEST_F(SurfaceShapeErrors, InflectionOfTheWorstPatch) {
  _AX_ATTRIBUTE* pzAttr = nullptr;
  ASSERT_EQ(ck_SetErrorSurfaceInflection(TSur(), 3, 2, 0, 7, 2, &pzAttr), 0);
  _AX_TSUR* pzTSur = nullptr;
  int ai[5] = {};
  ASSERT_EQ(ck_GetErrorInfoSurfaceInflection(pzAttr, &pzTSur, &ai[0], &ai[1], &ai[2], &ai[3], &ai[4]), 0);
  EXPECT_EQ(pzTSur, TSur());
  EXPECT_EQ(std::vector<int>(ai, ai + 5), (std::vector<int>{3, 2, 0, 7, 2}));

  int iStatus = -1;
  EXPECT_EQ(Log(&ck_WriteLogSurfaceInflection, pzAttr, &iStatus), "") << "no inflection search registered";
  EXPECT_EQ(iStatus, 13);

  ck_SetPatchInflectionEntry(&FakeInflection);
  const std::string strExpected = "    Surface ID[" + Head() + "], Number of error patches[3]\n" +
                                  "        Ssegment that has maximum inflection points[0.500000 - 0.750000, " +
                                  "0.000000 - 1.000000]\n" + "        inflection point is (0.500000 , 0.125000) \n" +
                                  "        inflection point is (0.625000 , 0.250000) \n";
  for (int iMode = 0; iMode <= 2; ++iMode) {
    SCOPED_TRACE(iMode);
    EXPECT_EQ(LogIn(iMode, &ck_WriteLogSurfaceInflection, pzAttr, &iStatus), strExpected);
    EXPECT_EQ(iStatus, 0);
  }
  // A segment index the surface's distinct knots do not have.
  EXPECT_EQ(Log(&ck_WriteLogSurfaceInflection, Record(kCkSurfaceInflection, {TSur()}, {"    1    4    0    0    1"}),
                &iStatus),
            "");
  EXPECT_EQ(iStatus, 13);

  // Another category's record: 12, and the first three outputs keep their presets.
  ai[0] = ai[1] = ai[2] = 9;
  EXPECT_EQ(ck_GetErrorInfoSurfaceInflection(Record(kCkSurfaceTwist, {TSur()}, {}), &pzTSur, &ai[0], &ai[1], &ai[2],
                                             nullptr, nullptr),
            12);
  EXPECT_EQ(std::vector<int>(ai, ai + 3), (std::vector<int>{0, -1, -1}));
}

TEST_F(SurfaceShapeErrors, MinCurvatureRadius) {
  _AX_ATTRIBUTE* pzAttr = nullptr;
  ASSERT_EQ(ck_SetErrorSurfaceMinCurvatureRadius(TSur(), 0.1, 0.3, 2.0 / 3.0, &pzAttr), 0);
  _AX_TSUR* pzTSur = nullptr;
  double ad[3] = {};
  ASSERT_EQ(ck_GetErrorInfoSurfaceMinCurvatureRadius(pzAttr, &pzTSur, &ad[0], &ad[1], &ad[2]), 0);
  EXPECT_EQ(ad[0], 0.1);
  EXPECT_EQ(ad[1], 0.3);
  EXPECT_EQ(ad[2], 2.0 / 3.0);
  for (int iMode = 0; iMode <= 2; ++iMode) {
    int iStatus = -1;
    EXPECT_EQ(LogIn(iMode, &ck_WriteLogSurfaceMinCurvatureRadius, pzAttr, &iStatus),
              ",," + Head() + ",0.100000,0.300000,0.666667\n");
    EXPECT_EQ(iStatus, 0);
  }
  EXPECT_EQ(ck_GetErrorInfoSurfaceMinCurvatureRadius(Record(kCkSurfaceMinCurvatureRadius, {TSur()}, {"1 2 3", "4"}),
                                                     &pzTSur, &ad[0], nullptr, nullptr),
            32);
  EXPECT_EQ(ck_WriteLogSurfaceMinCurvatureRadius(pzAttr, nullptr), 1);
}

}  // namespace ck_SurfaceShapeErrors_test
