// The check-error attribute of the Uv3dCusp category (type 202): cusps of
// parameter-curve images, one record per edge with a block per curve.
#pragma once

#include "zuk_list/ax_ElementHandle.h"
#include "zuk_check/ck_Uv3dFindingBlocks.h"

/// Appends the curve's block (its cusp parameters and angles in degrees, the image point at the first cusp) to
/// its edge's record, made when the edge has none; a curve recorded already changes nothing. Status: the codes of
/// ck_SetErrorUv3dFindings.
int ck_SetErrorUv3dCusp(_AX_UVCRV* pzUvc, int nCusp, const double* adParam, const double* adAngle,
                        const double* adPoint, _AX_ATTRIBUTE** ppzAttr);
