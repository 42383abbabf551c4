// Seam recognition by geometry: a UV curve whose edge is another edge with a
// duplicate curve counts as a seam use only when the curves are compared.
#include "zuk_uv/ax_CheckIfCurveIsSeam.h"

#include <gtest/gtest.h>

#include <vector>

#include "geometry_core/er_ErrorStack.h"
#include "kfc_model/KxmBrepUVGeom.h"
#include "support/BrepWorld.h"
#include "zuk_access/ax_GetModel.h"
#include "zuk_access/st_SetModelTolerance.h"

namespace ax_CheckIfCurveIsSeam_test {

using test::BrepWorld;
using Xyz = BrepWorld::Xyz;

class SeamByGeometry : public ::testing::Test {
 protected:
  void SetUp() override {
    ax_InitializeModelTolerance(ax_GetModel());
    pzLoop = w.AddLoop(w.AddFace(w.AddTSur()), kfc::KxmBrepLoop::kOuterLoop);
  }
  void TearDown() override { erClear(); }

  /// A UV curve at the end of the loop on a new edge from p to q (3D), with a
  /// 2D line from a to b.
  _AX_UVCRV* Add(const Xyz& p, const Xyz& q, const Xyz& a, const Xyz& b) {
    const auto pzEdge = w.AddEdge(w.AddVertex(p), w.AddVertex(q));
    const auto pzUvc = w.AddUvc(pzLoop, pzEdge, 1);
    const auto pzUvg = w.Make<kfc::KxmBrepUVGeom>();
    pzUvg->ModifyCurve(0).Attach(BrepWorld::Line(a, b));
    pzUvc->SetUVGeom(pzUvg);
    vecEdge.push_back(pzEdge);
    return BrepWorld::Handle(pzUvc);
  }

  BrepWorld w;
  BrepWorld::Ptr<kfc::KxmBrepLoop> pzLoop;
  std::vector<BrepWorld::Ptr<kfc::KxmBrepEdge>> vecEdge;
};

TEST_F(SeamByGeometry, DuplicateCurveOfAnotherEdge) {
  struct Case {
    const char* what;
    Xyz p, q;  // the last edge's curve; b's runs from (1, 0, 0) to (1, 1, 0)
    int32_t bAllowNeighbours, bCompare, bSeam;
  };
  const Case cases[] = {
      {"reversed duplicate, geometry not compared", {1, 1, 0}, {1, 0, 0}, 0, 0, 0},
      {"reversed duplicate", {1, 1, 0}, {1, 0, 0}, 0, 1, 1},
      {"duplicate in the same direction", {1, 0, 0}, {1, 1, 0}, 0, 1, 1},
      {"parallel curve half a unit away", {0.5, 1, 0}, {0.5, 0, 0}, 0, 1, 0},
      {"only half of b's curve", {1, 0.5, 0}, {1, 0, 0}, 0, 1, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    vecEdge.clear();
    pzLoop = w.AddLoop(w.AddFace(w.AddTSur()), kfc::KxmBrepLoop::kOuterLoop);
    Add({0.5, 0, 0}, {1, 0, 0}, {0.5, 0, 0}, {1, 0, 0});
    _AX_UVCRV* const b = Add({1, 0, 0}, {1, 1, 0}, {1, 0, 0}, {1, 1, 0});
    Add({1, 1, 0}, {0, 1, 0}, {1, 1, 0}, {0, 1, 0});
    Add(k.p, k.q, {0, 1, 0}, {0, 0, 0});
    int32_t bSeam = -1;
    ASSERT_EQ(ax_CheckIfCurveIsSeam(b, k.bAllowNeighbours, k.bCompare, &bSeam), 0);
    EXPECT_EQ(bSeam, k.bSeam);
  }
}

TEST_F(SeamByGeometry, DuplicateNeighbourCountsOnlyWhenAllowed) {
  _AX_UVCRV* const a = Add({0, 0, 0}, {1, 0, 0}, {0, 0, 0}, {1, 0, 0});
  Add({1, 0, 0}, {0, 0, 0}, {1, 0, 0}, {1, 1, 0});
  Add({0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {0, 0, 0});
  int32_t bSeam = -1;
  ASSERT_EQ(ax_CheckIfCurveIsSeam(a, 0, 1, &bSeam), 0);
  EXPECT_EQ(bSeam, 0);
  ASSERT_EQ(ax_CheckIfCurveIsSeam(a, 1, 1, &bSeam), 0);
  EXPECT_EQ(bSeam, 1);
}

TEST_F(SeamByGeometry, EdgeCurveWithoutRecord) {
  _AX_UVCRV* const a = Add({0, 0, 0}, {1, 0, 0}, {0, 0, 0}, {1, 0, 0});
  Add({1, 0, 0}, {1, 1, 0}, {1, 0, 0}, {1, 1, 0});
  Add({1, 1, 0}, {0, 0, 0}, {1, 1, 0}, {0, 0, 0});
  vecEdge[1]->GetCurve()->ModifyCurve().Attach(nullptr);
  int32_t bSeam = -1;
  EXPECT_EQ(ax_CheckIfCurveIsSeam(a, 1, 1, &bSeam), 42);
  EXPECT_EQ(bSeam, 0);
  // A degenerate curve is no duplicate of a proper one, record or not.
  vecEdge[1]->GetCurve()->SetDegenerateFlag(1);
  ASSERT_EQ(ax_CheckIfCurveIsSeam(a, 1, 1, &bSeam), 0);
  EXPECT_EQ(bSeam, 0);
}

}  // namespace ax_CheckIfCurveIsSeam_test
