// Division of a face along an iso-parameter line: refused calls leave the face
// and the outputs as they were; a square cut in the middle gives two faces.
#include "zuk_topology/df_DivideFaceAtParameter.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "FaceDivisionWorld.h"
#include "support/ErTestSupport.h"
#include "support/RecordTestSupport.h"
#include "zuk_access/ax_DoForAll.h"
#include "zuk_access/ax_ElementNeighbour.h"
#include "zuk_access/ax_GetEdgeTopology.h"
#include "zuk_access/ax_GetFaceTopology.h"
#include "zuk_access/ax_GetTFaceData.h"
#include "zuk_access/ax_GetUvcTopology.h"
#include "zuk_access/ax_GetVertexData.h"
#include "zuk_access/ax_SetTFaceData.h"
#include "zuk_list/ax_GetAllElement.h"
#include "zuk_support/ax_ShowMessageString.h"
#include "zuk_topology/ax_brkedg.h"
#include "zuk_utility/ax_ErrorUtil.h"
#include "zuk_utility/ax_free.h"

namespace df_DivideFaceAtParameter_test {

using test::BrepWorld;

struct UnitSquare : test::FaceDivisionWorld {
  // The dividing edges are made in the current body.
  void SetUp() override {
    MakeFace({{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}});
    ASSERT_EQ(ax_SetCurrentBody(w.pzBody), 0);
    w.IndexSquare(sq);  // the loop clean-up finds the face's loops again by id
  }
  void TearDown() override {
    ax_ClearCurrentBody();
    test::FaceDivisionWorld::TearDown();
  }

  /// The face is as the fixture made it: one loop of the four UV curves, each
  /// the only use of its edge, and the face used by the world's shell.
  void ExpectUnchanged() const {
    EXPECT_EQ(sq.pzFace->GetLoopCount(), 1u);
    int nUvc = 0;
    void** apUvc = nullptr;
    ASSERT_EQ(ax_GetAllElement(BrepWorld::Handle(sq.pzLoop), 3, &nUvc, &apUvc), 0);
    ASSERT_EQ(nUvc, 4);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(apUvc[k], BrepWorld::Handle(sq.aUvcs[k]));
    ax_free(&apUvc);
    int nShell = 0;
    _AX_SHELL** apShell = nullptr;
    ASSERT_EQ(ax_GetFaceRelatedShell(Face(), &nShell, &apShell), 0);
    ASSERT_EQ(nShell, 1);
    EXPECT_EQ(apShell[0], BrepWorld::Handle(w.pzShell));
    ax_free(&apShell);
  }
};

TEST_F(UnitSquare, MissingOutputs) {
  int32_t iCount = 7;
  _AX_FACE* pzFace1 = nullptr;
  _AX_FACE* pzFace2 = nullptr;
  struct Case {
    const char* what;
    int32_t* piCount;
    _AX_FACE** ppzFace1;
    _AX_FACE** ppzFace2;
  };
  const Case cases[] = {
      {"count", nullptr, &pzFace1, &pzFace2},
      {"first face", &iCount, nullptr, &pzFace2},
      {"second face", &iCount, &pzFace1, nullptr},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    EXPECT_EQ(df_DivideFaceByParameter3(Face(), 1, 0.5, 0, 0, k.piCount, k.ppzFace1, k.ppzFace2, nullptr, nullptr), 1);
    EXPECT_EQ(df_DivideFaceAtParameter(Face(), 1, 0.5, k.piCount, k.ppzFace1, k.ppzFace2), 1);
  }
  EXPECT_EQ(iCount, 7);
  ExpectUnchanged();
}

TEST_F(UnitSquare, FaceWithoutSurfaceRecord) {
  NF_SURFACE* pzPlane = sq.pzTSur->GetSurface()->ModifySurface().Detach();
  nfFreNbf(&pzPlane);
  int32_t iCount = 7;
  _AX_FACE* pzFace1 = Face();
  _AX_FACE* pzFace2 = Face();
  int32_t bUvFailure = 5, bUnsuitable = 5;
  EXPECT_EQ(df_DivideFaceByParameter3(Face(), 1, 0.5, 0, 0, &iCount, &pzFace1, &pzFace2, &bUvFailure, &bUnsuitable),
            2002);
  EXPECT_EQ(iCount, 7);
  EXPECT_EQ(pzFace1, nullptr);
  EXPECT_EQ(pzFace2, nullptr);
  EXPECT_EQ(bUvFailure, 0);
  EXPECT_EQ(bUnsuitable, 0);
  ExpectUnchanged();
  EXPECT_EQ(df_DivideFaceByParameter3(nullptr, 1, 0.5, 0, 0, &iCount, &pzFace1, &pzFace2, nullptr, nullptr), 2002);
}

/// The failed step that the division reported last under its own name.
std::string LastStep() {
  std::string strStep;
  for (const test::ErEntryCopy& e : test::DrainEntries())
    if (e.name == "df_DivideFaceByParameter3") strStep = e.comment.substr(0, e.comment.find(','));
  return strStep;
}

TEST_F(UnitSquare, EdgeUsedByTwoLoopsOfTheFace) {
  // An edge of the outer loop used again by another face is no obstacle; used
  // again by a loop of the same face, the two loops are merged first, and the
  // merged loop with its slit is no region the line can be cut through.
  const auto pzOther = w.AddFace(w.AddTSur());
  w.AddUvc(w.AddLoop(pzOther, kfc::KxmBrepLoop::kOuterLoop), sq.aEdges[0], -1);
  test::ScopedErrorRecord zErrors;
  erSetLogMode(1);
  int32_t iCount = 7;
  _AX_FACE* pzFace1 = nullptr;
  _AX_FACE* pzFace2 = nullptr;
  const auto pzHole = w.AddLoop(sq.pzFace, kfc::KxmBrepLoop::kInnerLoop);
  w.AddUvc(pzHole, sq.aEdges[2], -1);
  EXPECT_EQ(df_DivideFaceAtParameter(Face(), 1, 0.5, &iCount, &pzFace1, &pzFace2), 16);
  EXPECT_EQ(LastStep(), "Parameter is not suitable");
  erSetLogMode(0);
  EXPECT_EQ(iCount, 7);
  EXPECT_EQ(pzFace1, nullptr);
  EXPECT_EQ(sq.pzFace->GetLoopCount(), 1u);
}

std::vector<std::string> g_vecShown;
void CaptureShown(int iKind, int iLevel, const char* acText) {
  g_vecShown.push_back(std::to_string(iKind) + "/" + std::to_string(iLevel) + " " + acText);
}

TEST_F(UnitSquare, TraceOfTheCallAboveDebugLevelFive) {
  const int32_t iSavedLevel = ax_GetDebugLevel();
  const AxShowMessageCallback pfnSaved = ax_SetShowMessageCallback(&CaptureShown);
  int32_t iCount = 7;
  _AX_FACE* pzFace1 = nullptr;
  _AX_FACE* pzFace2 = nullptr;
  // Above level 5 the steps add their own dumps between the two lines of the call.
  struct Case {
    int32_t iLevel;
    size_t nMinLines, nMaxLines;
  };
  for (const Case& k : {Case{6, 2, 100}, Case{2, 1, 1}, Case{1, 0, 0}}) {
    SCOPED_TRACE(k.iLevel);
    g_vecShown.clear();
    ax_SetDebugLevel(k.iLevel);
    // A parameter beyond the surface: refused, so every level sees the same face.
    EXPECT_EQ(df_DivideFaceByParameter2(Face(), 2, 1.5, 1, &iCount, &pzFace1, &pzFace2), 2002);
    ax_SetDebugLevel(iSavedLevel);
    ASSERT_GE(g_vecShown.size(), k.nMinLines);
    ASSERT_LE(g_vecShown.size(), k.nMaxLines);
    if (k.nMinLines == 0) continue;
    EXPECT_EQ(g_vecShown.back(),
              "1/2 (df_DivideFaceByParameter3) Face index=(1)->(0,0),dir=(2),par=(1.500000),END rc=(2002)"
              "*************************************");
    if (k.nMinLines == 2) {
      EXPECT_EQ(g_vecShown[0], "1/6 (df_DivideFaceByParameter3) ***** Start to Divide ***** index =(1)");
    }
  }
  ax_SetShowMessageCallback(pfnSaved);
  erClear();
}

/// A face over [0.2, 0.7] x [0.3, 0.6] of the unit plane.
struct SmallSquare : UnitSquare {
  void SetUp() override {
    MakeFace({{{0.2, 0.3, 0}, {0.7, 0.3, 0}, {0.7, 0.6, 0}, {0.2, 0.6, 0}}});
    ASSERT_EQ(ax_SetCurrentBody(w.pzBody), 0);
  }
};

TEST_F(SmallSquare, ParameterOutsideTheFace) {
  int32_t iCount = 7;
  _AX_FACE* pzFace1 = nullptr;
  _AX_FACE* pzFace2 = nullptr;
  int32_t bUnsuitable = 0;
  EXPECT_EQ(df_DivideFaceByParameter3(Face(), 1, 0.9, 0, 0, &iCount, &pzFace1, &pzFace2, nullptr, &bUnsuitable), 11);
  EXPECT_EQ(bUnsuitable, 1);
  EXPECT_EQ(iCount, 7);
  EXPECT_EQ(pzFace1, nullptr);
  ExpectUnchanged();
}

TEST_F(UnitSquare, CutInTheMiddle) {
  int32_t iCount = 0;
  _AX_FACE* apFace[2] = {};
  ASSERT_EQ(df_DivideFaceByParameter3(Face(), 1, 0.5, 0, 0, &iCount, &apFace[0], &apFace[1], nullptr, nullptr), 0);
  EXPECT_EQ(iCount, 1);
  ASSERT_NE(apFace[0], nullptr);
  ASSERT_NE(apFace[1], nullptr);
  EXPECT_EQ(sq.pzFace->GetLoopCount(), 0u);  // the old face is deleted

  // Each new face: in the shell, one loop of four UV curves whose 2D boxes span
  // half the square; the dividing edge is used once by each face.
  _AX_EDGE* apDividing[2] = {};
  for (int f = 0; f < 2; ++f) {
    SCOPED_TRACE(f);
    int nShell = 0;
    _AX_SHELL** apShell = nullptr;
    ASSERT_EQ(ax_GetFaceRelatedShell(apFace[f], &nShell, &apShell), 0);
    ASSERT_EQ(nShell, 1);
    EXPECT_EQ(apShell[0], BrepWorld::Handle(w.pzShell));
    ax_free(&apShell);
    _AX_LOOP* pzLoop = nullptr;
    ASSERT_EQ(ax_GetFaceFirstOuterLoop(apFace[f], &pzLoop), 0);
    int nUvc = 0;
    void** apUvc = nullptr;
    ASSERT_EQ(ax_GetAllElement(pzLoop, 3, &nUvc, &apUvc), 0);
    EXPECT_EQ(nUvc, 4);
    for (int k = 0; k < nUvc; ++k) {
      _AX_EDGE* pzEdge = nullptr;
      ASSERT_EQ(ax_GetUvcEdge(static_cast<_AX_UVCRV*>(apUvc[k]), &pzEdge), 0);
      _AX_UVCRV* pzOther = nullptr;
      ASSERT_EQ(ax_GetUvcNextInEdge(static_cast<_AX_UVCRV*>(apUvc[k]), &pzOther), 0);
      if (pzOther != apUvc[k]) apDividing[f] = pzEdge;
    }
    ax_free(&apUvc);
  }
  ASSERT_NE(apDividing[0], nullptr);
  EXPECT_EQ(apDividing[0], apDividing[1]);
  // It runs along u = 0.5 between the two new vertices on the bottom and top sides.
  _AX_VERTEX* apVertex[2] = {};
  ASSERT_EQ(ax_GetEdgeVertices(apDividing[0], &apVertex[0], &apVertex[1]), 0);
  double adLow[3] = {}, adHigh[3] = {};
  ASSERT_EQ(ax_GetVertexGeometry(apVertex[0], adLow), 0);
  ASSERT_EQ(ax_GetVertexGeometry(apVertex[1], adHigh), 0);
  if (adLow[1] > adHigh[1]) std::swap(adLow, adHigh);
  EXPECT_NEAR(adLow[0], 0.5, 1e-9);
  EXPECT_NEAR(adLow[1], 0.0, 1e-9);
  EXPECT_NEAR(adHigh[0], 0.5, 1e-9);
  EXPECT_NEAR(adHigh[1], 1.0, 1e-9);
}

// The new faces are used by the old face's shell in the old use's direction.
TEST_F(UnitSquare, NewFacesKeepTheUsesDirection) {
  void* pOldUse = nullptr;
  ASSERT_EQ(ax_GetFirstElement(Face(), 5, &pOldUse), 0);
  ASSERT_EQ(ax_SetTFaceDirection(static_cast<_AX_TFACE*>(pOldUse), -1), 0);
  int32_t iCount = 0;
  _AX_FACE* apFace[2] = {};
  ASSERT_EQ(df_DivideFaceByParameter3(Face(), 1, 0.5, 0, 0, &iCount, &apFace[0], &apFace[1], nullptr, nullptr), 0);
  for (_AX_FACE* const pzFace : apFace) {
    void* pUse = nullptr;
    ASSERT_EQ(ax_GetFirstElement(pzFace, 5, &pUse), 0);
    ASSERT_NE(pUse, nullptr);
    int32_t iDirection = 0;
    ASSERT_EQ(ax_GetTFaceDirection(static_cast<_AX_TFACE*>(pUse), &iDirection), 0);
    EXPECT_EQ(iDirection, -1);
  }
}

/// The unit square with a hole: a clockwise inner loop of line edges through
/// the given corners (each UV curve carrying its 2D line).
struct HoledUnitSquare : UnitSquare {
  void AddHole(const std::vector<BrepWorld::Xyz>& vecCorner) {
    const auto pzLoop = w.AddLoop(sq.pzFace, kfc::KxmBrepLoop::kInnerLoop);
    std::vector<BrepWorld::Ptr<kfc::KxmBrepVertex>> vecV;
    for (const auto& xyz : vecCorner) vecV.push_back(w.AddVertex(xyz));
    const size_t n = vecCorner.size();
    for (size_t k = 0; k < n; ++k) {
      const auto pzEdge = w.AddEdge(vecV[k], vecV[(k + 1) % n]);
      vecHoleEdge.push_back(BrepWorld::Handle(pzEdge));
      const auto pzUvc = w.AddUvc(pzLoop, pzEdge, 1);
      const auto pzUvg = w.Make<kfc::KxmBrepUVGeom>();
      pzUvg->ModifyCurve(0).Attach(BrepWorld::Line(vecCorner[k], vecCorner[(k + 1) % n]));
      pzUvc->SetUVGeom(pzUvg);
      pzUvc->SetGeometryStatus(1);
    }
  }

  /// Per new face: its loop count and the UV curve count of its first loop.
  static std::pair<int, int> Shape(_AX_FACE* pzFace) {
    int nLoop = 0;
    void** apLoop = nullptr;
    EXPECT_EQ(ax_GetAllElement(pzFace, 4, &nLoop, &apLoop), 0);
    int nUvc = 0;
    if (nLoop > 0) {
      EXPECT_EQ(ax_GetAllElement(apLoop[0], 3, &nUvc, nullptr), 0);
    }
    ax_free(&apLoop);
    return {nLoop, nUvc};
  }

  std::vector<_AX_EDGE*> vecHoleEdge;
};

TEST_F(HoledUnitSquare, HoleMissedGoesToTheFaceHoldingIt) {
  AddHole({{0.6, 0.4, 0}, {0.6, 0.6, 0}, {0.8, 0.6, 0}, {0.8, 0.4, 0}});
  int32_t iCount = 0;
  _AX_FACE* apFace[2] = {};
  ASSERT_EQ(df_DivideFaceByParameter3(Face(), 1, 0.3, 0, 0, &iCount, &apFace[0], &apFace[1], nullptr, nullptr), 0);
  EXPECT_EQ(iCount, 1);
  const int nLoops = Shape(apFace[0]).first + Shape(apFace[1]).first;
  EXPECT_EQ(nLoops, 3);  // one face keeps the hole
}

TEST_F(HoledUnitSquare, HoleCrossedIsSplitBetweenTheOuterLoops) {
  AddHole({{0.4, 0.4, 0}, {0.4, 0.6, 0}, {0.6, 0.6, 0}, {0.6, 0.4, 0}});
  int32_t iCount = 0;
  _AX_FACE* apFace[2] = {};
  ASSERT_EQ(df_DivideFaceByParameter3(Face(), 1, 0.5, 0, 0, &iCount, &apFace[0], &apFace[1], nullptr, nullptr), 0);
  EXPECT_EQ(iCount, 1);
  // Each half: three pieces of the outer square, two dividing edges and three
  // pieces of the hole, all in one loop.
  for (_AX_FACE* pzFace : apFace) EXPECT_EQ(Shape(pzFace), std::make_pair(1, 8));
}

TEST_F(HoledUnitSquare, CrossingAtAnExistingVertexEndsTheDividingEdgeThere) {
  // The bottom side in two edges meeting at (0.5, 0).
  _AX_EDGE* pzBottom = BrepWorld::Handle(sq.aEdges[0]);
  double dHalf = 0.5;
  ASSERT_EQ(ax_brkedg(pzBottom, 1, &dHalf), 0);
  int32_t iCount = 0;
  _AX_FACE* apFace[2] = {};
  ASSERT_EQ(df_DivideFaceByParameter3(Face(), 1, 0.5, 0, 0, &iCount, &apFace[0], &apFace[1], nullptr, nullptr), 0);
  // Each half: its piece of the bottom, its side, its piece of the top and the
  // dividing edge; the bottom was not broken again at the vertex.
  for (_AX_FACE* pzFace : apFace) EXPECT_EQ(Shape(pzFace), std::make_pair(1, 4));
}

}  // namespace df_DivideFaceAtParameter_test
