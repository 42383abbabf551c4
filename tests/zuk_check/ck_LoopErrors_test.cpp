// The loop check-error records: a loop found again from its face and edges,
// intersecting loop curves with and without points in space, and their lines.
#include <gtest/gtest.h>

#include <string>

#include "CheckErrorTestSupport.h"
#include "CheckTestSupport.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_check/ck_GetErrorInfoLoopDirection.h"
#include "zuk_check/ck_GetErrorInfoLoopsIntersect.h"
#include "zuk_check/ck_GetErrorInfoLoopsIntersectWithUv3d.h"
#include "zuk_check/ck_SetErrorLoopDirection.h"
#include "zuk_check/ck_SetErrorLoopsIntersect.h"
#include "zuk_check/ck_SetErrorLoopsIntersectWithUv3d.h"
#include "zuk_check/ck_WriteLogLoopDirection.h"
#include "zuk_check/ck_WriteLogLoopsIntersect.h"
#include "zuk_check/ck_WriteLogLoopsIntersectWithUv3d.h"
#include "zuk_utility/ax_free.h"

namespace ck_LoopErrors_test {

class LoopErrors : public test::CheckErrorFixture {
 protected:
  std::string Head() const {
    return ",," + Id(sq.pzFace) + "," + Id(sq.aEdges[0]) + "," + Id(sq.aEdges[2]);
  }
};

TEST_F(LoopErrors, DirectionRecordFindsItsLoopAgain) {
  _AX_ATTRIBUTE* pzAttr = nullptr;
  ASSERT_EQ(ck_SetErrorLoopDirection(H(sq.pzLoop), &pzAttr), 0);
  std::vector<void*> vec;
  ASSERT_EQ(ck_GetErrorElements("t", "t", pzAttr, 156, 0, -1, &vec), 0);
  ASSERT_EQ(vec.size(), 5u) << "the face, then the four edges";
  EXPECT_EQ(vec[0], H(sq.pzFace));
  EXPECT_EQ(vec[4], H(sq.aEdges[3]));
  _AX_LOOP* pzLoop = nullptr;
  ASSERT_EQ(ck_GetErrorInfoLoopDirection(pzAttr, &pzLoop), 0);
  EXPECT_EQ(pzLoop, H(sq.pzLoop));
  int iStatus = -1;
  EXPECT_EQ(Log(ck_WriteLogLoopDirection, pzAttr, &iStatus), ",," + Id(sq.pzLoop) + "," + Id(sq.pzFace) + "\n");
  EXPECT_EQ(iStatus, 0);

  // Edges that by now belong to other faces lead to no loop of this face.
  test::ScopedReports reports;
  const auto pzOther = w.AddFace(w.AddTSur());
  _AX_ATTRIBUTE* pzStale = Record(156, {H(pzOther), H(sq.aEdges[0]), H(sq.aEdges[1])}, {});
  EXPECT_EQ(ck_GetErrorInfoLoopDirection(pzStale, &pzLoop), 40);
  EXPECT_EQ(Log(ck_WriteLogLoopDirection, pzStale, &iStatus), "");
  EXPECT_EQ(iStatus, 11);
  EXPECT_EQ(ck_GetErrorInfoLoopDirection(Record(156, {H(sq.pzFace)}, {}), &pzLoop), 22);
  EXPECT_EQ(ck_GetErrorInfoLoopDirection(Record(156, {H(sq.aEdges[0]), H(sq.pzFace)}, {}), &pzLoop), 24);
}

TEST_F(LoopErrors, IntersectingCurvesPerMode) {
  Name(H(sq.pzFace), "F");
  Name(H(sq.aEdges[2]), "E3");
  const double adPoint[6] = {0.5, 0.25, 0.125, 0.75, 1.0 / 3.0, 0.0};
  _AX_ATTRIBUTE* pzThree = nullptr;
  ASSERT_EQ(ck_SetErrorLoopsIntersect(H(sq.aUvcs[0]), H(sq.aUvcs[2]), 3, adPoint, &pzThree), 0);
  _AX_UVCRV* apPair[2] = {nullptr, nullptr};
  int n = 0;
  double* ad = nullptr;
  ASSERT_EQ(ck_GetErrorInfoLoopsIntersect(pzThree, apPair, &n, &ad), 0);
  ASSERT_EQ(n, 3);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(ad[i], adPoint[i]) << "bit for bit";
  ax_free(&ad);
  const std::string strPoints = ",3,0.500000,0.250000\n,,,,,,0.125000,0.750000\n,,,,,,0.333333,0.000000\n";
  const std::string strIdent = Head() + ",F,,E3\n";
  const std::string astrLine[3] = {Head() + strPoints, strIdent + strPoints, strIdent + strPoints};
  for (int iMode = 0; iMode < 3; ++iMode) {
    SCOPED_TRACE(iMode);
    ASSERT_EQ(ch_SetFlagWriteIdentification(iMode), 0);
    int iStatus = -1;
    EXPECT_EQ(Log(ck_WriteLogLoopsIntersect, pzThree, &iStatus), astrLine[iMode]);
    EXPECT_EQ(iStatus, 0);
  }
  ASSERT_EQ(ch_SetFlagWriteIdentification(0), 0);
  _AX_ATTRIBUTE* pzSelf = nullptr;
  ASSERT_EQ(ck_SetErrorLoopsIntersect(H(sq.aUvcs[0]), H(sq.aUvcs[0]), 0, nullptr, &pzSelf), 0);
  int iStatus = -1;
  EXPECT_EQ(Log(ck_WriteLogLoopsIntersect, pzSelf, &iStatus),
            ",," + Id(sq.pzFace) + "," + Id(sq.aEdges[0]) + "," + Id(sq.aEdges[0]) + ",,Same geometry\n");
}

TEST_F(LoopErrors, IntersectingImagesInSpace) {
  Name(H(sq.aEdges[0]), "E1");
  const double adPoint[4] = {0.5, 0.25, 0.75, 0.125};
  const double adSpace[6] = {1.5, 2.5, 3.5, 4.0, 5.0, 6.0};
  _AX_ATTRIBUTE* pzAttr = nullptr;
  ASSERT_EQ(ck_SetErrorLoopsIntersectWithUv3d(H(sq.aUvcs[0]), H(sq.aUvcs[2]), 2, adPoint, adSpace, &pzAttr), 0);
  _AX_UVCRV* apPair[2] = {nullptr, nullptr};
  int n = 0;
  double* ad = nullptr;
  double* as = nullptr;
  ASSERT_EQ(ck_GetErrorInfoLoopsIntersectWithUv3d(pzAttr, apPair, &n, &ad, &as), 0);
  ASSERT_EQ(n, 2);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(as[i], adSpace[i]);
  EXPECT_EQ(ad[3], 0.125);
  ax_free(&ad);
  ax_free(&as);
  const std::string strPoints =
      ",2,0.500000,0.250000,1.500000,2.500000,3.500000,4.000000,5.000000,6.000000\n,,,,,,0.750000,0.125000\n";
  const std::string astrLine[3] = {
      Head() + strPoints,
      Head() + ",,E1,\n" + strPoints,
      ",,<*>,<*E1>,<*>,,1.500000,2.500000,3.500000,,Found 2 intersection(s).\n",
  };
  for (int iMode = 0; iMode < 3; ++iMode) {
    SCOPED_TRACE(iMode);
    ASSERT_EQ(ch_SetFlagWriteIdentification(iMode), 0);
    int iStatus = -1;
    EXPECT_EQ(Log(ck_WriteLogLoopsIntersectWithUv3d, pzAttr, &iStatus), astrLine[iMode]);
    EXPECT_EQ(iStatus, 0);
  }
  // Without points the mode-2 line reads no point.
  _AX_ATTRIBUTE* pzNone = nullptr;
  ASSERT_EQ(ck_SetErrorLoopsIntersectWithUv3d(H(sq.aUvcs[0]), H(sq.aUvcs[2]), 0, nullptr, nullptr, &pzNone), 0);
  int iStatus = -1;
  EXPECT_EQ(Log(ck_WriteLogLoopsIntersectWithUv3d, pzNone, &iStatus),
            ",,<*>,<*E1>,<*>,,x,x,x,,Found many intersections.\n");
  ASSERT_EQ(ch_SetFlagWriteIdentification(0), 0);
  EXPECT_EQ(Log(ck_WriteLogLoopsIntersectWithUv3d, pzNone, &iStatus), Head() + ",,Same geometry\n");
  // Two items hold no parameter-space point: no point is read.
  _AX_ATTRIBUTE* pzShort = Record(220, {H(sq.aUvcs[0])}, {"  1.0E+00  1.0E+00", "  1.0E+00  1.0E+00"});
  ASSERT_EQ(ck_GetErrorInfoLoopsIntersectWithUv3d(pzShort, apPair, &n, &ad, &as), 0);
  EXPECT_EQ(n, -1);
  EXPECT_EQ(ad, nullptr);
  EXPECT_EQ(as, nullptr);
}

}  // namespace ck_LoopErrors_test
