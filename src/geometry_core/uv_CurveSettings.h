// The calling thread's settings of the UV-curve builder (refinement limits,
// parameterisation method, on/off choices) and the reference state that links
// the parameter curves of one chain of calls on a surface.
#pragma once

#include <cstdint>

#include "geometry_core/nh_ModifyTracker.h"
#include "geometry_core/nh_ThreadPrivate.h"

// The on/off setters store 0 or 1 and return 0; any other value returns 1 and
// stores nothing. Without a per-thread record the getters give 0 and the setters 1.
int32_t uvGetParamMethod();
int uvSetParamMethod(int32_t iValue);
int32_t uvGetUvOnPlaneFirst();
int uvSetUvOnPlaneFirst(int32_t iValue);
int32_t uvGetTryOtherMethod();
int uvSetTryOtherMethod(int32_t iValue);
int32_t uvGetFitFlag();
int uvSetFitFlag(int32_t iValue);

/// Iterations after which refinement gives up (a value <= 0 stores 15) and after
/// which it gives up when the curve exceeds the division bound (<= 0 stores 5). 0.
int uvSetSubdivLimits(int32_t iMaxIterations, int32_t iSizeCheckIterations);
/// The self-intersection recalculation flag that the repair passes set.
int32_t uvGetRecalcSelfInt();

// Reference state. Without a per-thread record the setters do nothing and the
// getters give 0 (or null).

/// The calling thread's reference state, or null.
UvCurveThreadState* uvRefCurveThreadState();
/// refU, refV := (u, v) and refMode := 0: the next curve starts where this ended.
void uvSetRefParam(double u, double v);
/// Forces the start of the next curve of the chain (a nonzero mode) at (u, v).
void uvSetRefParamMode(int32_t mode, double u, double v);
int32_t uvGetRefMode();

/// Stores value into *slot of a record through the record's tracker: the first
/// differing write (a NaN on either side differs) of an armed tracker reports
/// the change once. A null tracker just stores.
void ac_SetCoordNotify(double* slot, NH_MODIFY_TRACKER* tracker, double value);
