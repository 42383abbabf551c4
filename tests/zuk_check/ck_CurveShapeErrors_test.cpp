// CurveInflection and CurveMinCurvatureRadius check errors: stored, read back
// bit for bit, logged; a table from a model file that does not add up is refused.
#include <gtest/gtest.h>

#include "CheckErrorModeSupport.h"
#include "zuk_check/ck_GetErrorInfoCurveInflection.h"
#include "zuk_check/ck_GetErrorInfoCurveMinCurvatureRadius.h"
#include "zuk_check/ck_SetErrorCurveInflection.h"
#include "zuk_check/ck_SetErrorCurveMinCurvatureRadius.h"
#include "zuk_check/ck_WriteLogCurveInflection.h"
#include "zuk_check/ck_WriteLogCurveMinCurvatureRadius.h"
#include "zuk_element/ax_CreateAttribute.h"
#include "zuk_access/ax_GetAttributeData.h"
#include "zuk_element/ax_AttachAttribute.h"
#include "zuk_utility/ax_free.h"

namespace ck_CurveShapeErrors_test {

class CurveShapeErrors : public test::CheckErrorModes {
 protected:
  _AX_EDGE* Edge() const { return static_cast<_AX_EDGE*>(H(sq.aEdges[0])); }
  /// A record of the type on the edge holding the items as given.
  _AX_ATTRIBUTE* Raw(int iType, const std::vector<std::string>& vecItem) { return Record(iType, {Edge()}, vecItem); }
};

TEST_F(CurveShapeErrors, InflectionTableRoundTripAndLog) {
  SetEdgeKnots(sq.aEdges[0], 3, {0, 0, 0, 0.25, 0.5, 1, 1, 1});  // distinct knots 0, 0.25, 0.5, 1
  const int aiSeg[4] = {0, 2, 2, 1};
  const double adParam[6] = {0.1 / 3.0, 0.2, 0.0, 0.7, 0.0, 0.0};
  _AX_ATTRIBUTE* pzAttr = nullptr;
  ASSERT_EQ(ck_SetErrorCurveInflection(Edge(), 2, 3, aiSeg, adParam, &pzAttr), 0);
  int nItem = 0;
  ASSERT_EQ(ax_GetAttrDataLen(pzAttr, &nItem), 0);
  EXPECT_EQ(nItem, 6);

  _AX_EDGE* pzEdge = nullptr;
  int nSeg = 0, nRow = 0;
  int* aiSegOut = nullptr;
  double* adTable = nullptr;
  ASSERT_EQ(ck_GetErrorInfoCurveInflection(pzAttr, &pzEdge, &nSeg, &nRow, &aiSegOut, &adTable), 0);
  EXPECT_EQ(pzEdge, Edge());
  EXPECT_EQ(nSeg, 2);
  EXPECT_EQ(nRow, 3);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(aiSegOut[i], aiSeg[i]);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(adTable[i], adParam[i]) << "bit for bit, zeros after n_j";
  ax_free(&aiSegOut);
  ax_free(&adTable);

  int nTotal = 0, nLargest = 0;
  double* adList = nullptr;
  ASSERT_EQ(ck_GetErrorInfoCurveInflection2(pzAttr, &pzEdge, &nTotal, &nLargest, &adList), 0);
  EXPECT_EQ(nTotal, 3);
  EXPECT_EQ(nLargest, 2);
  EXPECT_EQ(adList[0], adParam[0]);
  EXPECT_EQ(adList[1], adParam[1]);
  EXPECT_EQ(adList[2], adParam[3]);
  ax_free(&adList);

  const std::string strExpected = "    Edge ID[" + Id(sq.aEdges[0]) + "], Number of Error Segments[2]\n" +
                                  "      Seg [0.00000-0.25000], Number of inflection points[2]\n" +
                                  "        parameter [0.033333]\n        parameter [0.200000]\n" +
                                  "      Seg [0.50000-1.00000], Number of inflection points[1]\n" +
                                  "        parameter [0.700000]\n";
  for (int iMode = 0; iMode <= 2; ++iMode) {
    SCOPED_TRACE(iMode);
    int iStatus = -1;
    EXPECT_EQ(LogIn(iMode, &ck_WriteLogCurveInflection, pzAttr, &iStatus), strExpected);
    EXPECT_EQ(iStatus, 0);
  }
  // Only the last segment's parameter lines keep the format file's line ends.
  OpenFormats("3603,p %lf\n");
  int iStatus = -1;
  EXPECT_EQ(LogIn(0, &ck_WriteLogCurveInflection, pzAttr, &iStatus),
            "    Edge ID[" + Id(sq.aEdges[0]) + "], Number of Error Segments[2]\n" +
                "      Seg [0.00000-0.25000], Number of inflection points[2]\np 0.033333p 0.200000" +
                "      Seg [0.50000-1.00000], Number of inflection points[1]\np 0.700000\n");
}

TEST_F(CurveShapeErrors, InflectionItemsFromAFileMustAddUp) {
  struct Case {
    const char* what;
    std::vector<std::string> vecItem;
    int iStatus;
  };
  const Case aCase[] = {
      {"n_j above R", {"    1    1", "    0    2", "1.0", "2.0"}, 37},
      {"more segments than items", {"   99    1", "    0    1"}, 37},
      {"S x R beyond an int", {"    2 1999999999", "    0    0", "    0    0"}, 37},
      {"negative count", {"   -1    1"}, 37},
      {"n_j beyond the items", {"    1    5", "    0    4", "1.0"}, 37},
      {"items left over", {"    1    2", "    0    1", "1.0", "2.0"}, 37},
      {"a count beyond an int", {"    1 9999999999", "    0    0"}, 32},
      {"unreadable parameter", {"    1    1", "    0    1", "abc"}, 36},
      {"segment without count", {"    0    1", "    0    1"}, 37},
  };
  for (const Case& k : aCase) {
    SCOPED_TRACE(k.what);
    _AX_ATTRIBUTE* const pzAttr = Raw(kCkCurveInflection, k.vecItem);
    _AX_EDGE* pzEdge = nullptr;
    int* aiSeg = nullptr;
    double* adTable = nullptr;
    EXPECT_EQ(ck_GetErrorInfoCurveInflection(pzAttr, &pzEdge, nullptr, nullptr, &aiSeg, &adTable), k.iStatus);
    EXPECT_EQ(aiSeg, nullptr);
    EXPECT_EQ(adTable, nullptr);
    int iStatus = -1;
    EXPECT_EQ(LogIn(0, &ck_WriteLogCurveInflection, pzAttr, &iStatus), "");
    EXPECT_EQ(iStatus, 11);
  }
}

TEST_F(CurveShapeErrors, InflectionRefusesWhatItCannotStoreOrPrint) {
  const int aiSeg[2] = {0, 4};
  const double adParam[3] = {0.1, 0.2, 0.3};
  EXPECT_EQ(ck_SetErrorCurveInflection(Edge(), 1, 3, aiSeg, adParam, nullptr), 10) << "n_j above R";
  EXPECT_EQ(ck_SetErrorCurveInflection(Edge(), 1, 3, nullptr, adParam, nullptr), 10);
  EXPECT_EQ(CountOfType(kCkCurveInflection), 0);

  // A segment index the edge's curve (one span) no longer has: the head is written, then 16.
  const int aiFar[2] = {5, 1};
  _AX_ATTRIBUTE* pzAttr = nullptr;
  ASSERT_EQ(ck_SetErrorCurveInflection(Edge(), 1, 1, aiFar, adParam, &pzAttr), 0);
  int iStatus = -1;
  EXPECT_EQ(LogIn(0, &ck_WriteLogCurveInflection, pzAttr, &iStatus),
            "    Edge ID[" + Id(sq.aEdges[0]) + "], Number of Error Segments[1]\n");
  EXPECT_EQ(iStatus, 16);
  EXPECT_EQ(ck_WriteLogCurveInflection(pzAttr, nullptr), 1);
  _AX_EDGE* pzEdge = nullptr;
  EXPECT_EQ(ck_GetErrorInfoCurveInflection(pzAttr, nullptr, nullptr, nullptr, nullptr, nullptr), 1);
  EXPECT_EQ(ck_GetErrorInfoCurveMinCurvatureRadius(pzAttr, &pzEdge, nullptr, nullptr), 12);
}

TEST_F(CurveShapeErrors, MinCurvatureRadius) {
  _AX_ATTRIBUTE* pzAttr = nullptr;
  const double dRadius = 1.0 / 7.0;
  ASSERT_EQ(ck_SetErrorCurveMinCurvatureRadius(Edge(), dRadius, 0.625, &pzAttr), 0);
  _AX_EDGE* pzEdge = nullptr;
  double dR = 0.0, dT = 0.0;
  ASSERT_EQ(ck_GetErrorInfoCurveMinCurvatureRadius(pzAttr, &pzEdge, &dR, &dT), 0);
  EXPECT_EQ(pzEdge, Edge());
  EXPECT_EQ(dR, dRadius);
  EXPECT_EQ(dT, 0.625);
  for (int iMode = 0; iMode <= 2; ++iMode) {
    int iStatus = -1;
    EXPECT_EQ(LogIn(iMode, &ck_WriteLogCurveMinCurvatureRadius, pzAttr, &iStatus),
              ",," + Id(sq.aEdges[0]) + ",0.142857,0.625000\n");
    EXPECT_EQ(iStatus, 0);
  }
  _AX_ATTRIBUTE* pzTwo = Raw(kCkCurveMinCurvatureRadius, {"1.0 2.0", "3.0 4.0"});
  EXPECT_EQ(ck_GetErrorInfoCurveMinCurvatureRadius(pzTwo, &pzEdge, &dR, nullptr), 32);
  EXPECT_EQ(ck_GetErrorInfoCurveMinCurvatureRadius(pzTwo, &pzEdge, nullptr, nullptr), 0);
}

}  // namespace ck_CurveShapeErrors_test
