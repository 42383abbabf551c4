// The frame-to-frame matrix, knot normalisation of surfaces, the line and circle
// entry constructors, the query of a surface's analytic form and the vector-
// instruction switch.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "GeoFixtures.h"
#include "geometry_core/ac_CreateAnalytic.h"
#include "geometry_core/ac_SurfaceAccessor.h"
#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/nf_Analytic.h"
#include "geometry_core/nf_AnalyticForm.h"
#include "geometry_core/nf_NrmPrm.h"
#include "geometry_core/nh_VectorOperation.h"
#include "geometry_core/nw_Analytic.h"
#include "geometry_core/nw_Transform.h"
#include "support/ErTestSupport.h"

namespace nw_FrameTransform_test {

using test::kTol;

std::vector<double> Apply(const double m[16], std::vector<double> p) {
  std::vector<double> out(3, 0.0);
  for (int i = 0; i < 3; ++i) out[i] = m[i * 4] * p[0] + m[i * 4 + 1] * p[1] + m[i * 4 + 2] * p[2] + m[i * 4 + 3];
  return out;
}

TEST(CreateTransformMatrix, FramesOntoFrames) {
  const double o[3] = {1, 2, 3}, x[3] = {2, 0, 0}, y[3] = {0, 5, 0};
  const double moved[3] = {4, 6, 8};
  const double yOblique[3] = {3, 1, 0};  // only its part across x counts
  double m[16];
  ASSERT_EQ(CreateTransformMatrix(kTol, o, x, y, o, x, yOblique, 1.0, m), 0);
  for (int i = 0; i < 16; ++i) EXPECT_NEAR(m[i], i % 5 == 0 ? 1.0 : 0.0, 1e-15) << i;
  ASSERT_EQ(CreateTransformMatrix(kTol, o, x, y, moved, x, y, 1.0, m), 0);
  const std::vector<double> p = Apply(m, {1, 1, 1});
  EXPECT_NEAR(p[0], 4.0, 1e-14);
  EXPECT_NEAR(p[1], 5.0, 1e-14);
  EXPECT_NEAR(p[2], 6.0, 1e-14);
  // Frame 2 turned by 90° about z, scale 2: frame-1 x becomes frame-2 x, i.e. world y.
  const double x2[3] = {0, 1, 0}, y2[3] = {-1, 0, 0};
  ASSERT_EQ(CreateTransformMatrix(kTol, o, x, y, o, x2, y2, 2.0, m), 0);
  const std::vector<double> q = Apply(m, {2, 2, 3});
  EXPECT_NEAR(q[0], 1.0, 1e-14);
  EXPECT_NEAR(q[1], 4.0, 1e-14);
  EXPECT_NEAR(q[2], 3.0, 1e-14);

  const test::ScopedErrorRecord record;
  const double zero[3] = {0, 0, 0};
  double untouched[16] = {7};
  EXPECT_EQ(CreateTransformMatrix(kTol, o, x, zero, o, x, y, 1.0, untouched), 3);
  EXPECT_EQ(CreateTransformMatrix(kTol, o, x, x, o, x, y, 1.0, untouched), 5);
  EXPECT_EQ(untouched[0], 7);
}

TEST(nfNrmPrm, MapsKnotsOntoUnitRange) {
  const test::ScopedTolerance tolerance;
  const auto s = test::MakeSurface(
      2, 2, 3, 2, [](int i, int j) { return std::vector<double>{1.0 * i, 1.0 * j, i * j * 1.0, 1.0}; },
      {2, 2, 3, 6, 6}, {-1, -1, 1, 1});
  NF_SURFACE* out = nullptr;
  ASSERT_EQ(nfNrmPrm(s.get(), &out), 0);
  const test::SurfacePtr n(out);
  EXPECT_EQ(std::vector<double>(n->uknot, n->uknot + 5), (std::vector<double>{0, 0, 0.25, 1, 1}));
  EXPECT_EQ(std::vector<double>(n->vknot, n->vknot + 4), (std::vector<double>{0, 0, 1, 1}));
  EXPECT_EQ(std::vector<double>(n->cpnt, n->cpnt + 24), std::vector<double>(s->cpnt, s->cpnt + 24));
  EXPECT_EQ(n->type, -1);

  const test::ScopedErrorRecord record;
  const auto flat = test::MakeSurface(
      2, 2, 2, 2, [](int i, int j) { return std::vector<double>{1.0 * i, 1.0 * j, 0, 1.0}; },
      {0, 0, 1, 1}, {0, 0, 1, 1});
  for (int k = 0; k < 4; ++k) flat->vknot[k] = 0.5;
  NF_SURFACE* none = nullptr;
  EXPECT_EQ(nfNrmPrm(flat.get(), &none), 3);
  EXPECT_EQ(none, nullptr);
  EXPECT_EQ(nfNrmPrm(nullptr, &none), 1);
}

TEST(ac_CreateLine2, NormaliseFlag) {
  const test::ScopedTolerance tolerance;
  const double o[3] = {1, 2, 3}, d[3] = {0, 3, 4}, zero[3] = {0, 0, 0};
  NW_LINE* line = nullptr;
  ASSERT_EQ(ac_CreateLine(o, d, 0.0, 5.0, &line), 0);
  EXPECT_NEAR(line->dirvec[1], 0.6, 1e-15);
  EXPECT_EQ(line->type, 1);
  EXPECT_EQ(line->tend, 5.0);
  void* p = line;
  nwFreGeo(&p);
  line = nullptr;
  ASSERT_EQ(ac_CreateLine2(o, d, 0, 0.0, 5.0, &line), 0);
  EXPECT_EQ(line->dirvec[2], 4.0);
  p = line;
  nwFreGeo(&p);
  const test::ScopedErrorRecord record;
  line = nullptr;
  EXPECT_NE(ac_CreateLine(o, zero, 0.0, 1.0, &line), 0);
  EXPECT_EQ(line, nullptr);
  EXPECT_EQ(ac_CreateLine(o, d, 0.0, 1.0, nullptr), 1);
  NW_CIRCLE* circle = nullptr;
  const double u[3] = {2, 0, 0}, v[3] = {0, 2, 0};
  ASSERT_EQ(ac_CreateCircle(o, u, v, 3.0, 0.0, 1.0, &circle), 0);
  EXPECT_EQ(circle->u_vec[0], 1.0);
  p = circle;
  nwFreGeo(&p);
}

TEST(nfGetGeo, TypeExistenceAndCopy) {
  const auto s = test::MakeSurface(
      2, 2, 2, 2, [](int i, int j) { return std::vector<double>{1.0 * i, 1.0 * j, 0, 1.0}; },
      {0, 0, 1, 1}, {0, 0, 1, 1});
  int32_t type = 0, exists = -1;
  void* copy = nullptr;
  ASSERT_EQ(nfGetGeo(s.get(), &type, &exists, &copy), 0);
  EXPECT_EQ(exists, 0);
  EXPECT_EQ(copy, nullptr);
  const double o[3] = {0, 0, 0}, x[3] = {1, 0, 0}, y[3] = {0, 1, 0}, n[3] = {0, 0, 1};
  NF_PLANE* form = nullptr;
  ASSERT_EQ(nfSetPln(o, x, y, n, 0.0, 1.0, 0.0, 1.0, &form), 0);
  s->type = NF_TYPE_PLANE;
  ASSERT_EQ(ac_SetNbfPlane(s.get(), form), 0);
  ASSERT_EQ(nfGetGeo(s.get(), &type, &exists, &copy), 0);
  EXPECT_EQ(type, NF_TYPE_PLANE);
  EXPECT_EQ(exists, 1);
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, s->sfgeom);
  EXPECT_EQ(static_cast<NF_PLANE*>(copy)->n_vec[2], 1.0);
  nfFreGeo(&copy);
  const test::ScopedErrorRecord record;
  EXPECT_EQ(nfGetGeo(s.get(), &type, nullptr, nullptr), 3);
  EXPECT_EQ(nfGetGeo(nullptr, &type, &exists, nullptr), 1);
}

TEST(st_GetVectorOperationFlags, EnvironmentSwitchTurnsThemOff) {
  int32_t first = 7, second = 7;
  {
    const test::ScopedEnvVar off("XQ_NOT_USE_VECTOR_OPERATION", "1");
    st_GetVectorOperationFlags(&first, &second);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 0);
  }
  const test::ScopedEnvVar on("XQ_NOT_USE_VECTOR_OPERATION", "0");
  st_GetVectorOperationFlags(&first, &second);
  EXPECT_EQ(first, 0);
#if defined(__x86_64__)
  EXPECT_EQ(second, 1);  // every x86-64 processor has SSE2
#endif
  st_GetVectorOperationFlags(nullptr, &second);
}

}  // namespace nw_FrameTransform_test
