// Test helper: small NURBS surfaces the B-rep tests attach to their faces.
// Each call makes a new record the caller owns; null (with a test failure) if it cannot.
#pragma once

#include <gtest/gtest.h>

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

}  // namespace test
