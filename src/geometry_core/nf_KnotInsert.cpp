#include "geometry_core/nf_KnotInsert.h"

#include <cmath>
#include <cstddef>
#include <cstring>
#include <limits>
#include <memory>

#include "geometry_core/ac_SurfaceAccessor.h"
#include "geometry_core/bf_Memory.h"
#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/nf_SurfaceLines.h"
#include "geometry_core/nw_KnotInsert.h"
#include "geometry_core/nw_KnotSpan.h"

namespace nf_KnotInsert_cpp {

using nf_SurfaceLines_h::Lines;
using nf_SurfaceLines_h::LinesOf;
using nf_SurfaceLines_h::PointIndex;

struct DoubleFree {
  void operator()(double* p) const { bfFreeMem(&p); }
};
using DoubleBlock = std::unique_ptr<double, DoubleFree>;

struct IntFree {
  void operator()(int32_t* p) const { bfFreeMem(&p); }
};
using IntBlock = std::unique_ptr<int32_t, IntFree>;

bool DirValid(int32_t dir) { return dir == 0 || dir == 1; }

/// Copies n knots.
void CopyKnots(const double* from, int32_t n, double* to) {
  std::memcpy(to, from, static_cast<std::size_t>(n) * sizeof(double));
}

/// Boehm's step on one line of the refined surface, whose points already hold
/// the old line shifted up by one from index s on: t enters the span s of K
/// (order p + 1).
void BoehmLine(NF_SURFACE* refined, const Lines& l, int32_t line, const double* K, int32_t s,
               int32_t p, double t, double tol) {
  double temp[4];
  std::memcpy(temp, refined->cpnt + PointIndex(l, line, s - p) * 4, sizeof temp);
  for (int32_t i = s - p + 1; i <= s; ++i) {
    double* point = refined->cpnt + PointIndex(l, line, i) * 4;
    double old[4];
    std::memcpy(old, point, sizeof old);
    const double span = K[i + p] - K[i];
    const double a = span > tol ? (t - K[i]) / span : 0.0;
    for (int c = 0; c < 4; ++c) point[c] = (1.0 - a) * temp[c] + a * old[c];
    std::memcpy(temp, old, sizeof temp);
  }
}

/// The entries of one failed step of nfIsBezierSrf: the step under
/// "nfIsBezierSrf1Dir", then the routine. Returns code.
int FailBezierStep(int code, const char* callee) {
  erPush("nfIsBezierSrf1Dir", code, callee);
  erPush("nfIsBezierSrf", code, "gm_IsBezierSrf1Dir");
  return code;
}

/// *flag := 1 when every distinct knot of direction dir has multiplicity at
/// least order - 1. 0, or the code of the failing callee (reported).
int BezierInDirection(const double tols[2], const NF_SURFACE* surface, int32_t dir, int32_t* flag) {
  *flag = 1;
  int32_t uord = 0, vord = 0, unknot = 0, vnknot = 0;
  if (const int rc = nfGetInt(surface, &uord, &vord, nullptr, nullptr, &unknot, &vnknot); rc != 0) {
    return FailBezierStep(rc, "nfGetInt");
  }
  const int32_t ord = dir == 0 ? uord : vord;
  const int32_t nknot = dir == 0 ? unknot : vnknot;
  for (int32_t i = 0; i < nknot;) {
    double value = 0.0;
    if (const int rc = ac_GetNbfKnot(surface, dir, i, &value); rc != 0) {
      return FailBezierStep(rc, "ac_GetNbcKnot");
    }
    int32_t m = 0;
    if (const int rc = nfSchMnt(tols, dir, value, surface, &m); rc != 0) {
      return FailBezierStep(rc, "nwSchMnt");
    }
    if (m < ord - 1) {
      *flag = 0;
      return 0;
    }
    // A zero tolerance finds no knot equal to itself; one step still moves on.
    i += m > 0 ? m : 1;
  }
  return 0;
}

}  // namespace nf_KnotInsert_cpp

int nfSchMnt(const double tols[2], int32_t dirflg, double t, const NF_SURFACE* surface,
             int32_t* mult) {
  using namespace nf_KnotInsert_cpp;
  constexpr const char* kName = "nfSchMnt";
  if (mult != nullptr) *mult = 0;
  if (!DirValid(dirflg)) return erPushCode(kName, 1, "illegal inputs ( dirflg )");
  if (surface == nullptr || tols == nullptr || mult == nullptr) {
    return erPushCode(kName, 2, "illegal inputs ( surfp )");
  }
  if (nfSchMnt2(tols, dirflg, 0, t, surface, mult) != 0) return erPushCode(kName, 3, "invalid input");
  return 0;
}

int nfInsNt(const double tols[2], int32_t dir, double t, int32_t* is, NF_SURFACE** pp) {
  using namespace nf_KnotInsert_cpp;
  constexpr const char* kName = "nfInsNt";
  if (dir != 1 && dir != 2) return erPushCode(kName, 41, "illegal inputs ( dir )");
  if (is == nullptr || pp == nullptr || *pp == nullptr || tols == nullptr) {
    return erPushCode(kName, 31, "illegal inputs ( surfp )");
  }
  const NF_SURFACE* old = *pp;
  int32_t useg = 0;
  int32_t vseg = 0;
  if (const int rc = nfGetIs(tols, dir, t, t, &useg, &vseg, old); rc != 0) return 10 * rc + 1;
  const int32_t d = dir - 1;
  const int32_t s = d == 0 ? useg : vseg;
  const Lines from = LinesOf(old, d);
  NF_SURFACE* raw = nullptr;
  if (from.cnt == std::numeric_limits<int32_t>::max()) return 10 * 3 + 2;
  const int rcAlc = d == 0 ? nfAlcNbf(old->uord, old->vord, old->ucpnt + 1, old->vcpnt, &raw)
                           : nfAlcNbf(old->uord, old->vord, old->ucpnt, old->vcpnt + 1, &raw);
  if (rcAlc != 0) return 10 * rcAlc + 2;
  NfSurfacePtr refined(raw);
  const Lines to = LinesOf(refined.get(), d);
  const double* K = nf_SurfaceLines_h::KnotsOf(old, d);
  const int32_t p = from.ord - 1;
  for (int32_t line = 0; line < from.nlines; ++line) {
    for (int32_t i = 0; i < from.cnt; ++i) {
      const double* src = old->cpnt + PointIndex(from, line, i) * 4;
      // Points from the span on move one place up; the point at s stays as well.
      if (i <= s) {
        std::memcpy(refined->cpnt + PointIndex(to, line, i) * 4, src, 4 * sizeof(double));
      }
      if (i >= s) {
        std::memcpy(refined->cpnt + PointIndex(to, line, i + 1) * 4, src, 4 * sizeof(double));
      }
    }
    BoehmLine(refined.get(), to, line, K, s, p, t, tols[1]);
  }
  double* newKnots = nf_SurfaceLines_h::KnotsOf(refined.get(), d);
  const int32_t nknot = from.ord + from.cnt;
  for (int32_t i = 0; i <= s; ++i) newKnots[i] = K[i];
  newKnots[s + 1] = t;
  for (int32_t i = s + 1; i < nknot; ++i) newKnots[i + 1] = K[i];
  if (d == 0) {
    CopyKnots(old->vknot, old->vord + old->vcpnt, refined->vknot);
  } else {
    CopyKnots(old->uknot, old->uord + old->ucpnt, refined->uknot);
  }
  nfFreNbf(pp);
  *pp = refined.release();
  *is = s + 1;
  return 0;
}

int nfInsNts(const double tols[2], int32_t eUv, int32_t n, const double* params,
             const int32_t* counts, const NF_SURFACE* surface, NF_SURFACE** out) {
  using namespace nf_KnotInsert_cpp;
  constexpr const char* kName = "nfInsNts";
  if (surface == nullptr || out == nullptr) return erPushCode(kName, 1, "NULL input");
  if (*out != nullptr) return erPushCode(kName, 2, "invalid input");
  if (n < 1) {
    if (nfCpyNbf(surface, out) != 0) return erPushCode(kName, 31, "nfCpyNbf");
    return 0;
  }
  if (params == nullptr || counts == nullptr || tols == nullptr) {
    return erPushCode(kName, 1, "NULL input");
  }
  if (!DirValid(eUv)) return erPushCode(kName, 3, "invalid input (eUv)");

  const Lines from = LinesOf(surface, eUv);
  const int32_t ratflg = eUv == 0 ? surface->uratflg : surface->vratflg;
  NW_CURVE* rawWork = nullptr;
  if (nwAlcNbs2(from.ord, from.cnt, -1, ratflg, &rawWork) != 0) {
    return erPushCode(kName, eUv == 0 ? 11 : 15, "nwAlcNbs2");
  }
  NwCurvePtr work(rawWork);
  CopyKnots(nf_SurfaceLines_h::KnotsOf(surface, eUv), from.ord + from.cnt, work->knot);
  nf_SurfaceLines_h::GetLine(surface, eUv, 0, work->cpnt);
  NW_CURVE* rawRefined = nullptr;
  if (nwInsNts3(tols, n, params, counts, work.get(), &rawRefined) != 0) {
    nwFreNbs(&rawRefined);
    return erPushCode(kName, 21, "nwInsNts3");
  }
  NwCurvePtr refinedLine(rawRefined);

  NF_SURFACE* rawSurface = nullptr;
  const int rcAlc = eUv == 0 ? nfAlcNbf(refinedLine->mord, surface->vord, refinedLine->ncpnt,
                                        surface->vcpnt, &rawSurface)
                             : nfAlcNbf(surface->uord, refinedLine->mord, surface->ucpnt,
                                        refinedLine->ncpnt, &rawSurface);
  if (rcAlc != 0) return erPushCode(kName, 31, "nfAlcNbf");
  NfSurfacePtr refined(rawSurface);
  CopyKnots(refinedLine->knot, refinedLine->mord + refinedLine->ncpnt,
            nf_SurfaceLines_h::KnotsOf(refined.get(), eUv));
  const int32_t other = 1 - eUv;
  const Lines across = LinesOf(surface, other);
  CopyKnots(nf_SurfaceLines_h::KnotsOf(surface, other), across.ord + across.cnt,
            nf_SurfaceLines_h::KnotsOf(refined.get(), other));

  nf_SurfaceLines_h::SetLine(refined.get(), eUv, 0, refinedLine->cpnt);
  for (int32_t line = 1; line < from.nlines; ++line) {
    nf_SurfaceLines_h::GetLine(surface, eUv, line, work->cpnt);
    refinedLine.reset();
    rawRefined = nullptr;
    if (nwInsNts3(tols, n, params, counts, work.get(), &rawRefined) != 0) {
      nwFreNbs(&rawRefined);
      return erPushCode(kName, eUv == 0 ? 41 : 46, "nwInsNts3");
    }
    refinedLine.reset(rawRefined);
    nf_SurfaceLines_h::SetLine(refined.get(), eUv, line, refinedLine->cpnt);
  }
  *out = refined.release();
  return 0;
}

int nfInsNtsToBreak(const double tols[2], int32_t dir, int32_t n, const double* params,
                    const NF_SURFACE* surface, NF_SURFACE** out) {
  using namespace nf_KnotInsert_cpp;
  constexpr const char* kName = "nfInsNtsToBreak";
  // No parameter needs a knot: no surface is made.
  constexpr int kNothingToInsert = 254;
  if (tols == nullptr || params == nullptr || surface == nullptr || out == nullptr) {
    return erPushCode(kName, 1, "null pointer");
  }
  *out = nullptr;
  if (n < 1) return kNothingToInsert;
  int32_t probe = 0;
  if (nfSchMnt(tols, dir, params[0], surface, &probe) != 0) {
    return erPushCode(kName, 5, "error in nfSchMnt()");
  }
  const double tol = tols[1];
  const Lines l = LinesOf(surface, dir);
  const double* K = nf_SurfaceLines_h::KnotsOf(surface, dir);
  if (K[0] - tol > params[0] || params[n - 1] > K[l.ord + l.cnt - 1] + tol) {
    return erPushCode(kName, 2, "Input param should be within knot range of input surface");
  }
  for (int32_t k = 0; k + 1 < n; ++k) {
    if (!(params[k + 1] - params[k] >= tol)) {
      return erPushCode(kName, -1, "Too small surface would be created because of input param");
    }
  }
  double* rawValues = nullptr;
  if (bfCalloc(static_cast<std::size_t>(n), sizeof(double), &rawValues) != 0) {
    return erPushCode(kName, 3, "error in calloc()");
  }
  DoubleBlock values(rawValues);
  int32_t* rawCounts = nullptr;
  if (bfCalloc(static_cast<std::size_t>(n), sizeof(int32_t), &rawCounts) != 0) {
    return erPushCode(kName, 4, "error in calloc()");
  }
  IntBlock insertCounts(rawCounts);
  int32_t num = 0;
  for (int32_t k = 0; k < n; ++k) {
    int32_t m = 0;
    if (nfSchMnt(tols, dir, params[k], surface, &m) != 0) {
      return erPushCode(kName, 5, "error in nfSchMnt()");
    }
    if (l.ord - m - 1 > 0) {
      values.get()[num] = params[k];
      insertCounts.get()[num] = l.ord - m - 1;
      ++num;
    }
  }
  if (num == 0) return kNothingToInsert;
  if (nfInsNts(tols, dir, num, values.get(), insertCounts.get(), surface, out) != 0) {
    return erPushCode(kName, 6, "error in nfInsNts()");
  }
  return 0;
}

int nfIsBezierSrf(const double tols[2], const NF_SURFACE* surface, int32_t* flag) {
  using namespace nf_KnotInsert_cpp;
  constexpr const char* kName = "nfIsBezierSrf";
  if (flag == nullptr) return erPushCode(kName, 1, "NULL pointer");
  *flag = 1;
  int32_t type = 0;
  if (const int rc = ac_GetNbfType(surface, &type); rc != 0)
    return erPushCode(kName, rc, "ac_GetNbfType");
  if (type != -1 && type != 0) {
    *flag = 0;
    return 0;
  }
  if (const int rc = BezierInDirection(tols, surface, 0, flag); rc != 0 || *flag == 0) return rc;
  return BezierInDirection(tols, surface, 1, flag);
}
