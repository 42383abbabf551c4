// Seam proximity of parameter curves on a surface closed in u: along either
// side of the seam, away from it, across it, and at a pole.
#include "gr_geometry/gr_CheckDistancePointAndSurface.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "geometry_core/ac_SurfaceAccessor.h"
#include "geometry_core/er_ErrorStack.h"

namespace gr_CheckDistancePointAndSurface_test {

constexpr double kTol[3] = {1e-6, 1e-12, 1e-4};
// Model length: the seam distance on these unit-sized surfaces.
constexpr double kNear = 1e-3;

struct NfFree {
  void operator()(NF_SURFACE* p) const { nfFreNbf(&p); }
};
using NfPtr = std::unique_ptr<NF_SURFACE, NfFree>;

/// A square prism closed in u, v from z 0 to 1; with bApex the top row
/// collapses to the point (0, 0, 1).
NfPtr Prism(bool bApex) {
  const double aadRing[5][2] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}, {1, 0}};
  std::vector<double> vecNet;
  for (const auto& p : aadRing) {
    vecNet.insert(vecNet.end(), {p[0], p[1], 0.0, 1.0});
    vecNet.insert(vecNet.end(), {bApex ? 0.0 : p[0], bApex ? 0.0 : p[1], 1.0, 1.0});
  }
  const double adKu[7] = {0, 0, 0.25, 0.5, 0.75, 1, 1};
  const double adKv[4] = {0, 0, 1, 1};
  NF_SURFACE* pz = nullptr;
  EXPECT_EQ(nfStNURB(2, 2, 5, 2, vecNet.data(), adKu, adKv, &pz), 0);
  return NfPtr(pz);
}

NwCurvePtr Uv(std::vector<std::array<double, 2>> vecUv) {
  std::vector<double> vecCpnt;
  for (const auto& p : vecUv) vecCpnt.insert(vecCpnt.end(), {p[0], p[1], 0.0, 1.0});
  const auto n = static_cast<int32_t>(vecUv.size());
  std::vector<double> vecKnots = {0, 0};
  for (int32_t i = 1; i < n - 1; ++i) vecKnots.push_back(static_cast<double>(i) / (n - 1));
  vecKnots.insert(vecKnots.end(), {1, 1});
  NW_CURVE* pz = nullptr;
  EXPECT_EQ(nwStNURB2(2, n, vecCpnt.data(), vecKnots.data(), 2, 0, &pz), 0);
  return NwCurvePtr(pz);
}

TEST(ax_CheckDistancePointAndSurface, Cases) {
  struct Case {
    const char* what;
    bool bApex;
    std::vector<std::array<double, 2>> vecUv;
    int32_t bOnSeam;
  };
  const Case cases[] = {
      {"along u = 0", false, {{0, 0}, {0, 1}}, 1},
      {"along u = 1, the seam's other side", false, {{1, 0.2}, {1, 0.9}}, 1},
      {"along u = 0.5", false, {{0.5, 0}, {0.5, 1}}, 0},
      {"across the range, ends on the seam", false, {{0, 0.5}, {1, 0.5}}, 0},
      {"outside the range, clamped onto the seam", false, {{-0.2, 0}, {-0.2, 0.5}, {-0.1, 1}}, 1},
      {"along the seam of a cone", true, {{0, 0}, {0, 1}}, 1},
      {"round the apex only", true, {{0, 1}, {0.5, 1}, {1, 1}}, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    const NfPtr pzSurf = Prism(k.bApex);
    ASSERT_EQ(ac_SetNbfPoleFlag(pzSurf.get(), 1, k.bApex ? 2 : 0), 0);
    const NwCurvePtr pzUvc = Uv(k.vecUv);
    int32_t bOnSeam = -1;
    ASSERT_EQ(ax_CheckDistancePointAndSurface(nullptr, kTol, 0.01, 3.0, kNear, pzSurf.get(), pzUvc.get(), 0,
                                              &bOnSeam),
              0);
    EXPECT_EQ(bOnSeam, k.bOnSeam);
  }
  const NfPtr pzSurf = Prism(false);
  EXPECT_EQ(ax_CheckDistancePointAndSurface(nullptr, kTol, 0.01, 3.0, kNear, pzSurf.get(), nullptr, 0, nullptr), 1);
  erClear();
}

}  // namespace gr_CheckDistancePointAndSurface_test
