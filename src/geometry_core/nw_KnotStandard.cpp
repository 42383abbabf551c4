#include "geometry_core/nw_KnotStandard.h"

#include <cmath>
#include <cstddef>

#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/nh_ModifyTracker.h"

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
