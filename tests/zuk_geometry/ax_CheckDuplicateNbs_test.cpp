// The kernel's duplicate-curve entry: the model's merge tolerance decides, and
// curves of different orders compare either way round.
#include "zuk_geometry/ax_CheckDuplicateNbs.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "geometry_core/er_ErrorStack.h"
#include "zuk_access/ax_GetModel.h"
#include "zuk_access/st_SetModelTolerance.h"
#include "zuk_env/ax_AllocateElement.h"

namespace ax_CheckDuplicateNbs_test {

using Pnt = std::array<double, 3>;

/// A Bezier curve of the polygon's order.
NwCurvePtr Bezier(const std::vector<Pnt>& vecPnts) {
  const auto n = static_cast<int32_t>(vecPnts.size());
  std::vector<double> vecKnots(static_cast<size_t>(n), 0.0);
  vecKnots.insert(vecKnots.end(), static_cast<size_t>(n), 1.0);
  std::vector<double> vecCpnt;
  for (const Pnt& p : vecPnts) vecCpnt.insert(vecCpnt.end(), {p[0], p[1], p[2], 1.0});
  NW_CURVE* pzRaw = nullptr;
  EXPECT_EQ(nwStNURB2(n, n, vecCpnt.data(), vecKnots.data(), 3, 0, &pzRaw), 0);
  return NwCurvePtr(pzRaw);
}

/// The same Bezier curve with its degree raised by one.
std::vector<Pnt> Elevate(const std::vector<Pnt>& vecPnts) {
  const size_t n = vecPnts.size();  // degree n - 1 becomes n
  std::vector<Pnt> vecOut{vecPnts.front()};
  for (size_t i = 1; i < n; ++i) {
    const double a = static_cast<double>(i) / static_cast<double>(n);
    Pnt p{};
    for (int k = 0; k < 3; ++k) p[k] = a * vecPnts[i - 1][k] + (1 - a) * vecPnts[i][k];
    vecOut.push_back(p);
  }
  vecOut.push_back(vecPnts.back());
  return vecOut;
}

/// A fresh model with the default tolerances made the current one.
struct DuplicateEntry : ::testing::Test {
  void SetUp() override {
    ASSERT_EQ(ax_AllocateModel(&model), 0);
    previous = ax_GetModel();
    ax_SetModel(model);
    ax_InitializeModelTolerance(model);
  }
  void TearDown() override {
    ax_SetModel(previous);
    EXPECT_EQ(ax_FreeModel(&model), 0);
    erClear();
  }
  _AX_MODEL* model = nullptr;
  _AX_MODEL* previous = nullptr;
};

TEST_F(DuplicateEntry, OrdersThreeAndFiveEitherWayRound) {
  const std::vector<Pnt> vecArch = {{0, 0, 0}, {5, 8, 0}, {10, 0, 0}};
  const NwCurvePtr pzQuadratic = Bezier(vecArch);
  const NwCurvePtr pzQuartic = Bezier(Elevate(Elevate(vecArch)));
  const NwCurvePtr pzOther = Bezier(Elevate(Elevate({{0, 0, 0}, {5, 7, 0}, {10, 0, 0}})));
  int32_t bDup = -1;
  ASSERT_EQ(ax_CheckDuplicateNbs(pzQuadratic.get(), pzQuartic.get(), &bDup), 0);
  EXPECT_EQ(bDup, 1);
  ASSERT_EQ(ax_CheckDuplicateNbs(pzQuartic.get(), pzQuadratic.get(), &bDup), 0);
  EXPECT_EQ(bDup, 1);
  ASSERT_EQ(ax_CheckDuplicateNbs(pzQuadratic.get(), pzOther.get(), &bDup), 0);
  EXPECT_EQ(bDup, 0);
  EXPECT_NE(ax_CheckDuplicateNbs(nullptr, pzQuartic.get(), &bDup), 0);
  EXPECT_EQ(ax_CheckDuplicateNbs(pzQuadratic.get(), pzQuartic.get(), nullptr), 1);
}

TEST_F(DuplicateEntry, MergeToleranceWidensPointTolerance) {
  // End gaps of 0.03 against model tolerance 0 of 0.01.
  const NwCurvePtr pzArc = Bezier({{0, 0, 0}, {5, 8, 0}, {10, 0, 0}});
  const NwCurvePtr pzShifted = Bezier({{0, 0.03, 0}, {5, 8.03, 0}, {10, 0.03, 0}});
  int32_t bDup = -1;
  ASSERT_EQ(ax_CheckDuplicateNbs2(pzArc.get(), pzShifted.get(), &bDup), 0);
  EXPECT_EQ(bDup, 0);
  ASSERT_EQ(ax_SetModelToleranceRaw(model, 6, 0.05), 0);
  ASSERT_EQ(ax_CheckDuplicateNbs2(pzArc.get(), pzShifted.get(), &bDup), 0);
  EXPECT_EQ(bDup, 1);
}

}  // namespace ax_CheckDuplicateNbs_test
