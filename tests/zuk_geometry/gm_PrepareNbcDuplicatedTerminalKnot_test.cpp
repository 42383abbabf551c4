// Curves rebuilt clamped at both ends.
#include "zuk_geometry/gm_PrepareNbcDuplicatedTerminalKnot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/nw_CurveEval.h"
#include "support/BrepWorld.h"
#include "zuk_access/ax_GetModel.h"
#include "zuk_access/st_SetModelTolerance.h"
#include "zuk_env/ax_GetTol.h"
#include "zuk_geometry/ModelToleranceTest.h"

namespace gm_PrepareNbcDuplicatedTerminalKnot_test {

using test::BrepWorld;

/// A planar cubic of six control points with the given knot vector (ten values).
NwCurvePtr Cubic(const std::vector<double>& knot) {
  const double xy[6][2] = {{0, 0}, {1, 2}, {3, 3}, {5, 1}, {6, 4}, {8, 0}};
  std::vector<double> cpnt;
  for (const auto& p : xy) cpnt.insert(cpnt.end(), {p[0], p[1], 0.5 * p[0], 1.0});
  NW_CURVE* c = nullptr;
  EXPECT_EQ(nwStNURB2(4, 6, cpnt.data(), knot.data(), 3, 0, &c), 0);
  return NwCurvePtr(c);
}

struct Clamping : test::ModelToleranceTest {};

TEST_F(Clamping, ClampedCurveIsLeftAlone) {
  const NwCurvePtr c = Cubic({0, 0, 0, 0, 0.3, 0.6, 1, 1, 1, 1});
  int32_t bModified = -1;
  NW_CURVE* pzNew = nullptr;
  EXPECT_EQ(gm_PrepareNbcDuplicatedTerminalKnot(adTol, c.get(), &bModified, &pzNew), 0);
  EXPECT_EQ(bModified, 0);
  EXPECT_EQ(pzNew, nullptr);
}

TEST_F(Clamping, OpenEndsAreClampedOnTheSameShape) {
  struct Case {
    const char* what;
    std::vector<double> knot;
  };
  const Case cases[] = {
      {"uniform, both ends open", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
      {"start open only", {0, 1, 2, 3, 4, 5, 6, 6, 6, 6}},
      {"end open, start double", {1, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    const NwCurvePtr c = Cubic(k.knot);
    int32_t bModified = 0;
    NW_CURVE* pzRaw = nullptr;
    ASSERT_EQ(gm_PrepareNbcDuplicatedTerminalKnot(adTol, c.get(), &bModified, &pzRaw), 0);
    const NwCurvePtr pzNew(pzRaw);
    ASSERT_EQ(bModified, 1);
    ASSERT_NE(pzNew, nullptr);
    const int32_t k4 = pzNew->mord;
    const int32_t nKnot = pzNew->ncpnt + k4;
    for (int32_t i = 1; i < k4; ++i) {
      EXPECT_NEAR(pzNew->knot[i], pzNew->knot[0], 1e-12);
      EXPECT_NEAR(pzNew->knot[nKnot - 1 - i], pzNew->knot[nKnot - 1], 1e-12);
    }
    // The same point set: sample both over their own ranges.
    const double s0 = c->knot[3], e0 = c->knot[c->ncpnt];
    const double s1 = pzNew->knot[0], e1 = pzNew->knot[nKnot - 1];
    EXPECT_NEAR(e1 - s1, e0 - s0, 1e-9);
    for (int i = 0; i <= 8; ++i) {
      double p[3], q[3];
      ASSERT_EQ(nwGtPtVc(adTol, 0, s0 + (e0 - s0) * i / 8, c.get(), p, nullptr, nullptr), 0);
      ASSERT_EQ(nwGtPtVc(adTol, 0, s1 + (e1 - s1) * i / 8, pzNew.get(), q, nullptr, nullptr), 0);
      for (int a = 0; a < 3; ++a) EXPECT_NEAR(p[a], q[a], 1e-9);
    }
  }
}

TEST_F(Clamping, NullOutputsAreFailures) {
  const NwCurvePtr c = Cubic({0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
  int32_t bModified = 0;
  NW_CURVE* pzNew = nullptr;
  EXPECT_EQ(gm_PrepareNbcDuplicatedTerminalKnot(adTol, c.get(), nullptr, &pzNew), 99);
  EXPECT_EQ(gm_PrepareNbcDuplicatedTerminalKnot(adTol, c.get(), &bModified, nullptr), 99);
  EXPECT_EQ(gm_PrepareNbcDuplicatedTerminalKnot(adTol, nullptr, &bModified, &pzNew), 99);
  EXPECT_EQ(pzNew, nullptr);
}

}  // namespace gm_PrepareNbcDuplicatedTerminalKnot_test
