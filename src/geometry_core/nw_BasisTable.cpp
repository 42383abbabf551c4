#include "geometry_core/nw_BasisTable.h"

#include <cmath>
#include <cstddef>
#include <memory>
#include <new>
#include <utility>

#include "geometry_core/ac_CurvePoint.h"
#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/nw_CachedData.h"

namespace nw_BasisTable_cpp {

// Parameter space, relative to the underflow tolerance: the derivative
// recursion treats knot differences up to a tenth of it as zero, finer than the
// basis table itself so that a derivative never drops a term the table kept.
constexpr double kDerivZeroFraction = 0.1;

/// The curve's attached work area, attached when missing; null when none of
/// the curve's sizes can be had (a stale area of other sizes would overflow).
NW_DEBOOR* AttachedArea(NW_CURVE* curve) {
  int32_t attached = -1;
  if (nwAtcDBR(curve, &attached) != 0) return nullptr;
  NW_DEBOOR* d = curve->deBoorCox;
  if (d == nullptr || d->mord != curve->mord || d->ncpnt != curve->ncpnt) return nullptr;
  return d;
}

bool SpanValid(const NW_CURVE* c, int iseg) { return iseg >= c->mord - 1 && iseg <= c->ncpnt - 1; }

/// a / d, or 0 when |d| <= e.
double Ratio(double a, double d, double e) { return std::fabs(d) <= e ? 0.0 : a / d; }

/// Raises the derivative table i times (steps 2 and 3 of the derivative pass):
/// level 0 from the order mord - i functions, level i their i-th derivative of
/// full order.
void RaiseDerivatives(const NW_CURVE* c, NW_DEBOOR* d, int iseg, int i, double e) {
  const int mord = c->mord;
  const double* u = c->knot;
  for (int j = iseg - mord + 1; j <= iseg; ++j)
    d->bdfunc[j * mord] = d->bxfunc[(mord - 1 - i) + j * mord];
  for (int l = 0; l < i; ++l) {
    const int o = mord - i + l;
    for (int j = iseg - mord + 1; j <= iseg; ++j) d->bdfunc[(l + 1) + j * mord] = 0.0;
    for (int j = iseg - o; j <= iseg; ++j) {
      double value = Ratio(d->bdfunc[l + j * mord], u[j + o] - u[j], e);
      if (j < iseg) value -= Ratio(d->bdfunc[l + (j + 1) * mord], u[j + o + 1] - u[j + 1], e);
      d->bdfunc[(l + 1) + j * mord] = o * value;
    }
  }
}

/// qt of derivative i from level i of the table, then pt 0 .. i by the quotient rule.
void PointFromTable(const NW_CURVE* c, NW_DEBOOR* d, int iseg, int i) {
  const int mord = c->mord;
  double* q = d->qt + 4 * i;
  for (int k = 0; k < 4; ++k) q[k] = 0.0;
  for (int j = iseg - mord + 1; j <= iseg; ++j) {
    double p[4];
    ac_CurvePoint_h::Point4(c, static_cast<std::size_t>(j), p);
    const double f = d->bdfunc[i + j * mord];
    for (int k = 0; k < 4; ++k) q[k] += f * p[k];
  }
  const double w = d->qt[3];
  for (int k = 0; k < 3; ++k) d->pt[k] = d->qt[k] / w;
  for (int n = 1; n <= i; ++n) {
    double sum[3] = {0.0, 0.0, 0.0};
    double binom = 1.0;
    for (int m = 1; m <= n; ++m) {
      binom = binom * (n - m + 1) / m;
      const double wm = d->qt[4 * m + 3];
      for (int k = 0; k < 3; ++k) sum[k] += binom * wm * d->pt[3 * (n - m) + k];
    }
    for (int k = 0; k < 3; ++k) d->pt[3 * n + k] = (d->qt[4 * n + k] - sum[k]) / w;
  }
}

}  // namespace nw_BasisTable_cpp

int nwSetBf(const double tol[2], double t, int iseg, NW_CURVE* curve) {
  using namespace nw_BasisTable_cpp;
  constexpr const char* kName = "nwSetBf";
  if (curve == nullptr || tol == nullptr) {
    erPush(kName, 1, "illegal inputs ( curvp )");
    return 1;
  }
  NW_DEBOOR* const d = AttachedArea(curve);
  if (d == nullptr) {
    erPush(kName, 2, "err in nwAtcDBR()");
    return 2;
  }
  if (!SpanValid(curve, iseg)) {
    erPush(kName, 3, "illegal inputs ( iseg )");
    return 3;
  }
  const int mord = curve->mord;
  const double* u = curve->knot;
  const double e = tol[1];
  for (int j = iseg - mord + 1; j <= iseg; ++j) {
    for (int k = 0; k < mord; ++k) d->bxfunc[k + j * mord] = 0.0;
  }
  d->bxfunc[iseg * mord] = 1.0;
  for (int k = 2; k <= mord; ++k) {
    for (int j = iseg - k + 1; j <= iseg; ++j) {
      double value = Ratio(t - u[j], u[j + k - 1] - u[j], e) * d->bxfunc[(k - 2) + j * mord];
      if (j < iseg)
        value += Ratio(u[j + k] - t, u[j + k] - u[j + 1], e) * d->bxfunc[(k - 2) + (j + 1) * mord];
      d->bxfunc[(k - 1) + j * mord] = value;
    }
  }
  return 0;
}

int nwCalVc(const double tol[2], int iseg, int driv, NW_CURVE* curve) {
  using namespace nw_BasisTable_cpp;
  constexpr const char* kName = "nwCalVc";
  if (driv < 0 || tol == nullptr) {
    erPush(kName, 1, "illegal inputs ( driv )");
    return 1;
  }
  NW_DEBOOR* const d = curve != nullptr ? AttachedArea(curve) : nullptr;
  if (d == nullptr) {
    erPush(kName, 2, "err in nwAtcDBR()");
    return 2;
  }
  if (!SpanValid(curve, iseg)) {
    erPush(kName, 4, "illegal inputs ( iseg )");
    return 4;
  }
  const double e = kDerivZeroFraction * tol[1];
  for (int i = 0; i <= driv; ++i) {
    if (i >= curve->mord) {
      erPush(kName, 3, "can't derivative");
      return 3;
    }
    RaiseDerivatives(curve, d, iseg, i, e);
    PointFromTable(curve, d, iseg, i);
  }
  return 0;
}

int nwDrvBf(const double tol[2], int iseg, int ir, NW_CURVE* curve) {
  using namespace nw_BasisTable_cpp;
  constexpr const char* kName = "nwDrvBf";
  if (curve == nullptr || tol == nullptr) {
    erPush(kName, 1, "illegal inputs ( crvp )");
    return 1;
  }
  if (ir < 0) {
    erPush(kName, 2, "illegal inputs ( ir )");
    return 2;
  }
  if (ir == 0) return 0;
  NW_DEBOOR* const d = AttachedArea(curve);
  if (d == nullptr) {
    erPush(kName, 3, "err in nwAtcDBR()");
    return 3;
  }
  if (ir >= curve->mord) {
    erPush(kName, 4, "illegal order of curve or time of derivative");
    return 4;
  }
  if (!SpanValid(curve, iseg)) {
    erPush(kName, 5, "illegal inputs ( iseg )");
    return 5;
  }
  RaiseDerivatives(curve, d, iseg, ir, kDerivZeroFraction * tol[1]);
  return 0;
}

int nwInvMat(const double tol[2], double* matrix, int n) {
  constexpr const char* kName = "nwInvMat";
  std::unique_ptr<int[]> pivot;
  if (tol != nullptr && matrix != nullptr && n > 0)
    pivot.reset(new (std::nothrow) int[static_cast<std::size_t>(n)]);
  if (pivot == nullptr) {
    erPush(kName, 1, "err_01");
    return 1;
  }
  const std::size_t nn = static_cast<std::size_t>(n);
  auto at = [matrix, nn](int r, int c) -> double& {
    return matrix[static_cast<std::size_t>(r) * nn + static_cast<std::size_t>(c)];
  };
  for (int i = 0; i < n; ++i) {
    int r = i;
    for (int k = i + 1; k < n; ++k) {
      if (std::fabs(at(k, i)) > std::fabs(at(r, i))) r = k;
    }
    if (!(std::fabs(at(r, i)) >= tol[1])) {
      erPush(kName, 2, "err=02");
      return 2;
    }
    pivot[static_cast<std::size_t>(i)] = r;
    if (r != i) {
      for (int c = 0; c < n; ++c) std::swap(at(i, c), at(r, c));
    }
    const double p = at(i, i);
    at(i, i) = 1.0;
    for (int c = 0; c < n; ++c) at(i, c) /= p;
    for (int k = 0; k < n; ++k) {
      if (k == i) continue;
      const double m = at(k, i);
      at(k, i) = 0.0;
      for (int c = 0; c < n; ++c) at(k, c) -= m * at(i, c);
    }
  }
  for (int i = n - 2; i >= 0; --i) {
    const int r = pivot[static_cast<std::size_t>(i)];
    if (r != i) {
      for (int k = 0; k < n; ++k) std::swap(at(k, i), at(k, r));
    }
  }
  return 0;
}
