// Where the mode-2 log lines of the small-surface categories place a defect:
// the first face's identification and a point at the middle of a parameter
// rectangle, the whole range or one knot-span patch.
#pragma once

#include "geometry_core/nf_Surface.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_list/ax_ElementHandle.h"

/// The model's calculation tolerances into adTol and the identification text of
/// the surface's first face into acIdent (kCkIdentificationSize bytes; empty
/// without a face). Status (reported under acName): 0; iTolCode "ax_GetTol";
/// iTolCode + 1 "ax_GetTSurFirstFace".
int ck_GetSurfaceDefectName(const char* acName, const char* acSrc, _AX_TSUR* pzTSur, int iTolCode, double* adTol,
                            char* acIdent);

/// The surface point at the middle of its whole parameter range. Status: 0;
/// iRangeCode "gm_GetSurfParamRange"; iEvalCode "nfGtPtVc".
int ck_GetSurfaceMidPoint(const char* acName, const char* acSrc, const NF_SURFACE* pzSurf, const double* adTol,
                          int iRangeCode, int iEvalCode, double* adPoint);

/// The surface point at the middle of the patch between knots iU and iU + 1 in
/// U and iV and iV + 1 in V. Status: 0; aiKnotCode[0..3] "ac_GetNbfKnot" (U at
/// iU, iU + 1, V at iV, iV + 1: also for an index outside the knot vector);
/// iEvalCode "nfGtPtVc".
int ck_GetPatchMidPoint(const char* acName, const char* acSrc, const NF_SURFACE* pzSurf, const double* adTol, int iU,
                        int iV, const int* aiKnotCode, int iEvalCode, double* adPoint);

/// The knots iU, iU + 1 (U) and iV, iV + 1 (V) into adKnot. Status: 0;
/// aiKnotCode[k] "ac_GetNbfKnot" for the k-th that cannot be read.
int ck_GetPatchKnots(const char* acName, const char* acSrc, const NF_SURFACE* pzSurf, int iU, int iV,
                     const int* aiKnotCode, double* adKnot);
