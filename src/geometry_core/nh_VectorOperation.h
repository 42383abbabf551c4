// Whether the processor offers the vector instructions the fast evaluation
// paths may use, with an environment switch that turns them off.
#pragma once

#include <cstdint>

/// *first := 0; *second := 1 when the processor reports SSE2 (EDX bit 26 of
/// cpuid leaf 1), else 0; both stay 0 when XQ_NOT_USE_VECTOR_OPERATION is 1.
/// With either pointer null nothing happens.
void st_GetVectorOperationFlags(int32_t* first, int32_t* second);
