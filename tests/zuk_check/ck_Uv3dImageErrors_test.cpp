// Parameter-curve image defects: short segments and cusps collected per edge
// with one block per curve (and the older one-curve layout), self-intersections
// per curve; the lines of the three identification modes.
#include <gtest/gtest.h>

#include "CheckErrorModeSupport.h"
#include "kfc_model/KxmBrepUVGeom.h"
#include "support/SurfaceFixtures.h"
#include "zuk_check/ck_GetErrorInfoUv3dCusp.h"
#include "zuk_check/ck_GetErrorInfoUv3dSelfInt.h"
#include "zuk_check/ck_GetErrorInfoUv3dShortSeg.h"
#include "zuk_check/ck_SetErrorUv3dCusp.h"
#include "zuk_check/ck_SetErrorUv3dSelfInt.h"
#include "zuk_check/ck_SetErrorUv3dShortSeg.h"
#include "zuk_check/ck_WriteLogUv3dCusp.h"
#include "zuk_check/ck_WriteLogUv3dSelfInt.h"
#include "zuk_check/ck_WriteLogUv3dShortSeg.h"
#include "zuk_utility/ax_free.h"

namespace ck_Uv3dImageErrors_test {

class Uv3dImageErrors : public test::CheckErrorModes {
 protected:
  void SetUp() override {
    CheckErrorModes::SetUp();
    pzFace2 = w.AddFace(w.AddTSur());
    pzUvc2 = w.AddUvc(w.AddLoop(pzFace2, kfc::KxmBrepLoop::kOuterLoop), sq.aEdges[0], 0);
    Name(H(sq.aEdges[0]), "E-0");
    Name(H(sq.pzFace), "F-1");
  }
  _AX_UVCRV* Uvc(int i) const { return static_cast<_AX_UVCRV*>(i == 0 ? H(sq.aUvcs[0]) : H(pzUvc2)); }
  test::BrepWorld::Ptr<kfc::KxmBrepFace> pzFace2;
  test::BrepWorld::Ptr<kfc::KxmBrepTEdge> pzUvc2;
};

TEST_F(Uv3dImageErrors, ShortSegmentsOfTwoCurvesOfOneEdge) {
  const int aiIndex1[2] = {2, 5};
  const double adLength1[2] = {0.001, 1.0 / 3.0 * 1e-3};
  const double adPoint1[3] = {0.5, 0.0, 0.0};
  const int aiIndex2[1] = {3};
  const double adLength2[1] = {0.002};
  const double adPoint2[3] = {0.25, 0.0, 0.0};
  _AX_ATTRIBUTE *pzFirst = nullptr, *pzSecond = nullptr;
  ASSERT_EQ(ck_SetErrorUv3dShortSeg(Uvc(0), 2, aiIndex1, adLength1, adPoint1, &pzFirst), 0);
  ASSERT_EQ(ck_SetErrorUv3dShortSeg(Uvc(1), 1, aiIndex2, adLength2, adPoint2, &pzSecond), 0);
  EXPECT_EQ(pzSecond, pzFirst) << "one record per edge";
  ASSERT_EQ(ck_SetErrorUv3dShortSeg(Uvc(0), 2, aiIndex1, adLength1, adPoint1, nullptr), 0) << "recorded already";
  EXPECT_EQ(CountOfType(kCkUv3dShortSeg), 1);

  int nCurve = 0;
  _AX_UVCRV** apCurve = nullptr;
  int* anSegment = nullptr;
  int** aaiIndex = nullptr;
  double** aadLength = nullptr;
  double* adPoint = nullptr;
  ASSERT_EQ(ck_GetErrorInfoUv3dShortSeg(pzFirst, &nCurve, &apCurve, &anSegment, &aaiIndex, &aadLength, &adPoint), 0);
  ASSERT_EQ(nCurve, 2);
  EXPECT_EQ(apCurve[1], Uvc(1));
  EXPECT_EQ(anSegment[0], 2);
  EXPECT_EQ(anSegment[1], 1);
  EXPECT_EQ(aaiIndex[0][1], 5);
  EXPECT_EQ(aadLength[0][1], adLength1[1]);
  EXPECT_EQ(aadLength[1][0], 0.002);
  EXPECT_EQ(adPoint[3], 0.25);
  ax_free(&apCurve);
  ax_free(&anSegment);
  ax_FreePointerArray(nCurve, &aaiIndex);
  ax_FreePointerArray(nCurve, &aadLength);
  ax_free(&adPoint);

  const std::string e = Id(sq.aEdges[0]);
  int iStatus = -1;
  EXPECT_EQ(LogIn(0, &ck_WriteLogUv3dShortSeg, pzFirst, &iStatus),
            ",," + e + "," + Id(sq.pzFace) + ",2,0.001000\n,," + e + "," + Id(pzFace2) + ",1,0.002000\n");
  EXPECT_EQ(LogIn(2, &ck_WriteLogUv3dShortSeg, pzFirst, &iStatus),
            ",,<*E-0>,<*F-1>,<->,,0.500000,0.000000,0.000000,,Found 2 error(s). ( 0.001000 [mm], ... ).\n")
      << "one line per record";
  const std::string strDetail = LogIn(1, &ck_WriteLogUv3dShortSeg, pzFirst, &iStatus);
  EXPECT_EQ(iStatus, 0);
  EXPECT_EQ(strDetail.rfind(",," + e + "," + Id(sq.pzFace) + ",E-0,F-1,", 0), 0u) << strDetail;
  EXPECT_NE(strDetail.find(",2,(0.000000)-(0.000000),0.001000,(0.000000)-(0.000000),0.000333,\n"), std::string::npos)
      << "a curve without 2D curve gives no knots";
}

TEST_F(Uv3dImageErrors, RecordsThatDoNotFit) {
  const int aiIndex[1] = {1};
  const double adLength[1] = {0.1};
  const double adPoint[3] = {0, 0, 0};
  // A third curve of the edge with a record of its own while another curve has one.
  const auto pzFace3 = w.AddFace(w.AddTSur());
  const auto pzUvc3 = w.AddUvc(w.AddLoop(pzFace3, kfc::KxmBrepLoop::kOuterLoop), sq.aEdges[0], 0);
  ASSERT_EQ(ck_SetErrorUv3dShortSeg(Uvc(0), 1, aiIndex, adLength, adPoint, nullptr), 0);
  Record(kCkUv3dShortSeg, {H(pzUvc3)}, {"    1", "0 0 0", "    1 0.5"});
  EXPECT_EQ(ck_SetErrorUv3dShortSeg(Uvc(1), 1, aiIndex, adLength, adPoint, nullptr), 21);
  EXPECT_EQ(ck_SetErrorUv3dShortSeg(Uvc(1), 0, aiIndex, adLength, adPoint, nullptr), 1) << "no finding";

  struct Case {
    const char* what;
    std::vector<std::string> vecItem;
    int iStatus;
  };
  const Case aCase[] = {
      {"count beyond the items", {"  999", "0 0 0", "    1 0.5"}, 27},
      {"negative count", {"   -2", "0 0 0"}, 24},
      {"no point", {"    1"}, 22},
      {"no items", {}, 20},
  };
  for (const Case& k : aCase) {
    SCOPED_TRACE(k.what);
    _AX_ATTRIBUTE* const pzAttr = Record(kCkUv3dShortSeg, {H(sq.aUvcs[1])}, k.vecItem);
    int* anSegment = nullptr;
    EXPECT_EQ(ck_GetErrorInfoUv3dShortSeg(pzAttr, nullptr, nullptr, &anSegment, nullptr, nullptr, nullptr), k.iStatus);
    EXPECT_EQ(anSegment, nullptr);
    int iStatus = -1;
    EXPECT_EQ(Log(&ck_WriteLogUv3dShortSeg, pzAttr, &iStatus), "");
    EXPECT_EQ(iStatus, 11);
  }
  // The older layout: one curve, the point, then one finding without a count item.
  _AX_ATTRIBUTE* const pzOlder = Record(kCkUv3dShortSeg, {H(sq.aUvcs[2])}, {"1.0 2.0 3.0", "    7 0.25"});
  int* anSegment = nullptr;
  int** aaiIndex = nullptr;
  double* adPointOut = nullptr;
  ASSERT_EQ(ck_GetErrorInfoUv3dShortSeg(pzOlder, nullptr, nullptr, &anSegment, &aaiIndex, nullptr, &adPointOut), 0);
  EXPECT_EQ(anSegment[0], 1);
  EXPECT_EQ(aaiIndex[0][0], 7);
  EXPECT_EQ(adPointOut[2], 3.0);
  ax_free(&anSegment);
  ax_FreePointerArray(1, &aaiIndex);
  ax_free(&adPointOut);
}

TEST_F(Uv3dImageErrors, Cusps) {
  const double adParam[2] = {0.25, 0.75};
  const double adAngle[2] = {170.0, 1.0 / 3.0};
  const double adPoint[3] = {0.25, 0, 0};
  _AX_ATTRIBUTE* pzAttr = nullptr;
  ASSERT_EQ(ck_SetErrorUv3dCusp(Uvc(1), 2, adParam, adAngle, adPoint, &pzAttr), 0);
  double** aadParam = nullptr;
  double** aadAngle = nullptr;
  int nCurve = 0;
  ASSERT_EQ(ck_GetErrorInfoUv3dCusp(pzAttr, &nCurve, nullptr, nullptr, &aadParam, &aadAngle, nullptr), 0);
  EXPECT_EQ(aadParam[0][1], 0.75);
  EXPECT_EQ(aadAngle[0][1], 1.0 / 3.0);
  ax_FreePointerArray(nCurve, &aadParam);
  ax_FreePointerArray(nCurve, &aadAngle);
  Name(H(pzFace2), "F-2");
  const std::string e = Id(sq.aEdges[0]), f = Id(pzFace2);
  const std::string aExpected[3] = {
      ",," + e + "," + f + ",2,170.000000\n", ",," + e + "," + f + ",E-0,F-2,2,170.000000\n",
      ",,<*E-0>,<*F-2>,<->,,0.250000,0.000000,0.000000,,2 cusp(s) on edge ( 170.000000 deg, ... ).\n"};
  for (int iMode = 0; iMode <= 2; ++iMode) {
    int iStatus = -1;
    EXPECT_EQ(LogIn(iMode, &ck_WriteLogUv3dCusp, pzAttr, &iStatus), aExpected[iMode]);
    EXPECT_EQ(iStatus, 0);
  }
  EXPECT_EQ(ck_GetErrorInfoUv3dShortSeg(pzAttr, &nCurve, nullptr, nullptr, nullptr, nullptr, nullptr), 3);
}

TEST_F(Uv3dImageErrors, SelfIntersections) {
  const double adPair[4] = {0.125, 0.875, 0.25, 0.5};
  _AX_ATTRIBUTE* pzAttr = nullptr;
  ASSERT_EQ(ck_SetErrorUv3dSelfInt(Uvc(0), 2, adPair, &pzAttr), 0);
  ASSERT_EQ(ck_SetErrorUv3dSelfInt(Uvc(0), 1, adPair, nullptr), 0) << "a second record for the same curve";
  EXPECT_EQ(CountOfType(kCkUv3dSelfInt), 2);
  EXPECT_EQ(ck_SetErrorUv3dSelfInt(nullptr, 1, adPair, nullptr), 99);
  _AX_UVCRV* pzUvc = nullptr;
  int nPair = 0;
  double* adOut = nullptr;
  ASSERT_EQ(ck_GetErrorInfoUv3dSelfInt(pzAttr, &pzUvc, &nPair, &adOut), 0);
  EXPECT_EQ(pzUvc, Uvc(0));
  ASSERT_EQ(nPair, 2);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(adOut[i], adPair[i]);
  ax_free(&adOut);
  const std::string e = Id(sq.aEdges[0]), f = Id(sq.pzFace);
  int iStatus = -1;
  EXPECT_EQ(LogIn(0, &ck_WriteLogUv3dSelfInt, pzAttr, &iStatus), ",," + e + "," + f + ",2,0.125000,0.875000\n");
  EXPECT_EQ(LogIn(1, &ck_WriteLogUv3dSelfInt, pzAttr, &iStatus), ",," + e + "," + f + ",E-0,F-1,2,0.125000,0.875000\n");
  // Mode 2 needs the curve's precise image.
  EXPECT_EQ(LogIn(2, &ck_WriteLogUv3dSelfInt, pzAttr, &iStatus), "");
  EXPECT_EQ(iStatus, 99);
  const auto pzUvg = w.Make<kfc::KxmBrepUVGeom>();
  pzUvg->ModifyCurve(0).Attach(test::BrepWorld::Line({0, 0, 0}, {1, 0, 0}));
  pzUvg->ModifyCurve(1).Attach(test::BrepWorld::Line({0, 0, 0}, {4, 0, 0}));
  sq.aUvcs[0]->SetUVGeom(pzUvg);
  sq.aUvcs[0]->SetGeometryStatus(1);
  EXPECT_EQ(LogIn(2, &ck_WriteLogUv3dSelfInt, pzAttr, &iStatus),
            ",,<*E-0>,<*F-1>,<->,,0.500000,0.000000,0.000000,,Found 2 intersection(s).\n");
  EXPECT_EQ(iStatus, 0);
  EXPECT_EQ(Log(&ck_WriteLogUv3dSelfInt, Record(kCkUv3dSelfInt, {H(sq.aUvcs[1])}, {}), &iStatus), "")
      << "no pair: no line";
  EXPECT_EQ(iStatus, 0);
  EXPECT_EQ(ck_GetErrorInfoUv3dSelfInt(Record(kCkUv3dCusp, {}, {}), &pzUvc, &nPair, nullptr), 99);
}

}  // namespace ck_Uv3dImageErrors_test
