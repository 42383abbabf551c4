// Test helper: small NURBS surfaces the B-rep tests attach to their faces.
// Each call makes a new record the caller owns; null (with a test failure) if it cannot.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "geometry_core/nf_Surface.h"

namespace test {

/// S(u, v) = (side·u, side·v, 0) over [0, 1]², bilinear, v fastest in the net.
inline NF_SURFACE* SquarePlaneSurface(double dSide) {
  const double adCpnt[16] = {0, 0, 0, 1, 0, dSide, 0, 1, dSide, 0, 0, 1, dSide, dSide, 0, 1};
  const double adKnot[4] = {0, 0, 1, 1};
  NF_SURFACE* pzSurface = nullptr;
  EXPECT_EQ(nfStNURB(2, 2, 2, 2, adCpnt, adKnot, adKnot, &pzSurface), 0);
  return pzSurface;
}

/// S(u, v) = (u, v, 0) over [0, 1]².
inline NF_SURFACE* UnitPlaneSurface() { return SquarePlaneSurface(1.0); }

/// S(u, v) = (u, v, 2u(1 - u)) over [0, 1]²: a parabolic arch curved in u,
/// whose nearest point to (1/2, y, z > 1/2) is (1/2, y, 1/2).
inline NF_SURFACE* ArchSurface() {
  const double adCpnt[24] = {0, 0, 0, 1, 0, 1, 0, 1, 0.5, 0, 1, 1, 0.5, 1, 1, 1, 1, 0, 0, 1, 1, 1, 0, 1};
  const double adKnotU[6] = {0, 0, 0, 1, 1, 1};
  const double adKnotV[4] = {0, 0, 1, 1};
  NF_SURFACE* pzSurface = nullptr;
  EXPECT_EQ(nfStNURB(3, 2, 3, 2, adCpnt, adKnotU, adKnotV, &pzSurface), 0);
  return pzSurface;
}

/// A square prism closed in u: the u rows run round (1,0), (0,1), (-1,0),
/// (0,-1) back to (1,0) (perimeter 4 sqrt 2), v goes up from z 0 to 1.
inline NF_SURFACE* ClosedSquarePrism() {
  const double aadRing[5][2] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}, {1, 0}};
  std::vector<double> vecNet;
  for (const auto& p : aadRing) {
    for (int j = 0; j < 2; ++j) vecNet.insert(vecNet.end(), {p[0], p[1], double(j), 1.0});
  }
  const double adKu[7] = {0, 0, 0.25, 0.5, 0.75, 1, 1};
  const double adKv[4] = {0, 0, 1, 1};
  NF_SURFACE* pz = nullptr;
  EXPECT_EQ(nfStNURB(2, 2, 5, 2, vecNet.data(), adKu, adKv, &pz), 0);
  return pz;
}

}  // namespace test
