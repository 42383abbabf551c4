#include "geometry_core/nw_CurveStorage.h"

#include <cmath>
#include <cstddef>
#include <memory>

#include "geometry_core/ac_CurvePoint.h"
#include "geometry_core/bf_Memory.h"
#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/nh_ThreadPrivate.h"

namespace nw_CurveStorage_cpp {

/// Point i of the converted storage (c doubles) from its old four values.
void Convert(const double h[4], int32_t c, double* out) {
  if (c == 2) {
    out[0] = h[0] / h[3];
    out[1] = h[1] / h[3];
  } else if (c == 3) {
    out[0] = h[0];
    out[1] = h[1];
    out[2] = h[3];
  } else {
    out[0] = h[0];
    out[1] = h[1];
    out[2] = 0.0;  // only 2-D storage converts to four doubles: it has no z
    out[3] = h[3];
  }
}

}  // namespace nw_CurveStorage_cpp

int nwAlcNbs(int32_t mord, int32_t ncpnt, NW_CURVE** out) { return nwAlcNbs2(mord, ncpnt, -1, -1, out); }

int nwCpRef(NhTrackedRef<double>* out, NW_CURVE* curve, int32_t i, int32_t k) {
  using namespace nw_CurveStorage_cpp;
  constexpr const char* kName = "nwCpRef";
  if (out == nullptr || curve == nullptr) return erPushCode(kName, 1, "illegal inputs");
  if (i < 0 || i >= curve->ncpnt || k < 0 || k > 3) return erPushCode(kName, 2, "index out of range");
  const int32_t ncomp = ac_CurvePoint_h::StoredComponents(curve);
  double* const stored = curve->cpnt + static_cast<std::size_t>(i) * static_cast<std::size_t>(ncomp);
  // NhTrackedRef's assignment writes through the old reference: build anew.
  if (ncomp == 4 || k < 2) {
    std::construct_at(out, stored + k, &curve->tracker);
    return 0;
  }
  if (k == 3 && ncomp == 3) {
    std::construct_at(out, stored + 2, &curve->tracker);
    return 0;
  }
  NhThreadPrivate* const block = nhGetThreadPrivateBlock();
  if (block == nullptr) return erPushCode(kName, 1, "illegal inputs");
  double* const scratch = k == 3 ? &block->dOne : &block->dZero;
  *scratch = k == 3 ? 1.0 : 0.0;
  std::construct_at(out, scratch, nullptr);  // not the record's: nothing to report
  return 0;
}

int nwMdDmRtCp(const double tol[2], int32_t dim, int32_t ratflg, NW_CURVE* curve) {
  using namespace nw_CurveStorage_cpp;
  constexpr const char* kName = "nwMdDmRtCp";
  if (curve == nullptr || tol == nullptr) return erPushCode(kName, 1, "illegal inputs");
  int32_t d = 0;
  int32_t c = 0;
  if (nwGetCmpCtp(curve, &d) != 0) return erPushCode(kName, 2, "err in nwGetCmpCtp()");
  if (nwCalCmpCtp(dim, ratflg, &c) != 0) return erPushCode(kName, 3, "err in nwCalCmpCtp()");
  NH_MODIFY_TRACKER* const tracker = &curve->tracker;
  if (c == d) {
    nhTrackedSet(tracker, &curve->dim, dim);
    nhTrackedSet(tracker, &curve->ratflg, ratflg);
    return 0;
  }
  const auto n = static_cast<std::size_t>(curve->ncpnt);
  // Every weight is checked before anything is written: a failure leaves the curve whole.
  for (std::size_t i = 0; i < n; ++i) {
    if (std::fabs(ac_CurvePoint_h::Component(curve, i, 3)) < tol[1]) {
      return erPushCode(kName, 5, "zero weight");
    }
  }
  double* fresh = nullptr;
  if (bfCalloc(n * static_cast<std::size_t>(c), sizeof(double), &fresh) != 0 || fresh == nullptr) {
    return erPushCode(kName, 4, "calloc err");
  }
  for (std::size_t i = 0; i < n; ++i) {
    double h[4];
    double p[4];
    ac_CurvePoint_h::Point4(curve, i, h);
    Convert(h, c, p);
    for (int32_t j = 0; j < c; ++j) nhTrackedSet(tracker, &fresh[i * static_cast<std::size_t>(c) + j], p[j]);
  }
  nhTrackedSet(tracker, &curve->dim, dim);
  nhTrackedSet(tracker, &curve->ratflg, ratflg);
  double* old = curve->cpnt;
  nhTrackedSet(tracker, &curve->cpnt, fresh);
  bfFreeMem(&old);
  // A polynomial form or box of the old points would no longer describe the
  // curve once the weights are divided out; the analytic form still does.
  nwFreeCachedData2(curve, 0);
  return 0;
}

int nwSetDimension(const double tol[2], int32_t dim, NW_CURVE* curve) {
  if (curve == nullptr) return nwMdDmRtCp(tol, dim, -1, curve);
  return nwMdDmRtCp(tol, dim, curve->ratflg, curve);
}

int nwSetRational(const double tol[2], int32_t ratflg, NW_CURVE* curve) {
  if (curve == nullptr) return nwMdDmRtCp(tol, -1, ratflg, curve);
  return nwMdDmRtCp(tol, curve->dim, ratflg, curve);
}
