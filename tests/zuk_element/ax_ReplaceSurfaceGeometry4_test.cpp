// Replacing a surface element's record: the copy installed, the parameter
// curves' 2D geometry and boundary flags per update mode, the temporary
// degenerate curves removed, and the refusals that change nothing.
#include "zuk_element/ax_ReplaceSurfaceGeometry4.h"

#include <gtest/gtest.h>

#include "geometry_core/ac_SurfaceAccessor.h"
#include "geometry_core/er_ErrorStack.h"
#include "support/BrepWorld.h"
#include "support/SurfaceFixtures.h"
#include "zuk_access/ax_GetSurfaceData.h"
#include "zuk_apx/ax_ReplaceSurfaceGeometry2.h"
#include "zuk_uv/UvSquareFaces.h"

namespace ax_ReplaceSurfaceGeometry4_test {

using test::BrepWorld;

struct Replace : ::testing::Test {
  void SetUp() override {
    sq = w.MakeSquare({{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}});
    sq.pzTSur->GetSurface()->ModifySurface().Attach(test::UnitPlaneSurface());
    test::RectangleUvs(w, sq, 0.2, 0.3, 0.7, 0.6);
    for (int k = 0; k < 4; ++k) sq.aUvcs[k]->SetBoundaryFlag(0);
  }
  void TearDown() override { erClear(); }
  _AX_SURFACE* Surface() const { return sq.pzTSur->GetSurface().GetHeader(); }
  const NF_SURFACE* Geometry() const { return sq.pzTSur->GetSurface()->GetSurface().Get(); }

  BrepWorld w;
  BrepWorld::Square sq;
};

TEST_F(Replace, UpdateModes) {
  // The face walks of the installation (ax_UpdateSurfGeometryWithOrgUv,
  // ax_UpdateSurfGeometry2) go round the circular face ring without end.
  struct Case {
    const char* acWhat;
    int32_t iMode;
    int32_t iGeomStatus;
    int32_t iFlag;
  };
  const Case cases[] = {{"install only", 0, 1, 0}, {"drop 2D geometry", 1, 0, 0}, {"also reset flags", 2, 0, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.acWhat);
    SetUp();
    NF_SURFACE* pzNew = test::ArchSurface();
    ASSERT_EQ(ax_ReplaceSurfaceGeometry2(Surface(), pzNew, c.iMode), 0);
    ASSERT_NE(Geometry(), nullptr);
    EXPECT_NE(Geometry(), pzNew) << "the surface holds its own copy";
    int32_t iOrder = 0;
    EXPECT_EQ(ac_GetNbfOrder(Geometry(), 0, &iOrder), 0);
    EXPECT_EQ(iOrder, 3) << "the arch is installed";
    for (int k = 0; k < 4; ++k) {
      EXPECT_EQ(sq.aUvcs[k]->GetGeometryStatus(), c.iGeomStatus) << k;
      EXPECT_EQ(sq.aUvcs[k]->GetBoundaryFlag(), c.iFlag) << k;
    }
    nfFreNbf(&pzNew);
  }
}

TEST_F(Replace, UnclassifiedRecordIsInstalledAsFreeForm) {
  const auto pzTSur = w.AddTSur();
  pzTSur->GetSurface()->ModifySurface().Attach(test::UnitPlaneSurface());
  NF_SURFACE* pzNew = test::ArchSurface();
  ASSERT_EQ(ac_SetNbfType(pzNew, -1), 0);
  ASSERT_EQ(ax_ReplaceSurfaceGeometry2(pzTSur->GetSurface().GetHeader(), pzNew, 1), 0);
  const NF_SURFACE* const pzHeld = pzTSur->GetSurface()->GetSurface().Get();
  ASSERT_NE(pzHeld, nullptr);
  EXPECT_NE(pzHeld, pzNew) << "the surface holds its own copy";
  int32_t iType = -2;
  EXPECT_EQ(ac_GetNbfType(pzHeld, &iType), 0);
  EXPECT_EQ(iType, 0);
  int32_t iOrder = 0;
  EXPECT_EQ(ac_GetNbfOrder(pzHeld, 0, &iOrder), 0);
  EXPECT_EQ(iOrder, 3) << "the arch is installed";
  EXPECT_EQ(ac_GetNbfType(pzNew, &iType), 0);
  EXPECT_EQ(iType, -1) << "the caller's record is not touched";
  nfFreNbf(&pzNew);
}

TEST_F(Replace, ResetDegenerateCurvesGoInMode2) {
  // The face walks of the installation (ax_UpdateSurfGeometryWithOrgUv,
  // ax_UpdateSurfGeometry2) go round the circular face ring without end.
  sq.aEdges[2]->GetCurve()->SetDegenerateFlag(1);
  NF_SURFACE* pzNew = test::ArchSurface();
  EXPECT_EQ(ax_ReplaceSurfaceGeometry2(Surface(), pzNew, 1), 0);
  EXPECT_EQ(sq.pzLoop->GetTEdgeCount(), 4u) << "mode 1 keeps the flags and so the curve";
  EXPECT_EQ(ax_ReplaceSurfaceGeometry2(Surface(), pzNew, 2), 0);
  EXPECT_EQ(sq.pzLoop->GetTEdgeCount(), 3u);
  EXPECT_TRUE(sq.aUvcs[2]->GetLoop().IsNull());
  nfFreNbf(&pzNew);
}

TEST_F(Replace, Refusals) {
  NF_SURFACE* pzNew = test::ArchSurface();
  const NF_SURFACE* const pzOld = Geometry();
  for (const int32_t iContinuity : {1, 3}) {
    SCOPED_TRACE(iContinuity);
    // The continuity test cannot run: refused rather than skipped.
    EXPECT_EQ(ax_ReplaceSurfaceGeometry3(Surface(), pzNew, 2, iContinuity), 2);
    EXPECT_EQ(Geometry(), pzOld);
    EXPECT_EQ(sq.aUvcs[0]->GetGeometryStatus(), 1);
  }
  EXPECT_EQ(ax_ReplaceSurfaceGeometry4(nullptr, pzNew, 1, 0, 0, 0), 1);
  EXPECT_EQ(ax_ReplaceSurfaceGeometry4(Surface(), nullptr, 1, 0, 0, 0), 1);
  const auto pzEmpty = w.AddTSur();
  EXPECT_EQ(ax_ReplaceSurfaceGeometry2(pzEmpty->GetSurface().GetHeader(), pzNew, 1), 1)
      << "NULL pointer for original NURBS data";
  EXPECT_EQ(Geometry(), pzOld);
  nfFreNbf(&pzNew);
}

}  // namespace ax_ReplaceSurfaceGeometry4_test
