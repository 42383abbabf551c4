// The union of the parameter-curve boxes of a loop: curves of a square in the
// middle of a parameter space, a degenerate curve without geometry skipped,
// and the loops that cannot be boxed.
#include "zuk_uv/ax_CalculateUVMinMaxOfFace.h"

#include <gtest/gtest.h>

#include <cmath>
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
  // Straight curves: the control boxes (1) and the refined boxes (0) agree.
  for (int32_t bControlBox : {1, 0}) {
    SCOPED_TRACE(bControlBox);
    double adBox[4] = {};
    ASSERT_EQ(ax_CalculateUVMinMaxOfLoop2(kTol, BrepWorld::Handle(sq.pzLoop), bControlBox, adBox), 0);
    EXPECT_DOUBLE_EQ(adBox[0], 0.2);
    EXPECT_DOUBLE_EQ(adBox[1], 0.3);
    EXPECT_DOUBLE_EQ(adBox[2], 0.7);
    EXPECT_DOUBLE_EQ(adBox[3], 0.6);
  }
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

#include "geometry_core/ac_SurfaceAccessor.h"
#include "geometry_core/nw_RecordFlag.h"
#include "zuk_access/ax_GetModel.h"
#include "zuk_access/ax_SpecialTolerances.h"
#include "zuk_uv/UvSquareFaces.h"

namespace ax_CalculateUVMinMaxOfFace_test {

using test::Bilinear;
using test::RectangleUvs;
using test::Trough;

/// A square face on the plane z = 0 mapped from [0, 1]^2 onto [0, 10]^2, its
/// UV curves round [0.2, 0.7] x [0.3, 0.6]; the surface's flags are decided.
struct FaceBox : ::testing::Test {
  void SetUp() override {
    sq = w.MakeSquare({{{2, 3, 0}, {7, 3, 0}, {7, 6, 0}, {2, 6, 0}}});
    pzSurf = Bilinear({0, 0, 0}, {0, 10, 0}, {10, 0, 0}, {10, 10, 0});
    sq.pzTSur->GetSurface()->ModifySurface().Attach(pzSurf);
    ASSERT_EQ(nfStAllF(kTol, pzSurf), 0);
    RectangleUvs(w, sq, 0.2, 0.3, 0.7, 0.6);
  }
  void TearDown() override {
    ax_SetFlagToSpecifyMarginInTrimSurf(ax_GetModel(), 0, 0.0);
    erClear();
  }
  /// Face box in the record order u-min, v-min, u-max, v-max.
  int Box(int32_t iMode, double adBox[4]) {
    return ax_CalculateUVMinMaxOfFace2(kTol, BrepWorld::Handle(sq.pzFace), iMode, &adBox[0], &adBox[2], &adBox[1],
                                       &adBox[3]);
  }
  static void ExpectBox(const double adBox[4], const std::array<double, 4>& aWant) {
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(adBox[k], aWant[k], 1e-9) << "side " << k;
  }
  BrepWorld w;
  BrepWorld::Square sq;
  NF_SURFACE* pzSurf = nullptr;
};

TEST_F(FaceBox, WithAndWithoutMargin) {
  double adBox[4] = {};
  ASSERT_EQ(Box(0, adBox), 0);
  ExpectBox(adBox, {0.2, 0.3, 0.7, 0.6});
  // The faces's loops are widened by 0.5 in 3D: 0.05 of the parameter on a
  // surface ten units wide.
  ASSERT_EQ(ax_CalculateUVMinMaxOfFace(kTol, BrepWorld::Handle(sq.pzFace), &adBox[0], &adBox[2], &adBox[1],
                                       &adBox[3]),
            0);
  ExpectBox(adBox, {0.15, 0.25, 0.75, 0.65});
  // A loop box with a margin of 4 would pass v-min and v-max: held at the range.
  double adLoop[4] = {};
  ASSERT_EQ(ax_cluvmm2(kTol, BrepWorld::Handle(sq.pzLoop), 4.0, 1, &adLoop[0], &adLoop[2], &adLoop[1], &adLoop[3]),
            0);
  ExpectBox(adLoop, {0.0, 0.0, 1.0, 1.0});
}

TEST_F(FaceBox, SidesNearTheSurfaceSides) {
  // Within distance tolerance in 3D (1e-6 of the parameter is 1e-5 in 3D):
  // snapped in every mode; and a side on the surface side is never widened.
  RectangleUvs(w, sq, 0.2, 0.0, 1.0 - 1e-6, 0.6);
  double adBox[4] = {};
  ASSERT_EQ(Box(0, adBox), 0);
  ExpectBox(adBox, {0.2, 0.0, 1.0, 0.6});
  ASSERT_EQ(Box(1, adBox), 0);
  ExpectBox(adBox, {0.15, 0.0, 1.0, 0.65});
}

TEST_F(FaceBox, FallbackOnUndecidedOrPoleSurfaces) {
  // A pole (or an undecided pole flag) leaves no 3D measure: 3 % of the width.
  ASSERT_EQ(ac_SetNbfPoleFlag(pzSurf, 1, 1), 0);
  double adBox[4] = {};
  ASSERT_EQ(Box(1, adBox), 0);
  ExpectBox(adBox, {0.2 - 0.015, 0.3 - 0.009, 0.7 + 0.015, 0.6 + 0.009});
}

// Mode 2 widens a loop box by the model's trim-surface margin.
TEST_F(FaceBox, ModelMargins) {
  struct Case {
    const char* what;
    int32_t iKind;
    double dMargin;
    int iStatus;
    std::array<double, 4> aWant;
  };
  const Case cases[] = {
      {"no margin kind: the surface range", 0, 0.0, 2, {0.0, 0.0, 1.0, 1.0}},
      {"width margin of 1 in 3D", 1, 1.0, 0, {0.1, 0.2, 0.8, 0.7}},
      {"ratio margin of 10 % of the box width", 2, 0.1, 0, {0.15, 0.27, 0.75, 0.63}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    ASSERT_EQ(ax_SetFlagToSpecifyMarginInTrimSurf(ax_GetModel(), k.iKind, k.dMargin), 0);
    double adBox[4] = {};
    EXPECT_EQ(ax_cluvmm2(kTol, BrepWorld::Handle(sq.pzLoop), 0.0, 2, &adBox[0], &adBox[2], &adBox[1], &adBox[3]),
              k.iStatus);
    ExpectBox(adBox, k.aWant);
  }
}

TEST_F(FaceBox, SeveralLoopsAndLoopsWithoutCurves) {
  // A second loop reaching further in u-max and v-min is merged in.
  BrepWorld::Square sq2 = w.MakeSquare({{{1, 1, 0}, {8, 1, 0}, {8, 2, 0}, {1, 2, 0}}});
  const auto pzInner = w.AddLoop(sq.pzFace, kfc::KxmBrepLoop::kInnerLoop);
  const BrepWorld::Xyz aUv[4] = {{0.3, 0.1, 0}, {0.8, 0.1, 0}, {0.8, 0.2, 0}, {0.3, 0.2, 0}};
  for (int k = 0; k < 4; ++k) {
    const auto pzUvc = w.AddUvc(pzInner, sq2.aEdges[k], 1);
    const auto pzUvg = w.Make<kfc::KxmBrepUVGeom>();
    pzUvg->ModifyCurve(0).Attach(BrepWorld::Line(aUv[k], aUv[(k + 1) % 4]));
    pzUvc->SetUVGeom(pzUvg);
    pzUvc->SetGeometryStatus(1);
  }
  double adBox[4] = {};
  ASSERT_EQ(Box(0, adBox), 0);
  ExpectBox(adBox, {0.2, 0.1, 0.8, 0.6});
  // An empty loop: -1 from its own box with the outputs untouched, 20 for the face.
  const auto pzEmpty = w.AddLoop(sq.pzFace, kfc::KxmBrepLoop::kInnerLoop);
  double adLoop[4] = {9, 9, 9, 9};
  EXPECT_EQ(ax_cluvmm2(kTol, BrepWorld::Handle(pzEmpty), 0.5, 1, &adLoop[0], &adLoop[2], &adLoop[1], &adLoop[3]),
            -1);
  ExpectBox(adLoop, {9, 9, 9, 9});
  EXPECT_EQ(Box(0, adBox), 20);
}

TEST_F(FaceBox, OuterLoopWithoutCurvesGivesTheSurfaceRange) {
  BrepWorld w2;
  const auto pzTSur = w2.AddTSur();
  pzTSur->GetSurface()->ModifySurface().Attach(Bilinear({0, 0, 0}, {0, 4, 0}, {4, 0, 0}, {4, 4, 0}));
  const auto pzFace = w2.AddFace(pzTSur);
  double adBox[4] = {};
  // No loop at all, then an outer loop without UV curves.
  for (int k = 0; k < 2; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(ax_CalculateUVMinMaxOfFace(kTol, BrepWorld::Handle(pzFace), &adBox[0], &adBox[2], &adBox[1],
                                         &adBox[3]),
              0);
    ExpectBox(adBox, {0.0, 0.0, 1.0, 1.0});
    w2.AddLoop(pzFace, kfc::KxmBrepLoop::kOuterLoop);
  }
  EXPECT_EQ(ax_CalculateUVMinMaxOfFace(nullptr, BrepWorld::Handle(pzFace), &adBox[0], &adBox[2], &adBox[1],
                                       &adBox[3]),
            1);
}

TEST_F(FaceBox, CurvedSurface) {
  // On the trough a parameter step in u is longer than on the plane, so the
  // same 3D margin gives a smaller extension in u.
  NF_SURFACE* pzTrough = Trough();
  sq.pzTSur->GetSurface()->ModifySurface().Attach(pzTrough);
  ASSERT_EQ(nfStAllF(kTol, pzTrough), 0);
  double adBox[4] = {};
  ASSERT_EQ(Box(1, adBox), 0);
  // One knot span in u: 0.5 in 3D over the chord length 11.404 of the bent
  // row through its middle point gives 0.04384 on each u side.
  EXPECT_NEAR(adBox[0], 0.2 - 0.5 / (std::hypot(5.0, 1.25) + std::hypot(5.0, 3.75)), 1e-12);
  EXPECT_NEAR(adBox[2], 0.7 + 0.5 / (std::hypot(5.0, 1.25) + std::hypot(5.0, 3.75)), 1e-12);
  // v runs straight over 10: 0.05 as on the plane.
  EXPECT_NEAR(adBox[1], 0.25, 1e-9);
  EXPECT_NEAR(adBox[3], 0.65, 1e-9);
}

}  // namespace ax_CalculateUVMinMaxOfFace_test
