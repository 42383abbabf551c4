// The calling thread's settings of the UV-curve builder: refinement limits,
// parameterisation method and the three on/off choices of the builder.
#pragma once

#include <cstdint>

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
