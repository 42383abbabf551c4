// Continuity and direction check errors: FaceDir, EdgeDir, FacesG1Con,
// FacesG2Con on an edge between two faces, CurvesG1Con and CurvesG2Con at a
// vertex between two edges.
#include <gtest/gtest.h>

#include "CheckErrorModeSupport.h"
#include "zuk_access/ax_GetVertexData.h"
#include "zuk_access/ax_GetVxeData.h"
#include "zuk_check/ck_GetErrorInfoCurvesG1Con.h"
#include "zuk_check/ck_GetErrorInfoCurvesG2Con.h"
#include "zuk_check/ck_GetErrorInfoEdgeDir.h"
#include "zuk_check/ck_GetErrorInfoFaceDir.h"
#include "zuk_check/ck_GetErrorInfoFacesG1Con.h"
#include "zuk_check/ck_GetErrorInfoFacesG2Con.h"
#include "zuk_check/ck_SetErrorCurvesG1Con.h"
#include "zuk_check/ck_SetErrorCurvesG2Con.h"
#include "zuk_check/ck_SetErrorFaceDir.h"
#include "zuk_check/ck_SetErrorFacesG1Con.h"
#include "zuk_check/ck_SetErrorFacesG2Con.h"
#include "zuk_check/ck_WriteLogCurvesG1Con.h"
#include "zuk_check/ck_WriteLogCurvesG2Con.h"
#include "zuk_check/ck_WriteLogEdgeDir.h"
#include "zuk_check/ck_WriteLogFaceDir.h"
#include "zuk_check/ck_WriteLogFacesG1Con.h"
#include "zuk_check/ck_WriteLogFacesG2Con.h"
#include "zuk_support/KutAutoPtr.h"

namespace ck_ContinuityErrors_test {

class ContinuityErrors : public test::CheckErrorModes {
 protected:
  _AX_EDGE* Edge(int i) const { return static_cast<_AX_EDGE*>(H(sq.aEdges[i])); }
  _AX_VERTEX* Vertex(int i) const { return static_cast<_AX_VERTEX*>(H(sq.aVertices[i])); }
  /// The uses at the vertex, each with its edge.
  std::vector<std::pair<_AX_VTXEDG*, _AX_EDGE*>> Uses(_AX_VERTEX* pzVertex) {
    int n = 0;
    KutAutoPtr<_AX_VTXEDG*> zUses;
    EXPECT_EQ(ax_GetVertexAllVxe(pzVertex, &n, &zUses.Ref()), 0);
    std::vector<std::pair<_AX_VTXEDG*, _AX_EDGE*>> vec;
    for (int i = 0; i < n; ++i) {
      _AX_EDGE* pzEdge = nullptr;
      EXPECT_EQ(ax_GetVxeEdge(zUses.Get()[i], &pzEdge), 0);
      vec.emplace_back(zUses.Get()[i], pzEdge);
    }
    return vec;
  }
  /// A second face on its own surface that uses edge 0 backwards.
  void AddSecondFaceOnEdge0() {
    pzFace2 = w.AddFace(w.AddTSur());
    w.AddUvc(w.AddLoop(pzFace2, kfc::KxmBrepLoop::kOuterLoop), sq.aEdges[0], 0);
  }
  test::BrepWorld::Ptr<kfc::KxmBrepFace> pzFace2;
};

TEST_F(ContinuityErrors, EdgeDirections) {
  _AX_ATTRIBUTE* pzFaceDir = nullptr;
  ASSERT_EQ(ck_SetErrorFaceDir(Edge(1), &pzFaceDir), 0);
  _AX_EDGE* pzEdge = nullptr;
  ASSERT_EQ(ck_GetErrorInfoFaceDir(pzFaceDir, &pzEdge), 0);
  EXPECT_EQ(pzEdge, Edge(1));
  _AX_ATTRIBUTE* const pzEdgeDir = Record(kCkEdgeDir, {Edge(2)}, {});
  for (int iMode = 0; iMode <= 2; ++iMode) {
    int iStatus = -1;
    EXPECT_EQ(LogIn(iMode, &ck_WriteLogFaceDir, pzFaceDir, &iStatus), "   Edge ID[" + Id(sq.aEdges[1]) + "]\n");
    EXPECT_EQ(LogIn(iMode, &ck_WriteLogEdgeDir, pzEdgeDir, &iStatus), "   Edge ID[" + Id(sq.aEdges[2]) + "]\n");
    EXPECT_EQ(iStatus, 0);
  }
  EXPECT_EQ(ck_GetErrorInfoEdgeDir(pzFaceDir, &pzEdge), 12);
  EXPECT_EQ(ck_GetErrorInfoFaceDir(Record(kCkFaceDir, {H(sq.pzFace)}, {}), &pzEdge), 24);
}

TEST_F(ContinuityErrors, FaceContinuityAtAnEdge) {
  const double adNormal[6] = {0, 0, 1, 0.6, 0, 0.8};
  _AX_ATTRIBUTE* pzG1 = nullptr;
  ASSERT_EQ(ck_SetErrorFacesG1Con(Edge(0), 36.87, 0.25, adNormal, &pzG1), 0);
  _AX_ATTRIBUTE* pzG2 = nullptr;
  ASSERT_EQ(ck_SetErrorFacesG2Con(Edge(0), 0.003, 0.75, &pzG2), 0);
  _AX_EDGE* pzEdge = nullptr;
  double dAngle = 0, dParam = 0, adOut[6] = {};
  ASSERT_EQ(ck_GetErrorInfoFacesG1Con(pzG1, &pzEdge, &dAngle, &dParam, adOut), 0);
  EXPECT_EQ(dAngle, 36.87);
  EXPECT_EQ(dParam, 0.25);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(adOut[i], adNormal[i]);
  double dGap = 0;
  ASSERT_EQ(ck_GetErrorInfoFacesG2Con(pzG2, &pzEdge, &dGap, &dParam), 0);
  EXPECT_EQ(dGap, 0.003);
  EXPECT_EQ(dParam, 0.75);
  char acItem[90] = {};
  ASSERT_EQ(ax_CopyAttrData(pzG2, 0, acItem), 0);
  EXPECT_STREQ(acItem, "   7.5000000000000000E-01   3.0000000000000001E-03") << "parameter first";

  int iStatus = -1;
  EXPECT_EQ(Log(&ck_WriteLogFacesG1Con, pzG1, &iStatus), "") << "one face around the edge";
  EXPECT_EQ(iStatus, 14);
  AddSecondFaceOnEdge0();
  const std::string strFaces = "Face ID[" + Id(sq.pzFace) + "]-[" + Id(pzFace2) + "]";
  const std::string strG1 = "    Edge ID[" + Id(sq.aEdges[0]) + "] " + strFaces + "  Angle = (36.870000)[DEG]\n" +
                            "    Curve Parameter = (0.250000)\n    Normal Vector = (0.000000,0.000000,1.000000)\n" +
                            "    Normal Vector = (0.600000,0.000000,0.800000)\n";
  const std::string strG2 = "    Edge ID[" + Id(sq.aEdges[0]) + "] " + strFaces + "  G2 Gap = (0.003000)\n" +
                            "    Curve Parameter = (0.750000)\n";
  for (int iMode = 0; iMode <= 2; ++iMode) {
    SCOPED_TRACE(iMode);
    EXPECT_EQ(LogIn(iMode, &ck_WriteLogFacesG1Con, pzG1, &iStatus), strG1);
    EXPECT_EQ(LogIn(iMode, &ck_WriteLogFacesG2Con, pzG2, &iStatus), strG2);
    EXPECT_EQ(iStatus, 0);
  }
  // Only the second normal line keeps the file's line end.
  OpenFormats("5303,N(%lf %lf %lf)\n");
  EXPECT_EQ(Log(&ck_WriteLogFacesG1Con, pzG1, &iStatus),
            "    Edge ID[" + Id(sq.aEdges[0]) + "] " + strFaces + "  Angle = (36.870000)[DEG]\n" +
                "    Curve Parameter = (0.250000)\nN(0.000000 0.000000 1.000000)N(0.600000 0.000000 0.800000)\n");
  EXPECT_EQ(ck_SetErrorFacesG1Con(Edge(0), 1.0, 0.5, nullptr, nullptr), 1);
  EXPECT_EQ(ck_GetErrorInfoFacesG1Con(Record(kCkFacesG1Con, {Edge(0)}, {"1 2"}), &pzEdge, &dAngle, nullptr, nullptr),
            32);
}

TEST_F(ContinuityErrors, CurveContinuityAtAVertex) {
  const auto vecUses = Uses(Vertex(1));
  ASSERT_EQ(vecUses.size(), 2u);
  _AX_ATTRIBUTE* pzG1 = nullptr;
  ASSERT_EQ(ck_SetErrorCurvesG1Con(Vertex(1), vecUses[0].first, vecUses[1].first, 12.5, &pzG1), 0);
  _AX_ATTRIBUTE* pzG2 = nullptr;
  ASSERT_EQ(ck_SetErrorCurvesG2Con(Vertex(1), vecUses[1].first, vecUses[0].first, 1.0 / 3.0, &pzG2), 0);
  _AX_VERTEX* pzVertex = nullptr;
  _AX_EDGE* pzEdge1 = nullptr;
  _AX_EDGE* pzEdge2 = nullptr;
  double dValue = 0;
  ASSERT_EQ(ck_GetErrorInfoCurvesG2Con(pzG2, &pzVertex, &pzEdge1, &pzEdge2, &dValue), 0);
  EXPECT_EQ(pzVertex, Vertex(1));
  EXPECT_EQ(pzEdge1, vecUses[1].second);
  EXPECT_EQ(pzEdge2, vecUses[0].second);
  EXPECT_EQ(dValue, 1.0 / 3.0);
  const std::string v = Id(sq.aVertices[1]), a = std::to_string(vecUses[0].second->GetElementId()),
                    b = std::to_string(vecUses[1].second->GetElementId());
  for (int iMode = 0; iMode <= 2; ++iMode) {
    int iStatus = -1;
    EXPECT_EQ(LogIn(iMode, &ck_WriteLogCurvesG1Con, pzG1, &iStatus),
              "    Vertex ID[" + v + "]  Edge ID[" + a + "]-[" + b + "]  Angle = (12.500000)[DEG]\n");
    EXPECT_EQ(LogIn(iMode, &ck_WriteLogCurvesG2Con, pzG2, &iStatus),
              "    Vertex ID[" + v + "]  Edge ID[" + b + "]-[" + a + "]  G2 Gap = (0.333333)\n");
    EXPECT_EQ(iStatus, 0);
  }
  // Inputs that do not belong together: nothing made.
  const auto vecOther = Uses(Vertex(3));
  EXPECT_EQ(ck_SetErrorCurvesG1Con(Vertex(1), vecUses[0].first, vecUses[0].first, 1.0, nullptr), 10);
  EXPECT_EQ(ck_SetErrorCurvesG1Con(Vertex(1), vecOther[0].first, vecUses[0].first, 1.0, nullptr), 12);
  EXPECT_EQ(ck_SetErrorCurvesG1Con(Vertex(1), vecUses[0].first, vecOther[0].first, 1.0, nullptr), 14);
  EXPECT_EQ(CountOfType(kCkCurvesG1Con), 1);

  // Both uses of one closed edge: the edge is related once and read back twice.
  const auto pzLonely = w.AddVertex({5, 5, 5});
  const auto pzClosed = w.AddEdge(pzLonely, pzLonely);
  const auto vecClosed = Uses(static_cast<_AX_VERTEX*>(H(pzLonely)));
  ASSERT_EQ(vecClosed.size(), 2u);
  _AX_ATTRIBUTE* pzOne = nullptr;
  ASSERT_EQ(ck_SetErrorCurvesG1Con(static_cast<_AX_VERTEX*>(H(pzLonely)), vecClosed[0].first, vecClosed[1].first, 90.0,
                                   &pzOne),
            0);
  ASSERT_EQ(ck_GetErrorInfoCurvesG1Con(pzOne, nullptr, &pzEdge1, &pzEdge2, nullptr), 0);
  EXPECT_EQ(pzEdge1, H(pzClosed));
  EXPECT_EQ(pzEdge2, H(pzClosed));
  int iStatus = -1;
  EXPECT_EQ(Log(&ck_WriteLogCurvesG1Con, pzOne, &iStatus), "    Vertex ID[" + Id(pzLonely) + "]  Edge ID[" +
                                                               Id(pzClosed) + "]-[" + Id(pzClosed) +
                                                               "]  Angle = (90.000000)[DEG]\n");
  EXPECT_EQ(
      ck_GetErrorInfoCurvesG1Con(Record(kCkCurvesG1Con, {Edge(0), Edge(1)}, {}), nullptr, nullptr, nullptr, nullptr),
      24);
  EXPECT_EQ(ck_GetErrorInfoCurvesG1Con(pzOne, nullptr, nullptr, nullptr, nullptr), 0);
}

}  // namespace ck_ContinuityErrors_test
