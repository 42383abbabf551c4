#include "zuk_env/ax_GetTol.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/BrepWorld.h"
#include "support/ModelRecordFixture.h"
#include "zuk_access/ax_GetModel.h"
#include "zuk_access/ax_GetVxeNext.h"
#include "zuk_access/ax_ListShorthands.h"

namespace ax_GetTol_test {

using GetTol = test::ModelRecordFixture;

TEST_F(GetTol, PointToleranceIsAHundredthWithFloorsAndCeilingsBetweenThem) {
  struct Case {
    const char* acWhat;
    double adModel[3];
    double adExpected[3];
  };
  const Case cases[] = {
      {"as stored", {0.01, 1e-12, 0.005}, {1e-4, 1e-12, 0.005}},
      {"point tolerance floor", {1e-6, 1e-16, 0.005}, {1e-7, 1e-16, 0.005}},
      {"zero tolerance at most point squared", {0.01, 1e-6, 0.005}, {1e-4, 1e-8, 0.005}},
      {"fitting tolerance at least point", {1.0, 1e-12, 0.001}, {0.01, 1e-12, 0.01}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.acWhat);
    for (int i = 0; i < 3; ++i) model->adTolerance[i] = c.adModel[i];
    double adTol[3] = {-1, -1, -1};
    ASSERT_EQ(ax_GetTol(adTol), 0);
    for (int i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(adTol[i], c.adExpected[i]) << i;
  }
}

TEST_F(GetTol, RefusesWithoutModelOrRecord) {
  EXPECT_EQ(ax_GetTol(nullptr), 2);
  EXPECT_TRUE(HasEntry(PopAll(), "ax_GetTol|2|NULL input"));
  ax_SetModel(nullptr);
  double adTol[3] = {-1, -1, -1};
  EXPECT_EQ(ax_GetTol(adTol), 1);
  ax_SetModel(model);
  EXPECT_TRUE(HasEntry(PopAll(), "ax_GetTol|1|NULL input"));
  EXPECT_EQ(adTol[0], -1);
}

TEST(GetVxeNext, WalksTheRingOfUsesAtAVertexBothWays) {
  test::BrepWorld w;
  const test::BrepWorld::Square sq = w.MakeSquare({{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}});
  // A third edge at corner 0 gives it three uses.
  const auto pzSpoke = w.AddEdge(sq.aVertices[0], w.AddVertex({-1, -1, 0}));
  _AX_VTXEDG* const pzA = sq.aEdges[0]->GetStartTVertex().GetHeader();
  _AX_VTXEDG* const pzB = sq.aEdges[3]->GetEndTVertex().GetHeader();
  _AX_VTXEDG* const pzC = pzSpoke->GetStartTVertex().GetHeader();
  const std::vector<_AX_VTXEDG*> vecRing = {pzA, pzB, pzC};
  for (size_t i = 0; i < vecRing.size(); ++i) {
    SCOPED_TRACE(i);
    _AX_VTXEDG* pzNext = nullptr;
    _AX_VTXEDG* pzPrev = nullptr;
    ASSERT_EQ(ax_GetVxeNext(vecRing[i], &pzNext), 0);
    ASSERT_EQ(ax_GetVxePrev(vecRing[i], &pzPrev), 0);
    EXPECT_EQ(pzNext, vecRing[(i + 1) % 3]);
    EXPECT_EQ(pzPrev, vecRing[(i + 2) % 3]);
  }
  // The far end of the spoke is that vertex's only use: its own next.
  _AX_VTXEDG* const pzLone = pzSpoke->GetEndTVertex().GetHeader();
  _AX_VTXEDG* pzNext = nullptr;
  ASSERT_EQ(ax_GetVxeNext(pzLone, &pzNext), 0);
  EXPECT_EQ(pzNext, pzLone);
  EXPECT_EQ(ax_GetVxeNext(nullptr, &pzNext), 1);
  EXPECT_EQ(pzNext, nullptr);
  EXPECT_EQ(ax_GetVxeNext(pzLone, nullptr), 1);
}

}  // namespace ax_GetTol_test
