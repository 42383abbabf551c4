#include "geometry_core/nw_KnotStandard.h"

#include <cmath>
#include <cstddef>
#include <vector>

#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/nf_Tolerance.h"
#include "geometry_core/nh_ModifyTracker.h"
#include "geometry_core/nw_CurveStorage.h"
#include "geometry_core/nw_KnotInsert.h"
#include "geometry_core/nw_KnotSpan.h"

int nwStdKnt(const double tol[2], NW_CURVE* crv) {
  constexpr const char* kName = "nwStdKnt";
  if (crv == nullptr || tol == nullptr || crv->knot == nullptr) {
    erPush(kName, 11, "illegal inputs ( curvp )");
    return 11;
  }
  const double u = tol[1];
  const int32_t mord = crv->mord;
  const int32_t ncpnt = crv->ncpnt;
  double* knot = crv->knot;
  const int32_t last = mord + ncpnt - 1;
  const double s = knot[mord - 1];
  const double e = knot[ncpnt];
  const double length = e - s;
  // A zero range cannot be mapped even when the caller's u is 0.
  if (!(length > 0.0) || length < u) {
    erPush(kName, 21, "can't derivative");
    return 21;
  }
  const double k0 = knot[0];
  const double kl = knot[last] - knot[0];
  NH_MODIFY_TRACKER* const t = &crv->tracker;
  for (int32_t i = 1; i <= last; ++i) {
    if (knot[i] < knot[i - 1]) nhTrackedSet(t, &knot[i], knot[i - 1]);
  }
  for (int32_t i = mord; i <= ncpnt - 1; ++i) nhTrackedSet(t, &knot[i], (knot[i] - s) / length);
  nhTrackedSet(t, &knot[mord - 1], 0.0);
  nhTrackedSet(t, &knot[ncpnt], 1.0);
  for (int32_t i = 0; i <= mord - 2; ++i) {
    const double front = knot[i];
    nhTrackedSet(t, &knot[i], std::fabs(front - s) < u ? 0.0 : (front - s) / length);
    const double back = knot[last - i];
    nhTrackedSet(t, &knot[last - i], std::fabs(back - e) < u ? 1.0 : (back - e) / length + 1.0);
  }

  NW_PLCURV* form = crv->plcurv;
  if (form != nullptr && form->nseg > 0 && form->plseg != nullptr && kl > 0.0) {
    NW_PLSEG* seg = form->plseg;
    for (int32_t k = 0; k < form->nseg; ++k) {
      seg[k].tbgn = (seg[k].tbgn - k0) / kl;
      seg[k].tend = (seg[k].tend - k0) / kl;
    }
    for (int32_t k = 1; k < form->nseg; ++k) seg[k].tbgn = seg[k - 1].tend;
    seg[0].tbgn = 0.0;
    seg[form->nseg - 1].tend = 1.0;
  }
  return 0;
}

namespace nw_KnotStandard_cpp {

/// The last index of the group of knots within tol of x scanning up from the
/// front, and the first index of the group within tol of y scanning down from
/// the back; false when a scan runs out.
bool TerminalGroups(const double* knot, int32_t nknot, double x, double y, double tol,
                    int32_t* first, int32_t* last) {
  int32_t i = 0;
  while (i < nknot && !(knot[i] - x > tol)) ++i;
  int32_t j = nknot - 1;
  while (j >= 0 && !(y - knot[j] > tol)) --j;
  if (i == 0 || i == nknot || j < 0 || j == nknot - 1) return false;
  *first = i - 1;
  *last = j + 1;
  return true;
}

}  // namespace nw_KnotStandard_cpp

int st_CopyCrvFlags(const NW_CURVE* from, NW_CURVE* to) {
  if (from == nullptr || to == nullptr) return erPushCode("st_CopyCrvFlags", 1, "illegal inputs");
  nhTrackedSet(&to->tracker, &to->type, from->type);
  nhTrackedSet(&to->tracker, &to->clsflg, from->clsflg);
  nhTrackedSet(&to->tracker, &to->plnflg, from->plnflg);
  return 0;
}

int st_ExtractEffectiveCrv(const double tol[2], const NW_CURVE* crv, double a, double b,
                           NW_CURVE** crvpp) {
  using namespace nw_KnotStandard_cpp;
  constexpr const char* kName = "st_ExtractEffectiveCrv";
  if (crvpp == nullptr || crv == nullptr || tol == nullptr) {
    return erPushCode(kName, 1, "illegal inputs");
  }
  const int32_t mord = crv->mord, ncpnt = crv->ncpnt, nknot = mord + ncpnt;
  const double u = tol[1];
  const double* knot = crv->knot;
  int32_t ia = -1, ib = -1;
  if (!TerminalGroups(knot, nknot, a, b, u, &ia, &ib)) {
    return erPushCode(kName, 6, "input parameter is wrong?");
  }
  int32_t fa = -1, lb = -1;
  for (int32_t k = 0; k < mord && fa < 0; ++k) {
    if (a - knot[k] < u) fa = k;
  }
  for (int32_t k = nknot - 1; k >= nknot - mord && lb < 0; --k) {
    if (knot[k] - b < u) lb = k;
  }
  if (fa < 0 || lb < 0) return erPushCode(kName, 6, "input parameter is wrong?");
  if (ia - fa + 1 < mord || lb - ib + 1 < mord || ia - mord + 1 < 0 ||
      ib + mord - 1 >= nknot || ib + mord - 1 - (ia - mord + 1) + 1 - mord < mord) {
    return erPushCode(kName, 7, "invalid multiplicity (internal error)");
  }
  const int32_t k0 = ia - mord + 1;
  const int32_t newKnots = ib + mord - 1 - k0 + 1;
  const int32_t n = newKnots - mord;
  std::vector<double> all(4 * static_cast<std::size_t>(ncpnt));
  if (nwGetDbl(crv, all.data(), nullptr) != 0) return erPushCode(kName, 3, "memory allocation error");
  NW_CURVE* raw = nullptr;
  if (nwStNURB2(mord, n, all.data() + 4 * static_cast<std::size_t>(k0), knot + k0, -1, -1, &raw) !=
      0) {
    return erPushCode(kName, 8, "nwStNURB");
  }
  NwCurvePtr piece(raw);
  if (nwStdKnt(tol, piece.get()) != 0) return erPushCode(kName, 9, "nwStdKnt");
  *crvpp = piece.release();
  return 0;
}

int nwMltTermKnt(NW_CURVE* crv, int32_t* changed, NW_CURVE** crvpp) {
  using namespace nw_KnotStandard_cpp;
  constexpr const char* kName = "nwMltTermKnt";
  if (changed == nullptr || crvpp == nullptr || crv == nullptr || crv->knot == nullptr) {
    return erPushCode(kName, 1, "illegal inputs");
  }
  *changed = 0;
  *crvpp = nullptr;
  const double p = nhGetParamTol();
  const double knotPair[2] = {nhGetCoincidentTol(), p};
  const double extractPair[2] = {nhGetCoincidentTol(), nhGetUnderflowTol()};
  const int32_t mord = crv->mord, ncpnt = crv->ncpnt;
  int32_t i0 = -1, i1 = -1;
  if (!TerminalGroups(crv->knot, mord + ncpnt, crv->knot[mord - 1], crv->knot[ncpnt], p, &i0,
                      &i1)) {
    return erPushCode(kName, 2, "st_GetTerminalPosition");
  }
  const double a = crv->knot[i0], b = crv->knot[i1];
  int32_t ma = 0, mb = 0;
  if (nwSchMnt(knotPair, a, crv, &ma) != 0) return erPushCode(kName, 3, "nwSchMnt");
  if (nwSchMnt(knotPair, b, crv, &mb) != 0) return erPushCode(kName, 4, "nwSchMnt");
  NwCurvePtr result;
  if (ma != mord || mb != mord) {
    NW_CURVE* raw = nullptr;
    const int rcCopy = nwCpyNbs(crv, &raw);
    NwCurvePtr copy(raw);
    if (rcCopy != 0) return erPushCode(kName, 5, "nwCpyNbs");
    int32_t is = 0;
    for (int32_t k = 0; k < mord - ma; ++k) {
      if (nwInsNt(knotPair, a, &is, &raw) != 0) return erPushCode(kName, 6, "nwInsNt");
      copy.release();
      copy.reset(raw);
    }
    for (int32_t k = 0; k < mord - mb; ++k) {
      if (nwInsNt(knotPair, b, &is, &raw) != 0) return erPushCode(kName, 7, "nwInsNt");
      copy.release();
      copy.reset(raw);
    }
    NW_CURVE* piece = nullptr;
    if (st_ExtractEffectiveCrv(extractPair, copy.get(), a, b, &piece) != 0) {
      return erPushCode(kName, 8, "st_ExtractEffectiveCrv");
    }
    result.reset(piece);
    if (st_CopyCrvFlags(crv, result.get()) != 0) return erPushCode(kName, 9, "st_CopyCrvFlags");
    // The storage kind is brought back as far as it goes; the clamped knots
    // stand either way.
    (void)nwMdDmRtCp(extractPair, crv->dim, crv->ratflg, result.get());
  }
  NW_CURVE* inHand = result != nullptr ? result.get() : crv;
  const int32_t m = inHand->mord, n = inHand->ncpnt;
  double* knot = inHand->knot;
  for (int32_t k = 0; k + 2 <= m; ++k) {
    nhTrackedSet(&inHand->tracker, &knot[k], knot[m - 1]);
    nhTrackedSet(&inHand->tracker, &knot[m + n - 1 - k], knot[n]);
  }
  if (result != nullptr) {
    *changed = 1;
    *crvpp = result.release();
  }
  return 0;
}
