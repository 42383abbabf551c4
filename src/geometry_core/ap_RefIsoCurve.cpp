#include "geometry_core/ap_RefIsoCurve.h"

#include <cstddef>

#include "geometry_core/ac_CurvePoint.h"
#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/nh_ModifyTracker.h"
#include "geometry_core/nw_CurveStorage.h"

namespace ap_RefIsoCurve_cpp {

/// The common body: alongU picks a row (index = v index) or a column.
int SetRow(const char* name, bool alongU, int32_t index, NF_SURFACE* s, const NW_CURVE* c) {
  if (s == nullptr) return erPushCode(name, 1, "No input original surface ?");
  if (c == nullptr) return erPushCode(name, 2, "No input original curve ?");
  const int32_t ord = alongU ? s->uord : s->vord;
  const int32_t cnt = alongU ? s->ucpnt : s->vcpnt;
  if (c->mord != ord || c->ncpnt != cnt) return erPushCode(name, 3, "curve not agree with surf.");
  const int32_t across = alongU ? s->vcpnt : s->ucpnt;
  if (index < 0 || index >= across) return erPushCode(name, 4, "isoparm. pos. out of range.");
  if (index == 0) {
    double* knot = alongU ? s->uknot : s->vknot;
    for (std::size_t k = 0; k < static_cast<std::size_t>(ord + cnt); ++k) {
      nhTrackedSet(&s->tracker, &knot[k], c->knot[k]);
    }
  }
  for (int32_t m = 0; m < cnt; ++m) {
    const std::size_t iu = static_cast<std::size_t>(alongU ? m : index);
    const std::size_t iv = static_cast<std::size_t>(alongU ? index : m);
    double* q = s->cpnt + (iv * static_cast<std::size_t>(s->ucpnt) + iu) * 4;
    double p[4];
    ac_CurvePoint_h::Point4(c, static_cast<std::size_t>(m), p);
    for (int k = 0; k < 4; ++k) nhTrackedSet(&s->tracker, &q[k], p[k]);
  }
  return 0;
}

/// The reading body: alongU picks a row (index = v index) or a column.
int GetRow(const char* name, bool alongU, int32_t index, const NF_SURFACE* s, NW_CURVE* c) {
  if (s == nullptr || c == nullptr) return erPushCode(name, 1, "No input AX type surface?");
  const int32_t ord = alongU ? s->uord : s->vord;
  const int32_t cnt = alongU ? s->ucpnt : s->vcpnt;
  const int32_t across = alongU ? s->vcpnt : s->ucpnt;
  if (index < 0 || index >= across) return erPushCode(name, 2, "isoparm. pos. out of range.");
  // A curve of another shape would be written past its arrays.
  if (c->mord != ord || c->ncpnt != cnt) return erPushCode(name, 3, "curve not agree with surf.");
  for (int32_t m = 0; m < cnt; ++m) {
    const std::size_t iu = static_cast<std::size_t>(alongU ? m : index);
    const std::size_t iv = static_cast<std::size_t>(alongU ? index : m);
    const double* q = s->cpnt + (iv * static_cast<std::size_t>(s->ucpnt) + iu) * 4;
    for (int32_t k = 0; k < 4; ++k) {
      NhTrackedRef<double> slot(nullptr, nullptr);
      if (nwCpRef(&slot, c, m, k) == 0) slot = q[k];
    }
  }
  const double* knot = alongU ? s->uknot : s->vknot;
  for (std::size_t k = 0; k < static_cast<std::size_t>(ord + cnt); ++k) {
    nhTrackedSet(&c->tracker, &c->knot[k], knot[k]);
  }
  return 0;
}

}  // namespace ap_RefIsoCurve_cpp

int ap_usetcp(int32_t j, NF_SURFACE* surface, const NW_CURVE* curve) {
  return ap_RefIsoCurve_cpp::SetRow("(ap_usetcp)", true, j, surface, curve);
}

int ap_vsetcp(int32_t i, NF_SURFACE* surface, const NW_CURVE* curve) {
  return ap_RefIsoCurve_cpp::SetRow("(ap_vsetcp)", false, i, surface, curve);
}

int ap_ugetcv(int32_t j, const NF_SURFACE* surface, NW_CURVE* curve) {
  return ap_RefIsoCurve_cpp::GetRow("(ap_ugetcv)", true, j, surface, curve);
}

int ap_vgetcv(int32_t i, const NF_SURFACE* surface, NW_CURVE* curve) {
  return ap_RefIsoCurve_cpp::GetRow("(ap_vgetcv)", false, i, surface, curve);
}

int nfGetIsoCurveCptData(int32_t direction, int32_t index, const NF_SURFACE* surface,
                         NW_CURVE* curve) {
  if (direction == 0) return ap_ugetcv(index, surface, curve);
  if (direction == 1) return ap_vgetcv(index, surface, curve);
  return erPushCode("(nfGetIsoCurveCptData)", 1, "Invalid UV");
}
