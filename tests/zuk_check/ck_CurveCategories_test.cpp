// The curve categories judged per segment (CurveSegG0, CurveSegG2,
// CurveSelfInt) and by degree and kind (CurveMaxOrder, CurveAnalytic,
// CurveLinearHighDegree, CurveHighDegreeConic).
#include <gtest/gtest.h>

#include <string>

#include "CategoryErrorFixture.h"
#include "support/CurveFixtures.h"
#include "zuk_check/ck_CurveDegreeErrors.h"
#include "zuk_check/ck_CurveSegmentErrors.h"
#include "zuk_utility/ax_free.h"

namespace ck_CurveCategories_test {

// Edge 0 runs straight (order 2) from (0,0,0) to (1,0,0).
class CurveCategories : public test::CategoryErrors {
 protected:
  void SetUp() override {
    CategoryErrors::SetUp();
    Name(Edge(), "E-0");
  }
  _AX_EDGE* Edge() const { return sq.aEdges[0].GetHeader(); }
  std::string EdgeId() const { return IdOf(Edge()); }
};

TEST_F(CurveCategories, SegmentGapsAndSelfIntersections) {
  const int aiPair[4] = {1, 2, 3, 4};
  _AX_ATTRIBUTE* pzG0 = nullptr;
  ASSERT_EQ(ck_SetErrorCurveSegG0(Edge(), 2, aiPair, &pzG0), 0);
  const std::string strG0 = "    Edge ID[" + EdgeId() + "], Number of Gap[2]\n" +
                            "        between control points of index = (1) and (2)\n" +
                            "        between control points of index = (3) and (4)\n";
  ExpectLogs(&ck_WriteLogCurveSegG0, pzG0, {strG0, strG0, strG0});
  int iStatus = -1;
  EXPECT_EQ(LogIn(&ck_WriteLogCurveSegG0, Record(kCkCurveSegG0, {Edge()}, {}), 0, &iStatus),
            "    Edge ID[" + EdgeId() + "], Number of Gap[0]\n");

  const double adParam[2] = {0.25, 0.75};
  const double adGap[2] = {0.1 / 3.0, 2.0};
  _AX_ATTRIBUTE* pzG2 = nullptr;
  ASSERT_EQ(ck_SetErrorCurveSegG2(Edge(), 2, adParam, adGap, &pzG2), 0);
  _AX_EDGE* pzEdge = nullptr;
  int n = 0;
  double* adGapOut = nullptr;
  ASSERT_EQ(ck_GetErrorInfoCurveSegG2(pzG2, &pzEdge, &n, nullptr, &adGapOut), 0);
  EXPECT_EQ(adGapOut[0], 0.1 / 3.0);
  ax_free(&adGapOut);
  OpenFormats("3203,next %lf %lf\n");
  EXPECT_EQ(LogIn(&ck_WriteLogCurveSegG2, pzG2, 0, &iStatus),
            "    Edge ID[" + EdgeId() + "], Number of Gap[2]\n        Param = (0.250000), Gap = (0.033333)\n" +
                "next 0.750000 2.000000\n");
  EXPECT_EQ(LogIn(&ck_WriteLogCurveSegG2, Record(kCkCurveSegG2, {Edge()}, {}), 0, &iStatus), "");
  EXPECT_EQ(iStatus, 11) << "a G2 record without gap";

  const double adInt[4] = {0.25, 0.5, 0.125, 0.875};
  _AX_ATTRIBUTE* pzSelf = nullptr;
  ASSERT_EQ(ck_SetErrorCurveSelfInt(Edge(), 2, adInt, &pzSelf), 0);
  const std::string strPieces = ",0.250000,0.500000,0.125000,0.875000\n";
  ExpectLogs(&ck_WriteLogCurveSelfInt, pzSelf,
             {",," + EdgeId() + ",2" + strPieces, ",," + EdgeId() + ",E-0,2" + strPieces,
              ",,<*E-0>,<->,<->,,0.250000,0.000000,0.000000,,Found 2 intersection(s)\n"});
  EXPECT_EQ(LogIn(&ck_WriteLogCurveSelfInt, Record(kCkCurveSelfInt, {Edge()}, {}), 2, &iStatus),
            ",,<*E-0>,<->,<->,,0.000000,0.000000,0.000000,,Found 0 intersection(s)\n");
}

TEST_F(CurveCategories, DegreesAreTheCurvesWhenWritten) {
  _AX_ATTRIBUTE* pzMaxOrder = nullptr;
  ASSERT_EQ(ck_SetErrorCurveMaxOrder(Edge(), &pzMaxOrder), 0);
  _AX_ATTRIBUTE* pzLinear = nullptr;
  ASSERT_EQ(ck_SetErrorCurveLinearHighDegree(Edge(), &pzLinear), 0);
  const std::string strLinear = "   Edge ID[" + EdgeId() + "], Degree[1]\n";
  ExpectLogs(&ck_WriteLogCurveLinearHighDegree, pzLinear, {strLinear, strLinear, strLinear});

  sq.aEdges[0]->GetCurve()->ModifyCurve().Attach(
      test::ClampedCurve(4, {{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}}}).release());
  _AX_EDGE* pzEdge = nullptr;
  int iOrder = 0;
  ASSERT_EQ(ck_GetErrorInfoCurveMaxOrder(pzMaxOrder, &pzEdge, &iOrder), 0);
  EXPECT_EQ(iOrder, 4);
  const std::string strMaxOrder = ",," + EdgeId() + ",3\n";
  ExpectLogs(&ck_WriteLogCurveMaxOrder, pzMaxOrder, {strMaxOrder, strMaxOrder, strMaxOrder});

  _AX_ATTRIBUTE* pzConic = nullptr;
  ASSERT_EQ(ck_SetErrorCurveHighDegreeConic(Edge(), &pzConic), 0);
  const std::string strConic = "   Edge ID[" + EdgeId() + "], Degree[3]\n";
  ExpectLogs(&ck_WriteLogCurveHighDegreeConic, pzConic, {strConic, strConic, strConic});
  int iDegree = -1;
  EXPECT_EQ(ck_GetErrorInfoCurveHighDegreeConic(nullptr, &pzEdge, &iDegree), 1);
  EXPECT_EQ(iDegree, -1);
  EXPECT_EQ(ck_WriteLogCurveHighDegreeConic(nullptr, stdout), 1);
}

TEST_F(CurveCategories, AnalyticTypesByName) {
  _AX_ATTRIBUTE* pzPolyline = nullptr;
  ASSERT_EQ(ck_SetErrorCurveType(Edge(), 2, &pzPolyline), 0);
  int iType = 0;
  _AX_EDGE* pzEdge = nullptr;
  ASSERT_EQ(ck_GetErrorInfoCurveAnalytic(pzPolyline, &pzEdge, &iType), 0);
  EXPECT_EQ(iType, 2);
  const std::string strLine = "   Edge ID[" + EdgeId() + "], Curve type[Polyline]\n";
  ExpectLogs(&ck_WriteLogCurveAnalytic, pzPolyline, {strLine, strLine, strLine});
  _AX_ATTRIBUTE* pzUnknown = nullptr;
  ASSERT_EQ(ck_SetErrorCurveType(Edge(), 7, &pzUnknown), 0);
  int iStatus = -1;
  EXPECT_EQ(LogIn(&ck_WriteLogCurveAnalytic, pzUnknown, 0, &iStatus), "");
  EXPECT_EQ(iStatus, 21);
  EXPECT_EQ(ck_GetErrorInfoCurveAnalytic(Record(kCkCurveAnalytic, {Edge()}, {"99999999999"}), &pzEdge, &iType), 33)
      << "a code beyond int";
}

}  // namespace ck_CurveCategories_test
