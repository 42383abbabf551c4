// Count and self-intersection check errors: LoopMaxNumSeg, SurfaceManyFaces,
// VertexManyEdges (which list the model as it is when written) and
// ShellSelfIntersect.
#include <gtest/gtest.h>

#include "CheckErrorModeSupport.h"
#include "zuk_check/ck_GetErrorInfoLoopMaxNumSeg.h"
#include "zuk_check/ck_GetErrorInfoShellSelfIntersect.h"
#include "zuk_check/ck_GetErrorInfoSurfaceManyFaces.h"
#include "zuk_check/ck_GetErrorInfoVertexManyEdges.h"
#include "zuk_check/ck_SetErrorLoopMaxNumSeg.h"
#include "zuk_check/ck_SetErrorShellSelfIntersect.h"
#include "zuk_check/ck_SetErrorSurfaceManyFaces.h"
#include "zuk_check/ck_SetErrorVertexManyEdges.h"
#include "zuk_check/ck_WriteLogLoopMaxNumSeg.h"
#include "zuk_check/ck_WriteLogShellSelfIntersect.h"
#include "zuk_check/ck_WriteLogSurfaceManyFaces.h"
#include "zuk_check/ck_WriteLogVertexManyEdges.h"
#include "zuk_utility/ax_free.h"

namespace ck_CountErrors_test {

using CountErrors = test::CheckErrorModes;

TEST_F(CountErrors, LoopSegments) {
  _AX_ATTRIBUTE* pzAttr = nullptr;
  ASSERT_EQ(ck_SetErrorLoopMaxNumSeg(static_cast<_AX_LOOP*>(H(sq.pzLoop)), 1234, &pzAttr), 0);
  char acItem[90] = {};
  ASSERT_EQ(ax_CopyAttrData(pzAttr, 0, acItem), 0);
  EXPECT_STREQ(acItem, "      1234") << "ten characters wide";
  _AX_LOOP* pzLoop = nullptr;
  int nSegment = 0;
  ASSERT_EQ(ck_GetErrorInfoLoopMaxNumSeg(pzAttr, &pzLoop, &nSegment), 0);
  EXPECT_EQ(nSegment, 1234);
  ExpectAllModes(&ck_WriteLogLoopMaxNumSeg, pzAttr,
                 "    Loop ID[" + Id(sq.pzLoop) + "] in Face[" + Id(sq.pzFace) + "], Segment number[1234]\n");
  EXPECT_EQ(ck_GetErrorInfoLoopMaxNumSeg(Record(kCkLoopMaxNumSeg, {H(sq.pzLoop)}, {}), &pzLoop, &nSegment), 32);
}

TEST_F(CountErrors, OneAttributePerSurfaceListingItsFacesNow) {
  _AX_TSUR* const pzTSur = static_cast<_AX_TSUR*>(H(sq.pzTSur));
  _AX_ATTRIBUTE* pzFirst = nullptr;
  ASSERT_EQ(ck_SetErrorSurfaceManyFaces(pzTSur, &pzFirst), 0);
  _AX_ATTRIBUTE* pzSecond = reinterpret_cast<_AX_ATTRIBUTE*>(&pzFirst);
  _AX_ATTRIBUTE* const pzMarker = pzSecond;
  ASSERT_EQ(ck_SetErrorSurfaceManyFaces(pzTSur, &pzSecond), 0);
  EXPECT_EQ(pzSecond, pzMarker) << "left as it was";
  EXPECT_EQ(CountOfType(kCkSurfaceManyFaces), 1);

  const auto pzFace2 = w.AddFace(sq.pzTSur);
  const std::string s = Id(sq.pzTSur);
  ExpectAllModes(&ck_WriteLogSurfaceManyFaces, pzFirst,
                 "   Surface ID[" + s + "], NumFaces = 2\n       Face ID = " + Id(sq.pzFace) +
                     "\n       Face ID = " + Id(pzFace2) + "\n");
  int nCount = 0;
  void** apElement = nullptr;
  ASSERT_EQ(ck_GetErrorInfoSurfaceManyFaces2(pzFirst, &nCount, &apElement), 0);
  EXPECT_EQ(nCount, 1);
  EXPECT_EQ(apElement[0], pzTSur);
  ax_free(&apElement);
  EXPECT_EQ(ck_GetErrorInfoSurfaceManyFaces2(pzFirst, nullptr, nullptr), 1);
  EXPECT_EQ(ck_GetErrorInfoSurfaceManyFaces2(Record(kCkSurfaceManyFaces, {}, {}), &nCount, nullptr), 22);
}

TEST_F(CountErrors, VertexEdgesSkipDegenerateOnes) {
  // Vertex 0 gets two more edges; one of the four is degenerate.
  const auto pzFar = w.AddVertex({5, 0, 0});
  const auto pzDegenerate = w.AddEdge(sq.aVertices[0], pzFar);
  pzDegenerate->GetCurve()->SetDegenerateFlag(1);
  const auto pzExtra = w.AddEdge(sq.aVertices[0], w.AddVertex({0, 0, 5}));
  _AX_ATTRIBUTE* pzAttr = nullptr;
  _AX_VERTEX* const pzVertex = static_cast<_AX_VERTEX*>(H(sq.aVertices[0]));
  ASSERT_EQ(ck_SetErrorVertexManyEdges(pzVertex, &pzAttr), 0);
  int iStatus = -1;
  const std::string strLog = LogIn(0, &ck_WriteLogVertexManyEdges, pzAttr, &iStatus);
  EXPECT_EQ(iStatus, 0);
  EXPECT_EQ(strLog.substr(0, strLog.find('\n') + 1), "   Vertex ID[" + Id(sq.aVertices[0]) + "], Edge Num = 3\n");
  EXPECT_EQ(strLog.find("Edge ID = " + Id(pzDegenerate) + "\n"), std::string::npos);
  for (const auto& pzEdge : {sq.aEdges[0], sq.aEdges[3], pzExtra})
    EXPECT_NE(strLog.find("       Edge ID = " + Id(pzEdge) + "\n"), std::string::npos) << Id(pzEdge);
  // With a format file only the last line written keeps its line end, wherever the degenerate use is.
  OpenFormats("7602,E%ld\n");
  const std::string strOneLine = Log(&ck_WriteLogVertexManyEdges, pzAttr, &iStatus);
  EXPECT_EQ(std::count(strOneLine.begin(), strOneLine.end(), '\n'), 2) << strOneLine;
  EXPECT_EQ(strOneLine.back(), '\n');
  _AX_VERTEX* pzOut = nullptr;
  EXPECT_EQ(ck_GetErrorInfoVertexManyEdges(pzAttr, &pzOut), 0);
  EXPECT_EQ(pzOut, pzVertex);
}

TEST_F(CountErrors, ShellSelfIntersection) {
  const auto pzFace2 = w.AddFace(w.AddTSur());
  _AX_SHELL* const pzShell = static_cast<_AX_SHELL*>(H(w.pzShell));
  _AX_FACE* const pzF1 = static_cast<_AX_FACE*>(H(sq.pzFace));
  _AX_FACE* const pzF2 = static_cast<_AX_FACE*>(H(pzFace2));
  _AX_ATTRIBUTE* pzPair = nullptr;
  ASSERT_EQ(ck_SetErrorShellSelfIntersect(pzShell, pzF1, pzF2, 0.001, 0.1, 0.2, 0.3, 1.0 / 3.0, &pzPair), 0);
  _AX_ATTRIBUTE* pzSame = nullptr;
  ASSERT_EQ(ck_SetErrorShellSelfIntersect(pzShell, pzF1, pzF1, 0.5, 0.1, 0.2, 0.3, 0.4, &pzSame), 0);
  _AX_SHELL* pzShellOut = nullptr;
  _AX_FACE *pzA = nullptr, *pzB = nullptr;
  double dDistance = 0, adUv1[2] = {}, adUv2[2] = {};
  ASSERT_EQ(ck_GetErrorInfoShellSelfIntersect(pzPair, &pzShellOut, &pzA, &pzB, &dDistance, adUv1, adUv2), 0);
  EXPECT_EQ(pzB, pzF2);
  EXPECT_EQ(adUv2[1], 1.0 / 3.0);
  EXPECT_EQ(dDistance, 0.001);
  ASSERT_EQ(ck_GetErrorInfoShellSelfIntersect(pzSame, &pzShellOut, &pzA, &pzB, nullptr, nullptr, nullptr), 0);
  EXPECT_EQ(pzA, pzF1);
  EXPECT_EQ(pzB, pzF1);
  const std::string strHead = "    Shell ID[" + Id(w.pzShell) + "] in Volume ID[" + Id(w.pzVolume) + "]\n";
  ExpectAllModes(&ck_WriteLogShellSelfIntersect, pzPair,
                 strHead + "    Face ID[" + Id(sq.pzFace) + "](U 0.100000, V 0.200000) - Face ID[" + Id(pzFace2) +
                     "](U 0.300000, V 0.333333): Distance[0.001000]\n");
  EXPECT_EQ(ck_GetErrorInfoShellSelfIntersect(Record(kCkShellSelfIntersect, {pzShell, pzF1}, {"1", "2", "3", "4"}),
                                              &pzShellOut, nullptr, nullptr, nullptr, nullptr, nullptr),
            33)
      << "fewer than five items";
  EXPECT_EQ(ck_GetErrorInfoShellSelfIntersect(Record(kCkShellSelfIntersect, {pzF1, pzF2}, {}), &pzShellOut, nullptr,
                                              nullptr, nullptr, nullptr, nullptr),
            24);
}

}  // namespace ck_CountErrors_test
