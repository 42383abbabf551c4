// Angular ranges on a circle and point tests.
#include "zuk_utility/ts_AngleUtil.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "geometry_core/er_ErrorStack.h"

namespace ts_AngleUtil_cpp {
constexpr double W = 2.0 * std::numbers::pi;  // one full turn

// The whole multiple of W that brings dAngle into [0, W).
double st_TurnBase(double dAngle) { return W * std::floor(dAngle / W); }

struct Range {
  double a;
  double b;
};

// Shifted so that its start lies in [0, W).
Range st_Normalised(double dStart, double dEnd) {
  const double k = st_TurnBase(dStart);
  return {dStart - k, dEnd - k};
}

bool st_IsValid(const Range& r) { return !(r.a > r.b || r.b > r.a + W || r.a < 0.0 || r.a >= W); }

// The covering arc of two normalised ranges; flag 0 when range 2 holds range 1.
Range st_Cover(const Range& r1, const Range& r2, int32_t* piFlag) {
  const double a = r1.a, b = r1.b, c = r2.a, d = r2.b;
  const bool bPass1 = b > W, bPass2 = d > W;
  *piFlag = 1;
  if (!bPass1 && !bPass2) {
    if (d <= a) return (d - a + W > b - c) ? Range{c, b} : Range{a, d + W};
    if (c >= b) return (b - c + W > d - a) ? Range{a, d} : Range{c, b + W};
    *piFlag = 0;
    Range r{c, d};
    if (c > a) {
      r.a = a;
      *piFlag = 1;
    }
    if (b > d) {
      r.b = b;
      *piFlag = 1;
    }
    return r;
  }
  if (bPass1 && !bPass2) {
    const double e = b - W;
    if (e >= d || c >= a) return {a, b};
    if (c <= e) return d >= a ? Range{c, c + W} : Range{a, d + W};
    if (d >= a) return {c, b};
    return (a - d > c - e) ? Range{a, d + W} : Range{c, b};
  }
  if (!bPass1 && bPass2) {
    const double e = d - W;
    if (e >= b || a >= c) {
      *piFlag = 0;
      return {c, d};
    }
    if (a <= e) return b >= c ? Range{c, c + W} : Range{c, b + W};
    if (b >= c) return {a, d};
    return (c - b > a - e) ? Range{c, b + W} : Range{a, d};
  }
  if (a >= c && d >= b) {
    *piFlag = 0;
    return {c, d};
  }
  if (b - W >= c || d - W >= a) return {c, c + W};
  return {std::min(a, c), std::max(b, d)};
}
}  // namespace ts_AngleUtil_cpp

int ts_OverAngleRange(double dStart1, double dEnd1, double dStart2, double dEnd2, double* pdStart, double* pdEnd,
                      int32_t* piFlag) {
  using namespace ts_AngleUtil_cpp;
  constexpr const char* kName = "ts_OverAngleRange";
  if (pdStart == nullptr || pdEnd == nullptr || piFlag == nullptr) return erPushCode(kName, -1, "Invalid Input");
  *piFlag = -1;
  const Range r1 = st_Normalised(dStart1, dEnd1);
  const Range r2 = st_Normalised(dStart2, dEnd2);
  if (!st_IsValid(r1)) return erPushCode(kName, 1, "Input Error");
  if (!st_IsValid(r2)) return erPushCode(kName, 2, "Input Error");
  int32_t iFlag = 0;
  Range r = st_Cover(r1, r2, &iFlag);
  if (!(r.a < r.b && r.b <= r.a + W && r.a >= 0.0 && r.a < W)) return erPushCode(kName, 2, "Output Error");
  // Written in the turn that holds the middle of range 2 as passed in.
  const double m = (dStart2 + dEnd2) / 2.0;
  const double k = st_TurnBase(m);
  r.a += k;
  r.b += k;
  if (r.a > m) {
    r.a -= W;
    r.b -= W;
  }
  if (r.a > m || m > r.b) return erPushCode(kName, 3, "DeNormalization Error");
  *pdStart = r.a;
  *pdEnd = r.b;
  *piFlag = iFlag;
  return 0;
}

int ts_Set2AngleRange(double dTol, double dStart, double dEnd, double dRadius, double* pdStart, double* pdEnd,
                      int32_t* piKind) {
  using namespace ts_AngleUtil_cpp;
  if (dStart >= dEnd || dEnd - dStart > dTol / dRadius + W) return erPushCode("ts_Set2AngleRange", 1, "Input Error");
  const double k = st_TurnBase(dStart);
  *pdStart = dStart - k;
  *pdEnd = dEnd - k;
  const double dArc = (dEnd - dStart) * dRadius;
  if (dTol > dArc) {
    *piKind = 0;
  } else if (dArc > W * dRadius - dTol) {
    *pdEnd = *pdStart + W;
    *piKind = 1;
  } else {
    *piKind = 2;
  }
  return 0;
}

int ts_IsSameAngle(double dTol, double dRadius, double dAngle1, double dAngle2, int32_t* pbSame) {
  using namespace ts_AngleUtil_cpp;
  const double t1 = dAngle1 - st_TurnBase(dAngle1);
  const double t2 = dAngle2 - st_TurnBase(dAngle2);
  const double dArc = std::fabs(t1 - t2) * dRadius;
  *pbSame = (dTol > dArc || dArc > W * dRadius - dTol) ? 1 : 0;
  return 0;
}

int ts_RevNRev(double dValue1, double dValue2, double* pdLower, double* pdUpper, int32_t* piDirection) {
  if (dValue1 < dValue2) {
    *pdLower = dValue1;
    *pdUpper = dValue2;
    *piDirection = -1;
    return 0;
  }
  if (dValue1 > dValue2) {
    *pdLower = dValue2;
    *pdUpper = dValue1;
    *piDirection = 1;
    return 0;
  }
  return erPushCode("ts_RevNRev", 1, "Same Point");
}

int ts_PntProjPln(const double adPoint[3], const double adOrigin[3], const double adNormal[3], double adProjected[3],
                  double* pdDistance) {
  if (adPoint == nullptr || adOrigin == nullptr || adNormal == nullptr || adProjected == nullptr) return 1;
  double s = 0.0, dNormal2 = 0.0;
  for (int i = 0; i < 3; ++i) {
    s += adNormal[i] * (adPoint[i] - adOrigin[i]);
    dNormal2 += adNormal[i] * adNormal[i];
  }
  for (int i = 0; i < 3; ++i) adProjected[i] = adPoint[i] - s * adNormal[i];
  if (pdDistance != nullptr) *pdDistance = std::copysign(std::fabs(s) * std::sqrt(dNormal2), s);
  return 0;
}

int ts_RotateVec(double dTol, const double adVector[3], const double adAxis[3], double dAngle, double adRotated[3]) {
  if (adVector == nullptr || adAxis == nullptr) return 1;
  double d = 0.0;
  for (int i = 0; i < 3; ++i) d += adAxis[i] * adVector[i];
  double p[3], h2 = 0.0;
  for (int i = 0; i < 3; ++i) {
    p[i] = adVector[i] - d * adAxis[i];
    h2 += p[i] * p[i];
  }
  const double h = std::sqrt(h2);
  if (h < dTol) {
    std::copy(adVector, adVector + 3, adRotated);
    return 0;
  }
  const double u[3] = {p[0] / h, p[1] / h, p[2] / h};
  const double w[3] = {adAxis[1] * u[2] - adAxis[2] * u[1], adAxis[2] * u[0] - adAxis[0] * u[2],
                       adAxis[0] * u[1] - adAxis[1] * u[0]};
  const double c = std::cos(dAngle), sn = std::sin(dAngle);
  // d * A is the parallel part; its signed length times the unit axis is d A.
  for (int i = 0; i < 3; ++i) adRotated[i] = h * (c * u[i] + sn * w[i]) + d * adAxis[i];
  return 0;
}

int ts_SamePoint(double dTol, int32_t nDim, const double* adPoint1, const double* adPoint2, int32_t* pbSame) {
  if (dTol < 0.0 || adPoint1 == nullptr || adPoint2 == nullptr || pbSame == nullptr) return 1;
  double dSum = 0.0;
  for (int32_t i = 0; i < nDim; ++i) dSum += (adPoint1[i] - adPoint2[i]) * (adPoint1[i] - adPoint2[i]);
  *pbSame = dSum < dTol * dTol ? 1 : 0;
  return 0;
}
