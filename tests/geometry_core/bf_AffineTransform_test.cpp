#include "geometry_core/bf_AffineTransform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace bf_AffineTransform_test_cpp {

constexpr double kPi = std::numbers::pi;
constexpr double kEps = 1e-12;

/// p' = M p for a column vector with implicit w = 1.
void Apply(const double m[16], const double p[3], double out[3]) {
  for (int i = 0; i < 3; ++i)
    out[i] = m[4 * i] * p[0] + m[4 * i + 1] * p[1] + m[4 * i + 2] * p[2] + m[4 * i + 3];
}

void ExpectVec(const double* got, const double* want, int dim = 3) {
  for (int i = 0; i < dim; ++i) EXPECT_NEAR(got[i], want[i], kEps) << "component " << i;
}

TEST(bfAfnRot, RotatesAboutAnOffsetAxis) {
  const double p[3] = {1, 0, 0}, z[3] = {0, 0, 5};
  double m[16];
  ASSERT_EQ(bfAfnRot(0.0, p, z, kPi / 2, m), 0);
  struct Case {
    double from[3], to[3];
  };
  const Case cases[] = {{{2, 0, 0}, {1, 1, 0}}, {{1, 0, 3}, {1, 0, 3}}, {{0, 0, 1}, {1, -1, 1}}};
  for (const Case& k : cases) {
    double out[3];
    Apply(m, k.from, out);
    ExpectVec(out, k.to);
  }
  const double lastRow[4] = {0, 0, 0, 1};
  ExpectVec(m + 12, lastRow, 4);

  const double tiny[3] = {0, 0, 1e-16};
  double untouched[16] = {7};
  EXPECT_EQ(bfAfnRot(0.0, p, tiny, 1.0, untouched), 1);
  EXPECT_EQ(untouched[0], 7);
  EXPECT_EQ(bfAfnRot(0.0, nullptr, z, 1.0, m), 1);
}

TEST(bfAfnTrl, Translates) {
  const double t[3] = {1, -2, 3}, p[3] = {1, 1, 1}, want[3] = {2, -1, 4};
  double m[16], out[3];
  ASSERT_EQ(bfAfnTrl(t, m), 0);
  Apply(m, p, out);
  ExpectVec(out, want);
  EXPECT_EQ(bfAfnTrl(nullptr, m), 1);
}

TEST(bfAfnTrs, WorldToLocalOfAFrame) {
  const double o[3] = {1, 2, 3};
  const double e1[3] = {0, 2, 0}, e2[3] = {-3, 0, 0}, e3[3] = {0, 0, 0.5};  // unitised inside
  double m[16];
  ASSERT_EQ(bfAfnTrs(0.0, o, e1, e2, e3, m), 0);
  struct Case {
    double world[3], local[3];
  };
  const Case cases[] = {{{1, 2, 3}, {0, 0, 0}}, {{1, 3, 3}, {1, 0, 0}}, {{0, 2, 3}, {0, 1, 0}},
                        {{2, 4, 6}, {2, -1, 3}}};
  for (const Case& k : cases) {
    double out[3];
    Apply(m, k.world, out);
    ExpectVec(out, k.local);
  }
  const double zero[3] = {0, 0, 0};
  EXPECT_EQ(bfAfnTrs(0.0, o, e1, zero, e3, m), 1);
  EXPECT_EQ(bfAfnTrs(0.0, o, e1, e2, nullptr, m), 1);
}

TEST(bfGetSystemHandednessType, SignOfLinearPart) {
  const double right[16] = {1, 0, 0, 5, 0, 1, 0, 5, 0, 0, 1, 5, 0, 0, 0, 1};
  const double mirror[16] = {1, 0, 0, 0, 0, -1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  const double flat[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
  int type = 7;
  ASSERT_EQ(bfGetSystemHandednessType(right, &type), 0);
  EXPECT_EQ(type, 1);
  ASSERT_EQ(bfGetSystemHandednessType(mirror, &type), 0);
  EXPECT_EQ(type, -1);
  ASSERT_EQ(bfGetSystemHandednessType(flat, &type), 0);
  EXPECT_EQ(type, 0);
  EXPECT_EQ(bfGetSystemHandednessType(nullptr, &type), 1);
}

/// The 3 × 3 linear part of bfAfnRot about the origin.
void RotationMatrix(const double axis[3], double angle, double r[9]) {
  const double origin[3] = {0, 0, 0};
  double m[16];
  ASSERT_EQ(bfAfnRot(0.0, origin, axis, angle, m), 0);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) r[3 * i + j] = m[4 * i + j];
}

TEST(bfMtxToRotation, RecoversAxisAndAngle) {
  struct Case {
    const char* what;
    double axis[3];
    double angle;
  };
  const Case cases[] = {
      {"pi/3 about z", {0, 0, 1}, kPi / 3},
      {"about x", {1, 0, 0}, 2.0},
      {"about y, past pi", {0, 1, 0}, 4.0},
      {"about -z", {0, 0, -1}, 1.0},
      {"general axis", {1, 1, 1}, 2 * kPi / 3},
      {"general axis, half turn", {1, -2, 0.5}, kPi},
      {"general axis, small angle", {0.3, 0.4, -0.5}, 1e-3},
      {"general axis, nearly a full turn", {2, 1, 3}, 2 * kPi - 0.01},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    double r[9];
    RotationMatrix(k.axis, k.angle, r);
    BfRotation rot{};
    ASSERT_EQ(bfMtxToRotation(0.0, r, &rot), 0);
    EXPECT_GE(rot.dAngle, 0.0);
    EXPECT_LT(rot.dAngle, 2 * kPi);
    // Axis and angle are determined up to (-axis, 2π - angle): rebuild and compare.
    double back[9];
    RotationMatrix(rot.adAxis, rot.dAngle, back);
    for (int i = 0; i < 9; ++i) EXPECT_NEAR(back[i], r[i], 1e-9) << "element " << i;
    EXPECT_NEAR(std::hypot(rot.adAxis[0], rot.adAxis[1], rot.adAxis[2]), 1.0, kEps);
  }

  // The Part's reference case: axis exactly (0, 0, 1) and angle π/3.
  double r[9];
  const double z[3] = {0, 0, 1};
  RotationMatrix(z, kPi / 3, r);
  BfRotation rot{};
  ASSERT_EQ(bfMtxToRotation(0.0, r, &rot), 0);
  ExpectVec(rot.adAxis, z);
  EXPECT_NEAR(rot.dAngle, kPi / 3, kEps);
}

TEST(bfMtxToRotation, IdentityAndNonRotations) {
  const double identity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  BfRotation rot{};
  ASSERT_EQ(bfMtxToRotation(0.0, identity, &rot), 0);
  const double x[3] = {1, 0, 0};
  ExpectVec(rot.adAxis, x);
  EXPECT_EQ(rot.dAngle, 0.0);

  struct Case {
    const char* what;
    double m[9];
  };
  const Case cases[] = {
      {"reflection", {1, 0, 0, 0, -1, 0, 0, 0, 1}},
      {"scaled", {2, 0, 0, 0, 2, 0, 0, 0, 2}},
      {"shear", {1, 0.01, 0, 0, 1, 0, 0, 0, 1}},
      {"zero", {0, 0, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    BfRotation out{{7, 7, 7}, 7};
    EXPECT_EQ(bfMtxToRotation(0.0, k.m, &out), 9);
    EXPECT_EQ(out.dAngle, 7);
  }
  EXPECT_EQ(bfMtxToRotation(0.0, nullptr, &rot), 1);
}

TEST(bfAfnToRotation, SplitsTranslationAndRotation) {
  const double p[3] = {1, 0, 0}, z[3] = {0, 0, 1};
  double m[16];
  ASSERT_EQ(bfAfnRot(0.0, p, z, kPi / 2, m), 0);
  double t[3];
  BfRotation rot{};
  ASSERT_EQ(bfAfnToRotation(0.0, m, t, &rot), 0);
  const double wantT[3] = {1, -1, 0};
  ExpectVec(t, wantT);
  ExpectVec(rot.adAxis, z);
  EXPECT_NEAR(rot.dAngle, kPi / 2, kEps);

  // A projective last row or a non-rotation linear part gives 9, outputs untouched.
  double projective[16];
  for (int i = 0; i < 16; ++i) projective[i] = m[i];
  projective[14] = 1e-3;
  double t2[3] = {7, 7, 7};
  EXPECT_EQ(bfAfnToRotation(0.0, projective, t2, &rot), 9);
  EXPECT_EQ(t2[0], 7);
  const double mirror[16] = {-1, 0, 0, 4, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  EXPECT_EQ(bfAfnToRotation(0.0, mirror, t2, &rot), 9);
  EXPECT_EQ(t2[0], 7);
}

}  // namespace bf_AffineTransform_test_cpp
