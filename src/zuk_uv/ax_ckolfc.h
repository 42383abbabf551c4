// Which way a loop runs in the parameter plane: twice its signed area, positive
// for a counter-clockwise loop, from the 2D curves of its UV curves.
#pragma once

#include <cstdint>

#include "zuk_list/ax_ElementHandle.h"

/// *pdArea := twice the signed area of the loop in the (u, v) plane (the loop
/// integral of u dv - v du; 2 for a counter-clockwise unit square), each curve
/// integrated by Simpson's rule over its knot spans with iDensity (at least 2)
/// steps per order, or by chords when the curve has kinks or uneven speed; gaps
/// between curves are closed by chords. *piUvStatus (may be null): 1 every UV
/// curve precise, 2 some rough, 0 a UV curve without UV geometry.
/// Status: 0; 1 a null argument, a curve without 2D geometry, a curve whose
/// direction is not known, or a failed evaluation (reported).
int ax_CalcLoopSignedArea(int32_t iDensity, _AX_LOOP* pzLoop, double* pdArea, int32_t* piUvStatus);

/// ax_CalcLoopSignedArea for a loop whose direction is asked for. When some UV
/// curve is rough and the loop's sample polygon runs across itself, the loop's
/// UV curves are made precise (ax_SetPreciseUVCurveToLoop) and the area taken
/// again. Status: 0; 1 a failed area, tolerance or sampling step; the status of
/// ax_SetPreciseUVCurveToLoop.
int ax_cllpar(int32_t iDensity, _AX_LOOP* pzLoop, double* pdArea);

/// *piClockwise := 1 when the face's first outer loop runs clockwise (twice
/// its signed area by ax_cllpar with density 2 is not positive), else 0;
/// written whenever the outer loop is found. Status: 0; 1 no outer loop
/// (reported) or a failed area.
int ax_ckolfc(_AX_FACE* pzFace, int32_t* piClockwise);
