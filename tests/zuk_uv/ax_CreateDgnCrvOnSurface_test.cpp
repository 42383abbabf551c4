// Degenerate uvcs at surface poles: a surface without poles is left alone,
// and the cleaning mode removes leftover and doubled degenerate uvcs.
#include "zuk_uv/ax_CreateDgnCrvOnSurface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "geometry_core/ac_SurfaceAccessor.h"
#include "geometry_core/er_ErrorStack.h"
#include "support/BrepWorld.h"
#include "support/SurfaceFixtures.h"
#include "zuk_access/ax_GetSurfaceData.h"
#include "zuk_check/ax_GetTol.h"
#include "zuk_check/st_SetModelTolerance.h"
#include "zuk_env/ax_GetModel.h"
#include "zuk_list/ax_GetAllElement.h"
#include "zuk_utility/ax_free.h"
#include "zuk_uv/UvSquareFaces.h"

namespace ax_CreateDgnCrvOnSurface_test {

using test::BrepWorld;

/// The unit square on the plane z = 0 with precise 2D lines on its uvcs.
struct PlaneSquare {
  PlaneSquare() {
    ax_InitializeModelTolerance(ax_GetModel());
    sq = w.MakeSquare({{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}});
    sq.pzTSur->GetSurface()->ModifySurface().Attach(test::UnitPlaneSurface());
    test::RectangleUvs(w, sq, 0, 0, 1, 1);
    EXPECT_EQ(ax_GetTol(adTol), 0);
  }
  ~PlaneSquare() { erClear(); }
  std::vector<void*> LoopUvcs() const {
    int n = 0;
    void** ap = nullptr;
    EXPECT_EQ(ax_GetAllElement(BrepWorld::Handle(sq.pzLoop), 3, &n, &ap), 0);
    std::vector<void*> vec(ap, ap + n);
    ax_free(&ap);
    return vec;
  }
  void MakeDegenerate(int k, int32_t iBoundaryFlag) {
    sq.aEdges[k]->GetCurve()->SetDegenerateFlag(1);
    sq.aUvcs[k]->SetBoundaryFlag(iBoundaryFlag);
  }
  _AX_TSUR* TSur() const { return BrepWorld::Handle(sq.pzTSur); }
  void* Uvc(int k) const { return BrepWorld::Handle(sq.aUvcs[k]); }

  BrepWorld w;
  BrepWorld::Square sq;
  double adTol[3] = {};
};

TEST(ax_CreateDgnCrvOnSurface, SurfaceWithoutPolesIsLeftAlone) {
  PlaneSquare z;
  const std::vector<void*> vecBefore = z.LoopUvcs();
  EXPECT_EQ(ax_CreateDgnCrvOnSurface(z.adTol, z.TSur()), 0);
  EXPECT_EQ(ax_CreateDgnCrvOnSurface2(z.adTol, 1, z.TSur()), 0);
  EXPECT_EQ(ax_CleanDgnCrvOnSurface(z.adTol, 0, z.TSur()), 0);
  EXPECT_EQ(z.LoopUvcs(), vecBefore);
  EXPECT_NE(ax_CreateDgnCrvOnSurface(z.adTol, nullptr), 0);
}

TEST(ax_CleanDgnCrvOnSurface, LeftoverDegenerateUvcsGoUnlessProtected) {
  struct Case {
    const char* what;
    int32_t iBoundaryFlag;
    int32_t iLoopType;
    bool bKept;
  };
  const Case cases[] = {
      {"no boundary side", 0, 0, false},
      {"side undecided", -1, 0, false},
      {"side undecided in a protected loop", -1, 2, true},
      {"on a pole side", 11, 0, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    PlaneSquare z;
    z.sq.pzLoop->SetLoopType(k.iLoopType);
    z.MakeDegenerate(1, k.iBoundaryFlag);
    void* const pDegenerate = z.Uvc(1);
    EXPECT_EQ(ax_CleanDgnCrvOnSurface(z.adTol, 0, z.TSur()), 0);
    const std::vector<void*> vecAfter = z.LoopUvcs();
    EXPECT_EQ(vecAfter.size(), k.bKept ? 4u : 3u);
    EXPECT_EQ(std::find(vecAfter.begin(), vecAfter.end(), pDegenerate) != vecAfter.end(), k.bKept);
  }
}

TEST(ax_CleanDgnCrvOnSurface, OfTwoNeighbouringDegenerateUvcsTheFirstGoes) {
  PlaneSquare z;
  z.MakeDegenerate(1, 11);
  z.MakeDegenerate(2, 11);
  // Create mode never deletes.
  EXPECT_EQ(ax_CleanDgnCrvOnSurface(z.adTol, 1, z.TSur()), 0);
  EXPECT_EQ(z.LoopUvcs().size(), 4u);
  EXPECT_EQ(ax_CleanDgnCrvOnSurface(z.adTol, 0, z.TSur()), 0);
  EXPECT_EQ(z.LoopUvcs(), (std::vector<void*>{z.Uvc(0), z.Uvc(2), z.Uvc(3)}));
}

TEST(ax_CleanDgnCrvOnSurface, BothUsesOfADegenerateSeamEdgeGoOnAClosedSurface) {
  // Open, the two uses of one degenerate edge are only a doubled degenerate
  // uvc: the first goes. Closed in u, they are a seam: both go.
  struct Case {
    int32_t iClosedU;
    int nLeft;
  };
  for (const Case& k : {Case{0, 3}, Case{1, 2}}) {
    SCOPED_TRACE(k.iClosedU);
    // Outer loop a->b, b->b twice, b->a.
    PlaneSquare z;
    const auto pzFace = z.w.AddFace(z.sq.pzTSur);
    const auto pzLoop = z.w.AddLoop(pzFace, kfc::KxmBrepLoop::kOuterLoop);
    const auto a = z.w.AddVertex({0.2, 0.2, 0}), b = z.w.AddVertex({0.8, 0.2, 0});
    const auto pzSeam = z.w.AddEdge(b, b);
    pzSeam->GetCurve()->SetDegenerateFlag(1);
    const auto pzFirst = z.w.AddUvc(pzLoop, z.w.AddEdge(a, b), 1);
    const auto pzSeamUse = z.w.AddUvc(pzLoop, pzSeam, 1);
    const auto pzSeamUse2 = z.w.AddUvc(pzLoop, pzSeam, -1);
    const auto pzLast = z.w.AddUvc(pzLoop, z.w.AddEdge(b, a), 1);
    for (const auto& p : {pzFirst, pzSeamUse, pzSeamUse2, pzLast}) p->SetBoundaryFlag(11);
    NF_SURFACE* pzPlane = nullptr;
    ASSERT_EQ(ax_GetSurfGeometryPtr(BrepWorld::Handle(z.sq.pzTSur->GetSurface()), &pzPlane), 0);
    ASSERT_EQ(ac_SetNbfCloseFlag(pzPlane, 0, k.iClosedU), 0);
    ASSERT_EQ(ac_SetNbfCloseFlag(pzPlane, 1, 0), 0);

    EXPECT_EQ(ax_CleanDgnCrvOnSurface(z.adTol, 0, z.TSur()), 0);
    int n = 0;
    void** ap = nullptr;
    ASSERT_EQ(ax_GetAllElement(BrepWorld::Handle(pzLoop), 3, &n, &ap), 0);
    ASSERT_EQ(n, k.nLeft);
    EXPECT_EQ(ap[0], BrepWorld::Handle(pzFirst));
    EXPECT_EQ(ap[n - 1], BrepWorld::Handle(pzLast));
    if (n == 3) {
      EXPECT_EQ(ap[1], BrepWorld::Handle(pzSeamUse2));
    }
    ax_free(&ap);
  }
}

}  // namespace ax_CreateDgnCrvOnSurface_test
