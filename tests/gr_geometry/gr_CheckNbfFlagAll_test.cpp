// Rational flags decided from the weights or by the core, and the check that
// settles every undecided flag of a surface record while keeping decided ones.
#include "gr_geometry/gr_CheckNbfFlagAll.h"

#include <gtest/gtest.h>

#include <array>

#include "geometry_core/ac_SurfaceAccessor.h"
#include "geometry_core/er_ErrorStack.h"
#include "zuk_geometry/gm_FitSurfaceToConstraintCurves.h"

namespace gr_CheckNbfFlagAll_test {

constexpr double kTol[3] = {1e-6, 1e-12, 1e-4};

/// The bilinear patch (10u, 10v, 0) with weights w[i][j] (u index i, v index j).
NF_SURFACE* Patch(const std::array<std::array<double, 2>, 2>& w) {
  double adNet[16] = {};
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 2; ++j) {
      double* const p = adNet + (i * 2 + j) * 4;
      p[0] = 10.0 * i * w[i][j];
      p[1] = 10.0 * j * w[i][j];
      p[2] = 0.0;
      p[3] = w[i][j];
    }
  const double adKnot[4] = {0, 0, 1, 1};
  NF_SURFACE* pzSurf = nullptr;
  EXPECT_EQ(nfStNURB(2, 2, 2, 2, adNet, adKnot, adKnot, &pzSurf), 0);
  return pzSurf;
}

void Unset(NF_SURFACE* pzSurf) {
  for (int32_t d = 0; d < 2; ++d) {
    ASSERT_EQ(ac_SetNbfRationalFlag(pzSurf, d, -1), 0);
    ASSERT_EQ(ac_SetNbfCloseFlag(pzSurf, d, -1), 0);
    ASSERT_EQ(ac_SetNbfPoleFlag(pzSurf, d, -1), 0);
  }
}

TEST(gr_CheckNbfRational2, DecidedFromTheWeights) {
  struct Case {
    const char* what;
    std::array<std::array<double, 2>, 2> w;
    int32_t iWantU, iWantV;
  };
  const Case cases[] = {
      {"all weights 1", {{{1, 1}, {1, 1}}}, 0, 0},
      {"all weights 1.5", {{{1.5, 1.5}, {1.5, 1.5}}}, 1, 1},
      {"weights vary along u only", {{{1, 1}, {2, 2}}}, 1, 0},
      {"weights vary along v only", {{{1, 2}, {1, 2}}}, 0, 1},
      {"within the tolerance of 1", {{{1 + 1e-14, 1}, {1, 1 - 1e-14}}}, 0, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    NF_SURFACE* pzSurf = Patch(k.w);
    Unset(pzSurf);
    int32_t iU = 9, iV = 9;
    ASSERT_EQ(gr_CheckNbfRational2(kTol, pzSurf, 0, &iU, &iV), 0);
    EXPECT_EQ(iU, k.iWantU);
    EXPECT_EQ(iV, k.iWantV);
    int32_t iStored = 9;
    ASSERT_EQ(ac_GetNbfRational(pzSurf, 1, &iStored), 0);
    EXPECT_EQ(iStored, k.iWantV);
    nfFreNbf(&pzSurf);
  }
}

TEST(gr_CheckNbfRational2, DecidedFlagsStayAndOneUnsetFlagRedecidesBoth) {
  NF_SURFACE* pzSurf = Patch({{{1, 1}, {2, 2}}});
  ASSERT_EQ(ac_SetNbfRationalFlag(pzSurf, 0, 0), 0);
  ASSERT_EQ(ac_SetNbfRationalFlag(pzSurf, 1, 1), 0);
  int32_t iU = 9, iV = 9;
  ASSERT_EQ(gr_CheckNbfRational(kTol, pzSurf, &iU, &iV), 0);
  EXPECT_EQ(iU, 0) << "a decided flag is returned as it stands";
  EXPECT_EQ(iV, 1);
  ASSERT_EQ(ac_SetNbfRationalFlag(pzSurf, 1, -1), 0);
  ASSERT_EQ(gr_CheckNbfRational2(kTol, pzSurf, 0, &iU, &iV), 0);
  EXPECT_EQ(iU, 1);
  EXPECT_EQ(iV, 0);
  nfFreNbf(&pzSurf);
  EXPECT_EQ(gr_CheckNbfRational2(kTol, nullptr, 0, nullptr, nullptr), 11);
  erClear();
}

TEST(gr_CheckNbfFlagAll, SettlesUndecidedFlagsAndKeepsDecidedOnes) {
  NF_SURFACE* pzSurf = Patch({{{1, 1}, {1, 1}}});
  Unset(pzSurf);
  ASSERT_EQ(gm_CheckNbfFlagAll(kTol, kTol[2], pzSurf), 0);
  for (int32_t d = 0; d < 2; ++d) {
    SCOPED_TRACE(d);
    int32_t iCls = 9, iPole = 9, iRat = 9;
    ASSERT_EQ(ac_GetNbfOpnCls(pzSurf, d, &iCls), 0);
    ASSERT_EQ(ac_GetNbfPoleFlag(pzSurf, d, &iPole), 0);
    ASSERT_EQ(ac_GetNbfRational(pzSurf, d, &iRat), 0);
    EXPECT_EQ(iCls, 0);
    EXPECT_EQ(iPole, 0);
    EXPECT_EQ(iRat, 0);
  }
  // Decided flags are kept even against the geometry; only a tangent-
  // continuous closure is rewritten as closed.
  ASSERT_EQ(ac_SetNbfCloseFlag(pzSurf, 0, 2), 0);
  ASSERT_EQ(ac_SetNbfPoleFlag(pzSurf, 1, 3), 0);
  ASSERT_EQ(ac_SetNbfRationalFlag(pzSurf, 0, 1), 0);
  ASSERT_EQ(gr_CheckNbfFlagAll(kTol, kTol[2], pzSurf), 0);
  int32_t iFlag = 9;
  ASSERT_EQ(ac_GetNbfOpnCls(pzSurf, 0, &iFlag), 0);
  EXPECT_EQ(iFlag, 1);
  ASSERT_EQ(ac_GetNbfPoleFlag(pzSurf, 1, &iFlag), 0);
  EXPECT_EQ(iFlag, 3);
  ASSERT_EQ(ac_GetNbfRational(pzSurf, 0, &iFlag), 0);
  EXPECT_EQ(iFlag, 1);
  nfFreNbf(&pzSurf);
  EXPECT_EQ(gr_CheckNbfFlagAll(kTol, kTol[2], nullptr), 11);
  erClear();
}

}  // namespace gr_CheckNbfFlagAll_test
