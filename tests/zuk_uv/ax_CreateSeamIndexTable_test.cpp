// Seam index tables: an edge that a loop uses twice, apart from itself, is a
// seam and shows once per use; a plain loop has no table.
#include "zuk_uv/ax_CreateSeamIndexTable.h"

#include <gtest/gtest.h>

#include "geometry_core/er_ErrorStack.h"
#include "zuk_list/ax_getidx.h"
#include "zuk_utility/ax_free.h"
#include "zuk_uv/UvSquareFaces.h"

namespace ax_CreateSeamIndexTable_test {

using test::BrepWorld;

TEST(ax_CreateSeamIndexTable, SeamEdgeOncePerUse) {
  BrepWorld w;
  // A band: bottom a, seam s up, top b back, s down again.
  const auto v0 = w.AddVertex({0, 0, 0});
  const auto v1 = w.AddVertex({0, 10, 0});
  const auto a = w.AddEdge(v0, v0);
  const auto s = w.AddEdge(v0, v1);
  const auto b = w.AddEdge(v1, v1);
  const auto pzTSur = w.AddTSur();
  pzTSur->GetSurface()->ModifySurface().Attach(test::Bilinear({0, 0, 0}, {0, 10, 0}, {10, 0, 0}, {10, 10, 0}));
  const auto pzFace = w.AddFace(pzTSur);
  const auto pzLoop = w.AddLoop(pzFace, kfc::KxmBrepLoop::kOuterLoop);
  w.AddUvc(pzLoop, a, 1);
  w.AddUvc(pzLoop, s, 1);
  w.AddUvc(pzLoop, b, -1);
  w.AddUvc(pzLoop, s, -1);

  int nSeam = -1;
  int* aiTable = nullptr;
  ASSERT_EQ(ax_CreateSeamIndexTable(BrepWorld::Handle(pzLoop), &nSeam, &aiTable), 0);
  ASSERT_EQ(nSeam, 2);
  int iSeamId = 0;
  ax_getidx(BrepWorld::Handle(s), &iSeamId);
  EXPECT_EQ(aiTable[0], iSeamId);
  EXPECT_EQ(aiTable[1], iSeamId);
  int bFound = 0;
  EXPECT_EQ(ax_CheckSeamID(iSeamId, nSeam, aiTable, &bFound), 0);
  EXPECT_EQ(bFound, 1);
  int iOtherId = 0;
  ax_getidx(BrepWorld::Handle(a), &iOtherId);
  ax_CheckSeamID(iOtherId, nSeam, aiTable, &bFound);
  EXPECT_EQ(bFound, 0);
  ax_free(&aiTable);

  const BrepWorld::Square sq = w.MakeSquare({{{2, 3, 0}, {7, 3, 0}, {7, 6, 0}, {2, 6, 0}}});
  sq.pzTSur->GetSurface()->ModifySurface().Attach(test::Bilinear({0, 0, 0}, {0, 10, 0}, {10, 0, 0}, {10, 10, 0}));
  ASSERT_EQ(ax_CreateSeamIndexTable(BrepWorld::Handle(sq.pzLoop), &nSeam, &aiTable), 0);
  EXPECT_EQ(nSeam, 0);
  EXPECT_EQ(aiTable, nullptr);
  EXPECT_EQ(ax_CreateSeamIndexTable(nullptr, &nSeam, &aiTable), 1);
  erClear();
}

TEST(gm_SearchBoundary, NearestSideAndItsDistance) {
  NfSurfacePtr pzSurf(test::Bilinear({0, 0, 0}, {0, 10, 0}, {10, 0, 0}, {10, 10, 0}));
  const double adTol[3] = {1e-4, 1e-8, 1e-3};
  // Parallel to the v-end side y = 10, 0.5 below it.
  const NwCurvePtr pzCurve(BrepWorld::Line({1, 9.5, 0}, {9, 9.5, 0}));
  int32_t iSide = 0;
  double dDist = 0.0;
  ASSERT_EQ(gm_SearchBoundary(adTol, pzSurf.get(), pzCurve.get(), &iSide, &dDist), 0);
  EXPECT_EQ(iSide, 4);
  EXPECT_NEAR(dDist, 0.5, 1e-9);
  EXPECT_EQ(gm_SearchBoundary(adTol, nullptr, pzCurve.get(), &iSide, &dDist), 1);
  erClear();
}

}  // namespace ax_CreateSeamIndexTable_test
