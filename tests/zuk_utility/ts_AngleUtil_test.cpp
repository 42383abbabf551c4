// Angular ranges on a circle and point tests, on the cases that decide each
// branch: overlap, gaps on either side, ranges passing a full turn, and the
// turn the result is written in.
#include <gtest/gtest.h>

#include <numbers>

#include "geometry_core/er_ErrorStack.h"
#include "zuk_utility/ts_AngleUtil.h"

namespace ts_AngleUtil_test {

constexpr double W = 2.0 * std::numbers::pi;

TEST(ts_OverAngleRange, ShortestCoverInTheTurnOfRange2) {
  struct Case {
    const char* what;
    double a, b, c, d;
    double dStart, dEnd;
    int32_t iFlag;
  };
  const Case cases[] = {
      {"range 2 holds range 1", 0.1, 0.2, 0, 1, 0, 1, 0},
      {"overlap extends range 2", 0.1, 0.2, 1, 2, 0.1, 2, 1},
      {"across zero is shorter", 0.1, 0.2, 3, 4, 3, W + 0.2, 1},
      {"range 1 after range 2", 3, 4, 0.5, 1, 0.5, 4, 1},
      {"union is the whole circle", 5, 7, 0.5, 5.5, 0.5, 0.5 + W, 1},
      {"range 1 passing a turn", 6, 7, 0.5, 5.8, 6 - W, 5.8, 1},
      {"written in the turn of range 2", 0.1, 0.2, W + 0.5, W + 1, W + 0.1, W + 1, 1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    double dStart = 0, dEnd = 0;
    int32_t iFlag = 9;
    ASSERT_EQ(ts_OverAngleRange(k.a, k.b, k.c, k.d, &dStart, &dEnd, &iFlag), 0);
    EXPECT_NEAR(dStart, k.dStart, 1e-12);
    EXPECT_NEAR(dEnd, k.dEnd, 1e-12);
    EXPECT_EQ(iFlag, k.iFlag);
  }
}

TEST(ts_OverAngleRange, RefusesBadInput) {
  double dStart = 0, dEnd = 0;
  int32_t iFlag = 9;
  EXPECT_EQ(ts_OverAngleRange(1, 0.5, 0, 1, &dStart, &dEnd, &iFlag), 1);
  EXPECT_EQ(ts_OverAngleRange(0, 1, 0, 7, &dStart, &dEnd, &iFlag), 2) << "more than a turn";
  EXPECT_EQ(ts_OverAngleRange(0, 1, 0, 2, nullptr, &dEnd, &iFlag), -1);
  erClear();
}

TEST(ts_Set2AngleRange, KindsOfRange) {
  double dStart = 0, dEnd = 0;
  int32_t iKind = -1;
  ASSERT_EQ(ts_Set2AngleRange(0.01, -0.5, 0.5, 10, &dStart, &dEnd, &iKind), 0);
  EXPECT_NEAR(dStart, W - 0.5, 1e-12);
  EXPECT_NEAR(dEnd, W + 0.5, 1e-12);
  EXPECT_EQ(iKind, 2);
  ASSERT_EQ(ts_Set2AngleRange(0.01, 1.0, 1.0 + W, 10, &dStart, &dEnd, &iKind), 0);
  EXPECT_EQ(iKind, 1);
  ASSERT_EQ(ts_Set2AngleRange(0.01, 1.0, 1.0005, 10, &dStart, &dEnd, &iKind), 0);
  EXPECT_EQ(iKind, 0);
  EXPECT_EQ(ts_Set2AngleRange(0.01, 1.0, 1.0, 10, &dStart, &dEnd, &iKind), 1);
  erClear();
}

TEST(ts_IsSameAngle, MeetsAcrossZero) {
  int32_t bSame = 0;
  ts_IsSameAngle(0.01, 1, 0.001, W - 0.001, &bSame);
  EXPECT_EQ(bSame, 1);
  ts_IsSameAngle(0.01, 1, 0.5, 1.0, &bSame);
  EXPECT_EQ(bSame, 0);
}

TEST(ts_RevNRev, OrdersOrRefusesEqualValues) {
  double dLower = 0, dUpper = 0;
  int32_t iDirection = 0;
  ASSERT_EQ(ts_RevNRev(2, 1, &dLower, &dUpper, &iDirection), 0);
  EXPECT_EQ(dLower, 1);
  EXPECT_EQ(dUpper, 2);
  EXPECT_EQ(iDirection, 1);
  EXPECT_EQ(ts_RevNRev(3, 3, &dLower, &dUpper, &iDirection), 1);
  EXPECT_EQ(dLower, 1) << "outputs untouched";
  erClear();
}

TEST(ts_PointTests, ProjectionRotationAndCoincidence) {
  const double adPoint[3] = {1, 2, 5}, adOrigin[3] = {0, 0, 1}, adNormal[3] = {0, 0, 2};
  double adProjected[3] = {}, dDistance = 0;
  ASSERT_EQ(ts_PntProjPln(adPoint, adOrigin, adNormal, adProjected, &dDistance), 0);
  EXPECT_DOUBLE_EQ(dDistance, 16.0) << "|s| |N| with s = N.(P - Q) = 8";
  EXPECT_EQ(ts_PntProjPln(nullptr, adOrigin, adNormal, adProjected, nullptr), 1);

  const double adAxis[3] = {0, 0, 1};
  const double adX[3] = {1, 0, 0}, adOnAxis[3] = {0, 0, 2};
  double adOut[3] = {};
  ASSERT_EQ(ts_RotateVec(1e-9, adX, adAxis, std::numbers::pi / 2, adOut), 0);
  EXPECT_NEAR(adOut[0], 0, 1e-12);
  EXPECT_NEAR(adOut[1], 1, 1e-12);
  ASSERT_EQ(ts_RotateVec(1e-9, adOnAxis, adAxis, 1.0, adOut), 0);
  EXPECT_EQ(adOut[2], 2);

  int32_t bSame = 1;
  ASSERT_EQ(ts_SamePoint(0.0, 3, adX, adX, &bSame), 0);
  EXPECT_EQ(bSame, 0) << "tolerance 0 never matches";
  ASSERT_EQ(ts_SamePoint(1e-6, 3, adX, adX, &bSame), 0);
  EXPECT_EQ(bSame, 1);
  EXPECT_EQ(ts_SamePoint(-1.0, 3, adX, adX, &bSame), 1);
}

}  // namespace ts_AngleUtil_test
