// The surface categories SurfaceSelfIntersect, SurfaceRelativelyNarrowPatch,
// SurfaceUnusedPatch and SurfaceReversedNormal: what the setters store, what the
// getters give back, the log per identification mode, and bad stored items.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CategoryErrorFixture.h"
#include "CheckTestSupport.h"
#include "zuk_check/ck_ControlEnvironment.h"
#include "zuk_check/ck_GetErrorInfoSurfaceRelativelyNarrowPatch.h"
#include "zuk_check/ck_GetErrorInfoSurfaceReversedNormal.h"
#include "zuk_check/ck_GetErrorInfoSurfaceSelfIntersect.h"
#include "zuk_check/ck_GetErrorInfoSurfaceUnusedPatch.h"
#include "zuk_check/ck_SetErrorSurfaceRelativelyNarrowPatch.h"
#include "zuk_check/ck_SetErrorSurfaceReversedNormal.h"
#include "zuk_check/ck_SetErrorSurfaceSelfIntersect.h"
#include "zuk_check/ck_SetErrorSurfaceUnusedPatch.h"
#include "zuk_check/ck_WriteLogSurfaceRelativelyNarrowPatch.h"
#include "zuk_check/ck_WriteLogSurfaceReversedNormal.h"
#include "zuk_check/ck_WriteLogSurfaceSelfIntersect.h"
#include "zuk_check/ck_WriteLogSurfaceUnusedPatch.h"
#include "zuk_utility/ax_free.h"

namespace ck_SurfaceCategories_test {

using SurfaceCategories = test::CategoryErrors;

TEST_F(SurfaceCategories, SelfIntersectionPairs) {
  const double adParam[8] = {0.1 / 3.0, 2.5, 1.0e-17, 3.0, 1.25, 0.5, 2.0, 1.0 / 7.0};
  EXPECT_EQ(ck_SetErrorSurfaceSelfIntersect(TSur(), 0, adParam, nullptr), 1);
  EXPECT_EQ(CountOfType(kCkSurfaceSelfIntersect), 0) << "nothing made";
  _AX_ATTRIBUTE* pzAttr = nullptr;
  ASSERT_EQ(ck_SetErrorSurfaceSelfIntersect(TSur(), 2, adParam, &pzAttr), 0);

  _AX_TSUR* pzTSur = nullptr;
  int nPair = 0;
  double* adOut = nullptr;
  ASSERT_EQ(ck_GetErrorInfoSurfaceSelfIntersect(pzAttr, &pzTSur, &nPair, &adOut), 0);
  EXPECT_EQ(pzTSur, TSur());
  ASSERT_EQ(nPair, 2);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(adOut[i], adParam[i]) << "bit for bit, value " << i;
  ax_free(&adOut);
  EXPECT_EQ(ck_GetErrorInfoSurfaceSelfIntersect(pzAttr, nullptr, &nPair, nullptr), 1);
  EXPECT_EQ(ck_GetErrorInfoSurfaceReversedNormal(pzAttr, &pzTSur, nullptr, nullptr), 12);

  Name(Face(), "F-1");
  Name(TSur(), "S-1");
  const std::string strPairs = ",0.033333,2.500000,0.000000,3.000000\n,1.250000,0.500000,2.000000,0.142857\n";
  ExpectLogs(&ck_WriteLogSurfaceSelfIntersect, pzAttr,
             {",," + IdOf(TSur()) + ",2" + strPairs, ",," + IdOf(TSur()) + ",S-1,2" + strPairs,
              ",,<*F-1>,<->,<->,,0.033333,2.500000,0.000000,,Found 2 intersection(s)\n"});
  OpenFormats("1401,head %ld %ld\n1403,next %lf %lf %lf %lf\n");
  int iStatus = -1;
  EXPECT_EQ(LogIn(&ck_WriteLogSurfaceSelfIntersect, pzAttr, 0, &iStatus),
            "head " + IdOf(TSur()) + " 2,0.033333,2.500000,0.000000,3.000000\nnext 1.250000 0.500000 2.000000 0.142857\n");
  EXPECT_EQ(ck_WriteLogSurfaceSelfIntersect(pzAttr, nullptr), 1);
}

TEST_F(SurfaceCategories, RelativelyNarrowPatches) {
  const int aiU[1] = {1};
  const int aiV[2] = {0, 2};
  EXPECT_EQ(ck_SetErrorSurfaceRelativelyNarrowPatch(TSur(), 0, aiU, -1, aiV, nullptr), 1);
  EXPECT_EQ(CountOfType(kCkSurfaceRelativelyNarrowPatch), 0);
  _AX_ATTRIBUTE* pzBoth = nullptr;
  ASSERT_EQ(ck_SetErrorSurfaceRelativelyNarrowPatch(TSur(), 1, aiU, 2, aiV, &pzBoth), 0);
  _AX_TSUR* pzTSur = nullptr;
  int nU = -1;
  int nV = -1;
  int* aiVOut = nullptr;
  ASSERT_EQ(ck_GetErrorInfoSurfaceRelativelyNarrowPatch(pzBoth, &pzTSur, &nU, nullptr, &nV, &aiVOut), 0);
  EXPECT_EQ(nU, 1);
  ASSERT_EQ(nV, 2);
  EXPECT_EQ(aiVOut[0], 0);
  EXPECT_EQ(aiVOut[1], 2);
  ax_free(&aiVOut);

  // The grid's u knots are 0 0 1 2 3 4 4, its v knots 0 0 1 2 3 3.
  const std::string strBoth = "    Surface ID[" + IdOf(TSur()) + "], Number of relatively narrow patch (u,v)=(1,2)\n" +
                              "        U Patch [0.000000] - [1.000000]\n" +
                              "        V Patch [0.000000] - [0.000000]\n        V Patch [1.000000] - [2.000000]\n";
  ExpectLogs(&ck_WriteLogSurfaceRelativelyNarrowPatch, pzBoth, {strBoth, strBoth, strBoth});

  // The first V line has its own message only when no U line came before.
  _AX_ATTRIBUTE* pzOnlyV = nullptr;
  ASSERT_EQ(ck_SetErrorSurfaceRelativelyNarrowPatch(TSur(), 0, nullptr, 2, aiV, &pzOnlyV), 0);
  OpenFormats("6104,first V %lf %lf\n6105,other V %lf %lf\n");
  int iStatus = -1;
  EXPECT_EQ(LogIn(&ck_WriteLogSurfaceRelativelyNarrowPatch, pzOnlyV, 0, &iStatus),
            "    Surface ID[" + IdOf(TSur()) + "], Number of relatively narrow patch (u,v)=(0,2)\n" +
                "first V 0.000000 0.000000\nother V 1.000000 2.000000\n");
  EXPECT_EQ(LogIn(&ck_WriteLogSurfaceRelativelyNarrowPatch, pzBoth, 0, &iStatus),
            "    Surface ID[" + IdOf(TSur()) + "], Number of relatively narrow patch (u,v)=(1,2)\n" +
                "        U Patch [0.000000] - [1.000000]\nother V 0.000000 0.000000\nother V 1.000000 2.000000\n");
}

TEST_F(SurfaceCategories, UnusedPatchRunsAndUsedRange) {
  sq.pzTSur->GetSurface()->ModifySurface().Attach(test::GridPlaneSurface(10, 3));  // u knots 0 0 1 .. 10 10
  const int aiU[4] = {3, 4, 5, 9};
  const int aiV[1] = {0};
  _AX_ATTRIBUTE* pzAttr = nullptr;
  ASSERT_EQ(ck_SetErrorSurfaceUnusedPatch(TSur(), 4, aiU, 1, aiV, &pzAttr), 0);
  _AX_TSUR* pzTSur = nullptr;
  int nU = 0;
  int nV = 0;
  int* aiUOut = nullptr;
  int* aiVOut = nullptr;
  ASSERT_EQ(ck_GetErrorInfoSurfaceUnusedPatch2(pzAttr, &pzTSur, &nU, &aiUOut, &nV, &aiVOut), 0);
  ASSERT_EQ(nU, 4);
  ASSERT_EQ(nV, 1);
  EXPECT_EQ(std::vector<int>(aiUOut, aiUOut + 4), std::vector<int>(aiU, aiU + 4));
  EXPECT_EQ(aiVOut[0], 0);
  ax_free(&aiUOut);
  ax_free(&aiVOut);
  EXPECT_EQ(ck_GetErrorInfoSurfaceUnusedPatch2(pzAttr, &pzTSur, &nU, nullptr, &nV, &aiVOut), 34)
      << "both index outputs are needed";

  const std::string strLog = "    Surface ID[" + IdOf(TSur()) + "]\n" + "        U : [2.000000] - [5.000000]\n" +
                             "        U : [8.000000] - [9.000000]\n" + "        V : [0.000000] - [0.000000]\n";
  ExpectLogs(&ck_WriteLogSurfaceUnusedPatch, pzAttr, {strLog, strLog, strLog});

  // Order 2 and 11 control points in u: spans 1 to 10 carry the surface, 11 is the last.
  const struct {
    const char* what;
    std::vector<int> vecUnused;
    int iStart, iEnd;
  } cases[] = {
      {"none unused", {}, 1, 10},
      {"the first span", {0}, 1, 10},
      {"before the last", {8, 9, 11}, 1, 7},
      {"after the first", {0, 1, 4}, 5, 10},
      {"both ends", {0, 1, 2, 11}, 3, 10},
      {"every span", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, -7, -7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    _AX_ATTRIBUTE* pzCase = nullptr;
    ASSERT_EQ(ck_SetErrorSurfaceUnusedPatch(TSur(), static_cast<int>(c.vecUnused.size()), c.vecUnused.data(), 0,
                                            nullptr, &pzCase),
              0);
    int aiRange[4] = {-7, -7, -7, -7};
    ASSERT_EQ(ck_GetErrorInfoSurfaceUnusedPatch(pzCase, &pzTSur, &aiRange[0], &aiRange[1], &aiRange[2], &aiRange[3]),
              0);
    EXPECT_EQ(aiRange[0], c.iStart);
    EXPECT_EQ(aiRange[1], c.iEnd);
    EXPECT_EQ(aiRange[2], 1) << "v spans all in use";
    EXPECT_EQ(aiRange[3], 3);
  }
}

TEST_F(SurfaceCategories, ReversedNormalRecords) {
  const double adValue[12] = {1, 2, 3, 4, 5, 0.1, -1, -2, -3, -4, -5, 1.0 / 3.0};
  EXPECT_EQ(ck_SetErrorSurfaceReversedNormal(TSur(), 0, adValue, nullptr), 1);
  _AX_ATTRIBUTE* pzAttr = nullptr;
  ASSERT_EQ(ck_SetErrorSurfaceReversedNormal(TSur(), 2, adValue, &pzAttr), 0);
  _AX_TSUR* pzTSur = nullptr;
  int n = 0;
  double* adOut = nullptr;
  ASSERT_EQ(ck_GetErrorInfoSurfaceReversedNormal(pzAttr, &pzTSur, &n, &adOut), 0);
  ASSERT_EQ(n, 2);
  for (int i = 0; i < 12; ++i) EXPECT_EQ(adOut[i], adValue[i]) << i;
  ax_free(&adOut);
  const std::string strLog = ",," + IdOf(TSur()) + ",2,1.000000,2.000000,3.000000,4.000000,5.000000,0.100000\n" +
                             ",-1.000000,-2.000000,-3.000000,-4.000000,-5.000000,0.333333\n";
  ExpectLogs(&ck_WriteLogSurfaceReversedNormal, pzAttr, {strLog, strLog, strLog});
}

// Counts and indices come from the model file: they are checked before they
// size an array or name a knot.
TEST_F(SurfaceCategories, StoredItemsThatDoNotAddUp) {
  test::ScopedReports reports;
  const std::string strPair = "  1.0000000000000000E+00  2.0000000000000000E+00";
  const struct {
    const char* what;
    int iType;
    std::vector<std::string> vecItem;
    int iStatus;
  } cases[] = {
      {"self-intersection: 2 pairs said, 4 items", kCkSurfaceSelfIntersect, {"    2", strPair, strPair, strPair}, 34},
      {"self-intersection: count only", kCkSurfaceSelfIntersect, {"    1"}, 34},
      {"self-intersection: negative count", kCkSurfaceSelfIntersect, {"   -1", strPair}, 34},
      {"self-intersection: count no number", kCkSurfaceSelfIntersect, {"x", strPair, strPair}, 32},
      {"narrow: 2 and 1 said, 5 items", kCkSurfaceRelativelyNarrowPatch, {"    2    1", "1", "2", "3", "4"}, 34},
      {"narrow: negative count", kCkSurfaceRelativelyNarrowPatch, {"   -1    2", "1"}, 34},
      {"narrow: index beyond int", kCkSurfaceRelativelyNarrowPatch, {"    1    0", "99999999999"}, 42},
      {"unused: u count past the items", kCkSurfaceUnusedPatch, {"1000000", "1", "0"}, 33},
      {"unused: negative u count", kCkSurfaceUnusedPatch, {"-1", "0"}, 33},
      {"unused: v count not the rest", kCkSurfaceUnusedPatch, {"1", "3", "2", "0"}, 36},
      {"reversed: 1 record said, 2 items", kCkSurfaceReversedNormal, {"    1", strPair}, 34},
      {"reversed: count beyond int", kCkSurfaceReversedNormal, {"99999999999", strPair}, 33},
      {"reversed: bad third item", kCkSurfaceReversedNormal, {"    1", strPair, strPair, "z"}, 44},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    _AX_ATTRIBUTE* const pzAttr = Record(c.iType, {TSur()}, c.vecItem);
    _AX_TSUR* pzTSur = nullptr;
    int* aiU = nullptr;
    int* aiV = nullptr;
    double* ad = nullptr;
    int n = 0;
    int m = 0;
    int iStatus = -1;
    switch (c.iType) {
      case kCkSurfaceSelfIntersect:
        iStatus = ck_GetErrorInfoSurfaceSelfIntersect(pzAttr, &pzTSur, &n, &ad);
        break;
      case kCkSurfaceRelativelyNarrowPatch:
        iStatus = ck_GetErrorInfoSurfaceRelativelyNarrowPatch(pzAttr, &pzTSur, &n, &aiU, &m, &aiV);
        break;
      case kCkSurfaceUnusedPatch:
        iStatus = ck_GetErrorInfoSurfaceUnusedPatch2(pzAttr, &pzTSur, &n, &aiU, &m, &aiV);
        break;
      default:
        iStatus = ck_GetErrorInfoSurfaceReversedNormal(pzAttr, &pzTSur, &n, &ad);
        break;
    }
    EXPECT_EQ(iStatus, c.iStatus);
    EXPECT_EQ(ad, nullptr) << "nothing handed out";
    EXPECT_EQ(aiU, nullptr);
    EXPECT_EQ(aiV, nullptr);
  }

  // Span indices beyond the knot vector (u knots 0 0 1 2 3 4 4) fail the writer;
  // the lines before stay.
  int iStatus = -1;
  const std::string strHead = "    Surface ID[" + IdOf(TSur()) + "], Number of relatively narrow patch (u,v)=(2,0)\n";
  EXPECT_EQ(LogIn(&ck_WriteLogSurfaceRelativelyNarrowPatch,
                Record(kCkSurfaceRelativelyNarrowPatch, {TSur()}, {"    2    0", "    5", "    6"}), 0, &iStatus),
            strHead + "        U Patch [4.000000] - [4.000000]\n");
  EXPECT_EQ(iStatus, 23);
  EXPECT_EQ(LogIn(&ck_WriteLogSurfaceUnusedPatch, Record(kCkSurfaceUnusedPatch, {TSur()}, {"1", "-3", "0"}), 0, &iStatus),
            "");
  EXPECT_EQ(iStatus, 23);
  EXPECT_EQ(LogIn(&ck_WriteLogSurfaceUnusedPatch, Record(kCkSurfaceUnusedPatch, {TSur()}, {"1", "2147483647", "0"}), 0,
                &iStatus),
            "");
  EXPECT_EQ(iStatus, 23);
}

TEST_F(SurfaceCategories, ControlTableHoldsTheWriters) {
  ASSERT_EQ(ck_InitControlData2(1), 0);
  const struct {
    int iId;
    fpWriteLog pfWrite;
  } rows[] = {{113, &ck_WriteLogSurfaceSelfIntersect},
              {160, &ck_WriteLogSurfaceRelativelyNarrowPatch},
              {161, &ck_WriteLogSurfaceUnusedPatch},
              {210, &ck_WriteLogSurfaceReversedNormal}};
  for (const auto& r : rows) {
    fpWriteLog pfWrite = nullptr;
    EXPECT_EQ(ck_GetFuncToWriteLog(r.iId, &pfWrite), 0);
    EXPECT_EQ(pfWrite, r.pfWrite) << r.iId;
  }
}

}  // namespace ck_SurfaceCategories_test
