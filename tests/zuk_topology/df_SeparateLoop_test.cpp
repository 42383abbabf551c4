// Loop separation at division points: which uvc starts at each point, and how
// the uvcs of an outer or inner loop go to the two chains.
#include "zuk_topology/df_SeparateLoop.h"

#include <gtest/gtest.h>

#include <vector>

#include "geometry_core/er_ErrorStack.h"
#include "kfc_model/KxmBrepUVGeom.h"
#include "support/BrepWorld.h"
#include "support/ErTestSupport.h"
#include "support/SurfaceFixtures.h"
#include "zuk_access/ax_GetModel.h"
#include "zuk_access/st_SetModelTolerance.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace df_SeparateLoop_test {

using test::BrepWorld;
using Xyz = BrepWorld::Xyz;

/// A polygon face on the plane z = 0 (u = x, v = y over [0, 1]²) whose k-th uvc
/// runs from corner k to corner k + 1 along its edge; 3D and uv points agree.
class SeparateLoop : public ::testing::Test {
 protected:
  void SetUp() override {
    ax_InitializeModelTolerance(ax_GetModel());  // model tolerance 0: 0.01, uv tolerance 0: 1e-5
    erSetLogMode(1);
  }
  void TearDown() override {
    erSetLogMode(0);
    erClear();
    df_FreeLoopData(&pFirst);
    df_FreeLoopData(&pSecond);
    df_FreeLoopData(&pLoopData);
  }

  void MakePolygon(const std::vector<Xyz>& vecCorners) {
    const int n = static_cast<int>(vecCorners.size());
    for (const Xyz& p : vecCorners) vecVertex.push_back(w.AddVertex(p));
    const auto pzTSur = w.AddTSur();
    NF_SURFACE* const pzPlane = test::UnitPlaneSurface();
    ASSERT_NE(pzPlane, nullptr);
    pzTSur->GetSurface()->ModifySurface().Attach(pzPlane);
    const auto pzFace = w.AddFace(pzTSur);
    const auto pzLoop = w.AddLoop(pzFace, kfc::KxmBrepLoop::kOuterLoop);
    ASSERT_EQ(df_AllocateLoopData(2 * n, &pLoopData), 0);
    for (int k = 0; k < n; ++k) {
      const auto pzEdge = w.AddEdge(vecVertex[k], vecVertex[(k + 1) % n]);
      const auto pzUvc = w.AddUvc(pzLoop, pzEdge, 1);
      const auto pzUvg = w.Make<kfc::KxmBrepUVGeom>();
      pzUvg->ModifyCurve(0).Attach(BrepWorld::Line(vecCorners[k], vecCorners[(k + 1) % n]));
      pzUvc->SetUVGeom(pzUvg);
      pzUvc->SetGeometryStatus(1);
      vecUvc.push_back(BrepWorld::Handle(pzUvc));
      ASSERT_EQ(df_AddUVcpLoopData(vecUvc.back(), pLoopData), 0);
    }
  }

  int Separate(int32_t iSide, int32_t iDirection, int32_t bStrict, const Xyz& a, const Xyz& b) {
    const double adUv1[2] = {a[0], a[1]};
    const double adUv2[2] = {b[0], b[1]};
    return df_SeparateLoop(iSide, iDirection, bStrict, a.data(), adUv1, b.data(), adUv2, pLoopData, &pFirst, &pSecond,
                           apzVertex);
  }

  std::vector<_AX_UVCRV*> Chain(const DF_LOOP_DATA* pData) const {
    return pData == nullptr ? std::vector<_AX_UVCRV*>{}
                            : std::vector<_AX_UVCRV*>(pData->uv_table, pData->uv_table + pData->numuvc);
  }
  std::vector<_AX_UVCRV*> Uvcs(std::initializer_list<int> ai) const {
    std::vector<_AX_UVCRV*> vec;
    for (int i : ai) vec.push_back(vecUvc[i]);
    return vec;
  }
  _AX_VERTEX* Vertex(int k) const { return BrepWorld::Handle(vecVertex[k]); }

  test::ScopedErrorRecord errors;
  BrepWorld w;
  std::vector<BrepWorld::Ptr<kfc::KxmBrepVertex>> vecVertex;
  std::vector<_AX_UVCRV*> vecUvc;
  DF_LOOP_DATA* pLoopData = nullptr;
  DF_LOOP_DATA* pFirst = nullptr;
  DF_LOOP_DATA* pSecond = nullptr;
  _AX_VERTEX* apzVertex[2] = {};
};

TEST_F(SeparateLoop, ChainsFollowSideAndDirection) {
  MakePolygon({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
  struct Case {
    const char* what;
    int32_t iSide, iDirection;
    std::initializer_list<int> first, second;
  };
  // Point 1 starts uvc 1, point 2 starts uvc 3.
  const Case cases[] = {
      {"outer, direction 1", 0, 1, {0, 3}, {1, 2}},
      {"inner, direction 1", 1, 1, {1, 2}, {0, 3}},
      {"outer, direction 2", 0, 2, {1, 2}, {0, 3}},
      {"inner, direction 2", 1, 2, {0, 3}, {1, 2}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    df_FreeLoopData(&pFirst);
    df_FreeLoopData(&pSecond);
    ASSERT_EQ(Separate(k.iSide, k.iDirection, 0, {1, 0, 0}, {0, 1, 0}), 0);
    EXPECT_EQ(Chain(pFirst), Uvcs(k.first));
    EXPECT_EQ(Chain(pSecond), Uvcs(k.second));
    EXPECT_EQ(apzVertex[0], Vertex(1));
    EXPECT_EQ(apzVertex[1], Vertex(3));
  }
  // Chains the caller passes are appended to.
  ASSERT_EQ(Separate(0, 1, 0, {1, 0, 0}, {0, 1, 0}), 0);
  EXPECT_EQ(Chain(pFirst), Uvcs({0, 3, 0, 3}));
}

TEST_F(SeparateLoop, ShortEdgeAtADivisionPoint) {
  // Uvcs 1 and 2 start 0.005 apart, both within the model tolerance of (1, 0.004).
  MakePolygon({{0, 0, 0}, {1, 0, 0}, {1, 0.005, 0}, {1, 1, 0}, {0, 1, 0}});
  ASSERT_EQ(Separate(0, 1, 0, {1, 0.004, 0}, {0, 1, 0}), 0);
  EXPECT_EQ(apzVertex[0], Vertex(2));  // the nearer start in uv
  EXPECT_EQ(Chain(pSecond), Uvcs({2, 3}));
}

TEST_F(SeparateLoop, StrictModeRefusesTwoExactStarts) {
  // Uvc 1 is shorter than the uv tolerance: both its ends match the point exactly.
  MakePolygon({{0, 0, 0}, {1, 0, 0}, {1, 0.000005, 0}, {1, 1, 0}, {0, 1, 0}});
  EXPECT_EQ(Separate(0, 1, 1, {1, 0.0000025, 0}, {0, 1, 0}), 16);
  EXPECT_EQ(Separate(0, 1, 1, {0, 1, 0}, {1, 0.0000025, 0}), 18);
  // Without strictness the first exact start wins.
  df_FreeLoopData(&pFirst);
  df_FreeLoopData(&pSecond);
  ASSERT_EQ(Separate(0, 1, 0, {1, 0.0000025, 0}, {0, 1, 0}), 0);
  EXPECT_EQ(apzVertex[0], Vertex(1));
}

TEST_F(SeparateLoop, CoincidentUvPointsTakeTheNearestStarts) {
  MakePolygon({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
  // A collapsed iso-line: the uv points agree, so no start matches exactly.
  const double adUv[2] = {1, 0.003};
  const double adPnt1[3] = {1, 0.003, 0};
  const double adPnt2[3] = {1, 0.4, 0};
  ASSERT_EQ(df_SeparateLoop(0, 1, 1, adPnt1, adUv, adPnt2, adUv, pLoopData, &pFirst, &pSecond, apzVertex), 0);
  EXPECT_EQ(apzVertex[0], Vertex(1));
  EXPECT_EQ(apzVertex[1], Vertex(1));
}

TEST_F(SeparateLoop, MissingInput) {
  MakePolygon({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
  const double adPnt[3] = {1, 0, 0};
  EXPECT_EQ(df_SeparateLoop(0, 1, 0, adPnt, nullptr, adPnt, nullptr, pLoopData, &pFirst, &pSecond, apzVertex), 1);
  EXPECT_TRUE(test::PopFor("df_SeparateLoop", "null pointer"));
  EXPECT_EQ(pFirst, nullptr);
  EXPECT_EQ(pSecond, nullptr);
}

}  // namespace df_SeparateLoop_test
