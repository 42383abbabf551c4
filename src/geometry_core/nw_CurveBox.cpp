#include "geometry_core/nw_CurveBox.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>

#include "geometry_core/ac_CurvePoint.h"
#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/nw_BasisTable.h"
#include "geometry_core/nw_CurveCoord.h"
#include "geometry_core/nw_CurveEval.h"
#include "geometry_core/nw_KnotInsert.h"
#include "geometry_core/nw_KnotSpan.h"

namespace nw_CurveBox_cpp {


/// Starts the six extreme points at p (first) or lets p replace those it
/// strictly passes in their own coordinate.
void Extend(const double p[3], bool first, double ext[6][3]) {
  for (int c = 0; c < 3; ++c) {
    const bool lower = first || p[c] < ext[2 * c][c];
    const bool upper = first || p[c] > ext[2 * c + 1][c];
    for (int k = 0; k < 3; ++k) {
      if (lower) ext[2 * c][k] = p[k];
      if (upper) ext[2 * c + 1][k] = p[k];
    }
  }
}

/// Point and, scaled by h, derivative at t as the two Bezier points next to t
/// (sign -1 at the piece's end). Codes as in st_BoxSeg0, offset by the end.
int EndPoints(const double tol[2], int32_t span, double t, double h, int sign, NW_CURVE* curve,
              double onCurve[3], double inner[3], int codeBase, int weightCode) {
  constexpr const char* kName = "st_BoxSeg0";
  if (nwSetBf(tol, t, span, curve) != 0) return erPushCode(kName, codeBase, "err in nwSetBf()");
  if (nwCalVc(tol, span, 1, curve) != 0) return erPushCode(kName, codeBase + 1, "err in nwCalVec()");
  const NW_DEBOOR* dbr = curve->deBoorCox;
  if (dbr == nullptr) return erPushCode(kName, 3, "no de Boor work area");
  if (!ac_CurvePoint_h::IsRational(curve)) {
    for (int c = 0; c < 3; ++c) {
      onCurve[c] = dbr->pt[c];
      inner[c] = dbr->pt[c] + sign * h * dbr->pt[3 + c];
    }
    return 0;
  }
  // Rational: the Bezier points are formed on the homogeneous values, each then
  // divided by its own weight.
  const double w0 = dbr->qt[3];
  const double w1 = dbr->qt[3] + sign * h * dbr->qt[7];
  if (tol[1] > w0 || tol[1] > w1) return erPushCode(kName, weightCode, "weight is zero");
  for (int c = 0; c < 3; ++c) {
    onCurve[c] = dbr->qt[c] / w0;
    inner[c] = (dbr->qt[c] + sign * h * dbr->qt[4 + c]) / w1;
  }
  return 0;
}

}  // namespace nw_CurveBox_cpp

int nwBoxNbs2_2(double wtol, const NW_CURVE* curve, int32_t ndim, double* min, double* max) {
  using namespace nw_CurveBox_cpp;
  constexpr const char* kName = "nwBoxNbs2_2";
  if (ndim != 2 && ndim != 3) return 1;
  if (curve == nullptr || min == nullptr || max == nullptr) return erPushCode(kName, 1, "NULL pointer");
  const bool rational = ac_CurvePoint_h::IsRational(curve);
  for (std::size_t i = 0; i < static_cast<std::size_t>(curve->ncpnt); ++i) {
    double h[4];
    ac_CurvePoint_h::Point4(curve, i, h);
    if (rational && std::fabs(h[3]) < wtol) return erPushCode(kName, 1, "zero weight");
    for (int32_t c = 0; c < ndim; ++c) {
      const double x = rational ? h[c] / h[3] : h[c];
      if (i == 0 || x < min[c]) min[c] = x;
      if (i == 0 || x > max[c]) max[c] = x;
    }
  }
  return 0;
}

int nwBoxNbs2(const double tol[2], const NW_CURVE* curve, int32_t ndim, double* min, double* max) {
  if (tol == nullptr) {
    erPush("nwBoxNbs2_2", 1, "NULL pointer");
    return 1;
  }
  return nwBoxNbs2_2(tol[1], curve, ndim, min, max);
}

int nwBoxSeg(const double tol[2], int32_t span, double a, double b, NW_CURVE* curve, double min[3],
             double max[3]) {
  using namespace nw_CurveBox_cpp;
  constexpr const char* kName = "nwBoxSeg";
  if (tol == nullptr || curve == nullptr || min == nullptr || max == nullptr ||
      span < curve->mord - 1 || span > curve->ncpnt - 1) {
    return erPushCode(kName, 1, "illegal inputs");
  }
  double ext[6][3];
  if (curve->mord > 4) {
    if (const int rc = st_BoxSeg1(tol, span, a, b, curve, ext); rc != 0) {
      return erPushCode(kName, 10 * rc + 2, "err in st_BoxSeg1()");
    }
  } else if (const int rc = st_BoxSeg0(tol, span, a, b, curve, ext); rc != 0) {
    return erPushCode(kName, 10 * rc + 1, "err in st_BoxSeg0()");
  }
  for (int c = 0; c < 3; ++c) {
    min[c] = ext[2 * c][c];
    max[c] = ext[2 * c + 1][c];
  }
  return 0;
}

int st_BoxSeg1(const double tol[2], int32_t span, double tb, double te, const NW_CURVE* curve,
               double ext[6][3]) {
  using namespace nw_CurveBox_cpp;
  constexpr const char* kName = "st_BoxSeg1";
  if (tol == nullptr || curve == nullptr || ext == nullptr || span < curve->mord - 1 ||
      span > curve->ncpnt - 1) {
    return erPushCode(kName, 31, "illegal inputs");
  }
  const double eu = tol[1];
  const int32_t mord = curve->mord;
  if (tb < curve->knot[span] - eu) return erPushCode(kName, 1, "tb is out of range");
  if (te > curve->knot[span + 1] + eu) return erPushCode(kName, 2, "te is out of range");
  const double params[2] = {tb, te};
  int32_t counts[2] = {0, 0};
  for (int j = 0; j < 2; ++j) {
    int32_t m = 0;
    if (nwSchMnt(tol, params[j], curve, &m) != 0) return erPushCode(kName, 3, "nwSchMnt");
    counts[j] = mord - m - 1 > 0 ? mord - m - 1 : 0;
  }
  NW_CURVE* raw = nullptr;
  if (nwInsNts3(tol, 2, params, counts, curve, &raw) != 0) return erPushCode(kName, 4, "nwInsNts3");
  const NwCurvePtr refined(raw);
  const int32_t lastKnot = refined->mord + refined->ncpnt - 1;
  int32_t ib = 0;
  int32_t ie = 0;
  if (nwGetIs(tol, tb, &ib, refined.get()) != 0) return erPushCode(kName, 11, "nwGetIs");
  if (nwGetIs(tol, te, &ie, refined.get()) != 0) return erPushCode(kName, 12, "nwGetIs");
  while (refined->knot[ib + 1] - tb < eu) {
    if (++ib >= lastKnot) return erPushCode(kName, 13, "isb is out of range");
  }
  while (ie < lastKnot - 1 && refined->knot[ie + 1] - te < eu) {
    if (++ie > lastKnot) return erPushCode(kName, 14, "ise is out of range");
  }
  for (int32_t i = ib - mord + 1; i <= ie - mord + 1; ++i) {
    if (i < 0 || i >= refined->ncpnt) return erPushCode(kName, 14, "ise is out of range");
    double h[4];
    ac_CurvePoint_h::Point4(refined.get(), static_cast<std::size_t>(i), h);
    const bool first = i == ib - mord + 1;
    if (eu > std::fabs(h[3])) return erPushCode(kName, first ? 21 : 22, "zero weight");
    const double p[3] = {h[0] / h[3], h[1] / h[3], h[2] / h[3]};
    Extend(p, first, ext);
  }
  return 0;
}

int st_BoxSeg0(const double tol[2], int32_t span, double a, double b, NW_CURVE* curve,
               double ext[6][3]) {
  using namespace nw_CurveBox_cpp;
  if (tol == nullptr || curve == nullptr || ext == nullptr || curve->mord < 2 ||
      span < curve->mord - 1 || span > curve->ncpnt - 1) {
    return erPushCode("st_BoxSeg0", 31, "illegal inputs");
  }
  const double h = (b - a) / (curve->mord - 1);
  double p[4][3];
  if (const int rc = EndPoints(tol, span, a, h, 1, curve, p[0], p[1], 1, 11); rc != 0) return rc;
  if (const int rc = EndPoints(tol, span, b, h, -1, curve, p[3], p[2], 4, 12); rc != 0) return rc;
  for (int k = 0; k < 4; ++k) Extend(p[k], k == 0, ext);
  return 0;
}

int nwGet3DBoxFromCpt(double wtol, double margin, const NW_CURVE* curve, double box[6]) {
  constexpr const char* kName = "nwGet3DBoxFromCpt";
  if (curve == nullptr || box == nullptr) return erPushCode(kName, 1, "NULL pointer");
  if (nwBoxNbs2_2(wtol, curve, 3, box, box + 3) != 0) return erPushCode(kName, 3, "nwBoxNbs2_2");
  for (int c = 0; c < 3; ++c) {
    box[c] -= margin;
    box[3 + c] += margin;
  }
  return 0;
}

int nwBoxSeg2(const double tols[2], NW_CURVE* curve, double t0, double t1, double min[3],
              double max[3]) {
  constexpr const char* kName = "nwBoxSeg2";
  // Start of the box walk (model length): beyond any real coordinate.
  constexpr double kFar = 1e16;
  if (tols == nullptr || curve == nullptr || min == nullptr || max == nullptr)
    return erPushCode(kName, 1, "NULL pointer");
  const double eu = tols[1];
  for (int c = 0; c < 3; ++c) {
    min[c] = kFar;
    max[c] = -kFar;
  }
  if (std::fabs(t1 - t0) < eu) {
    double p[3];
    if (nwGtPtVc(tols, 0, t0, curve, p, nullptr, nullptr) != 0)
      return erPushCode(kName, 1, "err in nwGtPtVc()");
    for (int c = 0; c < 3; ++c) min[c] = max[c] = p[c];
    return 0;
  }
  int32_t ib = 0;
  int32_t ie = 0;
  if (nwGetIs(tols, t0, &ib, curve) != 0) return erPushCode(kName, 2, "err in nwGetIs() tb");
  if (nwGetIs(tols, t1, &ie, curve) != 0) return erPushCode(kName, 3, "err in nwGetIs() te");
  bool used = false;
  for (int32_t i = ib; i <= ie; ++i) {
    const double s = std::max(t0, curve->knot[i]);
    const double e = std::min(t1, curve->knot[i + 1]);
    if (e - s < eu) continue;
    double ext[6][3];
    const int rc = curve->mord > 4 ? st_BoxSeg1(tols, i, s, e, curve, ext)
                                   : st_BoxSeg0(tols, i, s, e, curve, ext);
    if (rc != 0) return erPushCode(kName, 4, "err in nwBoxSeg()");
    for (int c = 0; c < 3; ++c) {
      min[c] = std::min(min[c], ext[2 * c][c]);
      max[c] = std::max(max[c], ext[2 * c + 1][c]);
    }
    used = true;
  }
  if (!used) return erPushCode(kName, 99, "not calculated");
  return 0;
}
