// Replacing a surface element's record: the copy installed, the parameter
// curves' 2D geometry and boundary flags per update mode, the temporary
// degenerate curves removed, and the refusals that change nothing.
#include "zuk_element/ax_ReplaceSurfaceGeometry4.h"

#include <gtest/gtest.h>

#include "geometry_core/ac_SurfaceAccessor.h"
#include "geometry_core/er_ErrorStack.h"
#include "kfc_model/KfxElementProperty.h"
#include "support/BrepWorld.h"
#include "support/SurfaceFixtures.h"
#include "zuk_access/ax_GetSurfaceData.h"
#include "zuk_apx/ax_ReplaceSurfaceGeometry2.h"
#include "zuk_element/SharedEdgeSquares.h"
#include "zuk_element/ax_HandleSurfaceCheckInfo.h"
#include "zuk_element/ax_HandleUvcFailToRecalcIntAttr.h"
#include "zuk_element/ax_MarkEdgeSurfGap.h"
#include "zuk_element/ax_MarkVtxSurfGap.h"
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

/// Marks computed from sq's surface, and the same kinds on the square below,
/// whose surface is not replaced.
struct StaleMarks : ::testing::Test, test::SharedEdgeSquares {
  static constexpr int kHealGap = 1000004;
  static constexpr int kSelfIntError = 113;
  static constexpr const char* kChecked = "$CheckedSelfIntSurf";

  void SetUp() override {
    const double adUv[2] = {0.0, 0.0};
    for (_AX_FACE* pzFace : {sq.pzFace.GetHeader(), pzFace2.GetHeader()}) {
      ASSERT_EQ(ax_MarkVtxSurfGap(sq.aVertices[0].GetHeader(), pzFace, 0.5, adUv, nullptr), 0);
      Attribute(kHealGap, {pzFace, sq.aEdges[0].GetHeader()});
    }
    for (const auto& pzUvc : sq.aUvcs) ASSERT_EQ(ax_SetGapUvc(pzUvc.GetHeader(), 1, nullptr), 0);
    ASSERT_EQ(ax_SetGapUv3d(sq.aEdges[0].GetHeader(), 1), 0);
    // Both pairs of the shared edge, and one pair of the square below only.
    ASSERT_EQ(ax_MarkEdgeFailToRecalcIntAttr(sq.aUvcs[0].GetHeader(), nullptr), 0);
    ASSERT_EQ(ax_MarkEdgeFailToRecalcIntAttr(uvc2Shared.GetHeader(), nullptr), 0);
    ASSERT_EQ(ax_MarkEdgeFailToRecalcIntAttr(Uvc2(1), nullptr), 0);
    for (const auto& pzTSur : {sq.pzTSur, pzTSur2}) {
      Attribute(kSelfIntError, {pzTSur.GetHeader()});
      kfc::KfxSetElementIntegerProperty(pzTSur, kChecked, 1);
    }
  }
  void TearDown() override { erClear(); }

  _AX_UVCRV* Uvc2(int k) const { return aUvcs2[k].GetHeader(); }
  static int Checked(const test::BrepWorld::Ptr<kfc::KxmBrepTSurface>& pzTSur) {
    int bExist = -1, iStatus = 0;
    EXPECT_EQ(ax_CheckedInfoOfSelfIntSurfaceIsMarked(pzTSur.GetHeader(), &bExist, &iStatus), 0);
    return bExist;
  }
  static int FailMarked(_AX_UVCRV* pzUvc) {
    int bMarked = -1;
    EXPECT_EQ(ax_IsMarkUvcFailToRecalcIntAttr(pzUvc, &bMarked), 0);
    return bMarked;
  }
  static int GapMarked(_AX_UVCRV* pzUvc) {
    int bMarked = -1;
    EXPECT_EQ(ax_GapIsMarkedToUvc(pzUvc, &bMarked, nullptr), 0);
    return bMarked;
  }

  /// Every mark of sq's surface present (bPresent) or gone; those of the
  /// square below always present.
  void ExpectMarks(bool bPresent) {
    const int n = bPresent ? 1 : 0;
    EXPECT_EQ(Related(sq.pzFace.GetHeader(), kAxVertexSurfGapAttrType), n);
    EXPECT_EQ(Related(sq.pzFace.GetHeader(), kHealGap), n);
    EXPECT_EQ(GapMarked(sq.aUvcs[2].GetHeader()), n);
    int bUv3d = -1;
    EXPECT_EQ(ax_GetGapUv3d(sq.aEdges[0].GetHeader(), &bUv3d, nullptr), 0);
    EXPECT_EQ(bUv3d, n);
    EXPECT_EQ(FailMarked(sq.aUvcs[0].GetHeader()), n);
    EXPECT_EQ(FailMarked(uvc2Shared.GetHeader()), n) << "the shared edge's pair in the square below";
    EXPECT_EQ(Related(sq.pzTSur.GetHeader(), kSelfIntError), n);
    EXPECT_EQ(Checked(sq.pzTSur), n);

    EXPECT_EQ(Related(pzFace2.GetHeader(), kAxVertexSurfGapAttrType), 1);
    EXPECT_EQ(Related(pzFace2.GetHeader(), kHealGap), 1);
    EXPECT_EQ(FailMarked(Uvc2(1)), 1);
    EXPECT_EQ(Related(pzTSur2.GetHeader(), kSelfIntError), 1);
    EXPECT_EQ(Checked(pzTSur2), 1);
  }
};

TEST_F(StaleMarks, ClearedByAReplacementNotByARefusal) {
  sq.pzTSur->GetSurface()->ModifySurface().Attach(test::UnitPlaneSurface());
  NF_SURFACE* pzNew = test::ArchSurface();
  _AX_SURFACE* const pzSurface = sq.pzTSur->GetSurface().GetHeader();
  ASSERT_EQ(ax_ReplaceSurfaceGeometry3(pzSurface, pzNew, 0, 1), 2);
  {
    SCOPED_TRACE("refused");
    ExpectMarks(true);
  }
  ASSERT_EQ(ax_ReplaceSurfaceGeometry2(pzSurface, pzNew, 0), 0);
  SCOPED_TRACE("replaced");
  ExpectMarks(false);
  nfFreNbf(&pzNew);
}

TEST_F(StaleMarks, ClearedEvenWithoutCurrentGeometry) {
  NF_SURFACE* pzNew = test::ArchSurface();
  EXPECT_EQ(ax_ReplaceSurfaceGeometry2(sq.pzTSur->GetSurface().GetHeader(), pzNew, 0), 1)
      << "NULL pointer for original NURBS data";
  ExpectMarks(false);
  EXPECT_EQ(sq.pzTSur->GetSurface()->GetSurface().Get(), nullptr);
  nfFreNbf(&pzNew);
}

TEST_F(Replace, UndecidedFlagsAreDecidedOnTheInstalledCopy) {
  NF_SURFACE* pzNew = test::ArchSurface();
  for (int32_t d = 0; d < 2; ++d) {
    ASSERT_EQ(ac_SetNbfCloseFlag(pzNew, d, -1), 0);
    ASSERT_EQ(ac_SetNbfPoleFlag(pzNew, d, -1), 0);
    ASSERT_EQ(ac_SetNbfRationalFlag(pzNew, d, -1), 0);
  }
  ASSERT_EQ(ax_ReplaceSurfaceGeometry2(Surface(), pzNew, 0), 0);
  for (int32_t d = 0; d < 2; ++d) {
    SCOPED_TRACE(d);
    int32_t iCls = 9, iPole = 9, iRat = 9;
    ASSERT_EQ(ac_GetNbfOpnCls(Geometry(), d, &iCls), 0);
    ASSERT_EQ(ac_GetNbfPoleFlag(Geometry(), d, &iPole), 0);
    ASSERT_EQ(ac_GetNbfRational(Geometry(), d, &iRat), 0);
    EXPECT_EQ(iCls, 0) << "the arch is open";
    EXPECT_EQ(iPole, 0);
    EXPECT_EQ(iRat, 0);
    ASSERT_EQ(ac_GetNbfRational(pzNew, d, &iRat), 0);
    EXPECT_EQ(iRat, -1) << "the caller's record is not touched";
  }
  nfFreNbf(&pzNew);
}

}  // namespace ax_ReplaceSurfaceGeometry4_test
