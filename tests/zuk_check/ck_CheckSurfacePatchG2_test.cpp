// The patch G2 check of a trimmed surface: which knot lines it records, and the
// attribute it leaves for the clean-up passes to read back.
#include "zuk_check/ck_CheckSurfacePatchG2.h"

#include <gtest/gtest.h>

#include "geometry_core/nf_Surface.h"
#include "support/BrepWorld.h"
#include "support/SurfaceFixtures.h"
#include "zuk_check/ck_ElementMustBeChecked.h"
#include "zuk_check/ck_ElementMustBeCheckedByRestriction.h"
#include "zuk_check/ck_GetErrorInfoSurfacePatchG2.h"
#include "zuk_element/ax_GetElmRelatedAttribute.h"
#include "zuk_utility/ax_free.h"

namespace ck_CheckSurfacePatchG2_test {

using test::BrepWorld;

// Parameter space: the knot comes back as stored.
constexpr double kParamTol = 1e-12;

/// z = f(u) with f quadratic in two pieces that meet with the same tangent at
/// u = 0.5: flat below, curved above, so the curvature jumps across that line.
NF_SURFACE* CurvatureJumpSurface() {
  const double adX[4] = {0.0, 0.25, 0.75, 1.0};
  const double adZ[4] = {0.0, 0.0, 0.0, 0.5};
  double adCpnt[32] = {};
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 2; ++j) {
      double* const p = adCpnt + 4 * (2 * i + j);
      p[0] = adX[i];
      p[1] = j;
      p[2] = adZ[i];
      p[3] = 1.0;
    }
  }
  const double adKnotU[7] = {0, 0, 0, 0.5, 1, 1, 1};
  const double adKnotV[4] = {0, 0, 1, 1};
  NF_SURFACE* p = nullptr;
  EXPECT_EQ(nfStNURB(3, 2, 4, 2, adCpnt, adKnotU, adKnotV, &p), 0);
  return p;
}

class PatchG2 : public ::testing::Test {
 protected:
  void SetUp() override {
    w.zWorld.pzModel->adTolerance[0] = 0.01;
    w.zWorld.pzModel->adTolerance[1] = 1e-12;
    w.zWorld.pzModel->adTolerance[2] = 0.005;
  }
  _AX_TSUR* TSurOn(NF_SURFACE* pzSurf) {
    const auto pzTSur = w.AddTSur();
    pzTSur->GetSurface()->ModifySurface().Attach(pzSurf);
    w.AddFace(pzTSur);
    return pzTSur.GetHeader();
  }
  static int ErrorCount(_AX_TSUR* pzTSur) {
    int n = -1;
    _AX_ATTRIBUTE** apzAttr = nullptr;
    EXPECT_EQ(ax_GetElmRelatedAttribute(pzTSur, kCkSurfacePatchG2, &n, &apzAttr), 0);
    ax_free(&apzAttr);
    return n;
  }
  BrepWorld w;
};

TEST_F(PatchG2, RecordsTheKnotLineWhoseMeasureLiesInTheRange) {
  _AX_TSUR* const pzTSur = TSurOn(CurvatureJumpSurface());
  const double adThreshold[4] = {0.01, 1.0, 0.0, 3.0};
  int bFound = -1;
  ASSERT_EQ(ck_CheckSurfacePatchG2(pzTSur, adThreshold, &bFound), 0);
  EXPECT_EQ(bFound, 1);

  int n = 0;
  _AX_ATTRIBUTE** apzAttr = nullptr;
  ASSERT_EQ(ax_GetElmRelatedAttribute(pzTSur, kCkSurfacePatchG2, &n, &apzAttr), 0);
  ASSERT_EQ(n, 1);
  _AX_TSUR* pzOn = nullptr;
  int nEntry = 0;
  int* aiDirection = nullptr;
  double* adParameter = nullptr;
  double* adGap = nullptr;
  ASSERT_EQ(ck_GetErrorInfoSurfacePatchG2(apzAttr[0], &pzOn, &nEntry, &aiDirection, &adParameter, &adGap), 0);
  ax_free(&apzAttr);
  EXPECT_EQ(pzOn, pzTSur);
  ASSERT_EQ(nEntry, 1);
  EXPECT_EQ(aiDirection[0], 0);
  EXPECT_NEAR(adParameter[0], 0.5, kParamTol);
  const double dMeasure = adGap[0];
  EXPECT_GT(dMeasure, 0.0);
  EXPECT_LE(dMeasure, 3.0);
  ax_free(&aiDirection);
  ax_free(&adParameter);
  ax_free(&adGap);

  // The bounds are exclusive: a measure equal to either bound is not recorded.
  const double aadBound[2][2] = {{0.0, dMeasure}, {dMeasure, 3.0}};
  for (const auto& adBound : aadBound) {
    const double adTight[4] = {0.01, 1.0, adBound[0], adBound[1]};
    bFound = -1;
    ASSERT_EQ(ck_CheckSurfacePatchG2(pzTSur, adTight, &bFound), 0);
    EXPECT_EQ(bFound, 0);
  }
  EXPECT_EQ(ErrorCount(pzTSur), 1);
}

TEST_F(PatchG2, SmoothSurfaceAndRefusals) {
  _AX_TSUR* const pzTSur = TSurOn(test::ArchSurface());
  const double adThreshold[4] = {0.01, 1.0, 0.0, 3.0};
  int bFound = -1;
  ASSERT_EQ(ck_CheckSurfacePatchG2(pzTSur, adThreshold, &bFound), 0);
  EXPECT_EQ(bFound, 0);
  EXPECT_EQ(ErrorCount(pzTSur), 0);

  EXPECT_EQ(ck_CheckSurfacePatchG2(pzTSur, adThreshold, nullptr), 1);
  bFound = -1;
  EXPECT_EQ(ck_CheckSurfacePatchG2(w.AddTSur().GetHeader(), adThreshold, &bFound), 13) << "no geometry";
  EXPECT_EQ(bFound, 0);
}

TEST_F(PatchG2, SurfacesTheGateLeavesOutAreNotMeasured) {
  struct Restore {
    ~Restore() {
      ax_SetCheckedModifyNum(-1);
      ch_SetFlagRestrictionForSurface(0);
    }
  } zRestore;
  const auto pzTSur = w.AddTSur();
  pzTSur->GetSurface()->ModifySurface().Attach(CurvatureJumpSurface());
  w.AddFace(pzTSur);
  pzTSur->SetModifyNumber(2);
  pzTSur->GetSurface()->SetModifyNumber(3);
  const double adThreshold[4] = {0.01, 1.0, 0.0, 3.0};

  // Checked since its last modification (own 2 + surface 3).
  ax_SetCheckedModifyNum(5);
  int bFound = -1;
  ASSERT_EQ(ck_CheckSurfacePatchG2(pzTSur.GetHeader(), adThreshold, &bFound), 0);
  EXPECT_EQ(bFound, 0);
  EXPECT_EQ(ErrorCount(pzTSur.GetHeader()), 0);
  ax_SetCheckedModifyNum(-1);

  // Only surfaces without faces are wanted.
  ASSERT_EQ(ch_SetFlagRestrictionForSurface(1), 0);
  bFound = -1;
  ASSERT_EQ(ck_CheckSurfacePatchG2(pzTSur.GetHeader(), adThreshold, &bFound), 0);
  EXPECT_EQ(bFound, 0);
  EXPECT_EQ(ErrorCount(pzTSur.GetHeader()), 0);
  ASSERT_EQ(ch_SetFlagRestrictionForSurface(0), 0);

  // A defect already recorded does not keep the surface out: the check asks
  // without its category, so a second run records it again.
  for (int iRun = 1; iRun <= 2; ++iRun) {
    SCOPED_TRACE(iRun);
    bFound = -1;
    ASSERT_EQ(ck_CheckSurfacePatchG2(pzTSur.GetHeader(), adThreshold, &bFound), 0);
    EXPECT_EQ(bFound, 1);
    EXPECT_EQ(ErrorCount(pzTSur.GetHeader()), iRun);
  }

  // The gate cannot decide for a TSur without a surface element.
  bFound = -1;
  EXPECT_EQ(ck_CheckSurfacePatchG2(w.Make<kfc::KxmBrepTSurface>().GetHeader(), adThreshold, &bFound), 12);
  EXPECT_EQ(bFound, 0);
}

}  // namespace ck_CheckSurfacePatchG2_test
