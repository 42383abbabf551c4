// The union of the parameter-curve boxes of a loop: curves of a square in the
// middle of a parameter space, a degenerate curve without geometry skipped,
// and the loops that cannot be boxed.
#include "zuk_uv/ax_CalculateUVMinMaxOfFace.h"

#include <gtest/gtest.h>

#include <vector>

#include "geometry_core/er_ErrorStack.h"
#include "kfc_model/KxmBrepUVGeom.h"
#include "support/BrepWorld.h"

namespace ax_CalculateUVMinMaxOfFace_test {

using test::BrepWorld;

constexpr double kTol[3] = {1e-6, 1e-12, 1e-4};

/// A square face whose UV curves run round [0.2, 0.7] x [0.3, 0.6].
struct LoopBox : ::testing::Test {
  void SetUp() override {
    sq = w.MakeSquare({{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}});
    const BrepWorld::Xyz aUv[4] = {{0.2, 0.3, 0}, {0.7, 0.3, 0}, {0.7, 0.6, 0}, {0.2, 0.6, 0}};
    for (int k = 0; k < 4; ++k) {
      const auto pzUvg = w.Make<kfc::KxmBrepUVGeom>();
      pzUvg->ModifyCurve(0).Attach(BrepWorld::Line(aUv[k], aUv[(k + 1) % 4]));
      sq.aUvcs[k]->SetUVGeom(pzUvg);
      sq.aUvcs[k]->SetGeometryStatus(1);
    }
  }
  void TearDown() override { erClear(); }
  BrepWorld w;
  BrepWorld::Square sq;
};

TEST_F(LoopBox, UnionOfTheCurveBoxes) {
  double adBox[4] = {};
  ASSERT_EQ(ax_CalculateUVMinMaxOfLoop2(kTol, BrepWorld::Handle(sq.pzLoop), 1, adBox), 0);
  EXPECT_DOUBLE_EQ(adBox[0], 0.2);
  EXPECT_DOUBLE_EQ(adBox[1], 0.3);
  EXPECT_DOUBLE_EQ(adBox[2], 0.7);
  EXPECT_DOUBLE_EQ(adBox[3], 0.6);
}

TEST_F(LoopBox, CurvesWithoutGeometry) {
  sq.aUvcs[2]->RemoveUVGeom();
  double adBox[4] = {};
  // Not degenerate: the walk ends with -1 and the union so far.
  EXPECT_EQ(ax_CalculateUVMinMaxOfLoop2(kTol, BrepWorld::Handle(sq.pzLoop), 1, adBox), -1);
  EXPECT_DOUBLE_EQ(adBox[0], 0.2);
  EXPECT_DOUBLE_EQ(adBox[2], 0.7);
  EXPECT_DOUBLE_EQ(adBox[3], 0.6);
  // Degenerate: skipped, the others still span the whole box.
  sq.aEdges[2]->GetCurve()->SetDegenerateFlag(1);
  ASSERT_EQ(ax_CalculateUVMinMaxOfLoop2(kTol, BrepWorld::Handle(sq.pzLoop), 1, adBox), 0);
  EXPECT_DOUBLE_EQ(adBox[0], 0.2);
  EXPECT_DOUBLE_EQ(adBox[3], 0.6);
}

TEST_F(LoopBox, LoopsThatCannotBeBoxed) {
  double adBox[4] = {9, 9, 9, 9};
  const auto pzEmpty = w.AddLoop(sq.pzFace, kfc::KxmBrepLoop::kInnerLoop);
  EXPECT_EQ(ax_CalculateUVMinMaxOfLoop2(kTol, BrepWorld::Handle(pzEmpty), 1, adBox), -1);
  for (double d : adBox) EXPECT_EQ(d, 0.0);
  EXPECT_EQ(ax_CalculateUVMinMaxOfLoop2(kTol, nullptr, 1, adBox), 1);
  EXPECT_EQ(ax_CalculateUVMinMaxOfLoop2(nullptr, BrepWorld::Handle(sq.pzLoop), 1, adBox), 1);
}

}  // namespace ax_CalculateUVMinMaxOfFace_test

namespace ax_CalculateUVMinMaxOfFace_test {

/// An order-2 polyline whose x rises by one per leg for nRise legs, then falls
/// by one per leg for nFall legs; y stays 5 and z falls all the way.
NW_CURVE* Zigzag(int nRise, int nFall) {
  std::vector<double> vecCpnt, vecKnot{0.0};
  double dX = 0.0;
  const int n = nRise + nFall + 1;
  for (int k = 0; k < n; ++k) {
    if (k > 0) dX += k <= nRise ? 1.0 : -1.0;
    vecCpnt.insert(vecCpnt.end(), {dX, 5.0, -2.0 * k, 1.0});
    vecKnot.push_back(k);
  }
  vecKnot.push_back(n - 1);
  NW_CURVE* pzCurve = nullptr;
  EXPECT_EQ(nwStNURB2(2, n, vecCpnt.data(), vecKnot.data(), 3, 0, &pzCurve), 0);
  return pzCurve;
}

TEST(ax_CalcNbcMinMaxBySample, BoxAndTrends) {
  struct Case {
    const char* what;
    int nRise, nFall;
    int32_t iTrendX;
  };
  // Two samples per leg: 11 rising legs give 22 rises, one falling leg 2 falls.
  const Case cases[] = {
      {"falls below a tenth of the rises are dropped", 11, 1, 1},
      {"falls at a tenth of the rises stay", 10, 1, 0},
      {"only rises", 4, 0, 1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    NW_CURVE* pzCurve = Zigzag(k.nRise, k.nFall);
    double adMin[3], adMax[3];
    int32_t aiTrend[3] = {9, 9, 9};
    ASSERT_EQ(ax_CalcNbcMinMaxBySample(kTol, pzCurve, adMin, adMax, aiTrend), 0);
    EXPECT_EQ(aiTrend[0], k.iTrendX);
    EXPECT_EQ(aiTrend[1], 0);
    EXPECT_EQ(aiTrend[2], -1);
    EXPECT_DOUBLE_EQ(adMin[0], 0.0);
    EXPECT_DOUBLE_EQ(adMax[0], k.nRise);
    EXPECT_DOUBLE_EQ(adMin[1], 5.0);
    EXPECT_DOUBLE_EQ(adMax[1], 5.0);
    EXPECT_DOUBLE_EQ(adMin[2], -2.0 * (k.nRise + k.nFall));
    nwFreNbs(&pzCurve);
  }
  double adMin[3], adMax[3];
  int32_t aiTrend[3];
  EXPECT_EQ(ax_CalcNbcMinMaxBySample(kTol, nullptr, adMin, adMax, aiTrend), 1);
  erClear();
}

}  // namespace ax_CalculateUVMinMaxOfFace_test
