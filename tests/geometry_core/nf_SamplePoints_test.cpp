#include "geometry_core/nf_SamplePoints.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "GeoFixtures.h"
#include "geometry_core/ac_SurfaceAccessor.h"
#include "support/ErTestSupport.h"

namespace nf_SamplePoints_test {

/// A rational, curved bicubic-by-quadratic surface over two u spans and two v
/// spans, with its polynomial form.
test::SurfacePtr MakeWavySurface() {
  test::SurfacePtr s = test::MakeSurface(
      4, 3, 5, 4,
      [](int i, int j) {
        return std::vector<double>{double(i), double(j), std::sin(i + 0.7 * j), 1.0 + 0.1 * j};
      },
      {0, 0, 0, 0, .5, 1, 1, 1, 1}, {0, 0, 0, .4, 1, 1, 1});
  EXPECT_EQ(ac_PrepareNbfPolynomial(s.get()), 0);
  return s;
}

/// The Cartesian point of grid entry k.
std::vector<double> Cartesian(const std::vector<double>& grid, std::size_t k) {
  const double* q = grid.data() + 4 * k;
  return {q[0] / q[3], q[1] / q[3], q[2] / q[3]};
}

TEST(nf_SamplePoints, GridOverSeveralPatchesMatchesEvaluation) {
  test::ScopedTolerance tol;
  test::SurfacePtr s = MakeWavySurface();
  ASSERT_NE(s->plsurf, nullptr);
  // 0.5 and 0.4 lie on patch borders: they go to the lower patch, evaluated at its end.
  const std::vector<double> u = {0.0, 0.2, 0.5, 0.7, 1.0};
  const std::vector<double> v = {0.1, 0.4, 0.9};
  std::vector<double> work(4 * u.size() * v.size()), out(work.size());
  for (int fallback : {1, 0}) {
    ASSERT_EQ(nfGenerateSamplePointInSurf(test::kTol, fallback, s.get(), 5, u.data(), 3, v.data(),
                                          work.data(), out.data()),
              0);
    for (std::size_t i = 0; i < u.size(); ++i) {
      for (std::size_t j = 0; j < v.size(); ++j) {
        double p[3];
        ASSERT_EQ(nfGtPtVc(test::kTol, 0, u[i], v[j], s.get(), p, nullptr, nullptr), 0);
        const std::vector<double> q = Cartesian(out, i * v.size() + j);
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(q[k], p[k], 1e-12);
      }
    }
  }
  // Without the form, the fall-back evaluation gives the same points with w = 1.
  nfFreSfP(&s->plsurf);
  std::vector<double> plain(out.size());
  ASSERT_EQ(nfGenerateSamplePointInSurf(test::kTol, 1, s.get(), 5, u.data(), 3, v.data(),
                                        work.data(), plain.data()),
            0);
  for (std::size_t k = 0; k < u.size() * v.size(); ++k) {
    EXPECT_EQ(plain[4 * k + 3], 1.0);
    const std::vector<double> q = Cartesian(out, k);
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(plain[4 * k + c], q[c], 1e-12);
  }
  test::ScopedErrorRecord errors;
  EXPECT_EQ(nfGenerateSamplePointInSurf(test::kTol, 0, s.get(), 5, u.data(), 3, v.data(),
                                        work.data(), plain.data()),
            -1);
}

TEST(nf_SamplePoints, TransposedGridGivesTheSamePoints) {
  test::ScopedTolerance tol;
  test::SurfacePtr s = MakeWavySurface();
  const NF_PLSURF* form = s->plsurf;
  const NF_PATCH& patch = form->patch[0];
  const double s1[1] = {0.3};
  const double t5[5] = {0.0, 0.25, 0.5, 0.75, 1.0};
  double a[4 * 5], b[4 * 5];
  st_EvalPolynomialPatchGrid(&patch, 1, (form->udeg + 1) * (form->vdeg + 1), form->udeg + 1,
                             form->vdeg + 1, 1, s1, 5, t5, a);
  for (int k = 0; k < 5; ++k) {
    const double sk[1] = {t5[k]};
    // Each s value alone, so the other collapse order runs.
    st_EvalPolynomialPatchGrid(&patch, 1, (form->udeg + 1) * (form->vdeg + 1), form->udeg + 1,
                               form->vdeg + 1, 1, s1, 1, sk, b + 4 * k);
  }
  for (int k = 0; k < 20; ++k) EXPECT_NEAR(a[k], b[k], 1e-13);
}

TEST(nf_SamplePoints, PatchRefusals) {
  test::ScopedTolerance tol;
  test::ScopedErrorRecord errors;
  test::SurfacePtr s = MakeWavySurface();
  const double in[2] = {0.1, 0.2};
  const double beyond[2] = {0.1, 0.6};
  const double slackOut[2] = {0.1, 0.5 + 1e-13};
  const double nan[2] = {0.1, std::nan("")};
  double out[4 * 4];
  struct Case {
    const char* what;
    int32_t iu;
    const double* u;
    int status;
  };
  const Case cases[] = {
      {"inside", 0, in, 0},
      {"up to the slack outside", 0, slackOut, 0},
      {"into the next patch", 0, beyond, 12},
      {"not a number", 0, nan, 12},
      {"patch index", 2, in, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(nfGenerateSamplePointInPatch2(test::kTol, s.get(), 0, c.iu, 2, c.u, 0, 2, in, out),
              c.status);
  }
  int32_t index = -1;
  EXPECT_EQ(nfGetPatchIndexFromParam(test::kTol, 1, s->plsurf, 0.4, &index), 0);
  EXPECT_EQ(index, 0);
  EXPECT_EQ(nfGetPatchIndexFromParam(test::kTol, 1, s->plsurf, 1.1, &index), 3);
}

TEST(nf_SamplePoints, PatchStartPoint) {
  test::ScopedTolerance tol;
  test::ScopedErrorRecord errors;
  test::SurfacePtr s = MakeWavySurface();
  double p[3], u = -1, v = -1, d = -1;
  // Without P: the first sample, distance 0. Span (4, 3) is the second u patch
  // [0.5, 1] and the second v patch [0.4, 1].
  ASSERT_EQ(nfPchStPt(s.get(), nullptr, 4, 3, p, &u, &v, &d), 0);
  EXPECT_DOUBLE_EQ(u, 0.625);
  EXPECT_DOUBLE_EQ(v, 0.55);
  EXPECT_EQ(d, 0.0);

  // At the middle sample's point: that sample, distance 0.
  double mid[3];
  ASSERT_EQ(nfSfVect(s.get(), 0.75, 0.7, 0, mid, nullptr, nullptr), 0);
  ASSERT_EQ(nfPchStPt(s.get(), mid, 4, 3, p, &u, &v, &d), 0);
  EXPECT_DOUBLE_EQ(u, 0.75);
  EXPECT_DOUBLE_EQ(v, 0.7);
  EXPECT_NEAR(d, 0.0, 1e-12);

  const double far[3] = {1e7, 0, 0};
  ASSERT_EQ(nfPchStPt(s.get(), far, 4, 3, p, &u, &v, &d), 0);
  EXPECT_EQ(u, 0.0);
  EXPECT_EQ(v, 0.0);
  EXPECT_EQ(d, 1e6);

  // Span 0 is the empty span of the clamped start knots.
  EXPECT_EQ(nfPchStPt(s.get(), nullptr, 0, 3, p, &u, &v, &d), 8);
  EXPECT_EQ(nfPchStPt(s.get(), nullptr, 8, 3, p, &u, &v, &d), 3);
  EXPECT_EQ(nfPchStPt(s.get(), nullptr, 4, -1, p, &u, &v, &d), 4);
  EXPECT_EQ(nfPchStPt(nullptr, nullptr, 4, 3, p, &u, &v, &d), 2);
}

}  // namespace nf_SamplePoints_test
