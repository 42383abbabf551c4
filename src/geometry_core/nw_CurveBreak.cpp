#include "geometry_core/nw_CurveBreak.h"

#include <cmath>
#include <cstddef>
#include <cstring>
#include <memory>

#include "geometry_core/ac_CurvePoint.h"
#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/nf_Tolerance.h"
#include "geometry_core/nw_CurveCoord.h"
#include "geometry_core/nw_CurveStorage.h"
#include "geometry_core/nw_KnotInsert.h"
#include "geometry_core/nw_KnotSpan.h"
#include "geometry_core/nw_Length.h"

namespace nw_CurveBreak_cpp {


/// The smallest coincident tolerance a careful split accepts (model length).
constexpr double kMinCoincidentTol = 1e-7;

/// A new record of src's kind holding its control points [first, first + n)
/// and the knots [first, first + n + mord); open, with type and plnflg of
/// flags (the refined src has lost them).
NW_CURVE* Piece(const NW_CURVE* src, const NW_CURVE* flags, int32_t first, int32_t n) {
  NW_CURVE* raw = nullptr;
  if (nwAlcNbs2(src->mord, n, src->dim, src->ratflg, &raw) != 0) return nullptr;
  const auto ncomp = static_cast<std::size_t>(ac_CurvePoint_h::StoredComponents(src));
  nhReportBulkChange(&raw->tracker);
  std::memcpy(raw->cpnt, src->cpnt + static_cast<std::size_t>(first) * ncomp,
              static_cast<std::size_t>(n) * ncomp * sizeof(double));
  std::memcpy(raw->knot, src->knot + first,
              (static_cast<std::size_t>(n) + static_cast<std::size_t>(src->mord)) * sizeof(double));
  nhTrackedSet(&raw->tracker, &raw->type, flags->type);
  nhTrackedSet(&raw->tracker, &raw->clsflg, 0);
  nhTrackedSet(&raw->tracker, &raw->plnflg, flags->plnflg);
  return raw;
}

/// Largest i in [mord - 1, ncpnt - 1] with knot[i] <= t, without tolerance.
int32_t PlainSpan(const NW_CURVE* c, double t) {
  int32_t lo = c->mord - 1;
  int32_t hi = c->ncpnt;
  if (t < c->knot[lo]) return lo;
  if (t >= c->knot[hi]) return hi - 1;
  for (int32_t mid = (lo + hi) / 2; mid != lo; mid = (lo + hi) / 2) {
    if (t < c->knot[mid]) {
      hi = mid;
    } else {
      lo = mid;
    }
  }
  return lo;
}

/// Cartesian position of control point i; false for a weight below u.
bool Position(const NW_CURVE* c, int32_t i, double u, double out[3]) {
  double h[4];
  ac_CurvePoint_h::Point4(c, static_cast<std::size_t>(i), h);
  if (std::fabs(h[3]) < u) return false;
  out[0] = h[0] / h[3];
  out[1] = h[1] / h[3];
  out[2] = h[2] / h[3];
  return true;
}

/// Frees a discarded piece; false when its attachments could not be freed.
bool Discard(NwCurvePtr* piece) {
  NW_CURVE* raw = piece->release();
  return nwFreNbs(&raw) == 0;
}

}  // namespace nw_CurveBreak_cpp

int nwBrkNb2(const double tol[2], double t, const NW_CURVE* crv, NW_CURVE** crvpp1,
             NW_CURVE** crvpp2) {
  using namespace nw_CurveBreak_cpp;
  constexpr const char* kName = "nwBrkNb2";
  if (crv == nullptr || tol == nullptr || crvpp1 == nullptr || crvpp2 == nullptr) {
    return erPushCode(kName, 1, "NULL inputs");
  }
  if (*crvpp1 != nullptr) return erPushCode(kName, 2, "illegal inputs(crvpp1 is not NULL)");
  if (*crvpp2 != nullptr) return erPushCode(kName, 3, "illegal inputs(crvpp2 is not NULL)");
  const double u = tol[1];
  const int32_t mord = crv->mord;
  if (t < crv->knot[mord - 1] + u || t > crv->knot[crv->ncpnt] - u) {
    return erPushCode(kName, 4, "out of bounds");
  }
  NW_CURVE* raw = nullptr;
  if (nwCpyNbs(crv, &raw) != 0) return erPushCode(kName, 5, "err in nwCpyNbs()");
  NwCurvePtr work(raw);

  // Knots within u of t become t, so that t's multiplicity counts them.
  int32_t c = 0;
  int32_t k = 0;
  for (auto i = static_cast<int32_t>(nw_CurveCoord_h::KnotCount(work.get())) - 1; i >= 0; --i) {
    if (std::fabs(t - work->knot[i]) < u) {
      nw_CurveCoord_h::WriteKnot(work.get(), static_cast<std::size_t>(i), t);
      ++c;
      k = i;
    }
  }
  if (c == 0) {
    NW_CURVE* w = work.release();
    const int rc = nwInsNt(tol, t, &k, &w);
    work.reset(w);
    if (rc != 0) return erPushCode(kName, 6, "err in nwInsNt()");
    c = 1;
  }
  if (mord - c > 0) {
    NW_CURVE* next = nullptr;
    if (nwInsNts(tol, t, mord - c, work.get(), &next) != 0) return erPushCode(kName, 7, "err in nwInsNts()");
    work.reset(next);
  }
  // t now has multiplicity mord: the knot vector falls apart into two clamped ones at k.
  NwCurvePtr first(Piece(work.get(), crv, 0, k));
  if (first == nullptr) return erPushCode(kName, 8, "err in nwAlcNbs2()");
  NwCurvePtr second(Piece(work.get(), crv, k, work->ncpnt - k));
  if (second == nullptr) return erPushCode(kName, 9, "err in nwAlcNbs2()");
  if (!Discard(&work)) return erPushCode(kName, 10, "err in nwFreNbs()");
  *crvpp1 = first.release();
  *crvpp2 = second.release();
  return 0;
}

int nwBrkNbs(const double tol[2], double t, const NW_CURVE* crv, NW_CURVE** crvpp1,
             NW_CURVE** crvpp2) {
  return nwBrkNb2(tol, t, crv, crvpp1, crvpp2);
}

int nwBrkNb3(const double tol[2], double t, const NW_CURVE* crv, NW_CURVE** crvpp1,
             NW_CURVE** crvpp2) {
  using namespace nw_CurveBreak_cpp;
  constexpr const char* kName = "nwBrkNb3";
  if (crvpp1 != nullptr) *crvpp1 = nullptr;
  if (crvpp2 != nullptr) *crvpp2 = nullptr;
  if (tol == nullptr || crvpp1 == nullptr || crvpp2 == nullptr) return erPushCode(kName, 11, "NULL pointer");
  const double ctol = tol[0];
  const double u = tol[1];
  if (ctol < kMinCoincidentTol) return erPushCode(kName, 1, "too small point coincident tol.");
  if (u > ctol * ctol) return erPushCode(kName, 2, "undflw tol not agree with pnttol");
  if (crv == nullptr) return erPushCode(kName, 3, "No input original NURBS curve?");
  const int32_t nknot = crv->mord + crv->ncpnt;
  const double kFirst = crv->knot[0];
  const double kLast = crv->knot[nknot - 1];
  if (!(kFirst < t && t < kLast)) return erPushCode(kName, 4, "given paramter out of range.");

  double polygon = 0.0;
  double prev[3];
  if (!Position(crv, 0, u, prev)) return erPushCode(kName, 5, "zero weight.");
  for (int32_t i = 1; i < crv->ncpnt; ++i) {
    double p[3];
    if (!Position(crv, i, u, p)) return erPushCode(kName, 6, "zero weight.");
    polygon += std::hypot(p[0] - prev[0], p[1] - prev[1], p[2] - prev[2]);
    prev[0] = p[0];
    prev[1] = p[1];
    prev[2] = p[2];
  }
  if (polygon < u) return erPushCode(kName, 7, "break in degenerated segment.");

  // The parameter distance that corresponds to ctol along the control polygon.
  const double window = std::max(nhGetParamTol(), (kLast - kFirst) * ctol / polygon);
  const int32_t span = PlainSpan(crv, t);
  const double g = crv->knot[span];
  const double f = crv->knot[span + 1];
  double leftLen = 0.0;
  double rightLen = 0.0;
  const bool left = t - g < window && nwLenNbs(tol, g, t, crv, &leftLen) == 0 && leftLen < ctol;
  const bool right = f - t < window && nwLenNbs(tol, t, f, crv, &rightLen) == 0 && rightLen < ctol;
  double cut = t;
  if (left && (!right || leftLen <= rightLen)) {
    cut = g;
  } else if (right) {
    cut = f;
  }
  // Exact: only a cut moved onto the very first or last knot makes an empty piece.
  if (cut == kFirst) return erPushCode(kName, 8, "first curve degenerated.");
  if (cut == kLast) return erPushCode(kName, 9, "second curve degenerated.");

  NW_CURVE* raw1 = nullptr;
  NW_CURVE* raw2 = nullptr;
  if (nwBrkNb2(tol, cut, crv, &raw1, &raw2) != 0) return erPushCode(kName, 10, "err in nwBrkNb2()");
  NwCurvePtr first(raw1);
  NwCurvePtr second(raw2);
  // The cut moved onto a knot (cut is t itself otherwise, so exact): the pieces
  // still meet at the parameter asked for.
  if (cut != t) {
    const int32_t mord = crv->mord;
    const auto n1 = static_cast<int32_t>(nw_CurveCoord_h::KnotCount(first.get()));
    for (int32_t i = n1 - mord; i < n1; ++i) nw_CurveCoord_h::WriteKnot(first.get(), static_cast<std::size_t>(i), t);
    for (int32_t i = 0; i < mord; ++i) nw_CurveCoord_h::WriteKnot(second.get(), static_cast<std::size_t>(i), t);
  }
  *crvpp1 = first.release();
  *crvpp2 = second.release();
  return 0;
}

int nwBrkNb4(const double tol[2], double t, const NW_CURVE* crv, int32_t* which,
             NW_CURVE** crvpp1, NW_CURVE** crvpp2) {
  using namespace nw_CurveBreak_cpp;
  constexpr const char* kName = "nwBrkNb4";
  if (which == nullptr) return erPushCode(kName, 1, "input NULL pointer.");
  *which = 0;
  const int rc = nwBrkNb3(tol, t, crv, crvpp1, crvpp2);
  if (rc == 0) return 0;
  if (rc == 8 || rc == 9) {
    *which = rc == 8 ? 1 : 2;
    return -1;
  }
  return erPushCode(kName, 11, "err in nwBrkNb3()");
}

int nwTrmNbs(const double tol[2], double ts, double te, const NW_CURVE* crv, NW_CURVE** crvpp) {
  using namespace nw_CurveBreak_cpp;
  constexpr const char* kName = "nwTrmNbs";
  if (crv == nullptr || crvpp == nullptr || tol == nullptr) return erPushCode(kName, 1, "NULL inputs");
  if (*crvpp != nullptr) return erPushCode(kName, 2, "illegal inputs ( crvpp != NULL )");
  if (ts > te) return erPushCode(kName, 3, "illegal trim parameter(ts>te)");
  const double u = tol[1];
  if (std::fabs(ts - te) < u) return erPushCode(kName, 4, "illegal trim parameter(|ts-te|==0)");
  const bool startHit = std::fabs(ts - crv->knot[crv->mord - 1]) < u;
  const bool endHit = std::fabs(te - crv->knot[crv->ncpnt]) < u;
  if (startHit && endHit) {
    if (nwCpyNbs(crv, crvpp) != 0) return erPushCode(kName, 5, "err in nwCpyNbs()");
    return 0;
  }
  NW_CURVE* raw1 = nullptr;
  NW_CURVE* raw2 = nullptr;
  if (startHit) {
    if (nwBrkNb2(tol, te, crv, &raw1, &raw2) != 0) return erPushCode(kName, 6, "err in nwBrkNb2()");
    NwCurvePtr keep(raw1);
    NwCurvePtr drop(raw2);
    if (!Discard(&drop)) return erPushCode(kName, 7, "err in nwFreNbs()");
    *crvpp = keep.release();
    return 0;
  }
  if (endHit) {
    if (nwBrkNb2(tol, ts, crv, &raw1, &raw2) != 0) return erPushCode(kName, 8, "err in nwBrkNb2()");
    NwCurvePtr drop(raw1);
    NwCurvePtr keep(raw2);
    if (!Discard(&drop)) return erPushCode(kName, 9, "err in nwFreNbs()");
    *crvpp = keep.release();
    return 0;
  }
  if (nwBrkNb2(tol, te, crv, &raw1, &raw2) != 0) return erPushCode(kName, 10, "err in nwBrkNb2()");
  NwCurvePtr head(raw1);
  NwCurvePtr tail(raw2);
  if (!Discard(&tail)) return erPushCode(kName, 11, "err in nwFreNbs()");
  raw1 = raw2 = nullptr;
  if (nwBrkNb2(tol, ts, head.get(), &raw1, &raw2) != 0) return erPushCode(kName, 12, "err in nwBrkNb2()");
  NwCurvePtr before(raw1);
  NwCurvePtr piece(raw2);
  if (!Discard(&before)) return erPushCode(kName, 13, "err in nwFreNbs()");
  if (!Discard(&head)) return erPushCode(kName, 14, "err in nwFreNbs()");
  *crvpp = piece.release();
  return 0;
}

int nwExtractNbcByParameters(const double tol[2], const NW_CURVE* crv, const double range[2],
                             NW_CURVE** crvpp) {
  using namespace nw_CurveBreak_cpp;
  constexpr const char* kName = "nwExtractNbcByParameters";
  if (tol == nullptr || crv == nullptr || range == nullptr || crvpp == nullptr) {
    return erPushCode(kName, 1, "null pointer");
  }
  *crvpp = nullptr;
  const double u = tol[1];
  const double a = range[0];
  const double b = range[1];
  const int32_t mord = crv->mord;
  const int32_t nknot = mord + crv->ncpnt;
  const double s = crv->knot[mord - 1];
  const double e = crv->knot[crv->ncpnt];
  if (a < s - u || b > e + u) return erPushCode(kName, 2, "invalid param input");
  const bool atStart = std::fabs(a - s) < u;
  const bool atEnd = std::fabs(b - e) < u;
  if (atStart && atEnd) {
    if (nwCpyNbs(crv, crvpp) != 0) return erPushCode(kName, 3, "Error in nwCpyNbs().");
    return 0;
  }
  int32_t span[2] = {0, 0};
  const double ends[2] = {a, b};
  const bool flags[2] = {atStart, atEnd};
  for (int j = 0; j < 2; ++j) {
    int32_t m = 0;
    if (nwSchMnt(tol, ends[j], crv, &m) != 0) return erPushCode(kName, 4, "Error in nwSchMnt().");
    if (m != (flags[j] ? mord : mord - 1)) {
      return erPushCode(kName, 5, "Knot multiplicity at given parameters is not valid.");
    }
    if (nwGetIs(tol, ends[j], &span[j], crv) != 0) return erPushCode(kName, 6, "Error in nwGetIs().");
  }
  // Each index moves to the last knot of its parameter's group.
  int32_t m0 = span[0];
  while (m0 + 1 < nknot && crv->knot[m0 + 1] - a < u) ++m0;
  int32_t m1 = nknot - 2;
  if (!atEnd) {
    m1 = span[1];
    while (m1 + 1 < nknot && crv->knot[m1 + 1] - b < u) ++m1;
  }
  if (m1 - m0 < mord - 1 || m0 - mord + 1 < 0 || m1 - mord + 1 > crv->ncpnt - 1) {
    return erPushCode(kName, 7, "cannot extract curve.");
  }
  const int32_t n = m1 - m0 + 1;
  NW_CURVE* raw = nullptr;
  if (nwAlcNbs(mord, n, &raw) != 0) return erPushCode(kName, 8, "Error in nwAlcNbs().");
  NwCurvePtr piece(raw);
  std::size_t at = 0;
  for (int32_t i = 0; i < mord; ++i) nw_CurveCoord_h::WriteKnot(piece.get(), at++, a);
  for (int32_t i = m0 + 1; i <= m1 - mord + 1; ++i) nw_CurveCoord_h::WriteKnot(piece.get(), at++, crv->knot[i]);
  for (int32_t i = 0; i < mord; ++i) nw_CurveCoord_h::WriteKnot(piece.get(), at++, b);
  for (int32_t j = 0; j < n; ++j) {
    double h[4];
    ac_CurvePoint_h::Point4(crv, static_cast<std::size_t>(m0 - mord + 1 + j), h);
    nw_CurveCoord_h::WritePoint4(piece.get(), static_cast<std::size_t>(j), h);
  }
  *crvpp = piece.release();
  return 0;
}

int nwBreakNbcIntoParts(const double tol[2], const NW_CURVE* crv, int32_t num, const double* params,
                        NW_CURVE** parts) {
  using namespace nw_CurveBreak_cpp;
  constexpr const char* kName = "nwBreakNbcIntoParts";
  if (tol == nullptr || crv == nullptr || params == nullptr || parts == nullptr || num < 0) {
    return erPushCode(kName, 1, "null pointer");
  }
  for (int32_t i = 0; i <= num; ++i) parts[i] = nullptr;
  NW_CURVE* raw = nullptr;
  const int rc = nwInsNtsToBreak(tol, num, params, crv, &raw);
  if (rc == -1) return erPushCode(kName, -1, "Too small curve would be created because of input param.");
  if (rc != 0) return erPushCode(kName, 2, "Error in nwInsNtsToBreak().");
  const NwCurvePtr refined(raw);
  const double s = crv->knot[crv->mord - 1];
  const double e = crv->knot[crv->ncpnt];
  for (int32_t i = 0; i <= num; ++i) {
    const double range[2] = {i == 0 ? s : params[i - 1], i == num ? e : params[i]};
    if (nwExtractNbcByParameters(tol, refined.get(), range, &parts[i]) != 0) {
      return erPushCode(kName, 3, "Error in nwExtractNbcByParameters().");
    }
  }
  return 0;
}
