// The dividing edge of a face division takes the analytic form of its stretch.
#include <gtest/gtest.h>

#include "FaceDivisionWorld.h"
#include "geometry_core/nw_Analytic.h"
#include "zuk_access/ax_DoForAll.h"
#include "zuk_access/ax_GetEdgeData.h"
#include "zuk_access/ax_GetFaceTopology.h"
#include "zuk_access/ax_GetUvcTopology.h"
#include "zuk_list/ax_GetAllElement.h"
#include "zuk_topology/df_DivideFaceAtParameter.h"
#include "zuk_utility/ax_free.h"

namespace df_DivideFaceAtParameterEdgeType_test {

struct StraightCut : test::FaceDivisionWorld {
  void SetUp() override {
    MakeFace({{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}});
    ASSERT_EQ(ax_SetCurrentBody(w.pzBody), 0);
  }
  void TearDown() override {
    ax_ClearCurrentBody();
    test::FaceDivisionWorld::TearDown();
  }
};

/// The edge of the face's outer loop that another face uses too.
_AX_EDGE* SharedEdge(_AX_FACE* pzFace) {
  _AX_LOOP* pzLoop = nullptr;
  EXPECT_EQ(ax_GetFaceFirstOuterLoop(pzFace, &pzLoop), 0);
  int nUvc = 0;
  void** apUvc = nullptr;
  EXPECT_EQ(ax_GetAllElement(pzLoop, 3, &nUvc, &apUvc), 0);
  _AX_EDGE* pzShared = nullptr;
  for (int k = 0; k < nUvc; ++k) {
    auto* const pzUvc = static_cast<_AX_UVCRV*>(apUvc[k]);
    _AX_UVCRV* pzOther = nullptr;
    EXPECT_EQ(ax_GetUvcNextInEdge(pzUvc, &pzOther), 0);
    if (pzOther != pzUvc) {
      EXPECT_EQ(ax_GetUvcEdge(pzUvc, &pzShared), 0);
    }
  }
  ax_free(&apUvc);
  return pzShared;
}

TEST_F(StraightCut, DividingEdgeIsAnExactLine) {
  int32_t iCount = 0;
  _AX_FACE* apFace[2] = {};
  ASSERT_EQ(df_DivideFaceByParameter3(Face(), 1, 0.5, 0, 0, &iCount, &apFace[0], &apFace[1], nullptr, nullptr), 0);
  _AX_EDGE* const pzEdge = SharedEdge(apFace[0]);
  ASSERT_NE(pzEdge, nullptr);
  NW_CURVE* g = nullptr;
  ASSERT_EQ(ax_GetEdgeGeometryPtr(pzEdge, &g), 0);
  ASSERT_NE(g, nullptr);
  // Recognised as a line: typed so, with its line record, and not rational.
  EXPECT_EQ(g->type, NW_TYPE_LINE);
  EXPECT_EQ(nwGeoType(g->cvgeom), NW_TYPE_LINE);
  EXPECT_EQ(g->ratflg, 0);
}

}  // namespace df_DivideFaceAtParameterEdgeType_test
