#include "zuk_topology/ax_GeometryEntryPoints.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "geometry_core/nf_Surface.h"
#include "geometry_core/nf_Tolerance.h"
#include "support/ModelRecordFixture.h"
#include "zuk_access/ax_SpecialTolerances.h"

namespace ax_GeometryEntryPoints_test {

/// The bilinear square [0, 10]² in z = 0; u along x, v along y.
NfSurfacePtr Square() {
  std::vector<double> cpnt;  // v fastest
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 2; ++j) cpnt.insert(cpnt.end(), {10.0 * i, 10.0 * j, 0.0, 1.0});
  const double knots[4] = {0, 0, 1, 1};
  NF_SURFACE* s = nullptr;
  nfStNURB(2, 2, 2, 2, cpnt.data(), knots, knots, &s);
  return NfSurfacePtr(s);
}

struct gm_SfPrp1Test : test::ModelRecordFixture {
  void SetUp() override {
    test::ModelRecordFixture::SetUp();
    const double tol[2] = {1e-6, 1e-12};
    ASSERT_EQ(nfSetTol(tol, 1e-3), 0);
  }
};

TEST_F(gm_SfPrp1Test, ProjectsWithEitherVerifySetting) {
  const NfSurfacePtr s = Square();
  ASSERT_NE(s, nullptr);
  for (int32_t verify : {1, 0}) {
    SCOPED_TRACE(verify);
    ax_SetFlagToVerify2ndDerivativeOnGmSfPrp1(model, verify);
    const double P[3] = {12.0, 4.0, 5.0};
    double foot[3], u = 0, v = 0, dist = 0;
    int32_t flag = -1;
    ASSERT_EQ(gm_SfPrp1(s.get(), P, 0.5, 0.5, foot, &u, &v, &dist, &flag), 0);
    EXPECT_NEAR(u, 1.0, 1e-9);
    EXPECT_NEAR(v, 0.4, 1e-9);
    EXPECT_NEAR(dist, std::hypot(2.0, 5.0), 1e-9);
    EXPECT_EQ(flag, 2);
  }
}

TEST_F(gm_SfPrp1Test, IterationLimitCountsAsSuccess) {
  // A strongly curved cubic Bézier patch on which the core creeps and stops on
  // its iteration limit (-1), with usable outputs.
  static constexpr int kZ[4][4] = {{-9, -9, -1, 4}, {-6, 5, 3, 3}, {3, -7, 5, 2}, {-8, -6, 2, -2}};
  std::vector<double> cpnt;
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) cpnt.insert(cpnt.end(), {1.0 * i, 1.0 * j, 1.0 * kZ[i][j], 1.0});
  const double knots[8] = {0, 0, 0, 0, 1, 1, 1, 1};
  NF_SURFACE* raw = nullptr;
  ASSERT_EQ(nfStNURB(4, 4, 4, 4, cpnt.data(), knots, knots, &raw), 0);
  const NfSurfacePtr s(raw);
  const double P[3] = {0.0, -1.0, 6.0};
  double u = -1, v = -1, dist = -1;
  EXPECT_EQ(gm_SfPrp1(s.get(), P, 1.0, 0.75, nullptr, &u, &v, &dist, nullptr), 0);
  EXPECT_GT(u, 0.0);
  EXPECT_LT(u, 1.0);
  EXPECT_GT(dist, 0.0);
  EXPECT_TRUE(PopAll().empty());
}

TEST_F(gm_SfPrp1Test, FailureKeepsItsCode) {
  const double P[3] = {1.0, 1.0, 1.0};
  double u = 7.0;
  EXPECT_EQ(gm_SfPrp1(nullptr, P, 0.5, 0.5, nullptr, &u, nullptr, nullptr, nullptr), 1);
  EXPECT_EQ(u, 7.0);
}

}  // namespace ax_GeometryEntryPoints_test
