#include "geometry_core/nh_CurveSwitch.h"

#include "geometry_core/nh_ThreadPrivate.h"

void nhSetPassPntSelfIntSwitch(int32_t value) {
  if (int32_t* slot = nhRefCptPassFlag(); slot != nullptr) *slot = value;
}

int32_t nhGetRangeRefineSwitch() {
  const int32_t* slot = nhRefParamRangeFlag();
  return slot != nullptr ? *slot : 0;
}

void nhSetUvEdgeNextSurf(const NF_SURFACE* surface) {
  if (NhParamCurveState* state = nhRefParamCurveState(); state != nullptr) state->pzPrevSurf = surface;
}

void nhSetRecoverNextSurf(const NF_SURFACE* surface) {
  if (NhRecoverState* state = nhRefRecoverState(); state != nullptr) state->pzPrevSurf = surface;
}
