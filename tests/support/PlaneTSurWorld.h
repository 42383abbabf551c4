// Test helper: a body whose one trimmed surface lies on a 10 × 10 plane and
// carries a face, so that the body lists it; made the current body.
#pragma once

#include <gtest/gtest.h>

#include <array>

#include "geometry_core/nf_SurfEval.h"
#include "support/BrepWorld.h"
#include "support/SurfaceFixtures.h"
#include "zuk_access/ax_DoForAll.h"
#include "zuk_access/ax_GetTSurData.h"
#include "zuk_list/ax_GetAllElement.h"
#include "zuk_utility/ax_free.h"

namespace test {

class PlaneTSurWorld : public ::testing::Test {
 protected:
  static constexpr int kTSursOfBody = 10;
  // Model length: the side of the square the surface spans.
  static constexpr double kSide = 10.0;

  void SetUp() override {
    w.zWorld.pzModel->adTolerance[0] = 0.01;
    w.zWorld.pzModel->adTolerance[1] = 1e-12;
    w.zWorld.pzModel->adTolerance[2] = 0.005;
    ASSERT_EQ(ax_SetCurrentBody(w.pzBody), 0);
    pzTSur = w.AddTSur();
    pzTSur->GetSurface()->ModifySurface().Attach(SquarePlaneSurface(kSide));
    w.AddFace(pzTSur);
  }
  void TearDown() override { ax_ClearCurrentBody(); }

  int TSurCount() {
    int n = -1;
    void** ap = nullptr;
    EXPECT_EQ(ax_GetAllElement(w.pzBody, kTSursOfBody, &n, &ap), 0);
    ax_free(&ap);
    return n;
  }
  /// The point of a trimmed surface's geometry at (u, v); (0, 0, 0) with a
  /// test failure when it has none.
  static std::array<double, 3> PointAt(_AX_TSUR* pzTSur, double u, double v) {
    NF_SURFACE* pzSurf = nullptr;
    EXPECT_EQ(ax_GetTSurGeometryPtr(pzTSur, &pzSurf), 0);
    std::array<double, 3> p{};
    const double adTol[2] = {1e-10, 1e-14};
    if (pzSurf != nullptr) {
      EXPECT_EQ(nfGtPtVc(adTol, 0, u, v, pzSurf, p.data(), nullptr, nullptr), 0);
    }
    return p;
  }

  BrepWorld w;
  BrepWorld::Ptr<kfc::KxmBrepTSurface> pzTSur;
};

}  // namespace test
