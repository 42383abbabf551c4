#include "geometry_core/nw_Length.h"

#include <algorithm>
#include <cmath>

#include "geometry_core/ac_CurveAccessor.h"
#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/nw_ChordLength.h"
#include "geometry_core/nw_CurveEval.h"
#include "geometry_core/nw_KnotSpan.h"

namespace nw_Length_cpp {

/// Speeds of one Simpson interval that differ by more than this factor mean a
/// near-singular parametrisation (a collapsed polygon end): the polynomial
/// rule would be meaningless there, so the span falls back to chords.
constexpr double kMaxSpeedRatio = 10000.0;
/// A bisection for the parameter at a length gives up after this many halvings.
constexpr int kMaxBisection = 10000;

double Norm(const double v[3]) { return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]); }

/// |P'(t)| through the everyday evaluation road.
bool Speed(const double tol[2], double t, const NW_CURVE* curve, double* speed) {
  double p[3];
  double d1[3];
  if (nwGtPtVc(tol, 1, t, curve, p, d1, nullptr) != 0) return false;
  *speed = Norm(d1);
  return true;
}

/// Composite Simpson rule of n intervals over [a, d]. *abandoned is set when the
/// speeds at the two ends of an interval differ too much. Reports as "nwLenSeg".
int st_LenSegGeneral(const double tol[2], double a, double d, int n, const NW_CURVE* curve,
                     double* length, bool* abandoned) {
  constexpr const char* kName = "nwLenSeg";
  const double ctol = tol[0];
  const double w = (d - a) / n;
  const double h = 0.5 * w;
  *abandoned = false;
  double s0 = 0.0;
  if (!Speed(tol, a, curve, &s0)) return erPushCode(kName, 1, "err in nwGtPtVc()");
  double sum = 0.0;
  for (int k = 0; k < n; ++k) {
    const double start = a + k * w;
    const double end = k == n - 1 ? d : a + (k + 1) * w;
    double sm = 0.0;
    double s1 = 0.0;
    if (!Speed(tol, start + h, curve, &sm)) return erPushCode(kName, 3, "err in nwGtPtVc()");
    if (!Speed(tol, end, curve, &s1)) return erPushCode(kName, 5, "err in nwGtPtVc()");
    const double lo = std::min(s0, s1) <= ctol ? ctol : std::min(s0, s1);
    const double hi = std::max(s0, s1);
    if (hi / lo > kMaxSpeedRatio) {
      *abandoned = true;
      return 0;
    }
    sum += (4.0 * sm + s0 + s1) * h / 3.0;
    s0 = s1;
  }
  *length = sum;
  return 0;
}

int ShortCurve(const double tol[2], double threshold, const NW_CURVE* curve, int32_t whole,
               double t0, double t1, bool skipEstimate, int32_t* isShort, double* length,
               int32_t* exact) {
  constexpr const char* kName = "nwIsShortCurve2";
  if (isShort == nullptr || tol == nullptr || curve == nullptr) return erPushCode(kName, 1, "NULL pointer");
  if (whole != 0) {
    if (const int rc = ac_GetNbcParamRange(curve, &t0, &t1); rc != 0) {
      erPush(kName, rc, "ac_GetNbcParamRange");
      return 11;
    }
  }
  double len = 0.0;
  bool integrated = true;
  if (!skipEstimate) {
    // The chord sum never exceeds the arc: when it already reaches the
    // threshold the piece cannot be short and the integration is not needed.
    if (const int rc = nwLenNbs2(tol, t0, t1, curve, &len); rc != 0) {
      erPush(kName, rc, "nwLenNbs2");
      return 12;
    }
    integrated = threshold > len;
  }
  if (integrated) {
    if (const int rc = nwLenNbs(tol, t0, t1, curve, &len); rc != 0) {
      erPush(kName, rc, "nwLenNbs");
      return 13;
    }
  }
  *isShort = threshold > len ? 1 : 0;
  if (length != nullptr) *length = len;
  if (exact != nullptr) *exact = integrated ? 1 : 0;
  return 0;
}

}  // namespace nw_Length_cpp

int nwLenSeg(const double tol[2], int32_t is, double a, double b, const NW_CURVE* curve,
             double* length) {
  using namespace nw_Length_cpp;
  constexpr const char* kName = "nwLenSeg";
  if (tol == nullptr || curve == nullptr || length == nullptr || is < curve->mord - 1 ||
      is > curve->ncpnt - 1) {
    return erPushCode(kName, 4, "illegal inputs");
  }
  *length = 0.0;
  const double eps = tol[1];
  const double k = curve->knot[is + 1];
  // Pulled back so that every evaluation stays inside span is.
  const double d = std::fabs(b - k) < eps ? k - eps : b;
  const double e = d - a;
  if (std::fabs(e) < eps) return 0;
  if (curve->mord == 2) {
    double pa[3];
    double pd[3];
    if (nwGtPtVc(tol, 0, a, curve, pa, nullptr, nullptr) != 0 ||
        nwGtPtVc(tol, 0, d, curve, pd, nullptr, nullptr) != 0) {
      return erPushCode(kName, 1, "err in nwGtPtVc()");
    }
    const double v[3] = {pd[0] - pa[0], pd[1] - pa[1], pd[2] - pa[2]};
    *length = Norm(v);
    return 0;
  }
  int n = 1;
  if (std::fabs(e) >= 10.0 * eps) {
    n = 4 * curve->mord;
    while (n > 1 && e / n < eps) n /= 2;
  }
  bool abandoned = false;
  double sum = 0.0;
  if (st_LenSegGeneral(tol, a, d, n, curve, &sum, &abandoned) != 0) {
    return erPushCode(kName, 2, "err in st_LenSegGeneral()");
  }
  if (abandoned) {
    if (nwLenNbs2(tol, a, b, curve, &sum) != 0) return erPushCode(kName, 3, "err in nwLenNbs()");
  }
  *length = sum;
  return 0;
}

int nwLenNbs(const double tol[2], double t0, double t1, const NW_CURVE* curve, double* length) {
  using namespace nw_Length_cpp;
  constexpr const char* kName = "nwLenNbs";
  if (tol == nullptr || length == nullptr) return erPushCode(kName, 4, "NULL pointer");
  *length = 0.0;
  const double eps = tol[1];
  if (std::fabs(t0 - t1) < eps) return 0;
  int32_t s0 = 0;
  int32_t s1 = 0;
  if (nwGetIs(tol, t0, &s0, curve) != 0) return erPushCode(kName, 1, "err in nwGetIs()");
  if (nwGetIs(tol, t1, &s1, curve) != 0) return erPushCode(kName, 2, "err in nwGetIs()");
  for (int32_t i = s0; i <= s1; ++i) {
    const double start = i == s0 ? t0 : curve->knot[i];
    const double end = i == s1 ? t1 : curve->knot[i + 1] - 0.5 * eps;
    if (std::fabs(end - start) < eps) continue;
    double g = 0.0;
    if (nwLenSeg(tol, i, start, end, curve, &g) != 0) return erPushCode(kName, 3, "err in nwLenSeg()");
    *length += g;
  }
  return 0;
}

int nwPosLen(const double tol[2], double t0, double dlen, const NW_CURVE* curve, double* t) {
  using namespace nw_Length_cpp;
  constexpr const char* kName = "nwPosLen";
  if (tol == nullptr || curve == nullptr || t == nullptr) return erPushCode(kName, 7, "NULL pointer");
  const double ctol = tol[0];
  const double eps = tol[1];
  if (std::fabs(dlen) < eps) {
    *t = t0;
    return 0;
  }
  if (dlen < 0.0) return erPushCode(kName, 1, "illegal inputs ( dlen )");
  int32_t s = 0;
  if (nwGetIs(tol, t0, &s, curve) != 0) return erPushCode(kName, 2, "err in nwGetIs()");
  double L = 0.0;
  double lastEnd = curve->knot[curve->ncpnt] - eps;
  for (int32_t i = s; i <= curve->ncpnt - 1; ++i) {
    double e = i == s ? t0 : curve->knot[i];
    double d = curve->knot[i + 1] - eps;
    if (std::fabs(d - e) < eps) continue;
    lastEnd = d;
    double g = 0.0;
    if (nwLenSeg(tol, i, e, d, curve, &g) != 0) return erPushCode(kName, 3, "err in nwLenSeg()");
    L += g;
    if (std::fabs(L - dlen) < 0.1 * ctol) {
      *t = d;
      return 0;
    }
    if (dlen >= L) continue;
    // The target lies in this span: bisect on the length from the span's start.
    L -= g;
    for (int iter = 0; iter < kMaxBisection; ++iter) {
      const double m = 0.5 * (e + d);
      if (d - e < eps) {
        *t = m;
        return 0;
      }
      double gm = 0.0;
      if (nwLenSeg(tol, i, e, m, curve, &gm) != 0) return erPushCode(kName, 5, "err in nwLenSeg()");
      const double Lm = L + gm;
      if (std::fabs(Lm - dlen) < 0.1 * ctol) {
        *t = m;
        return 0;
      }
      if (dlen < Lm) {
        d = m;
      } else {
        L = Lm;
        e = m;
      }
    }
    return erPushCode(kName, 6, "max iteration");
  }
  if (std::fabs(L - dlen) < ctol) {
    *t = lastEnd;
    return 0;
  }
  return erPushCode(kName, 4, "illegal inputs ( dlen )");
}

int nwIsShortCurve(const double tol[2], double threshold, const NW_CURVE* curve, int32_t whole,
                   double t0, double t1, int32_t* isShort, double* length, int32_t* exact) {
  return nw_Length_cpp::ShortCurve(tol, threshold, curve, whole, t0, t1, false, isShort, length,
                                   exact);
}

int nwIsShortCurve2(const double tol[2], double threshold, const NW_CURVE* curve, int32_t whole,
                    double t0, double t1, int32_t exactFlag, int32_t* isShort, double* length,
                    int32_t* exact) {
  return nw_Length_cpp::ShortCurve(tol, threshold, curve, whole, t0, t1, exactFlag != 0, isShort,
                                   length, exact);
}
