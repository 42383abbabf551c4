#include "geometry_core/nw_PolyCurve.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>

#include "geometry_core/ac_CurvePoint.h"
#include "geometry_core/bf_Memory.h"
#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/nh_ModifyTracker.h"
#include "geometry_core/nw_SpanBasis.h"

namespace nw_PolyCurve_cpp {

constexpr int kMaxOrder = nw_SpanBasis_h::kMaxOrder;
constexpr int kMaxDegree = kMaxOrder - 1;
// Knots and spans of curves up to this size stay on the stack.
constexpr std::size_t kLocalWork = 200;

struct MemFree {
  void operator()(void* p) const { bfFreeMem(&p); }
};
struct FormFree {
  void operator()(NW_PLCURV* p) const { nwFreCvP(&p); }
};
using FormPtr = std::unique_ptr<NW_PLCURV, FormFree>;

/// A work array of n elements: the local one when it is large enough, else a
/// zeroed heap block owned by *heap. Null when the heap block cannot be had.
template <class T>
T* WorkArray(T* local, std::size_t n, std::unique_ptr<void, MemFree>* heap) {
  if (n <= kLocalWork) return local;
  T* block = nullptr;
  if (bfCalloc(n, sizeof(T), &block) != 0 || block == nullptr) return nullptr;
  heap->reset(block);
  return block;
}

using nw_SpanBasis_h::SpanBasisMatrix;

/// 1 when some weight of the curve is not exactly 1 (a NaN weight counts).
int32_t RationalFlag(const NW_CURVE* c) {
  if (c->dim == 2 && c->ratflg == 0) return 0;
  for (int32_t i = 0; i < c->ncpnt; ++i) {
    const double w = ac_CurvePoint_h::Component(c, static_cast<std::size_t>(i), 3);
    // Exact on purpose: only a stored 1 makes the form polynomial.
    if (!(w == 1.0)) return 1;
  }
  return 0;
}

/// Fills segment seg from span idx of the curve.
void FillSegment(const NW_CURVE* c, const double* knot, double* v, int idx, NW_PLSEG* seg) {
  const int mord = c->mord;
  const std::size_t nknot = static_cast<std::size_t>(mord) + static_cast<std::size_t>(c->ncpnt);
  seg->tbgn = knot[idx];
  seg->tend = knot[idx + 1];
  const double len = seg->tend - seg->tbgn;
  for (std::size_t i = 0; i < nknot; ++i) v[i] = (knot[i] - seg->tbgn) / len;
  double m[kMaxOrder][kMaxOrder];
  SpanBasisMatrix(v, mord, idx, m);
  for (int d = 0; d < mord; ++d) {
    double* coef = seg->coef + 4 * d;
    for (int k = 0; k < 4; ++k) coef[k] = 0.0;
  }
  for (int r = 0; r < mord; ++r) {
    double p[4];
    ac_CurvePoint_h::Point4(c, static_cast<std::size_t>(idx - mord + 1 + r), p);
    for (int d = 0; d < mord; ++d) {
      double* coef = seg->coef + 4 * d;
      for (int k = 0; k < 4; ++k) coef[k] += m[r][d] * p[k];
    }
  }
}

/// Last segment whose tbgn <= t (the first when t precedes them all).
int FindSegment(const NW_PLCURV* form, double t) {
  int lo = 0;
  int hi = form->nseg;
  int mid = hi / 2;
  while (mid != lo) {
    if (form->plseg[mid].tbgn > t) {
      hi = mid;
    } else {
      lo = mid;
    }
    mid = (lo + hi) / 2;
  }
  return lo;
}

/// Horner sums of one segment at s: p, and when asked p' and p''.
void HornerSegment(const double* coef, int deg, double s, double p[4], double* dp, double* ddp) {
  for (int k = 0; k < 4; ++k) p[k] = coef[4 * deg + k];
  for (int d = deg - 1; d >= 0; --d) {
    for (int k = 0; k < 4; ++k) p[k] = p[k] * s + coef[4 * d + k];
  }
  if (dp != nullptr) {
    for (int k = 0; k < 4; ++k) dp[k] = deg * coef[4 * deg + k];
    for (int d = deg - 1; d >= 1; --d) {
      for (int k = 0; k < 4; ++k) dp[k] = dp[k] * s + d * coef[4 * d + k];
    }
  }
  if (ddp != nullptr) {
    for (int k = 0; k < 4; ++k) ddp[k] = deg * (deg - 1) * coef[4 * deg + k];
    for (int d = deg - 1; d >= 2; --d) {
      for (int k = 0; k < 4; ++k) ddp[k] = ddp[k] * s + d * (d - 1) * coef[4 * d + k];
    }
  }
}

}  // namespace nw_PolyCurve_cpp

int nwXcnfPl(NW_CURVE* curve, NW_PLCURV** out) {
  using namespace nw_PolyCurve_cpp;
  constexpr const char* kName = "nwXcnfPl";
  if (out != nullptr) *out = nullptr;
  if (curve == nullptr || out == nullptr || curve->knot == nullptr || curve->cpnt == nullptr) {
    erPush(kName, 1, "illegal inputs ( crvp == NULL )");
    return 1;
  }
  nhReportBulkChange(&curve->tracker);
  const int mord = curve->mord;
  if (mord < 1 || mord > kMaxOrder || curve->ncpnt < mord) {
    erPush(kName, 2, "order exceeds MAX ORDER");
    return 2;
  }
  const std::size_t nknot = static_cast<std::size_t>(mord) + static_cast<std::size_t>(curve->ncpnt);
  double localKnots[kLocalWork];
  int localSpans[kLocalWork];
  std::unique_ptr<void, MemFree> heapKnots;
  std::unique_ptr<void, MemFree> heapSpans;
  double* v = WorkArray(localKnots, nknot, &heapKnots);
  if (v == nullptr) {
    erPush(kName, 3, "memory allocation error");
    return 3;
  }
  int* spans = WorkArray(localSpans, nknot, &heapSpans);
  if (spans == nullptr) {
    erPush(kName, 4, "memory allocation error");
    return 4;
  }
  const double* knot = curve->knot;
  int nspan = 0;
  for (std::size_t i = 1; i < nknot; ++i) {
    if (knot[i] < knot[i - 1]) {
      erPush(kName, 31, "knot vector disordered");
      return 31;
    }
    if (knot[i - 1] < knot[i]) spans[nspan++] = static_cast<int>(i - 1);
  }
  if (nspan == 0 || spans[0] < mord - 1 || spans[nspan - 1] > curve->ncpnt - 1) {
    erPush(kName, 32, "terminal knot is not duplicated");
    return 32;
  }
  NW_PLCURV* raw = nullptr;
  if (nwAlcCvP(nspan, mord - 1, &raw) != 0 || raw == nullptr) {
    // The placeholder stays in the text, as the callers match it.
    erPush(kName, 5, "err in nfAlcCvP() = %d");
    return 5;
  }
  FormPtr form(raw);
  form->ratflg = RationalFlag(curve);
  for (int k = 0; k < nspan; ++k) FillSegment(curve, knot, v, spans[k], &form->plseg[k]);
  *out = form.release();
  return 0;
}

int nwGtPtVP2(const double tol[2], const NW_PLCURV* form, double t, int side, double pnt[3],
              double d1[3], double d2[3]) {
  using namespace nw_PolyCurve_cpp;
  constexpr const char* kName = "nwGtPtVP";
  if (form == nullptr || tol == nullptr) {
    erPush(kName, 1, "illegal inputs ( pzPolCurve == NULL )");
    return 1;
  }
  if (form->deg < 0 || form->deg > kMaxDegree) {
    erPush(kName, 3, "degree is out of order");
    return 3;
  }
  if (form->nseg <= 0 || form->plseg == nullptr) {
    erPush(kName, 4, "no segment");
    return 4;
  }
  if (!(form->plseg[0].tbgn <= t && t <= form->plseg[form->nseg - 1].tend)) {
    erPush(kName, 5, "invalid parameter");
    return 5;
  }
  const double zero = tol[1];
  int iseg = FindSegment(form, t);
  if (side != 0 && iseg > 0 && std::fabs(form->plseg[iseg].tbgn - t) < zero) --iseg;
  for (double* o : {pnt, d1, d2}) {
    if (o != nullptr) o[0] = o[1] = o[2] = 0.0;
  }
  const NW_PLSEG& seg = form->plseg[iseg];
  const double h = seg.tend - seg.tbgn;
  if (!(std::fabs(h) >= zero)) {
    erPush(kName, 6, "failed in calculation.");
    return 6;
  }
  const double a = 1.0 / h;
  const double s = (t - seg.tbgn) * a;
  const int deg = form->deg;
  const bool wantD1 = d1 != nullptr && deg > 0;
  const bool wantD2 = wantD1 && d2 != nullptr && deg >= 2;
  double p[4];
  double dp[4] = {};
  double ddp[4] = {};
  HornerSegment(seg.coef, deg, s, p, wantD1 ? dp : nullptr, wantD2 ? ddp : nullptr);
  if (form->ratflg == 0) {
    for (int k = 0; k < 3; ++k) {
      if (pnt != nullptr) pnt[k] = p[k];
      if (wantD1) d1[k] = a * dp[k];
      if (wantD2) d2[k] = a * a * ddp[k];
    }
    return 0;
  }
  // An undecided flag (-1) counts as rational; the weight is not tested here.
  const double w = p[3];
  double q[3];
  double qs[3];
  for (int k = 0; k < 3; ++k) {
    q[k] = p[k] / w;
    qs[k] = (dp[k] - q[k] * dp[3]) / w;
  }
  for (int k = 0; k < 3; ++k) {
    if (pnt != nullptr) pnt[k] = q[k];
    if (wantD1) d1[k] = a * qs[k];
    if (wantD2) d2[k] = a * a * (ddp[k] - q[k] * ddp[3] - 2.0 * dp[3] * qs[k]) / w;
  }
  return 0;
}

int nwGtPtVP(const double tol[2], const NW_PLCURV* form, double t, int reqflg, double pnt[3],
             double d1[3], double d2[3]) {
  double* const wantD1 = reqflg == 0 ? nullptr : d1;
  double* const wantD2 = reqflg == 0 || reqflg == 1 ? nullptr : d2;
  return nwGtPtVP2(tol, form, t, 0, pnt, wantD1, wantD2);
}
