// Breaking an edge of a face: the pieces' UV curves get their boundary flags
// when SET_BOUNDARY_FLAG asks for them.
#include <gtest/gtest.h>

#include "geometry_core/er_ErrorStack.h"
#include "kfc_model/KxmBrepUVGeom.h"
#include "support/BrepWorld.h"
#include "support/SurfaceFixtures.h"
#include "support/SwitchTableGuard.h"
#include "zuk_access/ax_GetUVCrvData.h"
#include "zuk_access/ax_GetEdgeTopology.h"
#include "zuk_access/ax_GetUvcTopology.h"
#include "zuk_check/st_SetModelTolerance.h"
#include "zuk_env/ax_GetModel.h"
#include "zuk_env/ax_SwitchValue.h"
#include "zuk_list/ax_DoForAll.h"
#include "zuk_topology/ax_brkedg.h"
#include "zuk_utility/KutAutoPtr.h"

namespace ax_brkedg_BoundaryFlag_test {

using test::BrepWorld;

/// The boundary flag of the one UV curve of an edge.
int FlagOf(_AX_EDGE* pzEdge) {
  int nUvc = 0;
  KutAutoPtr<_AX_UVCRV*> apUvc;
  EXPECT_EQ(ax_GetEdgeAllUvc(pzEdge, &nUvc, &apUvc.Ref()), 0);
  EXPECT_EQ(nUvc, 1);
  int iFlag = -7;
  if (nUvc == 1) {
    EXPECT_EQ(ax_GetUvcBndFlag(apUvc[0], &iFlag), 0);
  }
  return iFlag;
}

TEST(ax_brkedg, PiecesOfABoundaryEdgeGetTheirFlags) {
  test::SwitchTableGuard zSwitches;
  BrepWorld w;
  ASSERT_EQ(ax_SetCurrentBody(w.pzBody), 0);
  ax_InitializeModelTolerance(ax_GetModel());
  // On the unit plane (u = x, v = y): the bottom edge covers half of v-min,
  // the right one at u = 0.5 is on no side, the left one covers all of u-min.
  const std::array<BrepWorld::Xyz, 4> aCorner = {{{0, 0, 0}, {0.5, 0, 0}, {0.5, 1, 0}, {0, 1, 0}}};
  const auto sq = w.MakeSquare(aCorner);
  sq.pzTSur->GetSurface()->ModifySurface().Attach(test::UnitPlaneSurface());
  for (int k = 0; k < 4; ++k) {
    const auto pzUvg = w.Make<kfc::KxmBrepUVGeom>();
    pzUvg->ModifyCurve(0).Attach(BrepWorld::Line(aCorner[k], aCorner[(k + 1) % 4]));
    sq.aUvcs[k]->SetUVGeom(pzUvg);
    sq.aUvcs[k]->SetGeometryStatus(1);
    sq.aUvcs[k]->SetBoundaryFlag(-1);
  }
  sq.aUvcs[3]->SetBoundaryFlag(3);
  ax_SetSwitchValue(zuk::SET_BOUNDARY_FLAG, 1);
  struct Case {
    int k;
    int iExpect;
  };
  // Undetermined flags are computed for each piece; a set one is passed on as
  // the partial flag of its side.
  for (const Case c : {Case{0, 11}, Case{1, 0}, Case{3, 13}}) {
    SCOPED_TRACE(c.k);
    _AX_EDGE* e0 = nullptr;
    _AX_EDGE* e1 = nullptr;
    ASSERT_EQ(ax_Break1EdgeTo2_3(BrepWorld::Handle(sq.aEdges[c.k]), 0.5, -1.0, 0, &e0, &e1), 0);
    EXPECT_EQ(FlagOf(e0), c.iExpect);
    EXPECT_EQ(FlagOf(e1), c.iExpect);
  }
  erClear();
  ax_ClearCurrentBody();
}

}  // namespace ax_brkedg_BoundaryFlag_test
