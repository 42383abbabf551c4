// The face check-error records: one-face categories in each identification
// mode, the surface-type line, and narrow parts bounded by curve pairs.
#include <gtest/gtest.h>

#include <string>

#include "CheckErrorTestSupport.h"
#include "CheckTestSupport.h"
#include "support/SurfaceFixtures.h"
#include "zuk_check/ck_ControlEnvironment.h"
#include "zuk_check/ck_GetErrorInfoFaceAnalytic.h"
#include "zuk_check/ck_GetErrorInfoFaceClosed.h"
#include "zuk_check/ck_GetErrorInfoFaceMultiRegion.h"
#include "zuk_check/ck_GetErrorInfoFacePartlySmall.h"
#include "zuk_check/ck_GetErrorInfoFaceSmall.h"
#include "zuk_check/ck_GetErrorInfoFaceSmallInUv.h"
#include "zuk_check/ck_GetErrorInfoFaceSmallRegion59.h"
#include "zuk_check/ck_GetErrorInfoFaceSmallWithUv3d.h"
#include "zuk_check/ck_SetErrorFaceAnalytic.h"
#include "zuk_check/ck_SetErrorFaceClosed.h"
#include "zuk_check/ck_SetErrorFaceMultiRegion.h"
#include "zuk_check/ck_SetErrorFacePartlySmall.h"
#include "zuk_check/ck_SetErrorFaceSmall.h"
#include "zuk_check/ck_SetErrorFaceSmallInUv.h"
#include "zuk_check/ck_SetErrorFaceSmallRegion59.h"
#include "zuk_check/ck_SetErrorFaceSmallWithUv3d.h"
#include "zuk_check/ck_WriteLogFaceAnalytic.h"
#include "zuk_check/ck_WriteLogFaceClosed.h"
#include "zuk_check/ck_WriteLogFaceMultiRegion.h"
#include "zuk_check/ck_WriteLogFacePartlySmall.h"
#include "zuk_check/ck_WriteLogFaceSmall.h"
#include "zuk_check/ck_WriteLogFaceSmallInUv.h"
#include "zuk_check/ck_WriteLogFaceSmallRegion59.h"
#include "zuk_check/ck_WriteLogFaceSmallWithUv3d.h"
#include "zuk_utility/ax_free.h"

namespace ck_FaceErrors_test {

class FaceErrors : public test::CheckErrorFixture {
 protected:
  void SetUp() override {
    test::CheckErrorFixture::SetUp();
    pzSurf = test::UnitPlaneSurface();
    sq.pzTSur->GetSurface()->ModifySurface().Attach(pzSurf);
  }
  NF_SURFACE* pzSurf = nullptr;
};

TEST_F(FaceErrors, OneFaceCategories) {
  pzSurf->type = 4;
  Name(H(sq.pzFace), "F-1");
  const std::string f = Id(sq.pzFace);
  const std::string strFace = "    Face ID[" + f + "]\n";
  const std::string strSphere = "   Face ID[" + f + "], Surface type[Sphere]\n";
  const std::string astrSmall[3] = {",," + f + "\n", ",," + f + ",F-1\n", ",,<*F-1>,<->,<->,\n"};
  const struct {
    const char* what;
    int iType;
    int (*pfSet)(_AX_FACE*, _AX_ATTRIBUTE**);
    int (*pfGet)(_AX_ATTRIBUTE*, _AX_FACE**);
    int (*pfWrite)(_AX_ATTRIBUTE*, std::FILE*);
    std::string astrLine[3];
  } cases[] = {
      {"FaceSmall", 101, ck_SetErrorFaceSmall, ck_GetErrorInfoFaceSmall, ck_WriteLogFaceSmall,
       {astrSmall[0], astrSmall[1], astrSmall[2]}},
      {"FaceClosed", 155, ck_SetErrorFaceClosed, ck_GetErrorInfoFaceClosed, ck_WriteLogFaceClosed,
       {strFace, strFace, strFace}},
      {"FaceMultiRegion", 157, ck_SetErrorFaceMultiRegion, ck_GetErrorInfoFaceMultiRegion,
       ck_WriteLogFaceMultiRegion, {strFace, strFace, strFace}},
      {"FaceAnalytic", 185, ck_SetErrorFaceAnalytic, ck_GetErrorInfoFaceAnalytic, ck_WriteLogFaceAnalytic,
       {strSphere, strSphere, strSphere}},
      {"FaceSmallWithUv3d", 191, ck_SetErrorFaceSmallWithUv3d, ck_GetErrorInfoFaceSmallWithUv3d,
       ck_WriteLogFaceSmallWithUv3d, {astrSmall[0], astrSmall[1], ",,<*F-1>,<->,<->,.\n"}},
      {"FaceSmallPart59", 208, ck_SetErrorFaceSmallPart59, ck_GetErrorInfoFaceSmallPart59,
       ck_WriteLogFaceSmallPart59, {astrSmall[0], astrSmall[1], astrSmall[2]}},
      {"FaceSmallInUv", 219, ck_SetErrorFaceSmallInUv, ck_GetErrorInfoFaceSmallInUv, ck_WriteLogFaceSmallInUv,
       {astrSmall[0], astrSmall[1], astrSmall[2]}},
  };
  ck_InitControlData2(1);
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    _AX_ATTRIBUTE* pzAttr = nullptr;
    ASSERT_EQ(k.pfSet(H(sq.pzFace), &pzAttr), 0);
    int iType = 0;
    ASSERT_EQ(ax_GetAttrType(pzAttr, &iType), 0);
    EXPECT_EQ(iType, k.iType);
    _AX_FACE* pzFace = nullptr;
    ASSERT_EQ(k.pfGet(pzAttr, &pzFace), 0);
    EXPECT_EQ(pzFace, H(sq.pzFace));
    for (int iMode = 0; iMode < 3; ++iMode) {
      ASSERT_EQ(ch_SetFlagWriteIdentification(iMode), 0);
      int iStatus = -1;
      EXPECT_EQ(Log(k.pfWrite, pzAttr, &iStatus), k.astrLine[iMode]) << "mode " << iMode;
      EXPECT_EQ(iStatus, 0);
    }
    fpWriteLog pfTable = nullptr;
    EXPECT_EQ(ck_GetFuncToWriteLog(k.iType, &pfTable), 0);
    EXPECT_EQ(pfTable, k.pfWrite);

    test::ScopedReports reports;
    EXPECT_EQ(k.pfGet(pzAttr, nullptr), 1);
    EXPECT_EQ(k.pfGet(Record(k.iType == 101 ? 155 : 101, {H(sq.pzFace)}, {}), &pzFace), 12);
    EXPECT_EQ(k.pfGet(Record(k.iType, {H(sq.aEdges[0])}, {}), &pzFace), 24);
    EXPECT_EQ(k.pfWrite(pzAttr, nullptr), 1);
  }
}

TEST_F(FaceErrors, SurfaceTypeNames) {
  _AX_ATTRIBUTE* pzAttr = nullptr;
  ASSERT_EQ(ck_SetErrorFaceAnalytic(H(sq.pzFace), &pzAttr), 0);
  for (const auto& [iType, acName] : {std::pair<int, const char*>{0, "Unknown type (internal error)"},
                                      {1, "Plane"},
                                      {8, "Infinite Plane"},
                                      {9, "Helix"},
                                      {10, "Unknown type (internal error)"}}) {
    SCOPED_TRACE(iType);
    pzSurf->type = iType;
    int iStatus = -1;
    EXPECT_EQ(Log(ck_WriteLogFaceAnalytic, pzAttr, &iStatus),
              "   Face ID[" + Id(sq.pzFace) + "], Surface type[" + acName + "]\n");
    EXPECT_EQ(iStatus, 0);
  }
}

TEST_F(FaceErrors, PartlySmallBetweenTwoCurves) {
  const double adPoint[4] = {0.25, 0.5, 1.0 / 7.0, 0.75};
  _AX_ATTRIBUTE* pzAttr = nullptr;
  ASSERT_EQ(ck_SetErrorFacePartlySmall(H(sq.aUvcs[0]), H(sq.aUvcs[2]), 2, adPoint, &pzAttr), 0);
  _AX_UVCRV* apPair[2] = {nullptr, nullptr};
  int nPoint = 0;
  double* adOut = nullptr;
  ASSERT_EQ(ck_GetErrorInfoFacePartlySmall(pzAttr, apPair, &nPoint, &adOut), 0);
  EXPECT_EQ(apPair[0], H(sq.aUvcs[0]));
  EXPECT_EQ(apPair[1], H(sq.aUvcs[2]));
  ASSERT_EQ(nPoint, 2);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(adOut[i], adPoint[i]) << "bit for bit";
  ax_free(&adOut);
  const std::string strHead = ",," + Id(sq.pzFace) + "," + Id(sq.aEdges[0]) + ",";
  int iStatus = -1;
  EXPECT_EQ(Log(ck_WriteLogFacePartlySmall, pzAttr, &iStatus),
            strHead + Id(sq.aEdges[2]) + ",2,0.250000,0.500000,0.142857,0.750000\n");

  // One curve that bounds the part on both sides, without points.
  _AX_ATTRIBUTE* pzOne = nullptr;
  ASSERT_EQ(ck_SetErrorFacePartlySmall(H(sq.aUvcs[0]), H(sq.aUvcs[0]), 0, nullptr, &pzOne), 0);
  ASSERT_EQ(ck_GetErrorInfoFacePartlySmall(pzOne, apPair, &nPoint, &adOut), 0);
  EXPECT_EQ(apPair[1], H(sq.aUvcs[0]));
  EXPECT_EQ(nPoint, -1);
  EXPECT_EQ(adOut, nullptr);
  EXPECT_EQ(Log(ck_WriteLogFacePartlySmall, pzOne, &iStatus), strHead + Id(sq.aEdges[0]) + ",-1\n");

  test::ScopedReports reports;
  EXPECT_EQ(ck_SetErrorFacePartlySmall(nullptr, H(sq.aUvcs[0]), 0, nullptr, nullptr), 1);
  EXPECT_EQ(ck_GetErrorInfoFacePartlySmall(Record(218, {H(sq.aEdges[0])}, {}), apPair, &nPoint, nullptr), 26);
  EXPECT_EQ(ck_GetErrorInfoFacePartlySmall(
                Record(218, {H(sq.aUvcs[0]), H(sq.aUvcs[1]), H(sq.aUvcs[2])}, {}), apPair, &nPoint, nullptr),
            22);
}

}  // namespace ck_FaceErrors_test
