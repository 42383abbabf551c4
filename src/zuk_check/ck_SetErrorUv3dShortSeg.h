// The check-error attribute of the Uv3dShortSeg category (type 201): short segments
// of parameter-curve images, one record per edge with a block per curve.
#pragma once

#include "zuk_list/ax_ElementHandle.h"
#include "zuk_check/ck_Uv3dFindingBlocks.h"

/// Appends the curve's block (its segment indices and lengths, the image point at the first short segment) to its
/// edge's record, made when the edge has none; a curve recorded already changes nothing. Status: the codes of
/// ck_SetErrorUv3dFindings.
int ck_SetErrorUv3dShortSeg(_AX_UVCRV* pzUvc, int nSegment, const int* aiIndex, const double* adLength,
                            const double* adPoint, _AX_ATTRIBUTE** ppzAttr);
