// Parameter-curve and edge-use check errors: faces with degenerate or
// on-boundary curves (one record per face), edge-UV gaps, curves without a 2D
// curve and gaps between curve images at a vertex.
#include <gtest/gtest.h>

#include "CheckErrorModeSupport.h"
#include "zuk_check/ck_GetErrorInfoEdgeUv3dTerminalGap.h"
#include "zuk_check/ck_GetErrorInfoEdgeUvGap.h"
#include "zuk_check/ck_GetErrorInfoEdgeWithoutUv.h"
#include "zuk_check/ck_GetErrorInfoFaceWithDegenUvc.h"
#include "zuk_check/ck_GetErrorInfoFaceWithOnBndUvc.h"
#include "zuk_check/ck_SetErrorEdgeUv3dTerminalGap.h"
#include "zuk_check/ck_SetErrorEdgeUvGap.h"
#include "zuk_check/ck_SetErrorEdgeWithoutUv.h"
#include "zuk_check/ck_SetErrorFaceWithDegenUvc.h"
#include "zuk_check/ck_SetErrorFaceWithOnBndUvc.h"
#include "zuk_check/ck_WriteLogEdgeUv3dTerminalGap.h"
#include "zuk_check/ck_WriteLogEdgeUvGap.h"
#include "zuk_check/ck_WriteLogEdgeWithoutUv.h"
#include "zuk_check/ck_WriteLogFaceWithDegenUvc.h"
#include "zuk_check/ck_WriteLogFaceWithOnBndUvc.h"
#include "zuk_utility/ax_free.h"

namespace ck_EdgeUseErrors_test {

class EdgeUseErrors : public test::CheckErrorModes {
 protected:
  _AX_FACE* Face() const { return static_cast<_AX_FACE*>(H(sq.pzFace)); }
  _AX_UVCRV* Uvc(int i) const { return static_cast<_AX_UVCRV*>(H(sq.aUvcs[i])); }
  _AX_EDGE* Edge(int i) const { return static_cast<_AX_EDGE*>(H(sq.aEdges[i])); }
};

TEST_F(EdgeUseErrors, FacesWithCurves) {
  _AX_UVCRV* const apCurve[2] = {Uvc(2), Uvc(0)};
  _AX_ATTRIBUTE* pzDegen = nullptr;
  ASSERT_EQ(ck_SetErrorFaceWithDegenUvc(Face(), 2, apCurve, &pzDegen), 0);
  _AX_ATTRIBUTE* pzSecond = reinterpret_cast<_AX_ATTRIBUTE*>(this);
  EXPECT_EQ(ck_SetErrorFaceWithDegenUvc(Face(), 1, apCurve, &pzSecond), 0);
  EXPECT_EQ(pzSecond, reinterpret_cast<_AX_ATTRIBUTE*>(this)) << "one record per face";
  EXPECT_EQ(CountOfType(kCkFaceWithDegenUvc), 1);
  _AX_FACE* pzFace = nullptr;
  int nCurve = 0;
  _AX_UVCRV** apOut = nullptr;
  ASSERT_EQ(ck_GetErrorInfoFaceWithDegenUvc(pzDegen, &pzFace, &nCurve, &apOut), 0);
  ASSERT_EQ(nCurve, 2);
  EXPECT_EQ(apOut[0], Uvc(2));
  ax_free(&apOut);
  const std::string f = Id(sq.pzFace);
  ExpectAllModes(&ck_WriteLogFaceWithDegenUvc, pzDegen,
                 "   Face ID[" + f + "], Edge Num = 2\n       Edge ID = " + Id(sq.aEdges[2]) +
                     "\n       Edge ID = " + Id(sq.aEdges[0]) + "\n");
  OpenFormats("9702,%ld;\n");
  int iStatus = -1;
  EXPECT_EQ(Log(&ck_WriteLogFaceWithDegenUvc, pzDegen, &iStatus),
            "   Face ID[" + f + "], Edge Num = 2\n" + Id(sq.aEdges[2]) + ";" + Id(sq.aEdges[0]) + ";\n")
      << "only the last curve keeps the line end";

  EXPECT_EQ(ck_SetErrorFaceWithOnBndUvc(Face(), 0, apCurve, nullptr), 2);
  EXPECT_EQ(ck_SetErrorFaceWithOnBndUvc(Face(), 0, nullptr, nullptr), 1);
  _AX_ATTRIBUTE* pzOnBnd = nullptr;
  ASSERT_EQ(ck_SetErrorFaceWithOnBndUvc(Face(), 1, &apCurve[1], &pzOnBnd), 0);
  ASSERT_EQ(ck_GetErrorInfoFaceWithOnBndUvc(pzOnBnd, &pzFace, &nCurve, nullptr), 0);
  EXPECT_EQ(nCurve, 1);
  EXPECT_EQ(ck_GetErrorInfoFaceWithOnBndUvc(Record(kCkFaceWithOnBndUvc, {Face()}, {}), &pzFace, &nCurve, nullptr), 30)
      << "the face alone";
}

TEST_F(EdgeUseErrors, AFaceWithoutCurves) {
  // A second face, so that the first one's record does not stand in the way.
  const auto pzFace2 = w.AddFace(w.AddTSur());
  _AX_ATTRIBUTE* pzAttr = nullptr;
  ASSERT_EQ(ck_SetErrorFaceWithDegenUvc(static_cast<_AX_FACE*>(H(pzFace2)), 0, nullptr, &pzAttr), 0);
  _AX_FACE* pzFace = nullptr;
  int nCurve = -1;
  _AX_UVCRV** apOut = reinterpret_cast<_AX_UVCRV**>(this);
  ASSERT_EQ(ck_GetErrorInfoFaceWithDegenUvc(pzAttr, &pzFace, &nCurve, &apOut), 0);
  EXPECT_EQ(nCurve, 0);
  EXPECT_EQ(apOut, reinterpret_cast<_AX_UVCRV**>(this)) << "left untouched";
  ExpectAllModes(&ck_WriteLogFaceWithDegenUvc, pzAttr, "   Face ID[" + Id(pzFace2) + "], Edge Num = 0\n");
  EXPECT_EQ(ck_GetErrorInfoFaceWithDegenUvc(Record(kCkFaceWithDegenUvc, {}, {}), &pzFace, &nCurve, nullptr), 30);
  EXPECT_EQ(ck_GetErrorInfoFaceWithDegenUvc(Record(kCkFaceWithDegenUvc, {Edge(0)}, {}), &pzFace, &nCurve, nullptr), 22);
}

TEST_F(EdgeUseErrors, EdgeUvGapAndMissingUv) {
  const double adPoint[3] = {0.5, 0.0, 1e-3};
  _AX_ATTRIBUTE* pzGap = nullptr;
  ASSERT_EQ(ck_SetErrorEdgeUvGap(Uvc(0), 0.5, adPoint, 1e-3 / 3.0, &pzGap), 0);
  _AX_EDGE* pzEdge = nullptr;
  _AX_FACE* pzFace = nullptr;
  double dParam = 0, dGap = 0, adOut[3] = {};
  ASSERT_EQ(ck_GetErrorInfoEdgeUvGap(pzGap, &pzEdge, &pzFace, &dParam, adOut, &dGap), 0);
  EXPECT_EQ(pzEdge, Edge(0));
  EXPECT_EQ(pzFace, Face());
  EXPECT_EQ(dGap, 1e-3 / 3.0);
  EXPECT_EQ(adOut[2], 1e-3);
  ExpectAllModes(&ck_WriteLogEdgeUvGap, pzGap,
                 ",," + Id(sq.aEdges[0]) + "," + Id(sq.pzFace) + ",0.000333,0.500000,0.500000,0.000000,0.001000\n");
  _AX_ATTRIBUTE* const pzOneItem = Record(kCkEdgeUvGap, {Face(), Edge(0)}, {"0.5 0.1"});
  EXPECT_EQ(ck_GetErrorInfoEdgeUvGap(pzOneItem, &pzEdge, nullptr, &dParam, nullptr, nullptr), 42);
  EXPECT_EQ(ck_GetErrorInfoEdgeUvGap(pzOneItem, &pzEdge, &pzFace, nullptr, nullptr, nullptr), 0);

  _AX_ATTRIBUTE* pzNoUv = nullptr;
  ASSERT_EQ(ck_SetErrorEdgeWithoutUv(Uvc(3), &pzNoUv), 0);
  _AX_UVCRV* pzUvc = nullptr;
  ASSERT_EQ(ck_GetErrorInfoEdgeWithoutUv(pzNoUv, &pzUvc), 0);
  EXPECT_EQ(pzUvc, Uvc(3));
  ExpectAllModes(&ck_WriteLogEdgeWithoutUv, pzNoUv, ",," + Id(sq.aEdges[3]) + "," + Id(sq.pzFace) + "\n");
  EXPECT_EQ(ck_GetErrorInfoEdgeWithoutUv(Record(kCkEdgeWithoutUv, {Edge(3)}, {}), &pzUvc), 24);
}

TEST_F(EdgeUseErrors, TerminalGapByMode) {
  Name(H(sq.aVertices[1]), "V-1");
  Name(Edge(0), "E-0");
  Name(Edge(1), "E-1");
  _AX_VERTEX* const pzVertex = static_cast<_AX_VERTEX*>(H(sq.aVertices[1]));
  _AX_ATTRIBUTE *pzPair = nullptr, *pzOne = nullptr;
  ASSERT_EQ(ck_SetErrorEdgeUv3dTerminalGap(pzVertex, Edge(0), Edge(1), 0.25, &pzPair), 0);
  ASSERT_EQ(ck_SetErrorEdgeUv3dTerminalGap(pzVertex, Edge(0), Edge(0), 0.5, &pzOne), 0);
  _AX_EDGE *pzE1 = nullptr, *pzE2 = nullptr;
  double dGap = 0.0;
  ASSERT_EQ(ck_GetErrorInfoEdgeUv3dTerminalGap(pzOne, nullptr, &pzE1, &pzE2, &dGap), 0);
  EXPECT_EQ(pzE1, Edge(0));
  EXPECT_EQ(pzE2, Edge(0));
  EXPECT_EQ(dGap, 0.5);
  const std::string v = Id(sq.aVertices[1]), a = Id(sq.aEdges[0]), b = Id(sq.aEdges[1]);
  const std::string aExpected[3] = {",," + v + "," + a + "," + b + ",0.250000\n",
                                    ",," + v + "," + a + "," + b + ",V-1,E-0,E-1,0.250000\n",
                                    ",,<*E-0>,<*E-1>,<*V-1>,,1.000000,0.000000,0.000000,,Gap: 0.250000 [mm].\n"};
  for (int iMode = 0; iMode <= 2; ++iMode) {
    int iStatus = -1;
    EXPECT_EQ(LogIn(iMode, &ck_WriteLogEdgeUv3dTerminalGap, pzPair, &iStatus), aExpected[iMode]);
    EXPECT_EQ(iStatus, 0);
  }
  int iStatus = -1;
  EXPECT_EQ(Log(&ck_WriteLogEdgeUv3dTerminalGap, pzOne, &iStatus), ",," + v + "," + a + "," + a + ",0.500000\n");
  EXPECT_EQ(ck_GetErrorInfoEdgeUv3dTerminalGap(Record(kCkEdgeUv3dTerminalGap, {pzVertex, Edge(0)}, {"x"}), nullptr,
                                               nullptr, nullptr, &dGap),
            6);
  EXPECT_EQ(ck_GetErrorInfoEdgeUv3dTerminalGap(pzPair, nullptr, nullptr, nullptr, nullptr), 0);
  EXPECT_EQ(ck_GetErrorInfoEdgeUv3dTerminalGap(Record(kCkEdgeUvGap, {}, {}), nullptr, nullptr, nullptr, nullptr), 2);
  EXPECT_EQ(ck_WriteLogEdgeUv3dTerminalGap(pzPair, nullptr), 1);
}

}  // namespace ck_EdgeUseErrors_test
