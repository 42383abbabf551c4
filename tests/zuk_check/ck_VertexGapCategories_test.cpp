// The gap categories at vertices: EdgeTerminalGap, EdgeVertexGap, LoopGap and
// LoopGapWithUv3d. Related elements are stored once each and rebuilt into
// positions by the getters; the log per identification mode.
#include <gtest/gtest.h>

#include <string>

#include "CategoryErrorFixture.h"
#include "zuk_access/ax_GetEdgeTopology.h"
#include "zuk_check/ck_GetErrorInfoEdgeTerminalGap.h"
#include "zuk_check/ck_GetErrorInfoEdgeVertexGap.h"
#include "zuk_check/ck_GetErrorInfoLoopGap.h"
#include "zuk_check/ck_GetErrorInfoLoopGapWithUv3d.h"
#include "zuk_check/ck_SetErrorEdgeTerminalGap.h"
#include "zuk_check/ck_SetErrorEdgeVertexGap.h"
#include "zuk_check/ck_SetErrorLoopGap.h"
#include "zuk_check/ck_SetErrorLoopGapWithUv3d.h"
#include "zuk_check/ck_WriteLogEdgeTerminalGap.h"
#include "zuk_check/ck_WriteLogEdgeVertexGap.h"
#include "zuk_check/ck_WriteLogLoopGap.h"
#include "zuk_check/ck_WriteLogLoopGapWithUv3d.h"

namespace ck_VertexGapCategories_test {

// The square's edge k runs from vertex k to vertex k + 1 (corners (0,0,0),
// (1,0,0), (1,1,0), (0,1,0)).
class VertexGapCategories : public test::CategoryErrors {
 protected:
  void SetUp() override {
    CategoryErrors::SetUp();
    for (int k = 0; k < 4; ++k) {
      Name(Edge(k), ("E-" + std::to_string(k)).c_str());
      Name(Vertex(k), ("V-" + std::to_string(k)).c_str());
    }
    Name(Face(), "F-1");
  }
  _AX_EDGE* Edge(int k) const { return sq.aEdges[k].GetHeader(); }
  _AX_VERTEX* Vertex(int k) const { return sq.aVertices[k].GetHeader(); }
  _AX_LOOP* Loop() const { return sq.pzLoop.GetHeader(); }
  static _AX_VTXEDG* StartUse(_AX_EDGE* pzEdge) {
    _AX_VTXEDG* pzVxe = nullptr;
    EXPECT_EQ(ax_GetEdgeStartVtxEdg(pzEdge, &pzVxe), 0);
    return pzVxe;
  }
  static _AX_VTXEDG* EndUse(_AX_EDGE* pzEdge) {
    _AX_VTXEDG* pzVxe = nullptr;
    EXPECT_EQ(ax_GetEdgeEndVtxEdg(pzEdge, &pzVxe), 0);
    return pzVxe;
  }
};

TEST_F(VertexGapCategories, EdgeTerminalGapOfTwoEdgesAndOfAClosedOne) {
  _AX_ATTRIBUTE* pzAttr = nullptr;
  EXPECT_EQ(ck_SetErrorEdgeTerminalGap(Vertex(1), EndUse(Edge(0)), EndUse(Edge(0)), 0.5, nullptr), 10);
  EXPECT_EQ(ck_SetErrorEdgeTerminalGap(Vertex(1), EndUse(Edge(0)), EndUse(Edge(1)), 0.5, nullptr), 14);
  ASSERT_EQ(ck_SetErrorEdgeTerminalGap(Vertex(1), EndUse(Edge(0)), StartUse(Edge(1)), 1.0 / 3.0, &pzAttr), 0);
  _AX_VERTEX* pzVertex = nullptr;
  _AX_EDGE* apzEdge[2] = {nullptr, nullptr};
  double dGap = 0;
  ASSERT_EQ(ck_GetErrorInfoEdgeTerminalGap(pzAttr, &pzVertex, &apzEdge[0], &apzEdge[1], &dGap), 0);
  EXPECT_EQ(pzVertex, Vertex(1));
  EXPECT_EQ(apzEdge[0], Edge(0));
  EXPECT_EQ(apzEdge[1], Edge(1));
  EXPECT_EQ(dGap, 1.0 / 3.0);
  const std::string strIds = IdOf(Vertex(1)) + "," + IdOf(Edge(0)) + "," + IdOf(Edge(1));
  ExpectLogs(&ck_WriteLogEdgeTerminalGap, pzAttr,
             {",," + strIds + ",0.333333\n", ",," + strIds + ",V-1,E-0,E-1,0.333333\n",
              ",,<*E-0>,<*E-1>,<->,,1.000000,0.000000,0.000000,,Gap: 0.333333 [mm]\n"});

  // A closed edge: both ends at one vertex, the edge related once.
  const auto pzLoopVertex = w.AddVertex({5, 5, 5});
  const auto pzClosed = w.AddEdge(pzLoopVertex, pzLoopVertex);
  _AX_EDGE* const pzClosedEdge = pzClosed.GetHeader();
  ASSERT_EQ(ck_SetErrorEdgeTerminalGap(pzLoopVertex.GetHeader(), StartUse(pzClosedEdge), EndUse(pzClosedEdge), 0.25,
                                       &pzAttr),
            0);
  int nElement = 0;
  ASSERT_EQ(ax_GetAttrAllElements(pzAttr, &nElement, nullptr), 0);
  EXPECT_EQ(nElement, 2);
  ASSERT_EQ(ck_GetErrorInfoEdgeTerminalGap(pzAttr, nullptr, &apzEdge[0], &apzEdge[1], nullptr), 0);
  EXPECT_EQ(apzEdge[0], pzClosedEdge);
  EXPECT_EQ(apzEdge[1], pzClosedEdge);
  int iStatus = -1;
  EXPECT_EQ(LogIn(&ck_WriteLogEdgeTerminalGap, pzAttr, 0, &iStatus),
            ",," + Id(pzLoopVertex) + "," + Id(pzClosed) + "," + Id(pzClosed) + ",0.250000\n");
}

TEST_F(VertexGapCategories, EdgeVertexGapIsOneLineInEveryMode) {
  _AX_ATTRIBUTE* pzAttr = nullptr;
  ASSERT_EQ(st_SetErrorEdgeVertexGap2(StartUse(Edge(2)), 0.1 / 3.0, &pzAttr), 0);
  _AX_VERTEX* pzVertex = nullptr;
  _AX_EDGE* pzEdge = nullptr;
  double dGap = 0;
  ASSERT_EQ(ck_GetErrorInfoEdgeVertexGap(pzAttr, &pzVertex, &pzEdge, &dGap), 0);
  EXPECT_EQ(pzVertex, Vertex(2));
  EXPECT_EQ(pzEdge, Edge(2));
  EXPECT_EQ(dGap, 0.1 / 3.0);
  const std::string strLine = ",," + IdOf(Vertex(2)) + "," + IdOf(Edge(2)) + ",0.033333\n";
  ExpectLogs(&ck_WriteLogEdgeVertexGap, pzAttr, {strLine, strLine, strLine});
}

TEST_F(VertexGapCategories, LoopGapPositionsFromThreeToFiveElements) {
  // Both ends at vertex 1: the face, the vertex and the two edges are related.
  _AX_ATTRIBUTE* pzShared = nullptr;
  ASSERT_EQ(st_SetErrorLoopGap2(Loop(), EndUse(Edge(0)), StartUse(Edge(1)), 0.125, &pzShared), 0);
  _AX_LOOP* pzLoop = nullptr;
  _AX_VERTEX* apzVertex[2] = {nullptr, nullptr};
  _AX_EDGE* apzEdge[2] = {nullptr, nullptr};
  double dGap = 0;
  ASSERT_EQ(ck_GetErrorInfoLoopGap(pzShared, &pzLoop, apzVertex, apzEdge, &dGap), 0);
  EXPECT_EQ(pzLoop, Loop());
  EXPECT_EQ(apzVertex[0], Vertex(1));
  EXPECT_EQ(apzVertex[1], Vertex(1));
  EXPECT_EQ(apzEdge[0], Edge(0));
  EXPECT_EQ(apzEdge[1], Edge(1));
  const std::string strIds = IdOf(Face()) + "], Vertex ID[" + IdOf(Vertex(1)) + "], Edge ID[" + IdOf(Edge(0)) +
                             "], Vertex ID[" + IdOf(Vertex(1)) + "], Edge ID[" + IdOf(Edge(1));
  const std::string strCsv = IdOf(Face()) + "," + IdOf(Vertex(1)) + "," + IdOf(Edge(0)) + "," + IdOf(Vertex(1)) +
                             "," + IdOf(Edge(1));
  ExpectLogs(&ck_WriteLogLoopGap, pzShared,
             {"    Face ID[" + strIds + "], Gap = (0.125000) \n", ",," + strCsv + ",F-1,V-1,E-0,V-1,E-1,0.125000\n",
              ",,<*F-1>,<*E-0>,<*E-1>,,1.000000,0.000000,0.000000,,Gap: 0.125000 [mm].\n"});

  _AX_VERTEX* const apzTwo[2] = {Vertex(1), Vertex(2)};
  _AX_EDGE* const apzSame[2] = {Edge(1), Edge(1)};
  _AX_ATTRIBUTE* pzFour = nullptr;
  ASSERT_EQ(ck_SetErrorLoopGap(Loop(), apzTwo, apzSame, 0.5, &pzFour), 0);
  ASSERT_EQ(ck_GetErrorInfoLoopGap(pzFour, nullptr, apzVertex, apzEdge, nullptr), 0);
  EXPECT_EQ(apzVertex[1], Vertex(2));
  EXPECT_EQ(apzEdge[1], Edge(1)) << "the fourth element is a vertex: the edge serves both ends";

  // The stored face no longer uses the first edge: the loop cannot be found.
  const auto pzOtherFace = w.AddFace(w.AddTSur());
  _AX_ATTRIBUTE* const pzStale =
      Record(kCkLoopGap, {H(pzOtherFace), Vertex(1), Edge(0)}, {"  1.0000000000000000E+00"});
  EXPECT_EQ(ck_GetErrorInfoLoopGap(pzStale, &pzLoop, nullptr, nullptr, nullptr), 29);
  int iStatus = -1;
  EXPECT_EQ(LogIn(&ck_WriteLogLoopGap, pzStale, 0, &iStatus), "");
  EXPECT_EQ(iStatus, 2);
  EXPECT_EQ(ck_GetErrorInfoLoopGap(Record(kCkLoopGap, {Face(), Edge(0), Vertex(1)}, {}), nullptr, nullptr, nullptr,
                                   nullptr),
            26)
      << "an edge where the vertex belongs";
}

TEST_F(VertexGapCategories, LoopGapWithUv3dOrdersItsTextsApart) {
  _AX_VERTEX* const apzVertex[2] = {Vertex(1), Vertex(2)};
  _AX_EDGE* const apzEdge[2] = {Edge(0), Edge(2)};
  EXPECT_EQ(ck_SetErrorLoopGapWithUv3d(nullptr, apzVertex, apzEdge, 0.5, nullptr), 1);
  EXPECT_EQ(ck_SetErrorLoopGapWithUv3d2(Loop(), nullptr, StartUse(Edge(1)), 0.5, nullptr), 1);
  EXPECT_EQ(CountOfType(kCkLoopGapWithUv3d), 0);
  _AX_ATTRIBUTE* pzAttr = nullptr;
  ASSERT_EQ(ck_SetErrorLoopGapWithUv3d(Loop(), apzVertex, apzEdge, 2.5, &pzAttr), 0);
  EXPECT_EQ(ck_GetErrorInfoLoopGapWithUv3d(nullptr, nullptr, nullptr, nullptr, nullptr), 1);
  const std::string strIds = IdOf(Vertex(1)) + "," + IdOf(Edge(0)) + "," + IdOf(Vertex(2)) + "," + IdOf(Edge(2)) +
                             "," + IdOf(Face());
  ExpectLogs(&ck_WriteLogLoopGapWithUv3d, pzAttr,
             {"    Vertex ID[" + IdOf(Vertex(1)) + "], Edge ID[" + IdOf(Edge(0)) + "], Vertex ID[" + IdOf(Vertex(2)) +
                  "], Edge ID[" + IdOf(Edge(2)) + "], Face ID[" + IdOf(Face()) + "], Gap = (2.500000) \n",
              ",," + strIds + ",V-1,V-2,E-0,E-2,F-1,2.500000\n",
              ",,<*F-1>,<*E-0>,<*E-2>,,1.000000,0.000000,0.000000,,Gap: 2.500000 [mm].\n"});
  EXPECT_EQ(ck_WriteLogLoopGapWithUv3d(nullptr, nullptr), 1);
  EXPECT_EQ(ck_WriteLogLoopGapWithUv3d(pzAttr, nullptr), 2);
}

}  // namespace ck_VertexGapCategories_test
