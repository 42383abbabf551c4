// Cutting a NURBS surface down to a parameter box: the piece keeps the shape
// of the surface over the box, on the same parameter values.
#include "zuk_geometry/gm_TrimSurface.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "CreaseSurfaces.h"
#include "zuk_geometry/ax_sfvect.h"
#include "zuk_geometry/gm_GetSurfParamRange.h"

namespace {

/// A bicubic, non-planar surface with interior knots in both directions.
NfSurfacePtr Bicubic() {
  return test::MakeSurface(
      4, 4, test::Knots(4, {0.25, 0.5, 0.75}), test::Knots(4, {0.4, 0.6}), [](int i, int j) {
        return std::array<double, 3>{i * 1.0, j * 1.0, std::sin(i * 0.7) * std::cos(j * 0.9)};
      });
}

/// A rational biquadratic surface: weights vary over the net.
NfSurfacePtr Rational() {
  const std::vector<double> ku = test::Knots(3, {0.5});
  const std::vector<double> kv = test::Knots(3, {});
  std::vector<double> net;
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 3; ++j)
      net.insert(net.end(), {i * 1.0, j * 1.0, (i + j) % 2 * 0.5, 1.0 + 0.3 * ((i * 3 + j) % 4)});
  NF_SURFACE* raw = nullptr;
  EXPECT_EQ(nfStNURB(3, 3, 4, 3, net.data(), ku.data(), kv.data(), &raw), 0);
  return NfSurfacePtr(raw);
}

std::array<double, 3> At(NF_SURFACE* s, double u, double v) {
  const double tol[3] = {1e-4, 1e-12, 1e-3};
  std::array<double, 3> p{};
  EXPECT_EQ(ax_sfvect(tol, 0, u, v, s, p.data(), nullptr, nullptr), 0);
  return p;
}

}  // namespace

TEST(gm_TrimSurface, PieceFollowsTheSurfaceOnTheBox) {
  const double tol[3] = {1e-4, 1e-12, 1e-3};
  struct Case {
    const char* what;
    double us, ue, vs, ve;
  };
  const Case cases[] = {
      {"inner box off the knots", 0.1, 0.8, 0.3, 0.9},
      {"box on knots", 0.25, 0.75, 0.4, 0.6},
      {"whole range gives a copy", 0.0, 1.0, 0.0, 1.0},
      {"one side cut in each direction", 0.0, 0.33, 0.55, 1.0},
  };
  NfSurfacePtr bicubic = Bicubic();
  NfSurfacePtr rational = Rational();
  for (const Case& k : cases)
    for (NF_SURFACE* s : {bicubic.get(), rational.get()}) {
      SCOPED_TRACE(k.what);
      SCOPED_TRACE(s == rational.get() ? "rational" : "bicubic");
      NF_SURFACE* const surf = s;
      NF_SURFACE* out = nullptr;
      ASSERT_EQ(gm_TrimSurface(tol, surf, k.us, k.ue, k.vs, k.ve, &out), 0);
      NfSurfacePtr piece(out);
      double u0, u1, v0, v1;
      ASSERT_EQ(gm_GetSurfParamRange(piece.get(), &u0, &u1, &v0, &v1), 0);
      EXPECT_NEAR(u0, k.us, 1e-12);
      EXPECT_NEAR(u1, k.ue, 1e-12);
      EXPECT_NEAR(v0, k.vs, 1e-12);
      EXPECT_NEAR(v1, k.ve, 1e-12);
      for (double a : {0.0, 0.3, 0.5, 1.0})
        for (double b : {0.0, 0.7, 1.0}) {
          const double u = k.us + a * (k.ue - k.us);
          const double v = k.vs + b * (k.ve - k.vs);
          const auto p = At(piece.get(), u, v);
          const auto q = At(surf, u, v);
          for (int c = 0; c < 3; ++c) EXPECT_NEAR(p[c], q[c], 1e-9) << u << " " << v;
        }
    }
}

TEST(gm_TrimSurface, ThinBoxAndBadArguments) {
  const double tol[3] = {1e-4, 1e-6, 1e-3};
  NfSurfacePtr surf = Bicubic();
  NF_SURFACE* out = nullptr;
  EXPECT_EQ(gm_TrimSurface(tol, surf.get(), 0.3, 0.3 + 1e-7, 0.0, 1.0, &out), -1);
  EXPECT_EQ(gm_TrimSurface(tol, surf.get(), 0.0, 1.0, 0.5, 0.5, &out), -2);
  EXPECT_EQ(gm_TrimSurface(tol, nullptr, 0.0, 1.0, 0.0, 1.0, &out), 1);
  EXPECT_EQ(out, nullptr);
  // A cut needs an underflow tolerance within the square of the coincident one.
  EXPECT_EQ(gm_TrimSurface(tol, surf.get(), 0.2, 0.6, 0.1, 0.5, &out), 13);
  EXPECT_EQ(out, nullptr);
  // The input surface is not touched by a cut.
  const double cutTol[3] = {1e-4, 1e-9, 1e-3};
  ASSERT_EQ(gm_TrimSurface(cutTol, surf.get(), 0.2, 0.6, 0.1, 0.5, &out), 0);
  NfSurfacePtr piece(out);
  EXPECT_EQ(surf->ucpnt, 7);
  EXPECT_EQ(surf->vcpnt, 6);
}
