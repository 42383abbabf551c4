// The segment and patch categories CurveShortSeg, SurfaceNarrowPatch,
// CurveMaxNumSeg and Uv3dMaxNumSeg: knot indices turned into parameters, the
// segment count taken from the curve when the line is written, and stored
// indices beyond the knot vector.
#include <gtest/gtest.h>

#include <string>

#include "CategoryErrorFixture.h"
#include "support/CurveFixtures.h"
#include "zuk_check/ck_GetErrorInfoCurveMaxNumSeg.h"
#include "zuk_check/ck_GetErrorInfoCurveShortSeg.h"
#include "zuk_check/ck_GetErrorInfoSurfaceNarrowPatch.h"
#include "zuk_check/ck_SetErrorCurveMaxNumSeg.h"
#include "zuk_check/ck_SetErrorCurveShortSeg.h"
#include "zuk_check/ck_SetErrorSurfaceNarrowPatch.h"
#include "zuk_check/ck_Uv3dPreparationEntry.h"
#include "zuk_check/ck_WriteLogCurveMaxNumSeg.h"
#include "zuk_check/ck_WriteLogCurveShortSeg.h"
#include "zuk_check/ck_WriteLogSurfaceNarrowPatch.h"
#include "zuk_check/ck_WriteLogUv3dMaxNumSeg.h"
#include "zuk_utility/ax_free.h"

namespace ck_SegmentCategories_test {

/// A cubic from (0,0,0) to (4,0,0) with the knots 0 0 0 0 0.5 1 1 1 1: three
/// distinct values, two segments.
NW_CURVE* TwoSegmentCubic() {
  return test::ClampedCurve(4, {{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}}}).release();
}

NW_CURVE* g_pzUv3d = nullptr;
int FakePrepare(_AX_UVCRV*, NW_CURVE** ppzUv3d) {
  *ppzUv3d = g_pzUv3d;
  return g_pzUv3d == nullptr ? 1 : 0;
}

class SegmentCategories : public test::CategoryErrors {
 protected:
  void SetUp() override {
    CategoryErrors::SetUp();
    Name(Edge(), "E-0");
    Name(Face(), "F-1");
    Name(TSur(), "S-1");
  }
  void TearDown() override {
    ck_SetPrepareAndGetUV3DPtrEntry(nullptr);
    CategoryErrors::TearDown();
  }
  _AX_EDGE* Edge() const { return sq.aEdges[0].GetHeader(); }
  void GiveEdgeTheCubic() { sq.aEdges[0]->GetCurve()->ModifyCurve().Attach(TwoSegmentCubic()); }
};

TEST_F(SegmentCategories, ShortSegmentsShowTheirKnotIntervals) {
  GiveEdgeTheCubic();
  const int aiKnot[2] = {3, 4};
  const double adLength[2] = {0.1 / 3.0, 2.0};
  _AX_ATTRIBUTE* pzAttr = nullptr;
  ASSERT_EQ(ck_SetErrorCurveShortSeg(Edge(), 2, aiKnot, adLength, &pzAttr), 0);
  _AX_EDGE* pzEdge = nullptr;
  int nSeg = 0;
  int* aiKnotOut = nullptr;
  double* adLengthOut = nullptr;
  ASSERT_EQ(ck_GetErrorInfoCurveShortSeg(pzAttr, &pzEdge, &nSeg, &aiKnotOut, &adLengthOut), 0);
  ASSERT_EQ(nSeg, 2);
  EXPECT_EQ(aiKnotOut[1], 4);
  EXPECT_EQ(adLengthOut[0], 0.1 / 3.0);
  ax_free(&aiKnotOut);
  ax_free(&adLengthOut);
  const std::string strPieces = ",0.000000,0.500000,0.500000,1.000000\n";
  ExpectLogs(&ck_WriteLogCurveShortSeg, pzAttr,
             {",," + IdOf(Edge()) + ",2" + strPieces, ",," + IdOf(Edge()) + ",E-0,2" + strPieces,
              ",,<*E-0>,<->,<->,,0.000000,0.000000,0.000000,,Found 2 error(s). ( 0.033333 [mm], ... )\n"});

  // Index 8 names the last knot: its interval would end past the knot vector.
  _AX_ATTRIBUTE* const pzBeyond =
      Record(kCkCurveShortSeg, {Edge()}, {"    4  1.0000000000000000E+00", "    8  1.0000000000000000E+00"});
  int iStatus = -1;
  EXPECT_EQ(LogIn(&ck_WriteLogCurveShortSeg, pzBeyond, 0, &iStatus), ",," + IdOf(Edge()) + ",2,0.500000,1.000000");
  EXPECT_EQ(iStatus, 22);
}

TEST_F(SegmentCategories, NarrowPatchRowsAndTheirMiddle) {
  // The grid's u knots are 0 0 1 2 3 4 4, its v knots 0 0 1 2 3 3.
  const int aiU[1] = {2};
  const double adUWidth[1] = {1.0};
  const int aiV[1] = {1};
  const double adVWidth[1] = {0.5};
  EXPECT_EQ(ck_SetErrorSurfaceNarrowPatch(TSur(), 0, aiU, adUWidth, 0, aiV, adVWidth, nullptr), 1);
  _AX_ATTRIBUTE* pzAttr = nullptr;
  ASSERT_EQ(ck_SetErrorSurfaceNarrowPatch(TSur(), 1, aiU, adUWidth, 1, aiV, adVWidth, &pzAttr), 0);
  _AX_TSUR* pzTSur = nullptr;
  int nU = 0;
  int nV = 0;
  int* aiVOut = nullptr;
  ASSERT_EQ(ck_GetErrorInfoSurfaceNarrowPatch(pzAttr, &pzTSur, &nU, nullptr, nullptr, &nV, &aiVOut, nullptr), 0);
  EXPECT_EQ(nU, 1);
  ASSERT_EQ(nV, 1);
  EXPECT_EQ(aiVOut[0], 1);
  ax_free(&aiVOut);
  const std::string strPieces = ",1.000000,2.000000,1.000000,0.000000,1.000000,0.500000\n";
  ExpectLogs(&ck_WriteLogSurfaceNarrowPatch, pzAttr,
             {",," + IdOf(TSur()) + ",1,1" + strPieces, ",," + IdOf(TSur()) + ",S-1,1,1" + strPieces,
              ",,<*F-1>,<->,<->,,1.500000,1.500000,0.000000,,Found 1 narrow patch(es) in U ( 1.000000 [mm], ... ). "
              "Found 1 narrow patch(es) in V ( 0.500000 [mm], ... ). \n"});

  _AX_ATTRIBUTE* const pzBad = Record(kCkSurfaceNarrowPatch, {TSur()}, {"    2    1", "    1  1.0E+00"});
  EXPECT_EQ(ck_GetErrorInfoSurfaceNarrowPatch(pzBad, &pzTSur, &nU, nullptr, nullptr, &nV, nullptr, nullptr), 34);
}

TEST_F(SegmentCategories, SegmentCountsAreTakenWhenWritten) {
  _AX_ATTRIBUTE* pzCurve = nullptr;
  ASSERT_EQ(ck_SetErrorCurveMaxNumSeg(Edge(), &pzCurve), 0);
  _AX_EDGE* pzEdge = nullptr;
  int nSeg = 0;
  ASSERT_EQ(ck_GetErrorInfoCurveMaxNumSeg(pzCurve, &pzEdge, &nSeg), 0);
  EXPECT_EQ(nSeg, 1) << "a straight edge";
  GiveEdgeTheCubic();
  const std::string strLine = "   Edge ID[" + IdOf(Edge()) + "], NumSeg[2]\n";
  ExpectLogs(&ck_WriteLogCurveMaxNumSeg, pzCurve, {strLine, strLine, strLine});

  EXPECT_EQ(ck_SetErrorUv3dMaxNumSeg(nullptr, nullptr), 1);
  _AX_ATTRIBUTE* pzUv3d = nullptr;
  ASSERT_EQ(ck_SetErrorUv3dMaxNumSeg(sq.aUvcs[0].GetHeader(), &pzUv3d), 0);
  _AX_UVCRV* pzUvc = nullptr;
  EXPECT_EQ(ck_GetErrorInfoUv3dMaxNumSeg(pzUv3d, &pzUvc, &nSeg), 31) << "no UV3D preparation registered";
  EXPECT_EQ(ck_GetErrorInfoUv3dMaxNumSeg(nullptr, &pzUvc, &nSeg), 1);
  const NwCurvePtr zUv3d(TwoSegmentCubic());
  g_pzUv3d = zUv3d.get();
  ck_SetPrepareAndGetUV3DPtrEntry(&FakePrepare);
  const std::string strUv3d = ",," + IdOf(Edge()) + "," + IdOf(Face()) + ",2\n";
  ExpectLogs(&ck_WriteLogUv3dMaxNumSeg, pzUv3d, {strUv3d, strUv3d, strUv3d});
  g_pzUv3d = nullptr;
}

}  // namespace ck_SegmentCategories_test
