// Creation of a parameter curve (UV curve) of an edge on a trimmed surface, and
// its append to a loop.
#pragma once

#include <cstdint>

#include "zuk_list/ax_ElementHandle.h"

/// A new UV curve of pzEdge on pzTSur, locked until a loop takes it
/// (ax_atlpuv2). Its 2D curve is built from the control points (values per
/// point: 2 (u, v), 3 (u, v, weight), 4 (u, v, -, weight)); with none it has
/// no 2D curve and geometry status 0. With a carrier edge, the carrier's curve
/// becomes the 2D curve instead and the carrier is deleted (kept when its
/// curve could not be taken over).
/// Status: 0; 3 allocation; the lock's code; 4 the 2D curve; 5 the carrier;
/// 7 the edge's ring; 8 the trimmed surface; 9 the flags; 99.
int ax_adduv2(_AX_TSUR* pzTSur, _AX_EDGE* pzEdge, _AX_EDGE* pzCarrier, int32_t iDirection,
              int32_t iBoundary, int32_t nValues, int32_t iOrder, int32_t nCpnt, const double* adKnot,
              const double* adCpnt, _AX_UVCRV** ppzUvc);

/// Appends the UV curve to the loop (ax_PushBackUvc2, marks reset). Status: 0;
/// the append's code (pushed as "ax_atlpuv2" / "ax_PushBackUvc").
int ax_atlpuv2(_AX_LOOP* pzLoop, _AX_UVCRV* pzUvc);
