// Parameter steps of a whole surface for a 3D length, from its control net.
#include "geometry_core/ft_DstPrm.h"

#include <gtest/gtest.h>

#include <cmath>

#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/nf_Surface.h"
#include "geometry_core/nf_Tolerance.h"

namespace ft_DstPrm_test {

/// A plane patch 10 long in u and 2 in v over [0, 2] x [0, 1]; the middle u
/// row of control points bends out of the plane on one side only.
NF_SURFACE* Patch(double dBend) {
  const double adCpnt[24] = {0, 0, 0, 1, 0, 2, 0, 1, 5, 0, dBend, 1, 5, 2, 0, 1, 10, 0, 0, 1, 10, 2, 0, 1};
  const double adKu[6] = {0, 0, 0, 2, 2, 2}, adKv[4] = {0, 0, 1, 1};
  NF_SURFACE* pzSurf = nullptr;
  EXPECT_EQ(nfStNURB(3, 2, 3, 2, adCpnt, adKu, adKv, &pzSurf), 0);
  return pzSurf;
}

TEST(ftDstPrm, LongestRowAndColumnSetTheSteps) {
  const double adTol[2] = {1e-6, 1e-12};
  nfSetTol(adTol, 1e-4);
  NF_SURFACE* pzSurf = Patch(12.0);
  double du = -1, dv = -1;
  ASSERT_EQ(ftDstPrm(pzSurf, 1.0, &du, &dv), 0);
  // Longest row: the bent one, 13 + 13 over u length 2; longest column: the
  // middle one from (5, 0, 12) to (5, 2, 0) over v length 1.
  EXPECT_DOUBLE_EQ(du, 0.7 * 2.0 / 26.0);
  EXPECT_DOUBLE_EQ(dv, 0.7 * 1.0 / std::sqrt(148.0));
  ASSERT_EQ(ftDstPrm(pzSurf, 0.0, &du, &dv), 0);
  EXPECT_EQ(du, 0.0);
  EXPECT_EQ(dv, 0.0);
  du = dv = 5;
  EXPECT_EQ(ftDstPrm(pzSurf, -1.0, &du, &dv), 2);
  EXPECT_EQ(du, 0.0);
  EXPECT_EQ(ftDstPrm(nullptr, 1.0, &du, &dv), 1);
  nfFreNbf(&pzSurf);
  erClear();
}

}  // namespace ft_DstPrm_test
