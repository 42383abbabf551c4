// Breaking trimmed surfaces at parameters: an isolated one is cut into one copy
// per parameter cell, each on the slice of the surface that it covers.
#include "zuk_topology/ax_BreakTSur.h"

#include <gtest/gtest.h>

#include <array>

#include "geometry_core/er_ErrorStack.h"
#include "support/ErTestSupport.h"
#include "support/PlaneTSurWorld.h"
#include "zuk_access/ax_DoForAll.h"
#include "zuk_element/ax_GeometryForwarders.h"
#include "zuk_element/ax_SearchElementById.h"
#include "zuk_list/ax_getidx.h"
#include "zuk_topology/ax_BreakIsolateTSur.h"
#include "zuk_utility/ax_ErrorUtil.h"
#include "zuk_utility/ax_free.h"

namespace ax_BreakTSur_test {

// Model length: the pieces' points agree with the plane's to rounding.
constexpr double kPointTol = 1e-9;

/// A trimmed surface without faces in the current body (a copy of one that
/// carries a face, which lists the body's trimmed surfaces).
class IsolatedTSur : public test::PlaneTSurWorld {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(PlaneTSurWorld::SetUp());
    ASSERT_EQ(ax_CopyTSur(pzTSur.GetHeader(), 0, nullptr, nullptr, &pzIsolated), 0);
    ASSERT_EQ(ax_getidx(pzIsolated, &iIsolatedId), 0);
    erSetLogMode(1);
  }
  void TearDown() override {
    erSetLogMode(0);
    erClear();
    PlaneTSurWorld::TearDown();
  }
  bool IsolatedStillThere() {
    _AX_TSUR* pzFound = nullptr;
    const bool bFound = ax_cksrid(iIsolatedId, &pzFound) == 0 && pzFound != nullptr;
    erClear();
    return bFound;
  }
  /// The corner (u, v) of piece k should be the plane's point (x, y).
  static void ExpectCorner(_AX_TSUR* pzPiece, double u, double v, double x, double y) {
    ASSERT_NE(pzPiece, nullptr);
    const auto p = PointAt(pzPiece, u, v);
    EXPECT_NEAR(p[0], x, kPointTol);
    EXPECT_NEAR(p[1], y, kPointTol);
  }
  _AX_TSUR* pzIsolated = nullptr;
  int iIsolatedId = 0;
};

TEST_F(IsolatedTSur, CellsInRowOrderEachOnItsSlice) {
  const int nBefore = TSurCount();
  double adU[2] = {0.25, 0.75};
  double adV[1] = {0.4};
  std::array<_AX_TSUR*, 6> apzPiece{};
  ASSERT_EQ(ax_BreakIsolateTSur(pzIsolated, 2, adU, 1, adV, apzPiece.data()), 0);
  // u piece i, v piece j at 2i + j; each piece's surface is normalised, so its
  // corners (0, 0) and (1, 1) are the cell's corners on the plane.
  const double adUEdge[4] = {0.0, 2.5, 7.5, 10.0};
  const double adVEdge[3] = {0.0, 4.0, 10.0};
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 2; ++j) {
      SCOPED_TRACE(testing::Message() << "cell " << i << ", " << j);
      ExpectCorner(apzPiece[2 * i + j], 0.0, 0.0, adUEdge[i], adVEdge[j]);
      ExpectCorner(apzPiece[2 * i + j], 1.0, 1.0, adUEdge[i + 1], adVEdge[j + 1]);
    }
  }
  // The input and every piece that was cut again are gone; only the cells stay.
  EXPECT_FALSE(IsolatedStillThere());
  EXPECT_EQ(TSurCount(), nBefore - 1 + 6);
}

TEST_F(IsolatedTSur, NoParameterKeepsTheSurfaceItself) {
  std::array<_AX_TSUR*, 1> apzPiece{};
  ASSERT_EQ(ax_BreakIsolateTSur(pzIsolated, 0, nullptr, 0, nullptr, apzPiece.data()), 0);
  EXPECT_EQ(apzPiece[0], pzIsolated);
  EXPECT_TRUE(IsolatedStillThere());
}

TEST_F(IsolatedTSur, ParameterOutsideLeavesANullSlotAndGoesOn) {
  const int nBefore = TSurCount();
  double adU[2] = {1.5, 0.5};
  std::array<_AX_TSUR*, 3> apzPiece{};
  ASSERT_EQ(ax_BreakIsolateTSur(pzIsolated, 2, adU, 0, nullptr, apzPiece.data()), 0);
  EXPECT_EQ(apzPiece[0], nullptr);
  ExpectCorner(apzPiece[1], 1.0, 1.0, 5.0, 10.0);
  ExpectCorner(apzPiece[2], 0.0, 0.0, 5.0, 0.0);
  EXPECT_FALSE(IsolatedStillThere());
  EXPECT_EQ(TSurCount(), nBefore - 1 + 2);

  double adV[1] = {-0.5};
  std::array<_AX_TSUR*, 2> apzRow{};
  ASSERT_EQ(ax_BreakIsolateTSur(apzPiece[1], 0, nullptr, 1, adV, apzRow.data()), 0);
  EXPECT_EQ(apzRow[0], nullptr);
  EXPECT_EQ(apzRow[1], apzPiece[1]) << "every cut failed: the surface itself stays";
}

TEST_F(IsolatedTSur, RefusesASurfaceWithFaces) {
  std::array<_AX_TSUR*, 2> apzPiece{};
  double adU[1] = {0.5};
  EXPECT_EQ(ax_BreakIsolateTSur(pzTSur.GetHeader(), 1, adU, 0, nullptr, apzPiece.data()), 99);
  EXPECT_TRUE(test::PopFor("ax_BreakIsolateTSur", "Not isolate surf."));
  EXPECT_EQ(apzPiece[0], nullptr);
}

TEST_F(IsolatedTSur, BreakTSur2HandsOutEveryCell) {
  double adU[1] = {0.5};
  double adV[1] = {0.5};
  int32_t nPiece = -1;
  _AX_TSUR** apzPiece = nullptr;
  ASSERT_EQ(ax_BreakTSur2(pzIsolated, 1, adU, 1, adV, &nPiece, &apzPiece), 0);
  ASSERT_EQ(nPiece, 4);
  ASSERT_NE(apzPiece, nullptr);
  ExpectCorner(apzPiece[3], 0.0, 0.0, 5.0, 5.0);
  ax_free(&apzPiece);

  EXPECT_EQ(ax_BreakTSur2(pzIsolated, 1, adU, 1, adV, nullptr, nullptr), 1);
  EXPECT_TRUE(test::PopFor("ax_BreakTSur2", "NULL pointer"));
}

}  // namespace ax_BreakTSur_test
