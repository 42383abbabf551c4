#include "geometry_core/nw_KnotInsert.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <limits>
#include <memory>
#include <new>

#include "geometry_core/ac_CurvePoint.h"
#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/nw_CurveCoord.h"
#include "geometry_core/nw_KnotSpan.h"

namespace nw_KnotInsert_cpp {


/// Blending windows up to this many points live on the stack.
constexpr int32_t kLocalWindowPoints = 24;

/// Virtual knot k of the pass: final target knots below the front, the
/// source's (shifted by the insertions so far) from it on.
double VirtualKnot(const NW_INSNTS_CURSOR* c, int32_t k) {
  if (k < c->knotFront) return c->target->knot[k];
  return c->source->knot[k - c->inserted];
}

void VirtualPoint(const NW_INSNTS_CURSOR* c, int32_t i, double out[4]) {
  if (i < c->pointFront) {
    ac_CurvePoint_h::Point4(c->target, static_cast<std::size_t>(i), out);
  } else {
    ac_CurvePoint_h::Point4(c->source, static_cast<std::size_t>(i - c->inserted), out);
  }
}

/// The cursor names a source and a target of the same order whose sizes can
/// take what the pass writes.
bool CursorUsable(const NW_INSNTS_CURSOR* c) {
  return c->source != nullptr && c->target != nullptr && c->source->mord == c->target->mord &&
         c->target->ncpnt >= c->source->ncpnt + c->inserted;
}

void Blend(double alpha, const double a[4], const double b[4], double out[4]) {
  for (int k = 0; k < 4; ++k) out[k] = (1.0 - alpha) * a[k] + alpha * b[k];
}

/// Copies all stored control points and knots of src into dst, whose sizes are
/// at least src's and whose storage kind is the same.
void CopyArrays(const NW_CURVE* src, NW_CURVE* dst) {
  const int32_t ncomp = ac_CurvePoint_h::StoredComponents(src);
  nhReportBulkChange(&dst->tracker);
  std::memcpy(dst->cpnt, src->cpnt,
              static_cast<std::size_t>(src->ncpnt) * static_cast<std::size_t>(ncomp) * sizeof(double));
  std::memcpy(dst->knot, src->knot, nw_CurveCoord_h::KnotCount(src) * sizeof(double));
}

}  // namespace nw_KnotInsert_cpp

int st_GetIs(const double tol[2], double t, int32_t* is, const NW_INSNTS_CURSOR* pzCurveData) {
  using namespace nw_KnotInsert_cpp;
  constexpr const char* kName = "st_GetIs";
  if (is != nullptr) *is = 0;
  if (pzCurveData == nullptr || tol == nullptr || is == nullptr || !CursorUsable(pzCurveData)) {
    return erPushCode(kName, 1, "illegal inputs ( crvp == NULL )  ");
  }
  const double u = tol[1];
  const int32_t mord = pzCurveData->source->mord;
  const int32_t ncpnt = pzCurveData->source->ncpnt + pzCurveData->inserted;
  const double a = VirtualKnot(pzCurveData, mord - 1);
  const double b = VirtualKnot(pzCurveData, ncpnt);
  if (t < a && std::fabs(t - a) < u) {
    *is = mord - 1;
    return 0;
  }
  if (t > b && std::fabs(t - b) < u) {
    *is = ncpnt - 1;
    return 0;
  }
  if (!(a <= t && t <= b)) return erPushCode(kName, 2, "Out of Bounds                    ");
  int32_t lo = mord - 1;
  int32_t hi = ncpnt;
  for (int32_t mid = (lo + hi) / 2; mid != lo; mid = (lo + hi) / 2) {
    if (t < VirtualKnot(pzCurveData, mid)) {
      hi = mid;
    } else {
      lo = mid;
    }
  }
  *is = lo;
  return 0;
}

void st_FlushInsNts(NW_INSNTS_CURSOR* pzCurveData, int32_t knotEnd, int32_t pointEnd) {
  using namespace nw_KnotInsert_cpp;
  if (pzCurveData == nullptr || !CursorUsable(pzCurveData)) return;
  NW_INSNTS_CURSOR* c = pzCurveData;
  // Never past what either record holds, whatever the caller asks.
  const int32_t knotLimit = c->target->mord + c->target->ncpnt;
  const int32_t sourceKnots = c->source->mord + c->source->ncpnt + c->inserted;
  const int32_t kEnd = std::min(knotEnd, std::min(knotLimit, sourceKnots));
  for (int32_t k = c->knotFront; k < kEnd; ++k) {
    nw_CurveCoord_h::WriteKnot(c->target, static_cast<std::size_t>(k), c->source->knot[k - c->inserted]);
  }
  if (kEnd > c->knotFront) c->knotFront = kEnd;
  const int32_t pEnd = std::min(pointEnd, std::min(c->target->ncpnt, c->source->ncpnt + c->inserted));
  for (int32_t i = c->pointFront; i < pEnd; ++i) {
    double p[4];
    ac_CurvePoint_h::Point4(c->source, static_cast<std::size_t>(i - c->inserted), p);
    nw_CurveCoord_h::WritePoint4(c->target, static_cast<std::size_t>(i), p);
  }
  if (pEnd > c->pointFront) c->pointFront = pEnd;
}

int st_InsNts(const double tol[2], double t, int32_t r, NW_INSNTS_CURSOR* pzCurveData) {
  using namespace nw_KnotInsert_cpp;
  constexpr const char* kName = "st_InsNts";
  if (pzCurveData == nullptr || tol == nullptr || !CursorUsable(pzCurveData)) {
    return erPushCode(kName, 1, "illegal inputs ( pzCurveData==NULL )");
  }
  NW_INSNTS_CURSOR* c = pzCurveData;
  const int32_t mord = c->source->mord;
  const int32_t p = mord - 1;
  // More copies than the degree would index the window below its start, and the
  // target was sized for the counts the caller announced.
  if (r < 0 || r > p || c->target->ncpnt < c->source->ncpnt + c->inserted + r) {
    return erPushCode(kName, 4, "illegal inputs ( r )");
  }
  int32_t is = 0;
  if (st_GetIs(tol, t, &is, c) != 0) return erPushCode(kName, 2, "err in st_GetIs()");

  st_FlushInsNts(c, is + 1, is - p + 1);
  for (int32_t k = is + 1; k <= is + r; ++k) nw_CurveCoord_h::WriteKnot(c->target, static_cast<std::size_t>(k), t);

  std::array<double, 4 * kLocalWindowPoints> local{};
  std::unique_ptr<double[]> heap;
  double* window = local.data();
  if (mord > kLocalWindowPoints) {
    heap.reset(new (std::nothrow) double[4 * static_cast<std::size_t>(mord)]());
    if (heap == nullptr) return erPushCode(kName, 3, "err in calloc()");
    window = heap.get();
  }
  auto R = [window](int32_t i) { return window + 4 * i; };
  for (int32_t i = 0; i <= p; ++i) VirtualPoint(c, is - p + i, R(i));

  // The knots read here are the old ones: the front has not passed is + 1, so
  // the copies of t just written into the target are not yet visible.
  for (int32_t j = 0; j < r; ++j) {
    const int32_t L = is - p + 1 + j;
    for (int32_t i = 0; i < p - j; ++i) {
      const double lo = VirtualKnot(c, L + i);
      const double alpha = (t - lo) / (VirtualKnot(c, is + 1 + i) - lo);
      Blend(alpha, R(i), R(i + 1), R(i));
    }
    nw_CurveCoord_h::WritePoint4(c->target, static_cast<std::size_t>(L), R(0));
    nw_CurveCoord_h::WritePoint4(c->target, static_cast<std::size_t>(is + r - 1 - j), R(p - j - 1));
  }
  const int32_t lastL = is - p + r;
  for (int32_t i = lastL + 1; i < is; ++i) {
    nw_CurveCoord_h::WritePoint4(c->target, static_cast<std::size_t>(i), R(i - lastL));
  }
  c->inserted += r;
  c->pointFront = is + r;
  c->knotFront = is + r + 1;
  return 0;
}

int nwInsNt(const double tol[2], double t, int32_t* is, NW_CURVE** crvpp) {
  using namespace nw_KnotInsert_cpp;
  constexpr const char* kName = "nwInsNt";
  if (crvpp == nullptr || *crvpp == nullptr || tol == nullptr || is == nullptr) {
    return erPushCode(kName, 1, "illegal inputs ( *crvpp==NULL )");
  }
  const NW_CURVE* old = *crvpp;
  int32_t span = 0;
  if (nwGetIs(tol, t, &span, old) != 0) return erPushCode(kName, 2, "err in nwGetIs()");
  const int32_t p = old->mord - 1;
  const int32_t ncpnt = old->ncpnt;

  NW_CURVE* raw = nullptr;
  if (nwAlcNbs2(old->mord, ncpnt + 1, old->dim, old->ratflg, &raw) != 0) {
    return erPushCode(kName, 3, "err in nwAlcNbs2()");
  }
  NwCurvePtr refined(raw);
  CopyArrays(old, refined.get());

  // Boehm's rule: points right of the span move up one place, the p points of
  // the span's window become blends of their old neighbours.
  for (int32_t i = ncpnt - 1; i >= span; --i) {
    double q[4];
    ac_CurvePoint_h::Point4(old, static_cast<std::size_t>(i), q);
    nw_CurveCoord_h::WritePoint4(refined.get(), static_cast<std::size_t>(i) + 1, q);
  }
  for (int32_t i = span - p + 1; i <= span; ++i) {
    double a[4];
    double b[4];
    double q[4];
    ac_CurvePoint_h::Point4(old, static_cast<std::size_t>(i - 1), a);
    ac_CurvePoint_h::Point4(old, static_cast<std::size_t>(i), b);
    const double alpha = (t - old->knot[i]) / (old->knot[i + p] - old->knot[i]);
    Blend(alpha, a, b, q);
    nw_CurveCoord_h::WritePoint4(refined.get(), static_cast<std::size_t>(i), q);
  }
  const int32_t nknot = old->mord + ncpnt;
  for (int32_t k = nknot - 1; k > span; --k) {
    nw_CurveCoord_h::WriteKnot(refined.get(), static_cast<std::size_t>(k) + 1, old->knot[k]);
  }
  nw_CurveCoord_h::WriteKnot(refined.get(), static_cast<std::size_t>(span) + 1, t);

  NW_CURVE* toFree = *crvpp;
  if (nwFreNbs(&toFree) != 0) {
    *crvpp = nullptr;
    return erPushCode(kName, 4, "err in nwFreNbs()");
  }
  *crvpp = refined.release();
  *is = span + 1;
  return 0;
}

int nwInsNts2(const double tol[2], double t, int32_t r, const NW_CURVE* crv, NW_CURVE* localcrv) {
  using namespace nw_KnotInsert_cpp;
  constexpr const char* kName = "nwInsNts2";
  if (localcrv == nullptr || crv == nullptr || tol == nullptr) {
    return erPushCode(kName, 1, "illegal inputs ( localcrvp==NULL )");
  }
  if (localcrv->mord != crv->mord || static_cast<int64_t>(localcrv->ncpnt) != static_cast<int64_t>(crv->ncpnt) + r) {
    return erPushCode(kName, 3, "illegal inputs ( localcrvp size )");
  }
  NW_INSNTS_CURSOR cursor{crv, localcrv, 0, 0, 0};
  if (st_InsNts(tol, t, r, &cursor) != 0) return erPushCode(kName, 2, "err in st_InsNts()");
  st_FlushInsNts(&cursor, crv->ncpnt + cursor.inserted + crv->mord, crv->ncpnt + cursor.inserted);
  return 0;
}

int nwInsNts(const double tol[2], double t, int32_t r, const NW_CURVE* crv, NW_CURVE** crvpp) {
  using namespace nw_KnotInsert_cpp;
  constexpr const char* kName = "nwInsNts";
  if (crvpp != nullptr) *crvpp = nullptr;
  if (crvpp == nullptr || crv == nullptr || tol == nullptr) {
    return erPushCode(kName, 1, "illegal inputs ( *crvpp==NULL )");
  }
  // Refused before allocating: a count beyond the degree, or a negative one,
  // would also size the new record wrongly.
  if (r < 0 || r > crv->mord - 1) return erPushCode(kName, 5, "illegal inputs ( r )");
  NW_CURVE* raw = nullptr;
  if (nwAlcNbs2(crv->mord, crv->ncpnt + r, crv->dim, crv->ratflg, &raw) != 0) {
    return erPushCode(kName, 3, "err in nwAlcNbs2()");
  }
  NwCurvePtr refined(raw);
  if (nwInsNts2(tol, t, r, crv, refined.get()) != 0) return erPushCode(kName, 4, "err in nwInsNts2()");
  *crvpp = refined.release();
  return 0;
}

int nwInsNts3(const double tol[2], int32_t num_param, const double* params, const int32_t* ir,
              const NW_CURVE* crv, NW_CURVE** localcrvpp) {
  using namespace nw_KnotInsert_cpp;
  constexpr const char* kName = "nwInsNts3";
  if (localcrvpp == nullptr) return erPushCode(kName, 1, "illegal inputs ( localcrvpp==NULL )");
  if (*localcrvpp != nullptr) return erPushCode(kName, 2, "illegal inputs ( *localcrvpp!=NULL )");
  if (crv == nullptr || tol == nullptr || (num_param > 0 && (params == nullptr || ir == nullptr))) {
    return erPushCode(kName, 7, "illegal inputs ( NULL pointer )");
  }
  if (num_param < 0) return erPushCode(kName, 3, "illegal inputs ( num_param < 0 )");
  int64_t sum = 0;
  for (int32_t i = 0; i < num_param; ++i) {
    if (ir[i] < 0) return erPushCode(kName, 4, "illegal inputs ( ir[i] < 0 )");
    sum += ir[i];
  }
  // The pass reads the virtual vectors by running offsets: a parameter before
  // its predecessor would read outside the source.
  for (int32_t i = 1; i < num_param; ++i) {
    if (params[i] < params[i - 1]) return erPushCode(kName, 8, "illegal inputs ( params not ascending )");
  }
  if (num_param == 0 || sum == 0) {
    nwCpyNbs(crv, localcrvpp);
    return 0;
  }
  NW_CURVE* raw = nullptr;
  if (sum > std::numeric_limits<int32_t>::max() - crv->ncpnt ||
      nwAlcNbs2(crv->mord, crv->ncpnt + static_cast<int32_t>(sum), crv->dim, crv->ratflg, &raw) != 0) {
    return erPushCode(kName, 5, "err in nwAlcNbs2()");
  }
  NwCurvePtr refined(raw);
  NW_INSNTS_CURSOR cursor{crv, refined.get(), 0, 0, 0};
  for (int32_t i = 0; i < num_param; ++i) {
    if (st_InsNts(tol, params[i], ir[i], &cursor) != 0) return erPushCode(kName, 6, "err in st_InsNts()");
  }
  st_FlushInsNts(&cursor, crv->ncpnt + cursor.inserted + crv->mord, crv->ncpnt + cursor.inserted);
  *localcrvpp = refined.release();
  return 0;
}

int nwInsNtsToBreak(const double tol[2], int32_t num, const double* params, const NW_CURVE* crv,
                    NW_CURVE** crvpp) {
  using namespace nw_KnotInsert_cpp;
  constexpr const char* kName = "nwInsNtsToBreak";
  if (tol == nullptr || params == nullptr || crv == nullptr || crvpp == nullptr) {
    return erPushCode(kName, 1, "null pointer");
  }
  *crvpp = nullptr;
  if (num < 1) return erPushCode(kName, 8, "illegal inputs ( num < 1 )");
  const double u = tol[1];
  const double first = crv->knot[0];
  const double last = crv->knot[crv->mord + crv->ncpnt - 1];
  if (params[0] < first - u || params[num - 1] > last + u) {
    return erPushCode(kName, 2, "Input param should be within knot range of input curve.");
  }
  for (int32_t i = 0; i + 1 < num; ++i) {
    if (params[i + 1] - params[i] < u) {
      return erPushCode(kName, -1, "Too small curve would be created because of input param.");
    }
  }
  const std::size_t n = static_cast<std::size_t>(num);
  std::unique_ptr<double[]> values(new (std::nothrow) double[n]());
  if (values == nullptr) return erPushCode(kName, 3, "Error in calloc().");
  std::unique_ptr<int32_t[]> counts(new (std::nothrow) int32_t[n]());
  if (counts == nullptr) return erPushCode(kName, 4, "Error in calloc().");
  int32_t appended = 0;
  for (int32_t i = 0; i < num; ++i) {
    int32_t m = 0;
    if (nwSchMnt(tol, params[i], crv, &m) != 0) return erPushCode(kName, 5, "Error in nwSchMnt().");
    const int32_t missing = crv->mord - m - 1;
    if (missing > 0) {
      values[appended] = params[i];
      counts[appended] = missing;
      ++appended;
    }
  }
  if (appended == 0) {
    if (nwCpyNbs(crv, crvpp) != 0) return erPushCode(kName, 7, "Error in nwCpyNbs().");
    return 0;
  }
  if (nwInsNts3(tol, appended, values.get(), counts.get(), crv, crvpp) != 0) {
    return erPushCode(kName, 6, "Error in nwInsNts3().");
  }
  return 0;
}
