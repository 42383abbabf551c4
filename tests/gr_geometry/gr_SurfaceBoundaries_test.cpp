#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "../zuk_geometry/CreaseSurfaces.h"
#include "geometry_core/ac_SurfaceAccessor.h"
#include "gr_geometry/gr_CheckAspectOfSurface.h"
#include "gr_geometry/gr_CheckDgnOfSurface.h"
#include "gr_geometry/gr_MaintainDegenCpt.h"
#include "gr_geometry/gr_SetNbfPoleFlag2.h"

namespace gr_SurfaceBoundaries_test {

using test::Knots;

constexpr double kTol[3] = {1e-4, 1e-12, 0.005};

/// A bilinear patch over the corners (0,0), (du,0), (0,dv), (du,dv) in the
/// plane z = 0, with each u-start corner pulled to the origin when `pole`.
NfSurfacePtr Patch(double du, double dv) {
  return test::MakeSurface(2, 2, Knots(2, {}), Knots(2, {}), [&](int i, int j) {
    return std::array<double, 3>{du * i, dv * j, 0.0};
  });
}

/// A 3 x 3 quadratic net whose u start column (i = 0) has collapsed to points
/// spread by `spread` along y; the other columns are a unit-spaced grid.
NfSurfacePtr FanSurface(double spread) {
  return test::MakeSurface(3, 3, Knots(3, {}), Knots(3, {}), [&](int i, int j) {
    if (i == 0) return std::array<double, 3>{0.0, spread * j, 0.0};
    return std::array<double, 3>{1.0 * i, 2.0 * j - 2.0, 0.0};
  });
}

TEST(gr_CheckAspectOfSurface, ClassesByBoundaryLengths) {
  struct Case { const char* what; double du, dv; double tol; int32_t want; };
  const Case cases[] = {
      {"square", 1, 1, 0.01, 0},
      {"20 times longer in u", 20, 1, 0.01, 1},
      {"11 times longer in v", 1, 11, 0.01, 2},
      {"ratio 10 is not enough", 10, 1, 0.01, 0},
      {"v extent collapsed, u longer than the tolerance", 5, 0, 0.01, 1},
      {"v extent collapsed, u not longer than the tolerance", 5, 0, 5.0, 0},
      {"u extent collapsed", 0, 3, 0.01, 2},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    auto s = Patch(k.du, k.dv);
    int32_t aspect = -1;
    double len[4] = {-1, -1, -1, -1};
    ASSERT_EQ(gr_CheckAspectOfSurface(kTol, k.tol, s.get(), &aspect, &len[0], &len[1], &len[2],
                                      &len[3]),
              0);
    EXPECT_EQ(aspect, k.want);
    // Boundaries 1 and 2 run in v at the u ends, 3 and 4 in u at the v ends.
    EXPECT_NEAR(len[0], k.dv, 1e-9);
    EXPECT_NEAR(len[1], k.dv, 1e-9);
    EXPECT_NEAR(len[2], k.du, 1e-9);
    EXPECT_NEAR(len[3], k.du, 1e-9);
  }
  // Poles at both ends of a direction: never classified.
  auto s = Patch(20, 1);
  ASSERT_EQ(ac_SetNbfPoleFlag(s.get(), 1, 3), 0);
  int32_t aspect = -1;
  ASSERT_EQ(gr_CheckAspectOfSurface(kTol, 0.01, s.get(), &aspect, nullptr, nullptr, nullptr,
                                    nullptr),
            0);
  EXPECT_EQ(aspect, 0);
  aspect = -1;
  EXPECT_NE(gr_CheckAspectOfSurface(kTol, 0.01, nullptr, &aspect, nullptr, nullptr, nullptr,
                                    nullptr),
            0);
  EXPECT_EQ(aspect, 0);
}

TEST(gr_CheckDgnOfNbf3, CornersThatMeetArePolesOnlyThroughTheirMiddle) {
  auto fan = FanSurface(1e-6);
  double width[2] = {-1, -1};
  int32_t pole = -1;
  ASSERT_EQ(gr_CheckDgnOfNbf3(kTol, -1.0, 0, 0, 0, 1, 0, 1, fan.get(), width, &pole), 0);
  EXPECT_EQ(pole, 1);
  EXPECT_LT(width[0], kTol[2]);
  EXPECT_NEAR(width[1], 4.0, 1e-9);
  ASSERT_EQ(gr_CheckDgnOfNbf3(kTol, -1.0, 1, 1, 0, 1, 0, 1, fan.get(), width, &pole), 0);
  EXPECT_EQ(pole, 0);
  // A closed boundary: its corners meet, but its middle lies far away.
  auto loop = test::MakeSurface(3, 2, Knots(3, {}), Knots(2, {}), [](int i, int j) {
    const double x[3] = {0.0, 2.0, 0.0};
    const double y[3] = {0.0, 1.0, 0.0};
    return std::array<double, 3>{x[i] + 3.0 * j, y[i], 0.0};
  });
  ASSERT_EQ(gr_CheckDgnOfNbf(kTol, 1, loop.get(), &pole), 0);
  EXPECT_EQ(pole, 0);
}

TEST(gr_SetNbfPoleFlag2, DecidesUnknownFlagsAndMakesThePoleExact) {
  auto fan = FanSurface(1e-6);
  int32_t u = 0, v = 0;
  ASSERT_EQ(ac_GetNbfPoleFlags(fan.get(), &u, &v), 0);
  ASSERT_EQ(u, -1);
  ASSERT_EQ(gr_SetNbfPoleFlag2(kTol, -1.0, fan.get()), 0);
  ASSERT_EQ(ac_GetNbfPoleFlags(fan.get(), &u, &v), 0);
  EXPECT_EQ(u, 1);
  EXPECT_EQ(v, 0);
  double p0[3], pj[3];
  ASSERT_EQ(ac_GetNbfCptOrd(kTol[1], fan.get(), 0, 0, p0), 0);
  EXPECT_NEAR(p0[1], 1e-6, 1e-15);  // the average of 0, 1e-6 and 2e-6
  for (int j = 1; j < 3; ++j) {
    ASSERT_EQ(ac_GetNbfCptOrd(kTol[1], fan.get(), 0, j, pj), 0);
    for (int c = 0; c < 3; ++c) EXPECT_DOUBLE_EQ(pj[c], p0[c]);
  }
  double p11[3];
  ASSERT_EQ(ac_GetNbfCptOrd(kTol[1], fan.get(), 1, 1, p11), 0);
  EXPECT_DOUBLE_EQ(p11[0], 1.0);

  // Flags already decided: nothing is decided or collapsed, even a column
  // that is no pole.
  auto kept = FanSurface(1e-6);
  ASSERT_EQ(ac_SetNbfPoleFlag(kept.get(), 0, 0), 0);
  ASSERT_EQ(ac_SetNbfPoleFlag(kept.get(), 1, 0), 0);
  ASSERT_EQ(gr_SetNbfPoleFlag2(kTol, -1.0, kept.get()), 0);
  ASSERT_EQ(ac_GetNbfCptOrd(kTol[1], kept.get(), 0, 2, pj), 0);
  EXPECT_DOUBLE_EQ(pj[1], 2e-6);
}

TEST(gr_MaintainDegenCpt, CollapsesNamedBoundariesKeepingWeights) {
  // A rational net: the v end row spreads by 1e-6 and has weights 1, 2, 1.
  const double w[3] = {1.0, 2.0, 1.0};
  std::vector<double> net;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      const double x = j == 2 ? 1e-6 * i : 1.0 * i;
      const double y = 1.0 * j;
      const double wt = j == 2 ? w[i] : 1.0;
      net.insert(net.end(), {x * wt, y * wt, 0.0, wt});
    }
  const auto k = Knots(3, {});
  NF_SURFACE* raw = nullptr;
  ASSERT_EQ(nfStNURB(3, 3, 3, 3, net.data(), k.data(), k.data(), &raw), 0);
  NfSurfacePtr s(raw);
  int32_t changed = -1;
  ASSERT_EQ(gr_MaintainDegenCpt(kTol, 0, 2, nullptr, s.get(), &changed), 0);
  EXPECT_EQ(changed, 1);
  std::vector<double> out(net.size());
  ASSERT_EQ(nfGetDbl(s.get(), out.data(), nullptr, nullptr), 0);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const double* p = &out[static_cast<size_t>(i * 3 + 2) * 4];
    EXPECT_DOUBLE_EQ(p[3], w[i]);
    EXPECT_NEAR(p[0] / p[3], 1e-6, 1e-15);
    EXPECT_NEAR(p[1] / p[3], 2.0, 1e-12);
  }
  int32_t u = -9, v = -9;
  ASSERT_EQ(ac_GetNbfPoleFlags(s.get(), &u, &v), 0);
  EXPECT_EQ(u, 0);
  EXPECT_EQ(v, 2);
  // Both flags 0: the net comes back unchanged and nothing counts as changed.
  ASSERT_EQ(gr_MaintainDegenCpt(kTol, 0, 0, nullptr, s.get(), &changed), 0);
  EXPECT_EQ(changed, 0);
  std::vector<double> again(net.size());
  ASSERT_EQ(nfGetDbl(s.get(), again.data(), nullptr, nullptr), 0);
  EXPECT_EQ(again, out);
}

}  // namespace gr_SurfaceBoundaries_test
