// Knot standardising of surfaces: both directions with the polynomial patch
// bounds following, one direction dropping what can no longer be kept, and
// the normalisation entry of the geometry module with its retry.
#include "geometry_core/nf_SurfaceKnotStandard.h"

#include <gtest/gtest.h>

#include <vector>

#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/nf_CachedData.h"
#include "gr_geometry/gr_NormalizeSurface.h"

namespace nf_SurfaceKnotStandard_test {

/// Order 3 in u with knots 2,2,2,3,4,4,4 (two spans), order 2 in v on [5, 7].
NfSurfacePtr TwoSpanSurface() {
  std::vector<double> adCpnt;
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 2; ++j) adCpnt.insert(adCpnt.end(), {double(i), double(j), 0.0, 1.0});
  const double adKnotU[7] = {2, 2, 2, 3, 4, 4, 4};
  const double adKnotV[4] = {5, 5, 7, 7};
  NF_SURFACE* p = nullptr;
  EXPECT_EQ(nfStNURB(3, 2, 4, 2, adCpnt.data(), adKnotU, adKnotV, &p), 0);
  return NfSurfacePtr(p);
}

/// Two u patches over [2, 3] and [3, 4], one v patch over [5, 7].
void AttachPatches(NF_SURFACE* s) {
  ASSERT_EQ(nfAlcSfP(2, 1, 2, 1, &s->plsurf), 0);
  s->plsurf->patch[0].ubgn = 2;
  s->plsurf->patch[0].uend = 3;
  s->plsurf->patch[1].ubgn = 3;
  s->plsurf->patch[1].uend = 4;
  for (int i = 0; i < 2; ++i) {
    s->plsurf->patch[i].vbgn = 5;
    s->plsurf->patch[i].vend = 7;
  }
}

constexpr double kTol[2] = {1e-6, 1e-12};

TEST(nfStdKnt, BothDirectionsMapKnotsAndPatchBounds) {
  const NfSurfacePtr s = TwoSpanSurface();
  AttachPatches(s.get());
  ASSERT_EQ(nfStdKnt(kTol, 2, s.get()), 0);
  const std::vector<double> vecU(s->uknot, s->uknot + 7);
  const std::vector<double> vecV(s->vknot, s->vknot + 4);
  EXPECT_EQ(vecU, (std::vector<double>{0, 0, 0, 0.5, 1, 1, 1}));
  EXPECT_EQ(vecV, (std::vector<double>{0, 0, 1, 1}));
  ASSERT_NE(s->plsurf, nullptr);
  EXPECT_DOUBLE_EQ(s->plsurf->patch[0].ubgn, 0.0);
  EXPECT_DOUBLE_EQ(s->plsurf->patch[0].uend, 0.5);
  EXPECT_DOUBLE_EQ(s->plsurf->patch[1].ubgn, 0.5);
  EXPECT_DOUBLE_EQ(s->plsurf->patch[1].uend, 1.0);
  EXPECT_DOUBLE_EQ(s->plsurf->patch[1].vbgn, 0.0);
  EXPECT_DOUBLE_EQ(s->plsurf->patch[1].vend, 1.0);
}

TEST(nfStdKnt, OneDirectionDropsThePolynomialForm) {
  const NfSurfacePtr s = TwoSpanSurface();
  AttachPatches(s.get());
  ASSERT_EQ(nfStdKnt(kTol, 1, s.get()), 0);
  EXPECT_EQ(s->plsurf, nullptr);
  EXPECT_EQ(s->uknot[3], 3.0) << "u untouched";
  EXPECT_EQ(s->vknot[3], 1.0);
}

TEST(nfStdKnt, RefusalsAndTheRetryForTinyRanges) {
  EXPECT_EQ(nfStdKnt(kTol, 2, nullptr), 11);
  const NfSurfacePtr s = TwoSpanSurface();
  const double adCoarse[2] = {1e-6, 10.0};
  EXPECT_EQ(nfStdKnt(adCoarse, 2, s.get()), 21) << "u range 2 is below the tolerance";
  erClear();

  // A u range of 1e-13 is below the usual 1e-12 but above 1e-16: retried.
  const NfSurfacePtr t = TwoSpanSurface();
  for (int i = 0; i < 7; ++i) t->uknot[i] = 2.0 + (t->uknot[i] - 2.0) * 5e-14;
  EXPECT_EQ(gr_NormalizeSurface(kTol, t.get()), 0);
  EXPECT_NEAR(t->uknot[3], 0.5, 0.01) << "the tiny range is mapped too";
  EXPECT_EQ(t->uknot[6], 1.0);
  const NfSurfacePtr z = TwoSpanSurface();
  for (int i = 0; i < 7; ++i) z->uknot[i] = 2.0;
  EXPECT_EQ(gr_NormalizeSurface(kTol, z.get()), 3) << "a range of 0 is not retried";
  EXPECT_EQ(gr_NormalizeSurface(kTol, nullptr), 1);
  erClear();
}

}  // namespace nf_SurfaceKnotStandard_test
