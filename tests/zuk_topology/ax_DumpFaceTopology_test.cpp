// Debug dumps of face topology: line layout and continuation, the debug-level
// gate, missing elements printed as -999, the point-in-loop forwarder and the
// entry still missing a callee.
#include "zuk_topology/ax_DumpFaceTopology.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FaceDivisionWorld.h"
#include "support/ErTestSupport.h"
#include "zuk_access/ax_DoForAll.h"
#include "zuk_support/ax_ShowMessageString.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_DumpFaceTopology_test {

using test::BrepWorld;

std::vector<std::string> g_vecShown;
void CaptureShown(int iKind, int iLevel, const char* acText) {
  g_vecShown.push_back(std::to_string(iKind) + "/" + std::to_string(iLevel) + " " + acText);
}

/// Captures the shown lines at a debug level and restores both afterwards.
class ScopedCapture {
 public:
  explicit ScopedCapture(int32_t iLevel) : m_iLevel(ax_GetDebugLevel()), m_pfnSaved(ax_SetShowMessageCallback(&CaptureShown)) {
    g_vecShown.clear();
    ax_SetDebugLevel(iLevel);
  }
  ~ScopedCapture() {
    ax_SetDebugLevel(m_iLevel);
    ax_SetShowMessageCallback(m_pfnSaved);
    erClear();
  }

 private:
  int32_t m_iLevel;
  AxShowMessageCallback m_pfnSaved;
};

struct Dumps : test::FaceDivisionWorld {
  void SetUp() override { MakeFace({{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}}); }
};

TEST_F(Dumps, FaceDumpListsFaceSurfaceLoopAndEachEdgeWithItsUvc) {
  ScopedCapture zCapture(3);
  EXPECT_EQ(ax_DumpFaceTopology(Face()), 0);
  ASSERT_EQ(g_vecShown.size(), 11u);
  EXPECT_EQ(g_vecShown[0], "1/3 Face(  0) id=(   1),Flop(  1),Surface(  1)\n");
  EXPECT_EQ(g_vecShown[1].rfind("1/3 Surface(  0) id=(   1) Gsur(0x", 0), 0u);
  EXPECT_NE(g_vecShown[1].find("),child-face(1)"), std::string::npos);
  EXPECT_EQ(g_vecShown[2], "1/3 Loop(  0) id=(   1),fac(   1),Edge(    1    2    3    4)\n");
  EXPECT_EQ(g_vecShown[3].rfind("1/3 Edge(  1) id=(   1),s-e=(  1,  2),CurvP=(0x", 0), 0u);
  EXPECT_NE(g_vecShown[3].find(",tp=(1),dg=("), std::string::npos);
  // The first uvc runs along v = 0 from (0, 0) to (1, 0) over [0, 1].
  EXPECT_EQ(g_vecShown[4].rfind("1/3   UV(0x", 0), 0u);
  EXPECT_NE(g_vecShown[4].find(",dir=( 1),"), std::string::npos);
  EXPECT_NE(g_vecShown[4].find(",st=(1),"), std::string::npos);
  EXPECT_NE(g_vecShown[4].find("(0.000000,0.000000)->(1.000000,0.000000),se_val(0.000000,1.000000)\n"),
            std::string::npos);
  EXPECT_EQ(g_vecShown[10].rfind("1/3   UV(0x", 0), 0u);
}

TEST_F(Dumps, InvalidPointersAndMissingIds) {
  ScopedCapture zCapture(3);
  EXPECT_EQ(ax_DumpFaceTopology(nullptr), 0);
  const auto pzBare = w.AddFace(w.AddTSur());
  EXPECT_EQ(ax_DumpFaceTopology(BrepWorld::Handle(pzBare)), 0);
  // An edge whose curve has no vertices.
  const auto pzEdge = w.Make<kfc::KxmBrepEdge>();
  w.pzScope->AddChildElement(pzEdge);
  const auto pzCurve = w.Make<kfc::KxmBrepCurve>();
  pzCurve->ModifyCurve().Attach(BrepWorld::Line({0, 0, 0}, {1, 0, 0}));
  pzEdge->SetCurve(pzCurve);
  EXPECT_EQ(ax_dbgedg(7, BrepWorld::Handle(pzEdge)), 0);
  const auto pzNoCurve = w.Make<kfc::KxmBrepEdge>();
  EXPECT_EQ(ax_dbgedg(8, BrepWorld::Handle(pzNoCurve)), 0);
  ASSERT_EQ(g_vecShown.size(), 6u);
  EXPECT_EQ(g_vecShown[0], "1/3 Face Pointer is Invalid !!\n");
  EXPECT_EQ(g_vecShown[1], "1/3 Face(  0) id=(   2),Flop(-999),Surface(  2)\n");
  EXPECT_EQ(g_vecShown[3], "1/3   Loop Pointer is Invalid !!\n");
  EXPECT_EQ(g_vecShown[4].rfind("1/3 Edge(  7) id=(   5),s-e=(-999,-999),CurvP=(0x", 0), 0u);
  EXPECT_EQ(g_vecShown[5], "1/3 Edge id=(    6), NULL pointer for geometry data\n");
}

TEST_F(Dumps, LongLoopContinuesEveryTenEdges) {
  const auto pzLoop = w.AddLoop(sq.pzFace, kfc::KxmBrepLoop::kInnerLoop);
  std::vector<kfc::KxmSmartPtr<kfc::KxmBrepVertex>> vecVertex;
  for (int i = 0; i < 23; ++i) vecVertex.push_back(w.AddVertex({0.1 + 0.01 * i, 0.5, 0}));
  for (int i = 0; i < 23; ++i) w.AddUvc(pzLoop, w.AddEdge(vecVertex[i], vecVertex[(i + 1) % 23]), 1);
  ScopedCapture zCapture(3);
  EXPECT_EQ(ax_dbglop(1, BrepWorld::Handle(pzLoop)), 0);
  const std::string strIndent(34, ' ');
  ASSERT_EQ(g_vecShown.size(), 3u);
  EXPECT_EQ(g_vecShown[0], "1/3 Loop(  1) id=(   2),fac(   1),Edge(    5    6    7    8    9   10   11   12   13   14)\n");
  EXPECT_EQ(g_vecShown[1], "1/3 " + strIndent + "(   15   16   17   18   19   20   21   22   23   24)\n");
  EXPECT_EQ(g_vecShown[2], "1/3 " + strIndent + "(   25   26   27)\n");
}

TEST_F(Dumps, DebugLevelGatesTheLinesButNotTheLoopWarning) {
  const auto pzEmpty = w.AddLoop(sq.pzFace, kfc::KxmBrepLoop::kInnerLoop);
  struct Case {
    int32_t iLevel;
    std::vector<std::string> vecExpected;
  };
  const Case cases[] = {
      {0, {}},
      {2, {"3/1 /ax_dbglop/ Warning! loop without UVCrv!! face(1)\n"}},
      {3, {"1/3 Loop(  0) id=(   1),fac(   1),Edge(    1    2    3    4)\n",
           "3/1 /ax_dbglop/ Warning! loop without UVCrv!! face(1)\n"}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.iLevel);
    ScopedCapture zCapture(k.iLevel);
    ax_dbglop(0, BrepWorld::Handle(sq.pzLoop));
    ax_dbglop(1, BrepWorld::Handle(pzEmpty));
    EXPECT_EQ(g_vecShown, k.vecExpected);
  }
}

TEST_F(Dumps, SurfaceLineOfManyFacesIsContinuedBelow512Characters) {
  for (int i = 0; i < 150; ++i) w.AddFace(sq.pzTSur);
  ScopedCapture zCapture(3);
  EXPECT_EQ(ax_dbgsrf(3, BrepWorld::Handle(sq.pzTSur)), 0);
  ASSERT_GE(g_vecShown.size(), 2u);
  std::string strAll;
  for (const std::string& s : g_vecShown) {
    EXPECT_LT(s.size() - 4, 512u);
    strAll += s.substr(4);
  }
  EXPECT_EQ(g_vecShown[0].rfind("1/3 Surface(  3) id=(   1)", 0), 0u);
  EXPECT_EQ(g_vecShown[1].rfind("1/3 , ", 0), 0u) << g_vecShown[1];
  EXPECT_NE(strAll.find("child-face(1, 2, 3,"), std::string::npos);
  EXPECT_EQ(strAll.substr(strAll.size() - 6), ", 151)");
}

TEST_F(Dumps, BodyDumpListsVerticesEdgesWithUvcsLoopsSurfacesAndFaces) {
  void* pSaved = nullptr;
  const bool bHadBody = ax_GetCurrentBody(&pSaved) == 0;
  ASSERT_EQ(ax_SetCurrentBody(w.pzBody), 0);
  {
    ScopedCapture zCapture(3);
    EXPECT_EQ(ax_dbgbdy(), 0);
    std::vector<std::string> vecHead;
    for (const std::string& s : g_vecShown) vecHead.push_back(s.substr(4, s.find('(') - 4));
    const std::vector<std::string> vecExpected = {"Vertex", "Vertex", "Vertex", "Vertex", "Edge", "  UV", "Edge",
                                                  "  UV",   "Edge",   "  UV",   "Edge",   "  UV", "Loop", "Surface",
                                                  "Face"};
    EXPECT_EQ(vecHead, vecExpected);
    EXPECT_EQ(g_vecShown[1], "1/3 Vertex(  1) id=(   2),cod=(     1.00000000,     0.00000000,     0.00000000)\n");
  }
  if (bHadBody)
    ax_SetCurrentBody(pSaved);
  else
    ax_ClearCurrentBody();
}

TEST_F(Dumps, PointInLoopForwardsWithoutCache) {
  int32_t iResult = 7;
  const double adUv[2] = {0.5, 0.5};
  EXPECT_EQ(ax_CheckLoopIncludeUVPnt(adUv, BrepWorld::Handle(sq.pzLoop), &iResult), 0);
  EXPECT_EQ(iResult, -1);
  EXPECT_EQ(ax_CheckLoopIncludeUVPnt(adUv, nullptr, &iResult), 1);
  erClear();
}

TEST_F(Dumps, TouchingLoopCleanForwards) {
  EXPECT_EQ(ax_CleanAllTouchingLoopsInFace(Face()), 0);
  EXPECT_EQ(sq.pzFace->GetLoopCount(), 1u);
  EXPECT_EQ(ax_CleanAllTouchingLoopsInFace(nullptr), 99);
  erClear();
}

}  // namespace ax_DumpFaceTopology_test
