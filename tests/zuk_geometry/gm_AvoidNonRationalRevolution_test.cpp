// Recognition of a rotational surface approximated by a non-rational order-6
// form; every other surface is left alone.
#include "zuk_geometry/gm_AvoidNonRationalRevolution.h"

#include <gtest/gtest.h>

#include <vector>

#include "geometry_core/ac_SurfaceAccessor.h"
#include "geometry_core/nf_Surface.h"

namespace gm_AvoidNonRationalRevolution_test {

constexpr double kTol[3] = {1e-6, 1e-12, 1e-4};

/// A surface of the given type whose rotation direction u has order lOrder on
/// the knots; v is linear.
NfSurfacePtr Surface(int32_t lType, int32_t lOrder, const std::vector<double>& vecKnotsU,
                     int32_t lRational) {
  const auto nu = static_cast<int32_t>(vecKnotsU.size()) - lOrder;
  std::vector<double> vecNet;
  for (int32_t i = 0; i < nu; ++i)
    for (int j = 0; j < 2; ++j) vecNet.insert(vecNet.end(), {1.0 * i, 1.0 * j, 0.0, 1.0});
  const double adKv[4] = {0, 0, 1, 1};
  NF_SURFACE* pzRaw = nullptr;
  EXPECT_EQ(nfStNURB(lOrder, 2, nu, 2, vecNet.data(), vecKnotsU.data(), adKv, &pzRaw), 0);
  EXPECT_EQ(ac_SetNbfType(pzRaw, lType), 0);
  EXPECT_EQ(ac_SetNbfRotationParam(pzRaw, 0), 0);
  EXPECT_EQ(ac_SetNbfRationalFlag(pzRaw, 0, lRational), 0);
  return NfSurfacePtr(pzRaw);
}

TEST(gm_AvoidNonRationalRevolution, LeavesOtherSurfacesAlone) {
  const std::vector<double> vecApprox = {0, 0, 0, 0, 0, 0, 0.5, 0.5, 0.5, 1, 1, 1, 1, 1, 1};
  const std::vector<double> vecSimple = {0, 0, 0, 0, 0, 0, 0.5, 1, 1, 1, 1, 1, 1};
  struct Case {
    const char* what;
    int32_t lType, lOrder;
    std::vector<double> vecKnots;
    int32_t lRational;
    int iStatus;
  };
  const Case cases[] = {
      {"a plane", 1, 6, vecApprox, 0, 0},
      {"a rational cylinder", 2, 6, vecApprox, 1, 0},
      {"a cylinder of order 4", 2, 4, {0, 0, 0, 0, 0.5, 0.5, 0.5, 1, 1, 1, 1}, 0, 0},
      {"an inner knot of multiplicity 1", 4, 6, vecSimple, 0, 0},
      // The approximated turn is recognised; its exact replacement needs the
      // recalculation from the analytic record, which is refused here.
      {"the approximated turn", 6, 6, vecApprox, 0, 21},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    const NfSurfacePtr pzSurf = Surface(k.lType, k.lOrder, k.vecKnots, k.lRational);
    NF_SURFACE* pzNew = nullptr;
    EXPECT_EQ(gm_AvoidNonRationalRevolution(kTol, pzSurf.get(), &pzNew), k.iStatus);
    EXPECT_EQ(pzNew, nullptr);
  }
}

TEST(gm_AvoidNonRationalRevolution, OutputChecks) {
  const NfSurfacePtr pzSurf = Surface(2, 4, {0, 0, 0, 0, 1, 1, 1, 1}, 0);
  EXPECT_EQ(gm_AvoidNonRationalRevolution(kTol, pzSurf.get(), nullptr), 1);
  NF_SURFACE* pzHeld = pzSurf.get();
  EXPECT_EQ(gm_AvoidNonRationalRevolution(kTol, pzSurf.get(), &pzHeld), 2);
  EXPECT_EQ(pzHeld, pzSurf.get());
}

}  // namespace gm_AvoidNonRationalRevolution_test
