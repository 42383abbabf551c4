// The 4x4 transformation matrix: rotations, scalings, inversion, validity.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <stdexcept>

#include "kfc_model/KxmMatrix44.h"

namespace KxmMatrix44_test {

using kfc::KxmMatrix44;

KxmMatrix44 Diagonal(double a, double b, double c, double d) {
  const double ad[16] = {a, 0, 0, 0, 0, b, 0, 0, 0, 0, c, 0, 0, 0, 0, d};
  return KxmMatrix44(ad);
}

// Element-wise comparison; the tolerance is relative to entries of order 1.
void ExpectNear(const KxmMatrix44& zA, const KxmMatrix44& zB) {
  for (uint32_t i = 0; i < 4; ++i)
    for (uint32_t j = 0; j < 4; ++j) EXPECT_NEAR(zA.GetElement(i, j), zB.GetElement(i, j), 1e-12) << i << "," << j;
}

TEST(KxmMatrix44, RotationsFollowTheRowConvention) {
  KxmMatrix44 zM;
  zM.RotateZ(std::numbers::pi / 2);
  EXPECT_NEAR(zM.GetElement(0, 1), 1.0, 1e-15);
  EXPECT_NEAR(zM.GetElement(1, 0), -1.0, 1e-15);

  // A rotation about the z axis by RotateAboutAxis equals RotateZ; about x, RotateX.
  const double dAngle = 0.7;
  KxmMatrix44 zAxisZ, zPlainZ, zAxisX, zPlainX;
  zAxisZ.RotateAboutAxis(dAngle, 0, 0, 2);
  zPlainZ.RotateZ(dAngle);
  zAxisX.RotateAboutAxis(dAngle, 3, 0, 0);
  zPlainX.RotateX(dAngle);
  ExpectNear(zAxisZ, zPlainZ);
  ExpectNear(zAxisX, zPlainX);
  EXPECT_THROW(zAxisZ.RotateAboutAxis(dAngle, 0, 0, 0), std::invalid_argument);
  ExpectNear(zAxisZ, zPlainZ);
}

TEST(KxmMatrix44, RotateVectorToVectorTurnsAIntoB) {
  const double adA[3] = {1, 0, 0};
  const double adB[3] = {0, 2, 0};
  KxmMatrix44 zM;
  zM.RotateVectorToVector(adA, adB);
  // Row vectors: a * M is b's direction.
  for (uint32_t j = 0; j < 3; ++j) EXPECT_NEAR(zM.GetElement(0, j), j == 1 ? 1.0 : 0.0, 1e-12);
  for (const double dSign : {1.0, -1.0}) {
    KxmMatrix44 zSame;
    const double adC[3] = {dSign * 3, 0, 0};
    zSame.RotateVectorToVector(adA, adC);
    EXPECT_EQ(zSame, KxmMatrix44());
  }
}

TEST(KxmMatrix44, ScalingAndInversion) {
  KxmMatrix44 zM;
  zM.ScaleDivide(1e-16);
  EXPECT_EQ(zM, KxmMatrix44());
  zM.Scale(2);
  EXPECT_EQ(zM, Diagonal(2, 2, 2, 1));
  ASSERT_TRUE(zM.Invert());
  EXPECT_EQ(zM, Diagonal(0.5, 0.5, 0.5, 1));

  const double adZeroRow[16] = {1, 2, 3, 4, 0, 0, 0, 0, 5, 6, 7, 8, 9, 1, 2, 3};
  KxmMatrix44 zSingular(adZeroRow);
  EXPECT_FALSE(zSingular.Invert());
  EXPECT_EQ(zSingular, KxmMatrix44(adZeroRow));
  EXPECT_THROW(KxmMatrix44().DivideRight(zSingular), std::runtime_error);

  // A general matrix times its inverse is the identity (pivoting on rows out of order).
  const double adGeneral[16] = {0, 2, 1, 4, 3, 0, 1, 2, 1, 1, 0, 5, 0, 0, 0, 1};
  const KxmMatrix44 zG(adGeneral);
  ExpectNear(KxmMatrix44::MultiplyInverse(zG, zG), KxmMatrix44());
  ExpectNear(KxmMatrix44::Multiply(KxmMatrix44::InverseScaled(2, zG), KxmMatrix44::ScaleCopy(zG, 2)), KxmMatrix44());
}

TEST(KxmMatrix44, ValidityRefusesNonFiniteAndSubnormalElements) {
  struct Case {
    const char* what;
    double value;
    bool valid;
  };
  const Case cases[] = {
      {"zero", 0.0, true},
      {"largest double", std::numeric_limits<double>::max(), true},
      {"smallest normal", std::numeric_limits<double>::min(), true},
      {"subnormal", std::numeric_limits<double>::denorm_min(), false},
      {"infinity", std::numeric_limits<double>::infinity(), false},
      {"NaN", std::numeric_limits<double>::quiet_NaN(), false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    KxmMatrix44 zM;
    zM.SetElement(2, 3, k.value);
    EXPECT_EQ(zM.IsValid(), k.valid);
  }
}

}  // namespace KxmMatrix44_test
