// The gap categories EdgeSurfaceGap, UvCurveGap, Uv3dGap and VertexSurfaceGap:
// related elements in their order, values read back bit for bit, the log per
// identification mode, and stored items that do not fit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CategoryErrorFixture.h"
#include "zuk_check/ck_GetErrorInfoEdgeSurfaceGap.h"
#include "zuk_check/ck_GetErrorInfoUv3dGap.h"
#include "zuk_check/ck_GetErrorInfoUvCurveGap.h"
#include "zuk_check/ck_GetErrorInfoVertexSurfaceGap.h"
#include "zuk_check/ck_SetErrorEdgeSurfaceGap.h"
#include "zuk_check/ck_SetErrorUv3dGap.h"
#include "zuk_check/ck_SetErrorUvCurveGap.h"
#include "zuk_check/ck_SetErrorVertexSurfaceGap.h"
#include "zuk_check/ck_WriteLogEdgeSurfaceGap.h"
#include "zuk_check/ck_WriteLogUv3dGap.h"
#include "zuk_check/ck_WriteLogUvCurveGap.h"
#include "zuk_check/ck_WriteLogVertexSurfaceGap.h"

namespace ck_GapCategories_test {

class GapCategories : public test::CategoryErrors {
 protected:
  void SetUp() override {
    CategoryErrors::SetUp();
    // A second face uses the square's first edge (from (0,0,0) to (1,0,0)).
    pzFace2 = w.AddFace(w.AddTSur());
    pzUvc2 = w.AddUvc(w.AddLoop(pzFace2, kfc::KxmBrepLoop::kOuterLoop), sq.aEdges[0], -1);
    Name(H(sq.aEdges[0]), "E-1");
    Name(Face(), "F-1");
    Name(H(pzFace2), "F-2");
  }
  _AX_UVCRV* Uvc(int k) const { return sq.aUvcs[k].GetHeader(); }
  _AX_EDGE* Edge(int k) const { return sq.aEdges[k].GetHeader(); }

  test::BrepWorld::Ptr<kfc::KxmBrepFace> pzFace2;
  test::BrepWorld::Ptr<kfc::KxmBrepTEdge> pzUvc2;
};

TEST_F(GapCategories, EdgeSurfaceGapRelatesFaceThenEdge) {
  _AX_ATTRIBUTE* pzAttr = nullptr;
  ASSERT_EQ(ck_SetErrorEdgeSurfaceGap(Uvc(0), 0.5, 1.0 / 3.0, 0.25, 1.0e-3 / 7.0, &pzAttr), 0);
  _AX_EDGE* pzEdge = nullptr;
  _AX_FACE* pzFace = nullptr;
  double dT = 0, dU = 0, dV = 0, dGap = 0;
  ASSERT_EQ(ck_GetErrorInfoEdgeSurfaceGap(pzAttr, &pzEdge, &pzFace, &dT, &dU, &dV, &dGap), 0);
  EXPECT_EQ(pzEdge, Edge(0)) << "the edge comes first out";
  EXPECT_EQ(pzFace, Face());
  EXPECT_EQ(dT, 0.5);
  EXPECT_EQ(dU, 1.0 / 3.0);
  EXPECT_EQ(dV, 0.25);
  EXPECT_EQ(dGap, 1.0e-3 / 7.0);
  const std::string strIds = IdOf(Edge(0)) + "," + IdOf(Face());
  ExpectLogs(&ck_WriteLogEdgeSurfaceGap, pzAttr,
             {",," + strIds + ",0.000143,0.500000,0.333333,0.250000\n",
              ",," + strIds + ",E-1,F-1,0.000143,0.500000,0.333333,0.250000\n",
              ",,<*E-1>,<*F-1>,<->,,0.500000,0.000000,0.000000,,Gap: 0.000143 [mm]\n"});
}

TEST_F(GapCategories, UvCurveGapGivesUsAndVsApart) {
  _AX_UVCRV* const apzUvc[2] = {Uvc(0), pzUvc2.GetHeader()};
  const double aadUv[2][2] = {{0.1, 0.2}, {0.3, 0.4}};
  _AX_ATTRIBUTE* pzAttr = nullptr;
  ASSERT_EQ(ck_SetErrorUvCurveGap(apzUvc, 0.75, aadUv, 0.125, &pzAttr), 0);
  _AX_EDGE* pzEdge = nullptr;
  _AX_FACE* apzFace[2] = {nullptr, nullptr};
  double dT = 0, dGap = 0;
  double adU[2] = {0, 0};
  double adV[2] = {0, 0};
  ASSERT_EQ(ck_GetErrorInfoUvCurveGap(pzAttr, &pzEdge, apzFace, &dT, adU, adV, &dGap), 0);
  EXPECT_EQ(pzEdge, Edge(0));
  EXPECT_EQ(apzFace[0], Face());
  EXPECT_EQ(apzFace[1], pzFace2.GetHeader());
  EXPECT_EQ(adU[0], 0.1);
  EXPECT_EQ(adU[1], 0.3);
  EXPECT_EQ(adV[0], 0.2);
  EXPECT_EQ(adV[1], 0.4);
  EXPECT_EQ(dT, 0.75);
  const std::string strIds = IdOf(Edge(0)) + "," + IdOf(Face()) + "," + Id(pzFace2);
  ExpectLogs(&ck_WriteLogUvCurveGap, pzAttr,
             {",," + strIds + ",0.125000,0.750000,0.100000,0.200000,0.300000,0.400000\n",
              ",," + strIds + ",E-1,F-1,F-2,0.125000,0.750000,0.100000,0.200000,0.300000,0.400000\n",
              ",,<*E-1>,<*F-1>,<*F-2>,,0.750000,0.000000,0.000000,,Gap: 0.125000 [mm]\n"});

  // Two curves of two edges are found out only after the attribute exists:
  // it goes again.
  const int nBefore = CountOfType(kCkUvCurveGap);
  _AX_UVCRV* const apzOther[2] = {Uvc(0), Uvc(1)};
  EXPECT_EQ(ck_SetErrorUvCurveGap(apzOther, 0.75, aadUv, 0.125, nullptr), 13);
  EXPECT_EQ(CountOfType(kCkUvCurveGap), nBefore);
}

TEST_F(GapCategories, Uv3dGapLogsTheMidpointNotTheParameters) {
  _AX_UVCRV* const apzUvc[2] = {Uvc(0), pzUvc2.GetHeader()};
  const double adParam[2] = {0.2, 0.8};
  const double aadPoint[2][3] = {{1, 2, 3}, {2, 4, 6.5}};
  EXPECT_EQ(ck_SetErrorUv3dGap(apzUvc, nullptr, 0.5, aadPoint, nullptr), 1);
  _AX_ATTRIBUTE* pzAttr = nullptr;
  ASSERT_EQ(ck_SetErrorUv3dGap(apzUvc, adParam, 1.0 / 3.0, aadPoint, &pzAttr), 0);
  double dGap = 0;
  ASSERT_EQ(ck_GetErrorInfoUv3dGap(pzAttr, nullptr, nullptr, nullptr, nullptr, &dGap), 0);
  EXPECT_EQ(dGap, 1.0 / 3.0);
  double adParamOut[2] = {0, 0};
  double aadPointOut[2][3] = {};
  ASSERT_EQ(ck_GetErrorInfoUv3dGap(pzAttr, nullptr, nullptr, adParamOut, aadPointOut, nullptr), 0);
  EXPECT_EQ(adParamOut[1], 0.8);
  EXPECT_EQ(aadPointOut[1][2], 6.5);
  EXPECT_EQ(ck_GetErrorInfoUv3dGap(nullptr, nullptr, nullptr, nullptr, nullptr, &dGap), 11);
  const std::string strIds = IdOf(Edge(0)) + "," + IdOf(Face()) + "," + Id(pzFace2);
  const std::string strValues = ",0.333333,1.000000,2.000000,3.000000,2.000000,4.000000,6.500000\n";
  ExpectLogs(&ck_WriteLogUv3dGap, pzAttr,
             {",," + strIds + strValues, ",," + strIds + ",E-1,F-1,F-2" + strValues,
              ",,<*E-1>,<*F-1>,<*F-2>,,1.500000,3.000000,4.750000,,Gap: 0.333333 [mm].\n"});
  int iStatus = -1;
  EXPECT_EQ(Log(&ck_WriteLogUv3dGap, nullptr, &iStatus), "");
  EXPECT_EQ(iStatus, 1);
}

TEST_F(GapCategories, VertexSurfaceGapIsOneLineOfTwoPieces) {
  _AX_VERTEX* const pzVertex = sq.aVertices[1].GetHeader();  // at (1, 0, 0)
  _AX_ATTRIBUTE* pzAttr = nullptr;
  ASSERT_EQ(ck_SetErrorVertexSurfaceGap(pzVertex, Face(), 0.25, 0.5, 0.0625, &pzAttr), 0);
  _AX_VERTEX* pzVertexOut = nullptr;
  _AX_FACE* pzFaceOut = nullptr;
  double dU = 0, dV = 0, dGap = 0;
  ASSERT_EQ(ck_GetErrorInfoVertexSurfaceGap(pzAttr, &pzVertexOut, &pzFaceOut, &dU, &dV, &dGap), 0);
  EXPECT_EQ(pzVertexOut, pzVertex);
  EXPECT_EQ(pzFaceOut, Face());
  EXPECT_EQ(dV, 0.5);
  Name(pzVertex, "V-1");
  const std::string strIds = IdOf(pzVertex) + "," + IdOf(Face()) + "," + IdOf(TSur());
  ExpectLogs(&ck_WriteLogVertexSurfaceGap, pzAttr,
             {",," + strIds + ",0.062500,0.250000,0.500000\n", ",," + strIds + ",V-1,F-1,,0.062500\n",
              ",,<*F-1>,<->,<->,,1.000000,0.000000,0.000000,,Gap: 0.062500 [mm]\n"});
  OpenFormats("1102, at (%lf %lf)\n");
  int iStatus = -1;
  EXPECT_EQ(LogIn(&ck_WriteLogVertexSurfaceGap, pzAttr, 0, &iStatus), ",," + strIds + ",0.062500 at (0.250000 0.500000)\n");
}

TEST_F(GapCategories, StoredItemsThatDoNotFit) {
  const std::string strOne = "  1.0000000000000000E+00";
  const std::string strTwo = strOne + strOne;
  const std::string strThree = strTwo + strOne;
  void* const pEdge = Edge(0);
  void* const pFace = Face();
  void* const pVertex = sq.aVertices[0].GetHeader();
  double d = 0;
  double ad[2] = {0, 0};
  double aad[2][3] = {};
  const struct {
    const char* what;
    int iType;
    std::vector<void*> vecElement;
    std::vector<std::string> vecItem;
    int iStatus;
  } cases[] = {
      {"edge-surface: one item", kCkEdgeSurfaceGap, {pFace, pEdge}, {strThree}, 42},
      {"edge-surface: short first item", kCkEdgeSurfaceGap, {pFace, pEdge}, {strTwo, strOne}, 51},
      {"edge-surface: edge first", kCkEdgeSurfaceGap, {pEdge, pFace}, {strThree, strOne}, 24},
      {"uv-curve: three items", kCkUvCurveGap, {pEdge, pFace, H(pzFace2)}, {strOne, strTwo, strTwo}, 42},
      {"uv3d: five items", kCkUv3dGap, {pEdge, pFace, H(pzFace2)}, {strTwo, strOne, strThree, strThree, strOne}, 32},
      {"uv3d: a face first", kCkUv3dGap, {pFace, pEdge, H(pzFace2)}, {}, 24},
      {"vertex-surface: two items", kCkVertexSurfaceGap, {pVertex, pFace}, {strThree, strThree}, 32},
      {"vertex-surface: no gap", kCkVertexSurfaceGap, {pVertex, pFace}, {strTwo}, 33},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    _AX_ATTRIBUTE* const pzAttr = Record(c.iType, c.vecElement, c.vecItem);
    int iStatus = -1;
    switch (c.iType) {
      case kCkEdgeSurfaceGap:
        iStatus = ck_GetErrorInfoEdgeSurfaceGap(pzAttr, nullptr, nullptr, &d, &d, &d, &d);
        break;
      case kCkUvCurveGap:
        iStatus = ck_GetErrorInfoUvCurveGap(pzAttr, nullptr, nullptr, &d, ad, ad, &d);
        break;
      case kCkUv3dGap:
        iStatus = ck_GetErrorInfoUv3dGap(pzAttr, nullptr, nullptr, ad, aad, &d);
        break;
      default:
        iStatus = ck_GetErrorInfoVertexSurfaceGap(pzAttr, nullptr, nullptr, &d, &d, &d);
        break;
    }
    EXPECT_EQ(iStatus, c.iStatus);
  }
}

}  // namespace ck_GapCategories_test
